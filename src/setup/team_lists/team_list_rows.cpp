/*
 * Turns team entries and team members into the text rows of two list views. Each fill function
 * reads the records under a parent id, has a text function build the cells, and adds the row with
 * the record's own id, by which commands find the record again. The cells must stand in the order
 * of the column tables, since nothing but their position links them.
 */
#include "setup/team_lists/team_list_rows.h"

#include <algorithm>
#include <cstdio>

#include "core/store/accessors.h"
#include "core/store/table_handles.h"
#include "core/util/code_tables.h"
#include "setup/entries/team_entry_order.h"
#include "setup/rows/rows_by_key.h"

namespace skx::setup {
namespace {

// The mark is a character code held in a 16-bit field, hence the type.
constexpr int16_t kQualifiedMark = 'X';
constexpr char kSingles = 'S';
constexpr char kMen = 'M';

// The text cut to a field that holds capacity characters with its end.
std::string Cut(std::string text, size_t capacity) {
  // The capacity counts the end character: with 4, "ABCD" becomes "ABC" and "ABC" stays whole. It
  // must be at least 1, as 0 - 1 would wrap to a huge size.
  if (text.size() >= capacity) text.resize(capacity - 1);
  return text;
}

std::string Number(int value) { return std::to_string(value); }

// Names the category type letter of a member; an unknown letter gives an empty cell.
const char* MemberCategoryName(char type) {
  switch (type) {
    case 'D':
      return "Ice Dance";
    case 'P':
      return "Pairs";
    case 'S':
      return "Single";
    case 'T':
      return "Synchronized";
    default:
      return "";
  }
}

}  // namespace

// Titles, widths and alignment; a column added or moved here needs the same change in
// TeamRowTexts.
const std::vector<BrowseColumn> TEAM_LIST_COLUMNS = {
    {"Entry", 50, ui::ColumnAlign::Right}, {"Name", 200, ui::ColumnAlign::Left},
    {"NOC", 50, ui::ColumnAlign::Left},    {"Status", 70, ui::ColumnAlign::Center},
    {"Rank", 70, ui::ColumnAlign::Center}, {"TotalPoints", 70, ui::ColumnAlign::Center},
    {"Q", 30, ui::ColumnAlign::Center},    {"Mode", 50, ui::ColumnAlign::Left},
};

// Goes with TeamMemberRowTexts in the same way, cell by cell.
const std::vector<BrowseColumn> TEAM_MEMBER_LIST_COLUMNS = {
    {"No", 30, ui::ColumnAlign::Right},     {"ODF", 35, ui::ColumnAlign::Right},
    {"Name", 200, ui::ColumnAlign::Left},   {"Category", 80, ui::ColumnAlign::Left},
    {"Gender", 50, ui::ColumnAlign::Left},  {"Status", 110, ui::ColumnAlign::Left},
    {"Quali", 60, ui::ColumnAlign::Center}, {"Final", 60, ui::ColumnAlign::Center},
};

std::vector<std::string> TeamRowTexts(const store::CteRecord& entry, const char* teamName) {
  return {
      Cut(Number(entry.CTE_ENTNUM), 3),
      Cut(teamName, 61),
      Cut(entry.CTE_NAT, 4),
      Cut(ParticipantStatusText(entry.CTE_STAT, 0), 32),
      Cut(Number(entry.CTE_TPLACE), 3),
      Cut(Number(entry.CTE_TPOINT), 4),
      entry.CTE_QUALIF == kQualifiedMark ? "Q" : "",
      entry.CTE_MODE > 0 ? "manual" : "auto",
  };
}

void FillTeamRows(BrowseRows& rows, int32_t teamCompetitionId) {
  std::vector<store::CteRecord> entries;
  (void)ReadRowsByNumber(store::CteTable, "TEC_ID", &store::CteRecord::TEC_ID, teamCompetitionId,
                         store::CteAccess, entries, static_cast<size_t>(TEAM_LIST_ROWS));
  // The sort keys are taken once per entry before sorting, so comparing does not have to fetch a
  // name each time. A key carries its entry along, which the rows are then built from.
  std::vector<TeamEntryKey> keys;
  for (const store::CteRecord& entry : entries) keys.push_back(TakeTeamEntryKey(entry));
  // The stable sort keeps teams that compare equal in the order they were read.
  std::stable_sort(keys.begin(), keys.end(), [](const TeamEntryKey& a, const TeamEntryKey& b) {
    return CompareTeamEntriesByName(a, b) < 0;
  });
  // An entry without a readable team person is still listed, with an empty name.
  for (const TeamEntryKey& key : keys)
    (void)rows.Add(TeamRowTexts(key.entry, key.readable ? key.name.c_str() : ""), key.entry.CTE_ID);
}

std::vector<std::string> TeamMemberRowTexts(const store::TemRecord& member,
                                            const store::PctRecord& person) {
  const char* gender = "";
  // Gender is shown for single skaters only; the other category types leave the cell empty. Any
  // gender letter but 'M' reads "Women".
  if (member.TEM_CATTYP == kSingles) gender = person.PCT_GENDER == kMen ? "Men" : "Women";
  return {
      Cut(Number(member.TEM_ENTNUM), 3),
      Cut(Number(member.TEM_SORT), 3),
      Cut(person.PCT_PLNAME, 61),
      Cut(MemberCategoryName(member.TEM_CATTYP), 21),
      Cut(gender, 11),
      Cut(ParticipantStatusText(member.TEM_STAT, 0), 32),
      member.TEM_QUALI == 1 ? "x" : "",
      member.TEM_FINAL == 1 ? "x" : "",
  };
}

void FillTeamMemberRows(BrowseRows& rows, int32_t teamEntryId) {
  // With no team chosen the table is not read at all.
  if (teamEntryId == -1) return;
  std::vector<store::TemRecord> members;
  (void)ReadRowsByNumber(store::TemTable, "CTE_ID", &store::TemRecord::CTE_ID, teamEntryId,
                         store::TemAccess, members);
  // Counts the rows added, not the members read. If one of 19 members has no readable person, the
  // other 18 still fill the list.
  int listed = 0;
  for (const store::TemRecord& member : members) {
    if (listed == TEAM_MEMBER_LIST_ROWS) break;
    store::PctRecord person{};
    if (store::PctAccess(member.PCT_ID, store::ACCESS_READ, &person) < 0) continue;
    if (rows.Add(TeamMemberRowTexts(member, person), member.TEM_ID)) ++listed;
  }
}

}  // namespace skx::setup
