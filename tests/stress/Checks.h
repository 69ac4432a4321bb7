#pragma once

#include <fmt/core.h>

#include <stdexcept>

#include "harness/game/Game.h"

// What must hold however the game is played. A check that fails throws.
namespace stress {

template <typename... Args>
void Require(bool holds, fmt::format_string<Args...> fault, Args&&... arguments) {
  if (!holds) throw std::runtime_error(fmt::format(fault, std::forward<Args>(arguments)...));
}

// The records make sense, and the screen agrees with them.
void CheckInvariants(harness::Game& game);

// Gets past whatever is open with the back key and by waiting. Only the title screen and a battle
// that has not begun need a tap.
void ReturnToBoard(harness::Game& game);

// After that, the board must take a touch and the list must scroll.
void CheckNotStuck(harness::Game& game);

}  // namespace stress
