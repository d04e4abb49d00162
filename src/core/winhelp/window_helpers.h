// Small window helpers many dialogs share: list-view columns from a table,
// the view mode of a list view, style bits, and the busy (wait) cursor.
#pragma once

#include <cstdint>

#include "platform/ui/messages.h"

namespace skx {

// Alignment of a list-view column (ListColumn::format).
inline constexpr int LIST_COLUMN_LEFT = 0;
inline constexpr int LIST_COLUMN_RIGHT = 1;
inline constexpr int LIST_COLUMN_CENTER = 2;

struct ListColumn {
  int used;       // 0: the column is skipped
  char text[32];  // header
  int width;      // pixels
  int format;     // LIST_COLUMN_*
};

// Inserts a column for every used entry of the table; 0 when an insertion
// fails (the columns inserted before stay), else 1.
int InsertListViewColumns(ui::Window* listView, const ListColumn* table, int count);

// mode 1 sets the style bits (ui StyleBits) of the window; any other mode
// toggles them.
void ChangeWindowStyle(ui::Window* window, uint32_t bits, int mode);

// view: 0 icon, 1 report, 2 small icon, 3 list; changed only when it differs.
void SetListViewMode(ui::Window* listView, int view);

extern int8_t BusyCursorFlag;

// Shows the wait cursor and sets BusyCursorFlag; returns 0.
int BeginBusyCursor();
// Takes the wait cursor away and clears BusyCursorFlag; returns 0.
int EndBusyCursor();

}  // namespace skx
