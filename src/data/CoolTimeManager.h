#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/CoolTimeData.h"

namespace grim {

// Runs the named cool-down timers. It saves nothing.
class CoolTimeManager {
 public:
  static inline std::unique_ptr<CoolTimeManager> pCoolTimeManagerInstance_;
  static CoolTimeManager& getInstance();

  // One timer. An id that names none changes nothing, and reads as null, false or no time.
  CoolTimeItem* GetCoolTimeItem(std::string_view id) const;
  void StartCoolTime(std::string_view id);
  void EndCoolTime(std::string_view id);
  bool CheckCoolTimeEnable(std::string_view id) const;
  bool CheckCoolTimeDone(std::string_view id) const;
  // In seconds.
  int GetRemainCoolTimeGap(std::string_view id) const;
  // A timer with nothing left shows its whole period.
  std::string GetRemainCoolTimeStr(std::string_view id) const;
  // Kind 1 is the sing timer and 2 the battle timer; 0 unless it is enabled.
  int GetRemainCoolTimeGapForLocalPush(int kind) const;

  // Every running timer: one second's tick, and the catch-up with the device's clock. Catching up
  // again adds only the time that has passed since.
  void ControllCoolTime();
  void AdjustCoolTime();

  // Measures the gap between the device's clock and the server's, as `CoolTimeData::nGap`. Time
  // away is counted in data/TimeAway.h.
  void SetTimeServerGap(std::int64_t serverTime);

  std::unique_ptr<CoolTimeData> pCoolTimeData;
};

}  // namespace grim
