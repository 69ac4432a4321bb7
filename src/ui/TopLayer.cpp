/*
 * Builds the heads-up layer and keeps its labels in step with the balances. `Init` makes both
 * menus and the money bars, then starts the clock. The labels are not refreshed by that clock: the
 * update methods copy the balances from `Money()` when called. The button handlers click and hand
 * over to the shared helpers.
 */
#include "ui/TopLayer.h"

#include "common/Constants.h"
#include "common/NuvrelCommon.h"
#include "data/Records.h"
#include "ui/GameHelper.h"
#include "ui/Layout.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

// `x` is the bar's left edge on the screen; `textX` and `textWidth` are measured inside the bar.
struct MoneyBar {
  const char* picture;
  float x;
  float textX;
  float textWidth;
};

constexpr MoneyBar kCoinBar{"Main_Upper_Xpbar.png", 8, 39, 81};
constexpr MoneyBar kCashBar{"Main_Upper_Diabar.png", 160, 32.5, 60};
constexpr MoneyBar kDevilBar{"Main_Upper_Rubybar.png", 280, 32.5, 58};

// Answers the bar's label. Its box is fixed, so a new balance is not even measured.
Label* AddMoneyBar(Node& layer, const MoneyBar& look) {
  auto& bar = layer.Add(Picture(look.picture),
                        {.at = {look.x, DesignSize().height - 8}, .anchor = kTopLeft});
  return &bar.Add(NumberLabel("", Boxed(Scaled(17), {look.textWidth, 26}, {kBlack, 1})),
                  {.at = {look.textX, bar.Height() / 2 - 2}, .anchor = kMiddleLeft});
}

// `right` is where the button's right edge goes; its top touches the top of the design area.
Button& HangFromTop(Menu& menu, std::shared_ptr<Button> button, float right) {
  return menu.Add(std::move(button), {.at = {right, DesignSize().height}, .anchor = kTopRight});
}

// Both are switched together, so that a hidden menu is disabled as well.
void ShowMenu(Menu& menu, bool show) {
  menu.SetVisible(show);
  menu.SetEnabled(show);
}

}  // namespace

void TopLayer::Init() {
  Make_TopMenu_Box();
  Make_Money_Box();
  Run(Every(1s, [this] { controll_time(); }));
}

void TopLayer::Make_TopMenu_Box() {
  const float right = DesignSize().width;
  pTopMenu1 = &AddMenu(*this, 10000);
  const auto& settings =
      HangFromTop(*pTopMenu1,
                  PictureButton("Main_Upper_Set_Btn_on.png", "Main_Upper_Set_Btn_off.png",
                                [this] { TouchSetting(); }),
                  right - 8);
  // The lower right corner goes 5 points left of the settings button's lower left one, so the two
  // stand on one line. The settings button must therefore be placed first.
  pTopMenu1->Add(
      PictureButton("btn_share_aos.png", "btn_share_aos_press.png", [this] { TouchShare(); }),
      {.at = settings.Bounds().origin - Vec2{5, 0}, .anchor = kLowerRight});

  pTopMenu2 = &AddMenu(*this);
  HangFromTop(*pTopMenu2,
              PictureButton("btn_pause.png", "btn_pause_press.png", [this] { TouchPause(); }),
              right - 6);
  // Both menus start hidden; `Show_TopMenu(true)` brings up the first.
  Hide_TopMenu();
}

void TopLayer::Make_Money_Box() {
  pCoinLabel = AddMoneyBar(*this, kCoinBar);
  pCashLabel = AddMoneyBar(*this, kCashBar);
  pDevilLabel = AddMoneyBar(*this, kDevilBar);
  // Fills the labels, which were made empty, so it has to follow all three.
  Update_Money();
}

void TopLayer::Show_TopMenu(bool show) {
  // `show` decides over the first menu alone; the second is hidden either way.
  ShowMenu(*pTopMenu1, show);
  ShowMenu(*pTopMenu2, false);
}

void TopLayer::Hide_TopMenu() { Show_TopMenu(false); }

void TopLayer::UpdateCoin() {
  // Without its label, as before `Make_Money_Box`, an update does nothing.
  if (pCoinLabel) pCoinLabel->SetText(NuvrelCommon::TransNumberPostfix(Money().nCoin));
}

void TopLayer::UpdateCash() {
  if (pCashLabel) pCashLabel->SetText(NuvrelCommon::IntToString(Money().nCash));
}

void TopLayer::UpdateDevil() {
  if (pDevilLabel) pDevilLabel->SetText(NuvrelCommon::IntToString(Money().nDevil));
}

void TopLayer::Update_Money() {
  UpdateCoin();
  UpdateCash();
  UpdateDevil();
}

void TopLayer::TouchSetting() {
  Click();
  Node* scene = Helper().MainScene();
  // `MainScene` answers null while the main scene is not up; the popup then opens on this layer's
  // parent.
  Helper().SettingPopup(scene ? scene : Parent());
}

void TopLayer::TouchShare() {
  Click();
  NuvrelCommon::ShareSNS(Text("post_desc") + " #Grimbleton " + NuvrelCommon::GetDownLink(),
                         NuvrelCommon::getInstance().GetScreenShotImgPath());
}

void TopLayer::TouchPause() {
  Click();
  Helper().PausePopup(Parent(), false);
}

void TopLayer::TouchRank() {
  Click();
  GameHelper::ShowLeaderboard();
}

void TopLayer::TouchAchieve() {
  Click();
  GameHelper::ShowAchievements();
}

void TopLayer::TouchRecord() {
  Click();
  GameHelper::StartVideoRecordGoogle();
}

void TopLayer::TouchCloud() {
  Click();
  Helper().CloudPopup(Parent());
}

}  // namespace grim
