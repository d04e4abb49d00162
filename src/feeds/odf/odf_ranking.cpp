/*
 * Builds a ranking body from stored results. BuildBody writes the descriptions, loads the segment
 * into the shared competition block again, and then ranks teams when the category's TEC_ID is
 * above 0, else single entries. Both paths take places and points from that block, so the load has
 * to come before them. They share the mapping from status to IRM and the extension that marks an
 * 'N' entry.
 */
#include "feeds/odf/odf_ranking.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_tree_ops.h"
#include "feeds/odf/odf_competitor.h"
#include "feeds/odf/odf_places.h"
#include "osis/osis_values.h"
#include "scoring/calc/result_comparators.h"
#include "scoring/segment/segment_load.h"
#include "shared/codes/descriptions.h"
#include "shared/codes/result_codes.h"

namespace skx::feeds {

namespace {

// The IRM of an entry status that ends a skater's competition; null for others.
const char* IrmOfStatus(char status) {
  // Status 'N' falls to the default and gets no IRM; the callers mark it with the FS_FNR extension
  // instead.
  switch (status) {
    case 'D':
      return "DSQ";
    case 'U':
      return "DQB";
    case 'R':
      return "WD";
    default:
      return nullptr;
  }
}

}  // namespace

// The element comes back detached; the caller hangs it under its "Result".
xml::XmlNode* ODF2EventFinalRanking::CreateFnrRankingExtension() {
  xml::XmlNode* results = document_->CreateElement("ExtendedResults");
  xml::XmlNode* result = document_->CreateElement("ExtendedResult");
  xml::SetXmlAttribute(result, "Type", "ER_FS");
  xml::SetXmlAttribute(result, "Code", "FS_FNR");
  xml::AppendXmlChild(results, result);
  return results;
}

void ODF2EventFinalRanking::BuildBody() {
  xml::XmlNode* competition = document_->CreateElement("Competition");
  xml::AppendXmlChild(document_->FirstChild(), competition);
  // The sport description names the category of the message.
  (void)MakeEventCode(block::LoadedEvent, block::LoadedCategory, block::CurrentSegment,
                      CODE_CATEGORY, true);
  AddSportDescription(*document_);
  AddVenueDescription(*document_);
  // A failed load leaves what it loaded, and the ranking is built from that.
  (void)scoring::LoadSegment(block::Live->LoadedEventId, block::Live->LoadedCategoryId,
                             block::Live->LoadedSegmentId);
  if (block::LoadedCategory->TEC_ID > 0)
    AddTeamRanking(competition);
  else
    AddIndividualRanking(competition);
}

void ODF2EventFinalRanking::AddIndividualRanking(xml::XmlNode* competition) {
  // The clamp keeps a wrong count from indexing past the entry arrays; a negative one gives an
  // empty ranking.
  const int count = std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES);
  // The sort works on small items holding the block row, PAR_INDEX and the start number. The
  // entries stay where they are, and the row finds entry, performance and persons again
  // afterwards.
  std::vector<block::SortItem> order;
  for (int i = 0; i < count; ++i)
    order.push_back(block::SortItem{static_cast<int16_t>(i), block::Entries[i].PAR_INDEX,
                                    block::Performances[i].PRF_STNUM, 0});
  // A stable sort keeps entries that compare equal in their block order.
  std::stable_sort(order.begin(), order.end(),
                   [](const block::SortItem& a, const block::SortItem& b) {
                     return scoring::CompareSortKeys(a, b) < 0;
                   });

  OdfCompetitorWriter writer(*document_, true);
  const bool afterShort = block::CurrentSegment->SCP_TYPE == 'S';
  for (size_t p = 0; p < order.size(); ++p) {
    const int row = order[p].row;
    const store::ParRecord& entry = block::Entries[row];
    const char status = entry.PAR_STAT;
    if (status == 'W') continue;
    // After a short segment only the entries whose competition ended are ranked.
    if (afterShort && status != 'N' && status != 'R' && status != 'D' && status != 'U') continue;
    xml::XmlNode* result = document_->CreateElement("Result");
    // A status outside D, U, R, A and N matches neither branch, so its element carries no
    // ResultType, Result or Rank.
    if (const char* irm = IrmOfStatus(status)) {
      xml::SetXmlAttribute(result, "ResultType", "IRM");
      xml::SetXmlAttribute(result, "IRM", irm);
      xml::SetXmlAttribute(result, "Result", "");
      xml::SetXmlAttribute(result, "Rank", "");
    } else if (status == 'A' || status == 'N') {
      xml::SetXmlAttribute(result, "ResultType", "POINTS");
      xml::SetXmlAttribute(result, "Result", osis::PointsText(entry.PAR_TPOINT));
      // An 'N' entry still shows its points, but its rank is blank and the extension marks it.
      if (status == 'N') {
        xml::AppendXmlChild(result, CreateFnrRankingExtension());
        xml::SetXmlAttribute(result, "Rank", "");
      } else {
        xml::SetXmlAttribute(result, "Rank", static_cast<int32_t>(entry.PAR_TPLACE));
      }
    }
    // A place of 0 answers false, so entries without a place are not flagged as tied.
    if (HasEqualCategoryPlace(entry.PAR_ID, entry.PAR_TPLACE))
      xml::SetXmlAttribute(result, "RankEqual", "Y");
    // The number is the sorted position, counting skipped entries too: if the second of three has
    // status 'W', the other two get 1 and 3.
    xml::SetXmlAttribute(result, "SortOrder", static_cast<int32_t>(p + 1));
    xml::AppendXmlChild(result,
                        writer.AddCompetitor(block::EntryPersons[row], block::EntryPartners1[row],
                                             block::EntryPartners2[row], nullptr, false));
    xml::AppendXmlChild(competition, result);
  }
}

void ODF2EventFinalRanking::AddTeamRanking(xml::XmlNode* competition) {
  OdfCompetitorWriter writer(*document_, true);
  writer.SetMedalsOption(false);
  // The teams come in the order of CTE_TINDEX, the value that also goes out as SortOrder, so
  // element order and numbers agree.
  for (const block::SortItem& item : LoadedTeamOrder(&store::CteRecord::CTE_TINDEX)) {
    const store::CteRecord& team = block::TeamEntries[item.row];
    if (team.CTE_ID <= 0 || team.CTE_STAT == 'W') continue;
    // The record starts out zeroed and the read is not checked, so a team whose person cannot be
    // read is still listed.
    store::PctRecord person{};
    (void)store::PctAccess(team.PCT_ID, store::ACCESS_READ, &person);
    xml::XmlNode* result = document_->CreateElement("Result");
    xml::SetXmlAttribute(result, "ResultType", "POINTS");
    xml::SetXmlAttribute(result, "Result", team.CTE_TPOINT);
    xml::SetXmlAttribute(result, "Rank", static_cast<int32_t>(team.CTE_TPLACE));
    // The IRM takes the places of type, result and rank, which keep their position.
    if (const char* irm = IrmOfStatus(team.CTE_STAT)) {
      // For status 'D' the attributes end up as ResultType "IRM", an empty Result, an empty Rank
      // and then IRM "DSQ".
      xml::SetXmlAttribute(result, "ResultType", "IRM");
      xml::SetXmlAttribute(result, "IRM", irm);
      xml::SetXmlAttribute(result, "Result", "");
      xml::SetXmlAttribute(result, "Rank", "");
    }
    xml::SetXmlAttribute(result, "SortOrder", static_cast<int32_t>(team.CTE_TINDEX));
    // An 'N' team keeps the rank written above, unlike a single 'N' entry, whose rank is blanked.
    if (team.CTE_STAT == 'N') xml::AppendXmlChild(result, CreateFnrRankingExtension());
    xml::AppendXmlChild(result, writer.AddTeamComposition(person, team));
    xml::AppendXmlChild(competition, result);
  }
}

}  // namespace skx::feeds
