#include "common/NuvrelCommon.h"
#include "common/Saturate.h"
#include "data/Records.h"
#include "scenes/main/Main.h"
#include "ui/GameHelper.h"

namespace grim {

// The date has no year, so coming back exactly a year later is no new day.
void GameHelper::CheckDay() {
  GameHelperData& days = Settings();
  const int today = NuvrelCommon::getDayMMdd();
  if (days.nDay == today) return;
  days.nDay = today;
  Increment(days.nDayCount);
  days.nRemainDay = std::max(days.nRemainDay, 1) - 1;
  if (Money().HasDailyPackage() && pMainLayer) pMainLayer->BuyPackage2Done(false);
}

}  // namespace grim
