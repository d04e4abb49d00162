/*
 * Checks how registration numbers are handed out to entries, partners and officials, and which
 * person fields are filled along with them. A run starts one above the higher of two values: the
 * range start in the [CRSRange] section of the INI file and the highest number already stored for
 * that kind of person. The tests therefore write the ranges and prepare persons before the call,
 * then read the rows back. The INI path and the federation id maker outlive a test, so SetUp
 * installs them and TearDown resets them.
 */
#include "setup/registration/registration_numbers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "platform/os/paths.h"
#include "setup/persons/person_services.h"
#include "setup/scenario_folder.h"

namespace skx::setup {
namespace {

// Reads and writes persons of a scenario folder, with an INI file of the
// test's own and a federation id maker that shows what it was given.
class Registration : public testing::ScenarioTest {
 protected:
  explicit Registration(const char* scenario = "small-event") : ScenarioTest(scenario) {}
  void SetUp() override {
    ScenarioTest::SetUp();
    CopyText(IniFilePath, os::JoinPath(folder_.path(), "QEVSkorix.INI").c_str());
    // Gives an empty id for an empty number, else the number behind a 14-character prefix, long
    // enough to show where PCT_FEDID is cut.
    SetPersonServices({nullptr, [](const char* number) {
                         return number[0] == '\0' ? std::string()
                                                  : "ACCREDITATION-" + std::string(number);
                       }});
  }
  void TearDown() override {
    SetPersonServices({});
    IniFilePath[0] = '\0';
    ScenarioTest::TearDown();
  }
  void Ranges(const std::string& lines) {
    // Opening the stream truncates the file, so each call replaces the earlier ranges, and the
    // temporary closes it at the end of the statement.
    std::ofstream(os::NativePath(IniFilePath)) << "[CRSRange]\n" << lines;
  }
  static std::unique_ptr<store::PctRecord> Person(int32_t id) {
    auto person = std::make_unique<store::PctRecord>();
    EXPECT_EQ(store::PctAccess(id, store::ACCESS_READ, person.get()), 0) << id;
    return person;
  }
  static void Change(int32_t id, void (*change)(store::PctRecord*)) {
    auto person = Person(id);
    change(person.get());
    ASSERT_EQ(store::PctAccess(id, store::ACCESS_WRITE, person.get()), 0);
  }
  static std::string Number(int32_t id) { return Person(id)->PCT_REGNUM; }
};

class CoupleRegistration : public Registration {
 protected:
  CoupleRegistration() : Registration("ice-dance-event") {}
};

// Entries 1-8 of the small event are persons 9-16; persons 17-28 are judges.
TEST_F(Registration, SinglesStartAfterTheirRangeAndGetTheirCodes) {
  Ranges("StartCompetitors=5000\nStartOfficials=7000\n");
  // No competitor has a number yet, so the range start itself counts as the highest, and 5001 is
  // the first one given.
  EXPECT_EQ(HighestRegistrationNumber("PER", "CMP"), 5000);
  Change(17, [](store::PctRecord* p) { CopyText(p->PCT_REGNUM, "6500"); });  // a judge: not counted
  Change(12, [](store::PctRecord* p) { CopyText(p->PCT_REGNUM, "X12"); });   // no number
  // The id maker is given this field: 1234 makes an id of 18 characters, of which 16 are stored.
  Change(9, [](store::PctRecord* p) { CopyText(p->PCT_EXTDT, "1234"); });
  // The counter moves on for each entry, numbered or not: persons 9 to 11 get 5001 to 5003, 12
  // uses up 5004 while it keeps X12, and 13 gets 5005.
  ASSERT_EQ(SetRegistrationNumbers("PER", "CMP"), 0);
  EXPECT_EQ(Number(9), "5001");
  EXPECT_EQ(Number(12), "X12");  // kept, and its entry still used a number
  EXPECT_EQ(Number(13), "5005");
  EXPECT_EQ(Number(16), "5008");
  EXPECT_EQ(Number(17), "6500");  // officials are not entries
  EXPECT_EQ(HighestRegistrationNumber("PER", "CMP"), 5008);
  auto gruber = Person(9);
  EXPECT_EQ(gruber->PCT_ACCSTA, 'A');
  EXPECT_STREQ(gruber->PCT_ORGID, "AUT");
  EXPECT_STREQ(gruber->PCT_IOCID, "FSAUT11503200101");  // born 2001-03-15, male
  EXPECT_STREQ(gruber->PCT_FEDID, "ACCREDITATION-12");  // cut to 16
  // After the nation and one digit comes the birth date as day, month and year, here 20 02 2008.
  EXPECT_STREQ(Person(13)->PCT_IOCID, "FSSWE22002200801");
  EXPECT_STREQ(Person(13)->PCT_FEDID, "");
}

TEST_F(Registration, ARangeStartBelowTheHighestNumberIsPassedOver) {
  Ranges("StartCompetitors=5000\n");
  Change(14, [](store::PctRecord* p) { CopyText(p->PCT_REGNUM, "8000"); });
  EXPECT_EQ(HighestRegistrationNumber("PER", "CMP"), 8000);
  ASSERT_EQ(SetRegistrationNumbers("PER", "CMP"), 0);
  EXPECT_EQ(Number(9), "8001");
  EXPECT_EQ(Number(14), "8000");
  // Person 14 uses up 8006 while keeping 8000, which is why 15 gets 8007.
  EXPECT_EQ(Number(15), "8007");
  Ranges("");  // no range: from 0
  Change(14, [](store::PctRecord* p) { p->PCT_REGNUM[0] = '\0'; });
  EXPECT_EQ(HighestRegistrationNumber("PER", "JDG"), 0);
}

// Couples 9, 12, ... 24 are entered; their partners are persons 7 and 8, 10
// and 11, ...
TEST_F(CoupleRegistration, CouplesDrawFromTheTeamsRangeAndPartnersFromTheSingles) {
  Ranges("StartCompetitors=100\nStartTeams=300\n");
  Change(12, [](store::PctRecord* p) { p->PCT_PPCTID = 999; });  // names no person
  // Two counters run side by side, couples from 300 and partners from 100. Couple 12 still takes
  // 302, but its partner 999 uses no number, so 10 gets 103 and 13 gets 104.
  ASSERT_EQ(SetRegistrationNumbers("COU", ""), 0);
  EXPECT_EQ(Number(9), "301");
  EXPECT_EQ(Number(7), "101");
  EXPECT_EQ(Number(8), "102");
  EXPECT_EQ(Number(12), "302");
  EXPECT_EQ(Number(10), "103");
  EXPECT_EQ(Number(11), "");  // no longer a partner
  EXPECT_EQ(Number(13), "104");
  EXPECT_EQ(Number(24), "306");
  EXPECT_STREQ(Person(9)->PCT_IOCID, "");  // couples get no IOC-style code
  EXPECT_EQ(Person(9)->PCT_ACCSTA, 'A');
}

TEST_F(Registration, OfficialsAdvanceOnlyForNewNumbers) {
  Ranges("StartOfficials=900\n");
  Change(18, [](store::PctRecord* p) {
    CopyText(p->PCT_REGNUM, "950");
    CopyText(p->PCT_ORGID, "ISU");
    p->PCT_ACCSTA = 'X';
  });
  // Unlike an entry, an official who has a number doesn't move the counter. 950 beats the range
  // start 900, so 17 gets 951 and 19 gets 952, with no gap for 18.
  ASSERT_EQ(SetOfficialRegistrationNumbers("PER", "JDG"), 0);
  EXPECT_EQ(Number(17), "951");
  EXPECT_EQ(Number(19), "952");
  auto kept = Person(18);
  EXPECT_STREQ(kept->PCT_REGNUM, "950");
  EXPECT_STREQ(kept->PCT_ORGID, "ISU");
  EXPECT_EQ(kept->PCT_ACCSTA, 'X');
  auto berger = Person(17);
  EXPECT_EQ(berger->PCT_ACCSTA, 'A');
  EXPECT_STREQ(berger->PCT_ORGID, "AUT");
  EXPECT_STREQ(berger->PCT_FEDID, "");
  EXPECT_STREQ(Number(9).c_str(), "");
}

TEST_F(Registration, TestDataFillsNumberedPersonsOnly) {
  Change(9, [](store::PctRecord* p) {
    CopyText(p->PCT_REGNUM, "1");
    CopyText(p->PCT_IOCID, "OLD");
    CopyText(p->PCT_EXTDT, "77");
  });
  // Person 9 has a number, so the old code is overwritten while the number itself stays.
  ASSERT_EQ(SetTestCrsData("PER", "CMP"), 0);
  auto gruber = Person(9);
  EXPECT_STREQ(gruber->PCT_IOCID, "FSAUT11503200101");
  EXPECT_STREQ(gruber->PCT_FEDID, "ACCREDITATION-77");
  EXPECT_EQ(gruber->PCT_ACCSTA, 'A');
  EXPECT_STREQ(gruber->PCT_ORGID, "AUT");
  EXPECT_STREQ(gruber->PCT_REGNUM, "1");
  auto laine = Person(10);             // without number
  EXPECT_EQ(laine->PCT_ACCSTA, '\0');  // blank
  EXPECT_STREQ(laine->PCT_ORGID, "");
  EXPECT_STREQ(laine->PCT_IOCID, "");
}

// The table keeps birth dates whole or not at all; a record in memory may
// hold a part of one, which gives no IOC-style code when numbers are handed
// out.
TEST(RegistrationFields, APartialBirthDateGivesNoIocCode) {
  store::PctRecord person{};
  CopyText(person.PCT_TYPE, "PER");
  CopyText(person.PCT_AFUNCT, "CMP");
  CopyText(person.PCT_NAT, "AUT");
  CopyText(person.PCT_BDAY, "200103");
  person.PCT_ACCSTA = 'S';
  // PCT_REGNUM is empty, so the 5 is stored; the second call finds 9 there and ignores its 6.
  FillCrsPersonFields(&person, 5);
  EXPECT_STREQ(person.PCT_REGNUM, "5");
  EXPECT_STREQ(person.PCT_IOCID, "");
  EXPECT_EQ(person.PCT_ACCSTA, 'S');  // other letters stay
  CopyText(person.PCT_BDAY, "20010315");
  CopyText(person.PCT_REGNUM, "9");
  FillCrsPersonFields(&person, 6);
  EXPECT_STREQ(person.PCT_REGNUM, "9");
  // The record holds no gender, which gives the digit 2 after the nation.
  EXPECT_STREQ(person.PCT_IOCID, "FSAUT21503200101");
}

TEST_F(Registration, AMissingTagWritesNothing) {
  // Gives SetTestCrsData a person it would fill, so the blank PCT_ACCSTA at the end shows that it
  // wrote nothing.
  Change(9, [](store::PctRecord* p) { CopyText(p->PCT_REGNUM, "1"); });
  xbase::Table* const par = store::ParTable;
  store::ParTable = nullptr;
  EXPECT_EQ(SetRegistrationNumbers("PER", "CMP"), -1);
  store::ParTable = par;
  xbase::Table* const ope = store::OpeTable;
  store::OpeTable = nullptr;
  EXPECT_EQ(SetOfficialRegistrationNumbers("PER", "JDG"), -1);
  store::OpeTable = ope;
  xbase::Table* const pct = store::PctTable;
  store::PctTable = nullptr;
  EXPECT_EQ(HighestRegistrationNumber("PER", "CMP"), -1);
  EXPECT_EQ(SetRegistrationNumbers("PER", "CMP"), -1);
  EXPECT_EQ(SetOfficialRegistrationNumbers("PER", "JDG"), -1);
  EXPECT_EQ(SetTestCrsData("PER", "CMP"), -1);
  // Number and Person read through this table, so it has to be back before the checks below.
  store::PctTable = pct;
  EXPECT_EQ(Number(10), "");
  EXPECT_EQ(Number(17), "");
  EXPECT_EQ(Person(9)->PCT_ACCSTA, '\0');  // blank
}

}  // namespace
}  // namespace skx::setup
