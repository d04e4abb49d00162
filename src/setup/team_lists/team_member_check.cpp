/*
 * Finds out whether two of the listed members count at the same category position. One pass over
 * the team category rows re-reads the members against each usable row, and two slot arrays, one
 * per mark, carry what was seen from row to row; they are not reset in between.
 */
#include "setup/team_lists/team_member_check.h"

#include <array>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "setup/rows/rows_by_key.h"
#include "setup/team_lists/team_list_commands.h"

namespace skx::setup {
namespace {

constexpr char kAnyGender = 'T';
constexpr int32_t kFreeSlot = -1;

using Slots = std::array<int32_t, LAST_TEAM_CATEGORY_POSITION>;

// Takes the member into the slot; true when the slot held another before.
bool Occupy(Slots& slots, int position, int32_t memberId) {
  // Position 1 goes to index 0 and position 8 to index 7. The index is not checked here, so the
  // caller must have dropped other positions first.
  int32_t& slot = slots[static_cast<size_t>(position - FIRST_TEAM_CATEGORY_POSITION)];
  const bool taken = slot != kFreeSlot;
  slot = memberId;
  return taken;
}

}  // namespace

const char* FindTeamMemberConflict(const std::vector<int32_t>& memberIds) {
  Slots quali;
  Slots final;
  quali.fill(kFreeSlot);
  final.fill(kFreeSlot);
  const char* tail = nullptr;
  std::vector<store::TccRecord> links;
  (void)ReadAllRows(store::TccTable, "TCC_ID", store::TccAccess, links);
  for (const store::TccRecord& link : links) {
    const int position = link.TCC_NWTEC;
    if (position < FIRST_TEAM_CATEGORY_POSITION || position > LAST_TEAM_CATEGORY_POSITION) continue;
    store::CatRecord category{};
    if (store::CatAccess(link.CAT_ID, store::ACCESS_READ, &category) < 0) continue;
    for (int32_t memberId : memberIds) {
      store::TemRecord member{};
      store::PctRecord person{};
      if (store::TemAccess(memberId, store::ACCESS_READ, &member) < 0) continue;
      if (store::PctAccess(member.PCT_ID, store::ACCESS_READ, &person) < 0) continue;
      if (member.TEM_CATTYP != category.CAT_TYPE) continue;
      if (category.CAT_GENDER != person.PCT_GENDER && category.CAT_GENDER != kAnyGender) continue;
      // Occupy runs only for a set mark, so an unmarked member fills no slot. The final is tested
      // second: a member that clashes in both leaves the final's text.
      if (member.TEM_QUALI == 1 && Occupy(quali, position, member.TEM_ID))
        tail = "for qualification.";
      if (member.TEM_FINAL == 1 && Occupy(final, position, member.TEM_ID)) tail = "for final.";
    }
  }
  return tail;
}

}  // namespace skx::setup
