// Text fields of the edit dialogs: what is typed is kept up to the member's
// width and cut there.
#pragma once

#include <cstddef>

namespace skx::ui {
struct Window;
}

namespace skx {

// Copies at most chars characters of the control's text into target, which
// holds chars + 1. A control the dialog does not have gives an empty text.
void ReadTextField(ui::Window* dialog, int id, char* target, int chars);

template <size_t N>
void ReadTextField(ui::Window* dialog, int id, char (&target)[N]) {
  ReadTextField(dialog, id, target, static_cast<int>(N) - 1);
}

// An unsigned number field; 0 when it holds no number or does not exist.
unsigned ReadUnsignedField(ui::Window* dialog, int id);

}  // namespace skx
