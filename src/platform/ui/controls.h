// Controls of a dialog addressed by id: texts, numbers, buttons, edits,
// progress bars. A missing control reads as empty and ignores writes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/messages.h"

namespace skx::ui {

bool SetItemText(Window* dialog, int id, std::string_view text);
std::string GetItemText(Window* dialog, int id);
// Bounded copy into buffer (always terminated); returns the length copied.
int GetItemText(Window* dialog, int id, char* buffer, int size);

bool SetItemInt(Window* dialog, int id, int32_t value, bool isSigned = true);
// The number in the control's text (leading and trailing blanks allowed);
// *ok (optional) says whether the text was a number that fits.
int32_t GetItemInt(Window* dialog, int id, bool* ok = nullptr, bool isSigned = true);

// Check boxes and radio buttons: 0 unchecked, 1 checked, 2 indeterminate.
bool CheckItem(Window* dialog, int id, int state);
int IsItemChecked(Window* dialog, int id);
// Checks id and unchecks the other radio buttons from first to last.
bool CheckRadioButton(Window* dialog, int first, int last, int id);

bool EnableItem(Window* dialog, int id, bool enable);
bool ShowItem(Window* dialog, int id, bool show);
bool SetFocusItem(Window* dialog, int id);

// The push button that Enter presses (kIdOk when none is set).
bool SetDefaultButton(Window* dialog, int id);
int GetDefaultButton(Window* dialog);

// Edits.
// The most characters the edit takes, single- or multi-line (0: the
// largest); typing or pasting past it keeps the text within it.
bool SetEditLimit(Window* dialog, int id, int maxChars);
bool SetEditReadOnly(Window* dialog, int id, bool readOnly);
// Selects characters from..to (to -1: to the end).
bool SelectEditText(Window* dialog, int id, int from, int to);
// The selected characters from..to (from == to: no selection, the caret).
bool GetEditSelection(Window* dialog, int id, int* from, int* to);

// Keys as the design knows them.
enum : int {
  kKeyBack = 0x08,
  kKeyTab = 0x09,
  kKeyReturn = 0x0D,
  kKeyEscape = 0x1B,
  kKeySpace = 0x20,
  kKeyPageUp = 0x21,
  kKeyPageDown = 0x22,
  kKeyEnd = 0x23,
  kKeyHome = 0x24,
  kKeyLeft = 0x25,
  kKeyUp = 0x26,
  kKeyRight = 0x27,
  kKeyDown = 0x28,
  kKeyInsert = 0x2D,
  kKeyDelete = 0x2E,
  kKeyF1 = 0x70,  // F1..F12 follow
};

struct KeyPress {
  int key = 0;  // a key above, or the upper-case letter or digit of the key
  char ch = 0;  // the Windows-1252 character typed, 0 for none
  bool shift = false;
  bool control = false;
  bool alt = false;
};

// Sees every key pressed in the control before the control does; returning
// true swallows it. One filter per control (null removes it).
using KeyFilter = std::function<bool(Window* control, const KeyPress& key)>;
bool SetKeyFilter(Window* control, KeyFilter filter);

// Date pickers: a calendar date, or none (all 0). A date that does not
// exist is refused.
bool SetDatePickerDate(Window* dialog, int id, int year, int month, int day);
bool GetDatePickerDate(Window* dialog, int id, int* year, int* month, int* day);

// Progress bars.
bool SetProgressRange(Window* dialog, int id, int minimum, int maximum);
bool SetProgressPos(Window* dialog, int id, int position);
int GetProgressPos(Window* dialog, int id);

}  // namespace skx::ui
