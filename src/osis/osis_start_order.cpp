/*
 * Writes the starting order by walking the start numbers from 1 and joining each entry's
 * performance, bests and planned elements. For one team competition the season-best ranks are
 * first worked out again among the listed skaters: SeasonRankRows collects them, RerankSeasonBests
 * runs RankPass once for the segment and once for the total, and AddOsisStartOrder then looks each
 * skater up by BST_ID. For other categories the stored places and indexes go out as they are. Base
 * values are calculated while the planned elements are written.
 */
#include "osis/osis_start_order.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/block/competition_block.h"
#include "core/block/loaded_lookups.h"
#include "core/util/competition_counts.h"
#include "osis/osis_current.h"
#include "osis/osis_result_lists.h"
#include "osis/osis_values.h"
#include "scoring/calc/base_value.h"
#include "scoring/calc/element_kind.h"
#include "scoring/elements/element_lookup.h"
#include "scoring/elements/element_names.h"
#include "setup/names/person_lookups.h"

namespace skx::osis {
namespace {

constexpr int PERSONAL = 0;
constexpr int SEASON = 1;
constexpr int TOTAL_COLUMN = 3;
// The category whose season-best ranks count among the skaters of the start list.
constexpr int32_t RERANKED_TEAM_COMPETITION = 1;

// One best of a kind and column; a column outside the bests' tables (a
// segment type without one) reads as no best.
struct Best {
  int32_t score = 0;
  // Points at the text of the bests record without copying it, so a Best must not outlive the
  // record it was read from.
  const char* event = "";
  int32_t place = 0;
  int32_t index = 0;
};

Best BestOf(const store::BstRecord& bests, int kind, int column) {
  Best best;
  if (column < 0 || column > TOTAL_COLUMN) return best;
  // The scores and events lie in one row of four columns per kind: the personal total is 0 * 4 + 3
  // = 3, the season total 1 * 4 + 3 = 7. Places and indexes are held by kind and column instead.
  const int number = kind * 4 + column;
  best.score = bests.BST_nPBSCR[number];
  best.event = bests.BST_nPBEVT[number];
  best.place = bests.BestPlaces[kind][column];
  best.index = bests.BestIndexes[kind][column];
  return best;
}

// Pass over the rows sorted by one index: new index and place of each.
void RankPass(std::vector<SeasonRankRow>& rows, int32_t SeasonRankRow::*index,
              int32_t SeasonRankRow::*place, int32_t SeasonRankRow::*newIndex,
              int32_t SeasonRankRow::*newPlace) {
  // The sort is stable so that rows with equal indexes keep the order they came in.
  std::stable_sort(
      rows.begin(), rows.end(),
      [index](const SeasonRankRow& a, const SeasonRankRow& b) { return a.*index < b.*index; });
  int32_t previousPlace = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    SeasonRankRow& row = rows[i];
    const int32_t position = static_cast<int32_t>(i) + 1;
    // What the index has to give up to come down to its position. Index/place pairs 4/4, 5/4 and
    // 9/9 lose 3, 3 and 6: the new indexes are 1, 2 and 3, the new places 1, 1 and 3.
    const int32_t lost = row.*index > position ? row.*index - position : 0;
    row.*newIndex = row.*index - lost;
    if (row.*place > previousPlace) {
      row.*newPlace = row.*place - lost;
    } else if (row.*place == previousPlace && i > 0) {
      // A tie copies the new place of the row before, not its own place less its own loss, because
      // tied rows can lose different amounts.
      row.*newPlace = rows[i - 1].*newPlace;
    } else {
      // Reached by a first row with place 0 and by a place lower than the one before it; both pass
      // through unchanged.
      row.*newPlace = row.*place;
    }
    // Ties are recognised by the old places, so the old one is kept for the next row, not the new
    // one.
    previousPlace = row.*place;
  }
}

std::vector<SeasonRankRow> SeasonRankRows(int slot) {
  std::vector<SeasonRankRow> rows;
  for (int n = 1; n <= block::MAX_ENTRIES; ++n) {
    const OsisEntry listed = EntryAtStartNumber(n);
    // The same test as in AddOsisStartOrder, so that the skaters ranked are exactly those listed.
    // Keep the two alike.
    if (!listed || listed.performance->PRF_STGNUM == 0) continue;
    const Best segment = BestOf(*listed.bests, SEASON, slot);
    const Best total = BestOf(*listed.bests, SEASON, TOTAL_COLUMN);
    rows.push_back(
        {listed.bests->BST_ID, segment.place, segment.index, total.place, total.index, 0, 0, 0, 0});
  }
  // This leaves the rows in total order, no longer in starting order, so callers must find a row
  // by its BestsId and not by its position.
  RerankSeasonBests(rows);
  return rows;
}

// Turns hundredths into text with two decimals: 350 becomes "3.50".
std::string Hundredths(double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%3.2f", value / 100.0);
  return text;
}

void AddPlannedElements(OsisDom& dom, xml::XmlNode* performanceElement,
                        const store::PrfRecord& performance, bool usOsis) {
  const store::CatRecord& category = *block::LoadedCategory;
  const store::ScpRecord& segment = *block::CurrentSegment;
  xml::XmlNode* list = dom.Add(performanceElement, "Planned_Element_List");
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i) {
    const char* code = performance.PRF_PNAEnn[i];
    if (code[0] == '\0') continue;
    // The factor is in hundredths: 100 leaves the value alone, and a flagged element takes ten
    // times SCP_ELFRH2, so 11 there gives 110.
    const int16_t half =
        performance.PRF_EnnWBP[i] == 1 ? static_cast<int16_t>(segment.SCP_ELFRH2 * 10) : 100;
    const char kind = scoring::ClassifyElement(category.CAT_TYPE, segment.SCP_TYPE, code, ' ');
    const int16_t factor = scoring::DanceElementFactor(category, segment, kind);
    const int16_t value = scoring::ElementBaseValue(
        category.CAT_TYPE, segment.SCP_TYPE, code,
        scoring::EffectiveDanceCode(segment, performance), kind, half, factor);
    xml::XmlNode* element = dom.Add(list, "Element");
    // The index is the element's slot in the program, so an empty slot leaves a gap: slots 0 and 2
    // filled give 1 and 3.
    dom.SetInt(element, "Index", i + 1);
    dom.Set(element, "PName", code);
    dom.SetPoints(element, "PBVal", value);
    dom.Set(
        element, "Elm_Name_Long",
        scoring::ElementLongName(category.CAT_TYPE, segment.SCP_TYPE, code, segment.SCP_DANCE, 1));
    // A code without a base value of its own still tells usOsis clients the highest value it could
    // reach.
    if (usOsis && value == 0) {
      float highest = scoring::MaxElementBaseValue(code, 0);
      if (std::strstr(code, "CoSp") != nullptr && std::strstr(code, "2p") == nullptr &&
          std::strstr(code, "3p") == nullptr) {
        // A CoSp code that names neither 2p nor 3p is looked up once more with 3p added, "CCoSp"
        // as "CCoSp3p". The value found so far is passed along as the second argument.
        highest = scoring::MaxElementBaseValue((std::string(code) + "3p").c_str(), highest);
      }
      dom.Set(element, "PBHigh", Hundredths(highest));
    }
  }
}

}  // namespace

void RerankSeasonBests(std::vector<SeasonRankRow>& rows) {
  // Both passes work on the same vector. Each sorts by its own index and writes only its own two
  // new fields, so the second does not disturb the results of the first.
  RankPass(rows, &SeasonRankRow::SegmentIndex, &SeasonRankRow::SegmentPlace,
           &SeasonRankRow::NewSegmentIndex, &SeasonRankRow::NewSegmentPlace);
  RankPass(rows, &SeasonRankRow::TotalIndex, &SeasonRankRow::TotalPlace,
           &SeasonRankRow::NewTotalIndex, &SeasonRankRow::NewTotalPlace);
}

void AddOsisStartOrder(OsisDom& dom, xml::XmlNode* segmentElement, bool usOsis) {
  const store::CatRecord& category = *block::LoadedCategory;
  const store::ScpRecord& segment = *block::CurrentSegment;
  const int slot = block::SegmentTypeSlot(category, segment);
  const bool reranked = category.TEC_ID == RERANKED_TEAM_COMPETITION;
  const std::vector<SeasonRankRow> ranks =
      reranked ? SeasonRankRows(slot) : std::vector<SeasonRankRow>{};
  const bool patternDance = segment.SCP_TYPE == 'C' || segment.SCP_TYPE == 'D';

  xml::XmlNode* list = dom.Add(segmentElement, "Segment_Start_List");
  for (int n = 1; n <= block::MAX_ENTRIES; ++n) {
    const OsisEntry listed = EntryAtStartNumber(n);
    if (!listed || listed.performance->PRF_STGNUM == 0) continue;
    const store::PrfRecord& performance = *listed.performance;
    const store::BstRecord& bests = *listed.bests;
    const Best personal = BestOf(bests, PERSONAL, slot);
    const Best personalTotal = BestOf(bests, PERSONAL, TOTAL_COLUMN);
    const Best season = BestOf(bests, SEASON, slot);
    const Best seasonTotal = BestOf(bests, SEASON, TOTAL_COLUMN);
    // Starts with the new values equal to the stored ones, which is what goes out when ranks is
    // empty. The initialiser is positional: in SeasonRankRow both new indexes stand before both
    // new places.
    SeasonRankRow rank{bests.BST_ID,      season.place,      season.index,
                       seasonTotal.place, seasonTotal.index, season.index,
                       seasonTotal.index, season.place,      seasonTotal.place};
    for (const SeasonRankRow& row : ranks) {
      if (row.BestsId == bests.BST_ID) rank = row;
    }

    xml::XmlNode* element = dom.Add(list, "Performance");
    dom.SetInt(element, "ID", listed.person->PCT_ID);
    dom.SetInt(element, "Start_Number", performance.PRF_STNUM);
    dom.SetInt(element, "Start_Group_Number", performance.PRF_STGNUM);
    // Segment types C and D carry no PElmScore attribute at all, rather than a zero.
    if (!patternDance) dom.SetPoints(element, "PElmScore", performance.PRF_PTOSKA);
    dom.SetPoints(element, "Personal_Best", personal.score);
    dom.SetPoints(element, "Personal_Best_Tot", personalTotal.score);
    dom.Set(element, "Status", PrfStatusCode(performance.PRF_STAT));
    dom.SetPoints(element, "Season_Best", season.score);
    dom.SetPoints(element, "Season_Best_Tot", seasonTotal.score);
    dom.SetInt(element, "Season_Best_Rank", rank.NewSegmentPlace);
    dom.SetInt(element, "Season_Best_Index", rank.NewSegmentIndex);
    dom.SetInt(element, "Season_Best_Tot_Rank", rank.NewTotalPlace);
    dom.SetInt(element, "Season_Best_Tot_Index", rank.NewTotalIndex);
    dom.Set(element, "StartTime",
            setup::PlannedStartTimeText(segment.SCP_ID, listed.entry->PAR_ID));
    dom.SetInt(element, "Prf_ID", performance.PRF_ID);
    if (usOsis) {
      dom.Set(element, "Personal_Best_Event", personal.event);
      dom.Set(element, "Personal_Best_Tot_Event", personalTotal.event);
      dom.Set(element, "Season_Best_Event", season.event);
      dom.Set(element, "Season_Best_Tot_Event", seasonTotal.event);
    }
    AddPlannedElements(dom, element, performance, usOsis);
  }
}

}  // namespace skx::osis
