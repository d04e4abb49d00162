/*
 * Maintains which categories belong to a team competition, in the shared browse list. The relation
 * is kept in two places, a TCC row with the category's position and the category's own team
 * competition, so adding or removing a row must also update the category. Assigning fills the
 * shared link record and marks it as new, a confirmed edit then links the category, and deletion
 * unlinks it. When the list closes, the team segments are put in order by the schedule.
 */
#include "setup/team_lists/team_category_browser.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/code_tables.h"
#include "platform/ui/controls.h"
#include "platform/ui/messages.h"
#include "platform/xbase/table.h"
#include "setup/browse/browse_context.h"
#include "setup/browse/browse_table.h"
#include "setup/schedule/category_lookups.h"
#include "setup/schedule/team_schedule.h"
#include "setup/selection/select_dialogs.h"
#include "setup/selection/selection_state.h"
#include "setup/team_lists/team_category_dialog.h"
#include "setup/team_lists/team_list_frame.h"

namespace skx::setup {
namespace {

constexpr int kTabStop = 180;
constexpr char kLink = store::ACCESS_WRITE;  // the category takes the team competition
// The two access codes are reused as the direction for SetCategoryTeamCompetition; the read code
// takes the category out of the team competition.
constexpr char kUnlink = store::ACCESS_READ;
constexpr char kSingles = 'S';

// Returns 0 when the list was filled or no competition is given, and -1 when the table is missing
// or the seek fails.
int FillTeamCategories(ui::Window* dialog, int32_t teamCompetitionId) {
  if (teamCompetitionId <= 0) return 0;
  xbase::Table* rows = store::TccTable;
  char key[16];
  // The id is right-aligned in eight characters to match the key: 7 becomes seven spaces and "7".
  std::snprintf(key, sizeof key, "%8d", static_cast<int>(teamCompetitionId));
  if (rows == nullptr ||
      store::SeekByTagKey(rows, "TEC_NWTEC", "TEC_ID", "=", key, nullptr, nullptr, nullptr) < 0)
    return -1;
  // The lines need the categories, whose reads move nothing in TCC.
  std::vector<store::TccRecord> links;
  // Only a negative seek result stops the fill earlier. When the seek lands on a row of another
  // competition, the first pass breaks and the list stays empty.
  for (; !rows->Eof(); rows->Skip(1)) {
    store::TccRecord link{};
    store::TccAccess(-1, store::ACCESS_READ, &link);
    if (link.TEC_ID != teamCompetitionId) break;
    links.push_back(link);
  }
  for (const store::TccRecord& link : links)
    AddBrowseLine(dialog, TeamCategoryLine(link).c_str(), link.TCC_ID);
  // The walk above used the TEC_NWTEC tag; the table goes back to its id tag.
  store::SelectTag(rows, "TCC_ID");
  return 0;
}

// Assign: a category of the list's event, whose position TCC_DLG asks.
bool AssignCategory(store::TccRecord& link, int32_t teamCompetitionId) {
  // The loaded event and category go into the selection as its starting values and come back as
  // the operator's choice.
  int32_t eventId = block::Live->LoadedEventId;
  int32_t categoryId = block::Live->LoadedCategoryId;
  if (SelectCategory(&eventId, &categoryId, SelectionCaption) != 1) return false;
  // A category of another event is turned down without a message, and the link record stays as it
  // was.
  if (eventId != block::Live->LoadedEventId) return false;
  // Clears what the last edit left in the shared record, so the position TCC_NWTEC starts at 0.
  std::memset(&link, 0, sizeof link);
  link.TEC_ID = teamCompetitionId;
  link.CAT_ID = categoryId;
  // The edit step tests this mark to decide whether the category still has to be linked.
  BrowseCurrentId = BROWSE_NEW_ROW;
  return true;
}

// The row is read to learn its category and competition, so it must still exist when this runs. If
// it cannot be read, the category keeps its team competition.
void UnlinkCategory(int32_t linkId) {
  store::TccRecord link{};
  if (store::TccAccess(linkId, store::ACCESS_READ, &link) < 0) return;
  (void)SetCategoryTeamCompetition(link.CAT_ID, link.TEC_ID, kUnlink);
}

}  // namespace

// A category that cannot be read still gets a line, so its link can be selected and removed. A
// singles category at position 3 reads "<name> (<type> - <gender>) ", a tab and "3"; other types
// go without the gender.
std::string TeamCategoryLine(const store::TccRecord& link) {
  char line[128];
  store::CatRecord category{};
  if (store::CatAccess(link.CAT_ID, store::ACCESS_READ, &category) < 0) {
    std::snprintf(line, sizeof line, "Unknown \t%d", link.TCC_NWTEC);
    return line;
  }
  std::string text = std::string(category.CAT_NAME) + " (" + CategoryTypeName(category.CAT_TYPE, 0);
  if (category.CAT_TYPE == kSingles)
    text += std::string(" - ") + GenderName(category.CAT_GENDER, 0);
  // The buffer now takes only the end of the line, so a long category name is not cut by its size.
  std::snprintf(line, sizeof line, ") \t%d", link.TCC_NWTEC);
  return text + line;
}

// The link record is shared by the table and its callbacks and has to live until RunBrowseList
// returns.
intptr_t BrowseTeamCategories() {
  int32_t eventId = 0;
  int32_t teamCompetitionId = 0;
  if (!ChooseTeamCompetition(eventId, teamCompetitionId)) return ui::kIdCancel;
  auto link = std::make_unique<store::TccRecord>();
  BrowseTable table;
  table.caption = "List of Team Categories";
  BindBrowseTable(table, &store::TccTable, "TCC_ID", store::TccAccess, link.get(),
                  &store::TccRecord::TCC_ID, store::LastTccId);
  table.appendNew = [&link, teamCompetitionId](ui::Window*) {
    return AssignCategory(*link, teamCompetitionId);
  };
  // The category is linked only after OK. Cancelling the dialog for a new row leaves the category
  // alone, and editing an existing row does not link it again.
  table.edit = [&link] {
    const int result = EditTeamCategory(link.get());
    // A new row links its category to the team competition.
    if (result == ui::kIdOk && BrowseCurrentId == BROWSE_NEW_ROW)
      (void)SetCategoryTeamCompetition(link->CAT_ID, link->TEC_ID, kLink);
    return static_cast<intptr_t>(result);
  };
  table.deleteQuestion = "Remove category from team competition?";
  table.deleteCaption = "Team Competition Categories";
  // Deleting a link row also has to release its category, which would otherwise still name the
  // team competition.
  table.deleteDependents = UnlinkCategory;
  table.packAfterDelete = true;
  table.tabStop = kTabStop;
  table.selectFirstWhenUnmatched = true;
  table.fill = [teamCompetitionId](ui::Window* dialog) {
    return FillTeamCategories(dialog, teamCompetitionId);
  };
  // BrowseCurrentId is shared with other lists, so a new-row mark left by one of them is cleared
  // before the first edit here.
  table.opened = [](ui::Window* dialog) {
    BrowseCurrentId = BROWSE_NO_ROW;
    SetUpAssignButtons(dialog, false);
  };
  // Runs once at closing, so the order takes in all the links added or removed while the list was
  // open.
  table.closing = [eventId](ui::Window*) { OrderTeamSegmentsBySchedule(eventId); };
  return RunBrowseList("DBF_BROWSE", table);
}

}  // namespace skx::setup
