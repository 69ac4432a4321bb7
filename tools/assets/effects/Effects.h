#pragma once

#include <functional>
#include <string>

#include "Catalogue.h"

// The moving lights of the game, one source file to a kind.
namespace assets {

// Frames numbered from `first`, named by putting the number into `pattern`.
struct Animation {
  std::string pattern;
  int first, count;
  Size size;
  // `phase` runs from 0 at the first frame towards 1, which would be the frame after the last.
  std::function<void(Canvas&, double phase)> paint;
};

void AddAnimation(Catalogue& catalogue, const Animation& animation);

void AddLasers(Catalogue& catalogue);
void AddBursts(Catalogue& catalogue);
void AddMagic(Catalogue& catalogue);
void AddBoost(Catalogue& catalogue);

}  // namespace assets
