/*
 * Sorts the index array of the loaded entries by entry number and registers that sort with the
 * segment services. The comparator reads the loaded records themselves rather than keys taken
 * beforehand, and only index items move, so the records keep their rows.
 */
#include "setup/entries/entry_number_order.h"

#include <algorithm>

#include "scoring/segment/segment_services.h"

namespace skx::setup {

int CompareEntriesByEntryNumber(const block::ShortSortItem& a, const block::ShortSortItem& b) {
  const store::ParRecord& ea = block::Entries[a.row];
  const store::ParRecord& eb = block::Entries[b.row];
  const bool notQualifiedA = ea.PAR_STAT == 'Q';
  const bool notQualifiedB = eb.PAR_STAT == 'Q';
  if (notQualifiedA != notQualifiedB) return notQualifiedA ? 1 : -1;
  const bool unnumberedA = ea.PAR_ENTNUM == 0;
  const bool unnumberedB = eb.PAR_ENTNUM == 0;
  if (unnumberedA != unnumberedB) return unnumberedA ? 1 : -1;
  // The 16-bit numbers are widened to int before the subtraction, so the difference cannot
  // overflow.
  if (ea.PAR_ENTNUM != eb.PAR_ENTNUM) return ea.PAR_ENTNUM - eb.PAR_ENTNUM;
  // Entries the rule does not tell apart keep one order on every sort.
  if (ea.PAR_ID != eb.PAR_ID) return ea.PAR_ID < eb.PAR_ID ? -1 : 1;
  return a.row - b.row;
}

// Reorders the items already in EntryOrder without refilling them, so they must name loaded rows
// beforehand.
int32_t ResortEntriesByEntryNumber() {
  const int count = std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES);
  std::sort(block::EntryOrder, block::EntryOrder + count,
            [](const block::ShortSortItem& a, const block::ShortSortItem& b) {
              return CompareEntriesByEntryNumber(a, b) < 0;
            });
  return 0;
}

void RegisterEntryOrderServices() {
  // Starting from the current set keeps the other services as they are.
  scoring::SegmentServices services = scoring::CurrentSegmentServices();
  services.resortEntriesByEntryNumber = ResortEntriesByEntryNumber;
  scoring::SetSegmentServices(services);
}

}  // namespace skx::setup
