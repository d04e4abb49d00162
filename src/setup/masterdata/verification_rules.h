// The rules of one program-verification group, listed by their order of
// verification; opened from the group's dialog. The list keeps a current
// row of its own, so the groups list around it keeps its current group.
#pragma once

#include <cstdint>

namespace skx::setup {

// The current row of the rule list as it was left.
extern int32_t RuleBrowseCurrentId;

// The order of verification a new rule of the group gets: one above the
// highest listed, 0 for a group without rules.
int16_t NextRulePriority(int16_t highestPriority);

// Lists the rules of the group (whose category and segment type the rule
// dialog needs); the end code of the list.
intptr_t BrowseVerificationRules(int32_t groupId, char categoryType, char segmentType);

}  // namespace skx::setup
