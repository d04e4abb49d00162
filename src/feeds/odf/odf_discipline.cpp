/*
 * Builds the XML that registers a person for his events, and looks up a person's stored bests.
 * CreateDisciplineWithEvents takes the node of CreateDiscipline, scans the participant table for
 * rows of the person or his couple, reads the category of each and then hangs RegisteredEvent
 * nodes under the discipline. The codes are made from the loaded event, category and segment of
 * the competition block, so these must be loaded first. Nodes come from the writer's document and
 * are returned for the caller to append.
 */
#include "feeds/odf/odf_discipline.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/table_handles.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_tree_ops.h"
#include "feeds/odf/odf_competitor.h"
#include "osis/osis_values.h"
#include "platform/os/ini.h"
#include "setup/rows/rows_by_key.h"
#include "shared/codes/result_codes.h"

namespace skx::feeds {

namespace {

bool IsType(const store::PctRecord& person, const char* type) {
  return std::strcmp(person.PCT_TYPE, type) == 0;
}

// A best in points, "-" when there is none.
std::string BestText(int32_t hundredths) {
  // Zero or less counts as no best, so a cleared BstRecord prints "-" in all six places.
  return hundredths > 0 ? osis::PointsText(hundredths) : std::string("-");
}

// Where the bests of one event stand in BST_nPBSCR, in the order they are
// written: season bests of short, free and total, then personal bests.
struct BestColumn {
  const char* code;
  const char* position;
  // Personal bests stand at 0, 1 and 3 and season bests four places higher at 4, 5 and 7; places 2
  // and 6 are not written.
  int index;
};
constexpr BestColumn kBestColumns[] = {
    {"SB", "2", 4}, {"SB", "1", 5}, {"SB", "0", 7}, {"PB", "2", 0}, {"PB", "1", 1}, {"PB", "0", 3},
};

// The participant rows of the person: his own entries and his couple's.
struct PersonRow {
  store::ParRecord entry;
  // Cleared when the person could not be read; the empty type then matches nobody in BelongsTo.
  store::PctRecord person;  // the entry's person: the skater or the couple
};

// A couple's row belongs to both partners: with PCT_PCTID 10 and PCT_PPCTID 11 it matches persons
// 10 and 11. A row of a type other than COU or PER belongs to no one.
bool BelongsTo(const store::PctRecord& rowPerson, int32_t personId) {
  if (IsType(rowPerson, "COU"))
    return rowPerson.PCT_PCTID == personId || rowPerson.PCT_PPCTID == personId;
  return IsType(rowPerson, "PER") && rowPerson.PCT_ID == personId;
}

// Keeps the selected tag and row of a table while it is walked.
class KeepPosition {
 public:
  // The table may be null; the destructor then does nothing. Otherwise it must outlive this
  // object.
  explicit KeepPosition(xbase::Table* table) : table_(table) {
    if (table_ == nullptr) return;
    tag_ = table_->SelectedTag();
    row_ = table_->RecNo();
  }
  ~KeepPosition() {
    // The tag is put back before the row, so that the row is the last thing set. Failures are
    // dropped because a destructor has no way to report them.
    if (table_ == nullptr) return;
    (void)table_->SelectTag(tag_);
    (void)table_->Go(row_);
  }
  // A copy would restore the position a second time, possibly after the table had been moved on
  // purpose.
  KeepPosition(const KeepPosition&) = delete;
  KeepPosition& operator=(const KeepPosition&) = delete;

 private:
  xbase::Table* table_;
  int tag_ = -1;
  int32_t row_ = 0;
};

}  // namespace

// Each call loads the whole table, so a call per person costs a full scan each time. The read's
// result is ignored, so a caller cannot tell a failed read from a person without bests.
store::BstRecord FindPersonBests(int32_t personId) {
  std::vector<store::BstRecord> rows;
  (void)setup::ReadAllRows(store::BstTable, "BST_ID", store::BstAccess, rows);
  for (const store::BstRecord& row : rows)
    if (row.PCT_ID == personId) return row;
  return store::BstRecord{};
}

xml::XmlNode* OdfDisciplineWriter::CreateDiscipline(const store::PctRecord& person) {
  xml::XmlNode* discipline = document_.CreateElement("Discipline");
  xml::SetXmlAttribute(discipline, "Code",
                       MakeRscCodeByLevel(block::LoadedEvent, block::LoadedCategory,
                                          block::CurrentSegment, 'E', true));
  if (person.PCT_FEDID[0] != '\0') xml::SetXmlAttribute(discipline, "IFId", person.PCT_FEDID);
  // The switch is off when the key is missing. Only the university name is tested, so an empty
  // city or short name still gets its entry.
  if (os::IniReadInt(IniFilePath, "ODFMessages", "UniName", 0) == 1 &&
      person.PCT_NAMUNI[0] != '\0') {
    for (int n = 1; n <= 3; ++n) xml::AppendXmlChild(discipline, CreateDisciplineEntry(person, n));
  }
  return discipline;
}

xml::XmlNode* OdfDisciplineWriter::CreateDisciplineEntry(const store::PctRecord& person, int n) {
  static const char* const kCodes[] = {"E_UNIVERSITY_NAME", "E_UNIVERSITY_CITY",
                                       "E_UNIVERSITY_SHORTNAME"};
  const char* values[] = {person.PCT_NAMUNI, person.PCT_LOCUNI, person.PCT_SHNUNI};
  xml::XmlNode* entry = document_.CreateElement("DisciplineEntry");
  xml::SetXmlAttribute(entry, "Type", "ENTRY");
  // Guards both arrays, which are indexed by n - 1. Any other n yields an entry with Type alone.
  if (n >= 1 && n <= 3) {
    xml::SetXmlAttribute(entry, "Code", kCodes[n - 1]);
    xml::SetXmlAttribute(entry, "Value", values[n - 1]);
  }
  return entry;
}

xml::XmlNode* OdfDisciplineWriter::CreateDisciplineWithEvents(const store::PctRecord& person) {
  xml::XmlNode* discipline = CreateDiscipline(person);
  // Declared ahead of the table scan, so the position is restored on every way out, the early
  // return included.
  KeepPosition keep(store::ParTable);
  std::vector<store::ParRecord> entries;
  (void)setup::ReadAllRows(store::ParTable, "PAR_ID", store::ParAccess, entries);

  std::vector<PersonRow> rows;
  for (const store::ParRecord& entry : entries) {
    PersonRow row{entry, {}};
    if (store::PctAccess(entry.PCT_ID, store::ACCESS_READ, &row.person) != 0) row.person = {};
    if (BelongsTo(row.person, person.PCT_ID)) rows.push_back(row);
  }
  std::vector<store::CatRecord> categories;
  bool inTeamCategory = false;
  for (const PersonRow& row : rows) {
    store::CatRecord category{};
    if (store::CatAccess(row.entry.CAT_ID, store::ACCESS_READ, &category) != 0) return discipline;
    inTeamCategory = inTeamCategory || category.TEC_ID > 0;
    categories.push_back(category);
  }
  // Needs all rows and categories, hence the separate loops before anything is written. One row
  // with TEC_ID 7 gives true; the same row beside an individual entry gives false, because there
  // are two rows.
  const bool onlyTeam = rows.size() == 1 && inTeamCategory;

  for (size_t k = 0; k < rows.size(); ++k) {
    const store::PctRecord& rowPerson = rows[k].person;
    store::BstRecord bests{};
    const bool hasBests = store::BstAccess(rowPerson.PCT_ID, store::ACCESS_READ, &bests) == 0;
    if (!hasBests) bests = {};
    // A couple's row is registered whatever its status; a single person's row is left out when
    // PCT_STAT is 'D'.
    if (IsType(rowPerson, "COU") || rowPerson.PCT_STAT != 'D')
      xml::AppendXmlChild(discipline, CreateRegisteredEvent(categories[k], bests, rowPerson,
                                                            hasBests, false, onlyTeam));
    if (onlyTeam)
      xml::AppendXmlChild(discipline, CreateRegisteredEvent(categories[k], bests, rowPerson,
                                                            hasBests, true, false));
  }
  return discipline;
}

xml::XmlNode* OdfDisciplineWriter::CreateRegisteredEvent(const store::CatRecord& category,
                                                         const store::BstRecord& bests,
                                                         const store::PctRecord& person,
                                                         bool hasBests, bool notParticipating,
                                                         bool onlyTeam) {
  xml::XmlNode* event = document_.CreateElement("RegisteredEvent");
  xml::SetXmlAttribute(
      event, "Event",
      MakeRscCodeByLevel(block::LoadedEvent, &category, block::CurrentSegment, 'C', true));
  const auto add = [&](xml::XmlNode* entry) { xml::AppendXmlChild(event, entry); };
  if (hasBests) {
    add(CreateEventEntry(document_, "ENTRY", "RANK_WLD", std::to_string(bests.PCT_WSRANK)));
    add(CreateEventEntry(document_, "ENTRY", "RANK_PTS", std::to_string(bests.PCT_WSPTS)));
    const char type = category.CAT_TYPE;
    // Types S and T get their bests in each case, P and D only for a team-only skater or the
    // not-participating event. A 'P' category with both flags false therefore carries just the two
    // world standing entries.
    if (type == 'S' || type == 'T' || notParticipating ||
        ((type == 'P' || type == 'D') && onlyTeam)) {
      for (const BestColumn& column : kBestColumns)
        add(CreateEventEntryPos(document_, "ENTRY", column.code, column.position,
                                BestText(bests.BST_nPBSCR[column.index])));
    }
  }
  if (category.TEC_ID > 0 && !notParticipating) {
    std::vector<store::TemRecord> members;
    (void)setup::ReadRowsByNumber(store::TemTable, "PCT_ID", &store::TemRecord::PCT_ID,
                                  person.PCT_ID, store::TemAccess, members, 1);
    // Only the first team member row of this person or couple decides; no row means no substitute
    // mark.
    if (!members.empty() && members.front().TEM_SUB != 0)
      add(CreateEventEntry(document_, "ENTRY", "SUBSTITUTE", "Y"));
    if (IsType(person, "COU"))
      add(CreateEventEntry(document_, "ENTRY", "E_COUPLE_ID", person.PCT_REGNUM));
  }
  if (notParticipating) add(CreateEventEntry(document_, "ENTRY", "E_IRM", "NP"));
  return event;
}

}  // namespace skx::feeds
