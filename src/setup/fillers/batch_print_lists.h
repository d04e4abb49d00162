// The lists of the batch-print dialog (BATCH_PRINT): its event choice, the
// segments of the chosen event (list view 9124) and the reports of the
// output menu as the INI file defines it (list view 9125). Both list views
// hold a fixed number of items whose texts come from the rows here; a change
// of event only rewrites the rows. The dialog sets and reads the tick marks.
#pragma once

#include <cstdint>

namespace skx::ui {
struct Window;
struct ListViewDisplayInfo;
}  // namespace skx::ui

namespace skx::setup {

inline constexpr int BATCH_EVENT_COMBO_ID = 2313;
inline constexpr int BATCH_SEGMENT_VIEW_ID = 9124;
inline constexpr int BATCH_REPORT_VIEW_ID = 9125;
inline constexpr int BATCH_SEGMENT_ROWS = 360;
inline constexpr int BATCH_REPORT_ROWS = 120;
inline constexpr int BATCH_OUTPUT_MENU_ENTRIES = 1000;
inline constexpr int OUTPUT_MENU_COMMAND_BASE = 60000;

struct BatchReportRow {
  char mark[2];  // "X" when ticked
  char text[61];
  int32_t group;    // item row: its popup's number; else -1
  int32_t spare;    // -1
  int32_t command;  // item row: 60000 + entry; popup title: its group; -1 empty
};

struct BatchSegmentRow {
  char mark[2];
  char text[121];  // category name " - " segment name
  int32_t spare;
  int32_t event;     // -1 for an empty row
  int32_t category;  // -1 for an empty row
  int32_t segment;   // -1 for an empty row
};

extern BatchReportRow BatchReportRows[BATCH_REPORT_ROWS];
extern BatchSegmentRow BatchSegmentRows[BATCH_SEGMENT_ROWS];

// Every event, newest first (data EVT_ID); the loaded event becomes the
// browse event and is selected. 1, or -1 (empty combo) when the events
// cannot be listed.
int FillBatchEventCombo(ui::Window* dialog, int id);

// Columns "X" (20 pixels) and "Segment" / "Report" (200). 1, or 0 when an
// insertion fails.
int InsertBatchSegmentColumns(ui::Window* listView);
int InsertBatchReportColumns(ui::Window* listView);
// The 360 (120) items, item i showing row i; stops at a failed insertion.
void InsertBatchSegmentItems(ui::Window* listView);
void InsertBatchReportItems(ui::Window* listView);

// Texts of a shown row (a segment row with a category, a report row with a
// command): column 0 the mark, column 1 the text.
void GetBatchSegmentItemText(ui::ListViewDisplayInfo* info);
void GetBatchReportItemText(ui::ListViewDisplayInfo* info);

// Clears every row and, unless clearOnly, fills the segments of the event
// chosen in combo 2313 (which becomes the browse event); repaints.
void FillBatchSegmentList(ui::Window* dialog, bool clearOnly);
// Clears every row and, unless clearOnly, fills the output menu's popups and
// items ("OM%3.3d00" of [OUTPUT-MENU], else of [OUTPUT-MENU-CUSTOM]); repaints.
void FillBatchReportList(ui::Window* dialog, bool clearOnly);

}  // namespace skx::setup
