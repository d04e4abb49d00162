// STOR_DISPLAY: the second-screen window of the starting-order dialog in
// three kinds - the starting order with the entry to draw next, the entries,
// and the current results - over the loaded segment's entries in the list
// order of the starting-order dialog.
#pragma once

#include <cstdint>

#include "platform/ui/messages.h"

namespace skx::setup {

inline constexpr char STARTING_ORDER_DISPLAY[] = "STOR_DISPLAY";
inline constexpr int DISPLAY_ROWS = 40;
// The colour of the row of the start number entered last.
inline constexpr uint32_t DISPLAY_HIGHLIGHT_COLOR = 0xFF0000;

// What the starting-order dialog shares with its display; the entries are
// those of EntryOrder in the competition block.
struct StartingOrderDisplayState {
  int listCount = 0;               // entries in the list
  int selection = -1;              // the selected list position, -1 none
  int firstRow = 0;                // 0, 20, 40 or 60: the first row shown
  int lastEnteredStartNumber = 0;  // the start number entered last
};

// True for the number, name and nation edit of the row at position
// lastEnteredStartNumber - firstRow (1 to 40); those paint red.
bool DisplayHighlightBrush(int controlId, const StartingOrderDisplayState& state);

// The display procedures; initialisation (sent again to refresh) places the
// display at the right edge of the desktop and fills the rows.
intptr_t StartingOrderDisplayProc(ui::Window* display, unsigned message, uintptr_t wParam,
                                  intptr_t lParam, const StartingOrderDisplayState& state);
intptr_t EntriesDisplayProc(ui::Window* display, unsigned message, uintptr_t wParam,
                            intptr_t lParam, const StartingOrderDisplayState& state);
intptr_t CurrentResultsDisplayProc(ui::Window* display, unsigned message, uintptr_t wParam,
                                   intptr_t lParam, const StartingOrderDisplayState& state);

}  // namespace skx::setup
