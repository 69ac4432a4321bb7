#pragma once

#include "Catalogue.h"

// The places of the game, one source file each.
namespace assets {

void AddBoard(Catalogue& catalogue);
void AddRows(Catalogue& catalogue);
void AddBattlefields(Catalogue& catalogue);

}  // namespace assets
