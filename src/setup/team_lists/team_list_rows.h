// The rows of the team list (16 team entries of a team competition, by the
// names of their teams) and of the team-member list (18 members of a team
// entry), with the texts of their columns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/store/records.h"
#include "setup/browse/browse_table.h"

namespace skx::setup {

inline constexpr int TEAM_LIST_ROWS = 16;
inline constexpr int TEAM_MEMBER_LIST_ROWS = 18;

// Columns of the two lists.
extern const std::vector<BrowseColumn> TEAM_LIST_COLUMNS;
extern const std::vector<BrowseColumn> TEAM_MEMBER_LIST_COLUMNS;

// Entry, name, NOC, status, rank, total points, "Q" and the mode of one team
// entry; teamName is its team person's complete name (empty when missing).
std::vector<std::string> TeamRowTexts(const store::CteRecord& entry, const char* teamName);

// The team entries of the team competition sorted by their teams' names
// (those without a team person last), at most TEAM_LIST_ROWS.
void FillTeamRows(BrowseRows& rows, int32_t teamCompetitionId);

// No, ODF, name, category, gender, status and the two marks of a member.
std::vector<std::string> TeamMemberRowTexts(const store::TemRecord& member,
                                            const store::PctRecord& person);

// The members of the team entry in the order of the tag CTE_ID; a member
// whose person cannot be read is left out. Nothing for -1.
void FillTeamMemberRows(BrowseRows& rows, int32_t teamEntryId);

}  // namespace skx::setup
