/*
 * Keeps the batch-print lists in two global row arrays from which the list views fetch their texts
 * on demand. A fill function clears its array, rewrites it from the category and segment tables or
 * from the INI file, and refreshes the view; the item-text functions then find the row through the
 * item data. The event combo has to be filled before the segment list, which reads its selection
 * from there.
 */
#include "setup/fillers/batch_print_lists.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/fields/combo_items.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/text_copy.h"
#include "platform/os/ini.h"
#include "platform/ui/list_items.h"
#include "platform/ui/list_view.h"
#include "platform/ui/window.h"
#include "platform/xbase/table.h"
#include "setup/browse/browse_context.h"
#include "setup/schedule/record_lists.h"

namespace skx::setup {

BatchReportRow BatchReportRows[BATCH_REPORT_ROWS];
BatchSegmentRow BatchSegmentRows[BATCH_SEGMENT_ROWS];

namespace {

constexpr int kMarkWidth = 20;
constexpr int kTextWidth = 200;
constexpr int kScrollBarRoom = 24;  // a vertical scroll bar and the frame
constexpr int kMenuEntryChars = 80;
// Passed as the default of the INI read and compared afterwards, so an entry whose text is exactly
// this word also counts as missing.
constexpr const char* kMissingEntry = "NIX";
constexpr const char* kItemIndent = "    ";

void ClearRow(BatchReportRow& row) {
  row.mark[0] = row.text[0] = '\0';
  row.group = row.spare = row.command = -1;
}

void ClearRow(BatchSegmentRow& row) {
  row.mark[0] = row.text[0] = '\0';
  row.spare = row.event = row.category = row.segment = -1;
}

// The text column takes the list's width beside the mark (less a scroll
// bar), so that names are not cut while the list has room.
int InsertColumns(ui::Window* listView, const char* header) {
  // A list 500 pixels wide gives the text column 500 - 20 - 24 = 456; at 244 or less the minimum
  // of 200 applies.
  const int room = ui::GetWindowRect(listView).Width() - kMarkWidth - kScrollBarRoom;
  if (ui::ListViewInsertColumn(listView, 0, "X", kMarkWidth) < 0) return 0;
  if (ui::ListViewInsertColumn(listView, 1, header, std::max(kTextWidth, room)) < 0) return 0;
  return 1;
}

// The item data equals the item's index, and the text functions use it directly as the row index
// into the arrays.
void InsertItems(ui::Window* listView, int count) {
  for (int item = 0; item < count; ++item) {
    if (ui::ListViewInsertCallbackItem(listView, item, item) < 0) return;
  }
}

void GiveText(ui::ListViewDisplayInfo* info, const char* mark, const char* text) {
  // The buffer belongs to the list view: it is written only when text is asked for, and never
  // beyond textMax.
  if (!info->wantText || info->text == nullptr) return;
  if (info->subItem == 0) CopyText(info->text, static_cast<size_t>(info->textMax), mark);
  if (info->subItem == 1) CopyText(info->text, static_cast<size_t>(info->textMax), text);
}

// The entry's text in [OUTPUT-MENU], else in [OUTPUT-MENU-CUSTOM]; false
// when neither has it.
bool OutputMenuEntry(int entry, char (&text)[kMenuEntryChars + 1]) {
  char key[16];
  // The number is padded to at least three digits: entry 7 reads "OM00700", entry 1000 reads
  // "OM100000".
  std::snprintf(key, sizeof key, "OM%3.3d00", entry);
  // The first section that has the key wins, so a custom entry counts only where the standard menu
  // lacks that number.
  for (const char* section : {"OUTPUT-MENU", "OUTPUT-MENU-CUSTOM"}) {
    os::IniReadString(IniFilePath, section, key, kMissingEntry, text, sizeof text);
    if (std::strcmp(text, kMissingEntry) != 0) return true;
  }
  return false;
}

}  // namespace

int FillBatchEventCombo(ui::Window* dialog, int id) {
  ResetCombo(dialog, id);
  std::vector<store::EvtRecord> events;
  if (ListEvents(events) < 0) return -1;
  for (const store::EvtRecord& event : events)
    AddComboItem(dialog, id, event.EVT_NAME, event.EVT_ID);
  BrowseEventId = block::Live->LoadedEventId;
  SelectComboItem(dialog, id, BrowseEventId);
  return 1;
}

int InsertBatchSegmentColumns(ui::Window* listView) { return InsertColumns(listView, "Segment"); }
int InsertBatchReportColumns(ui::Window* listView) { return InsertColumns(listView, "Report"); }
void InsertBatchSegmentItems(ui::Window* listView) { InsertItems(listView, BATCH_SEGMENT_ROWS); }
void InsertBatchReportItems(ui::Window* listView) { InsertItems(listView, BATCH_REPORT_ROWS); }

void GetBatchSegmentItemText(ui::ListViewDisplayInfo* info) {
  if (info->itemData < 0 || info->itemData >= BATCH_SEGMENT_ROWS) return;
  const BatchSegmentRow& row = BatchSegmentRows[info->itemData];
  // A cleared row has category -1, so its item gets no text.
  if (row.category >= 1) GiveText(info, row.mark, row.text);
}

void GetBatchReportItemText(ui::ListViewDisplayInfo* info) {
  if (info->itemData < 0 || info->itemData >= BATCH_REPORT_ROWS) return;
  const BatchReportRow& row = BatchReportRows[info->itemData];
  // Popup titles pass this test too, since their command is a group number from 1 up; the gap rows
  // keep -1 and stay blank.
  if (row.command >= 1) GiveText(info, row.mark, row.text);
}

void FillBatchSegmentList(ui::Window* dialog, bool clearOnly) {
  for (BatchSegmentRow& row : BatchSegmentRows) ClearRow(row);
  if (!clearOnly) {
    // With nothing chosen, the browse event becomes -1.
    BrowseEventId = GetComboSelection(dialog, BATCH_EVENT_COMBO_ID, -1);
    auto category = std::make_unique<store::CatRecord>();
    auto segment = std::make_unique<store::ScpRecord>();
    int used = 0;
    store::SelectTag(store::CatTable, "CAT_ID");
    // The inner loop moves only the segment table, so the category table keeps its place. Both
    // loops test the row limit, because the array can fill up in the middle of a category.
    for (store::CatTable->Top(); !store::CatTable->Eof() && used < BATCH_SEGMENT_ROWS;
         store::CatTable->Skip(1)) {
      store::CatAccess(-1, store::ACCESS_READ, category.get());
      if (category->EVT_ID != BrowseEventId) continue;
      store::SelectTag(store::ScpTable, "SCP_ID");
      for (store::ScpTable->Top(); !store::ScpTable->Eof() && used < BATCH_SEGMENT_ROWS;
           store::ScpTable->Skip(1)) {
        store::ScpAccess(-1, store::ACCESS_READ, segment.get());
        if (segment->CAT_ID != category->CAT_ID) continue;
        BatchSegmentRow& row = BatchSegmentRows[used++];
        row.event = category->EVT_ID;
        row.category = category->CAT_ID;
        row.segment = segment->SCP_ID;
        const std::string text = std::string(category->CAT_NAME) + " - " + segment->SCP_NAME;
        CopyText(row.text, text.c_str());
      }
    }
  }
  // The list shows the rows in use, not the empty rest.
  ui::Window* view = ui::GetItem(dialog, BATCH_SEGMENT_VIEW_ID);
  // Rows are filled from the front without gaps, so the first one without a category ends the
  // count.
  if (view != nullptr) {
    int used = 0;
    while (used < BATCH_SEGMENT_ROWS && BatchSegmentRows[used].category > 0) ++used;
    (void)ui::ListViewDeleteAllItems(view);
    // Inserting afresh after the deletion makes the item data match the row indexes again.
    InsertItems(view, used);
  }
  ui::ListViewRefresh(view);
  ui::RedrawWindow(dialog);
}

// Entries 1 "P", 2 "I" and 3 "E" give a title row with command 1, an item row with group 1 and
// command 60002, and a blank row; the next popup then has group 2. Item commands start at 60001
// and so cannot be mistaken for a title's group number.
void FillBatchReportList(ui::Window* dialog, bool clearOnly) {
  for (BatchReportRow& row : BatchReportRows) ClearRow(row);
  int used = 0;
  int32_t group = 1;
  for (int entry = 1; !clearOnly && entry <= BATCH_OUTPUT_MENU_ENTRIES && used < BATCH_REPORT_ROWS;
       ++entry) {
    char text[kMenuEntryChars + 1];
    if (!OutputMenuEntry(entry, text)) continue;
    // The first character selects the kind of entry and the second is skipped; a text of two
    // characters or fewer has an empty title.
    const char* title = std::strlen(text) > 2 ? text + 2 : "";
    switch (text[0]) {
      case 'P': {
        BatchReportRow& row = BatchReportRows[used++];
        CopyText(row.text, title);
        row.command = group;
        break;
      }
      case 'I': {
        BatchReportRow& row = BatchReportRows[used++];
        CopyText(row.text, (std::string(kItemIndent) + title).c_str());
        // Equals the command of the popup's title row, which is what ties an item to its popup.
        row.group = group;
        row.command = OUTPUT_MENU_COMMAND_BASE + entry;
        break;
      }
      case 'E':
        // This may bring the count up to the array size; the loop condition then stops before a
        // further row is touched.
        ++used;  // an empty row after each popup
        ++group;
        break;
      default:
        break;
    }
  }
  ui::ListViewRefresh(ui::GetItem(dialog, BATCH_REPORT_VIEW_ID));
  ui::RedrawWindow(dialog);
}

}  // namespace skx::setup
