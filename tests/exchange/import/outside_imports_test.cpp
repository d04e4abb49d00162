// The initial-download (ODF) and CRS message imports on small hand-written
// messages: what they add, update, skip and refuse.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/store/accessors.h"
#include "core/util/conversions.h"
#include "exchange/import/crs_import.h"
#include "exchange/import/odf_import.h"
#include "exchange/import/outside_messages.h"
#include "import_test_folder.h"
#include "platform/os/paths.h"

namespace skx::exchange {
namespace {

// Runs the two outside-message imports on a fresh working folder and judges them by what they
// leave behind: person rows, schedule rows, log lines and message boxes. A test seeds rows, writes
// the INI switch if it needs one, runs an import through the fixture's wrappers and reads the rows
// back by id or registration code. With Brenvolda 1 the ODF import adds what it does not find,
// otherwise it updates matched rows. Tables, log and boxes carry over from one import to the next
// within a test, so a test clears the log or the boxes before it looks at the later run alone.
std::string OutsideFixture(const std::string& name) { return ImportFixture("outside/" + name); }

// Serves both message families under the aliases OdfImport and CrsImport. The default empty
// scenario gives tables without rows, so a row count in a test covers just what it seeded and
// imported.
class OutsideImport : public ImportFolderTest {
 protected:
  explicit OutsideImport(std::string scenario = "") : ImportFolderTest(std::move(scenario)) {}

  // The text built here is the whole INI file. It ends inside [General], so further keys in `more`
  // need their own section header first, as "[ODFMessages]\nUniName=1\n" has.
  void SetBrenvolda(int value, const std::string& more = "") {
    WriteIni("[General]\nBrenvolda=" + std::to_string(value) + "\n" + more);
  }
  // The type must agree with the message's DocumentType, or the import is refused. The function
  // picks athletes (CMP) or officials (JDG) from a DT_PARTIC message and is empty for teams and
  // schedules. The recalculation question is answered by a callback that captures the flag by
  // value.
  ImportOutcome Odf(const std::string& path, const char* type, const char* function,
                    bool recalculate = false) {
    return ImportOdfPath(path.c_str(), type, function, [recalculate] { return recalculate; });
  }
  // Each call writes to the same odf.xml, so a test that needs two messages side by side has to
  // name its own files.
  ImportOutcome OdfText(const std::string& bytes, const char* type, const char* function) {
    folder_.Write("odf.xml", bytes);
    return Odf(folder_.File("odf.xml"), type, function);
  }
  // A CRS message needs no type or function from the caller: one call works through the athletes'
  // and the officials' lists alike.
  ImportOutcome CrsText(const std::string& bytes) {
    folder_.Write("crs.xml", bytes);
    return ImportCrsPath(folder_.File("crs.xml").c_str());
  }
  // Appends a person row of these names; its id.
  static int32_t AddRow(const char* type, const char* function, const char* given,
                        const char* family, const char* nation) {
    store::PctRecord person{};
    // The next id is one past the last one, so rows seeded in sequence have rising ids. Tests use
    // that to decide which of two similar persons a search by id meets first.
    person.PCT_ID = store::LastPctId() + 1;
    CopyText(person.PCT_TYPE, type);
    CopyText(person.PCT_AFUNCT, function);
    CopyText(person.PCT_GNAME, given);
    CopyText(person.PCT_FNAME, family);
    // The row bypasses the import, so the upper-case family name that an import derives (Berg
    // gives BERG) has to be filled in here.
    CopyText(person.PCT_FNAMEC, UpperText(family));
    CopyText(person.PCT_NAT, nation);
    person.PCT_STAT = 'A';
    // AppendBlank must come first: the write that follows passes -1 instead of an id and fills the
    // row just appended.
    EXPECT_EQ(store::PctTable->AppendBlank(), 0);
    EXPECT_EQ(store::PctAccess(-1, store::ACCESS_WRITE, &person), 0);
    return person.PCT_ID;
  }
  static void Update(const store::PctRecord& person) {
    // PctAccess takes a pointer it may write through, hence the copy of the const argument. The
    // whole record is written, so callers start from a row read with Person and change single
    // fields; a record built from nothing would blank the rest.
    store::PctRecord copy = person;
    ASSERT_EQ(store::PctAccess(person.PCT_ID, store::ACCESS_WRITE, &copy), 0);
  }
  // The persons of the table whose PCT_REGNUM is the code.
  static std::vector<store::PctRecord> ByRegistration(const std::string& code) {
    // Collects in PCT_ID order and passes over ids that cannot be read. Callers use .at(0), which
    // throws when nothing matched, so a missing person fails the test instead of reading past the
    // end.
    std::vector<store::PctRecord> found;
    for (int32_t id = 1; id <= store::LastPctId(); ++id) {
      store::PctRecord person{};
      if (store::PctAccess(id, store::ACCESS_READ, &person) == 0 && code == person.PCT_REGNUM)
        found.push_back(person);
    }
    return found;
  }
  // Searches everything logged since the last log_.clear(), so a line from an earlier import would
  // also satisfy it.
  bool Logged(const std::string& text) const { return log_.find(text) != std::string::npos; }
};

// One participant of a DT_PARTIC message.
std::string Participant(const std::string& attributes) {
  // MainFunctionId and Organisation are fixed here. The attributes passed in must not name them
  // again, since an XML element may not carry the same attribute twice.
  return "<Participant MainFunctionId=\"AA01\" Organisation=\"SWE\" " + attributes + "/>";
}
// The DocumentType is fixed too, so these texts go with "DT_PARTIC" in OdfText.
std::string Partic(const std::string& participants) {
  return "<OdfBody DocumentType=\"DT_PARTIC\"><Competition>" + participants +
         "</Competition></OdfBody>";
}

using OdfImport = OutsideImport;

TEST_F(OdfImport, CompetitorsAndOfficialsAreAddedWithBrenvolda1) {
  SetBrenvolda(1);
  ASSERT_EQ(Odf(OutsideFixture("odf_partic.xml"), "DT_PARTIC", "CMP"), ImportOutcome::kImported);
  // Athletes only, the cancelled one never stored.
  ASSERT_EQ(LiveRows(store::PctTable), 2);
  EXPECT_TRUE(Logged("DT_PARTIC: Canceled:  AA01 NOR LIND Karl"));
  const store::PctRecord anna = ByRegistration("1000101").at(0);
  EXPECT_STREQ(anna.PCT_TYPE, "PER");
  EXPECT_STREQ(anna.PCT_AFUNCT, "CMP");
  EXPECT_EQ(anna.PCT_STAT, 'A');
  EXPECT_EQ(anna.PCT_COMPOF, 'a');
  EXPECT_EQ(anna.PCT_GENDER, 'F');
  EXPECT_STREQ(anna.PCT_HEIGHM, "1.75");
  EXPECT_STREQ(anna.PCT_HEIGHF, "5'9\"");
  EXPECT_STREQ(anna.PCT_BDAY, "19980521");
  EXPECT_STREQ(anna.PCT_NAT, "SWE");
  EXPECT_STREQ(anna.PCT_FEDID, "SWE-1001");
  EXPECT_STREQ(anna.PCT_PPNAME, "Anna Maria Berg");
  EXPECT_STREQ(anna.PCT_NAMUNI, "");  // [ODFMessages] UniName 0
  EXPECT_EQ(anna.PCT_CURFLG, 1);
  EXPECT_STREQ(anna.PCT_FNAMEC, "BERG");  // derived names
  EXPECT_STREQ(ByRegistration("1000102").at(0).PCT_HEIGHM, "");

  // The same file again, now for officials: the two athletes stay and two officials join them,
  // which makes the four rows.
  ASSERT_EQ(Odf(OutsideFixture("odf_partic.xml"), "DT_PARTIC", "JDG"), ImportOutcome::kImported);
  ASSERT_EQ(LiveRows(store::PctTable), 4);  // officials only
  const store::PctRecord olga = ByRegistration("2000201").at(0);
  EXPECT_STREQ(olga.PCT_AFUNCT, "JDG");
  EXPECT_EQ(olga.PCT_COMPOF, 'b');
  EXPECT_STREQ(olga.PCT_NAT, "LAT");  // an official's Nationality
  EXPECT_STREQ(olga.PCT_ORGID, "ISU");
  EXPECT_EQ(olga.PCT_ACCSTA, 'B');
  EXPECT_EQ(ByRegistration("2000202").at(0).PCT_ACCSTA, 'R');
}

TEST_F(OdfImport, ParticipantFieldsFollowTheMessage) {
  // UniName=1 turns on the university name checked at the end of this test. In the test before,
  // which leaves the key out, PCT_NAMUNI stays empty.
  SetBrenvolda(1, "[ODFMessages]\nUniName=1\n");
  // Expected conversions, one participant per row. Height comes in centimetres: 175 is 1.75 m and
  // 68.9 inches, rounded to 69, so 5'9"; 200 is 78.7 inches, rounded to 79, so 6'7". Zero and
  // negative heights store nothing. A birth date loses its dashes and any time part. Gender W
  // becomes F, and a status word without a letter of its own leaves a blank.
  const struct {
    const char* attributes;
    char gender;
    const char* metres;
    const char* feet;
    const char* birth;
    char status;
  } cases[] = {
      {"Gender=\"W\" Height=\"175\" BirthDate=\"1998-05-21\" Status=\"ACTIVE\"", 'F', "1.75",
       "5'9\"", "19980521", 'A'},
      {"Gender=\"M\" Height=\"200\" BirthDate=\"19990102\" Status=\"DUB\"", 'M', "2.00", "6'7\"",
       "19990102", 'D'},
      {"Height=\"0\" Status=\"WAITING\"", ' ', "", "", "", ' '},
      {"Gender=\"X\" Height=\"-5\" BirthDate=\"1998-05-21T00:00\"", 'X', "", "", "19980521", ' '},
  };
  std::string participants;
  // The index serves as the registration code, by which the second loop finds the row again. The
  // given names G0 to G3 differ as well, so that no participant is matched to the one before.
  for (size_t i = 0; i < std::size(cases); ++i) {
    participants += Participant("Code=\"" + std::to_string(i) + "\" GivenName=\"G" +
                                std::to_string(i) + "\" FamilyName=\"F\" " + cases[i].attributes);
  }
  // The second Discipline has an IFId of its own, which shows that the first one supplies
  // PCT_FEDID.
  participants +=
      "<Participant MainFunctionId=\"AA01\" Code=\"U\" GivenName=\"U\" FamilyName=\"U\">"
      "<Discipline IFId=\"IF-U\"><DisciplineEntry Code=\"E_UNIVERSITY_NAME\" Value=\"Uni\"/>"
      "<DisciplineEntry Code=\"E_UNIVERSITY_CITY\" Value=\"Town\"/>"
      "<DisciplineEntry Code=\"E_UNIVERSITY_SHORTNAME\" Value=\"UT\"/></Discipline>"
      "<Discipline IFId=\"IF-second\"/></Participant>";
  ASSERT_EQ(OdfText(Partic(participants), "DT_PARTIC", "CMP"), ImportOutcome::kImported);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::vector<store::PctRecord> rows = ByRegistration(std::to_string(i));
    ASSERT_EQ(rows.size(), 1u) << i;
    // An unset one-letter field may be read back as a zero byte or a space; both count as blank
    // here and for the status below.
    const char gender = rows[0].PCT_GENDER == '\0' ? ' ' : rows[0].PCT_GENDER;
    EXPECT_EQ(gender, cases[i].gender) << i;
    EXPECT_STREQ(rows[0].PCT_HEIGHM, cases[i].metres) << i;
    EXPECT_STREQ(rows[0].PCT_HEIGHF, cases[i].feet) << i;
    EXPECT_STREQ(rows[0].PCT_BDAY, cases[i].birth) << i;
    const char status = rows[0].PCT_ACCSTA == '\0' ? ' ' : rows[0].PCT_ACCSTA;
    EXPECT_EQ(status, cases[i].status) << i;
  }
  const store::PctRecord university = ByRegistration("U").at(0);
  EXPECT_STREQ(university.PCT_FEDID, "IF-U");
  EXPECT_STREQ(university.PCT_NAMUNI, "Uni");
  EXPECT_STREQ(university.PCT_LOCUNI, "Town");
  EXPECT_STREQ(university.PCT_SHNUNI, "UT");
}

TEST_F(OdfImport, Brenvolda0OnlyUpdatesPersonsMatchedWithoutRegardToCase) {
  const std::string file = OutsideFixture("odf_partic.xml");
  // No INI file has been written, so this also shows that a missing Brenvolda key means updating
  // without adding.
  ASSERT_EQ(Odf(file, "DT_PARTIC", "CMP"), ImportOutcome::kImported);
  EXPECT_EQ(LiveRows(store::PctTable), 0);
  EXPECT_TRUE(Logged("DT_PARTIC: Not found:  AA01 SWE BERG Anna"));

  const int32_t anna = AddRow("PER", "CMP", "ANNA", "berg", "SWE");
  // This namesake from another nation has the lower id. A match that ignored the nation would
  // reach it before the French row and give it the code.
  const int32_t otherNation = AddRow("PER", "CMP", "Marc", "Dubois", "BEL");
  const int32_t marc = AddRow("PER", "CMP", "Marc", "Dubois", "FRA");
  store::PctRecord stored = Person(marc);
  CopyText(stored.PCT_HEIGHM, "1.80");
  CopyText(stored.PCT_HEIGHF, "5'11\"");
  Update(stored);
  // Without this the Found line could not be tied to the second run.
  log_.clear();
  ASSERT_EQ(Odf(file, "DT_PARTIC", "CMP"), ImportOutcome::kImported);
  EXPECT_EQ(LiveRows(store::PctTable), 3);
  // The found row's function stands between the colon and the message's AA01. The Not found and
  // Add lines have nothing there, which accounts for their two spaces.
  EXPECT_TRUE(Logged("DT_PARTIC: Found: CMP AA01 SWE BERG ANNA"));
  EXPECT_STREQ(Person(anna).PCT_REGNUM, "1000101");
  EXPECT_STREQ(Person(anna).PCT_GNAME, "Anna");  // the message's writing
  EXPECT_STREQ(Person(otherNation).PCT_REGNUM, "");
  EXPECT_STREQ(Person(marc).PCT_REGNUM, "1000102");
  EXPECT_STREQ(Person(marc).PCT_HEIGHM, "1.80");  // a height of 0 leaves the stored one
  EXPECT_STREQ(Person(marc).PCT_HEIGHF, "5'11\"");
}

TEST_F(OdfImport, AnOfficialStoredAsTdIsUpdatedButNotMatchedWhenAdding) {
  const int32_t td = AddRow("PER", "TD", "Hans", "Meier", "SUI");
  ASSERT_EQ(Odf(OutsideFixture("odf_partic.xml"), "DT_PARTIC", "JDG"), ImportOutcome::kImported);
  // In updating mode a JDG import accepts the stored TD row as this official. The count of one
  // shows that the other official of the file was not added.
  EXPECT_STREQ(Person(td).PCT_REGNUM, "2000202");
  EXPECT_EQ(LiveRows(store::PctTable), 1);

  SetBrenvolda(1);
  // In adding mode the TD row does not count as a match, so a JDG row with the same code is added
  // beside it. The TD row has the lower id and therefore comes first in the list.
  ASSERT_EQ(Odf(OutsideFixture("odf_partic.xml"), "DT_PARTIC", "JDG"), ImportOutcome::kImported);
  const std::vector<store::PctRecord> hans = ByRegistration("2000202");
  ASSERT_EQ(hans.size(), 2u);
  EXPECT_STREQ(hans[0].PCT_AFUNCT, "TD");
  EXPECT_STREQ(hans[1].PCT_AFUNCT, "JDG");
}

TEST_F(OdfImport, AMessageOfAnotherTypeImportsNothingAndSaysSo) {
  SetBrenvolda(1);
  ASSERT_EQ(Odf(OutsideFixture("odf_partic.xml"), "DT_PARTIC_TEAMS", ""), ImportOutcome::kRefused);
  EXPECT_TRUE(Logged("nothing was imported (it holds no element the import reads)"));
  // The right document type is not enough: a message without a single participant is refused as
  // well.
  ASSERT_EQ(OdfText("<OdfBody DocumentType=\"DT_PARTIC\"/>", "DT_PARTIC", "CMP"),
            ImportOutcome::kRefused);
  EXPECT_EQ(LiveRows(store::PctTable), 0);
}

TEST_F(OdfImport, CouplesGetTheirPartnersAndAreMatchedByThePartnersNames) {
  SetBrenvolda(1);
  // Both partners stand in the table with their registration codes before the team message is
  // read, because the couple's row has to end up holding their ids.
  const int32_t lisa = AddRow("PER", "CMP", "Lisa", "Moore", "CAN");
  const int32_t daniel = AddRow("PER", "CMP", "Daniel", "Hart", "CAN");
  store::PctRecord partner = Person(lisa);
  CopyText(partner.PCT_REGNUM, "3000301");
  Update(partner);
  // Loaded again before the next change, because Update writes the whole record and would
  // otherwise put Lisa's fields on her own row a second time.
  partner = Person(daniel);
  CopyText(partner.PCT_REGNUM, "3000302");
  Update(partner);
  ASSERT_EQ(Odf(OutsideFixture("odf_teams.xml"), "DT_PARTIC_TEAMS", ""), ImportOutcome::kImported);
  const store::PctRecord couple = ByRegistration("FSKXPAIRS---CAN01").at(0);
  EXPECT_STREQ(couple.PCT_TYPE, "COU");
  EXPECT_EQ(couple.PCT_PCTID, lisa);
  EXPECT_EQ(couple.PCT_PPCTID, daniel);
  EXPECT_STREQ(couple.PCT_IFCODE, "1");
  const store::PctRecord team = ByRegistration("FSKXTEAM----FIN01").at(0);
  EXPECT_STREQ(team.PCT_TYPE, "TEA");
  EXPECT_STREQ(team.PCT_CNAME, "Team Finland");

  // Updating: the couple is known by its partners' names in any case.
  SetBrenvolda(0);
  // NEWCODE is in no row yet, so the names alone can lead to the couple. The second team has the
  // same names under USA and must not match, which shows that the nation is compared too.
  folder_.Write("teams.xml",
                "<OdfBody DocumentType=\"DT_PARTIC_TEAMS\"><Competition>"
                "<Team Code=\"NEWCODE\" Organisation=\"CAN\" Name=\"Moore LISA / hart Daniel\"/>"
                "<Team Code=\"OTHER\" Organisation=\"USA\" Name=\"MOORE Lisa / HART Daniel\"/>"
                "</Competition></OdfBody>");
  log_.clear();
  ASSERT_EQ(Odf(folder_.File("teams.xml"), "DT_PARTIC_TEAMS", ""), ImportOutcome::kImported);
  EXPECT_STREQ(Person(couple.PCT_ID).PCT_REGNUM, "NEWCODE");
  EXPECT_TRUE(Logged("DT_PARTIC_TEAMS: Not found: USA MOORE Lisa / HART Daniel"));
  // Two partners, the couple and the Finnish team; the update added nothing.
  EXPECT_EQ(LiveRows(store::PctTable), 4);
}

TEST(OdfImportUnitCodes, NameTheCategoryKindAndSegment) {
  // What these codes show: after FSK comes the gender letter, then the event. In a TEAM code the
  // two letters at offset 22 choose the category (LD, MN, PR, DC) and the phase stands at offset
  // 26; in the others the phase stands at offset 22. QUAL gives segment 1, FNL gives 2 and
  // anything else -1. So "FNL-QUAL00" in a singles code is segment 2, because QUAL there lies at
  // offset 26. SINGLES with X names no category and is unknown.
  const struct {
    const char* code;
    bool known;
    char type;
    char gender;
    int32_t team;
    int32_t segment;
  } cases[] = {
      {"FSKXPAIRS-------------QUAL000100--", true, 'P', 'T', 0, 1},
      {"FSKXICEDANCE----------FNL-000100--", true, 'D', 'T', 0, 2},
      {"FSKXTEAM--------------LD--000100--", true, 'S', 'F', 1, -1},
      {"FSKXTEAM--------------MN--QUAL00--", true, 'S', 'M', 1, 1},
      {"FSKXTEAM--------------PR--FNL-00--", true, 'P', 'T', 1, 2},
      {"FSKXTEAM--------------DC--QUAL00--", true, 'D', 'T', 1, 1},
      {"FSKXTEAM--------------XX--QUAL00--", true, ' ', ' ', 1, 1},
      {"FSKWSINGLES-----------FNL-QUAL00--", true, 'S', 'F', 0, 2},
      {"FSKMSINGLES-----------QUAL000100--", true, 'S', 'M', 0, 1},
      {"FSKXSINGLES-----------QUAL000100--", false, ' ', ' ', 0, -1},
      {"CURWTEAM--------------QUAL000100--", false, ' ', ' ', 0, -1},
      {"", false, ' ', ' ', 0, -1},
  };
  for (const auto& c : cases) {
    UnitKind kind;
    ASSERT_EQ(UnitCodeKind(c.code, kind), c.known) << c.code;
    // For an unknown code the return value is all that counts; its other columns are not compared.
    if (!c.known) continue;
    EXPECT_EQ(kind.categoryType, c.type) << c.code;
    EXPECT_EQ(kind.gender, c.gender) << c.code;
    EXPECT_EQ(kind.teamCompetitionId, c.team) << c.code;
    EXPECT_EQ(kind.segmentNumber, c.segment) << c.code;
  }
}

class OdfImportSchedule : public OutsideImport {
 protected:
  // Schedule units are tied to segments that already exist, so these tests start from a scenario
  // with an event, categories and segments instead of empty tables.
  OdfImportSchedule() : OutsideImport("small-event") {}
  static store::TimRecord Schedule(int32_t id) {
    store::TimRecord row{};
    EXPECT_EQ(store::TimAccess(id, store::ACCESS_READ, &row), 0) << id;
    return row;
  }
};

TEST_F(OdfImportSchedule, UnitsSetTheirSegmentsScheduleRows) {
  // Women's qualifying (segment 4, row 2); women's "FNL" with "QUAL" is the
  // second segment (5, row 4); no pairs category; a curling code.
  ASSERT_EQ(Odf(OutsideFixture("odf_schedule.xml"), "DT_SCHEDULE", ""), ImportOutcome::kImported);
  const store::TimRecord qualifying = Schedule(2);
  EXPECT_STREQ(qualifying.TIM_DATE, "20260217");
  // Start times are seconds since midnight: 18:45:30 is 64800 + 2700 + 30 = 67530.
  EXPECT_EQ(qualifying.TIM_BEGTIM, 18 * 3600 + 45 * 60 + 30);
  EXPECT_EQ(qualifying.TIM_STATUS, 'c');
  EXPECT_EQ(qualifying.TIM_RESURF, 15 * 60);  // updating keeps the other times
  const store::TimRecord shortProgram = Schedule(4);
  EXPECT_STREQ(shortProgram.TIM_DATE, "20260219");
  EXPECT_EQ(shortProgram.TIM_STATUS, 'h');
  EXPECT_TRUE(Logged("DT_SCHEDULE: Found: Junior Women - Short Program"));
  EXPECT_TRUE(Logged("Event code FSKXPAIRS-------------QUAL000100-- failed"));
  EXPECT_TRUE(Logged("Event code FSKXCURLING-----------QUAL000100-- failed"));
  // Still the scenario's six rows: units that could not be placed are logged and add nothing.
  EXPECT_EQ(LiveRows(store::TimTable), 6);
}

TEST_F(OdfImportSchedule, Brenvolda1AddsMissingRowsAndResetsTheTimesOfFoundOnes) {
  // Pointing row 2 at segment 99 leaves segment 4 without a schedule row while the table keeps
  // six. The same message is then read in both modes: updating logs the missing row, adding
  // creates row 7.
  store::TimRecord moved = Schedule(2);
  moved.SCP_ID = 99;  // segment 4 loses its row
  ASSERT_EQ(store::TimAccess(2, store::ACCESS_WRITE, &moved), 0);
  SetBrenvolda(0);
  ASSERT_EQ(Odf(OutsideFixture("odf_schedule.xml"), "DT_SCHEDULE", ""), ImportOutcome::kImported);
  EXPECT_TRUE(Logged("DT_SCHEDULE: Not found: Junior Women - Qualifying Round"));
  EXPECT_EQ(LiveRows(store::TimTable), 6);

  SetBrenvolda(1);
  ASSERT_EQ(Odf(OutsideFixture("odf_schedule.xml"), "DT_SCHEDULE", ""), ImportOutcome::kImported);
  ASSERT_EQ(LiveRows(store::TimTable), 7);
  const store::TimRecord added = Schedule(7);
  EXPECT_EQ(added.SCP_ID, 4);
  EXPECT_EQ(added.EVT_ID, 1);
  EXPECT_STREQ(added.TIM_DATE, "20260217");
  EXPECT_EQ(added.TIM_JUDFST, 120);
  EXPECT_EQ(added.TIM_RESURF, 900);
  EXPECT_EQ(added.TIM_OUTSTA, 'A');
  EXPECT_EQ(added.TIM_INTCAT, 'b');
  // In adding mode a found row loses times set by hand, unlike in updating mode, where row 2 kept
  // its own in the test above.
  EXPECT_EQ(Schedule(4).TIM_RESURF, 900);  // found: reset to the defaults
  EXPECT_EQ(Schedule(4).TIM_JDW, 'F');
}

TEST_F(OdfImportSchedule, RecalculationLoadsEachListedSegmentWithItsOwnEvent) {
  // The same unit stands twice on purpose: the finished line must then appear twice, once for each
  // listed unit.
  folder_.Write(
      "twice.xml",
      "<OdfBody DocumentType=\"DT_SCHEDULE\"><Competition>"
      "<Unit Code=\"FSKMSINGLES-----------QUAL000100--\" StartDate=\"2026-02-12T11:00:00\""
      " ScheduleStatus=\"SCHEDULED\"/>"
      "<Unit Code=\"FSKMSINGLES-----------QUAL000100--\" StartDate=\"2026-02-12T11:00:00\""
      " ScheduleStatus=\"SCHEDULED\"/></Competition></OdfBody>");
  // The loaded ids name no event of the folder: the units' own event counts.
  block::Live->LoadedEventId = 77;
  block::Live->LoadedCategoryId = -1;
  block::Live->LoadedSegmentId = -1;
  ASSERT_EQ(Odf(folder_.File("twice.xml"), "DT_SCHEDULE", "", true), ImportOutcome::kImported);
  const std::string finished = "Senior Men - Qualifying Round finished";
  // The second search starts one character past the first hit, so it can succeed on a second line
  // alone.
  const size_t first = log_.find(finished);
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(log_.find(finished, first + 1), std::string::npos);
  // The import loads other segments for the recalculation, yet the loaded event id is the same
  // afterwards as before.
  EXPECT_EQ(block::Live->LoadedEventId, 77);
  EXPECT_EQ(Schedule(1).TIM_BEGTIM, 11 * 3600);

  // The lines of the first run would make the check for their absence fail. With the callback
  // answering false the schedule is still imported, but no segment is recalculated.
  log_.clear();
  ASSERT_EQ(Odf(folder_.File("twice.xml"), "DT_SCHEDULE", "", false), ImportOutcome::kImported);
  EXPECT_FALSE(Logged(finished));
}

using CrsImport = OutsideImport;

TEST_F(CrsImport, UpdatesExistingPersonsOnlyMatchingNamesWithCase) {
  const int32_t anna = AddRow("PER", "CMP", "Anna", "Berg", "SWE");
  const int32_t marc = AddRow("PER", "CMP", "Marc", "Dubois", "FRA");
  const int32_t olga = AddRow("PER", "JDG", "Olga", "Petrova", "LAT");
  // Marc starts with a height and a status so that one message can show both outcomes: the height
  // is replaced by 1.82, the status B survives.
  store::PctRecord stored = Person(marc);
  CopyText(stored.PCT_HEIGHM, "1.80");
  stored.PCT_ACCSTA = 'B';
  Update(stored);
  ASSERT_EQ(ImportCrsPath(OutsideFixture("crs_message.xml").c_str()), ImportOutcome::kImported);
  EXPECT_EQ(LiveRows(store::PctTable), 3);  // never adds
  // Both lists run, athletes first.
  const size_t athletes = log_.find("Found X01 message");
  ASSERT_NE(athletes, std::string::npos);
  EXPECT_LT(athletes, log_.find("Found X02 message"));

  const store::PctRecord a = Person(anna);
  EXPECT_STREQ(a.PCT_REGNUM, "1000101");  // not the one of another nation
  EXPECT_EQ(a.PCT_ACCSTA, 'C');
  EXPECT_STREQ(a.PCT_IOCID, "IOC-1");  // the first discipline
  EXPECT_STREQ(a.PCT_FEDID, "IF-1");
  EXPECT_STREQ(a.PCT_BDAY, "19980521");
  EXPECT_STREQ(a.PCT_MCATID, "W");
  EXPECT_EQ(a.PCT_COMPOF, 'a');
  const store::PctRecord m = Person(marc);
  EXPECT_STREQ(m.PCT_REGNUM, "1000102");  // "DUBOIS" is another name
  EXPECT_STREQ(m.PCT_HEIGHM, "1.82");
  EXPECT_EQ(m.PCT_ACCSTA, 'B');  // an unknown status word leaves it
  EXPECT_TRUE(Logged("X01: Not found: FRA DUBOIS Marc"));
  const store::PctRecord o = Person(olga);  // officials whatever the nation
  EXPECT_STREQ(o.PCT_REGNUM, "2000201");
  EXPECT_STREQ(o.PCT_NAT, "LAT");
  EXPECT_STREQ(o.PCT_ORGID, "ISU");
  EXPECT_EQ(o.PCT_COMPOF, 'b');
}

TEST_F(CrsImport, HeightsOfZeroLeaveTheStoredOnes) {
  const int32_t anna = AddRow("PER", "CMP", "Anna", "Berg", "SWE");
  store::PctRecord stored = Person(anna);
  // Both forms of the height are seeded, 1.60 m being 63 inches or 5'3", since a zero must leave
  // the metres and the feet alike.
  CopyText(stored.PCT_HEIGHM, "1.60");
  CopyText(stored.PCT_HEIGHF, "5'3\"");
  Update(stored);
  ASSERT_EQ(ImportCrsPath(OutsideFixture("crs_message.xml").c_str()), ImportOutcome::kImported);
  EXPECT_STREQ(Person(anna).PCT_HEIGHM, "1.60");
  EXPECT_STREQ(Person(anna).PCT_HEIGHF, "5'3\"");
}

TEST_F(CrsImport, CouplesAreMatchedByTheirPartnersNamesAndDeleteSetsTheStatus) {
  const int32_t lisa = AddRow("PER", "CMP", "Lisa", "Moore", "CAN");
  const int32_t daniel = AddRow("PER", "CMP", "Daniel", "Hart", "CAN");
  // A couple's row has no names of its own here. It can be recognised just through PCT_PCTID and
  // PCT_PPCTID, which are set below.
  const int32_t couple = AddRow("COU", "CMP", "", "", "CAN");
  const int32_t team = AddRow("TEA", "CMP", "", "", "FIN");
  store::PctRecord row = Person(couple);
  row.PCT_PCTID = lisa;
  row.PCT_PPCTID = daniel;
  Update(row);
  row = Person(team);
  CopyText(row.PCT_CNAME, "Team Finland");
  Update(row);
  const std::string lists = "<Message><OVRCRS_Team_Lists>";
  // Delete="N" gives status A; Y or no attribute at all gives C. The cases run in order on the
  // same row, and as the last two expect the same status, the changing Team_ID is what proves that
  // each message reached it.
  struct {
    const char* attributes;
    char status;
    const char* registration;
  } cases[] = {
      {"Team_ID=\"C1\" Delete=\"N\"", 'A', "C1"},
      {"Team_ID=\"C2\"", 'C', "C2"},
      {"Team_ID=\"C3\" Delete=\"Y\"", 'C', "C3"},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(
        CrsText(lists + "<OVRCRS_Team_List NOC=\"CAN\" Team_Name=\"MOORE Lisa / HART Daniel\" " +
                c.attributes + "/></OVRCRS_Team_Lists></Message>"),
        ImportOutcome::kImported);
    EXPECT_EQ(Person(couple).PCT_ACCSTA, c.status) << c.attributes;
    EXPECT_STREQ(Person(couple).PCT_REGNUM, c.registration) << c.attributes;
  }
  // Case counts, and synchronized teams are never matched.
  ASSERT_EQ(CrsText(lists + "<OVRCRS_Team_List NOC=\"CAN\" Team_Name=\"Moore Lisa / Hart Daniel\" "
                            "Team_ID=\"C4\" Delete=\"N\"/><OVRCRS_Team_List NOC=\"FIN\" "
                            "Team_Name=\"Team Finland\" Team_ID=\"T1\" Delete=\"N\"/>"
                            "</OVRCRS_Team_Lists></Message>"),
            ImportOutcome::kImported);
  // C3 is left from the last case of the loop. "Moore Lisa" does not match here although "MOORE
  // Lisa" did, whereas the ODF team import accepts names in any case. The import still counts as
  // done when no team was matched.
  EXPECT_STREQ(Person(couple).PCT_REGNUM, "C3");
  EXPECT_STREQ(Person(team).PCT_REGNUM, "");
}

// Outside files are refused whole, before anything is written.
TEST_F(OdfImport, UnusableFilesAreRefusedWithABoxAndNothingWritten) {
  // Adding mode makes the final count of zero rows meaningful: a file let through by mistake would
  // add a person.
  SetBrenvolda(1);
  const std::string partic = Partic(Participant("Code=\"1\" GivenName=\"A\" FamilyName=\"B\""));
  // The cut case drops the last 30 characters: the 24 of the two closing tags and the six of
  // ="B"/> before them, so the text ends in the middle of the Participant element.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"entity", "<!DOCTYPE OdfBody [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" +
                     partic.substr(0, 40) + "&x;" + partic.substr(40)},
      {"cut", partic.substr(0, partic.size() - 30)},
  };
  for (const Case& c : cases) {
    boxes_.clear();
    EXPECT_EQ(OdfText(c.bytes, "DT_PARTIC", "CMP"), ImportOutcome::kRefused) << c.what;
    EXPECT_EQ(CrsText(c.bytes), ImportOutcome::kRefused) << c.what;
    // One box from each of the two imports; the first belongs to the ODF one.
    ASSERT_EQ(boxes_.size(), 2u) << c.what;
    EXPECT_NE(boxes_[0].find("cannot be imported"), std::string::npos) << boxes_[0];
  }
  // Larger than the limit, however well formed it begins.
  {
    // The stream lives in its own block so that it is closed, and its bytes are in the file,
    // before the imports read it. Blanks after the root element are valid XML, so the size is the
    // sole reason to refuse: the file exceeds the limit by the length of the message.
    std::ofstream big(folder_.Native("big.xml"), std::ios::binary);
    big << partic;
    big << std::string(OUTSIDE_MESSAGE_LIMIT, ' ');
  }
  boxes_.clear();
  EXPECT_EQ(Odf(folder_.File("big.xml"), "DT_PARTIC", "CMP"), ImportOutcome::kRefused);
  EXPECT_EQ(ImportCrsPath(folder_.File("big.xml").c_str()), ImportOutcome::kRefused);
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_NE(boxes_[0].find("more than the 33554432"), std::string::npos) << boxes_[0];
  EXPECT_EQ(LiveRows(store::PctTable), 0);
  // A file that cannot be opened has an outcome of its own, apart from one that was read and
  // refused.
  EXPECT_EQ(Odf(folder_.File("missing.xml"), "DT_PARTIC", "CMP"), ImportOutcome::kUnreadable);
  // The same message, whole, is imported.
  ASSERT_EQ(OdfText(partic, "DT_PARTIC", "CMP"), ImportOutcome::kImported);
  EXPECT_EQ(LiveRows(store::PctTable), 1);
}

TEST_F(OdfImport, TextsAreCutToTheirFieldsAndNeverTakenAsFormats) {
  SetBrenvolda(1);
  const std::string longName(200, 'x');
  ASSERT_EQ(OdfText(Partic(Participant("Code=\"%s%n%s1234\" GivenName=\"" + longName +
                                       "\" FamilyName=\"%s%n\"")),
                    "DT_PARTIC", "CMP"),
            ImportOutcome::kImported);
  // The table was empty, so the first person added has PCT_ID 1.
  const store::PctRecord person = Person(1);
  EXPECT_EQ(std::string(person.PCT_GNAME), longName.substr(0, 30));
  EXPECT_EQ(std::string(person.PCT_REGNUM), "%s%n%s1234");
  // The log shows the family name in capitals, so %s%n appears as %S%N, and the given name as
  // already cut to 30 letters.
  EXPECT_TRUE(Logged("DT_PARTIC: Add:  AA01 SWE %S%N " + longName.substr(0, 30)));
  // Each cut names its cell when the import ends.
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_NE(boxes_[0].find("table PCT: PCT_GNAME stored as \"" + longName.substr(0, 30) +
                           "\" (cut to the field's 30 letters)\n"),
            std::string::npos)
      << boxes_[0];
  // A Code is compared as written: one the field cannot hold refuses the
  // file.
  boxes_.clear();
  // The code has 21 digits for a field of 20. Names may be cut, but a cut code could equal another
  // person's, so the whole file is refused.
  EXPECT_EQ(OdfText(Partic(Participant("Code=\"123456789012345678901\" GivenName=\"A\" "
                                       "FamilyName=\"B\"")),
                    "DT_PARTIC", "CMP"),
            ImportOutcome::kRefused);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_NE(boxes_[0].find("PCT_REGNUM \"123456789012345678901\" is longer than the field's 20 "
                           "letters, and a registration key is compared as written"),
            std::string::npos)
      << boxes_[0];
  // Just the person of the first message is there; the refused file added no row.
  EXPECT_EQ(LiveRows(store::PctTable), 1);
}

}  // namespace
}  // namespace skx::exchange
