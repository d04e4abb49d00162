/*
 * Fills a combo from a fixed table, clearing the selection before searching, so a value without an
 * entry shows as no choice.
 */
#include "setup/events/combo_tables.h"

#include "core/fields/combo_items.h"
#include "platform/ui/list_items.h"

namespace skx::setup {

void FillComboEntries(ui::Window* dialog, int id, std::span<const ComboEntry> entries,
                      int32_t selected) {
  ResetCombo(dialog, id);
  for (const ComboEntry& entry : entries) AddComboItem(dialog, id, entry.text, entry.data);
  ui::ListSetCurSel(dialog, id, -1);
  SelectComboItem(dialog, id, selected);
}

}  // namespace skx::setup
