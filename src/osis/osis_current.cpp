/*
 * Finds entries by starting position. StartOrderRow turns a start number into a row, and
 * EntryAtRow turns the row into pointers into the block's parallel arrays. These are not copies,
 * so they show later changes to the block.
 */
#include "osis/osis_current.h"

#include "core/block/competition_block.h"

namespace skx::osis {

int StartOrderRow(int startNumber) {
  if (block::StartOrder == nullptr || startNumber < 1 || startNumber > block::MAX_ENTRIES)
    return -1;
  // Start numbers count from 1 and the array from 0: start number 5 reads StartOrder[4].
  const int row = block::StartOrder[startNumber - 1].row;
  return row >= 0 && row < block::MAX_ENTRIES ? row : -1;
}

OsisEntry EntryAtRow(int row) {
  OsisEntry found;
  if (row < 0 || row >= block::MAX_ENTRIES || block::Entries == nullptr) return found;
  found.row = row;
  found.person = &block::EntryPersons[row];
  found.entry = &block::Entries[row];
  found.performance = &block::Performances[row];
  found.bests = &block::EntryBests[row];
  return found;
}

OsisEntry EntryAtStartNumber(int startNumber) { return EntryAtRow(StartOrderRow(startNumber)); }

OsisEntry CurrentOsisEntry() { return EntryAtStartNumber(block::Live->CurrentStartNumber); }

const store::PctRecord* NextOsisParticipant() {
  for (int n = block::Live->CurrentStartNumber + 1; n <= block::MAX_ENTRIES; ++n) {
    const OsisEntry next = EntryAtStartNumber(n);
    // Positions that name no entry are skipped, so a gap in the order does not end the search.
    if (next && next.performance->PRF_STAT == 'L' && next.entry->PAR_STAT == 'A')
      return next.person;
  }
  return nullptr;
}

const store::PctRecord* PrevOsisParticipant() {
  const int current = block::Live->CurrentStartNumber;
  if (current <= 1) return nullptr;
  return EntryAtStartNumber(current - 1).person;
}

std::string PersonIdText(const store::PctRecord* person) {
  return person == nullptr ? std::string() : std::to_string(person->PCT_ID);
}

}  // namespace skx::osis
