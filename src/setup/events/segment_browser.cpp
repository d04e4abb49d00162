/*
 * Runs the list of a category's segments. BrowseSegments asks for event and category, puts them in
 * the Browse globals and the live block, and hands a table of callbacks to RunBrowseList; editing
 * and appending share one set of record buffers. A new segment gets its row before its type is
 * asked for, so NewSegment has to delete that row when the dialog ends without OK. SetUpNewSegment
 * then completes an accepted one, and only after that is its row written in full.
 */
#include "setup/events/segment_browser.h"

#include <cstdio>
#include <memory>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/row_delete.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/text_copy.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/xbase/field.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "setup/browse/browse_context.h"
#include "setup/browse/browse_table.h"
#include "setup/events/segment_dialog.h"
#include "setup/events/segment_links.h"
#include "setup/fingerprints/element_checksum.h"
#include "setup/fingerprints/setup_checksum.h"
#include "setup/segment_setup/segment_defaults.h"
#include "setup/segment_setup/segment_setup.h"
#include "setup/selection/select_dialogs.h"
#include "setup/selection/selection_state.h"

namespace skx::setup {
namespace {

constexpr int kTabStop = 180;

// The three record buffers of the open list.
struct SegmentBuffers {
  store::EvtRecord event{};
  store::CatRecord category{};
  store::ScpRecord segment{};
  SegmentEdit Edit(char mode) { return {&event, &category, &segment, mode}; }
};

// Walks the whole table in CATSCP order and keeps the rows of the chosen category; -1 means the
// table or its tag is not available.
int FillSegments(ui::Window* dialog) {
  xbase::Table* rows = store::ScpTable;
  if (rows == nullptr || store::SelectTag(rows, "CATSCP") < 0) return -1;
  auto row = std::make_unique<store::ScpRecord>();
  for (rows->Top(); !rows->Eof(); rows->Skip(1)) {
    // Id -1 reads the row the table stands on, so the read follows the walk.
    store::ScpAccess(-1, store::ACCESS_READ, row.get());
    if (row->CAT_ID != BrowseCategoryId) continue;
    char line[64];
    std::snprintf(line, sizeof line, "%s \t %d", row->SCP_NAME, row->SCP_NWCAT);
    AddBrowseLine(dialog, line, row->SCP_ID);
  }
  // The tag goes back to SCP_ID, the order the list is bound to in BrowseSegments.
  store::SelectTag(rows, "SCP_ID");
  return 0;
}

// A blank row with only its id and category, as the type dialog starts from.
bool AppendBlankSegment(int32_t id, int32_t categoryId) {
  xbase::Table* rows = store::ScpTable;
  if (rows == nullptr || rows->AppendBlank() != xbase::kOk) return false;
  xbase::Field* idField = rows->FieldByName("SCP_ID");
  xbase::Field* categoryField = rows->FieldByName("CAT_ID");
  if (idField == nullptr || categoryField == nullptr) return false;
  (void)idField->AssignInt(id);
  (void)categoryField->AssignInt(categoryId);
  return rows->Flush() == xbase::kOk;
}

void RemoveSegment(int32_t id) { (void)store::DeleteCurrentRecord(store::ScpTable, 1, id, 0); }

bool NewSegment(ui::Window* list, SegmentBuffers& buffers) {
  SegmentEdit edit = buffers.Edit('N');
  (void)store::CatAccess(BrowseCategoryId, store::ACCESS_READ, &buffers.category);
  // The refusal is checked before anything is written, so a refused category gets no row.
  if (const char* refusal = NewSegmentRefusal(buffers.category)) {
    ui::ShowMessageBox(list, refusal, "New segment", ui::kBoxOk | ui::kBoxIconWarning);
    return false;
  }
  // Last id plus one, so 42 after 41. The row is then read back into the buffer, so the dialog
  // starts from a blank segment with this id.
  const int32_t id = store::LastScpId() + 1;
  if (!AppendBlankSegment(id, BrowseCategoryId)) return false;
  BrowseCurrentId = id;
  (void)store::ScpAccess(id, store::ACCESS_READ, &buffers.segment);
  (void)store::EvtAccess(BrowseEventId, store::ACCESS_READ, &buffers.event);
  if (EditSegment(edit) != ui::kIdOk) {
    RemoveSegment(id);
    return false;
  }
  SetUpNewSegment(list, edit);
  (void)store::ScpAccess(id, store::ACCESS_WRITE, &buffers.segment);
  return true;
}

// Reads the category afresh into its own buffer, so other changes in the row are kept when it is
// written back. If it cannot be read, nothing is written.
void UnlinkFromCategory(int32_t segmentId) {
  auto category = std::make_unique<store::CatRecord>();
  if (store::CatAccess(BrowseCategoryId, store::ACCESS_READ, category.get()) != 0) return;
  UnlinkSegment(*category, segmentId);
  (void)store::CatAccess(BrowseCategoryId, store::ACCESS_WRITE, category.get());
}

}  // namespace

void SetUpNewSegment(ui::Window* owner, SegmentEdit& edit) {
  store::ScpRecord& segment = *edit.segment;
  segment.SCP_NWCAT = FirstFreeSegmentSlot(*edit.category);
  SetSegmentDefaults(owner, *edit.event, *edit.category, segment);
  (void)ApplySegmentSetup(owner, edit.event->EVT_CMPTYP, *edit.category, segment,
                          SEGMENT_SETUP_FILE, true);
  // Both fingerprints are taken over the finished values; taken before the defaults and the setup
  // they would describe the blank row.
  CopyText(segment.SCP_CHKSET, SegmentSetupChecksum(segment));
  CopyText(segment.SCP_CHKELM,
           ElementValuesChecksum(edit.category->CAT_TYPE, segment.SCP_TYPE, segment.SCP_DANCE));
}

intptr_t BrowseSegments() {
  int32_t eventId = block::Live->LoadedEventId;
  int32_t categoryId = block::Live->LoadedCategoryId;
  // Works on copies, so a cancelled selection leaves the live block's ids as they were.
  if (SelectCategory(&eventId, &categoryId, SelectionCaption) != 1) return ui::kIdCancel;
  block::Live->LoadedEventId = BrowseEventId = eventId;
  block::Live->LoadedCategoryId = BrowseCategoryId = categoryId;
  BrowseCurrentId = BROWSE_NO_ROW;
  auto buffers = std::make_unique<SegmentBuffers>();
  SegmentBuffers& b = *buffers;
  BrowseTable table;
  table.caption = "Working with Segments";
  BindBrowseTable(table, &store::ScpTable, "SCP_ID", store::ScpAccess, &b.segment,
                  &store::ScpRecord::SCP_ID, store::LastScpId);
  // The callbacks hold the buffers by reference; that works because RunBrowseList returns only
  // with the list's end code, before the buffers go out of scope.
  table.edit = [&b] {
    (void)store::CatAccess(BrowseCategoryId, store::ACCESS_READ, &b.category);
    SegmentEdit edit = b.Edit('S');
    const int result = EditSegment(edit);
    // The list's segment is the one last worked on, whatever the dialog's end.
    block::Live->LoadedSegmentId = BrowseCurrentId;
    return static_cast<intptr_t>(result);
  };
  table.appendNew = [&b](ui::Window* list) { return NewSegment(list, b); };
  table.deleteCaption = "Delete segment";
  table.deleteDependents = UnlinkFromCategory;
  table.tabStop = kTabStop;
  table.showSelection = true;
  table.selectFirstWhenUnmatched = true;
  table.fill = FillSegments;
  table.opened = [&b](ui::Window*) {
    (void)store::EvtAccess(BrowseEventId, store::ACCESS_READ, &b.event);
  };
  return RunBrowseList("DBF_BROWSE", table);
}

}  // namespace skx::setup
