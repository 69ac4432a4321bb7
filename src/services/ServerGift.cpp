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

bool IsDigits(std::string_view text) {
  return !text.empty() &&
         std::ranges::all_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
}

// Decimal digits, with or without a fraction, which is dropped; anything else, such as a sign, an
// exponent or "inf", is 0. A number too large stops at the largest.
int WholeAmount(std::string_view number) {
  const std::size_t point = number.find('.');
  const std::string_view whole = number.substr(0, point);
  const bool fraction = point != std::string_view::npos;
  if (!IsDigits(whole) || (fraction && !IsDigits(number.substr(point + 1)))) return 0;
  int amount = 0;
  for (const char digit : whole) {
    amount = SaturatingAdd(SaturatingMultiply(amount, 10), digit - '0');
  }
  return amount;
}

// The first piece between underscores is the currency, and the last of the others the amount.
Amount ParseAmount(std::string_view gift) {
  if (gift.empty()) return {};
  if (gift.ends_with('_')) gift.remove_suffix(1);
  Amount amount{.gems = gift.substr(0, gift.find('_')) == "Gem"};
  if (const std::size_t last = gift.rfind('_'); last != std::string_view::npos) {
    amount.count = WholeAmount(gift.substr(last + 1));
  }
  return amount;
}

// The main scene that shows a gift, if it is up. Between two scenes, as when the remove-ads package
// builds the town again, there is none, and a message box tells of the gift.
Main* ShowingScene() { return Helper().bMainScene ? Helper().pMainLayer.Get() : nullptr; }

void GrantAmount(Amount amount) {
  if (amount.gems) {
    Money().AddGems(amount.count);
  } else {
    Money().AddDevils(amount.count);
  }
  const std::string text = FillPlaceholder(Text("iap_money_done", "Get %s Gems!"),
                                           NuvrelCommon::IntToString(amount.count));
  Main* main = ShowingScene();
  if (!main) {
    Engine::Get().ShowMessageBox(text, Text("notify", "Notify"));
    return;
  }
  if (TopLayer* purse = Helper().pTopLayer) {
    purse->UpdateCash();
    purse->UpdateDevil();
  }
  Helper().ToastPopup(main, text, 1.5s, false);
}

void GrantRemoveAds() {
  if (Main* main = ShowingScene()) return main->BuyPackage1Done();
  AdManager::getInstance().RemoveAds();
  Engine::Get().ShowMessageBox(Text("iap_done"), Text("notify"));
}

void GrantDailyPackage() {
  if (Main* main = ShowingScene()) return main->BuyPackage2Done(true);
  Money().nDaily = MoneyData::kDailyPackageOwned;
  Money().AddGems(kDailyGrant.gems);
  Money().AddDevils(kDailyGrant.devils);
  Engine::Get().ShowMessageBox(Text("daily_reward"), Text("notify"));
}

}  // namespace

void GrantServerGift(std::string_view gift) {
  if (gift == "NO") return;
  if (gift == "removead") {
    GrantRemoveAds();
  } else if (gift == "vippackage") {
    GrantDailyPackage();
  } else {
    GrantAmount(ParseAmount(gift));
  }
}

}  // namespace grim
