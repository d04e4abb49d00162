// exchange-tool's imports find a person by what identifies it and never
// store two persons of one file as one row, as an operator running the tool
// sees it: an ODF participant by its Code, a person of the program's own
// files by its keys as written; a file that would make two persons one, or
// a person without any name, is refused naming its lines; and an export of
// nothing reads back as nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "import_tool_folder.h"

namespace skx::exchange {
namespace {

using Row = std::map<std::string, std::string>;

class PersonIdentityTool : public ImportToolFolder {
 protected:
  // The rows added since `before`, by PCT_ID.
  std::map<std::string, Row> Added(const std::map<std::string, Row>& before) {
    std::map<std::string, Row> added;
    for (const auto& [id, row] : Persons())
      if (before.count(id) == 0) added[id] = row;
    return added;
  }
};

// Every cell of the row: those named hold their value, all others nothing.
void ExpectWholeRow(const Row& row, const Row& expected, const std::string& label) {
  for (const auto& [field, value] : row) {
    if (field.starts_with('_')) continue;  // the listing's record number and deletion mark
    const auto named = expected.find(field);
    if (named != expected.end()) {
      EXPECT_EQ(value, named->second) << label << " " << field;
    } else {
      EXPECT_EQ(value.find_first_not_of(" 0."), std::string::npos)
          << label << " " << field << " holds \"" << value << "\"";
    }
  }
}

// Three athletes of one name (common in many countries), as letter case and
// accents write it: three persons, each its Code's. Read again, each is
// found by its Code and none is added.
TEST_F(PersonIdentityTool, OdfParticipantsAreTheirCodes) {
  folder_.Write("QEVSkorix.INI", "[General]\nBrenvolda=1\n");
  folder_.Write("partic.xml",
                "<OdfBody DocumentType=\"DT_PARTIC\"><Competition>\n"
                "<Participant Code=\"9000011\" GivenName=\"Hans\" FamilyName=\"M\u00FCller\" "
                "Gender=\"M\" Organisation=\"AUT\" MainFunctionId=\"AA01\"/>\n"
                "<Participant Code=\"9000012\" GivenName=\"Hans\" FamilyName=\"Muller\" "
                "Gender=\"M\" Organisation=\"AUT\" MainFunctionId=\"AA01\"/>\n"
                "<Participant Code=\"9000013\" GivenName=\"HANS\" FamilyName=\"M\u00DCLLER\" "
                "Gender=\"M\" Organisation=\"AUT\" MainFunctionId=\"AA01\"/>\n"
                "</Competition></OdfBody>");
  const auto before = Persons();
  const support::CommandOutput run = Tool("import-odf competitors partic.xml");
  ASSERT_EQ(run.status, 0) << run.out;
  const auto added = Added(before);
  ASSERT_EQ(added.size(), 3u) << run.out;
  const struct {
    const char* id;
    const char* code;
    const char* given;
    const char* family;
    const char* capitals;
    const char* search;
  } rows[] = {{"43", "9000011", "Hans", "M\xFCller", "M\xDCLLER", "M\xDCLLHANS"},
              {"44", "9000012", "Hans", "Muller", "MULLER", "MULLHANS"},
              {"45", "9000013", "HANS", "M\xDCLLER", "M\xDCLLER", "M\xDCLLHANS"}};
  for (const auto& r : rows) {
    ASSERT_EQ(added.count(r.id), 1u) << r.id;
    const std::string given = r.given, capitals = r.capitals, full = given + " " + capitals;
    ExpectWholeRow(added.at(r.id),
                   {{"PCT_ID", r.id},
                    {"PCT_TYPE", "PER"},
                    {"PCT_AFUNCT", "CMP"},
                    {"PCT_STAT", "A"},
                    {"PCT_REGNUM", r.code},
                    {"PCT_GNAME", given},
                    {"PCT_FNAME", r.family},
                    {"PCT_FNAMEC", capitals},
                    {"PCT_GNAMEI", given.substr(0, 1) + "."},
                    {"PCT_CNAME", full},
                    {"PCT_PLNAME", full},
                    {"PCT_PSNAME", full},
                    {"PCT_TLNAME", full},
                    {"PCT_TSNAME", full},
                    {"PCT_S1NAME", full},
                    {"PCT_S2NAME", full},
                    {"PCT_S3NAME", full},
                    {"PCT_S4NAME", full},
                    {"PCT_RNAME", capitals + " " + given},
                    {"PCT_INAME", capitals + " " + given.substr(0, 1) + "."},
                    {"PCT_SNAME", r.search},
                    {"PCT_WGNAME", given},
                    {"PCT_WFNAME", r.family},
                    {"PCT_GENDER", "M"},
                    {"PCT_NAT", "AUT"},
                    {"PCT_MFUNID", "AA01"},
                    {"PCT_COMPOF", "a"},
                    {"PCT_CURFLG", "1"}},
                   r.id);
  }
  const auto first = Persons();
  ASSERT_EQ(Tool("import-odf competitors partic.xml").status, 0);
  EXPECT_EQ(Persons(), first);
}

// A Code that is stored finds its person, however the names are written
// now; a Code that is not finds by name (the first person of that name), and
// the person takes it. Without Brenvolda nobody is added.
TEST_F(PersonIdentityTool, OdfParticipantsAreFoundByCodeFirst) {
  // Hansen (20) holds the Code 1001, Lind (22) the Code 1003.
  auto expected = Persons();
  folder_.Write("partic.xml",
                "<OdfBody DocumentType=\"DT_PARTIC\"><Competition>\n"
                "<Participant Code=\"1001\" GivenName=\"Peer\" FamilyName=\"Hanssen\" "
                "Gender=\"M\" Organisation=\"NOR\" MainFunctionId=\"AA01\"/>\n"
                "<Participant Code=\"9000022\" GivenName=\"Eva\" FamilyName=\"Lind\" "
                "Gender=\"F\" Organisation=\"SWE\" MainFunctionId=\"AA01\"/>\n"
                "</Competition></OdfBody>");
  const support::CommandOutput run = Tool("import-odf competitors partic.xml");
  ASSERT_EQ(run.status, 0) << run.out;
  for (const char* id : {"20", "22"}) {
    expected[id]["PCT_CURFLG"] = "1";
    expected[id]["PCT_MFUNID"] = "AA01";
    expected[id]["PCT_COMPOF"] = "a";
  }
  expected["20"]["PCT_GNAME"] = "Peer";
  expected["20"]["PCT_FNAME"] = "Hanssen";
  expected["22"]["PCT_REGNUM"] = "9000022";
  EXPECT_EQ(Persons(), expected);
}

// Participants without any name would be one nameless person: the file is
// refused naming the first, and nothing is kept.
TEST_F(PersonIdentityTool, OdfParticipantsWithoutANameAreRefused) {
  folder_.Write("QEVSkorix.INI", "[General]\nBrenvolda=1\n");
  folder_.Write("partic.xml",
                "<OdfBody DocumentType=\"DT_PARTIC\"><Competition>\n"
                "<Participant Code=\"9000031\" GivenName=\"Ann\" FamilyName=\"Kern\" "
                "MainFunctionId=\"AA01\"/>\n"
                "<Participant Code=\"9000032\" Organisation=\"AUT\" MainFunctionId=\"AA01\"/>\n"
                "<Participant Code=\"9000033\" GivenName=\" \" MainFunctionId=\"AA01\"/>\n"
                "</Competition></OdfBody>");
  const auto before = Data();
  const support::CommandOutput run = Tool("import-odf competitors partic.xml");
  EXPECT_EQ(run.status, 2) << run.out;
  EXPECT_NE(run.out.find("line 3, element Participant: a participant without any name "
                         "(GivenName and FamilyName are empty)"),
            std::string::npos)
      << run.out;
  EXPECT_TRUE(Data() == before);
}

// Two persons of one file are never stored as one row: a key the field
// cannot hold as written (the table keeps 34 letters, and no "ł") would find
// another person's row, and so would names alike as the tables keep them.
// Each file is refused naming the cells or both persons, nothing is kept;
// the persons that are distinct as stored are imported.
TEST_F(PersonIdentityTool, OwnPersonsAreNeverStoredAsOne) {
  const std::string key34(34, 'K');
  const std::string name60 = "Anna " + std::string(55, 'a');
  const auto file = [](const std::string& persons) {
    return "<QEVSkorix><Athlete_List>\n" + persons + "</Athlete_List></QEVSkorix>";
  };
  const auto person = [](const std::string& id, const std::string& attributes) {
    return "<Person PCT_ID=\"" + id + "\" PCT_TYPE=\"PER\" PCT_AFUNCT=\"CMP\" " + attributes +
           "/>\n";
  };
  const struct {
    std::string persons;
    std::string refusal;  // empty: imported as two rows
  } cases[] = {
      {person("601", "PCT_REGNO=\"" + key34 + "1\" PCT_CNAME=\"Ann ONE\"") +
           person("602", "PCT_REGNO=\"" + key34 + "2\" PCT_CNAME=\"Ann TWO\""),
       "line 2, element Person, table PCT: PCT_REGNO \"" + key34 +
           "1\" is longer than the field's 34 letters, and a registration key is compared as "
           "written"},
      {person("611", "PCT_REGNO=\"POL-l1\" PCT_CNAME=\"Ann ONE\"") +
           person("612", "PCT_REGNO=\"POL-\u01421\" PCT_CNAME=\"Ann TWO\""),
       "line 3, element Person, table PCT: PCT_REGNO \"POL-<U+0142>1\" holds letters the tables "
       "lack, and a registration key is compared as written"},
      {person("621", "PCT_EXTDT=\"X-\u01421\" PCT_CNAME=\"Ann ONE\""),
       "line 2, element Person, table PCT: PCT_EXTDT \"X-<U+0142>1\" holds letters the tables "
       "lack"},
      {person("631", "PCT_CNAME=\"Lukasz Walesa\"") +
           person("632", "PCT_CNAME=\"\u0141ukasz Wa\u0142\u0119sa\""),
       "line 2, element Person (PCT_ID 631) and line 3, element Person (PCT_ID 632) are two "
       "persons that would be stored as one, \"Lukasz Walesa\""},
      {person("641", "PCT_CNAME=\"" + name60 + "x\"") +
           person("642", "PCT_CNAME=\"" + name60 + "y\""),
       "line 2, element Person (PCT_ID 641) and line 3, element Person (PCT_ID 642) are two "
       "persons that would be stored as one, \"" +
           name60 + "\""},
      // Distinct as the tables keep them: two rows.
      {person("651", "PCT_REGNO=\"" + key34 + "\" PCT_CNAME=\"Ann ONE\"") +
           person("652", "PCT_REGNO=\"POL-l1\" PCT_CNAME=\"\u0141ukasz Wa\u0142\u0119sa\""),
       ""},
  };
  for (const auto& c : cases) {
    FreshData();
    folder_.Write("persons.xml", file(c.persons));
    const auto before = Data();
    const auto persons = Persons();
    const support::CommandOutput run = Tool("import persons.xml");
    if (c.refusal.empty()) {
      EXPECT_EQ(run.status, 0) << run.out;
      EXPECT_EQ(Added(persons).size(), 2u) << c.persons;
      continue;
    }
    EXPECT_EQ(run.status, 2) << c.persons << "\n" << run.out;
    EXPECT_NE(run.out.find("The file " + folder_.Native("persons.xml") + " cannot be imported:\n" +
                           c.refusal),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Nothing was imported."), std::string::npos) << run.out;
    EXPECT_TRUE(Data() == before) << c.persons;
  }
}

// One person named twice in a file (an athlete and, in a couple, a partner)
// is one person: its own PCT_ID both times.
TEST_F(PersonIdentityTool, OnePersonNamedTwiceIsOneRow) {
  folder_.Write("persons.xml",
                "<QEVSkorix><Athlete_List>\n"
                "<Person PCT_ID=\"701\" PCT_TYPE=\"PER\" PCT_AFUNCT=\"CMP\" PCT_CNAME=\"Ida "
                "KERN\"/>\n</Athlete_List><Couple_List>\n"
                "<Person PCT_ID=\"702\" PCT_TYPE=\"COU\" PCT_CNAME=\"KERN / WOLF\"><Athlete_List>\n"
                "<Person PCT_ID=\"701\" PCT_TYPE=\"PER\" PCT_AFUNCT=\"CMP\" PCT_CNAME=\"Ida "
                "KERN\"/>\n</Athlete_List></Person></Couple_List></QEVSkorix>");
  const auto before = Persons();
  const support::CommandOutput run = Tool("import persons.xml");
  ASSERT_EQ(run.status, 0) << run.out;
  auto added = Added(before);
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(added["43"]["PCT_CNAME"], "Ida KERN");
  EXPECT_EQ(added["44"]["PCT_PCTID"], "43");
}

// A person without any name is refused by its line and element, wherever it
// stands, and nothing is kept.
TEST_F(PersonIdentityTool, APersonWithoutAnyNameIsRefused) {
  const struct {
    const char* file;
    const char* refusal;
  } cases[] = {
      {"<QEVSkorix><Athlete_List>\n"
       "<Person PCT_TYPE=\"PER\" PCT_AFUNCT=\"CMP\" PCT_NAT=\"AUT\"/>\n"
       "</Athlete_List></QEVSkorix>",
       "line 2, element Person: a person without any name (PCT_CNAME, PCT_GNAME, PCT_FNAME and "
       "PCT_FNAMEC are empty)"},
      {"<QEVSkorix><Athlete_List>\n"
       "<Person PCT_TYPE=\"PER\" PCT_AFUNCT=\"CMP\" PCT_CNAME=\"Ida KERN\" PCT_CLBID=\"9\">\n"
       "<Club_List>\n<Person PCT_ID=\"9\" PCT_TYPE=\"CLU\" PCT_CNAME=\" \" PCT_NAT=\"AUT\"/>\n"
       "</Club_List></Person></Athlete_List></QEVSkorix>",
       "line 4, element Person: a person without any name"},
  };
  for (const auto& c : cases) {
    folder_.Write("nameless.xml", c.file);
    const auto before = Data();
    const support::CommandOutput run = Tool("import nameless.xml");
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_NE(run.out.find(c.refusal), std::string::npos) << run.out;
    EXPECT_TRUE(Data() == before) << c.file;
  }
}

// An export of a kind the folder holds none of reads back as nothing: its
// list is empty, the import says so and ends as done, the tables as they
// were; a file without any list the import reads stays refused.
TEST_F(PersonIdentityTool, AnExportOfNothingImportsBack) {
  ASSERT_EQ(support::RunDataFolderTool(folder_.path(), "create empty").status, 0);
  for (const char* kind : {"athletes", "officials", "clubs", "couples", "teams", "rules"}) {
    const support::CommandOutput exported = support::RunCommand(
        skx::support::ShellPath(support::ToolPath("exchange-tool")) + " --workdir " +
        support::ShellPath(folder_.path()) + " empty export " + kind + " nothing.xml 2>&1");
    ASSERT_EQ(exported.status, 0) << kind << "\n" << exported.out;
    const auto before = Data();
    const support::CommandOutput run = Tool("import nothing.xml");
    EXPECT_EQ(run.status, 0) << kind << "\n" << run.out;
    EXPECT_NE(
        run.out.find("The file " + folder_.Native("nothing.xml") + " holds only empty lists ("),
        std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("): nothing was imported."), std::string::npos) << run.out;
    EXPECT_TRUE(Data() == before) << kind;
  }
  folder_.Write("lists.xml", "<QEVSkorix><Athlete_List/><Nation_List></Nation_List></QEVSkorix>");
  const support::CommandOutput lists = Tool("import lists.xml");
  EXPECT_EQ(lists.status, 0) << lists.out;
  EXPECT_NE(lists.out.find("holds only empty lists (Athlete_List, Nation_List): nothing was "
                           "imported."),
            std::string::npos)
      << lists.out;
  for (const char* refused : {"<QEVSkorix/>", "<nothing><Athlete_List/></nothing>"}) {
    folder_.Write("refused.xml", refused);
    const support::CommandOutput run = Tool("import refused.xml");
    EXPECT_EQ(run.status, 2) << refused;
    EXPECT_NE(run.out.find("nothing was imported (it holds no element the import reads)"),
              std::string::npos)
        << run.out;
  }
}

}  // namespace
}  // namespace skx::exchange
