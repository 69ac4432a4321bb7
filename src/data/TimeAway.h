#pragma once

#include <cstdint>
#include <memory>

#include "engine/Time.h"

// Time away, counted here alone. The last-active time, `CoolTimeData::nLastPrevTime`, says which
// clock it is on (`bLastPrevOnServer`) and the gap between the two clocks that was known when it
// was taken (`nLastPrevGap`, the device's minus the server's, if `bLastPrevGapKnown`), and so reads
// on either clock: a device's time becomes the server's by taking the gap off, and the server's
// becomes the device's by adding it. They are saved together, and a cloud copy keeps the running
// game's. A game saved before they were, like a game that has never heard its server, is on the
// device's clock with no gap known (TimeAway.cpp says how that is read).
//
// Play keeps the stamp at now: without a server, the device's time; with one, the stamp as it was
// moved on by the time played since, as the steps measure it, so that the device's clock never
// moves it. Saving never touches it, and a kill pays the time since the last save. An absence is
// paid, once, when the clock that counts tells the time: the device's at a launch, a return or a
// wake from sleep, the server's when a time check answers. With a server, then, no setting of the
// device's clock pays or loses time, and a check that fails, carries no time or was sent before the
// last absence pays nothing and loses nothing: the next one that answers pays it all.
namespace grim {

// The state of time away that is not saved: it lasts as long as the process.
class TimeAway {
 public:
  static inline std::unique_ptr<TimeAway> pTimeAwayInstance_;
  static TimeAway& Get();

  int absences = 0;             // Times that the game has been away in this run.
  double playedUncounted = 0;   // Seconds played that the last-active time has yet to take in.
  std::int64_t lastStepAt = 0;  // The device's time at the last step; 0 before the first.
};

// Each step of play, paused or not. More than `kLongestStep` of the device's clock since the last
// step is an absence: the device slept, or the process was stopped. Without a server it is paid at
// once; with one, answers true, and the time check that the caller sends pays it.
inline constexpr std::int64_t kLongestStep = 180;
bool CountPlayedTime(engine::Seconds step);

// On the way to the background, before the last save.
void BeginAbsence();
// At a launch, once the records are loaded, and at a return. Without a server, catches the
// cool-down timers up and pays the absence, on the device's clock; with one, the time check does.
void EndAbsence();

// Tells the time checks sent before the last absence from those sent since.
int AbsencesSoFar();
// A time check sent since the last absence has answered with the server's time, and `nGap` holds
// the gap that it measured. The absence is paid up to then, and the stamp moves onto the server's
// clock with that gap.
void PayTimeAwayUntil(std::int64_t serverTime);

}  // namespace grim
