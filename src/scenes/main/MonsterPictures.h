#pragma once

#include "common/Namespace.h"
#include "engine/Action.h"
#include "engine/Sprite.h"

namespace grim {

struct MonsterItem;

// A still of the monster. Frames 1 and 2 always exist.
std::shared_ptr<Sprite> MonsterPicture(const MonsterItem& item, int frame);
// Plays the monster's frames for ever, once in each `cycle`.
Action MonsterLoop(const MonsterItem& item, Seconds cycle);
// Gives the picture its glow if the monster has evolved.
void GlowIfEvolved(Node& picture, const MonsterItem& item, bool slow = false);

}  // namespace grim
