/*
 * Turns the shared dialog state and the loaded competition block into the rows of a 40-row window.
 * The three public procedures differ only in the Kind they pass to DisplayProc, which picks the
 * title and the fill function on initialisation, colours the highlighted row and gives the flags
 * back on destruction. List positions go through EntryOrder to the index that Entries,
 * EntryPersons and Performances share. Because initialisation is repeated as a refresh, the fill
 * functions release a row's flag picture before they show another.
 */
#include "setup/events_panels/starting_order_displays.h"

#include <algorithm>
#include <string>

#include "core/block/competition_block.h"
#include "platform/ui/controls.h"
#include "platform/ui/window.h"
#include "setup/events_panels/second_screen.h"

namespace skx::setup {
namespace {

// Each column has its own block of 100 ids, which 40 rows cannot overrun: numbers use 2501 to
// 2540, names 2601 to 2640, nations 2701 to 2740 and flags 2801 to 2840.
constexpr int kNumberBase = 2500;  // row i (0-39): base + i + 1
constexpr int kNameBase = 2600;
constexpr int kNationBase = 2700;
constexpr int kFlagBase = 2800;
constexpr int kNextNameId = 1002;
constexpr int kNextNationId = 2364;
constexpr int kPreparationNameId = 1004;
constexpr int kPreparationNationId = 2365;

enum class Kind { StartingOrder, Entries, CurrentResults };

// There is no range check here; callers keep the position below ListCount.
int EntryRow(int position) { return block::EntryOrder[position].row; }

// The flag is not covered: callers release it separately with ReleaseFlagPicture.
void ShowRow(ui::Window* display, int i, bool show) {
  ui::ShowItem(display, kNumberBase + i + 1, show);
  ui::ShowItem(display, kNameBase + i + 1, show);
  ui::ShowItem(display, kNationBase + i + 1, show);
}

// Name, nation and flag of the entry at a list position in row i.
void ShowEntry(ui::Window* display, int i, int position) {
  const int row = EntryRow(position);
  ui::SetItemText(display, kNameBase + i + 1, block::EntryPersons[row].PCT_PLNAME);
  ui::SetItemText(display, kNationBase + i + 1, block::Entries[row].PAR_NAT);
  ui::ShowItem(display, kNameBase + i + 1, true);
  ui::ShowItem(display, kNationBase + i + 1, true);
  ShowFlagPicture(display, kFlagBase + i + 1, block::Entries[row].PAR_NAT);
}

// The entry at the position when it has no start number yet, else nothing.
void ShowToDraw(ui::Window* display, int position, int nameId, int nationId) {
  const int row = EntryRow(position);
  const bool open = block::Performances[row].PRF_STNUM == 0;
  ui::SetItemText(display, nameId, open ? block::EntryPersons[row].PCT_PLNAME : "");
  ui::SetItemText(display, nationId, open ? block::Entries[row].PAR_NAT : "");
}

// Bounds the shared count by the block's capacity, so that loops over list positions stay inside
// EntryOrder.
int ListCount(const StartingOrderDisplayState& state) {
  return std::clamp(state.listCount, 0, block::MAX_ENTRIES);
}

void FillStartingOrder(ui::Window* display, const StartingOrderDisplayState& state) {
  const int count = ListCount(state);
  // Without a valid selection the next and preparation fields keep the text they had.
  if (state.selection >= 0 && state.selection < count) {
    ShowToDraw(display, state.selection, kNextNameId, kNextNationId);
    // After the last entry the preparation field wraps to the top: with 12 entries and selection
    // 11 it shows position 0. With a single entry both fields refer to the same one.
    const int next = state.selection + 1 < count ? state.selection + 1 : 0;
    ShowToDraw(display, next, kPreparationNameId, kPreparationNationId);
  }
  for (int i = 0; i < DISPLAY_ROWS; ++i) {
    // Rows stand for start numbers here, not list positions: with firstRow 20, row 0 is start
    // number 21.
    const int number = state.firstRow + i + 1;
    ui::SetItemInt(display, kNumberBase + i + 1, number);
    // Numbers end at the entry count: 30 entries with firstRow 20 leave rows 0 to 9 visible,
    // numbers 21 to 30.
    ui::ShowItem(display, kNumberBase + i + 1, i < count - state.firstRow);
    // Name and nation are hidden first and come back only through ShowEntry, so a start number
    // nobody holds yet stands alone in its row.
    ui::ShowItem(display, kNameBase + i + 1, false);
    ui::ShowItem(display, kNationBase + i + 1, false);
    ReleaseFlagPicture(display, kFlagBase + i + 1);
    // The list need not be in start-number order, so each row searches all of it; the first entry
    // with the number wins.
    for (int p = 0; p < count; ++p) {
      if (block::Performances[EntryRow(p)].PRF_STNUM != number) continue;
      ShowEntry(display, i, p);
      break;
    }
  }
}

void FillEntries(ui::Window* display, const StartingOrderDisplayState& state) {
  const int count = ListCount(state);
  for (int i = 0; i < DISPLAY_ROWS; ++i) {
    const int position = state.firstRow + i;
    ReleaseFlagPicture(display, kFlagBase + i + 1);
    if (position >= count) {
      ShowRow(display, i, false);
      continue;
    }
    // The number is the place in the list, counted from 1, and has nothing to do with the start
    // number.
    ui::SetItemInt(display, kNumberBase + i + 1, position + 1);
    ui::ShowItem(display, kNumberBase + i + 1, true);
    ShowEntry(display, i, position);
  }
}

// The active entries in list order; rows past the list's entries stay as
// they are, since no entry of the list stands there.
void FillCurrentResults(ui::Window* display, const StartingOrderDisplayState& state) {
  // The smallest of the three limits applies. firstRow plays no part, so this kind starts at the
  // top of the list whatever part the other kinds show.
  const int rows =
      std::min({static_cast<int>(block::Live->ActiveEntryCount), ListCount(state), DISPLAY_ROWS});
  for (int i = 0; i < rows; ++i) {
    ReleaseFlagPicture(display, kFlagBase + i + 1);
    ui::SetItemInt(display, kNumberBase + i + 1, block::Entries[EntryRow(i)].PAR_TPLACE);
    ui::ShowItem(display, kNumberBase + i + 1, true);
    ShowEntry(display, i, i);
  }
}

std::string Title(Kind kind) {
  std::string title =
      std::string("   ") + block::LoadedEvent->EVT_NAME + " - " + block::LoadedCategory->CAT_NAME;
  switch (kind) {
    case Kind::StartingOrder:
      return title + " - " + block::CurrentSegment->SCP_NAME;
    case Kind::Entries:
      return title + " - Entries";
    default:
      return title + " - Current Results";
  }
}

// Returns 1 for a message it has handled and 0 otherwise.
intptr_t DisplayProc(ui::Window* display, unsigned message, uintptr_t wParam, intptr_t lParam,
                     const StartingOrderDisplayState& state, Kind kind) {
  switch (message) {
    case ui::kMsgInitDialog:
      PlaceDisplayAtRightEdge(display);
      ui::SetWindowText(display, Title(kind));
      if (kind == Kind::StartingOrder)
        FillStartingOrder(display, state);
      else if (kind == Kind::Entries)
        FillEntries(display, state);
      else
        FillCurrentResults(display, state);
      return 1;
    case ui::kMsgCommand:
      return HandleDisplayCommand(display, ui::CommandId(wParam)) ? 1 : 0;
    case ui::kMsgCtlColor: {
      auto* request = reinterpret_cast<ui::ColorRequest*>(lParam);
      // Returning 0 leaves the request untouched, so controls outside the highlighted row get no
      // background from here.
      if (!DisplayHighlightBrush(request->id, state)) return 0;
      request->back = DISPLAY_HIGHLIGHT_COLOR;
      request->setBack = true;
      return 1;
    }
    case ui::kMsgDestroy:
      for (int i = 0; i < DISPLAY_ROWS; ++i) ReleaseFlagPicture(display, kFlagBase + i + 1);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

bool DisplayHighlightBrush(int controlId, const StartingOrderDisplayState& state) {
  // Start number 23 with firstRow 20 gives position 3, which matches the ids 2503, 2603 and 2703.
  // The initial start number 0 gives 0 or less and so highlights nothing.
  const int position = state.lastEnteredStartNumber - state.firstRow;
  if (position < 1 || position > DISPLAY_ROWS) return false;
  return controlId == kNumberBase + position || controlId == kNameBase + position ||
         controlId == kNationBase + position;
}

intptr_t StartingOrderDisplayProc(ui::Window* display, unsigned message, uintptr_t wParam,
                                  intptr_t lParam, const StartingOrderDisplayState& state) {
  return DisplayProc(display, message, wParam, lParam, state, Kind::StartingOrder);
}

intptr_t EntriesDisplayProc(ui::Window* display, unsigned message, uintptr_t wParam,
                            intptr_t lParam, const StartingOrderDisplayState& state) {
  return DisplayProc(display, message, wParam, lParam, state, Kind::Entries);
}

intptr_t CurrentResultsDisplayProc(ui::Window* display, unsigned message, uintptr_t wParam,
                                   intptr_t lParam, const StartingOrderDisplayState& state) {
  return DisplayProc(display, message, wParam, lParam, state, Kind::CurrentResults);
}

}  // namespace skx::setup
