/*
 * Writes statuses and marks straight to the tables, row by row. A status goes from the team entry
 * to its members and from each member to one matching participant entry, and it can come back
 * changed: the entry's own status may replace the one just given to the member. The mark setters
 * end in one of two shared routines, for a whole team or for a single member, which take the field
 * to set as a member pointer.
 */
#include "setup/teams/team_status.h"

#include <cstring>
#include <vector>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "platform/ui/list_view.h"
#include "platform/ui/window.h"
#include "setup/rows/rows_by_key.h"

namespace skx::setup {
namespace {

constexpr char kActive = 'A';
constexpr char kFinalNotReached = 'N';

bool OneOf(char status, const char* letters) {
  // strchr also finds the terminating zero of the list, so without the first test an empty status
  // would count as one of the letters.
  return status != '\0' && std::strchr(letters, status) != nullptr;
}

// The member's entry in a category of its team competition takes the status
// (or gives its own to the member); a person without such an entry changes
// nothing.
void CascadeToEntry(store::TemRecord& member, char status) {
  std::vector<store::ParRecord> entries;
  (void)ReadRowsByNumber(store::ParTable, "PCT_ID", &store::ParRecord::PCT_ID, member.PCT_ID,
                         store::ParAccess, entries);
  for (store::ParRecord& entry : entries) {
    store::CatRecord category{};
    if (store::CatAccess(entry.CAT_ID, store::ACCESS_READ, &category) < 0) continue;
    // The person may have entries in other competitions; only one whose category belongs to the
    // member's own team competition is touched.
    if (category.TEC_ID != member.TEC_ID) continue;
    if (status == kActive) {
      // An entry with "R" becomes "A" and the member keeps its "A"; an entry with "S" stays as it
      // is and the member becomes "S".
      if (OneOf(entry.PAR_STAT, "NRDU"))
        entry.PAR_STAT = kActive;
      else
        member.TEM_STAT = entry.PAR_STAT;
    } else if (status == kFinalNotReached) {
      if (OneOf(entry.PAR_STAT, "AS"))
        entry.PAR_STAT = kFinalNotReached;
      else
        member.TEM_STAT = entry.PAR_STAT;
    } else {
      entry.PAR_STAT = status;
    }
    (void)store::ParAccess(entry.PAR_ID, store::ACCESS_WRITE, &entry);
    // Stops at the first matching entry; further entries of the person in the same competition
    // keep their status.
    return;
  }
}

// The result tells only whether an id was given: a team entry without members also returns 1.
int32_t SetAllMembers(int16_t store::TemRecord::*mark, int16_t value, int32_t teamEntryId) {
  if (teamEntryId == -1) return 0;
  std::vector<store::TemRecord> members;
  (void)ReadRowsByNumber(store::TemTable, "CTE_ID", &store::TemRecord::CTE_ID, teamEntryId,
                         store::TemAccess, members);
  for (store::TemRecord& member : members) {
    member.*mark = value;
    (void)store::TemAccess(member.TEM_ID, store::ACCESS_WRITE, &member);
  }
  return 1;
}

int32_t SetMemberMark(int32_t memberId, int16_t store::TemRecord::*mark, int16_t value) {
  store::TemRecord member{};
  if (memberId <= 0 || store::TemAccess(memberId, store::ACCESS_READ, &member) < 0) return 0;
  member.*mark = value;
  (void)store::TemAccess(memberId, store::ACCESS_WRITE, &member);
  return 1;
}

int32_t SetSelectedMember(ui::Window* dialog, int16_t store::TemRecord::*mark, int16_t value) {
  ui::Window* list = ui::GetItem(dialog, TEAM_MEMBER_LIST);
  // A dialog without the list control is treated like a list without a selection.
  const int row = list != nullptr ? ui::ListViewSelected(list) : -1;
  if (row < 0) return 0;
  return SetMemberMark(static_cast<int32_t>(ui::ListViewItemData(list, row)), mark, value);
}

}  // namespace

void SetTeamEntryStatus(int32_t teamEntryId, char status, bool cascade) {
  store::CteRecord teamEntry{};
  if (store::CteAccess(teamEntryId, store::ACCESS_READ, &teamEntry) < 0) return;
  teamEntry.CTE_STAT = status;
  // The members are reached only after the team entry's own row was written, so a failed write
  // leaves them unchanged.
  if (store::CteAccess(teamEntryId, store::ACCESS_WRITE, &teamEntry) < 0 || !cascade) return;
  std::vector<store::TemRecord> members;
  (void)ReadRowsByNumber(store::TemTable, "CTE_ID", &store::TemRecord::CTE_ID, teamEntryId,
                         store::TemAccess, members);
  for (store::TemRecord& member : members) {
    // Set before the cascade, which may replace it with the entry's status; the row is written
    // after both.
    member.TEM_STAT = status;
    CascadeToEntry(member, status);
    // Tests the member's status after the cascade, not the requested one: with "N" requested and
    // an entry at "R", the member ends "R" and its TEM_FINAL stays.
    if (member.TEM_STAT == kFinalNotReached) member.TEM_FINAL = member.TEM_QUALI;
    (void)store::TemAccess(member.TEM_ID, store::ACCESS_WRITE, &member);
  }
}

int32_t SetAllFinalMembers(int16_t value, int32_t teamEntryId) {
  return SetAllMembers(&store::TemRecord::TEM_FINAL, value, teamEntryId);
}

int32_t SetAllQualiMembers(int16_t value, int32_t teamEntryId) {
  return SetAllMembers(&store::TemRecord::TEM_QUALI, value, teamEntryId);
}

int32_t SetFinalMemberById(int32_t memberId, int16_t value) {
  return SetMemberMark(memberId, &store::TemRecord::TEM_FINAL, value);
}

int32_t SetQualiMemberById(int32_t memberId, int16_t value) {
  return SetMemberMark(memberId, &store::TemRecord::TEM_QUALI, value);
}

int32_t SetFinalMember(ui::Window* dialog, int16_t value) {
  return SetSelectedMember(dialog, &store::TemRecord::TEM_FINAL, value);
}

int32_t SetQualiMember(ui::Window* dialog, int16_t value) {
  return SetSelectedMember(dialog, &store::TemRecord::TEM_QUALI, value);
}

}  // namespace skx::setup
