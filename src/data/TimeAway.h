#pragma once

namespace grim {

// Catches the timers up with the clock, and sets the offline coins aside for the time since the
// game was last active. An absence counts once, however often this is called.
void CreditTimeAway();

}  // namespace grim
