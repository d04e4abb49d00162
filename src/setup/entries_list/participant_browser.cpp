/*
 * Runs the participants list of one category: the user picks a category, BrowseParticipants fills
 * a BrowseTable with callbacks, and RunBrowseList works with them until the list closes. The
 * callbacks share one ParRecord and one CatRecord owned by BrowseParticipants, while the chosen
 * category and the current row travel through the Browse globals. Commands and imports work on the
 * stored entries and then refill the list. Deleting an entry first collects the ids of its
 * dependent rows, then deletes them and packs their table. The import walk depends on PAR being in
 * PAR_ID order.
 */
#include "setup/entries_list/participant_browser.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/row_delete.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/winhelp/window_helpers.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "platform/xbase/field.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "scoring/segment/record_init.h"
#include "setup/browse/browse_context.h"
#include "setup/browse/browse_table.h"
#include "setup/entries/entry_numbering.h"
#include "setup/entries_list/entries_list_commands.h"
#include "setup/entries_list/participant_rows.h"
#include "setup/entry_dialogs/participant_dialog.h"
#include "setup/selection/select_dialogs.h"
#include "setup/selection/selection_state.h"
#include "setup/shell_links/shell_links.h"

namespace skx::setup {
namespace {

// The ids of the rows of the table whose field idField (in tag tag) holds
// the id; the rows are collected first, since a deleted row leaves the tag.
std::vector<int32_t> RowsOf(xbase::Table* rows, const char* tag, const char* field,
                            const char* idField, int32_t id) {
  std::vector<int32_t> ids;
  char key[16];
  // The key is the id right-aligned in eight characters, so 42 becomes six spaces followed by
  // "42".
  std::snprintf(key, sizeof key, "%8d", static_cast<int>(id));
  if (rows == nullptr ||
      store::SeekByTagKey(rows, tag, field, "=", key, nullptr, nullptr, nullptr) != 0)
    return ids;
  xbase::Field* owner = rows->FieldByName(field);
  xbase::Field* own = rows->FieldByName(idField);
  // The rows of one owner stand together in the tag, so the first row with another owner id ends
  // the walk. A missing field gives an empty list, as a missing table does.
  for (; owner != nullptr && own != nullptr && !rows->Eof(); rows->Skip(1)) {
    if (owner->Int() != id) break;
    ids.push_back(own->Int());
  }
  return ids;
}

void DeleteRowsOf(xbase::Table* rows, const char* idField, int32_t entryId) {
  // RowsOf has returned its complete list before the first delete, so the deletes cannot disturb
  // its walk.
  for (int32_t id : RowsOf(rows, "PAR_ID", "PAR_ID", idField, entryId))
    (void)store::DeleteCurrentRecord(rows, 1, id, 0);
  // A pack that fails leaves the deleted rows marked, out of every tag.
  if (rows != nullptr) (void)rows->Pack();
}

// Importing a category into itself would not end: each copy gets a higher PAR_ID and the same
// CAT_ID, so the walk in ImportCategoryEntries would meet it and copy it again.
bool SameCategoryRefused(int32_t chosen, int32_t own) {
  if (chosen != own) return false;
  ui::ShowMessageBox(ShellMainWindow(), "Can not import from the same category!", "ERROR!",
                     ui::kBoxOk | ui::kBoxIconWarning);
  return true;
}

// Runs one command of the context menu; false for any other id.
bool RunListCommand(int id, int32_t categoryId) {
  // Each set and reset pair shares one call, whose argument is true for the reset. A result of
  // true makes the list's command callback refill the rows.
  switch (id) {
    case CMD_IMPORT_WORLD_RANKS:
    case CMD_RESET_WORLD_RANKS:
      ImportWorldRanks(id == CMD_RESET_WORLD_RANKS);
      return true;
    case CMD_DRAW_RANDOM_RANKS:
    case CMD_RESET_RANDOM_RANKS:
      DrawRandomWorldRanks(id == CMD_RESET_RANDOM_RANKS);
      return true;
    case CMD_ASSIGN_DRAW_GROUPS:
    case CMD_RESET_DRAW_GROUPS:
      AssignDrawGroups(id == CMD_RESET_DRAW_GROUPS);
      return true;
    case CMD_SORT_ENTRIES_IN_LIST:
      (void)CountCategoryEntries(categoryId);
      SortEntries();
      return true;
    case CMD_SORT_ENTRIES_BY_RANK:
      (void)CountCategoryEntries(categoryId);
      NumberEntriesByWorldRank();
      return true;
    case CMD_SET_FNR_STATUS:
    case CMD_RESET_FNR_STATUS:
      BeginBusyCursor();
      SetFinalNotReachedStatus(id == CMD_RESET_FNR_STATUS);
      EndBusyCursor();
      return true;
    case CMD_CALCULATE_NAMES:
      BeginBusyCursor();
      CalcEntryNames();
      EndBusyCursor();
      return true;
    default:
      return false;
  }
}

void ImportFromChosenCategory(ui::Window* dialog, int32_t categoryId) {
  ui::EnableWindow(dialog, false);
  int32_t eventId = -1;
  int32_t sourceId = -1;
  // The caption is local so that SelectionCaption keeps naming the list's own category, which the
  // participant dialog shows as its headline.
  char caption[SELECTION_CAPTION_SIZE] = "";
  if (SelectCategory(&eventId, &sourceId, caption) == 1 &&
      !SameCategoryRefused(sourceId, categoryId))
    ImportCategoryEntries(sourceId, categoryId);
  RefillBrowseList(dialog);
  ui::EnableWindow(dialog, true);
  ui::SetFocus(dialog);
}

}  // namespace

// Needs a source that differs from the target. A failed read or append ends the copy early, and
// the result counts the rows copied up to then.
int ImportCategoryEntries(int32_t sourceCategoryId, int32_t targetCategoryId) {
  xbase::Table* rows = store::ParTable;
  if (rows == nullptr) return 0;
  auto entry = std::make_unique<store::ParRecord>();
  int copied = 0;
  // New rows get higher ids and the target category, so the walk in PAR_ID
  // order meets them after the source's entries and passes them by.
  for (rows->Top(); !rows->Eof(); rows->Skip(1)) {
    if (store::ParAccess(-1, store::ACCESS_READ, entry.get()) != 0) break;
    if (entry->CAT_ID != sourceCategoryId) continue;
    // AppendBlank moves the table to the new row, so the source row's number is kept here and Go
    // returns to it before the next Skip.
    const int32_t recno = rows->RecNo();
    const int32_t id = store::LastParId() + 1;
    if (rows->AppendBlank() != xbase::kOk) break;
    (void)rows->FieldByName("PAR_ID")->AssignInt(id);
    (void)rows->FieldByName("CAT_ID")->AssignInt(targetCategoryId);
    // The buffer still holds the source's fields, so replacing the two ids turns it into the copy;
    // InitParRecord then resets what must not be carried over.
    entry->PAR_ID = id;
    entry->CAT_ID = targetCategoryId;
    scoring::InitParRecord(entry.get());
    (void)store::ParAccess(id, store::ACCESS_WRITE, entry.get());
    ++copied;
    rows->Go(recno);
  }
  return copied;
}

void DeleteEntryWithRows(int32_t entryId) {
  DeleteRowsOf(store::PrfTable, "PRF_ID", entryId);
  DeleteRowsOf(store::PerTable, "PER_ID", entryId);
}

intptr_t BrowseParticipants() {
  int32_t eventId = block::Live->LoadedEventId;
  int32_t categoryId = block::Live->LoadedCategoryId;
  if (SelectCategory(&eventId, &categoryId, SelectionCaption) != 1) return ui::kIdCancel;
  block::Live->LoadedEventId = eventId;
  block::Live->LoadedCategoryId = categoryId;
  BrowseEventId = eventId;
  BrowseCategoryId = categoryId;
  auto category = std::make_unique<store::CatRecord>();
  (void)store::CatAccess(categoryId, store::ACCESS_READ, category.get());
  BrowseCurrentId = BROWSE_NO_ROW;
  // The table keeps the address of this buffer, so the callbacks change it in place, and it must
  // live until RunBrowseList returns.
  auto entry = std::make_unique<store::ParRecord>();

  BrowseTable table;
  BindBrowseTable(table, &store::ParTable, "PAR_ID", store::ParAccess, entry.get(),
                  &store::ParRecord::PAR_ID, store::LastParId);
  table.prepareNew = [&entry, categoryId] {
    *entry = {};
    scoring::InitParRecord(entry.get());
    entry->CAT_ID = categoryId;
  };
  table.edit = [&entry, &category] {
    return static_cast<intptr_t>(EditParticipant(entry.get(), *category));
  };
  table.deleteCaption = "Delete participant";
  table.deleteDependents = DeleteEntryWithRows;
  table.packAfterDelete = true;
  table.columns = ParticipantColumns();
  table.rowCapacity = PARTICIPANT_ROWS;
  table.itemCount = PARTICIPANT_ITEMS;
  table.contextMenu = "PAR_BROWSE";
  table.fillRows = [categoryId, &category](BrowseRows& rows) {
    FillParticipantRows(rows, categoryId, category->CAT_TYPE);
  };
  table.opened = [](ui::Window* dialog) {
    ui::SetItemText(dialog, BROWSE_CAPTION_ID, SelectionCaption);
  };
  table.command = [categoryId](ui::Window* dialog, int id, int) {
    // ImportFromChosenCategory refills the list itself, so this branch returns without a second
    // refill.
    if (id == BROWSE_IMPORT_ID) {
      ImportFromChosenCategory(dialog, categoryId);
      return true;
    }
    if (!RunListCommand(id, categoryId)) return false;
    RefillBrowseList(dialog);
    return true;
  };
  table.closing = [categoryId](ui::Window*) {
    (void)CountCategoryEntries(categoryId);
    CurrentBrowseRows().Clear();
  };
  const intptr_t result = RunBrowseList("PAR_BROWSE", table);

  // Asked whatever end code the list gave; the entries are sorted before they are numbered by draw
  // group.
  if (ui::ShowMessageBox(ShellMainWindow(), "Sort Entries?", "QEVSkorix",
                         ui::kBoxYesNo | ui::kBoxIconQuestion) == ui::kIdYes) {
    SortEntries();
    NumberEntriesByDrawGroup();
  }
  return result;
}

}  // namespace skx::setup
