#pragma once

#include <cstdint>
#include <memory>

#include "engine/Time.h"

// Time away, counted here alone.
//
// The stamp. The last-active time, `CoolTimeData::nLastPrevTime`, says which clock it is on
// (`bLastPrevOnServer`) and the gap between the two clocks that was known when it was taken
// (`nLastPrevGap`, the device's minus the server's, if `bLastPrevGapKnown`), and so reads on either
// clock: a device's time becomes the server's by taking the gap off, and the server's becomes the
// device's by adding it. They are saved together, and a cloud copy keeps the running game's. A save
// from before they were has them made from `nGapFirst` and `nGap`, which told the clock then
// (CoolTimeData.cpp).
//
// Which times count. Once a game has heard its server, its stamp stays on the server's clock, and
// the device's clock never moves it: play moves it on by the time played, as the steps measure it;
// a time check that answers pays from it until the server's time; a launch, a return or a wake
// without the server pays by the device's clock, reading the stamp with its gap, and moves the
// stamp on by the absence that it paid, never back. The stamp never moves back: one ahead of the
// server's time, where a device's clock set ahead at a start without the server put it, pays
// nothing until the server's time passes it, though no further ahead than the longest absence that
// pays, so that no clock, however wrong, holds time away off for longer. A game that has never
// heard its server is on the device's clock, kept at the device's time without a server and moved
// on by the time played with one, and has no gap known: its first answer reads the stamp with the
// gap that it finds if the device is behind the server, and with none if it is ahead. That is the
// device's clock counting: a clock put forward since pays nothing, but one that was behind and has
// been put right is paid the difference, and one that is ahead or has been put back loses as much.
//
// When. Saving never touches the stamp, and a kill pays the time since the last save. An absence is
// paid, once, when the clock that counts tells the time: the device's at a launch, a return or a
// wake from sleep, the server's when a time check answers. With a server, a check that fails,
// carries no time or was sent before the last absence pays nothing and loses nothing: the next one
// that answers pays it all. An absence shorter than three minutes pays nothing
// (`MonsterManager::SetOffLineCoin`).
//
// The sleep. More than `kLongestStep` of the device's clock between two steps is an absence, not
// time played: the device slept, or the process was stopped. Without a server it is paid at once;
// with one, by the time check that it sends.
namespace grim {

inline constexpr std::int64_t kLongestStep = 180;

// The state of time away that is not saved: it lasts as long as the process.
class TimeAway {
 public:
  static inline std::unique_ptr<TimeAway> pTimeAwayInstance_;
  static TimeAway& Get();

  bool CountPlayedTime(engine::Seconds step);
  void BeginAbsence();
  void EndAbsence();
  int AbsencesSoFar() const { return absences_; }

 private:
  // Moves the stamp on by `played`, or keeps it at the device's time.
  void StayActive(engine::Seconds played);

  int absences_ = 0;             // Times that the game has been away in this run.
  double playedUncounted_ = 0;   // Seconds played that the stamp has yet to take in.
  std::int64_t lastStepAt_ = 0;  // The device's time at the last step; 0 before the first.
};

// Each step of play, paused or not. Answers whether the step ended a sleep that the caller's time
// check is to pay.
inline bool CountPlayedTime(engine::Seconds step) { return TimeAway::Get().CountPlayedTime(step); }
// On the way to the background, before the last save.
inline void BeginAbsence() { TimeAway::Get().BeginAbsence(); }
// At a launch, once the records are loaded, and at a return. Without a server, catches the
// cool-down timers up and pays the absence, on the device's clock; with one, the time check does.
inline void EndAbsence() { TimeAway::Get().EndAbsence(); }
// Tells the time checks sent before the last absence from those sent since.
inline int AbsencesSoFar() { return TimeAway::Get().AbsencesSoFar(); }

// A time check sent since the last absence has answered with the server's time, and measured `gap`,
// the device's clock minus the server's. The absence is paid up to then, and the stamp is on the
// server's clock from then on, with that gap.
void PayTimeAwayUntil(std::int64_t serverTime, double gap);

}  // namespace grim
