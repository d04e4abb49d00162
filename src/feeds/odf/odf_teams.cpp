/*
 * Builds the team list in two passes over the store: couples from the entry table first, then
 * teams from the team entry table. Each pass drops records whose status, after forcing, is not to
 * be sent, and hangs Team elements with attributes, composition and discipline under Competition.
 * The passes share writtenTeamCodes_: couples fill it, so that a further entry only adds an event,
 * and the team pass skips codes found in it. The map is not cleared here, so a builder object
 * serves one body.
 */
#include "feeds/odf/odf_teams.h"

#include <cstring>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_tree_ops.h"
#include "feeds/odf/odf_competitor.h"
#include "feeds/odf/odf_discipline.h"
#include "feeds/odf/odf_rows.h"
#include "osis/osis_text.h"
#include "osis/osis_values.h"
#include "platform/xbase/table.h"
#include "shared/codes/odf_texts.h"
#include "shared/codes/result_codes.h"

namespace skx::feeds {

namespace {

// A best score, or "-" when there is none.
std::string BestText(int32_t hundredths) {
  return hundredths > 0 ? osis::PointsText(hundredths) : std::string("-");
}

// The bests column of each best entry by the category type; -1 writes "-".
struct BestColumns {
  int columns[6];  // SB Pos 2, 1, 0, PB Pos 2, 1, 0 (BST_nPBSCR, n from 1)
};

// The numbers count from 1, so the reader subtracts 1 to index BST_nPBSCR. Types other than 'P'
// and 'D' have only the two position 0 scores, in columns 8 and 4; their other four entries come
// out as "-".
BestColumns BestColumnsOf(char categoryType) {
  switch (categoryType) {
    case 'P':
      return {{5, 6, 8, 1, 2, 4}};
    case 'D':
      return {{6, 7, 8, 2, 3, 4}};
    default:
      return {{-1, -1, 8, -1, -1, 4}};
  }
}

// True when the member row of the person is marked as a substitute.
bool IsSubstitute(int32_t personId) {
  // Answers from the first readable row that belongs to the person; later rows of that person are
  // not consulted. The walk moves the shared table and changes its tag, so a caller cannot rely on
  // its earlier position.
  xbase::Table* table = store::TemTable;
  if (table == nullptr || store::SelectTag(table, "PCT_ID") != 0) return false;
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    store::TemRecord member{};
    if (store::TemAccess(-1, store::ACCESS_READ, &member) != 0) continue;
    if (member.PCT_ID == personId) return member.TEM_SUB != 0;
  }
  return false;
}

void SetTeamAttributes(xml::XmlNode* team, const store::PctRecord& person, const char* name,
                       const char* gender) {
  const std::string code = person.PCT_REGNUM;
  xml::SetXmlAttribute(team, "Code", osis::CleanOsisValue(code));
  xml::SetXmlAttribute(team, "Organisation", osis::CleanOsisValue(person.PCT_ORGID));
  xml::SetXmlAttribute(team, "Number", osis::CleanOsisValue(TeamNumberFromCode(code)));
  xml::SetXmlAttribute(team, "Name", osis::CleanOsisValue(name));
  xml::SetXmlAttribute(team, "Gender", gender);
  xml::SetXmlAttribute(team, "ModificationIndicator", ModificationIndicatorOf(person.PCT_STAT));
  xml::SetXmlAttribute(team, "Current", person.PCT_CURFLG == 1 ? "true" : "false");
}

}  // namespace

// "ABCDEFGHI02" has 11 characters, so offsets 9 and 10 give "02"; a code of 10 or 12 characters
// gives "1".
std::string TeamNumberFromCode(const std::string& code) {
  return code.size() == 11 ? code.substr(9, 2) : "1";
}

bool ODF2ListOfTeams::IsSent(store::PctRecord& person) const {
  // The forced status goes into the caller's own record before the letters are tested, so
  // SetTeamAttributes later takes the modification indicator from the same record that passed this
  // test.
  ApplyForcedStatus(person, forceNew_, forceChanged_);
  return person.PCT_STAT != 'A' && person.PCT_STAT != 'I';
}

void ODF2ListOfTeams::BuildBody() {
  xml::XmlNode* competition = document_->CreateElement("Competition");
  // Needs the document's first child to be in place already, so BuildBody runs after BuildHeader.
  xml::AppendXmlChild(document_->FirstChild(), competition);
  AddCoupleTeams(competition);
  AddTeamTeams(competition);
}

void ODF2ListOfTeams::AddCoupleTeams(xml::XmlNode* competition) {
  OdfCompetitorWriter writer(*document_, false);
  writer.SetDescriptionOption(false);
  std::vector<store::ParRecord> entries;
  if (!ReadAllRows(store::ParTable, "PAR_ID", store::ParAccess, &entries)) return;
  for (const store::ParRecord& entry : entries) {
    store::PctRecord couple = PersonOf(entry.PCT_ID);
    if (couple.PCT_ID <= 0 || std::strcmp(couple.PCT_TYPE, "COU") != 0) continue;
    if (!IsSent(couple)) continue;
    store::CatRecord category{};
    (void)store::CatAccess(entry.CAT_ID, store::ACCESS_READ, &category);
    // A couple of a team competition is listed in its team's composition.
    if (category.TEC_ID > 0) continue;
    const std::string code = couple.PCT_REGNUM;
    xml::XmlNode* discipline = nullptr;
    // Keyed by PCT_REGNUM rather than by row. With one couple in categories 7 and 9, the first
    // entry creates the Team and stores its Discipline; the second finds that element and adds
    // only its RegisteredEvent.
    if (const auto written = writtenTeamCodes_.find(code); written != writtenTeamCodes_.end()) {
      discipline = written->second;
    } else {
      xml::XmlNode* team = document_->CreateElement("Team");
      SetTeamAttributes(team, couple, couple.PCT_PLNAME, OdfGenderCode(category.CAT_GENDER));
      xml::AppendXmlChild(team, writer.AddCompetitor(couple, PersonOf(couple.PCT_PCTID),
                                                     PersonOf(couple.PCT_PPCTID), nullptr, false));
      discipline = document_->CreateElement("Discipline");
      xml::SetXmlAttribute(discipline, "Code",
                           MakeRscCodeByLevel(block::LoadedEvent, block::LoadedCategory,
                                              block::CurrentSegment, 'E', true));
      if (couple.PCT_FEDID[0] != '\0')
        xml::SetXmlAttribute(discipline, "IFId", osis::CleanOsisValue(couple.PCT_FEDID));
      xml::AppendXmlChild(team, discipline);
      xml::AppendXmlChild(competition, team);
      writtenTeamCodes_[code] = discipline;
    }
    // A couple entered in several categories: one team, one event per entry.
    xml::AppendXmlChild(discipline, CreateCoupleRegisteredEvent(entry));
  }
}

xml::XmlNode* ODF2ListOfTeams::CreateCoupleRegisteredEvent(const store::ParRecord& entry) {
  const store::BstRecord bests = FindPersonBests(entry.PCT_ID);
  store::CatRecord category{};
  (void)store::CatAccess(entry.CAT_ID, store::ACCESS_READ, &category);
  xml::XmlNode* event = document_->CreateElement("RegisteredEvent");
  xml::SetXmlAttribute(event, "Event",
                       MakeEventCode(block::LoadedEvent, &category, nullptr, CODE_CATEGORY, true));
  // The two rank values come from the entry, not from the bests row, yet they are written only
  // when such a row exists. A couple without one gets at most the SUBSTITUTE entry.
  if (bests.PCT_ID > 0) {
    xml::AppendXmlChild(
        event, CreateEventEntry(*document_, "ENTRY", "RANK_WLD", std::to_string(entry.PAR_WRANK)));
    xml::AppendXmlChild(
        event, CreateEventEntry(*document_, "ENTRY", "RANK_PTS", std::to_string(entry.PAR_WSPTS)));
    const BestColumns columns = BestColumnsOf(category.CAT_TYPE);
    const char* codes[6] = {"SB", "SB", "SB", "PB", "PB", "PB"};
    const char* positions[6] = {"2", "1", "0", "2", "1", "0"};
    for (int i = 0; i < 6; ++i) {
      // For type 'D' and i = 3 the column is 2, so BST_nPBSCR[1] is written as PB at position 2; a
      // stored 0 there gives "-", the same as a column of -1.
      const int column = columns.columns[i];
      const std::string value = column > 0 ? BestText(bests.BST_nPBSCR[column - 1]) : "-";
      xml::AppendXmlChild(event,
                          CreateEventEntryPos(*document_, "ENTRY", codes[i], positions[i], value));
    }
  }
  if (IsSubstitute(entry.PCT_ID))
    xml::AppendXmlChild(event, CreateEventEntry(*document_, "ENTRY", "SUBSTITUTE", "Y"));
  return event;
}

void ODF2ListOfTeams::AddTeamTeams(xml::XmlNode* competition) {
  // Taken once from the loaded level, so every team gets the same event code, unlike the couples,
  // whose code comes from each entry's own category.
  const std::string eventCode = MakeRscCodeByLevel(block::LoadedEvent, block::LoadedCategory,
                                                   block::CurrentSegment, 'E', true);
  // Returns to TEM_ID order, which IsSubstitute may have changed during the couples' pass; if it
  // cannot be selected, no team is written.
  if (store::TemTable == nullptr || store::SelectTag(store::TemTable, "TEM_ID") != 0) return;
  std::vector<store::CteRecord> teams;
  if (!ReadAllRows(store::CteTable, "CTE_ID", store::CteAccess, &teams)) return;
  OdfCompetitorWriter writer(*document_, false);
  writer.SetDescriptionOption(false);
  writer.SetMedalsOption(false);
  OdfDisciplineWriter disciplines(*document_);
  for (const store::CteRecord& entry : teams) {
    store::PctRecord person = PersonOf(entry.PCT_ID);
    if (person.PCT_ID <= 0 || !IsSent(person)) continue;
    // A couple already listed under the same code is not listed again.
    if (writtenTeamCodes_.count(person.PCT_REGNUM) != 0) continue;
    xml::XmlNode* team = document_->CreateElement("Team");
    SetTeamAttributes(team, person, person.PCT_CNAME, "X");
    xml::AppendXmlChild(team, writer.AddTeamComposition(person, entry));
    xml::XmlNode* discipline = disciplines.CreateDiscipline(person);
    xml::XmlNode* event = document_->CreateElement("RegisteredEvent");
    xml::SetXmlAttribute(event, "Event", eventCode);
    xml::AppendXmlChild(discipline, event);
    xml::AppendXmlChild(team, discipline);
    xml::AppendXmlChild(competition, team);
  }
}

}  // namespace skx::feeds
