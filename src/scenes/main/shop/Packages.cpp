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

  // Whatever is open goes with the scene, and a popup that paused the engine cannot resume it then.
  GameHelper& helper = Helper();
  helper.bPopupShow = helper.bMsgPopupShow = helper.bPauseShow = false;
  Engine& engine = Engine::Get();
  engine.Resume();

  engine.ShowMessageBox(Text("iap_done"), Text("notify"));
  helper.bGoMainDirect = true;
  engine.RunScene(Intro::createScene());
}

void Main::BuyPackage2Done(bool reopen) {
  Money().nDaily = MoneyData::kDailyPackageOwned;
  Grant(kDailyGrant);
  Helper().ToastPopup(this, Text("daily_reward", "Done!"), 1.4s, false);
  if (reopen) ReopenShop(SHOP_TAB_GOODS);
}

}  // namespace grim
