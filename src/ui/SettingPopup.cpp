// GameHelper's settings popup: the two switches and the buttons of the online services.

#include "common/Constants.h"
#include "common/NuvrelCommon.h"
#include "data/Records.h"
#include "ui/GameHelper.h"
#include "ui/Layout.h"
#include "ui/PopupFrame.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

// Takes the old mark off first, so repeated calls leave at most one.
void MarkOff(Button& toggle, std::string_view mark, bool off) {
  toggle.RemoveChild(TAG_OFF_MARK);
  if (off) CentreIn(toggle, Picture(mark)).SetTag(TAG_OFF_MARK);
}

void ShowSoundSetting(Button& toggle) { MarkOff(toggle, "btn_sound_off.png", !Settings().bSound); }

// `bPush` is set while notifications are off.
void ShowPushSetting(Button& toggle) { MarkOff(toggle, "btn_push_off.png", Settings().bPush); }

void AddRow(Menu& menu, float y, std::shared_ptr<Node> left, std::shared_ptr<Node> middle,
            std::shared_ptr<Node> right) {
  CentredRow(menu, 20, {{std::move(left), y}, {std::move(middle), y}, {std::move(right), y}});
}

}  // namespace

void GameHelper::SettingPopup(Node* parent) {
  if (!parent || IsPopupShowing()) return;
  // Done before the panel is built, because its ID line reads `GetUserId`.
  if (!Settings().bIdFix) GetUserIdFromOS();
  pPopupParent = parent;
  auto& cover = AddCover(*parent, TAG_SETTING_POPUP, Z_SETTING_POPUP, [this] { SettingClose(); });
  // A negative lift lowers the panel: by 20 points when `Ad_Show_Ok` is set, otherwise it sits 40
  // above the middle.
  auto& panel = AddPanel(cover, "popup_setting.png", Ads().Ad_Show_Ok ? -20 : 40);
  CentreAcross(panel, TextLabel(Text("setting", "Setting"), {Scaled(30)}), 507);
  CentreAcross(panel, TextLabel("ID < " + GetUserId() + " >", {Scaled(20)}), 454);
  CentreAcross(panel, TextLabel(Text("data_guide"), Boxed(Scaled(14), {350, 60})), 97);

  const auto sound =
      CaptionedButton("btn_sound_on.png", Text("sound", "Sound"), [this] { SoundOnOff(); });
  const auto push =
      CaptionedButton("btn_push_on.png", Text("push", "Push"), [this] { PushOnOff(); });
  // Kept so that `SoundOnOff` and `PushOnOff` can redraw the marks while the popup is open; both
  // check them before use.
  pSoundBtn = sound.get();
  pPushBtn = push.get();
  ShowSoundSetting(*sound);
  ShowPushSetting(*push);

  // The menu covers the panel exactly, so the heights below are measured on the panel, like those
  // of the labels above.
  auto& menu = AddMenu(panel);
  AddRow(menu, 333, sound,
         CaptionedButton("btn_cloud_upload.png", Text("save_cloud"), [this] { GoSaveCloud(); }),
         CaptionedButton("btn_googlePlay_quest.png", Text("achievement", "Achievement"),
                         [this] { GoAchieve(); }));
  AddRow(menu, 189, push,
         CaptionedButton("btn_cloud_download.png", Text("load_cloud"), [this] { GoLoadCloud(); }),
         CaptionedButton("btn_googlePlay_ranking.png", Text("leaderboard", "Leaderboard"),
                         [this] { GoRank(); }));
  CentreAcross(menu, OkButton([this] { SettingClose(); }, 26), 25);
  bPopupShow = true;
}

void GameHelper::SoundOnOff() {
  if (pSoundBtn) {
    // A reference into the settings, so the flip changes the stored value itself. The mark and the
    // playing sound are then brought in line with it.
    bool& on = Settings().bSound;
    on = !on;
    ShowSoundSetting(*pSoundBtn);
    on ? NuvrelCommon::SoundResume() : NuvrelCommon::SoundPause();
  }
  // Last, so that it is heard only when sound has just come on.
  Click();
}

void GameHelper::PushOnOff() {
  Click();
  if (!pPushBtn) return;
  bool& off = Settings().bPush;
  off = !off;
  ShowPushSetting(*pPushBtn);
  // Going from false to true means switching off, which also withdraws the offline notification.
  // Switching on schedules nothing here.
  if (off) NuvrelCommon::DelLocalPush(OFFLINE_PUSH_ID);
}

// Shared by the OK button and the back key. The cover is found by its tag, and removing it takes
// the panel and buttons along; clearing `bPopupShow` belongs with that.
void GameHelper::SettingClose() {
  Click();
  RemoveFromPopupParent(TAG_SETTING_POPUP);
  bPopupShow = false;
}

void GameHelper::OpenCupon() { SettingClose(); }

}  // namespace grim
