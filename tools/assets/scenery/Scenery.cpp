/*
 * Gathers the scenery pictures into one catalogue, group by group.
 */
#include "scenery/Scenery.h"

#include "Areas.h"

namespace assets {

void AddScenery(Catalogue& catalogue) {
  AddBoard(catalogue);
  AddRows(catalogue);
  AddBattlefields(catalogue);
}

}  // namespace assets
