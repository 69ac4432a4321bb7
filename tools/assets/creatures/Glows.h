#pragma once

#include "Catalogue.h"

namespace assets::creatures {

// The eleven loops of light that evolved monsters wear.
void AddGlows(Catalogue& catalogue);

}  // namespace assets::creatures
