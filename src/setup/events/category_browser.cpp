/*
 * Lists the categories of one event and opens the category dialog on the current one.
 * BrowseCategories asks for the event, puts its id into BrowseEventId and hands RunBrowseList a
 * table of callbacks. These work on one shared CatRecord, which New fills with defaults and the
 * dialog edits in place.
 */
#include "setup/events/category_browser.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/code_tables.h"
#include "platform/ui/messages.h"
#include "platform/xbase/table.h"
#include "setup/browse/browse_context.h"
#include "setup/browse/browse_table.h"
#include "setup/events/category_dialog.h"
#include "setup/events/segment_links.h"
#include "setup/selection/select_dialogs.h"
#include "setup/selection/selection_state.h"

namespace skx::setup {
namespace {

constexpr int kTabStop = 180;
constexpr int16_t kDetailsPerPage = 2;

// Seeks the first category of the event and walks the EVT_ID tag until the event id changes.
// Returns -1 when the table is missing or the seek fails, and 0 after the lines are added. The
// CAT_ID tag is selected again at the end, as the browse table is bound to it.
int FillCategories(ui::Window* dialog) {
  xbase::Table* rows = store::CatTable;
  char key[16];
  std::snprintf(key, sizeof key, "%8d", static_cast<int>(BrowseEventId));
  if (rows == nullptr ||
      store::SeekByTagKey(rows, "EVT_ID", "EVT_ID", "=", key, nullptr, nullptr, nullptr) < 0)
    return -1;
  auto row = std::make_unique<store::CatRecord>();
  for (; !rows->Eof(); rows->Skip(1)) {
    store::CatAccess(-1, store::ACCESS_READ, row.get());
    if (row->EVT_ID != BrowseEventId) break;
    AddBrowseLine(dialog, CategoryLine(*row).c_str(), row->CAT_ID);
  }
  store::SelectTag(rows, "CAT_ID");
  return 0;
}

}  // namespace

void SetNewCategoryDefaults(store::CatRecord& category, int32_t eventId) {
  // Clearing the bytes first leaves every field not set below at zero, including the id, the
  // counts and the flags.
  std::memset(&category, 0, sizeof category);
  category.EVT_ID = eventId;
  category.CAT_LEVEL = 'S';
  category.CAT_GENDER = 'M';
  category.CAT_TYPE = 'S';
  category.CAT_NDPP = kDetailsPerPage;
  category.CAT_STAT = 'A';
}

std::string CategoryLine(const store::CatRecord& category) {
  std::string line = category.CAT_NAME;
  // A TEC_ID of 0 or less means no team competition, so the line ends after the name.
  if (category.TEC_ID <= 0) return line;
  line += std::string(" \t") + CategoryTypeName(category.CAT_TYPE, 0);
  if (category.CAT_TYPE == 'S') line += std::string(" - ") + GenderName(category.CAT_GENDER, 0);
  return line;
}

intptr_t BrowseCategories() {
  int32_t eventId = block::Live->LoadedEventId;
  if (SelectEvent(&eventId, SelectionCaption) != 1) return ui::kIdCancel;
  block::Live->LoadedEventId = eventId;
  // FillCategories receives only the dialog and takes the event from here, so this must be set
  // before the list runs.
  BrowseEventId = eventId;
  auto event = std::make_unique<store::EvtRecord>();
  (void)store::EvtAccess(eventId, store::ACCESS_READ, event.get());
  BrowseCurrentId = BROWSE_NO_ROW;
  auto category = std::make_unique<store::CatRecord>();
  BrowseTable table;
  table.caption = "Working with Categories";
  BindBrowseTable(table, &store::CatTable, "CAT_ID", store::CatAccess, category.get(),
                  &store::CatRecord::CAT_ID, store::LastCatId);
  table.prepareNew = [&category, eventId] { SetNewCategoryDefaults(*category, eventId); };
  table.edit = [&category, &event] {
    const int result = EditCategory(category.get(), *event);
    // Recomputed only after OK, when the record holds the edited values, and before control
    // returns to the list that writes the row.
    if (result == ui::kIdOk) category->CAT_LSCPID = LastLinkedSegment(*category);
    return static_cast<intptr_t>(result);
  };
  table.deleteCaption = "Delete category";
  table.tabStop = kTabStop;
  table.showSelection = true;
  table.fill = FillCategories;
  return RunBrowseList("DBF_BROWSE", table);
}

}  // namespace skx::setup
