/*
 * Reads dialog controls into plain values, fetching the whole text before cutting it.
 */
#include "core/fields/text_fields.h"

#include <string>

#include "core/util/text_copy.h"
#include "platform/ui/controls.h"

namespace skx {

void ReadTextField(ui::Window* dialog, int id, char* target, int chars) {
  const std::string text = ui::GetItemText(dialog, id);
  // The extra one is room for the terminating zero, which chars does not count.
  CopyText(target, static_cast<size_t>(chars) + 1, text.c_str());
}

unsigned ReadUnsignedField(ui::Window* dialog, int id) {
  bool ok = false;
  const int32_t value = ui::GetItemInt(dialog, id, &ok, false);
  return ok ? static_cast<unsigned>(value) : 0u;
}

}  // namespace skx
