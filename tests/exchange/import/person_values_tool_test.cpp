// What exchange-tool's imports store of a person, as an operator running the
// tool sees it: a birth date is stored as the date written or the file is
// refused naming it, and a person without a complete name becomes a row of
// its own, never the first nameless one.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "import_tool_folder.h"

namespace skx::exchange {
namespace {

using Row = std::map<std::string, std::string>;

using PersonValuesTool = ImportToolFolder;

// A date is kept as the table keeps it (yyyymmdd) or as a spreadsheet
// writes it (yyyy-mm-dd); any other text refuses the file by its cell, as
// the table loader refuses it, and nothing is kept.
TEST_F(PersonValuesTool, ABirthDateIsStoredAsWrittenOrTheFileIsRefused) {
  const char* kNewPerson =
      "<QEVSkorix><Athlete_List>\n<Person PCT_TYPE=\"PER\" PCT_AFUNCT=\"CMP\" "
      "PCT_CNAME=\"Dora DATE\" PCT_GNAME=\"Dora\" PCT_FNAME=\"Date\" PCT_BDAY=\"@\"/>\n"
      "</Athlete_List></QEVSkorix>";
  const char* kCrs =
      "<Message><OVRCRS_Athlete_Lists>\n<OVRCRS_Athlete_List Organization_ID=\"NOR\" "
      "Family_Name=\"Hansen\" Given_Name=\"Per\" DOB=\"@\"/>\n</OVRCRS_Athlete_Lists></Message>";
  const char* kOdf =
      "<OdfBody DocumentType=\"DT_PARTIC\">\n<Competition>\n<Participant Code=\"1000101\" "
      "GivenName=\"Per\" FamilyName=\"Hansen\" Organisation=\"NOR\" MainFunctionId=\"AA01\" "
      "BirthDate=\"@\"/>\n</Competition>\n</OdfBody>";
  const char* kArchive =
      "<Skating_Archive>\n<Event Name=\"Cup\">\n<Category Name=\"Men\"><Person_List>\n"
      "<Person ID=\"123\" Function=\"CMP\" Complete_Name=\"John SMITH\" Given_Name=\"John\" "
      "Family_Name=\"Smith\" "
      "Birth_Date=\"@\"/>\n</Person_List></Category></Event></Skating_Archive>";
  const struct {
    const char* command;
    const char* file;
    const char* date;
    const char* id;      // the row that takes the date
    const char* stored;  // empty: refused
    const char* refusal;
  } cases[] = {
      {"import", kNewPerson, "20010203", "43", "20010203", ""},
      {"import", kNewPerson, "2001-02-03", "43", "20010203", ""},
      {"import", kNewPerson, "", "43", "", ""},
      {"import", kNewPerson, "abcdefgh", "", "",
       "line 2, element Person, table PCT: PCT_BDAY \"abcdefgh\" is no date (yyyymmdd or "
       "yyyy-mm-dd: 20260212)"},
      {"import", kNewPerson, "20011332", "", "", "PCT_BDAY \"20011332\" is no date"},
      {"import", kNewPerson, "2001", "", "", "PCT_BDAY \"2001\" is no date"},
      {"import", kNewPerson, "03.02.2001", "", "", "PCT_BDAY \"03.02.2001\" is no date"},
      {"import", kNewPerson, "2001-02-30", "", "", "PCT_BDAY \"2001-02-30\" is no date"},
      {"import-crs", kCrs, "2001-02-03", "20", "20010203", ""},
      {"import-crs", kCrs, "abcdefgh", "", "",
       "line 2, element OVRCRS_Athlete_List, table PCT: PCT_BDAY \"abcdefgh\" is no date"},
      {"import", kArchive, "21.05.1998", "43", "19980521", ""},
      {"import", kArchive, "abcdefgh", "", "",
       "line 4, element Person, table PCT: PCT_BDAY \"abcdefgh\" is no date (dd.mm.yyyy or "
       "yyyymmdd: 12.02.2026)"},
      {"import-odf competitors", kOdf, "1998-05-21", "20", "19980521", ""},
      {"import-odf competitors", kOdf, "21.05.1998", "", "",
       "line 3, element Participant, table PCT: PCT_BDAY \"21.05.1998\" is no date"},
  };
  for (const auto& c : cases) {
    FreshData();
    std::string text = c.file;
    folder_.Write("dates.xml", text.replace(text.find('@'), 1, c.date));
    const auto before = Data();
    const support::CommandOutput run = Tool(std::string(c.command) + " dates.xml");
    if (c.refusal[0] != '\0') {
      EXPECT_EQ(run.status, 2) << c.date << "\n" << run.out;
      EXPECT_NE(run.out.find(c.refusal), std::string::npos) << run.out;
      EXPECT_NE(run.out.find("Nothing was imported."), std::string::npos) << run.out;
      EXPECT_TRUE(Data() == before) << c.date;
      continue;
    }
    EXPECT_EQ(run.status, 0) << c.date << "\n" << run.out;
    EXPECT_EQ(run.out.find("PCT_BDAY"), std::string::npos) << run.out;
    EXPECT_EQ(Persons()[c.id]["PCT_BDAY"], c.stored) << c.command << " " << c.date;
  }
}

// A person is found by its complete name only when it has one: without
// PCT_CNAME the name is made of the given and family names (an official's
// title first), as the person dialog makes it; and a name finds only rows
// of the person's own kind.
TEST_F(PersonValuesTool, APersonWithoutACompleteNameIsARowOfItsOwn) {
  folder_.Write(
      "names.xml",
      "<QEVSkorix><Athlete_List>"
      "<Person PCT_TYPE=\"PER\" PCT_AFUNCT=\"CMP\" PCT_GNAME=\"Anna\" PCT_FNAME=\"Muster\"/>"
      "<Person PCT_TYPE=\"PER\" PCT_AFUNCT=\"CMP\" PCT_GNAME=\"Bob\" PCT_FNAME=\"Muster\"/>"
      "</Athlete_List><Official_List>"
      "<Person PCT_TYPE=\"PER\" PCT_AFUNCT=\"JDG\" PCT_TITLE=\"Ms\" PCT_GNAME=\"Cleo\" "
      "PCT_FNAMEC=\"RIVA\"/>"
      "</Official_List><Club_List><Person PCT_TYPE=\"CLU\" PCT_CNAME=\"Anna MUSTER\"/></Club_List>"
      "<Couple_List><Person PCT_TYPE=\"COU\" PCT_CNAME=\"Bob MUSTER\"/></Couple_List>"
      "<Athlete_List>"
      "<Person PCT_TYPE=\"PER\" PCT_AFUNCT=\"CMP\" PCT_GNAME=\"Anna\" PCT_FNAME=\"Muster\" "
      "PCT_NAT=\"AUT\"/></Athlete_List></QEVSkorix>");
  const Row hansen = Persons()["20"];
  const support::CommandOutput run = Tool("import names.xml");
  ASSERT_EQ(run.status, 0) << run.out;
  std::map<std::string, Row> persons = Persons();
  EXPECT_EQ(persons["20"], hansen);  // the first stored person without PCT_CNAME
  const struct {
    const char* id;
    const char* type;
    const char* name;
  } rows[] = {{"43", "PER", "Anna MUSTER"},
              {"44", "PER", "Bob MUSTER"},
              {"45", "PER", "Ms Cleo RIVA"},
              {"46", "CLU", "Anna MUSTER"},
              {"47", "COU", "Bob MUSTER"}};
  for (const auto& r : rows) {
    EXPECT_EQ(persons[r.id]["PCT_TYPE"], r.type) << r.id;
    EXPECT_EQ(persons[r.id]["PCT_CNAME"], r.name) << r.id;
  }
  // Anna, named once more, is found by the name made for her.
  EXPECT_EQ(persons["43"]["PCT_NAT"], "AUT");
  EXPECT_EQ(persons["44"]["PCT_GNAME"], "Bob");
  EXPECT_EQ(persons.count("48"), 0u);
}

}  // namespace
}  // namespace skx::exchange
