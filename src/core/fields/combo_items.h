// Combo boxes and list boxes of the edit dialogs: an item's text and its
// 32-bit data travel together. One-character codes (status, level and type
// letters) are kept as the character's value.
#pragma once

#include <cstdint>

namespace skx::ui {
struct Window;
}

namespace skx {

void ResetCombo(ui::Window* dialog, int id);
// Appends the text (a sorted combo places it) with its data; the index.
int AddComboItem(ui::Window* dialog, int id, const char* text, int32_t data);
// The data of the selected item, or fallback when nothing is selected.
int32_t GetComboSelection(ui::Window* dialog, int id, int32_t fallback);
// Selects the last item whose data equals value; without such an item the
// selection stays. Returns the number of items.
int SelectComboItem(ui::Window* dialog, int id, int32_t value);

void ResetList(ui::Window* dialog, int id);
// A negative index does nothing (0).
int DeleteListItem(ui::Window* dialog, int id, int index);
int AddListItem(ui::Window* dialog, int id, const char* text, int32_t data);
int ListItemCount(ui::Window* dialog, int id);
int32_t ListItemData(ui::Window* dialog, int id, int index);
// capacity <= 0: the text's length + 1. A text shorter than capacity is
// copied (empty for a missing row) and the result is 0; otherwise the buffer
// is emptied and the result is the length + 1.
int GetListItemText(ui::Window* dialog, int id, int index, char* buffer, int capacity);
// -1 when nothing is selected.
int ListSelection(ui::Window* dialog, int id);
// The first row whose data equals value, -1 when none.
int FindListItem(ui::Window* dialog, int id, int32_t value);
// The row is replaced by the text at the same place; its data is not kept.
void ReplaceListItemText(ui::Window* dialog, int id, int index, const char* text);
int SelectListItem(ui::Window* dialog, int id, int32_t value);
// Selects the row, or the last row for an index past the end.
void SelectListRow(ui::Window* dialog, int id, int index);

}  // namespace skx
