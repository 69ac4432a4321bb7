#include "services/ServerGift.h"

#include <algorithm>

#include "common/NuvrelCommon.h"
#include "common/Saturate.h"
#include "data/Records.h"
#include "data/ShopPrices.h"
#include "engine/Engine.h"
#include "scenes/main/Main.h"
#include "services/AdManager.h"
#include "ui/GameHelper.h"
#include "ui/TopLayer.h"
#include "ui/Widgets.h"

namespace grim {
namespace {

struct Amount {
  bool gems = true;
  int count = 0;
};

// The first piece between underscores is the currency, and the last of the others the amount. A
// gift never takes: an amount below 0 is 0.
Amount ParseAmount(std::string_view gift) {
  if (gift.empty()) return {};
  if (gift.ends_with('_')) gift.remove_suffix(1);
  Amount amount{.gems = gift.substr(0, gift.find('_')) == "Gem"};
  if (const std::size_t last = gift.rfind('_'); last != std::string_view::npos) {
    const double number = NuvrelCommon::StringToDouble(std::string(gift.substr(last + 1)));
    amount.count = std::max(TruncateToInt(number), 0);
  }
  return amount;
}

void GrantAmount(Amount amount) {
  if (amount.gems) {
    Money().AddGems(amount.count);
  } else {
    Money().AddDevils(amount.count);
  }
  const std::string text = FillPlaceholder(Text("iap_money_done", "Get %s Gems!"),
                                           NuvrelCommon::IntToString(amount.count));
  GameHelper& helper = Helper();
  if (!helper.bMainScene) return Engine::Get().ShowMessageBox(text, Text("notify", "Notify"));
  if (helper.pTopLayer) {
    helper.pTopLayer->UpdateCash();
    helper.pTopLayer->UpdateDevil();
  }
  helper.ToastPopup(helper.pMainLayer, text, 1.5s, false);
}

void GrantRemoveAds() {
  if (Helper().bMainScene) {
    if (Main* main = Helper().pMainLayer) main->BuyPackage1Done();
    return;
  }
  AdManager::getInstance().RemoveAds();
  Engine::Get().ShowMessageBox(Text("iap_done"), Text("notify"));
}

void GrantDailyPackage() {
  if (Helper().bMainScene) {
    if (Main* main = Helper().pMainLayer) main->BuyPackage2Done(true);
    return;
  }
  Money().nDaily = MoneyData::kDailyPackageOwned;
  Money().AddGems(kDailyGrant.gems);
  Money().AddDevils(kDailyGrant.devils);
  Engine::Get().ShowMessageBox(Text("daily_reward"), Text("notify"));
}

}  // namespace

void GrantServerGift(std::string_view gift) {
  if (gift == "removead") {
    GrantRemoveAds();
  } else if (gift == "vippackage") {
    GrantDailyPackage();
  } else if (gift != "NO") {
    GrantAmount(ParseAmount(gift));
  }
}

}  // namespace grim
