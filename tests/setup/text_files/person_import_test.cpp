#include "setup/text_files/person_import.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "platform/os/paths.h"
#include "setup/scenario_folder.h"
#include "setup/text_files/text_fields.h"
#include "support/build_folders.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace skx::setup {
namespace {

class PersonImport : public testing::SmallEventTest {
 protected:
  // Imports the fixture into event 1; the number of lines imported.
  int ImportFixture() {
    const std::string path = support::FixturePath("text_files/persons.TXT");
    std::FILE* file = std::fopen(os::NativePath(path).c_str(), "rb");
    EXPECT_NE(file, nullptr);
    if (file == nullptr) return -1;
    const int imported = ImportPersonLines(file, 1);
    std::fclose(file);
    return imported;
  }
  // Imports the bytes as a file into event 1; the number of lines imported.
  static int ImportBytes(const std::string& bytes) {
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    if (file == nullptr) return -1;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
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
  EXPECT_EQ(FindPersonByName("COU", "Sokolova / Petrov"), couple);
  const int32_t pairs = FindCategoryByName("Senior Pairs", 1);
  ASSERT_GT(pairs, 0);
  EXPECT_GT(FindEntry(couple, pairs), 0);
  EXPECT_EQ(FindEntry(anna, pairs), 0);

  // The judge: named with the title, an official of the event.
  const store::PctRecord judge = Person(firstNew + 5);
  EXPECT_STREQ(judge.PCT_CNAME, "Dr. Claire MOREAU");
  EXPECT_STREQ(judge.PCT_PSNAME, "Claire MOREAU");
  EXPECT_GT(FindEventOfficial(judge.PCT_ID, 1), 0);

  // The line of twelve fields made nothing, was logged and shown.
  EXPECT_NE(log_.find("line 5 has 12 of 25 fields; skipped"), std::string::npos) << log_;
  ASSERT_EQ(logBoxes_.size(), 1u);
  EXPECT_EQ(logBoxes_[0],
            "Lines imported: 6. Not imported:\nline 5 has 12 of 25 fields\nStored other than as "
            "written:\nline 7, field 10, table PCT: PCT_FNAMEC stored as \"A FAMILY NAME LONGER "
            "THAN THIR\" (cut to the field's 30 letters)");
  // The line without key made a person of its own: no existing person
  // without key (the clubs of the event) was taken for it.
  const store::PctRecord noKey = Person(firstNew + 6);
  EXPECT_STREQ(noKey.PCT_FNAME, "Nokey");
  EXPECT_STREQ(noKey.PCT_CNAME, "Zo\xeb NOKEY");
  EXPECT_STREQ(Person(1).PCT_CNAME, "Austria Skating Club");
  EXPECT_GT(FindEntry(noKey.PCT_ID, 1), 0);
  // A name longer than its field is cut to it, and named (above).
  EXPECT_STREQ(Person(firstNew + 7).PCT_FNAMEC, "A FAMILY NAME LONGER THAN THIR");
  EXPECT_EQ(store::LastPctId(), firstNew + 7);
}

// Importing the file again finds every person and the couple by their
// keys: no person is made, none changed, and nothing is entered twice.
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
  EXPECT_EQ(FindPersonByName("CLU", "Austria Skating Club"), 1);
  EXPECT_EQ(FindPersonByName("CLU", "Austria Skating"), 0);
  // A name finds only rows of its own kind.
  EXPECT_EQ(FindPersonByName("PER", "Austria Skating Club"), 0);
  EXPECT_EQ(FindPersonByName("PER", "Lukas Gruber"), 9);
  EXPECT_EQ(FindPersonByName("COU", "Lukas Gruber"), 0);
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

// UTF-16 little endian with its mark, as a spreadsheet's "Unicode text".
std::string Utf16Le(std::u16string_view text) {
  std::string out = "\xFF\xFE";
  for (const char16_t c : text) {
    out += static_cast<char>(c & 0xFF);
    out += static_cast<char>(c >> 8);
  }
  return out;
}

// A spreadsheet's "Unicode text" is read as the tables' loader reads it; a
// line it cannot read (too few fields, a zero) is shown by its line and
// logged, and never stored as a person without a name.
TEST_F(PersonImport, Utf16FilesAreReadAndUnreadableLinesShownByTheirLine) {
  const std::u16string line =
      u"POL-2|CMP|WA\u0141\u0118SA||M||\u0141ukasz|L.|Wa\u0142\u0119sa|WA\u0141\u0118SA|20010203|"
      u"AUT|SCAUT|Austria Skating Club|AUT|||||||||A|Senior Men\r\n";
  const int32_t id = store::LastPctId() + 1;
  EXPECT_EQ(ImportBytes(Utf16Le(u"\r\n" + line + u"SHORT|CMP|X\r\n" +
                                std::u16string(u"Z|CMP|\0|", 9) + u"||||||||||||||||||||||\r\n")),
            1);
  EXPECT_STREQ(Person(id).PCT_CNAME, "Lukasz WALESA");
  EXPECT_EQ(store::LastPctId(), id);
  ASSERT_EQ(logBoxes_.size(), 1u);
  EXPECT_EQ(logBoxes_[0].substr(0, logBoxes_[0].find("\nStored")),
            "Lines imported: 1. Not imported:\nline 3 has 3 of 25 fields\nline 4 holds a "
            "zero byte");
  EXPECT_NE(log_.find("ImportPersonsText: line 4 holds a zero byte; skipped"), std::string::npos)
      << log_;
}

// The file of the hostile-lines scenario: empty rows are skipped, a line
// that names nobody, holds a control character or a nameless couple is not
// imported, a line is read whole whatever its length, and every text stored
// other than as written is named by its line and field.
TEST_F(PersonImport, EveryLineIsReadWholeAndEveryChangeNamed) {
  const std::string path =
      support::SourcePath("tests/scenarios/text_files_hostile.files/persons.TXT");
  std::FILE* file = std::fopen(os::NativePath(path).c_str(), "rb");
  ASSERT_NE(file, nullptr) << path;
  const int32_t first = store::LastPctId() + 1;
  EXPECT_EQ(ImportPersonLines(file, 1), 10);
  std::fclose(file);
  const std::string lacks =
      " (letters the tables lack became the nearest they hold, ? where they have none)";
  const std::string noName =
      " gives the person no name (the given name and the family name in capitals, fields 7 and "
      "10, are empty)";
  const std::string named[] = {
      "line 5, field 7, table PCT: PCT_GNAME stored as \"Lukasz\"" + lacks,
      "line 5, field 8, table PCT: PCT_GNAMEI stored as \"L.\"" + lacks,
      "line 5, field 9, table PCT: PCT_FNAME stored as \"Walesa\"" + lacks,
      "line 5, field 10, table PCT: PCT_FNAMEC stored as \"WALESA\"" + lacks,
      "line 6, field 7, table PCT: PCT_GNAME stored as \"?????\"" + lacks,
      "line 6, field 25, table CAT: CAT_NAME stored as \"????????\"" + lacks,
      "line 7, field 6, table PCT: PCT_TITLE stored as \"Prof. Dr.\" (cut to the field's 10 "
      "letters)",
      "line 8, field 7, table PCT: PCT_GNAME stored as \"" + std::string(30, 'G') +
          "\" (cut to the field's 30 letters)",
      "line 8, field 9, table PCT: PCT_FNAME stored as \"" + std::string(30, 'F') +
          "\" (cut to the field's 30 letters)",
      "line 8, field 10, table PCT: PCT_FNAMEC stored as \"" + std::string(30, 'C') +
          "\" (cut to the field's 30 letters)",
      "line 8, table PCT: PCT_CNAME stored as \"" + std::string(30, 'G') + " " +
          std::string(29, 'C') + "\" (cut to the field's 60 letters)",
      "line 9, field 25, table CAT: CAT_NAME stored as \"Senior Men of a category name sixty "
      "letters long X\" (cut to the field's 50 letters)",
      "line 10, field 26: \"extra\" dropped (a line holds 25 fields)",
      "line 12, field 7, table PCT: PCT_GNAME stored as \"Anna???\"" + lacks,
      // Entered into the category found by the name as cut.
      "line 15, field 25, table CAT: CAT_NAME stored as \"Senior Men of a category name sixty "
      "letters long X\" (cut to the field's 50 letters)",
  };
  std::string box = "Lines imported: 10. Not imported:\nline 2" + noName + "\nline 3" + noName +
                    "\nline 11, field 7 (PCT_GNAME) holds the control character U+0001 at its "
                    "character 2\nline 14 gives its couple or team (field 16) no name (field 19 "
                    "is empty)\nStored other than as written:";
  for (const std::string& text : named) {
    box += "\n" + text;
    EXPECT_NE(log_.find("ImportPersonsText: " + text + "\n"), std::string::npos) << text;
  }
  ASSERT_EQ(logBoxes_.size(), 1u);
  EXPECT_EQ(logBoxes_[0], box);
  EXPECT_NE(log_.find("ImportPersonsText: line 11, field 7 (PCT_GNAME) holds the control "
                      "character U+0001 at its character 2; skipped"),
            std::string::npos);

  // Ten persons, none without a name; the line of 528 characters entered
  // its person in Senior Men, blanks of every kind read past.
  EXPECT_EQ(store::LastPctId(), first + 9);
  EXPECT_STREQ(Person(first).PCT_CNAME, "Lena LONG");
  EXPECT_GT(FindEntry(first, 1), 0);
  EXPECT_STREQ(Person(first + 3).PCT_CNAME, "Prof. Dr. Hans MEIER");
  EXPECT_STREQ(Person(first + 8).PCT_CNAME, "Mia BLANK");
  EXPECT_GT(FindCategoryByName("????????", 1), 0);
  const int32_t cut = FindCategoryByName("Senior Men of a category name sixty letters long X", 1);
  EXPECT_GT(cut, 0);
  EXPECT_GT(FindEntry(first + 9, cut), 0);
}

// A control character anywhere in a line keeps the line out, named by its
// field and code point as the table loader names it.
TEST_F(PersonImport, ControlCharactersKeepTheLineOut) {
  const std::string tail = "|20010203|AUT||||||||||||A|Senior Men\n";
  const struct {
    std::string line;
    const char* says;
  } cases[] = {
      {"K1|CMP|||M||A\x1B"
       "B|A.|Esc|ESC" +
           tail,
       "line 1, field 7 (PCT_GNAME) holds the control character U+001B at its character 2"},
      {"K2|CMP|||M||Del|D.|Mu\x7Fster|MUSTER" + tail,
       "line 1, field 9 (PCT_FNAME) holds the control character U+007F at its character 3"},
      {"K3|CMP|||M||Tab|T.|Tab|TAB\t" + tail,
       "line 1, field 10 (PCT_FNAMEC) holds the control character U+0009 at its character 4"},
      {"K4|CMP|||M||C1|C.|C1|C\xC2\x85" + tail,
       "line 1, field 10 (PCT_FNAMEC) holds the control character U+0085 at its character 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.says);
    logBoxes_.clear();
    const int32_t persons = store::LastPctId();
    EXPECT_EQ(ImportBytes(c.line), 0);
    EXPECT_EQ(store::LastPctId(), persons);
    ASSERT_EQ(logBoxes_.size(), 1u);
    EXPECT_EQ(logBoxes_[0], std::string("Lines imported: 0. Not imported:\n") + c.says);
  }
}

// A file the import cannot read as one encoding imports nothing: the data
// folder stays byte for byte as it was, and the box says why.
TEST_F(PersonImport, AFileInNoOneEncodingImportsNothing) {
  const std::string windows =
      "CZE-3|CMP|M\xDCLLER||F||Zo\xEB|Z.|M\xFCller|M\xDCLLER|20010203|AUT|SCAUT|"
      "Austria Skating Club|AUT|||||||||A|Senior Men\n";
  const std::string utf8 =
      "CZE-4|CMP|M\xC3\x9CLLER||F||Zo\xC3\xAB|Z.|M\xC3\xBCller|M\xC3\x9CLLER|20010203|AUT|SCAUT|"
      "Austria Skating Club|AUT|||||||||A|Senior Men\n";
  struct Case {
    std::string bytes;
    std::string says;
  } const cases[] = {
      {utf8 + windows,
       "The person file was not imported: it mixes UTF-8 and Windows-1252: line 2, column 12 "
       "holds the byte DC, which is no UTF-8, and line 1 holds UTF-8 (\"\xDC\")"},
      {Utf16Le(u"CZE-5|CMP|X\r\n") + "x",
       "The person file was not imported: it is UTF-16 of an odd number of bytes"},
      {"CZE-6|CMP|\x90|" + windows, "holds the byte 90 at line 1, column 11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    logBoxes_.clear();
    const auto before = support::FolderContents(data_);
    EXPECT_EQ(ImportBytes(c.bytes), 0);
    EXPECT_TRUE(support::FolderContents(data_) == before);
    ASSERT_EQ(logBoxes_.size(), 1u);
    EXPECT_NE(logBoxes_[0].find(c.says), std::string::npos) << logBoxes_[0];
  }
}

// A couple, team or club is looked up by its name among the rows of its own
// kind: a skater or judge of that name is never taken for it, nor changed.
TEST_F(PersonImport, ANameFindsOnlyRowsOfItsOwnKind) {
  const std::string lines =
      "AUT-51|CMP|KERN||F||Eva|E.|Kern|KERN|20010203|AUT||||P9|COU|GRU|Lukas Gruber|||||A|"
      "Senior Pairs\n"
      "FIN-52|CMP|SALO||M||Ville|V.|Salo|SALO|20010203|FIN||||T9|TEA|LAI|Mikko Laine|||||A|"
      "Team\n"
      "AUT-53|CMP|ROTH||M||Tim|T.|Roth|ROTH|20010203|AUT|BER|Anna Berger|AUT||||||||||\n";
  const int32_t first = store::LastPctId() + 1;
  EXPECT_EQ(ImportBytes(lines), 3);
  EXPECT_TRUE(logBoxes_.empty());
  // The skaters and the judge of those names are as they were.
  EXPECT_STREQ(Person(9).PCT_PLNAME, "Lukas GRUBER");
  EXPECT_STREQ(Person(9).PCT_PSNAME, "L. GRUBER");
  EXPECT_STREQ(Person(10).PCT_PLNAME, "Mikko LAINE");
  EXPECT_STREQ(Person(17).PCT_TYPE, "PER");
  // The couple, the team and the club were made, and the entries are theirs.
  const int32_t couple = first + 1, team = first + 3, club = first + 5;
  EXPECT_STREQ(Person(couple).PCT_TYPE, "COU");
  EXPECT_STREQ(Person(couple).PCT_CNAME, "Lukas Gruber");
  EXPECT_EQ(Person(couple).PCT_PCTID, first);
  EXPECT_STREQ(Person(team).PCT_TYPE, "TEA");
  EXPECT_STREQ(Person(team).PCT_CNAME, "Mikko Laine");
  EXPECT_STREQ(Person(club).PCT_TYPE, "CLU");
  EXPECT_EQ(Person(first + 4).PCT_CLBID, club);
  const int32_t pairs = FindCategoryByName("Senior Pairs", 1);
  EXPECT_GT(FindEntry(couple, pairs), 0);
  EXPECT_EQ(FindEntry(9, pairs), 0);
  EXPECT_GT(FindEntry(team, FindCategoryByName("Team", 1)), 0);
  EXPECT_EQ(FindEntry(10, FindCategoryByName("Team", 1)), 0);
  EXPECT_EQ(store::LastPctId(), club);
}

// A registration key identifies its person as written: a key the table
// cannot hold as written (longer than its field, a letter it lacks) refuses
// its line, quoted as written, and never finds another person.
TEST_F(PersonImport, ARegistrationKeyIsComparedAsWritten) {
  const std::string key(34, 'K');
  const std::string tail = "|CMP|X||M||Hans|H.|Huber|HUBER|20010203|AUT||||||||||||A|Senior Men\n";
  const int32_t first = store::LastPctId() + 1;
  EXPECT_EQ(ImportBytes(key + tail + key + "XYZ" + tail + "POL-l1" + tail +
                        "POL-\xC5\x82"
                        "1" +
                        tail),
            2);
  EXPECT_EQ(store::LastPctId(), first + 1);
  ASSERT_EQ(logBoxes_.size(), 1u);
  EXPECT_EQ(logBoxes_[0],
            "Lines imported: 2. Not imported:\nline 2, field 1 (PCT_REGNO) \"" + key +
                "XYZ\" is longer than the field's 34 letters, and a registration key is "
                "compared as written\nline 4, field 1 (PCT_REGNO) \"POL-<U+0142>1\" holds "
                "letters the tables lack, and a registration key is compared as written");
}

// A birth date is stored as the date it names, read from yyyymmdd or ISO
// yyyy-mm-dd; any other text refuses its line by field 11, as the table
// loader refuses a bad date.
TEST_F(PersonImport, ABirthDateIsStoredOrItsLineRefused) {
  const auto line = [](const std::string& key, const std::string& date) {
    return key + "|CMP|X||M||Hans|H.|Huber|HUBER|" + date + "|AUT||||||||||||A|Senior Men\n";
  };
  const int32_t first = store::LastPctId() + 1;
  EXPECT_EQ(ImportBytes(line("D1", "20010203") + line("D2", "2001-02-03") + line("D3", "") +
                        line("D4", "03.02.2001") + line("D5", "20011332") + line("D6", "2001") +
                        line("D7", "abcdefgh") + line("D8", "2001-02-30") +
                        line("D9", "2001-02-03T00:00")),
            3);
  EXPECT_STREQ(Person(first).PCT_BDAY, "20010203");
  EXPECT_STREQ(Person(first + 1).PCT_BDAY, "20010203");
  EXPECT_STREQ(Person(first + 2).PCT_BDAY, "");
  EXPECT_EQ(store::LastPctId(), first + 2);
  std::string box = "Lines imported: 3. Not imported:";
  const char* refused[][2] = {{"4", "03.02.2001"}, {"5", "20011332"},   {"6", "2001"},
                              {"7", "abcdefgh"},   {"8", "2001-02-30"}, {"9", "2001-02-03T00:00"}};
  for (const auto& r : refused)
    box += std::string("\nline ") + r[0] + ", field 11 (PCT_BDAY) \"" + r[1] +
           "\" is no date (yyyymmdd: 20260212, or 2026-02-12)";
  ASSERT_EQ(logBoxes_.size(), 1u);
  EXPECT_EQ(logBoxes_[0], box);
}

// A couple or team given without its key is not made: the line is imported
// for its person, and the end box says that its couple fields were not used.
TEST_F(PersonImport, CoupleFieldsWithoutAKeyAreNamed) {
  const int32_t first = store::LastPctId() + 1;
  EXPECT_EQ(ImportBytes("AUT-61|CMP|KERN||F||Eva|E.|Kern|KERN|20010203|AUT|||||COU||"
                        "Kern / Wolf|||||A|Senior Pairs\n"),
            1);
  EXPECT_EQ(store::LastPctId(), first);
  ASSERT_EQ(logBoxes_.size(), 1u);
  EXPECT_EQ(logBoxes_[0],
            "Lines imported: 1.\nStored other than as written:\nline 1, fields 17 to 23 (a "
            "couple or team) not used: its key, field 16, is empty");
  EXPECT_NE(log_.find("ImportPersonsText: line 1, fields 17 to 23"), std::string::npos);
}

// A message quotes a text as it was written: a letter the program lacks by
// its code point, a long text by its first 40 characters and its length.
TEST_F(PersonImport, MessagesQuoteTextsAsWritten) {
  const std::string line =
      "AUT-71|CMP|X||M||Hans|H.|Huber|HUBER|20010203|AUT||||||||||||A|Senior Men|";
  const std::string letters(40, 'x');
  EXPECT_EQ(ImportBytes(line + "\xC5\x81ukasz\n" + line + letters + std::string(99960, 'y') + "\n"),
            2);
  ASSERT_EQ(logBoxes_.size(), 1u);
  EXPECT_EQ(logBoxes_[0],
            "Lines imported: 2.\nStored other than as written:\nline 1, field 26: "
            "\"<U+0141>ukasz\" dropped (a line holds 25 fields)\nline 2, field 26: \"" +
                letters + "...\" (100000 characters) dropped (a line holds 25 fields)");

  // The letter that shows a file's UTF-8 is quoted as written.
  logBoxes_.clear();
  const auto before = support::FolderContents(data_);
  EXPECT_EQ(
      ImportBytes("POL-9|CMP|X||M||\xC5\x81ukasz|L.|W|W|20010203|AUT||||||||||||A|Senior Men\n"
                  "CZE-9|CMP|X||F||Zo\xEB|Z.|M|M|20010203|AUT||||||||||||A|Senior Men\n"),
      0);
  EXPECT_TRUE(support::FolderContents(data_) == before);
  ASSERT_EQ(logBoxes_.size(), 1u);
  EXPECT_NE(logBoxes_[0].find("line 1 holds UTF-8 (\"<U+0141>\")"), std::string::npos)
      << logBoxes_[0];
}

// A chosen file that cannot be read, or holds no line, is said in a box and
// the log; nothing is imported and the folder stays as it was.
TEST_F(PersonImport, AFileThatCannotBeReadOrHoldsNothingIsSaid) {
  support::TempFolder home;
  const std::string folder = os::JoinPath(home.path(), "andr\xE9");
  ASSERT_TRUE(std::filesystem::create_directory(os::NativePath(folder)));
  const std::string missing = os::JoinPath(folder, "nichts.TXT");
  const auto before = support::FolderContents(data_);
  EXPECT_EQ(ImportPersonFile(folder, 1), -1);
  EXPECT_EQ(ImportPersonFile(missing, 1), -1);
  EXPECT_TRUE(support::FolderContents(data_) == before);
  ASSERT_EQ(logBoxes_.size(), 2u);
  EXPECT_EQ(logBoxes_[0], "The person file " + folder + " was not imported: it is a folder");
  EXPECT_EQ(logBoxes_[1], "The person file " + missing +
                              " was not imported: it cannot be read (No such file or directory)");
  EXPECT_NE(log_.find(logBoxes_[1]), std::string::npos);

  logBoxes_.clear();
  EXPECT_EQ(ImportBytes(""), 0);
  EXPECT_EQ(ImportBytes("\r\n  \n|  |\n\n"), 0);
  EXPECT_TRUE(support::FolderContents(data_) == before);
  ASSERT_EQ(logBoxes_.size(), 2u);
  EXPECT_EQ(logBoxes_[0], "Nothing was imported: the person file is empty");
  EXPECT_EQ(logBoxes_[1], "Nothing was imported: the person file holds only blank lines");
}

}  // namespace
}  // namespace skx::setup
