// DT_CUMULATIVE_RESULT: the standing of the loaded category after the
// loaded segment, one result item per segment already skated; for a
// category of a team competition the standing of its team entries instead.
#pragma once

#include <cstdint>
#include <string>

#include "core/block/competition_block.h"
#include "core/store/records.h"
#include "feeds/odf/odf_header.h"

namespace skx::feeds {

class ODF2CumulativeResult : public ODFBuilder {
 public:
  // includeAll: teams withdrawn or not finished are listed too, and a
  // team's composition lists every member.
  ODF2CumulativeResult(const OdfMessageHeader* header, int includeAll);

  void BuildBody() override;

  // Individual form: the entries that skated the loaded segment by
  // category index, then start number; empty items (-1) first.
  void BuildEntryOrder();
  // Team form: sorts the block's TeamResultOrder in place by team index
  // (17 without points), active teams by their start number in the segment.
  void BuildTeamOrder();

  xml::XmlNode* AddSlotResultItems(int entry);
  xml::XmlNode* CreateSlotResultItem(int entry, int slot);
  xml::XmlNode* CreateSlotResult(int entry, int slot);
  // Team slots 1-8 hold the short (k) and other (k + 4) segments of team
  // categories 1-4; a team competition's categories 5-8 have no slot, so
  // their items are left out (logged once per message).
  xml::XmlNode* AddTeamResultItems(const store::CteRecord& teamEntry);
  xml::XmlNode* CreateTeamSlotResultItem(const store::CteRecord& teamEntry,
                                         const store::CatRecord& category,
                                         const store::ScpRecord& segment, int slot);
  xml::XmlNode* CreateTeamSlotResult(const store::CteRecord& teamEntry, int slot);
  xml::XmlNode* CreateTeamCompetitor(const store::PctRecord& teamPerson,
                                     const store::CteRecord& teamEntry);
  xml::XmlNode* CreateTeamAthlete(const std::string& order, const store::PctRecord& person);
  xml::XmlNode* CreateFnrExtendedResults();

  const block::SortItem* EntryOrder() const { return entryOrder_; }

 private:
  void AddIndividualResults(xml::XmlNode* competition);
  void AddTeamResults(xml::XmlNode* competition);

  bool includeAllTeams_;
  std::string resultElementName_ = "Result";
  block::SortItem entryOrder_[block::MAX_ENTRIES];
  bool extraCategoriesLogged_ = false;
};

// Tie tests of the team entries: another team entry of the team order holds
// the same place above 0.
bool HasEqualTeamPlace(int32_t teamEntryId, int16_t place);
bool HasEqualTeamSlotPlace(int32_t teamEntryId, int16_t place, int slot);

}  // namespace skx::feeds
