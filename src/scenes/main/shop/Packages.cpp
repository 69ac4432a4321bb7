// The two packages, which come as gifts from the game server.

#include "app/Intro.h"
#include "data/Records.h"
#include "data/ShopPrices.h"
#include "engine/Engine.h"
#include "scenes/main/Main.h"
#include "services/AdManager.h"
#include "ui/GameHelper.h"
#include "ui/Widgets.h"

namespace grim {

void Main::BuyPackage1Done() {
  AdManager::getInstance().RemoveAds();
  Engine::Get().ShowMessageBox(Text("iap_done"), Text("notify"));
  // Must be set before the call below, which returns at once when no restart is owed.
  bRestartOwed = true;
  RestartWithoutAds();
}

void Main::RestartWithoutAds() {
  GameHelper& helper = Helper();
  const bool underWay = IsBusy() || bShopOpen || bDragging || nMergesInFlight > 0 ||
                        helper.bVideoPlaying || helper.IsPopupShowing();
  // While something is under way the debt stays recorded, so a later call can still carry out the
  // restart.
  if (!bRestartOwed || underWay) return;
  bRestartOwed = false;
  helper.ForgetPopups();
  helper.bGoMainDirect = true;
  Engine::Get().RunScene(Intro::createScene());
}

void Main::BuyPackage2Done(bool reopen) {
  // Set before the shop is reopened, so that the rebuilt row already carries its mark of
  // ownership.
  Money().nDaily = MoneyData::kDailyPackageOwned;
  Grant(kDailyGrant);
  Helper().ToastPopup(this, Text("daily_reward", "Done!"), 1.4s, false);
  if (reopen) ReopenShop(SHOP_TAB_GOODS);
}

}  // namespace grim
