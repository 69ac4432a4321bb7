#include "data/TimeAway.h"

#include <cmath>

#include "common/ServerAddress.h"
#include "data/CoolTimeManager.h"
#include "data/Records.h"
#include "data/WallClock.h"

namespace grim {
namespace {

void PayUntil(double now) {
  Monsters().SetOffLineCoin(CoolTimeManager::getInstance().GetTimeGap(now));
}

// The game is active now. In whole seconds, as the records keep times.
void StayActive(engine::Seconds played) {
  double& lastActive = Timers().nLastPrevTime;
  if (ServerAddress().empty()) {
    lastActive = StampNow();
    return;
  }
  double& uncounted = CoolTimeManager::getInstance().fPlayedUncounted;
  uncounted += played.count();
  const double whole = std::floor(uncounted);
  lastActive += whole;
  uncounted -= whole;
}

}  // namespace

void CountPlayedTime(engine::Seconds step) { StayActive(step); }

void BeginAbsence() {
  StayActive(0s);
  ++CoolTimeManager::getInstance().nAbsences;
}

void EndAbsence() {
  if (!ServerAddress().empty()) return;
  CoolTimeManager::getInstance().AdjustCoolTime();
  PayUntil(StampNow());
}

int AbsencesSoFar() { return CoolTimeManager::getInstance().nAbsences; }

void PayTimeAwayUntil(std::int64_t serverTime, bool firstCheck) {
  if (firstCheck) Timers().nLastPrevTime -= std::trunc(Timers().nGap);
  PayUntil(static_cast<double>(serverTime));
}

}  // namespace grim
