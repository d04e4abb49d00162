/*
 * Gives the participants of a chosen segment new entry numbers from the ranks in a sort-order
 * file. The segment is chosen and loaded first, because the ranks are matched against the entries
 * in the shared block, which belong to the loaded segment. Each changed entry is written at once,
 * and the table is flushed once at the end.
 */
#include "exchange/import/sort_entries_import.h"

#include <cstring>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "exchange/import/import_choices.h"
#include "platform/xbase/table.h"
#include "scoring/segment/segment_load.h"

namespace skx::exchange {

namespace {

constexpr int kSegmentNameSize = 61;

}  // namespace

int32_t ImportSortEntries(xml::XmlDocument& document, const ImportChoices& choices) {
  block::LiveScoreRecord* live = block::Live;
  int32_t eventId = live->LoadedEventId;
  int32_t categoryId = live->LoadedCategoryId;
  int32_t segmentId = live->LoadedSegmentId;
  // The three ids go in as the proposal and come back as the choice. Without a chooser the import
  // ends as if cancelled.
  if (!choices.chooseSegment || !choices.chooseSegment(&eventId, &categoryId, &segmentId))
    return -1;
  live->LoadedEventId = eventId;
  live->LoadedCategoryId = categoryId;
  live->LoadedSegmentId = segmentId;
  if (scoring::LoadSegment(eventId, categoryId, segmentId) != 0) return -1;

  xml::XmlNode* root = document.SelectSingleNode("Sort_Entries");
  if (root == nullptr) return 1;
  const int32_t shift = root->AttributeInt("Shift", 0);
  char wanted[kSegmentNameSize];
  // The wanted name and each segment's name go through buffers of the same size, so both are
  // shortened alike before they are compared.
  CopyText(wanted, root->AttributeText("Segment_Name", 0));
  for (xml::XmlNode* segment : document.SelectNodes(
           "Sort_Entries/Event/Category_List[1]/Category[1]/Segment_List[1]/Segment")) {
    char name[kSegmentNameSize];
    CopyText(name, segment->AttributeText("Name", 0));
    if (std::strcmp(name, wanted) != 0) continue;
    for (xml::XmlNode* performance : segment->SelectNodes("Segment_Result_List/Performance")) {
      const int32_t personId = performance->AttributeInt("ID", -1);
      const int32_t rank = performance->AttributeInt("Rank", -1);
      if (personId == -1 || rank < 1) continue;
      // Only the loaded entries count: the empty slots after them hold no
      // person, not a person of id 0.
      for (int slot = 0; slot < live->EntryCount && slot < block::MAX_ENTRIES; ++slot) {
        store::ParRecord& entry = block::Entries[slot];
        if (entry.PCT_ID != personId) continue;
        // With Shift 0 the ranks 1, 2, 3 give 1, 3, 5; with Shift 1 they give 2, 4, 6, which fall
        // into the gaps.
        entry.PAR_ENTNUM = static_cast<int16_t>(shift + 2 * rank - 1);
        (void)store::ParAccess(entry.PAR_ID, store::ACCESS_WRITE, &entry);
        break;
      }
    }
  }
  if (store::ParTable != nullptr) (void)store::ParTable->Flush();
  return 1;
}

}  // namespace skx::exchange
