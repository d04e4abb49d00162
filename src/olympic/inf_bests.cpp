/*
 * Writes two documents about season's best scores. The entry list takes the entries that hold a
 * best, in an order ranked beforehand; the other takes the entries whose scores in this
 * competition beat their best, sorted here by print name. Both pick the rows and leave the content
 * to AddBestScoreCompetitor, which is told by 'P' or 'N' which shape to build.
 */
#include <algorithm>
#include <vector>

#include "core/block/competition_block.h"
#include "olympic/inf_messages.h"
#include "olympic/inf_shared.h"
#include "olympic/result_frame.h"

namespace skx::olympic {

namespace {

// Season bests: segments 1-3 in columns 5-7, the total in column 8.
const int32_t* SeasonBests(int row) { return &block::EntryBests[row].BST_nPBSCR[4]; }

}  // namespace

int WriteEntryList() {
  xml::XmlNode* root = BeginResultDocument("Figure_Skating");
  xml::XmlNode* list = AddResultElement(root, "FS_Competitor_List");
  AddAsOf(list, 'G');
  for (int position = 0; position < block::MAX_ENTRIES; ++position) {
    const int row = block::BestScoreOrder[1][3][position].row;
    if (row < 0 || row >= block::MAX_ENTRIES) continue;
    if (block::Entries[row].PAR_STAT == 'W') continue;
    const int32_t* bests = SeasonBests(row);
    // An entry with no season's best in any segment or in the total has nothing to show and is
    // left out.
    if (bests[0] == 0 && bests[1] == 0 && bests[2] == 0 && bests[3] == 0) continue;
    AddBestScoreCompetitor(list, block::EntryPersons[row], block::EntryBests[row], nullptr, 'P');
  }
  SaveResultDocument();
  return 1;
}

int WriteNewSeasonBests() {
  std::vector<int16_t> order;
  // Row numbers are sorted, not records, so the parallel arrays stay aligned with one another.
  for (int16_t row = 0; row < block::Live->EntryCount && row < block::MAX_ENTRIES; ++row)
    order.push_back(row);
  std::sort(order.begin(), order.end(),
            [](int16_t a, int16_t b) { return ComparePersonsByPrintName(a, b) < 0; });

  xml::XmlNode* root = BeginResultDocument("Figure_Skating");
  xml::XmlNode* list = AddResultElement(root, "FS_Competitor_List");
  AddAsOf(list, 'G');
  const bool finished = block::LoadedCategory->CAT_STAT == 'D';
  for (const int16_t row : order) {
    const store::ParRecord& entry = block::Entries[row];
    if (entry.PAR_STAT == 'D' || entry.PAR_STAT == 'U') continue;
    const int32_t* bests = SeasonBests(row);
    // Segment scores count at once, the total only for an active entry in a finished category. The
    // test is strict: with a best of 6512, a score of 6512 is not new and 6513 is.
    // AddBestScoreCompetitor repeats these conditions, so the two must change together.
    const bool listed = (finished && entry.PAR_STAT == 'A' && bests[3] < entry.PAR_TPOINT) ||
                        bests[0] < entry.PAR_POINTn[0] || bests[1] < entry.PAR_POINTn[1] ||
                        bests[2] < entry.PAR_POINTn[2];
    if (listed)
      AddBestScoreCompetitor(list, block::EntryPersons[row], block::EntryBests[row], &entry, 'N');
  }
  SaveResultDocument();
  return 1;
}

}  // namespace skx::olympic
