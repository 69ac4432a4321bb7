#pragma once

#include "Catalogue.h"

// Each folder of the tool enters its files in the catalogue through one of these.
namespace assets {

// Monsters, their evolution glows, and zombies.
void AddCreatures(Catalogue& catalogue);

// Music and sound effects.
void AddSounds(Catalogue& catalogue);

}  // namespace assets
