/*
 * Registers the whole interface by passing one catalogue to each part in turn.
 */
#include "interface/Interface.h"

#include "Areas.h"

namespace assets {

void AddInterface(Catalogue& catalogue) {
  AddButtons(catalogue);
  AddIcons(catalogue);
  AddPanels(catalogue);
  AddGauges(catalogue);
  AddSheet(catalogue);
  AddTitles(catalogue);
}

}  // namespace assets
