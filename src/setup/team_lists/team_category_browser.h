// The categories that make up a team competition, each with its position on
// the team standing report ("Team Categories").
#pragma once

#include <cstdint>
#include <string>

namespace skx::store {
struct TccRecord;
}

namespace skx::setup {

// The list line of a team category: "<name> (<type>[ - <gender>]) \t<pos>",
// or "Unknown \t<pos>" when its category cannot be read.
std::string TeamCategoryLine(const store::TccRecord& link);

// Asks for the team competition, then lists its categories. Assign links a
// category of the same event (TCC row and the category's TEC_ID), Remove
// unlinks it; Close stores the team segments in schedule order. The end
// code, or 2 when no team competition was chosen.
intptr_t BrowseTeamCategories();

}  // namespace skx::setup
