#pragma once

#include <deque>

#include "creatures/Sprite.h"

namespace assets::creatures {

inline constexpr Size kMonsterSize = {84, 76};

// All ninety, in order.
const std::deque<Sprite>& Monsters();

}  // namespace assets::creatures
