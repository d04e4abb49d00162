// The check made when the team-member list closes: no category of a team may
// count two of the team's members in the qualification, nor two in the final.
#pragma once

#include <cstdint>
#include <vector>

namespace skx::setup {

// The end of the conflict text: "for qualification." or "for final." for the
// last kind found twice in one category position, nullptr when there is no
// conflict. Every team category row (of every team competition) in the order
// of TCC_ID is matched against the listed members: a member counts in a row
// whose category has the member's category type and the person's gender (or
// the gender "T"). Every position a team category can take (1 to 8) has a
// slot of its own; rows with another position take no part.
const char* FindTeamMemberConflict(const std::vector<int32_t>& memberIds);

}  // namespace skx::setup
