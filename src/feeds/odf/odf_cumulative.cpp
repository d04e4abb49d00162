#include "feeds/odf/odf_cumulative.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/log/log.h"
#include "core/store/accessors.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_tree_ops.h"
#include "feeds/odf/odf_competitor.h"
#include "feeds/odf/odf_extended.h"
#include "feeds/odf/odf_places.h"
#include "osis/osis_values.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "scoring/calc/result_comparators.h"
#include "shared/codes/descriptions.h"
#include "shared/codes/result_codes.h"

namespace skx::feeds {

namespace {

constexpr int kTeamCategories = 4;       // categories with team slots of their own
constexpr int kTeamCategoryNumbers = 8;  // numbers a team link may carry
constexpr int16_t kUnrankedTeamKey = 17;

bool IsInvalidStatus(char status) { return status == 'R' || status == 'D' || status == 'U'; }

// The segment slot (0-5) of the loaded segment in its category.
int LoadedSlot() {
  const int number = block::CurrentSegment->SCP_NWCAT;
  return number >= 1 && number <= block::SEGMENT_SLOTS ? number - 1 : 0;
}

// A team member who skates the loaded segment of the loaded category.
bool SkatesLoadedSegment(const store::TemRecord& member) {
  if (member.TEM_CATTYP != block::LoadedCategory->CAT_TYPE) return false;
  const char type = block::CurrentSegment->SCP_TYPE;
  if (type == 'S') return member.TEM_QUALI != 0;
  if (type == 'F') return member.TEM_FINAL != 0;
  return false;
}

bool Sorted(int (*compare)(const block::SortItem&, const block::SortItem&),
            const block::SortItem& a, const block::SortItem& b) {
  return compare(a, b) < 0;
}

std::string Key(const char* format, int32_t value) {
  char key[16];
  std::snprintf(key, sizeof key, format, value);
  return key;
}

}  // namespace

namespace {

bool HasEqualTeam(int32_t teamEntryId, int16_t place, int16_t store::CteRecord::*field, int slot) {
  if (place <= 0) return false;
  for (int position = 0; position < block::MAX_TEAM_ENTRIES; ++position) {
    const int t = block::TeamResultOrder[position].row;
    if (t < 0 || t >= block::MAX_TEAM_ENTRIES) continue;
    const store::CteRecord& other = block::TeamEntries[t];
    if (other.CTE_ID == 0 || other.CTE_ID == teamEntryId) continue;
    const int16_t otherPlace = slot < 0 ? other.*field : other.CTE_PLACEn[slot];
    if (otherPlace == place) return true;
  }
  return false;
}

}  // namespace

bool HasEqualTeamPlace(int32_t teamEntryId, int16_t place) {
  return HasEqualTeam(teamEntryId, place, &store::CteRecord::CTE_TPLACE, -1);
}

bool HasEqualTeamSlotPlace(int32_t teamEntryId, int16_t place, int slot) {
  if (slot < 0 || slot >= 2 * kTeamCategories) return false;
  return HasEqualTeam(teamEntryId, place, nullptr, slot);
}

ODF2CumulativeResult::ODF2CumulativeResult(const OdfMessageHeader* header, int includeAll)
    : ODFBuilder(header), includeAllTeams_(includeAll != 0) {
  for (block::SortItem& item : entryOrder_) item = {-1, -1, -1, 0};
}

void ODF2CumulativeResult::BuildBody() {
  xml::XmlNode* competition = document_->CreatePath("Competition");
  // The sport description names the code made last: the message's unit.
  (void)MakeEventCode(block::LoadedEvent, block::LoadedCategory, block::CurrentSegment, CODE_UNIT,
                      true);
  AddSportDescription(*document_);
  AddVenueDescription(*document_);
  if (block::LoadedCategory->TEC_ID > 0)
    AddTeamResults(competition);
  else
    AddIndividualResults(competition);
}

void ODF2CumulativeResult::BuildEntryOrder() {
  for (block::SortItem& item : entryOrder_) item = {-1, -1, -1, 0};
  const int count = std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES);
  const int slot = LoadedSlot();
  for (int i = 0; i < count; ++i) {
    const char status = block::Entries[i].PAR_STATn[slot];
    if (status == 'L' || status == 'M') continue;
    entryOrder_[i] = {static_cast<int16_t>(i), block::Entries[i].PAR_INDEX,
                      block::Performances[i].PRF_STNUM, 0};
  }
  std::stable_sort(entryOrder_, entryOrder_ + count,
                   [](const block::SortItem& a, const block::SortItem& b) {
                     return Sorted(scoring::CompareSortKeys, a, b);
                   });
}

void ODF2CumulativeResult::BuildTeamOrder() {
  const store::CatRecord& category = *block::LoadedCategory;
  const int count = std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES);
  for (int t = 0; t < block::MAX_TEAM_ENTRIES; ++t) {
    int16_t startNumber = 0;
    for (int i = 0; i < count && startNumber == 0; ++i) {
      const int32_t person = block::EntryPersons[i].PCT_ID;
      for (int m = 0; m < block::MAX_TEAM_MEMBERS; ++m) {
        const store::PctRecord& member = block::TeamMemberPersons[t][m];
        if (member.PCT_ID == 0 || member.PCT_ID != person) continue;
        if (!SkatesLoadedSegment(block::TeamMembers[t][m])) continue;
        if (category.CAT_TYPE == 'S' && member.PCT_GENDER != category.CAT_GENDER) continue;
        startNumber = block::Performances[i].PRF_STNUM;
        break;
      }
    }
    const store::CteRecord& team = block::TeamEntries[t];
    block::TeamResultOrder[t] = {static_cast<int16_t>(t),
                                 team.CTE_TINDEX > 0 ? team.CTE_TINDEX : kUnrankedTeamKey,
                                 startNumber, team.CTE_STAT};
  }
  std::stable_sort(block::TeamResultOrder, block::TeamResultOrder + block::MAX_TEAM_ENTRIES,
                   [](const block::SortItem& a, const block::SortItem& b) {
                     return Sorted(scoring::CompareTeamSortKey, a, b);
                   });
}

void ODF2CumulativeResult::AddIndividualResults(xml::XmlNode* competition) {
  BuildEntryOrder();
  const int slot = LoadedSlot();
  int sortOrder = 0;
  for (const block::SortItem& item : entryOrder_) {
    const int i = item.row;
    if (i < 0 || i >= block::MAX_ENTRIES) continue;
    const store::ParRecord& entry = block::Entries[i];
    const store::PctRecord& person = block::EntryPersons[i];
    if (person.PCT_REGNUM[0] == '\0' || !IsListedEntry(entry)) continue;

    xml::XmlNode* result = document_->CreateElement(resultElementName_);
    xml::XmlNode* fnr = nullptr;
    if (entry.PAR_STAT == 'A' || entry.PAR_STAT == 'N') {
      const bool placed = entry.PAR_PLACEn[slot] != 0;
      xml::SetXmlAttribute(result, "Rank", placed ? std::to_string(entry.PAR_TPLACE) : "");
      if (entry.PAR_PLACEn[slot] > 0 && HasEqualCategoryPlace(entry.PAR_ID, entry.PAR_TPLACE))
        xml::SetXmlAttribute(result, "RankEqual", "Y");
      xml::SetXmlAttribute(result, "ResultType", "POINTS");
      xml::SetXmlAttribute(result, "Result",
                           entry.PAR_POINTn[slot] != 0 ? osis::PointsText(entry.PAR_TPOINT) : "");
      if (entry.PAR_STAT == 'N') fnr = CreateFnrExtendedResults();
    } else if (IsInvalidStatus(entry.PAR_STAT)) {
      xml::SetXmlAttribute(result, "Rank", "");
      xml::SetXmlAttribute(result, "ResultType", "IRM");
      xml::SetXmlAttribute(result, "IRM", OdfIrmCode(entry.PAR_STAT));
    }
    xml::SetXmlAttribute(result, "SortOrder", ++sortOrder);
    xml::AppendXmlChild(result, fnr);
    xml::AppendXmlChild(result, AddSlotResultItems(i));
    OdfCompetitorWriter competitors(*document_, true);
    xml::AppendXmlChild(result,
                        competitors.AddCompetitor(person, block::EntryPartners1[i],
                                                  block::EntryPartners2[i], nullptr, false));
    xml::AppendXmlChild(competition, result);
  }
}

xml::XmlNode* ODF2CumulativeResult::AddSlotResultItems(int entry) {
  xml::XmlNode* items = document_->CreateElement("ResultItems");
  bool any = false;
  for (int slot = 0; slot < block::SEGMENT_SLOTS; ++slot) {
    const char status = block::Entries[entry].PAR_STATn[slot];
    if (status != 'O' && status != 'I') continue;
    xml::AppendXmlChild(items, CreateSlotResultItem(entry, slot));
    any = true;
  }
  return any ? items : nullptr;
}

xml::XmlNode* ODF2CumulativeResult::CreateSlotResultItem(int entry, int slot) {
  xml::XmlNode* item = document_->CreateElement("ResultItem");
  xml::SetXmlAttribute(item, "Unit",
                       MakeEventCode(block::LoadedEvent, block::LoadedCategory,
                                     &block::LoadedSegments[slot], CODE_UNIT, true));
  xml::AppendXmlChild(item, CreateSlotResult(entry, slot));
  return item;
}

xml::XmlNode* ODF2CumulativeResult::CreateSlotResult(int entry, int slot) {
  const store::ParRecord& e = block::Entries[entry];
  xml::XmlNode* result = document_->CreateElement("Result");
  if (e.PAR_STATn[slot] == 'O') {
    xml::SetXmlAttribute(result, "Rank", static_cast<int32_t>(e.PAR_PLACEn[slot]));
    if (HasEqualSlotPlace(e.PAR_ID, e.PAR_PLACEn[slot], slot))
      xml::SetXmlAttribute(result, "RankEqual", "Y");
    xml::SetXmlAttribute(result, "ResultType", "POINTS");
    xml::SetXmlAttribute(result, "Result", osis::PointsText(e.PAR_POINTn[slot]));
  } else if (e.PAR_STATn[slot] == 'I') {
    xml::SetXmlAttribute(result, "ResultType", "IRM");
    if (e.PAR_STAT != 'N') xml::SetXmlAttribute(result, "Rank", "");
    xml::SetXmlAttribute(result, "IRM", OdfEntryIrm(e.PAR_STAT));
  }
  xml::SetXmlAttribute(result, "SortOrder", static_cast<int32_t>(e.PAR_INDEXn[slot]));
  return result;
}

void ODF2CumulativeResult::AddTeamResults(xml::XmlNode* competition) {
  BuildTeamOrder();
  int sortOrder = 0;
  for (int position = 0; position < block::MAX_TEAM_ENTRIES; ++position) {
    const int t = block::TeamResultOrder[position].row;
    if (t < 0 || t >= block::MAX_TEAM_ENTRIES) continue;
    const store::CteRecord& team = block::TeamEntries[t];
    const char status = team.CTE_STAT;
    if (status == '\0' || status == ' ') continue;
    if ((status == 'W' || status == 'N') && !includeAllTeams_) continue;

    xml::XmlNode* result = document_->CreateElement(resultElementName_);
    if (!IsInvalidStatus(status)) {
      xml::SetXmlAttribute(result, "Rank",
                           team.CTE_TPLACE > 0 ? std::to_string(team.CTE_TPLACE) : "");
      if (HasEqualTeamPlace(team.CTE_ID, team.CTE_TPLACE))
        xml::SetXmlAttribute(result, "RankEqual", "Y");
      xml::SetXmlAttribute(result, "ResultType", "POINTS");
      xml::SetXmlAttribute(result, "Result",
                           team.CTE_TINDEX > 0 ? std::to_string(team.CTE_TPOINT) : "");
    } else {
      xml::SetXmlAttribute(result, "Rank", "");
      xml::SetXmlAttribute(result, "ResultType", "IRM");
      xml::SetXmlAttribute(result, "IRM", OdfIrmCode(status));
      xml::SetXmlAttribute(result, "Result", "");
    }
    if (block::CurrentSegment->SCP_TYPE == 'S')
      xml::SetXmlAttribute(result, "QualificationMark", team.CTE_QUALIF == 'X' ? "Q" : "");
    xml::SetXmlAttribute(result, "SortOrder", ++sortOrder);
    xml::AppendXmlChild(result, AddTeamResultItems(team));
    xml::AppendXmlChild(result, CreateTeamCompetitor(block::TeamEntryPersons[t], team));
    xml::AppendXmlChild(competition, result);
  }
}

xml::XmlNode* ODF2CumulativeResult::AddTeamResultItems(const store::CteRecord& teamEntry) {
  xbase::Table* links = store::TccTable;
  if (links == nullptr || store::SelectTag(links, "TEC_NWTEC") < 0) return nullptr;
  xml::XmlNode* items = document_->CreateElement("ResultItems");
  bool any = false;
  const std::string competitionKey = Key("%8d", block::LoadedCategory->TEC_ID);
  for (int k = 1; k <= kTeamCategoryNumbers; ++k) {
    if (store::SeekByTagKey(links, "TEC_NWTEC", "TEC_ID", "=", competitionKey.c_str(), "TCC_NWTEC",
                            "=", Key("%2d", k).c_str()) != xbase::kOk)
      continue;
    store::TccRecord link{};
    (void)store::TccAccess(-1, store::ACCESS_READ, &link);
    if (k > kTeamCategories) {
      if (!extraCategoriesLogged_)
        LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0,
                   "ODF: the team competition's categories 5 to 8 have no team result; "
                   "their results are left out.");
      extraCategoriesLogged_ = true;
      continue;
    }
    store::CatRecord category{};
    if (link.CAT_ID <= 0 || store::CatAccess(link.CAT_ID, store::ACCESS_READ, &category) != 0)
      continue;
    for (int32_t segmentId : category.CAT_SCPIDn) {
      store::ScpRecord segment{};
      if (segmentId <= 0 || store::ScpAccess(segmentId, store::ACCESS_READ, &segment) != 0)
        continue;
      const int slot = (segment.SCP_TYPE == 'S' ? k : k + kTeamCategories) - 1;
      const char status = teamEntry.CTE_STATn[slot];
      const bool scored = teamEntry.CTE_POINTn[slot] > 0 && teamEntry.CTE_PLACEn[slot] > 0;
      if ((scored || IsInvalidStatus(status) || status == 'N') && segment.SCP_ID > 0) {
        xml::AppendXmlChild(items, CreateTeamSlotResultItem(teamEntry, category, segment, slot));
        any = true;
      }
    }
  }
  if (store::SelectTag(links, "TCC_ID") < 0) return nullptr;
  return any ? items : nullptr;
}

xml::XmlNode* ODF2CumulativeResult::CreateTeamSlotResultItem(const store::CteRecord& teamEntry,
                                                             const store::CatRecord& category,
                                                             const store::ScpRecord& segment,
                                                             int slot) {
  xml::XmlNode* item = document_->CreateElement("ResultItem");
  xml::SetXmlAttribute(item, "Unit",
                       MakeEventCode(block::LoadedEvent, &category, &segment, CODE_UNIT, true));
  xml::AppendXmlChild(item, CreateTeamSlotResult(teamEntry, slot));
  return item;
}

xml::XmlNode* ODF2CumulativeResult::CreateTeamSlotResult(const store::CteRecord& teamEntry,
                                                         int slot) {
  xml::XmlNode* result = document_->CreateElement("Result");
  const char status = teamEntry.CTE_STATn[slot];
  if (status == 'A' || status == 'N') {
    xml::SetXmlAttribute(result, "Rank", static_cast<int32_t>(teamEntry.CTE_PLACEn[slot]));
    if (HasEqualTeamSlotPlace(teamEntry.CTE_ID, teamEntry.CTE_PLACEn[slot], slot))
      xml::SetXmlAttribute(result, "RankEqual", "Y");
    xml::SetXmlAttribute(result, "ResultType", "POINTS");
    xml::SetXmlAttribute(result, "Result", static_cast<int32_t>(teamEntry.CTE_POINTn[slot]));
    xml::SetXmlAttribute(result, "SortOrder", static_cast<int32_t>(teamEntry.CTE_INDEXn[slot]));
  } else if (IsInvalidStatus(status)) {
    xml::SetXmlAttribute(result, "ResultType", "IRM");
    xml::SetXmlAttribute(result, "Rank", "");
    xml::SetXmlAttribute(result, "IRM", OdfIrmCode(status));
    xml::SetXmlAttribute(result, "SortOrder", static_cast<int32_t>(teamEntry.CTE_INDEXn[slot]));
  }
  return result;
}

xml::XmlNode* ODF2CumulativeResult::CreateTeamCompetitor(const store::PctRecord& teamPerson,
                                                         const store::CteRecord& teamEntry) {
  xml::XmlNode* competitor = document_->CreateElement("Competitor");
  xml::SetXmlAttribute(competitor, "Code", teamPerson.PCT_REGNUM);
  xml::SetXmlAttribute(competitor, "Type", "T");
  xml::XmlNode* composition = document_->CreateElement("Composition");
  xml::AppendXmlChild(competitor, composition);
  xbase::Table* members = store::TemTable;
  if (members == nullptr || store::SelectTag(members, "CTE_ENTNUM") < 0) return competitor;
  const store::CatRecord& category = *block::LoadedCategory;
  const std::string teamKey = Key("%8d", teamEntry.CTE_ID);
  int order = 0;
  const auto person = [](int32_t id) {
    store::PctRecord found{};
    if (id <= 0 || store::PctAccess(id, store::ACCESS_READ, &found) != 0) found = {};
    return found;
  };
  for (int k = 1;; ++k) {
    if (store::SeekByTagKey(members, "CTE_ENTNUM", "CTE_ID", "=", teamKey.c_str(), "TEM_ENTNUM",
                            "=", Key("%2d", k).c_str()) != xbase::kOk)
      break;
    store::TemRecord member{};
    (void)store::TemAccess(-1, store::ACCESS_READ, &member);
    const store::PctRecord skater = person(member.PCT_ID);
    if (!includeAllTeams_ && !SkatesLoadedSegment(member)) continue;
    if (std::strcmp(skater.PCT_TYPE, "PER") != 0) {
      if (skater.PCT_PCTID <= 0) continue;
      const store::PctRecord first = person(skater.PCT_PCTID);
      if (first.PCT_ID > 0)
        xml::AppendXmlChild(
            composition,
            CreateTeamAthlete(includeAllTeams_ ? std::to_string(++order) : "1", first));
      const store::PctRecord second = person(skater.PCT_PPCTID);
      if (second.PCT_ID > 0)
        xml::AppendXmlChild(
            composition,
            CreateTeamAthlete(includeAllTeams_ ? std::to_string(++order) : "2", second));
    } else if (includeAllTeams_) {
      xml::AppendXmlChild(composition, CreateTeamAthlete(std::to_string(++order), skater));
    } else if (skater.PCT_GENDER == category.CAT_GENDER) {
      xml::AppendXmlChild(composition, CreateTeamAthlete("1", skater));
    }
  }
  (void)store::SelectTag(members, "TEM_ID");
  return competitor;
}

xml::XmlNode* ODF2CumulativeResult::CreateTeamAthlete(const std::string& order,
                                                      const store::PctRecord& person) {
  xml::XmlNode* athlete = CreateAthleteCode(*document_, person.PCT_REGNUM, order);
  xml::AppendXmlChild(athlete, OdfDescriptionWriter(*document_).AddPersonDescription(person, true));
  return athlete;
}

xml::XmlNode* ODF2CumulativeResult::CreateFnrExtendedResults() {
  xml::XmlNode* results = document_->CreateElement("ExtendedResults");
  xml::XmlNode* result = document_->CreateElement("ExtendedResult");
  xml::SetXmlAttribute(result, "Type", "ER");
  xml::SetXmlAttribute(result, "Code", "FNR");
  xml::SetXmlAttribute(result, "Value", "Y");
  xml::AppendXmlChild(results, result);
  return results;
}

}  // namespace skx::feeds
