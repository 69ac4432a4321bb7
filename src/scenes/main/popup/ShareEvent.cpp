// The one-time prize for telling a friend about the game.

#include "data/Records.h"
#include "data/Rewards.h"
#include "engine/Engine.h"
#include "scenes/main/Main.h"
#include "ui/GameHelper.h"
#include "ui/PopupFrame.h"
#include "ui/TopLayer.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

// The host says nothing of how the sharing went, so the prize simply follows a little later.
constexpr Seconds kPrizeDelay = 3s;

void ThankForSharing(Main& scene) {
  const std::string thanks =
      FillPlaceholder(Text("ger_reward_gem"), std::to_string(kSharePrize.gems));
  Helper().ToastPopup(&scene, thanks, 1s, false);
}

}  // namespace

void Main::ShowShareEvent() {
  if (Settings().bEventS) return ThankForSharing(*this);
  if (Helper().bMsgPopupShow) return;

  Menu& menu =
      AddNoticeFrame(*this, Z_SHARE_POPUP, Text("event_q"), 20, [this] { CloseRewarePopup(); });
  PlaceAtFoot(menu, ConfirmButton(Text("share", "Share"), [this] { ShareReal(); }));
  PlaceInCorner(menu, CloseButton([this] { CloseRewarePopup(); }));
  Helper().bMsgPopupShow = true;
  Engine::Get().Pause();
}

void Main::CloseRewarePopup() {
  Click();
  Engine::Get().Resume();
  for (const int tag : {TAG_NOTIFY_POPUP, TAG_SUB_POPUP, TAG_TOAST}) RemoveChild(tag);
  Helper().bMsgPopupShow = false;
}

void Main::ShareReal() {
  Click();
  CloseRewarePopup();
  pTopLayer->TouchShare();
  Run(After(kPrizeDelay, [this] { ShareReward(); }));
}

void Main::ShareReward() {
  if (Settings().bEventS) return;
  Settings().bEventS = true;
  Grant(kSharePrize);
  Helper().ToastClose();
  ThankForSharing(*this);
}

}  // namespace grim
