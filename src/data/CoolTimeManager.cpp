/*
 * Runs cool-down timers kept in pCoolTimeData, which must be set before any other call, since
 * getInstance does not fill it. A started timer advances by ticks or by catching up with the clock
 * until it is marked done, and then stands still until started again. Both ways write the same
 * count, so catching up works from the last stamp to avoid counting time twice.
 */
#include "data/CoolTimeManager.h"

#include "common/Constants.h"
#include "common/NuvrelCommon.h"
#include "common/Saturate.h"
#include "common/Singleton.h"
#include "data/ItemList.h"
#include "data/WallClock.h"

namespace grim {
namespace {

bool IsRunning(const CoolTimeItem& timer) { return timer.bEnableCoolTime && !timer.bCoolTimeDone; }

int LimitOf(const CoolTimeItem& timer) {
  // Ticks and the remaining time go by this limit, while CatchUp compares with the period alone.
  return timer.bAdjustCoolTime ? timer.nAdjustDelayCoolTime : timer.nCoolTime;
}

void Tick(CoolTimeItem& timer) {
  int& count = timer.nNowCoolTimeSec;
  // A count at or past the limit starts over. If the clock was set back 50 seconds at count 400,
  // the next tick gives 1 and the timer is done 49 ticks later.
  count = count < LimitOf(timer) ? count + 1 : 1;
  if (count < LimitOf(timer)) return;
  timer.bCoolTimeDone = true;
  if (timer.bAdjustCoolTime) {
    timer.bAdjustCoolTime = false;
    timer.nAdjustDelayCoolTime = timer.nCoolTime;
  }
}

void CatchUp(CoolTimeItem& timer) {
  const int elapsed = SecondsSince(timer.nLastPrevCoolTime);
  if (elapsed < 0) {
    timer.bAdjustCoolTime = true;
    // Saturating, because the negation of the smallest int does not fit an int.
    timer.nAdjustDelayCoolTime = SaturatingSubtract(0, elapsed);
    return;
  }
  // From the count at the stamp: ticks and earlier catch-ups have covered some of the same time.
  int& count = timer.nNowCoolTimeSec;
  // Stamped at 100 with 50 seconds gone and ticks already at 130, the count becomes 150, not 180.
  // The maximum keeps it from moving backwards.
  count = std::max(count, SaturatingAdd(timer.nLastPrevCoolTimeSec, elapsed));
  if (count < timer.nCoolTime) return;
  timer.bCoolTimeDone = true;
  // A count of 10900 in a period of 10800 leaves 100, and the check avoids a division by zero. A
  // count exactly at the period becomes 0 here, whereas Tick leaves it at the period.
  if (timer.nCoolTime > 0) count %= timer.nCoolTime;
}

}  // namespace

CoolTimeManager& CoolTimeManager::getInstance() {
  return CreateOnFirstUse(pCoolTimeManagerInstance_);
}

CoolTimeItem* CoolTimeManager::GetCoolTimeItem(std::string_view id) const {
  return FindItem(pCoolTimeData->arCoolTimeList, &CoolTimeItem::CoolTime_id, id);
}

void CoolTimeManager::StartCoolTime(std::string_view id) {
  CoolTimeItem* timer = GetCoolTimeItem(id);
  if (!timer) return;
  timer->bEnableCoolTime = true;
  timer->bCoolTimeDone = false;
  timer->bAdjustCoolTime = false;
  // Reset before Stamp, which copies the count; otherwise the next catch-up would add to the old
  // one.
  timer->nNowCoolTimeSec = 0;
  timer->Stamp();
}

void CoolTimeManager::EndCoolTime(std::string_view id) {
  CoolTimeItem* timer = GetCoolTimeItem(id);
  if (!timer) return;
  timer->bEnableCoolTime = false;
  timer->bCoolTimeDone = false;
}

bool CoolTimeManager::CheckCoolTimeEnable(std::string_view id) const {
  const CoolTimeItem* timer = GetCoolTimeItem(id);
  return timer && timer->bEnableCoolTime;
}

bool CoolTimeManager::CheckCoolTimeDone(std::string_view id) const {
  const CoolTimeItem* timer = GetCoolTimeItem(id);
  return timer && timer->bCoolTimeDone;
}

int CoolTimeManager::GetRemainCoolTimeGap(std::string_view id) const {
  const CoolTimeItem* timer = GetCoolTimeItem(id);
  return timer ? SaturatingSubtract(LimitOf(*timer), timer->nNowCoolTimeSec) : 0;
}

std::string CoolTimeManager::GetRemainCoolTimeStr(std::string_view id) const {
  const CoolTimeItem* timer = GetCoolTimeItem(id);
  const int left = GetRemainCoolTimeGap(id);
  // An unknown id also has 0 left, so the timer is checked to show 00:00 for it.
  return NuvrelCommon::GetTimeStr(timer && left == 0 ? timer->nCoolTime : left);
}

int CoolTimeManager::GetRemainCoolTimeGapForLocalPush(int kind) const {
  if (kind != 1 && kind != 2) return 0;
  const char* id = kind == 1 ? COOLTIME_SING : COOLTIME_BATTLE;
  return CheckCoolTimeEnable(id) ? GetRemainCoolTimeGap(id) : 0;
}

void CoolTimeManager::ControllCoolTime() {
  for (CoolTimeItem& timer : pCoolTimeData->arCoolTimeList) {
    if (IsRunning(timer)) Tick(timer);
  }
}

void CoolTimeManager::AdjustCoolTime() {
  for (CoolTimeItem& timer : pCoolTimeData->arCoolTimeList) {
    if (IsRunning(timer)) CatchUp(timer);
  }
}

void CoolTimeManager::SetTimeServerGap(std::int64_t serverTime) {
  // Only the gap is stored; nGapFirst and the activity stamp stay as they were.
  pCoolTimeData->nGap = StampNow() - static_cast<double>(serverTime);
}

}  // namespace grim
