// Small lookups and updates of categories and team competitions by id.
#pragma once

#include <cstdint>
#include <string>

namespace skx::setup {

// The longest team competition name TeamCompetitionName gives.
inline constexpr size_t TEAM_COMPETITION_NAME_MAX = 63;

// CAT_SCPSN1-6 := SCP_SNAM of the segment in CAT_SCPID1-6 (empty for a slot
// of 0 or below or a segment that cannot be read) and the category row is
// written. 0, or -1 when the category cannot be read or written.
[[nodiscard]] int UpdateSegmentShortNames(int32_t categoryId);

// CAT_GENDER and CAT_TYPE of the category; a blank when it cannot be read.
char CategoryGender(int32_t categoryId);
char CategoryType(int32_t categoryId);

// Sets the category's TEC_ID to teamCompetitionId when mode is '>', else to
// 0, and writes the row. 0, or -1 when the category cannot be found or the
// row not written.
[[nodiscard]] int SetCategoryTeamCompetition(int32_t categoryId, int32_t teamCompetitionId,
                                             char mode);

// TEC_NAME of the team competition (at most 63 characters); "None" when
// there is no such row, "Error loading data." when TEC lacks the tag
// "TEC_ID".
std::string TeamCompetitionName(int32_t teamCompetitionId);

}  // namespace skx::setup
