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

// A game that has heard its server keeps its stamp on the server's clock. A stamp on the device's
// clock with a gap known was left by a start without the server before that was so; it is read
// with its own gap, not the one found now, which the device's clock may have moved since.
bool HasHeardItsServer(const CoolTimeData& timers) {
  return timers.bLastPrevOnServer || timers.bLastPrevGapKnown;
}

// The stamp on the server's clock, whose gap from the device's `gapNow` is. One with no gap known
// is read with `gapNow` if the device is behind, and with none if it is ahead.
double StampOnServer(const CoolTimeData& timers, double gapNow) {
  const double stamp = std::trunc(timers.nLastPrevTime);
  if (timers.bLastPrevOnServer) return stamp;
  const double gap = timers.bLastPrevGapKnown ? timers.nLastPrevGap : std::min(0.0, gapNow);
  return stamp - std::trunc(gap);
}

void Pay(double secondsAway) { Monsters().SetOffLineCoin(TruncateToInt(secondsAway)); }

// Without a server, on the device's clock; a stamp on the server's moves on by what was paid.
void PayUntilNowOnTheDevice() {
  CoolTimeManager::getInstance().AdjustCoolTime();
  CoolTimeData& timers = Timers();
  const double now = StampNow();
  if (!HasHeardItsServer(timers)) {
    Pay(now - std::trunc(timers.nLastPrevTime));
    timers.nLastPrevTime = now;
    return;
  }
  const double gap = std::trunc(timers.nLastPrevGap);
  const double stamp = StampOnServer(timers, gap);
  const double away = now - (stamp + gap);
  Pay(away);
  timers.nLastPrevTime = stamp + std::max(0.0, away);
  timers.bLastPrevOnServer = true;
}

}  // namespace

TimeAway& TimeAway::Get() { return CreateOnFirstUse(pTimeAwayInstance_); }

void TimeAway::StayActive(engine::Seconds played) {
  CoolTimeData& timers = Timers();
  if (ServerAddress().empty() && !HasHeardItsServer(timers)) {
    timers.nLastPrevTime = StampNow();
    return;
  }
  // In whole seconds, as the records keep times; played time moves either clock alike.
  playedUncounted_ += played.count();
  const double whole = std::floor(playedUncounted_);
  timers.nLastPrevTime += whole;
  playedUncounted_ -= whole;
}

bool TimeAway::CountPlayedTime(engine::Seconds step) {
  const std::int64_t now = static_cast<std::int64_t>(StampNow());
  const std::int64_t last = std::exchange(lastStepAt_, now);
  if (last == 0 || now - last <= kLongestStep) {
    StayActive(step);
    return false;
  }
  ++absences_;
  if (!ServerAddress().empty()) return true;
  PayUntilNowOnTheDevice();
  return false;
}

void TimeAway::BeginAbsence() {
  StayActive(0s);
  ++absences_;
}

void TimeAway::EndAbsence() {
  lastStepAt_ = static_cast<std::int64_t>(StampNow());
  if (ServerAddress().empty()) PayUntilNowOnTheDevice();
}

void PayTimeAwayUntil(std::int64_t serverTime, double gap) {
  CoolTimeData& timers = Timers();
  const double now = static_cast<double>(serverTime);
  const double stamp = StampOnServer(timers, gap);
  Pay(now - stamp);
  // A first answer takes its own time: a stamp read without a gap is only the device's clock.
  const double longestPaid = std::max(0, Monsters().GetPushTimeForOffline());
  timers.nLastPrevTime =
      HasHeardItsServer(timers) ? std::clamp(stamp, now, now + longestPaid) : now;
  timers.bLastPrevOnServer = true;
  timers.nLastPrevGap = gap;
  timers.bLastPrevGapKnown = true;
}

}  // namespace grim
