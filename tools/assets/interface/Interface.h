#pragma once

#include "Catalogue.h"

// The parts of the interface, one source file each.
namespace assets {

void AddButtons(Catalogue& catalogue);
void AddIcons(Catalogue& catalogue);
void AddPanels(Catalogue& catalogue);
void AddGauges(Catalogue& catalogue);
void AddSheet(Catalogue& catalogue);
void AddTitles(Catalogue& catalogue);

}  // namespace assets
