// Services of the event setup, the outputs and the program verification
// that loading, saving and recalculating a segment call. Those subsystems
// sit above the scoring, so they register their functions here at start-up
// (the entry sorting: setup/entries RegisterEntryOrderServices); until then
// stand-ins log the call and do the least that keeps the segment usable.
#pragma once

#include <cstdint>

namespace skx::scoring {

struct SegmentServices {
  // Sorts EntryOrder of the loaded entries by entry number. 0.
  int32_t (*resortEntriesByEntryNumber)();
  // Lets the operator choose a category; the ids come in as proposals and
  // go out as chosen. 1 when confirmed, anything else when cancelled.
  int32_t (*selectCategory)(int32_t* eventId, int32_t* categoryId);
  // Rebuilds the panel table of the reports for a segment. 0.
  int32_t (*fillSegmentPanelTable)(int32_t segmentId);
  // Forgets the rules of the table-rule verification, so that the next
  // verification reads the segment's rule group again.
  void (*clearRuleSlots)();
};

// Null members restore their stand-ins.
void SetSegmentServices(const SegmentServices& services);
const SegmentServices& CurrentSegmentServices();

}  // namespace skx::scoring
