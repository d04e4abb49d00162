// Small field helpers the segment's dialogs share: combos of one-letter
// codes with their texts, and unsigned 16-bit number fields.
#pragma once

#include <cstddef>
#include <cstdint>

namespace skx::ui {
struct Window;
}

namespace skx::setup {

struct LetterChoice {
  const char* text;
  char code;
};

// Fills the combo with the choices in order, each with its letter as data,
// and selects the letter given (no selection when no choice carries it).
void FillLetterCombo(ui::Window* dialog, int id, const LetterChoice* choices, size_t count,
                     char selected);
template <size_t N>
void FillLetterCombo(ui::Window* dialog, int id, const LetterChoice (&choices)[N], char selected) {
  FillLetterCombo(dialog, id, choices, N, selected);
}
// The selected letter, or fallback when nothing is selected.
char SelectedLetter(ui::Window* dialog, int id, char fallback);

// An unsigned number field as 16 bits; 0 for a field without a number or
// one too large.
int16_t ReadShortNumberField(ui::Window* dialog, int id);

}  // namespace skx::setup
