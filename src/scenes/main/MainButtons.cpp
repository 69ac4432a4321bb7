// SHOP, BATTLE, SPEED and FREE, along the bottom of the screen.

#include <fmt/core.h>

#include "common/NuvrelCommon.h"
#include "data/Records.h"
#include "data/Waves.h"
#include "scenes/main/Main.h"
#include "scenes/main/battle/BattleLooks.h"
#include "ui/Layout.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

// Shared by the BATTLE and FREE captions.
constexpr Outline kCaptionOutline{{70, 0, 0}, 2};

// Both the first drawing and UpdateSpeedLabel take the caption from here, so the button returns to
// the same text after a boost.
std::string SpeedCaption() { return Text("speed", "SPEED") + " x2"; }

// The handler keeps a reference to the scene, so the button must not outlive it; MadeMainBtn puts
// it in the scene's own menu.
std::shared_ptr<Button> BattleButton(Main& scene) {
  auto button = PictureButton("Main_Battle_Btn.png", [&scene] { scene.StartBattle(); });
  // The tag is how UpdateWaveLabel finds this label again.
  button->Add(TextLabel(WaveTitle(), {.size = Scaled(15), .outline = kCaptionOutline}),
              {.at = {button->Width() / 2, button->Height() - 8.5},
               .anchor = kTopCentre,
               .tag = TAG_BTN_LABEL});
  PriceLine(*button, Picture("Gem.png", 0.7f), 8,
            NumberLabel(std::to_string(kBattlePrice), {.size = 16}), 9);
  return button;
}

std::shared_ptr<Button> SpeedButton(Main& scene) {
  auto button = PictureButton("Main_Speed_Btn.png", [&scene] { scene.SpeedUpBoost(); });
  CentreAcross(*button, TextLabel(SpeedCaption(), {.size = 12, .outline = {{110, 0, 0}, 1}}), 13,
               1000)
      .SetTag(TAG_SPEED_LABEL);
  return button;
}

std::shared_ptr<Button> FreeButton(Main& scene) {
  auto button = PictureButton("Main_Bonus_Btn.png", [&scene] { scene.ShowFreeGemDevil(); });
  CentreIn(*button, Picture("Pop_Bright.png", 0.3f), {0, 14}).SetOpacity(100);
  CentreIn(*button,
           TextLabel(Text("free", "FREE"), {.size = Scaled(12), .outline = kCaptionOutline}),
           {0, -8})
      .SetTag(TAG_BTN_LABEL);
  return button;
}

// Passes over a null button or one without the tagged label, so the two updaters below need no
// checks of their own.
void Relabel(const Button* button, int tag, std::string text) {
  if (auto* label = button ? button->Child<Label>(tag) : nullptr) label->SetText(std::move(text));
}

}  // namespace

// BATTLE is placed first because its bounds set the places of SHOP and SPEED, each 6 away from its
// sides.
void Main::MadeMainBtn() {
  Menu& menu = AddMenu(*this, Z_BUTTONS);
  const float y = 1 + OnTallScreen(28);
  pBattleBtn = &CentreAcross(menu, BattleButton(*this), y);
  const Rect battle = pBattleBtn->Bounds();
  menu.Add(PictureButton("Main_Shop_Btn.png", [this] { ShowItemNShopOpen(); }),
           {.at = {battle.Left() - 6, y}, .anchor = kLowerRight});
  pSpeedBtn = &PlaceAt(menu, SpeedButton(*this), {battle.Right() + 6, y});
  PlaceAt(menu, FreeButton(*this), {19, y + 9});
  // Has to follow the assignment of pSpeedBtn, since it returns at once without that button.
  DecoSpeedBoost();
}

// Redraws the line above the caption. With nSpeedLevel at 4 it reads "Lv.3" while a boost runs,
// and "Lv.4 : " with the length of the next boost once it is over.
void Main::DecoSpeedBoost() {
  if (!pSpeedBtn) return;
  const MonsterData& progress = Progress();
  // Starting a boost has already raised the level for the next one.
  const std::string text = progress.bSpeedUp
                               ? fmt::format("Lv.{}", std::int64_t{progress.nSpeedLevel} - 1)
                               : fmt::format("Lv.{} : {}", progress.nSpeedLevel,
                                             NuvrelCommon::GetTimeStr(progress.nMaxSpeedTime));
  // Without this, each call would lay another label over the last one.
  pSpeedBtn->RemoveChild(TAG_SPEED_INFO);
  CentreAcross(*pSpeedBtn, NumberLabel(text, {.size = 12, .outline = {kBlack, 1}}), 60)
      .SetTag(TAG_SPEED_INFO);
}

// Reads bSpeedUp afresh, so the caller must clear that flag before the call for the plain caption
// to come back.
void Main::UpdateSpeedLabel() {
  Relabel(pSpeedBtn, TAG_SPEED_LABEL,
          Progress().bSpeedUp ? NuvrelCommon::GetTimeStr(Progress().nSpeedTime) : SpeedCaption());
}

void Main::UpdateWaveLabel() { Relabel(pBattleBtn, TAG_BTN_LABEL, WaveTitle()); }

}  // namespace grim
