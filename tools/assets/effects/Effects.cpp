/*
 * Turns an Animation into numbered still pictures and adds every group of effects to the
 * catalogue.
 */
#include "effects/Effects.h"

#include <fmt/format.h>

#include "Areas.h"

namespace assets {

void AddAnimation(Catalogue& catalogue, const Animation& animation) {
  for (int i = 0; i < animation.count; ++i) {
    // Eight frames give phases from 0 to 0.875; 1 is never reached.
    const double phase = static_cast<double>(i) / animation.count;
    catalogue.AddPicture(fmt::format(fmt::runtime(animation.pattern), animation.first + i),
                         animation.size,
                         [phase, paint = animation.paint](Canvas& c) { paint(c, phase); });
  }
}

void AddEffects(Catalogue& catalogue) {
  AddLasers(catalogue);
  AddBursts(catalogue);
  AddMagic(catalogue);
  AddBoost(catalogue);
}

}  // namespace assets
