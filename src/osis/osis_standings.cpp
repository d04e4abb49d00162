/*
 * Walks the block's sorted order, resolves each row to its entry and writes the entry's stored
 * totals and segment results. Nothing is ranked here: GroupOrder or CategoryOrder must already be
 * sorted.
 */
#include "osis/osis_standings.h"

#include "core/block/competition_block.h"
#include "core/util/conversions.h"
#include "osis/osis_current.h"
#include "osis/osis_result_lists.h"

namespace skx::osis {

void AddOsisCategoryStandings(OsisDom& dom, xml::XmlNode* category) {
  const bool grouped = block::CurrentSegment->SCP_GROUP[0] != '\0';
  const block::SortItem* order = grouped ? block::GroupOrder : block::CategoryOrder;
  xml::XmlNode* list = dom.Add(category, "Category_Result_List");
  int number = 0;
  for (int i = 0; i < block::MAX_ENTRIES; ++i) {
    const OsisEntry listed = EntryAtRow(order[i].row);
    if (!listed || listed.entry->PAR_STAT == '\0') continue;
    const store::ParRecord& entry = *listed.entry;
    xml::XmlNode* row = dom.Add(list, "Participant");
    dom.SetInt(row, "ID", listed.person->PCT_ID);
    // Index counts only the rows written, so it runs 1, 2, 3 without gaps even where order slots
    // are empty or an entry has no status.
    dom.SetInt(row, "Index", ++number);
    dom.Set(row, "TIndex", IntToText(entry.PAR_INDEX, false));
    dom.Set(row, "TRank", IntToText(entry.PAR_TPLACE, false));
    dom.SetPoints(row, "TPoint", entry.PAR_TPOINT);
    dom.Set(row, "Status", ParStatusCode(entry.PAR_STAT));
    SetSegmentSlotAttributes(dom, row, entry, block::SEGMENT_SLOTS);
  }
}

}  // namespace skx::osis
