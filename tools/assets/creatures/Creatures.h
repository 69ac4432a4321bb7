#pragma once

#include "kit/Canvas.h"

// The game's creatures, for pictures that feature them. At scale 1 a creature is as large as in
// its own frames. `phase` runs from 0 to 1 through its loop, and 0 is its resting pose.
namespace assets {

enum class ZombieKind { kDog, kNormal, kBoss };

// Monsters are numbered 1 to 90 and face right; every ninth is a crowned chief.
void DrawMonster(Canvas& canvas, int number, Point feet, double scale = 1, double phase = 0);

// Zombies face left. There are six dogs, five normal ones and two bosses, each counted from 1.
void DrawZombie(Canvas& canvas, ZombieKind kind, int variant, Point feet, double scale = 1,
                double phase = 0);

}  // namespace assets
