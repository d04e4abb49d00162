/*
 * Fills the linked lists from the top level down, each by a full walk of its table in tag order
 * that keeps the rows belonging to the choice above. The ids in Selection are both input and
 * output: a level still at -1 takes its first row, and that id then filters the next level. The
 * walks read into the shared records of Selection, which afterwards hold the last row read and not
 * the chosen one.
 */
#include "setup/selection/selection_lists.h"

#include <cstdint>
#include <cstdio>
#include <memory>

#include "core/store/accessors.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/code_tables.h"
#include "platform/ui/list_items.h"
#include "platform/xbase/table.h"
#include "setup/selection/selection_state.h"

namespace skx::setup {
namespace {

constexpr int kRowTextSize = 256;

void PrepareList(ui::Window* dialog, int id) {
  const int stop = SELECTION_TAB_STOP;
  ui::ListSetTabStops(dialog, id, &stop, 1);
  ui::ListClear(dialog, id);
}

// Adds a row; the first row becomes the choice when there is none, and the
// chosen row is highlighted.
void AddRow(ui::Window* dialog, int id, const char* text, int32_t rowId, int32_t* chosen) {
  if (*chosen == -1) *chosen = rowId;
  const int index = ui::ListAddItem(dialog, id, text, rowId);
  if (rowId == *chosen) ui::ListSetCurSel(dialog, id, index);
}

// Walks the table in the order of the tag, reading each row with read.
// False when the tag is missing.
template <typename Visit>
bool Walk(xbase::Table* table, const char* tag, Visit visit) {
  // An empty table still gives true, so callers also test the chosen id before they go on to the
  // next level.
  if (table == nullptr || store::SelectTag(table, tag) < 0) return false;
  // The visit must leave the position and tag of this table alone, since Skip goes on from there.
  for (table->Top(); !table->Eof(); table->Skip(1)) visit();
  return true;
}

bool FillEvents(ui::Window* dialog) {
  PrepareList(dialog, EVENT_LIST_ID);
  store::EvtRecord& event = Selection.event;
  return Walk(store::EvtTable, "EVT_ID", [&] {
    // With -1 in place of an id, the access reads the row the walk stands on.
    store::EvtAccess(-1, store::ACCESS_READ, &event);
    AddRow(dialog, EVENT_LIST_ID, event.EVT_NAME, event.EVT_ID, &Selection.eventId);
  });
}

}  // namespace

// Only a category with a team competition id above 0 gets the addition: type 'S' gives "name (type
// - gender)", other types "name (type)". Text longer than size is cut.
void CategorySelectionText(const char* name, int32_t teamCompetitionId, char type, char gender,
                           char* text, int size) {
  if (teamCompetitionId <= 0) {
    std::snprintf(text, static_cast<size_t>(size), "%s", name);
  } else if (type == 'S') {
    std::snprintf(text, static_cast<size_t>(size), "%s (%s - %s)", name, CategoryTypeName(type, 0),
                  GenderName(gender, 0));
  } else {
    std::snprintf(text, static_cast<size_t>(size), "%s (%s)", name, CategoryTypeName(type, 0));
  }
}

void FillEventSelectionLists(ui::Window* dialog) {
  // The lower lists are cleared before any early return, so they end up empty instead of keeping
  // the rows of a former choice.
  PrepareList(dialog, CATEGORY_LIST_ID);
  PrepareList(dialog, SEGMENT_LIST_ID);
  if (!FillEvents(dialog) || Selection.eventId == -1) return;

  store::CatRecord& category = Selection.category;
  const bool categories = Walk(store::CatTable, "CAT_ID", [&] {
    store::CatAccess(-1, store::ACCESS_READ, &category);
    // The walk passes the categories of all events, so rows of other events are dropped before
    // they can become the default choice.
    if (category.EVT_ID != Selection.eventId) return;
    char text[kRowTextSize];
    CategorySelectionText(category.CAT_NAME, category.TEC_ID, category.CAT_TYPE,
                          category.CAT_GENDER, text, sizeof text);
    AddRow(dialog, CATEGORY_LIST_ID, text, category.CAT_ID, &Selection.categoryId);
  });
  if (!categories || Selection.categoryId == -1) return;

  store::ScpRecord& segment = Selection.segment;
  Walk(store::ScpTable, "CATSCP", [&] {
    store::ScpAccess(-1, store::ACCESS_READ, &segment);
    if (segment.CAT_ID == Selection.categoryId)
      AddRow(dialog, SEGMENT_LIST_ID, segment.SCP_NAME, segment.SCP_ID, &Selection.segmentId);
  });
}

void FillTeamSelectionLists(ui::Window* dialog) {
  PrepareList(dialog, TEAM_COMPETITION_LIST_ID);
  PrepareList(dialog, TEAM_LIST_ID);
  if (!FillEvents(dialog) || Selection.eventId == -1) return;

  store::TecRecord& competition = Selection.teamCompetition;
  const bool competitions = Walk(store::TecTable, "TEC_ID", [&] {
    store::TecAccess(-1, store::ACCESS_READ, &competition);
    if (competition.EVT_ID == Selection.eventId)
      AddRow(dialog, TEAM_COMPETITION_LIST_ID, competition.TEC_NAME, competition.TEC_ID,
             &Selection.teamCompetitionId);
  });
  if (!competitions || Selection.teamCompetitionId == -1) return;

  store::CteRecord& team = Selection.team;
  Walk(store::CteTable, "TEC_NAT", [&] {
    store::CteAccess(-1, store::ACCESS_READ, &team);
    if (team.TEC_ID != Selection.teamCompetitionId) return;
    // The person read moves no table but PCT, so the walk goes on.
    char text[kRowTextSize] = "Team not found";
    // If the person cannot be read, the preset text stays, so the team still gets a row and can be
    // chosen.
    if (store::PctAccess(team.PCT_ID, store::ACCESS_READ, &Selection.person) == 0)
      std::snprintf(text, sizeof text, "%s\t%s", Selection.person.PCT_CNAME,
                    Selection.person.PCT_NAT);
    AddRow(dialog, TEAM_LIST_ID, text, team.CTE_ID, &Selection.teamId);
  });
  // Puts the table back on its id tag after the walk by TEC_NAT. The early returns above come
  // before that tag is selected, so they need no such step.
  store::SelectTag(store::CteTable, "CTE_ID");
}

}  // namespace skx::setup
