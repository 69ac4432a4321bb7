// The two packages, which come as gifts from the game server.

#include "app/GameApp.h"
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
  FinishResearch();
  GameApp::SaveDataAll();

  Helper().ForgetPopups();
  Engine::Get().ShowMessageBox(Text("iap_done"), Text("notify"));
  Helper().bGoMainDirect = true;
  Engine::Get().RunScene(Intro::createScene());
}

void Main::BuyPackage2Done(bool reopen) {
  Money().nDaily = MoneyData::kDailyPackageOwned;
  Grant(kDailyGrant);
  Helper().ToastPopup(this, Text("daily_reward", "Done!"), 1.4s, false);
  if (reopen) ReopenShop(SHOP_TAB_GOODS);
}

}  // namespace grim
