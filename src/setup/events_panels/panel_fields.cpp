/*
 * Fills combos whose items carry a letter code and reads fields back as a letter or a 16-bit
 * number.
 */
#include "setup/events_panels/panel_fields.h"

#include "core/fields/combo_items.h"
#include "platform/ui/controls.h"

namespace skx::setup {

void FillLetterCombo(ui::Window* dialog, int id, const LetterChoice* choices, size_t count,
                     char selected) {
  ResetCombo(dialog, id);
  // Each code passes through unsigned char, as in the selection calls, so a code above 127 stays
  // one positive item value.
  for (size_t i = 0; i < count; ++i)
    AddComboItem(dialog, id, choices[i].text, static_cast<unsigned char>(choices[i].code));
  SelectComboItem(dialog, id, static_cast<unsigned char>(selected));
}

char SelectedLetter(ui::Window* dialog, int id, char fallback) {
  return static_cast<char>(GetComboSelection(dialog, id, static_cast<unsigned char>(fallback)));
}

int16_t ReadShortNumberField(ui::Window* dialog, int id) {
  bool ok = false;
  const int32_t value = ui::GetItemInt(dialog, id, &ok, false);
  // 32767 is the largest number kept; 32768 gives 0 instead of wrapping to a negative.
  return ok && value <= INT16_MAX ? static_cast<int16_t>(value) : 0;
}

}  // namespace skx::setup
