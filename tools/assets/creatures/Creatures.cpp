#include "Areas.h"

namespace assets {

void AddCreatures(Catalogue&) {}

}  // namespace assets
