// List views in report view: columns in pixels, rows with stored texts or
// with texts and images asked of the owner on request (kListViewGetDispInfo).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/messages.h"

namespace skx::ui {

enum class ColumnAlign { Left, Right, Center };

// Inserts a column at index; returns its index or -1.
int ListViewInsertColumn(Window* listView, int index, std::string_view text, int widthPixels,
                         ColumnAlign align = ColumnAlign::Left);
int ListViewColumnCount(Window* listView);
bool ListViewSetColumnWidth(Window* listView, int column, int widthPixels);
int ListViewColumnWidth(Window* listView, int column);

// Fixed number of rows whose texts and images are all asked of the owner
// (item data of row i is i). Replaces the rows.
bool ListViewSetItemCount(Window* listView, int count);

// A row at index (-1: the end) with stored text for column 0; callbackText
// asks the owner for every column instead. Returns its index.
int ListViewInsertItem(Window* listView, int index, std::string_view text, intptr_t data = 0,
                       int image = -1);
int ListViewInsertCallbackItem(Window* listView, int index, intptr_t data);
bool ListViewSetItemText(Window* listView, int item, int subItem, std::string_view text);
bool ListViewSetItemImage(Window* listView, int item, int image);
bool ListViewDeleteItem(Window* listView, int item);
bool ListViewDeleteAllItems(Window* listView);
int ListViewItemCount(Window* listView);

// The text shown in a cell (asked of the owner for callback rows).
std::string ListViewItemText(Window* listView, int item, int subItem);
int ListViewItemImage(Window* listView, int item);
intptr_t ListViewItemData(Window* listView, int item);  // -1 for a bad row

int ListViewSelected(Window* listView);           // -1 when none
bool ListViewSelect(Window* listView, int item);  // -1 clears
bool ListViewEnsureVisible(Window* listView, int item);
int ListViewTopIndex(Window* listView);

// Asks the owner again for the rows first..last (last -1: to the end).
void ListViewRefresh(Window* listView, int first = 0, int last = -1);

// Images of the rows by image resource id (index = position in ids).
bool ListViewSetImages(Window* listView, const int* resourceIds, int count);

// Options as template style bits: kStyleFullRowSelect, kStyleGridLines,
// kStyleNoHeader, kStyleSingleSel, kStyleShowSelAlways, kStyleEditLabels.
void ListViewSetOptions(Window* listView, uint32_t styleBits, bool on);

// The view mode (0 icon, 1 report, 2 small icon, 3 list). Rows always show
// as a report; the mode is kept for whoever reads it back.
int ListViewMode(Window* listView);
bool ListViewSetMode(Window* listView, int mode);

// Starts the in-place edit of column 0 of item (the owner gets
// kListViewEndLabelEdit when it ends).
bool ListViewEditLabel(Window* listView, int item);

}  // namespace skx::ui
