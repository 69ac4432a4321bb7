#include "scenes/main/Main.h"

#include "common/Constants.h"
#include "common/NuvrelCommon.h"
#include "data/DarkAngel.h"
#include "data/Records.h"
#include "data/Tutorial.h"
#include "engine/Engine.h"
#include "services/AdManager.h"
#include "ui/GameHelper.h"
#include "ui/Layout.h"
#include "ui/Motions.h"
#include "ui/TopLayer.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

void CountVisit() {
  int& visits = Settings().nGameCount;
  visits = visits >= 9'999'999 ? 10 : visits + 1;
}

// How far something at the top of the screen moves down: for a tall screen's notch, and by
// `forBanner` in the reduced layout.
float DropFromTop(float forBanner) {
  const bool reduced = Ads().Ad_Show_Ok;
  if (NuvrelCommon::IsX()) return reduced ? 126 : 41;
  return reduced ? forBanner : 0;
}

void MakeHeadsUp(Main& scene) {
  const Vec2 corner{0, scene.Height() - 94.5 - DropFromTop(85)};
  PlaceAt(scene, Picture("Main_Upper_Bg.png"), corner, Z_UPPER_BG);
  scene.pPlazmaSprite = &PlaceAt(scene, Picture("Plazma_01.png"), corner + Vec2{2, 45}, Z_PLASMA);
  scene.RestartPlasma();

  scene.pTopLayer = &PlaceAt(scene, Make<TopLayer>(), {0, -DropFromTop(95)}, Z_TOP_LAYER);
  scene.pTopLayer->Show_TopMenu(true);
  Helper().pTopLayer = scene.pTopLayer;
}

}  // namespace

std::shared_ptr<Scene> Main::createScene() {
  auto scene = Make<Scene>();
  scene->Add(Make<Main>());
  return scene;
}

void Main::Init() {
  CountVisit();
  nBottomGap = Ads().Ad_Show_Ok ? 0 : 95;
  NuvrelCommon::DelLocalPush(OFFLINE_PUSH_ID);
  Helper().bGoMainDirect = false;
  Helper().bMainScene = true;
  Helper().pMainLayer = this;
  Device().assets.PurgeUnused();
  Device().assets.LoadSheet("timeatk.plist");

  const int step = TutorialStep();
  MakeHeadsUp(*this);
  MakeBg();
  MakeDungeon();
  MakePlace();
  MadeMainBtn();
  // A step reached while building has just drawn its lesson.
  if (TutorialStep() == step) ShowWaitingLesson();
  ReturnBattleGem();

  AdManager::getInstance().ShowBannerAd(1);
  Run(EveryStep([this] { BattleStep(); }));
  Run(Every(1s, [this] { CheckBtnEnable(); }));
  Run(After(1s, [this] { CheckDelay(); }));
  SpeedUpReal();
}

void Main::MakeBg() { PlaceAt(*this, Picture("Bg_t.png"), {0, 0}); }

void Main::RestartPlasma() {
  pPlazmaSprite->StopAllActions();
  pPlazmaSprite->Run(FrameLoop(Frames("Plazma_", 1, 8, 2), 0.02s));
  if (DarkAngelLevel() > 0) {
    pPlazmaSprite->Run(Blink(1s, 1s, 1s));
  } else {
    pPlazmaSprite->SetOpacity(0);
  }
}

bool Main::IsBusy() const { return bBattleMode || IsPopupUp(); }

void Main::RemoveFromParent(Node& node) { node.Remove(); }

void Main::DestroySprite(Node& sprite) { RemoveFromParent(sprite); }

void Main::DestroyLabel(Node& label) { RemoveFromParent(label); }

// A popup or a toast that is up takes the key before the scene hears of it, and closes.
bool Main::OnBackKey() {
  Helper().PausePopup(this, true);
  return true;
}

}  // namespace grim
