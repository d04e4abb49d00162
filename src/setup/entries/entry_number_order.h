// The entry list of the loaded category in entry-number order.
#pragma once

#include <cstdint>

#include "core/block/competition_block.h"

namespace skx::setup {

// Entries not qualified ('Q') last; among the rest entries without a number
// (0) after the numbered ones; otherwise ascending PAR_ENTNUM; entries the
// rule does not tell apart by PAR_ID, then by loaded row. Items index the
// loaded entries.
int CompareEntriesByEntryNumber(const block::ShortSortItem& a, const block::ShortSortItem& b);

// Sorts the first EntryCount items of EntryOrder by
// CompareEntriesByEntryNumber. 0.
int32_t ResortEntriesByEntryNumber();

// Hands ResortEntriesByEntryNumber to the segment loader (called at start-up
// and by the programs and tests that load segments).
void RegisterEntryOrderServices();

}  // namespace skx::setup
