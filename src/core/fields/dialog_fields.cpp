/*
 * Fetches what was typed into date and time fields and passes it to the shared converters, which
 * do the parsing.
 */
#include "core/fields/dialog_fields.h"

#include "core/util/locale_dates.h"
#include "core/util/text_copy.h"
#include "core/util/text_ring.h"
#include "core/util/times.h"
#include "platform/ui/controls.h"

namespace skx {

int ReadDateField(ui::Window* dialog, int id, char target[9]) {
  char text[23];
  const int length = ui::GetItemText(dialog, id, text, sizeof text);
  CopyText(target, 9, LocaleDateToYmd(text));
  return length;
}

int32_t ReadTimeField(ui::Window* dialog, int id) {
  char* text = NextRingSlot();
  ui::GetItemText(dialog, id, text, 12);
  return TimeFieldToSeconds(text);
}

int16_t ReadShortTimeField(ui::Window* dialog, int id) {
  // Sixteen bits hold at most 32767 seconds, which is 9:06:07; longer times need ReadTimeField.
  return static_cast<int16_t>(ReadTimeField(dialog, id));
}

}  // namespace skx
