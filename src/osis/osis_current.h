// The entries the feed's messages speak of: the one at a starting position,
// the current one (at CurrentStartNumber), the next one to skate and the
// previous one in the starting order. A position outside 1..100, or one
// whose row lies outside the loaded entries' arrays, names no entry; with
// CurrentStartNumber 0 there is no current entry and its values are empty.
#pragma once

#include <string>

#include "core/store/records.h"

namespace skx::osis {

// The row in Entries/Performances/EntryPersons of starting position 1-100;
// -1 when there is none.
int StartOrderRow(int startNumber);

struct OsisEntry {
  int row = -1;  // -1: none
  const store::PctRecord* person = nullptr;
  const store::ParRecord* entry = nullptr;
  const store::PrfRecord* performance = nullptr;
  const store::BstRecord* bests = nullptr;
  explicit operator bool() const { return row >= 0; }
};

OsisEntry EntryAtRow(int row);
OsisEntry EntryAtStartNumber(int startNumber);
// The entry at CurrentStartNumber.
OsisEntry CurrentOsisEntry();

// The first entry after the current start number whose performance is still
// to come ('L') and whose participant is active ('A').
const store::PctRecord* NextOsisParticipant();
// The entry at the previous start number, whatever its status; none at
// start number 1 and without a current entry.
const store::PctRecord* PrevOsisParticipant();

// "%d" of the person's PCT_ID; empty for none.
std::string PersonIdText(const store::PctRecord* person);

}  // namespace skx::osis
