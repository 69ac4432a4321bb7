#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "data/DataInterface.h"

namespace grim {

// One named cool-down timer. Durations are seconds.
struct CoolTimeItem {
  void VisitFields(FieldVisitor& field);
  // Notes the time and the count at that time.
  void Stamp();

  std::string CoolTime_id;
  bool bEnableCoolTime{};
  int nCoolTime{};             // The period.
  int nNowCoolTimeSec{};       // Counted so far.
  double nLastPrevCoolTime{};  // The time of the stamp,
  int nLastPrevCoolTimeSec{};  // and the count at the stamp.
  bool bAdjustCoolTime{};      // The clock was set back, so the timer waits
  int nAdjustDelayCoolTime{};  // this long instead of its period.
  bool bCoolTimeDone{};
};

// The cool-down timers, and what the game remembers of the clock. Saving stamps every timer.
class CoolTimeData : public DataInterface {
 public:
  using DataInterface::DataInterface;
  void VisitFields(FieldVisitor& field) override;

  std::vector<CoolTimeItem> arCoolTimeList;
  // When the game was last active, on which clock, and with which gap: see data/TimeAway.h.
  double nLastPrevTime{};
  bool bLastPrevOnServer{};
  bool bLastPrevGapKnown{};
  double nLastPrevGap{};
  // The clocks as the last time check found them, to tell a jump of the device's.
  bool nGapFirst{};  // `nGap` has been measured, and the next check tells a jump from it.
  double nGap{};     // The device's clock minus the server's, in seconds.

  // All that the record holds of this device's clocks, which a copy from another device must not
  // bring along.
  auto Clocks() {
    return std::tie(nLastPrevTime, bLastPrevOnServer, bLastPrevGapKnown, nLastPrevGap, nGapFirst,
                    nGap);
  }

 private:
  void AfterLoading() override;
  void BeforeWriting() override;
};

}  // namespace grim
