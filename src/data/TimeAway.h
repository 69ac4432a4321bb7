#pragma once

#include <cstdint>

#include "engine/Time.h"

// Time away, counted here alone. The last-active time, `CoolTimeData::nLastPrevTime`, is on the
// game server's clock when there is a server, and on the device's when there is none. Play keeps it
// at now: the device's time, or the server's time as last heard moved on by the time played since,
// as the steps measure it, so that the device's clock never moves it. Saving never touches it, and
// a kill pays the time since the last save. An absence is paid, once, when the clock that counts
// tells the time: the device's at a launch or a return, the server's when a time check answers.
// With a server, then, no setting of the device's clock pays or loses time, and a check that fails,
// carries no time or was sent before the last background pays nothing and loses nothing: the next
// one that answers pays it all.
namespace grim {

// Each step of play, paused or not.
void CountPlayedTime(engine::Seconds step);

// On the way to the background, before the last save.
void BeginAbsence();
// At a launch, once the records are loaded, and at a return. Without a server, catches the
// cool-down timers up and pays the absence, on the device's clock; with one, the time check does.
void EndAbsence();

// Tells the time checks sent before the last background from those sent since.
int AbsencesSoFar();
// A time check sent since the last background has answered with the server's time. Until the
// first check that the game ever hears, the last-active time is on the device's clock: that check
// moves it onto the server's by the gap that it measured.
void PayTimeAwayUntil(std::int64_t serverTime, bool firstCheck);

}  // namespace grim
