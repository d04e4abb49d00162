/*
 * Builds the segment, category, start and team lists and translates status letters into the feed's
 * codes. Each list function adds its own list element under the Segment_Running element it is
 * given, walks an ordering array or the start numbers, skips positions without a usable entry and
 * writes one row for each that remains. Nothing is sent here; the caller owns the document.
 * Numbered attribute names go through one shared buffer, so the lists must not be built on two
 * threads at once.
 */
#include "osis/osis_result_lists.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/block/competition_block.h"
#include "osis/osis_current.h"
#include "osis/osis_performance.h"
#include "osis/osis_values.h"

namespace skx::osis {
namespace {

// A space counts as unset here, just like '\0'. LetterText below differs: it passes a space
// through as text.
bool LetterSet(char letter) { return letter != '\0' && letter != ' '; }

std::string LetterText(char letter) {
  return letter == '\0' ? std::string() : std::string(1, letter);
}

// "%d" of a value above 0, else empty.
std::string Positive(int32_t value) { return value > 0 ? IntText(value) : std::string(); }

// The entry of position i of an ordering array, none outside the arrays.
OsisEntry EntryOf(const block::SortItem* order, int i) {
  // A missing ordering array yields an empty entry for each position, so the list element is still
  // written, only without rows.
  return order == nullptr ? OsisEntry{} : EntryAtRow(order[i].row);
}

// The statuses whose results count: entries with one of them can be marked "SB", and teams show
// rank and points.
bool HasRecord(char status) { return status == 'A' || status == 'N' || status == 'Q'; }

// Overwritten by each call of Named. The returned name is good only until the next call, so two
// Named results must never be used in one expression.
char Attribute[32];
const char* Named(const char* picture, int n) {
  std::snprintf(Attribute, sizeof Attribute, picture, n);
  return Attribute;
}

}  // namespace

const char* ParStatusCode(char status) {
  switch (status) {
    case 'A':
      return "ACT";
    case 'D':
      return "DSQ";
    case 'N':
      return "FNR";
    case 'Q':
      return "NQD";
    case 'R':
      return "WDR";
    case 'S':
      return "SEN";
    case 'U':
      return "DQB";
    case 'W':
      return "EWD";
    default:
      return "???";
  }
}

const char* PrfStatusCode(char status) {
  switch (status) {
    case 'I':
      return "IRM";
    case 'L':
      return "REM";
    case 'M':
      return "NIS";
    case 'O':
      return "OK";
    default:
      return "???";
  }
}

void SetSegmentSlotAttributes(OsisDom& dom, xml::XmlNode* row, const store::ParRecord& entry,
                              int slots) {
  for (int n = 0; n < slots; ++n) {
    // A place above 0 means the slot is ranked. Points and interim rank hang on it, so a ranked
    // slot with 0 points still shows them, while both index values are written regardless.
    const bool placed = entry.PAR_PLACEn[n] > 0;
    dom.Set(row, Named("Segment%d_Status", n + 1), LetterText(entry.PAR_STATn[n]));
    dom.Set(row, Named("Segment%d_Rank", n + 1), Positive(entry.PAR_PLACEn[n]));
    dom.SetInt(row, Named("Segment%d_Index", n + 1), entry.PAR_INDEXn[n]);
    dom.Set(row, Named("Segment%d_Points", n + 1),
            placed ? PointsText(entry.PAR_POINTn[n]) : std::string());
    dom.SetInt(row, Named("Segment%d_IIndex", n + 1), entry.PAR_IINDXn[n]);
    dom.Set(row, Named("Segment%d_IRank", n + 1),
            placed ? IntText(entry.PAR_IPLACn[n]) : std::string());
  }
}

void AddSegmentResultList(OsisDom& dom, xml::XmlNode* segmentRunning, int summary) {
  xml::XmlNode* list = dom.Add(segmentRunning, "Segment_Result_List");
  for (int i = 0; i < block::MAX_ENTRIES; ++i) {
    const OsisEntry listed = EntryOf(block::SegmentOrder, i);
    if (!listed) continue;
    const store::PrfRecord& performance = *listed.performance;
    const char status = performance.PRF_STAT;
    // A start number alone is not enough: the status must be 'O' or 'I'. An 'I' row is listed with
    // empty Rank and Points.
    const bool scored = performance.PRF_STNUM > 0 && (status == 'O' || status == 'I');
    // A performance with status 'L' is listed while its entry is flagged as changed, even without
    // a start number and in the short form too. Its row carries REM with no rank or points.
    const bool changed = listed.entry->StatusChanged > 0 && status == 'L';
    if (!scored && !changed) continue;
    xml::XmlNode* row = dom.Add(list, "Performance");
    dom.SetInt(row, "ID", listed.person->PCT_ID);
    dom.SetInt(row, "Index", performance.PRF_INDEX);
    dom.Set(row, "Rank", status == 'O' ? IntText(performance.PRF_PLACE) : std::string());
    dom.Set(row, "Points", status == 'O' ? PointsText(performance.PRF_POINTS) : std::string());
    if (status == 'O' && summary == 0) {
      dom.SetPoints(row, "TES", performance.PRF_M1RES);
      dom.SetPoints(row, "TCS", performance.PRF_M2RES);
      dom.SetPoints(row, "Bonus", performance.PRF_BONUSP);
      dom.SetPoints(row, "Ded_Sum", performance.DeductionTotal);
    }
    dom.Set(row, "Status", PrfStatusCode(status));
    dom.Set(row, "Qualified", LetterText(static_cast<char>(performance.PRF_QUALIF)));
    // Follows for each listed performance, also for those whose totals were left out above.
    if (summary == 0) AddPerformanceDetailBlock(dom, row, performance, false);
  }
}

void AddCategoryResultList(OsisDom& dom, xml::XmlNode* segmentRunning) {
  const store::ScpRecord& segment = *block::CurrentSegment;
  // A segment with a group letter lists its entries in the group's order, any other in that of the
  // whole category.
  const block::SortItem* order =
      LetterSet(segment.SCP_GROUP[0]) ? block::GroupOrder : block::CategoryOrder;
  // Keeps the slot count between 0 and SEGMENT_SLOTS, because it bounds the reads of the entry's
  // per-slot arrays: -1 gives 0 slots.
  const int segments =
      segment.SCP_NWCAT < 0 ? 0 : std::min<int>(segment.SCP_NWCAT, block::SEGMENT_SLOTS);
  const bool team = block::LoadedCategory->TEC_ID > 0;
  xml::XmlNode* list = dom.Add(segmentRunning, "Category_Result_List");
  int number = 0;
  for (int i = 0; i < block::MAX_ENTRIES; ++i) {
    const OsisEntry listed = EntryOf(order, i);
    if (!listed) continue;
    const store::ParRecord& entry = *listed.entry;
    if (!LetterSet(entry.PAR_STAT) && entry.StatusChanged <= 0) continue;
    xml::XmlNode* row = dom.Add(list, "Participant");
    dom.SetInt(row, "ID", listed.person->PCT_ID);
    // Counts the rows actually written, so it has no gaps, while TIndex is the entry's stored
    // index.
    dom.SetInt(row, "Index", ++number);
    dom.SetInt(row, "TIndex", entry.PAR_INDEX);
    dom.SetInt(row, "TRank", entry.PAR_TPLACE);
    dom.SetPoints(row, "TPoint", entry.PAR_TPOINT);
    dom.Set(row, "Status", ParStatusCode(entry.PAR_STAT));
    SetSegmentSlotAttributes(dom, row, entry, segments);
    const int32_t best = listed.bests->BST_nPBSCR[7];
    // The total must beat a stored best strictly; an equal total or a missing best leaves Rec
    // empty.
    const bool record = HasRecord(entry.PAR_STAT) && best > 0 && entry.PAR_TPOINT > best;
    dom.Set(row, "Rec", record ? "SB" : "");
    if (team) dom.SetInt(row, "Team_Points", entry.PAR_CSPTS);
    dom.SetInt(row, "Status_Changed", entry.StatusChanged);
  }
}

void AddSegmentStartList(OsisDom& dom, xml::XmlNode* segmentRunning) {
  xml::XmlNode* list = dom.Add(segmentRunning, "Segment_Start_List");
  // Walks the start numbers themselves rather than an ordering array, so rows come out in starting
  // order and unused numbers are passed over.
  for (int n = 1; n <= block::MAX_ENTRIES; ++n) {
    const OsisEntry listed = EntryAtStartNumber(n);
    if (!listed || listed.performance->PRF_STGNUM == 0) continue;
    const store::PrfRecord& performance = *listed.performance;
    xml::XmlNode* row = dom.Add(list, "Performance");
    dom.SetInt(row, "ID", listed.person->PCT_ID);
    dom.SetInt(row, "Start_Number", performance.PRF_STNUM);
    for (int k = 0; k < 3; ++k)
      dom.SetPoints(row, Named("Points_Needed%d", k + 1), performance.PRF_PNEEDn[k]);
    dom.Set(row, "Status", PrfStatusCode(performance.PRF_STAT));
  }
}

void AddTeamResultList(OsisDom& dom, xml::XmlNode* segmentRunning) {
  // Checked here as well as in SendOsisPerformance, so that a direct caller gets no empty list in
  // a category outside a team competition.
  if (block::LoadedCategory->TEC_ID <= 0) return;
  xml::XmlNode* list = dom.Add(segmentRunning, "Team_Result_List");
  for (int i = 0; i < block::MAX_TEAM_ENTRIES; ++i) {
    const int row = block::TeamResultOrder[i].row;
    // The row number comes from the ordering array and must be checked before it indexes
    // TeamEntries.
    if (row < 0 || row >= block::MAX_TEAM_ENTRIES) continue;
    const store::CteRecord& team = block::TeamEntries[row];
    if (!LetterSet(team.CTE_STAT)) continue;
    const bool ranked = HasRecord(team.CTE_STAT);
    xml::XmlNode* element = dom.Add(list, "Team");
    dom.SetInt(element, "ID", team.PCT_ID);
    dom.SetInt(element, "Index", team.CTE_TINDEX);
    dom.Set(element, "Rank", ranked ? IntText(team.CTE_TPLACE) : std::string());
    // Team points are whole numbers, not hundredths, hence IntText. A ranked team with 0 points
    // shows "0", whereas a 0 in the category columns below stays empty.
    dom.Set(element, "Points", ranked ? IntText(team.CTE_TPOINT) : std::string());
    dom.Set(element, "Status", ParStatusCode(team.CTE_STAT));
    dom.SetInt(element, "AlreadyRanked", team.CTE_ALRANK);
    dom.SetInt(element, "qualified", team.CTE_QUALIF);
    for (int k = 0; k < 8; ++k) {
      dom.Set(element, Named("Cat%d_Rank", k + 1), Positive(team.CTE_PLACEn[k]));
      dom.Set(element, Named("Cat%d_Points", k + 1), Positive(team.CTE_POINTn[k]));
      dom.Set(element, Named("Cat%d_Index", k + 1), Positive(team.CTE_INDEXn[k]));
      dom.Set(element, Named("Cat%d_Status", k + 1), LetterText(team.CTE_STATn[k]));
      dom.Set(element, Named("Cat%d_IRank", k + 1), Positive(team.CTE_IPLACn[k]));
      dom.Set(element, Named("Cat%d_IPoints", k + 1), Positive(team.CTE_IPOINn[k]));
      dom.Set(element, Named("Cat%d_IIndex", k + 1), Positive(team.CTE_IINDXn[k]));
      dom.Set(element, Named("Cat%d_PAR_Result", k + 1), Positive(team.CTE_CATRn[k]));
      dom.Set(element, Named("Cat%d_Points2", k + 1), Positive(team.CTE_POIN2n[k]));
    }
  }
}

}  // namespace skx::osis
