// The intro's splash, and its ways out to the main scene.

#include "app/Intro.h"

#include <functional>
#include <utility>

#include "common/Constants.h"
#include "common/NuvrelCommon.h"
#include "data/Records.h"
#include "engine/Engine.h"
#include "scenes/main/Main.h"
#include "services/AdManager.h"
#include "services/ServerHelper.h"
#include "ui/GameHelper.h"
#include "ui/Layout.h"
#include "ui/Motions.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

// The logo's sequence, the titles' wait and the step after the splash all keep to this time.
constexpr Seconds kSplashTime = 2.5s;
constexpr int kTitleOrder = 11000;

Sprite& AddBackdrop(Node& layer, std::string_view file, int z) {
  auto& backdrop = PlaceAt(layer, Picture(file), {}, z);
  backdrop.CascadeOpacity();
  return backdrop;
}

void AddLogo(Node& backdrop) {
  auto& logo = CentreIn(backdrop, Picture("Logo.png"), {0, -40});
  logo.SetOpacity(0);
  // 0.5 + 1.5 + 0.5 s make up kSplashTime, so the logo has just faded when the splash ends. Change
  // them together.
  logo.Run(Sequence(FadeIn(0.5s), Wait(1.5s), FadeOut(0.5s)));
}

Sprite& AddTitle(Node& backdrop, std::string_view file, Vec2 at) {
  auto& title = backdrop.Add(Picture(file), {.at = at, .z = kTitleOrder, .opacity = 0});
  title.CascadeOpacity();
  title.Run(Sequence(Wait(kSplashTime), FadeIn(1s)));
  return title;
}

void AddTitles(Node& backdrop) {
  const Vec2 middle = Engine::Get().VisibleSize().At(kCentre);
  auto& emblem = AddTitle(backdrop, "Main_Title_1.png", middle + Vec2{0, 170});
  emblem.Run(Bob(5, 1s, 1s));
  // Hangs from the emblem's lower edge, so an emblem of another height moves the banner with it.
  auto& banner = AddTitle(backdrop, "Main_Title_2.png", {middle.x, emblem.Bounds().Bottom() - 30});
  CentreIn(banner, TextLabel(Text("app_name", "Grimbleton"), {25}), {0, 5});
}

}  // namespace

std::shared_ptr<Scene> Intro::createScene() {
  auto scene = Make<Scene>();
  scene->Add(Make<Intro>());
  return scene;
}

// The direct way skips the splash and leaves both backdrops unset, so nothing on that path may
// call ShowTitleScreen.
void Intro::Init() {
  if (Helper().bGoMainDirect) {
    Run(After(0.2s, GoMainDirect));
    return;
  }
  Ads().Ad_Show_Ok = false;
  ShowCompanyLogo();
}

// A cloud download can end the main scene in the very step in which a notice paused the engine.
// That notice is gone with its scene, and nothing else would ever resume the splash.
void Intro::OnEnter() { Helper().ForgetPopups(); }

void Intro::ShowCompanyLogo() {
  // Going to the background scheduled this notification under the same id; a player who is back no
  // longer needs it.
  NuvrelCommon::DelLocalPush(OFFLINE_PUSH_ID);
  ServerHelper::getInstance().GetCurrentServerTime();
  AdManager::getInstance().SetFullAdForGame(false);
  NuvrelCommon::PlayBackGround("main_go.mp3", true);

  pWhiteBg = &AddBackdrop(*this, "White_Bg.png", 0);
  AddLogo(*pWhiteBg);
  // Lies above the white backdrop but starts out transparent, so the logo shows through until the
  // title screen is due.
  pMainBg = &AddBackdrop(*this, "Main_Bg.png", 1);
  pMainBg->SetOpacity(0);
  AddTitles(*pMainBg);
  // StepAfterSplash is called right here, and what it returns is invoked on this intro once the
  // splash time is over.
  Run(After(kSplashTime, std::bind_front(StepAfterSplash(), this)));
}

// Swaps the two backdrops at once, without a fade. Both must exist, so ShowCompanyLogo has to have
// run before.
void Intro::ShowTitleScreen() {
  pWhiteBg->SetOpacity(0);
  pMainBg->SetOpacity(kOpaque);
}

void Intro::GoMainReal() {
  if (Helper().bTimeAbuse) ServerHelper::WarnOfClockAbuse();
  // The exchange sets the flag and answers its old value, so the first call changes the scene and
  // a second one, from a double tap for instance, does not build another.
  if (!std::exchange(bGoMain, true)) GoMainDirect();
}

// Does not look at bGoMain, and needs no intro to be called on, which is why Init can hand it over
// as a plain function.
void Intro::GoMainDirect() { Engine::Get().RunScene(Main::createScene()); }

}  // namespace grim
