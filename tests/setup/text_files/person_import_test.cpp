#include "setup/text_files/person_import.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "setup/scenario_folder.h"
#include "setup/text_files/text_fields.h"

namespace skx::setup {
namespace {

class PersonImport : public testing::SmallEventTest {
 protected:
  // Imports the fixture into event 1; the number of lines imported.
  int ImportFixture() {
    const std::string path = std::string(SKX_TEST_FIXTURES) + "/text_files/persons.TXT";
    std::FILE* file = std::fopen(path.c_str(), "rb");
    EXPECT_NE(file, nullptr);
    if (file == nullptr) return -1;
    const int imported = ImportPersonLines(file, 1);
    std::fclose(file);
    return imported;
  }
  static store::PctRecord Person(int32_t id) {
    store::PctRecord person{};
    EXPECT_EQ(store::PctAccess(id, store::ACCESS_READ, &person), 0) << id;
    return person;
  }
};

TEST(TextFields, BlankAfterTheLastField) {
  TextFields fields;
  EXPECT_EQ(FirstTextField(fields, "a||c"), "a");
  EXPECT_EQ(NextTextField(fields), "");
  EXPECT_EQ(NextTextField(fields), "c");
  EXPECT_EQ(NextTextField(fields), " ");
  EXPECT_EQ(NextTextField(fields), " ");
  EXPECT_EQ(fields.counter, 5);
  EXPECT_EQ(CountTextFields("a||c"), 3);
}

TEST_F(PersonImport, SinglesCouplesOfferingsAndOfficials) {
  const int32_t firstNew = store::LastPctId() + 1;  // 29
  EXPECT_EQ(ImportFixture(), 6);

  // A single with the existing club, entered in Senior Men.
  const store::PctRecord max = Person(firstNew);
  EXPECT_STREQ(max.PCT_REGNO, "AUT-1");
  EXPECT_STREQ(max.PCT_CNAME, "Max HUBER");
  EXPECT_STREQ(max.PCT_PSNAME, "Max HUBER");
  EXPECT_STREQ(max.PCT_TYPE, "PER");
  EXPECT_EQ(max.PCT_CLBID, 1);
  EXPECT_EQ(FindEntry(max.PCT_ID, 1), 9);
  store::ParRecord entry{};
  ASSERT_EQ(store::ParAccess(9, store::ACCESS_READ, &entry), 0);
  EXPECT_STREQ(entry.PAR_NAT, "AUT");
  EXPECT_STREQ(entry.PAR_CSNAM, "SCAUT");
  EXPECT_EQ(entry.PAR_CLBID, 1);

  // The couple: made by the F line with a new club, completed by the M
  // line, entered once into a category made for it.
  const int32_t anna = firstNew + 1, club = firstNew + 2, couple = firstNew + 3;
  const int32_t ivan = firstNew + 4;
  EXPECT_STREQ(Person(club).PCT_TYPE, "CLU");
  EXPECT_STREQ(Person(club).PCT_CNAME, "Moscow Club");
  const store::PctRecord pair = Person(couple);
  EXPECT_STREQ(pair.PCT_TYPE, "COU");
  EXPECT_EQ(pair.PCT_PCTID, anna);
  EXPECT_EQ(pair.PCT_PPCTID, ivan);
  EXPECT_STREQ(pair.PCT_PLNAME, "Anna SOKOLOVA / Ivan PETROV");
  EXPECT_STREQ(pair.PCT_PSNAME, "SOKOLOVA/PETROV");
  EXPECT_EQ(FindPersonByName("Sokolova / Petrov"), couple);
  const int32_t pairs = FindCategoryByName("Senior Pairs", 1);
  ASSERT_GT(pairs, 0);
  EXPECT_GT(FindEntry(couple, pairs), 0);
  EXPECT_EQ(FindEntry(anna, pairs), 0);

  // The judge: named with the title, an official of the event.
  const store::PctRecord judge = Person(firstNew + 5);
  EXPECT_STREQ(judge.PCT_CNAME, "Dr. Claire MOREAU");
  EXPECT_STREQ(judge.PCT_PSNAME, "Claire MOREAU");
  EXPECT_GT(FindEventOfficial(judge.PCT_ID, 1), 0);

  // The line of twelve fields made nothing and was logged.
  EXPECT_NE(log_.find("line 5 has 12 of 25 fields; skipped"), std::string::npos) << log_;
  // The line without key made a person of its own: no existing person
  // without key (the clubs of the event) was taken for it.
  const store::PctRecord noKey = Person(firstNew + 6);
  EXPECT_STREQ(noKey.PCT_FNAME, "Nokey");
  EXPECT_STREQ(noKey.PCT_CNAME, "Zo\xeb NOKEY");
  EXPECT_STREQ(Person(1).PCT_CNAME, "Austria Skating Club");
  EXPECT_GT(FindEntry(noKey.PCT_ID, 1), 0);
  // A name longer than its field is cut to it.
  EXPECT_STREQ(Person(firstNew + 7).PCT_FNAMEC, "A FAMILY NAME LONGER THAN THIR");
  EXPECT_EQ(store::LastPctId(), firstNew + 7);
}

// Importing the file again finds every person by key and the couple by
// name: no person is made, none changed, and nothing is entered twice.
TEST_F(PersonImport, KnownPersonsAreNeitherMadeNorChanged) {
  EXPECT_EQ(ImportFixture(), 6);
  const int32_t persons = store::LastPctId();
  const int32_t entries = store::LastParId();
  EXPECT_EQ(ImportFixture(), 6);
  // Only the keyless line makes its person again.
  EXPECT_EQ(store::LastPctId(), persons + 1);
  EXPECT_EQ(store::LastParId(), entries + 1);
}

TEST_F(PersonImport, FindersMatchWholeTexts) {
  EXPECT_EQ(FindPersonByName("Austria Skating Club"), 1);
  EXPECT_EQ(FindPersonByName("Austria Skating"), 0);
  EXPECT_EQ(FindPersonByRegNo(""), 0);
  EXPECT_EQ(FindPersonByRegNo(" "), 0);
  EXPECT_EQ(FindCategoryByName("Junior Women", 1), 2);
  EXPECT_EQ(FindCategoryByName("Junior Women", 2), 0);
  EXPECT_EQ(FindEntry(10, 1), 2);
  EXPECT_EQ(FindEntry(10, 2), 0);
}

// A file saved as UTF-8 (with or without its mark) gives the names as the
// tables hold them: letters they lack as their nearest; a Windows-1252 file
// is read as it stands.
TEST_F(PersonImport, Utf8AndWindows1252FilesGiveTheSameNames) {
  struct Case {
    const char* file;
    const char* stored;
  };
  const Case cases[] = {
      {"\xEF\xBB\xBFPOL-1|CMP|WA\xC5\x81\xC4\x98SA||M||\xC5\x81ukasz|L.|Wa\xC5\x82\xC4\x99sa|"
       "WA\xC5\x81\xC4\x98SA|20010203|AUT|SCAUT|Austria Skating Club|AUT|||||||||A|Senior Men\r\n",
       "Lukasz WALESA"},
      {"CZE-1|CMP|M\xC3\x9CLLER||F||Zo\xC3\xAB|Z.|M\xC3\xBCller|M\xC3\x9CLLER|20010203|AUT|SCAUT|"
       "Austria Skating Club|AUT|||||||||A|Senior Men\n",
       "Zo\xEB M\xDCLLER"},
      {"CZE-2|CMP|M\xDCLLER||F||Zo\xEB|Z.|M\xFCller|M\xDCLLER|20010203|AUT|SCAUT|"
       "Austria Skating Club|AUT|||||||||A|Senior Men\n",
       "Zo\xEB M\xDCLLER"},
  };
  for (const Case& c : cases) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::fputs(c.file, file);
    std::rewind(file);
    const int32_t id = store::LastPctId() + 1;
    EXPECT_EQ(ImportPersonLines(file, 1), 1) << c.stored;
    std::fclose(file);
    EXPECT_STREQ(Person(id).PCT_CNAME, c.stored);
  }
}

}  // namespace
}  // namespace skx::setup
