#pragma once

#include <deque>

#include "creatures/Creatures.h"
#include "creatures/Sprite.h"

namespace assets::creatures {

// The variants of one kind, in order.
const std::deque<Sprite>& Zombies(ZombieKind kind);

}  // namespace assets::creatures
