/*
 * Sends the table of the ten best totals for the loaded category. BuildOsisRanking asks
 * TopTenBests for the rows and writes each filled one as a Prf element; SendOsisRanking wraps that
 * in a fresh document and a Part 1 Send. The loaded category and the current segment must be set
 * first.
 */
#include "osis/osis_ranking.h"

#include "core/block/competition_block.h"
#include "core/util/conversions.h"
#include "osis/osis_document.h"
#include "osis/osis_participant.h"
#include "osis/osis_values.h"
#include "setup/bests/personal_bests.h"
#include "shared/codes/odf_texts.h"

namespace skx::osis {

void BuildOsisRanking(OsisDom& dom) {
  const store::CatRecord& category = *block::LoadedCategory;
  // Zeroing the rows matters: the loop below recognises an unfilled row by its rank of 0.
  setup::BestEntry rows[setup::TOP_TEN_ROWS] = {};
  // Without the bests' index the rows stay empty, and the table is sent empty.
  (void)setup::TopTenBests(0, setup::BEST_TOTAL_COLUMN, rows, category.CAT_TYPE,
                           category.CAT_GENDER);

  xml::XmlNode* running = dom.Add(dom.Root(), "Segment_Running");
  dom.SetInt(running, "Segment_ID", block::CurrentSegment->SCP_ID);
  xml::XmlNode* ranking = dom.Add(running, "Prf_Ranking");
  dom.Set(ranking, "Gender", CharToText(category.CAT_GENDER));
  dom.Set(ranking, "Type", CategoryTypeCode(category.CAT_TYPE));
  dom.Set(ranking, "Rank", "TO");
  dom.Set(ranking, "TypeName", feeds::GetDisciplineName(category.CAT_TYPE, category.CAT_GENDER));
  for (const setup::BestEntry& row : rows) {
    // With four stored bests, four Prf elements are written and the other six rows are passed
    // over.
    if (row.rank <= 0) continue;
    xml::XmlNode* best = dom.Add(ranking, "Prf");
    dom.SetInt(best, "Rank", row.rank);
    dom.SetInt(best, "Index", row.orderIndex);
    dom.SetPoints(best, "Points", row.score);
    dom.Set(best, "Name", row.name);
    dom.Set(best, "Nation", row.nation);
    dom.Set(best, "Event", row.event);
    dom.Set(best, "Date", OsisDateText(row.date));
  }
}

int SendOsisRanking() {
  OsisDom dom;
  BuildOsisRanking(dom);
  (void)dom.Send(1, "G01");
  return 0;
}

}  // namespace skx::osis
