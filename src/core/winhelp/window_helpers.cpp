/*
 * Wraps ui calls that dialogs repeat, with BusyCursorFlag as the only state kept between calls.
 */
#include "core/winhelp/window_helpers.h"

#include <cstring>
#include <string_view>

#include "platform/ui/list_view.h"
#include "platform/ui/screen.h"
#include "platform/ui/window.h"

namespace skx {

int8_t BusyCursorFlag = 0;

int InsertListViewColumns(ui::Window* listView, const ListColumn* table, int count) {
  for (int i = 0; i < count; ++i) {
    const ListColumn& c = table[i];
    if (!c.used) continue;
    ui::ColumnAlign align = c.format == LIST_COLUMN_RIGHT    ? ui::ColumnAlign::Right
                            : c.format == LIST_COLUMN_CENTER ? ui::ColumnAlign::Center
                                                             : ui::ColumnAlign::Left;
    // A header that fills all 32 characters has no terminating zero, so the array size bounds its
    // length.
    std::string_view text(c.text, strnlen(c.text, sizeof c.text));
    if (ui::ListViewInsertColumn(listView, i, text, c.width, align) < 0) return 0;
  }
  return 1;
}

void ChangeWindowStyle(ui::Window* window, uint32_t bits, int mode) {
  uint32_t style = ui::GetWindowStyle(window);
  // Any mode but 1 flips the bits: one that was clear becomes set, so this removes only bits that
  // are set.
  ui::SetWindowStyle(window, mode == 1 ? (style | bits) : (style ^ bits));
}

void SetListViewMode(ui::Window* listView, int view) {
  if (ui::ListViewMode(listView) != view) ui::ListViewSetMode(listView, view);
}

int BeginBusyCursor() {
  // One wait cursor, however often it is asked for before it ends.
  if (!BusyCursorFlag) ui::PushWaitCursor();
  BusyCursorFlag = 1;
  return 0;
}

int EndBusyCursor() {
  // Begin calls are not counted: one end takes the cursor away after two begins, and a second end
  // pops nothing.
  if (BusyCursorFlag) ui::PopWaitCursor();
  BusyCursorFlag = 0;
  return 0;
}

}  // namespace skx
