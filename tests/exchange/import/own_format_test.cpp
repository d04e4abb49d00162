// Files of the program's own format walked into the tables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/store/natural_key_stores.h"
#include "import_test_folder.h"
#include "setup/rows/rows_by_key.h"

namespace skx::exchange {
namespace {

// Imports files in the program's own XML format and reads the store tables back to see what was
// kept. The helpers fetch rows by key, by name or as a whole table, so the tests can follow links
// through the ids this database gave out. Settings are written with WriteIni before the import
// they are meant for; what the operator is shown gathers in boxes_, the log text in log_. Several
// tests import one file twice to show that rows are matched instead of added.
class OwnFormat : public ImportFolderTest {
 protected:
  // The key goes into a zeroed record, which the read then fills, so the lookup runs with every
  // other key field at 0. A missing element fails the test but does not stop it: the caller still
  // gets a record.
  static store::ElmRecord StoredElement(char group, const char* shortName) {
    store::ElmRecord element{};
    element.ELM_GROUP = group;
    CopyText(element.ELM_SNAME, shortName);
    EXPECT_EQ(store::StoreElmByCode(store::ACCESS_READ, &element), 0);
    return element;
  }
  // Reads the record anew on each call, so a check after an import sees what the import wrote and
  // not an earlier copy.
  static store::CfgRecord Config() {
    store::CfgRecord config{};
    EXPECT_EQ(store::CfgAccess(0, store::ACCESS_READ, &config), 0);
    return config;
  }
  // The person of that complete name; PCT_ID 0 when none.
  static store::PctRecord PersonNamed(const char* name) {
    for (int32_t id = 1; id <= store::LastPctId(); ++id) {
      store::PctRecord person{};
      // Ids whose read fails are passed over, so gaps in the numbering do no harm. With equal
      // names the lowest id wins.
      if (store::PctAccess(id, store::ACCESS_READ, &person) == 0 &&
          std::strcmp(person.PCT_CNAME, name) == 0)
        return person;
    }
    return {};
  }
  // Record is deduced from the access function when a plain function is passed. A lambda needs it
  // spelled out, since deduction does not look through the conversion to a function pointer.
  template <typename Record>
  static std::vector<Record> Rows(xbase::Table* table, const char* tag,
                                  int32_t (*access)(int32_t, char, Record*)) {
    std::vector<Record> rows;
    EXPECT_EQ(setup::ReadAllRows(table, tag, access, rows), 0);
    return rows;
  }
};

TEST_F(OwnFormat, ElementListStoresElementsLevelsFeaturesAndItsVersion) {
  // With CalculateSov=0 the import keeps the grade values of the file. The setting has to be in
  // place before the import runs; the next test leaves it out and gets computed values.
  WriteIni("[General]\nCalculateSov=0\n");
  ASSERT_EQ(Import(ImportFixture("element_list.xml")), ImportOutcome::kImported);
  store::ElmRecord toeloop = StoredElement('S', "3T");
  EXPECT_STREQ(toeloop.ELM_NAME, "Triple Toeloop");
  // Values are in hundredths, so 420 is 4.20. Index 5 holds the base value and the grades lie
  // around it: 6 is grade +1, 4 is grade -1.
  EXPECT_EQ(toeloop.ELM_VAL[5], 420);
  EXPECT_EQ(toeloop.ELM_VAL[6], 40);  // kept as the file has it
  EXPECT_EQ(store::ElmTable->RecordCount(), 3);
  std::vector<store::EllRecord> levels = Rows(store::EllTable, "ELL_ID", store::EllAccess);
  ASSERT_EQ(levels.size(), 1u);
  // The level must point to the id its element has in this table, which is why the element is
  // looked up again here.
  EXPECT_EQ(levels[0].ELL_ELM_ID, StoredElement('T', "I").ELM_ID);
  EXPECT_STREQ(levels[0].ELL_DETAIL, "I1+kpYYN");
  std::vector<store::DgrRecord> features = Rows(store::DgrTable, "DGR_ID", store::DgrAccess);
  ASSERT_EQ(features.size(), 1u);
  EXPECT_STREQ(features[0].DGR_NAME, "Hold");
  EXPECT_EQ(features[0].DGR_POINTS, 5);
  EXPECT_STREQ(Config().CFG_ELVER, "ISU 2026/27");
  EXPECT_EQ(Config().CFG_ELMOD, 0);

  // The loop's grade -1 is positive: the operator is warned, the element
  // stored all the same.
  ASSERT_EQ(boxes_.size(), 1u) << boxes_[0];
  EXPECT_NE(boxes_[0].find("Element: Triple Loop (3Lo)\nGroup: Singles\n"), std::string::npos);
  EXPECT_EQ(StoredElement('S', "3Lo").ELM_VAL[4], 49);

  // A second import finds the elements by group, short name and calculation
  // group and keeps their ids.
  const int32_t id = toeloop.ELM_ID;
  ASSERT_EQ(Import(ImportFixture("element_list.xml")), ImportOutcome::kImported);
  EXPECT_EQ(store::ElmTable->RecordCount(), 3);
  EXPECT_EQ(StoredElement('S', "3T").ELM_ID, id);
}

TEST_F(OwnFormat, ScaleOfValuesIsRecomputedFromTheBaseValueByDefault) {
  ASSERT_EQ(Import(ImportFixture("element_list.xml")), ImportOutcome::kImported);
  store::ElmRecord toeloop = StoredElement('S', "3T");
  // 420 * 10 / 100 = 42, where the file itself has 40.
  EXPECT_EQ(toeloop.ELM_VAL[6], 42);  // grade +1: 10 % of 4.20
  // The file's positive 49 is replaced by a computed negative value, so the warning of the test
  // above does not appear.
  EXPECT_EQ(StoredElement('S', "3Lo").ELM_VAL[4], -49);
  EXPECT_TRUE(boxes_.empty()) << (boxes_.empty() ? "" : boxes_[0]);
}

// The version attributes count when the root element is the very first node. A declaration or a
// comment ahead of it hides them: "V 2" and "V 3" are not stored, and the list is marked as
// changed just as if it had no version.
TEST_F(OwnFormat, TheFirstNodeDecidesWhetherTheElementListCountsAsChanged) {
  struct Case {
    const char* file;
    int32_t changed;
    const char* version;
    const char* systemVersion;
  } cases[] = {
      {"<QEVSkorix syselm_version=\"SYS 7\"><Element_List/></QEVSkorix>", 0, "", "SYS 7"},
      {"<QEVSkorix><Element_List/></QEVSkorix>", 1, "", ""},
      {"<?xml version=\"1.0\"?><QEVSkorix elm_version=\"V 2\"><Element_List/></QEVSkorix>", 1, "",
       ""},
      {"<!-- list --><QEVSkorix elm_version=\"V 3\"><Element_List/></QEVSkorix>", 1, "", ""},
  };
  for (const Case& c : cases) {
    store::CfgRecord config = Config();
    // Both versions are emptied and the mark set to 5, which no case expects. Each expected 0 or 1
    // must therefore come from the import of that case, not from the one before.
    config.CFG_ELVER[0] = config.CFG_SELVER[0] = '\0';
    config.CFG_ELMOD = 5;
    ASSERT_EQ(store::CfgAccess(0, store::ACCESS_WRITE, &config), 0);
    ASSERT_EQ(ImportText(c.file), ImportOutcome::kImported) << c.file;
    EXPECT_EQ(Config().CFG_ELMOD, c.changed) << c.file;
    EXPECT_STREQ(Config().CFG_ELVER, c.version) << c.file;
    EXPECT_STREQ(Config().CFG_SELVER, c.systemVersion) << c.file;
  }
}

TEST_F(OwnFormat, EventFileStoresTheSegmentUnderThisDatabasesIds) {
  ASSERT_EQ(Import(ImportFixture("event.xml")), ImportOutcome::kImported);
  std::vector<store::EvtRecord> events = Rows(store::EvtTable, "EVT_ID", store::EvtAccess);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].EVT_ID, 1);
  EXPECT_STREQ(events[0].EVT_NAME, "Autumn Cup");
  std::vector<store::CatRecord> categories = Rows(store::CatTable, "CAT_ID", store::CatAccess);
  ASSERT_EQ(categories.size(), 1u);
  EXPECT_EQ(categories[0].EVT_ID, 1);
  std::vector<store::ScpRecord> segments = Rows(store::ScpTable, "SCP_ID", store::ScpAccess);
  ASSERT_EQ(segments.size(), 1u);
  const store::ScpRecord& segment = segments[0];
  EXPECT_EQ(segment.CAT_ID, categories[0].CAT_ID);
  // The segment sits in the second slot of the category while the first stays 0, so slots are
  // filled by the segment's number and not in order of arrival.
  EXPECT_EQ(categories[0].CAT_SCPIDn[0], 0);
  EXPECT_EQ(categories[0].CAT_SCPIDn[1], segment.SCP_ID);  // relinked by SCP_NWCAT
  EXPECT_EQ(categories[0].CAT_LSCPID, segment.SCP_ID);

  // The panel's seats name the officials' new ids; a seat without an
  // official of the file keeps its id.
  EXPECT_EQ(segment.SCP_JIDnn[0], PersonNamed("Judge One").PCT_ID);
  EXPECT_EQ(segment.SCP_JIDnn[1], PersonNamed("Judge Two").PCT_ID);
  EXPECT_EQ(segment.SCP_JIDnn[2], 999);

  const store::PctRecord solo = PersonNamed("Solo SKATER");
  const store::PctRecord couple = PersonNamed("Ann PAIR / Bob PAIR");
  const store::PctRecord ann = PersonNamed("Ann PAIR");
  const store::PctRecord bob = PersonNamed("Bob PAIR");
  // Clubs are rows of the person table too, so a club link is compared with the PCT_ID of the row
  // bearing the club's name.
  EXPECT_EQ(solo.PCT_CLBID, PersonNamed("Home Club").PCT_ID);
  // The couple is a row of its own that points to its partners: PCT_PCTID to the first, PCT_PPCTID
  // to the second.
  EXPECT_EQ(couple.PCT_PCTID, ann.PCT_ID);
  EXPECT_EQ(couple.PCT_PPCTID, bob.PCT_ID);
  EXPECT_EQ(couple.PCT_CLBID, PersonNamed("Pair Club").PCT_ID);
  EXPECT_EQ(ann.PCT_CLBID, couple.PCT_CLBID);
  EXPECT_EQ(PersonNamed("Third Member").PCT_ID, 0);  // a third partner is not kept

  // Each performance belongs to the participant the file names by PAR_ID,
  // whatever the order of the lists.
  std::vector<store::ParRecord> entries = Rows(store::ParTable, "PAR_ID", store::ParAccess);
  ASSERT_EQ(entries.size(), 2u);
  // PrfAccess takes a fourth argument, which Rows cannot pass on; the lambda fixes it at 0. It
  // captures nothing, as it must to convert to a function pointer.
  std::vector<store::PrfRecord> performances = Rows<store::PrfRecord>(
      store::PrfTable, "PRF_ID",
      [](int32_t id, char mode, store::PrfRecord* r) { return store::PrfAccess(id, mode, r, 0); });
  ASSERT_EQ(performances.size(), 2u);
  for (const store::PrfRecord& performance : performances) {
    EXPECT_EQ(performance.SCP_ID, segment.SCP_ID);
    store::ParRecord entry{};
    ASSERT_EQ(store::ParAccess(performance.PAR_ID, store::ACCESS_READ, &entry), 0);
    // Goes from the performance over its participant to the person: start number 1 must lead to
    // the couple, the other one to the single skater.
    EXPECT_EQ(entry.PCT_ID, performance.PRF_STNUM == 1 ? couple.PCT_ID : solo.PCT_ID);
  }

  store::PelRecord planned{};
  // Planned elements are read by the person's id, not by an id of their own.
  ASSERT_EQ(store::PelAccess(solo.PCT_ID, store::ACCESS_READ, &planned), 0);
  EXPECT_STREQ(planned.PEL_nNAEnn[0][0], "3A");
  store::TimRecord time{};
  ASSERT_EQ(store::TimAccessBySegment(segment.SCP_ID, store::ACCESS_READ, &time), 0);
  EXPECT_EQ(time.EVT_ID, 1);
  // Times of day are stored as seconds since midnight: 14:30 is 52200.
  EXPECT_EQ(time.TIM_BEGTIM, 14 * 3600 + 30 * 60);
  std::vector<store::MotRecord> roster = Rows(store::MotTable, "MOT_ID", store::MotAccess);
  ASSERT_EQ(roster.size(), 3u);  // the single skater and the couple's two partners

  // The same file again matches every row instead of adding one.
  const int persons = LiveRows(store::PctTable);
  ASSERT_EQ(Import(ImportFixture("event.xml")), ImportOutcome::kImported);
  EXPECT_EQ(LiveRows(store::PctTable), persons);
  EXPECT_EQ(LiveRows(store::ParTable), 2);
  EXPECT_EQ(LiveRows(store::PrfTable), 2);
  EXPECT_EQ(LiveRows(store::ScpTable), 1);
  EXPECT_EQ(LiveRows(store::EvtTable), 1);
}

TEST_F(OwnFormat, ASegmentWithoutItsCategoryAsksForEventAndCategory) {
  const std::string segmentOnly =
      "<QEVSkorix><Segment SCP_ID=\"8\" SCP_NAME=\"Short Program\" SCP_TYPE=\"S\" "
      "SCP_NWCAT=\"2\" SCP_JID01=\"3\"/></QEVSkorix>";
  // A cancelled choice still ends as kImported, so the outcome does not tell whether anything was
  // stored. The empty tables below do.
  ASSERT_EQ(ImportText(segmentOnly), ImportOutcome::kImported);  // the choice is cancelled
  EXPECT_EQ(LiveRows(store::ScpTable), 0);
  EXPECT_EQ(LiveRows(store::EvtTable), 0);
}

TEST_F(OwnFormat, PersonListsLinkCouplesPartnersClubsAndPlannedElements) {
  ASSERT_EQ(Import(ImportFixture("persons.xml")), ImportOutcome::kImported);
  const store::PctRecord couple = PersonNamed("Cat ALDER / Dan BIRCH");
  const store::PctRecord cat = PersonNamed("Cat ALDER");
  const store::PctRecord dan = PersonNamed("Dan BIRCH");
  const store::PctRecord club = PersonNamed("Ice Club");
  EXPECT_EQ(couple.PCT_PCTID, cat.PCT_ID);
  EXPECT_EQ(couple.PCT_PPCTID, dan.PCT_ID);
  EXPECT_EQ(couple.PCT_CLBID, club.PCT_ID);
  // The couple's club goes to PCT_CLBID alone; the second club field stays 0.
  EXPECT_EQ(couple.PCT_PCLBID, 0);
  EXPECT_EQ(cat.PCT_CLBID, club.PCT_ID);
  EXPECT_EQ(PersonNamed("Eve CEDAR").PCT_CLBID, 0);  // an athlete without a club list
  store::PelRecord planned{};
  ASSERT_EQ(store::PelAccess(couple.PCT_ID, store::ACCESS_READ, &planned), 0);
  EXPECT_STREQ(planned.PEL_nNAEnn[0][0], "2A");
  // The couple, its two partners, Eve CEDAR and the club make five rows.
  EXPECT_EQ(LiveRows(store::PctTable), 5);
}

TEST_F(OwnFormat, AFoundPersonIsOverwrittenAndNoneIsMadeWhenCreationIsOff) {
  // J-1 is the registration number the judge's file below carries; it is what ties that file to
  // this row.
  const int32_t known = AddPerson("PER", "", "J-1", "Old Name");
  WriteIni("[General]\nXMLImportPCT=0\n");
  ASSERT_EQ(Import(ImportFixture("persons.xml")), ImportOutcome::kImported);
  // The known row is still the only one: neither the athletes nor the club of the file were added.
  EXPECT_EQ(LiveRows(store::PctTable), 1);
  EXPECT_NE(log_.find("PCT Not Found (NO NEW RECORD!): Eve CEDAR"), std::string::npos);
  const std::string judge =
      "<QEVSkorix><Official_List><Person PCT_TYPE=\"PER\" PCT_REGNO=\"J-1\" "
      "PCT_CNAME=\"New Name\"/></Official_List></QEVSkorix>";
  ASSERT_EQ(ImportText(judge), ImportOutcome::kImported);
  // The names differ, so the row was found without them. It keeps its id and takes the new name,
  // which shows that the setting stops new rows but not updates.
  EXPECT_STREQ(Person(known).PCT_CNAME, "New Name");
}

// A text longer than its field is cut to it and letters the tables lack
// become the nearest ones: the person is stored all the same, and the end of
// the import names each such cell by its line, element, table and field.
TEST_F(OwnFormat, TextsCutOrChangedAreStoredAndNamedWhenTheImportEnds) {
  std::string given;
  // 31 letters for a field of 30. Each takes two bytes in UTF-8, yet 30 of them are kept as l, so
  // the limit applies to converted letters and not to the bytes of the file.
  for (int i = 0; i < 31; ++i) given += "\u0142";  // ł
  const std::string file =
      "<QEVSkorix><Official_List>\n<Person PCT_TYPE=\"PER\" PCT_REGNO=\"J-1\" PCT_GNAME=\"" +
      given +
      "\" PCT_FNAME=\"\u0391\u03B8\u03AE\u03BD\u03B1\" PCT_CNAME=\"\uFF21nna\" "
      "PCT_SNAME=\"Zo\u00EB\"/>\n</Official_List></QEVSkorix>";
  ASSERT_EQ(ImportText(file), ImportOutcome::kImported);
  ASSERT_EQ(LiveRows(store::PctTable), 1);
  const store::PctRecord person = Person(1);
  EXPECT_EQ(std::string(person.PCT_GNAME), std::string(30, 'l'));
  // Five Greek letters give five question marks, one for each letter and not for each byte.
  EXPECT_STREQ(person.PCT_FNAME, "?????");
  // The full-width A has a plain A as its nearest letter, so nothing is lost but the cell is still
  // named as changed.
  EXPECT_STREQ(person.PCT_CNAME, "Anna");
  EXPECT_STREQ(person.PCT_SNAME, "Zo\xEB");  // as written: not named

  // Three changed cells share one box, shown for the import as a whole.
  ASSERT_EQ(boxes_.size(), 1u);
  const std::string& box = boxes_[0];
  const std::string changed =
      "letters the tables lack became the nearest they hold, ? where they have none";
  // The given name was both cut and converted. Its two reasons stand in one pair of brackets, the
  // cut first, parted by a semicolon.
  const std::string lines[] = {
      "line 2, element Person, table PCT: PCT_GNAME stored as \"" + std::string(30, 'l') +
          "\" (cut to the field's 30 letters; " + changed + ")",
      "line 2, element Person, table PCT: PCT_FNAME stored as \"?????\" (" + changed + ")",
      "line 2, element Person, table PCT: PCT_CNAME stored as \"Anna\" (" + changed + ")"};
  for (const std::string& line : lines) {
    EXPECT_NE(box.find(line + "\n"), std::string::npos) << box;
    EXPECT_NE(log_.find("Stored other than written: " + line), std::string::npos) << log_;
  }
  EXPECT_EQ(box.find("PCT_SNAME"), std::string::npos);
  EXPECT_NE(box.find("stored 3 texts other than as written"), std::string::npos) << box;

  // A file whose texts all fit shows nothing.
  boxes_.clear();
  ASSERT_EQ(ImportText("<QEVSkorix><Official_List><Person PCT_TYPE=\"PER\" PCT_REGNO=\"J-1\" "
                       "PCT_CNAME=\"Anna\"/></Official_List></QEVSkorix>"),
            ImportOutcome::kImported);
  EXPECT_TRUE(boxes_.empty());
}

// A file of many such cells does not make a box of thousands of lines.
TEST_F(OwnFormat, TheBoxNamesTheFirstHundredCellsAndTheLogEveryOne) {
  std::string file = "<QEVSkorix><Official_List>\n";
  for (int i = 1; i <= 101; ++i)
    file += "<Person PCT_TYPE=\"PER\" PCT_REGNO=\"J-" + std::to_string(i) +
            "\" PCT_CNAME=\"\u03A9\"/>\n";
  ASSERT_EQ(ImportText(file + "</Official_List></QEVSkorix>"), ImportOutcome::kImported);
  ASSERT_EQ(boxes_.size(), 1u);
  const std::string& box = boxes_[0];
  EXPECT_NE(box.find("stored 101 texts other than as written"), std::string::npos) << box;
  EXPECT_NE(box.find("line 101, element Person"), std::string::npos) << box;
  EXPECT_EQ(box.find("line 102,"), std::string::npos) << box;
  EXPECT_NE(box.find("... and 1 more, named in the log.\n"), std::string::npos) << box;
  EXPECT_NE(log_.find("Stored other than written: line 102, element Person, table PCT: PCT_CNAME "
                      "stored as \"?\""),
            std::string::npos);
}

TEST_F(OwnFormat, VerificationGroupsAreMatchedByNameAndTypesAndKeepTheirRules) {
  ASSERT_EQ(Import(ImportFixture("verification_rules.xml")), ImportOutcome::kImported);
  // The second import must find the group of the first. Were it added again, there would be two
  // groups and four rules below.
  ASSERT_EQ(Import(ImportFixture("verification_rules.xml")), ImportOutcome::kImported);
  std::vector<store::WbgRecord> groups = Rows(store::WbgTable, "WBG_ID", store::WbgAccess);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].WBG_ID, 3);  // ids 1 and 2 are the built-in rule sets
  std::vector<store::WbpRecord> rules = Rows(store::WbpTable, "WBP_ID", store::WbpAccess);
  ASSERT_EQ(rules.size(), 2u);
  // The rules must hold the id the group has in this database, also after the second import.
  for (const store::WbpRecord& rule : rules) EXPECT_EQ(rule.WBP_WBG_ID, 3);
}

}  // namespace
}  // namespace skx::exchange
