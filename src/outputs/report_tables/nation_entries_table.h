// NEN: entries and skaters per nation of an event, by discipline.
#pragma once

#include <cstdint>

namespace skx::outputs {

// Rebuilds the event's NEN rows; rows are written whenever an entry was
// counted. The loaded level is the same before and after. 0.
int32_t BuildEntriesPerNationTable(int32_t eventId);

// Counts the loaded category's entries (not withdrawn, with a person; none
// of a team competition's category) into the nation rows of the event.
void CountCategoryEntriesPerNation(int32_t eventId);

}  // namespace skx::outputs
