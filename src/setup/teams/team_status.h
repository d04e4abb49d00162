// The status of a team entry, passed on to its members and their entries on
// request, and the two marks of a member: counts in the qualification and
// counts in the final.
#pragma once

#include <cstdint>

namespace skx::ui {
struct Window;
}

namespace skx::setup {

// The list view of the team-member list; each row's item data is its TEM_ID.
inline constexpr int TEAM_MEMBER_LIST = 2318;

// CTE_STAT := status and the row is written. With the cascade every member
// (TEM_STAT) takes the status, and so does the member's entry in a category
// of the team competition (the first found): "A" revives an entry that is
// "N", "R", "D" or "U"; "N" sets an entry that is "A" or "S"; any other status
// is taken as it is; an entry the status does not change passes its own status
// to the member. A member that ends "N" counts in the final as it counts in the
// qualification. A team entry that cannot be read changes nothing.
void SetTeamEntryStatus(int32_t teamEntryId, char status, bool cascade);

// TEM_FINAL (TEM_QUALI) := value in every member of the team entry. 1, or 0
// for the team entry id -1.
[[nodiscard]] int32_t SetAllFinalMembers(int16_t value, int32_t teamEntryId);
[[nodiscard]] int32_t SetAllQualiMembers(int16_t value, int32_t teamEntryId);

// TEM_FINAL (TEM_QUALI) := value in the member with the id. 1, or 0 when the
// member cannot be read.
[[nodiscard]] int32_t SetFinalMemberById(int32_t memberId, int16_t value);
[[nodiscard]] int32_t SetQualiMemberById(int32_t memberId, int16_t value);

// TEM_FINAL (TEM_QUALI) := value in the member of the list's selected row.
// 1, or 0 when no row is selected or the member cannot be read.
[[nodiscard]] int32_t SetFinalMember(ui::Window* dialog, int16_t value);
[[nodiscard]] int32_t SetQualiMember(ui::Window* dialog, int16_t value);

}  // namespace skx::setup
