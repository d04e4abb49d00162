// Items of list boxes and combo boxes (both kinds through one set of
// calls), with 32-bit item data. Indexes start at 0; -1 means none or error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/messages.h"

namespace skx::ui {

// Appends, or inserts in order in a sorted control (case-insensitive).
// Returns the index of the new item.
int ListAddItem(Window* dialog, int id, std::string_view text, intptr_t data = 0);
// Inserts at index (-1: at the end) without sorting.
int ListInsertItem(Window* dialog, int id, int index, std::string_view text, intptr_t data = 0);
bool ListDeleteItem(Window* dialog, int id, int index);
void ListClear(Window* dialog, int id);
int ListCount(Window* dialog, int id);

std::string ListItemText(Window* dialog, int id, int index);
bool ListSetItemData(Window* dialog, int id, int index, intptr_t data);
intptr_t ListItemData(Window* dialog, int id, int index);  // -1 for a bad index

// The selection; ListSetCurSel(-1) clears it. Setting it sends no
// notification, as with the user's choice.
int ListCurSel(Window* dialog, int id);
bool ListSetCurSel(Window* dialog, int id, int index);

// The first item after start (-1: from the top) whose text begins with text
// (exact: equals it), case-insensitive, searching on from the top.
int ListFindText(Window* dialog, int id, std::string_view text, bool exact, int start = -1);
int ListFindData(Window* dialog, int id, intptr_t data);

// List boxes: tab stops in dialog units. No stops: every 32 units; one
// stop: every stops[0] units; more: at each given position.
bool ListSetTabStops(Window* dialog, int id, const int* stops, int count);
// Width in pixels the list can be scrolled to sideways.
bool ListSetHorizontalExtent(Window* dialog, int id, int pixels);
int ListTopIndex(Window* dialog, int id);
bool ListSetTopIndex(Window* dialog, int id, int index);

}  // namespace skx::ui
