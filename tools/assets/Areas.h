#pragma once

#include "Catalogue.h"

// Each folder of the tool enters its files in the catalogue through one of these.
namespace assets {

// Monsters, their evolution glows, and zombies.
void AddCreatures(Catalogue& catalogue);

// Panels, buttons, icons, gauges and the title screen.
void AddInterface(Catalogue& catalogue);

// The board, the backgrounds of the monster list, and the battlefields.
void AddScenery(Catalogue& catalogue);

// Lasers, sparks, explosions and other moving lights.
void AddEffects(Catalogue& catalogue);

// Music and sound effects.
void AddSounds(Catalogue& catalogue);

}  // namespace assets
