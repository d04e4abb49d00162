/*
 * Fills, searches and changes the combo and list boxes of a dialog, addressed by control id,
 * through the platform's list calls. No state is kept here: each call asks the control for its
 * current count, selection or data, so an index is good only until rows are added or removed. Null
 * texts are turned into empty ones before they reach the platform.
 */
#include "core/fields/combo_items.h"

#include "core/util/text_copy.h"
#include "platform/ui/list_items.h"

namespace skx {

void ResetCombo(ui::Window* dialog, int id) { ui::ListClear(dialog, id); }

int AddComboItem(ui::Window* dialog, int id, const char* text, int32_t data) {
  return ui::ListAddItem(dialog, id, text ? text : "", data);
}

int32_t GetComboSelection(ui::Window* dialog, int id, int32_t fallback) {
  const int selected = ui::ListCurSel(dialog, id);
  if (selected < 0) return fallback;
  return static_cast<int32_t>(ui::ListItemData(dialog, id, selected));
}

int SelectComboItem(ui::Window* dialog, int id, int32_t value) {
  const int count = ui::ListCount(dialog, id);
  // The loop runs on after a match. With the data 5, 7, 5 and the value 5 it ends on index 2,
  // whereas FindListItem returns 0.
  for (int i = 0; i < count; ++i) {
    if (static_cast<int32_t>(ui::ListItemData(dialog, id, i)) == value)
      ui::ListSetCurSel(dialog, id, i);
  }
  return count;
}

void ResetList(ui::Window* dialog, int id) { ui::ListClear(dialog, id); }

int DeleteListItem(ui::Window* dialog, int id, int index) {
  if (index < 0) return 0;
  ui::ListDeleteItem(dialog, id, index);
  return ui::ListCount(dialog, id);
}

int AddListItem(ui::Window* dialog, int id, const char* text, int32_t data) {
  return ui::ListAddItem(dialog, id, text ? text : "", data);
}

int ListItemCount(ui::Window* dialog, int id) { return ui::ListCount(dialog, id); }

int32_t ListItemData(ui::Window* dialog, int id, int index) {
  return static_cast<int32_t>(ui::ListItemData(dialog, id, index));
}

// "abc" fits a capacity of 4 and gives 0; with 3 the buffer is emptied and the result is 4, the
// size to ask for next.
int GetListItemText(ui::Window* dialog, int id, int index, char* buffer, int capacity) {
  const bool exists = index >= 0 && index < ui::ListCount(dialog, id);
  const std::string text = exists ? ui::ListItemText(dialog, id, index) : std::string();
  const int length = static_cast<int>(text.size());
  // This comes before any write, so a pure size query never touches the buffer.
  if (capacity <= 0) return length + 1;
  if (length < capacity) {
    CopyText(buffer, static_cast<size_t>(capacity), text.c_str());
    return 0;
  }
  buffer[0] = '\0';
  return length + 1;
}

int ListSelection(ui::Window* dialog, int id) { return ui::ListCurSel(dialog, id); }

int FindListItem(ui::Window* dialog, int id, int32_t value) {
  const int count = ui::ListCount(dialog, id);
  for (int i = 0; i < count; ++i) {
    if (static_cast<int32_t>(ui::ListItemData(dialog, id, i)) == value) return i;
  }
  return -1;
}

void ReplaceListItemText(ui::Window* dialog, int id, int index, const char* text) {
  if (index < 0 || index >= ui::ListCount(dialog, id)) return;
  ui::ListDeleteItem(dialog, id, index);
  ui::ListInsertItem(dialog, id, index, text ? text : "");
}

int SelectListItem(ui::Window* dialog, int id, int32_t value) {
  return SelectComboItem(dialog, id, value);
}

void SelectListRow(ui::Window* dialog, int id, int index) {
  const int count = ui::ListCount(dialog, id);
  if (count == 0) return;
  // After row 3 of four is deleted, the same index 3 selects row 2, the new last one.
  ui::ListSetCurSel(dialog, id, index < count ? index : count - 1);
}

}  // namespace skx
