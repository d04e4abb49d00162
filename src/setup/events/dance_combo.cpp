/*
 * Filters the setup list of dances by the offer flags for the segment type and puts the matches
 * into a combo.
 */
#include "setup/events/dance_combo.h"

#include "core/fields/combo_items.h"
#include "core/util/setup_lists.h"

namespace skx::setup {

int FillCompulsoryDanceCombo(ui::Window* dialog, int id, char segmentType) {
  ResetCombo(dialog, id);
  for (const CompulsoryDance& dance : CompulsoryDanceTable) {
    if (dance.name[0] == '\0') continue;
    const bool offered = segmentType == 'C'   ? dance.offeredC != 0
                         : segmentType == 'D' ? dance.offeredD != 0
                                              : dance.offeredC != 0 || dance.offeredD != 0;
    if (offered) AddComboItem(dialog, id, dance.name, dance.letter);
  }
  // Added last whatever the type, so "no dance" can be chosen even when nothing is offered.
  AddComboItem(dialog, id, " ", ' ');
  return 1;
}

}  // namespace skx::setup
