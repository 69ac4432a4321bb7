#include "data/TimeAway.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/ServerAddress.h"
#include "common/Singleton.h"
#include "data/CoolTimeManager.h"
#include "data/Records.h"
#include "data/WallClock.h"

namespace grim {
namespace {

// The last-active time read on the device's clock, and on the server's, whose gap from the device's
// `nGap` holds. A stamp taken before the game ever heard its server knows no gap, and might have
// been taken on a clock that was wrong then, or one that has been moved since. Of the two readings,
// the one with the device's gap now and the one with none, it takes the earlier time away: it never
// pays what either clock denies, and at worst loses that first absence, on a device ahead of the
// server or whose clock has been put back since.
double StampOnDevice(const CoolTimeData& timers) {
  const double stamp = std::trunc(timers.nLastPrevTime);
  return timers.bLastPrevOnServer ? stamp + std::trunc(timers.nLastPrevGap) : stamp;
}
double StampOnServer(const CoolTimeData& timers) {
  const double stamp = std::trunc(timers.nLastPrevTime);
  if (timers.bLastPrevOnServer) return stamp;
  const double gap = timers.bLastPrevGapKnown ? timers.nLastPrevGap : std::min(0.0, timers.nGap);
  return stamp - std::trunc(gap);
}

// Pays from the stamp until `now`, which becomes the stamp, on the clock that `onServer` names.
void PayUntil(double now, double stamp, bool onServer) {
  CoolTimeData& timers = Timers();
  timers.nLastPrevTime = now;
  timers.bLastPrevOnServer = onServer;
  Monsters().SetOffLineCoin(TruncateToInt(now - stamp));
}

// Without a server, on the device's clock.
void PayUntilNowOnTheDevice() {
  CoolTimeManager::getInstance().AdjustCoolTime();
  PayUntil(StampNow(), StampOnDevice(Timers()), false);
}

// The game is active now. In whole seconds, as the records keep times.
void StayActive(engine::Seconds played) {
  CoolTimeData& timers = Timers();
  if (ServerAddress().empty()) {
    timers.nLastPrevTime = StampNow();
    timers.bLastPrevOnServer = false;
    return;
  }
  // On whichever clock it is: played time moves both alike.
  double& uncounted = TimeAway::Get().playedUncounted;
  uncounted += played.count();
  const double whole = std::floor(uncounted);
  timers.nLastPrevTime += whole;
  uncounted -= whole;
}

}  // namespace

TimeAway& TimeAway::Get() { return CreateOnFirstUse(pTimeAwayInstance_); }

bool CountPlayedTime(engine::Seconds step) {
  TimeAway& away = TimeAway::Get();
  const std::int64_t now = static_cast<std::int64_t>(StampNow());
  const std::int64_t last = std::exchange(away.lastStepAt, now);
  if (last == 0 || now - last <= kLongestStep) {
    StayActive(step);
    return false;
  }
  ++away.absences;
  if (!ServerAddress().empty()) return true;
  PayUntilNowOnTheDevice();
  return false;
}

void BeginAbsence() {
  StayActive(0s);
  ++TimeAway::Get().absences;
}

void EndAbsence() {
  TimeAway::Get().lastStepAt = static_cast<std::int64_t>(StampNow());
  if (ServerAddress().empty()) PayUntilNowOnTheDevice();
}

int AbsencesSoFar() { return TimeAway::Get().absences; }

void PayTimeAwayUntil(std::int64_t serverTime) {
  CoolTimeData& timers = Timers();
  const double stamp = StampOnServer(timers);
  timers.nLastPrevGap = timers.nGap;
  timers.bLastPrevGapKnown = true;
  PayUntil(static_cast<double>(serverTime), stamp, true);
}

}  // namespace grim
