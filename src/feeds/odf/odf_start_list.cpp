/*
 * Writes one result element for each listed entry of the loaded segment that has a start number.
 * The performance status decides which rank and result attributes appear, so the same code serves
 * start lists and results. BuildBody puts descriptions and officials first; AddResults then walks
 * the segment order and joins each entry with its team, competitor data and extended results. The
 * shared competition block must hold the segment and its team competition record beforehand.
 */
#include "feeds/odf/odf_start_list.h"

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/natural_key_stores.h"
#include "core/util/times.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "core/xml/xml_tree_ops.h"
#include "dbsync/sync_bests.h"
#include "feeds/odf/odf_competitor.h"
#include "feeds/odf/odf_extended.h"
#include "feeds/odf/odf_places.h"
#include "osis/osis_values.h"
#include "shared/codes/descriptions.h"
#include "shared/codes/result_codes.h"

namespace skx::feeds {

namespace {

// The team entry of an entry's team member row, or none.
const store::CteRecord* TeamEntryOf(int entry) {
  const int32_t teamEntryId = block::EntryTeamMembers[entry].CTE_ID;
  // Unused team rows can hold an id of 0, so an entry without a team must leave before the search
  // or it would match one of them.
  if (teamEntryId <= 0) return nullptr;
  for (int t = 0; t < block::MAX_TEAM_ENTRIES; ++t)
    if (block::TeamEntries[t].CTE_ID == teamEntryId) return &block::TeamEntries[t];
  return nullptr;
}

}  // namespace

void ODF2StartList::BuildBody() {
  // The sport description names the code made last: the message's unit.
  (void)MakeRscCodeByLevel(block::LoadedEvent, block::LoadedCategory, block::CurrentSegment,
                           block::Live->SelectionLevel, true);
  AddSportDescription(*document_);
  AddVenueDescription(*document_);
  OdfOfficialsWriter(*document_).AddOfficials();
  AddResults();
}

void ODF2StartList::AddResults() {
  xml::XmlNode* competition = document_->CreatePath("Competition");
  const store::ScpRecord& segment = *block::CurrentSegment;
  const bool teamCompetition = block::LoadedTeamCompetition->TEC_ID > 0;
  int sortOrder = 0;
  for (int position = 0; position < block::MAX_ENTRIES; ++position) {
    const int i = block::SegmentOrder[position].row;
    if (i < 0 || i >= block::MAX_ENTRIES) continue;
    const store::ParRecord& entry = block::Entries[i];
    const store::PrfRecord& performance = block::Performances[i];
    const store::CteRecord* teamEntry = TeamEntryOf(i);
    store::PctRecord teamPerson{};
    // A failed read can leave placeholder names in the record, so it is emptied again before the
    // competitor writer sees it.
    if (teamEntry != nullptr &&
        store::PctAccess(teamEntry->PCT_ID, store::ACCESS_READ, &teamPerson) != 0)
      teamPerson = {};
    // Entries skipped here do not use up a sort order, so SortOrder runs 1, 2, 3 without gaps
    // while the start numbers may have some.
    if (!IsListedEntry(entry) || performance.PRF_STNUM <= 0) continue;

    xml::XmlNode* result = document_->CreateElement("Result");
    // A performance of status 'I' gets no extended results, even where its points are shown below.
    if (performance.PRF_STAT != 'I')
      xml::AppendXmlChild(
          result, OdfExtendedResultsWriter(*document_).AddExtendedResults(performance, teamEntry));
    xml::SetXmlAttribute(result, "StartSortOrder", static_cast<int32_t>(performance.PRF_STNUM));
    xml::SetXmlAttribute(result, "StartOrder", static_cast<int32_t>(performance.PRF_STNUM));

    OdfCompetitorWriter competitors(*document_, true);
    xml::XmlNode* competitor =
        competitors.AddCompetitor(block::EntryPersons[i], block::EntryPartners1[i],
                                  block::EntryPartners2[i], &teamPerson, teamEntry != nullptr);
    AddEventUnitEntries(competitor, block::EntryPersons[i], performance);
    xml::AppendXmlChild(result, competitor);

    const std::string points = osis::PointsText(performance.PRF_POINTS);
    // A status other than 'O' and 'I' matches neither branch: the element then has its start order
    // and competitor but no Rank, ResultType or Result.
    if (performance.PRF_STAT == 'O') {
      xml::SetXmlAttribute(result, "Rank", static_cast<int32_t>(performance.PRF_PLACE));
      if (HasEqualSegmentPlace(entry.PAR_ID, performance.PRF_PLACE))
        xml::SetXmlAttribute(result, "RankEqual", "Y");
      xml::SetXmlAttribute(result, "ResultType", "POINTS");
      xml::SetXmlAttribute(result, "Result", points);
    } else if (performance.PRF_STAT == 'I') {
      // An 'I' performance begins as an unranked IRM; the team case below may overwrite the type
      // and rank.
      xml::SetXmlAttribute(result, "Rank", "");
      xml::SetXmlAttribute(result, "ResultType", "IRM");
      const bool disqualified = entry.PAR_STAT == 'D' || entry.PAR_STAT == 'U';
      // All three conditions are needed. An entry of status 'D' in place 5 then goes out with
      // ResultType "POINTS", its points and Rank 5, and still carries the IRM set afterwards.
      if (disqualified && segment.SCP_DSQAF == 1 && teamCompetition) {
        // A team competition keeps a disqualified skater's score visible.
        xml::SetXmlAttribute(result, "ResultType", "POINTS");
        xml::SetXmlAttribute(result, "Result", points);
        xml::SetXmlAttribute(result, "Rank", static_cast<int32_t>(performance.PRF_PLACE));
      }
      xml::SetXmlAttribute(result, "IRM", OdfEntryIrm(entry.PAR_STAT));
    }
    if (segment.SCP_TYPE == 'S') {
      // In a team competition only the team's mark counts: the skater's own PRF_QUALIF is ignored,
      // and an entry without a team gets no mark.
      const bool qualified = teamCompetition ? teamEntry != nullptr && teamEntry->CTE_QUALIF == 'X'
                                             : performance.PRF_QUALIF == 'X';
      if (qualified) xml::SetXmlAttribute(result, "QualificationMark", "Q");
    }
    xml::SetXmlAttribute(result, "SortOrder", ++sortOrder);
    xml::AppendXmlChild(competition, result);
  }
}

void ODF2StartList::AddEventUnitEntries(xml::XmlNode* competitor, const store::PctRecord& person,
                                        const store::PrfRecord& performance) {
  const store::BstRecord bests = dbsync::FetchBstRecord(person.PCT_ID);
  const bool shortSegment = block::CurrentSegment->SCP_TYPE == 'S';
  // Entries are appended behind the children already there, which is why the composition has to be
  // moved once the last of them is in.
  const auto add = [&](std::string_view code, std::string_view value) {
    xml::AppendXmlChild(competitor, CreateEventUnitEntry(code, value, ""));
  };
  // The music entry goes out even when the name is empty, as the group does with number 0; the
  // season best and start time are left out when there is no value.
  add("MUSIC", shortSegment ? person.PCT_SPMNAM : person.PCT_FSMNAM);
  // Index 4 holds the best of the short segment and 5 that of the other segments; 0 or less means
  // there is none.
  const int32_t seasonBest = bests.BST_nPBSCR[shortSegment ? 4 : 5];
  if (seasonBest > 0) add("SB", osis::PointsText(seasonBest));
  add("GROUP", std::to_string(performance.PRF_STGNUM));
  // The start time is looked up by entry and segment. A missing row or a time of 0 gives no
  // START_TIME, so 0 cannot stand for midnight.
  store::TtmRecord row{};
  if (store::StoreTtmByEntry(store::ACCESS_READ, &row, performance.PAR_ID, performance.SCP_ID) ==
          0 &&
      row.TTM_BEGTIM != 0)
    add("START_TIME", SecondsToHms(row.TTM_BEGTIM));
  // The composition goes behind the unit entries.
  if (competitor != nullptr)
    xml::AppendXmlChild(competitor, competitor->SelectSingleNode("Composition"));
}

xml::XmlNode* ODF2StartList::CreateEventUnitEntry(std::string_view code, std::string_view value,
                                                  std::string_view position) {
  xml::XmlNode* entry = document_->CreateElement("EventUnitEntry");
  xml::SetXmlAttribute(entry, "Type", "EUE");
  xml::SetXmlAttribute(entry, "Code", code);
  xml::SetXmlAttribute(entry, "Value", value);
  // Pos appears only for a position that is not empty; the unit entries added above pass an empty
  // one and go without it.
  if (!position.empty()) xml::SetXmlAttribute(entry, "Pos", position);
  return entry;
}

}  // namespace skx::feeds
