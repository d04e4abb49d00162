#include "scoring/segment/segment_services.h"

#include "scoring/segment/standin_entry_order.h"
#include "scoring/segment/standin_rule_slots.h"
#include "scoring/segment/standin_segment_panel.h"
#include "scoring/segment/standin_select_category.h"

namespace skx::scoring {

namespace {

SegmentServices WithStandIns(const SegmentServices& services) {
  SegmentServices filled = services;
  if (filled.resortEntriesByEntryNumber == nullptr)
    filled.resortEntriesByEntryNumber = StandInResortEntriesByEntryNumber;
  if (filled.selectCategory == nullptr) filled.selectCategory = StandInSelectCategory;
  if (filled.fillSegmentPanelTable == nullptr)
    filled.fillSegmentPanelTable = StandInFillSegmentPanelTable;
  if (filled.clearRuleSlots == nullptr) filled.clearRuleSlots = StandInClearRuleSlots;
  return filled;
}

SegmentServices current = WithStandIns({});

}  // namespace

// Replaces the whole table and merges nothing: registering one function alone drops the ones
// registered before it.
void SetSegmentServices(const SegmentServices& services) { current = WithStandIns(services); }

const SegmentServices& CurrentSegmentServices() { return current; }

}  // namespace skx::scoring
