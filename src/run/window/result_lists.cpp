/*
 * Builds the texts of the two companion windows from the loaded competition block and handles the
 * windows' messages. The ranking and the score list are made as finished lines and put into list
 * boxes. The element rows are kept in gRows instead: FillPerformanceElementList writes them, and
 * the list view asks for each text through ElementListProc. A change in the block therefore shows
 * after the matching Fill function has run again.
 */
#include "run/window/result_lists.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "core/block/competition_block.h"
#include "core/util/competition_counts.h"
#include "core/util/text_copy.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_items.h"
#include "platform/ui/list_view.h"
#include "platform/ui/screen.h"
#include "platform/ui/window.h"
#include "run/window/element_value.h"
#include "run/window/run_state.h"

namespace skx::run {

namespace {

constexpr int kCategoryName = 1001;
constexpr int kCommandRefillElements = 1005;
constexpr int kCommandRefillScores = 2368;
constexpr int kSeparatorLength = 67;
// Must match the number of texts in ElementRow, because a column index below this limit is used to
// index them.
constexpr int kColumns = 6;
constexpr int kCalcResultTabStops[] = {10,  120, 134, 148, 162, 176, 188, 198, 208,
                                       218, 228, 238, 248, 258, 268, 278, 288, 298,
                                       308, 318, 328, 338, 348, 358, 368};
constexpr int kScoreListTabStop = 120;
constexpr int kWarningIcon = 273;  // image 0 of the element rows
constexpr size_t kLabelMax = 9;
// The rows of CALC_RESULT keep this much of the window free beside and below.
constexpr int kCalcResultMarginRight = 15;
constexpr int kCalcResultMarginBottom = 78;
struct Column {
  const char* caption;
  int width;
};
constexpr Column kElementColumns[kColumns] = {{"", 17},     {"No", 30},     {"Element", 130},
                                              {"Info", 40}, {"Review", 65}, {"2nd half", 70}};

// Shared by the fill, the label edit and the display requests; it lives on while the window is
// closed.
ElementRow gRows[PROGRAM_ELEMENTS];

// Declared apart from the definition to carry the attribute, which lets the compiler check the
// arguments against the format.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
  // A longer result is cut to 255 characters, so a caller with long names gets a shortened line
  // rather than an overrun.
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

// Points in hundredths as "%3.2f", cut to six characters and a blank.
std::string Points(int32_t hundredths) {
  // 12345 gives "123.45 " and 525 gives "  5.25 ", so both take seven characters. From 1000 points
  // on the last decimal is cut: 100000 gives "1000.0 ".
  const std::string value = Format("%3.2f", hundredths / 100.0);
  return Format("%6.6s ", value.c_str());
}

// Null marks a slot without a segment. The header and the rows both ask here, so they leave out
// the same columns.
const store::ScpRecord* CategorySegment(int slot) {
  if (block::LoadedCategory->CAT_SCPIDn[slot] == 0) return nullptr;
  return &block::LoadedSegments[slot];
}

}  // namespace

std::string CalcResultHeader() {
  const store::ScpRecord& segment = *block::CurrentSegment;
  // The place and name part is 24 characters wide, as in CalcResultRows; a change of one width
  // needs the same change in the other.
  std::string header = Format("Pl %20.20s ", " ");
  for (int s = 0; s < block::SEGMENT_SLOTS; ++s) {
    if (const store::ScpRecord* other = CategorySegment(s))
      header += Format("%-2s ", other->SCP_SNAM);
  }
  header += "TotScr SegScr   TES    PCS   ";
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c) {
    // A criterion with an empty code gets no column; the rows apply the same test. Both sides use
    // six characters per component.
    if (segment.SCP_CRITnn[c][0] != '\0') header += Format(" %2.2s   ", segment.SCP_CRSHnn[c]);
  }
  header += " Ded   Q";
  return header;
}

std::vector<CalcResultRow> CalcResultRows() {
  const store::ScpRecord& segment = *block::CurrentSegment;
  std::vector<CalcResultRow> rows;
  // CategoryOrder turns the rank k into a row number, and that one number indexes Entries,
  // Performances and EntryPersons alike. The loop stops at the array size even if EntryCount is
  // larger.
  for (int k = 0; k < block::MAX_ENTRIES && k < block::Live->EntryCount; ++k) {
    const int row = block::CategoryOrder[k].row;
    const store::ParRecord& entry = block::Entries[row];
    const store::PrfRecord& prf = block::Performances[row];
    // An entry that fails either status test is left out, so the number of lines can be smaller
    // than EntryCount.
    if (entry.PAR_STAT != 'A' || prf.PRF_STAT != 'O') continue;
    std::string text =
        Format("%2d %-20.20s ", entry.PAR_TPLACE, block::EntryPersons[row].PCT_PSNAME);
    for (int s = 0; s < block::SEGMENT_SLOTS; ++s) {
      if (CategorySegment(s)) text += Format("%2d ", entry.PAR_PLACEn[s]);
    }
    text += Points(entry.PAR_TPOINT) + Points(prf.PRF_POINTS) + Points(prf.PRF_M1RES) +
            Points(prf.PRF_M2RES);
    for (int c = 0; c < PROGRAM_COMPONENTS; ++c) {
      if (segment.SCP_CRITnn[c][0] == '\0') continue;
      // Hundredths again, but five characters wide: 825 gives " 8.25 " and 1000 gives "10.00 ".
      const std::string value = Format("%3.2f", prf.PRF_CnnPNL[c] / 100.0);
      text += Format("%5.5s ", value.c_str());
    }
    text += Points(prf.DeductionTotal);
    // Both branches add two characters, so all rows keep the same ending width.
    text += prf.PRF_QUALIF == 'X' ? " Q" : "  ";
    rows.push_back({text, entry.PAR_ID});
  }
  return rows;
}

std::vector<std::string> ScoreListLines() {
  const store::ScpRecord& segment = *block::CurrentSegment;
  std::vector<std::string> lines;
  for (int m = 0; m < 3; ++m) {
    // SCP_DEMJnn holds the number of a deduction slot, and a value outside the slots is skipped.
    // The name is looked up by that slot but the votes by m: if entry 1 holds 4, the line joins
    // the name of slot 4 with DeductionVoteCounts[1].
    const int16_t slot = segment.SCP_DEMJnn[m];
    if (slot < 0 || slot >= DEDUCTION_SLOTS) continue;
    lines.push_back(
        Format("%s \t%d", segment.SCP_DEDUnn[slot], block::Live->DeductionVoteCounts[m]));
  }
  if (!lines.empty()) lines.push_back(std::string(kSeparatorLength, '-'));
  for (int d = 0; d < DEDUCTION_SLOTS; ++d) {
    const int16_t value = block::CurrentPerformance->PRF_DEDnn[d];
    // The stored value is in hundredths, so 150 is shown as 1.50 after the tab.
    if (value != 0) lines.push_back(Format("%s \t%3.2f", segment.SCP_DEDUnn[d], value / 100.0));
  }
  return lines;
}

// The index is not checked and must lie in 0 to PROGRAM_ELEMENTS - 1. The reference stays valid,
// but its content changes with the next fill or label edit.
const ElementRow& ElementRowAt(int element) { return gRows[element]; }

// The header list is always the one of CALC_RESULT, while the list for the rows is chosen by the
// caller. Both are emptied first, so a repeated call does not double the lines.
void FillCalcResultList(ui::Window* dialog, int listControl, int32_t selectParId) {
  ui::ListClear(dialog, CALC_RESULT_HEADER_LIST);
  ui::ListClear(dialog, listControl);
  ui::ListAddItem(dialog, CALC_RESULT_HEADER_LIST, CalcResultHeader());
  for (const CalcResultRow& row : CalcResultRows()) {
    const int index = ui::ListAddItem(dialog, listControl, row.text, row.parId);
    // When the wanted entry is not among the rows, for example because it has no score yet, no row
    // is selected here.
    if (row.parId == selectParId) ui::ListSetCurSel(dialog, listControl, index);
  }
}

void FillPerformanceElementList(int mode) {
  const store::PrfRecord& prf = *block::CurrentPerformance;
  const store::ScpRecord& segment = *block::CurrentSegment;
  const store::CatRecord& category = *block::LoadedCategory;
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i) {
    ElementRow& row = gRows[i];
    // The reset also drops an edited label in text 0 and sets the image back to -1, so a warning
    // from the previous performance cannot remain.
    row = ElementRow{};
    row.texts[1] = std::to_string(i + 1);
    if (mode == 1) continue;
    row.texts[2] = prf.PRF_XNAEnn[i];
    row.texts[3] = prf.PRF_EnnINF[i];
    row.texts[4] = block::Live->ElementReviews[i] >= 1 ? "R" : "";
    // The value 2 alone sets the mark; any other value leaves the cell empty.
    row.texts[5] = prf.PRF_EnnHLF[i] == 2 ? "x" : "";
    if (ElementValueMissing(category, segment, prf, prf.PRF_XNAEnn[i])) row.image = 0;
  }
  // The rows are filled even without a window, which then shows them once it opens. With a window
  // open, the refresh makes it ask for the new texts.
  if (ui::Window* window = Run().ElementListWindow)
    ui::ListViewRefresh(ui::GetItem(window, ELEMENT_LIST_VIEW));
}

void FillScoreList(ui::Window* dialog) {
  ui::ListClear(dialog, SCORE_LIST);
  for (const std::string& line : ScoreListLines()) ui::ListAddItem(dialog, SCORE_LIST, line);
}

// A control's rectangle in its dialog's client coordinates.
ui::Rect ItemRect(ui::Window* dialog, ui::Window* item) {
  // The window rectangle is in screen coordinates, but a child is moved in those of its dialog.
  // The corner is converted and the size carried over unchanged.
  const ui::Rect screen = ui::GetWindowRect(item);
  const ui::Point at = ui::ScreenToClient(dialog, {screen.left, screen.top});
  return {at.x, at.y, at.x + screen.Width(), at.y + screen.Height()};
}

// The rows grow and shrink with the window; the header stays as it is.
void FitCalcResultRows(ui::Window* dialog) {
  ui::Window* rows = ui::GetItem(dialog, CALC_RESULT_ROWS_LIST);
  const ui::Rect outer = ui::GetWindowRect(dialog);
  const ui::Rect at = ItemRect(dialog, rows);
  // The last two arguments are a width and a height: an outer size of 800 by 600 gives rows of 785
  // by 522.
  ui::MoveWindow(rows, at.left, at.top, outer.Width() - kCalcResultMarginRight,
                 outer.Height() - kCalcResultMarginBottom);
}

// The window as wide as the six columns with the frames and a scroll bar.
void FitElementWindowToColumns(ui::Window* dialog) {
  // The columns add up to 352; the frames are the difference between outer and client width, so
  // the client area ends up holding the columns and the scroll bar.
  int width = 0;
  for (const Column& column : kElementColumns) width += column.width;
  const ui::Rect outer = ui::GetWindowRect(dialog);
  const int frames = outer.Width() - ui::GetClientRect(dialog).Width();
  ui::MoveWindow(dialog, outer.left, outer.top, width + frames + ui::VerticalScrollBarWidth(),
                 outer.Height());
}

// The element rows keep their height and take the width; the score list
// fills what is left below them.
void FitElementLists(ui::Window* dialog) {
  ui::Window* elements = ui::GetItem(dialog, ELEMENT_LIST_VIEW);
  const ui::Rect client = ui::GetClientRect(dialog);
  const ui::Rect at = ItemRect(dialog, elements);
  ui::MoveWindow(elements, at.left, at.top, client.Width(), at.Height());
  // The score list starts at the bottom edge of the elements: with a client height of 400 and that
  // edge at 250, it gets 150.
  ui::MoveWindow(ui::GetItem(dialog, SCORE_LIST), at.left, at.bottom, client.Width(),
                 client.Height() - at.bottom);
}

// An edited label (at most 9 characters) replaces the row's first text.
intptr_t AcceptElementLabelEdit(const ui::ListViewLabelEdit* edit) {
  // An edit without a text or for a row outside the program changes nothing and returns 0.
  if (edit->item < 0 || edit->item >= PROGRAM_ELEMENTS || edit->text == nullptr) return 0;
  gRows[edit->item].texts[0] = std::string(edit->text).substr(0, kLabelMax);
  return 1;
}

// Returns 1 for a message it has handled and 0 for the rest. Opening fills the lists and selects
// the current entry.
intptr_t CalcResultProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t) {
  switch (message) {
    case ui::kMsgInitDialog:
      ui::ListSetTabStops(dialog, CALC_RESULT_HEADER_LIST, kCalcResultTabStops,
                          int(std::size(kCalcResultTabStops)));
      ui::ListSetTabStops(dialog, CALC_RESULT_ROWS_LIST, kCalcResultTabStops,
                          int(std::size(kCalcResultTabStops)));
      FillCalcResultList(dialog, CALC_RESULT_ROWS_LIST, block::CurrentEntry->PAR_ID);
      ui::SetItemText(dialog, kCategoryName, block::LoadedCategory->CAT_NAME);
      return 1;
    case ui::kMsgSize:
      FitCalcResultRows(dialog);
      return 1;
    case ui::kMsgCommand:
      if (ui::CommandId(wParam) == ui::kIdOk || ui::CommandId(wParam) == ui::kIdCancel) {
        ui::DestroyWindow(dialog);
        return 1;
      }
      return 0;
    default:
      return 0;
  }
}

intptr_t ElementListProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam) {
  ui::Window* listView = ui::GetItem(dialog, ELEMENT_LIST_VIEW);
  switch (message) {
    case ui::kMsgInitDialog:
      for (int c = 0; c < kColumns; ++c) {
        // Column 1, the number, is set to the right, columns 3 to 5 are centred, and the first
        // column and the code stay left.
        const ui::ColumnAlign alignment = c == 1   ? ui::ColumnAlign::Right
                                          : c >= 3 ? ui::ColumnAlign::Center
                                                   : ui::ColumnAlign::Left;
        ui::ListViewInsertColumn(listView, c, kElementColumns[c].caption, kElementColumns[c].width,
                                 alignment);
      }
      ui::ListViewSetImages(listView, &kWarningIcon, 1);
      // The rows are inserted without texts, one for each element, and i has to match the index in
      // gRows because display requests look the row up by it.
      for (int i = 0; i < PROGRAM_ELEMENTS; ++i) ui::ListViewInsertCallbackItem(listView, i, i);
      ui::ListSetTabStops(dialog, SCORE_LIST, &kScoreListTabStop, 1);
      // The score list is filled here, whereas the element rows show what the last
      // FillPerformanceElementList left in gRows.
      FillScoreList(dialog);
      FitElementWindowToColumns(dialog);
      return 1;
    case ui::kMsgSize:
      FitElementLists(dialog);
      return 1;
    case ui::kMsgNotify: {
      // Read as the plain header first, since its id and code decide which larger structure lParam
      // points to.
      auto* header = reinterpret_cast<ui::NotifyHeader*>(lParam);
      if (header->id != ELEMENT_LIST_VIEW) return 0;
      if (header->code == ui::kListViewEndLabelEdit)
        return AcceptElementLabelEdit(reinterpret_cast<ui::ListViewLabelEdit*>(lParam));
      if (header->code != ui::kListViewGetDispInfo) return 0;
      auto* info = reinterpret_cast<ui::ListViewDisplayInfo*>(lParam);
      // A request outside the rows or columns is answered without touching the structure, which
      // keeps the lookup inside gRows and texts.
      if (info->item < 0 || info->item >= PROGRAM_ELEMENTS || info->subItem < 0 ||
          info->subItem >= kColumns)
        return 1;
      const ElementRow& row = gRows[info->item];
      // Text and image are filled in just when asked for, and textMax bounds the copy into the
      // buffer supplied with the request.
      if (info->wantText && info->text)
        CopyText(info->text, size_t(info->textMax), row.texts[info->subItem].c_str());
      if (info->wantImage) info->image = row.image;
      return 1;
    }
    case ui::kMsgCommand:
      switch (ui::CommandId(wParam)) {
        case ui::kIdOk:
        case ui::kIdCancel:
          ui::DestroyWindow(dialog);
          return 1;
        // Refills from the current performance with mode 0 and refreshes the view; the score list
        // has its own command below.
        case kCommandRefillElements:
          FillPerformanceElementList(0);
          return 1;
        case kCommandRefillScores:
          FillScoreList(dialog);
          return 1;
        default:
          return 0;
      }
    default:
      return 0;
  }
}

}  // namespace skx::run
