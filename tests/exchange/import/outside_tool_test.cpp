// exchange-tool import-odf and import-crs on files from outside: what an
// operator running the tool sees, and what the tables keep.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "import_tool_folder.h"

namespace skx::exchange {
namespace {

using support::ShellPath;
using support::ShellQuoted;

// Runs the import commands from the command line on files written into the test's folder, then
// checks the exit status, the printed text and a dump of the PCT table. Refused files and wrong
// arguments must end with status 2, accepted ones with 0. Persons() gives the picture of the
// table, so a test that expects no change takes one dump ahead of its imports and compares a
// second one with it.
class CrsImportTool : public ImportToolFolder {
 protected:
  std::string Persons() {
    return support::RunTool("xbase-tool", "dump " + ShellPath(folder_.File("data/PCT.dbf"))).out;
  }
};

TEST_F(CrsImportTool, UnusableFilesExitWithTheBoxAndLeaveThePersons) {
  const std::string message =
      "<Message><OVRCRS_Athlete_Lists><OVRCRS_Athlete_List Organization_ID=\"NOR\" "
      "Family_Name=\"Hansen\" Given_Name=\"Per\" Registration_Number=\"777\"/>"
      "</OVRCRS_Athlete_Lists></Message>";
  // The entity is declared but not referenced in the message, so the declaration alone is enough
  // for the refusal.
  folder_.Write("entity.xml",
                "<!DOCTYPE Message [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>" + message);
  // The last 20 characters are the 10 of the closing Message tag and 10 of the tag before it, so
  // the file ends inside a tag.
  folder_.Write("cut.xml", message.substr(0, message.size() - 20));
  folder_.Write("big.xml", message);
  // Growing the file appends zero bytes after the complete message; 50,000,000 is above the limit
  // of 33,554,432 bytes (32 MiB).
  std::filesystem::resize_file(folder_.Native("big.xml"), 50'000'000);  // blanks would do as well
  const std::string before = Persons();
  // A failed or empty dump would equal another one later, so the comparison needs a person known
  // to be in it.
  ASSERT_NE(before.find("Hansen"), std::string::npos);
  const struct {
    const char* command;
    const char* reason;
  } cases[] = {
      {"import-crs entity.xml", "cannot be imported"},
      {"import-odf competitors cut.xml", "cannot be imported"},
      {"import-crs big.xml", "more than the 33554432"},
  };
  for (const auto& c : cases) {
    const support::CommandOutput run = Tool(c.command);
    EXPECT_EQ(run.status, 2) << c.command;
    EXPECT_NE(run.out.find("The file " + folder_.Native() + "/"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(c.reason), std::string::npos) << run.out;
  }
  EXPECT_EQ(Persons(), before);
  // The whole message is taken.
  folder_.Write("whole.xml", message);
  // The same athlete is now accepted, so the refusals above came from the state of the files and
  // not from the message.
  EXPECT_EQ(Tool("import-crs whole.xml").status, 0);
  EXPECT_NE(Persons().find("777"), std::string::npos);
}

// What the import stored other than as written is named on standard error,
// cell by cell, and the import ends as done: the texts are stored.
TEST_F(CrsImportTool, TextsCutOrChangedAreNamedOnStandardErrorAndStored) {
  // One letter more than the 40 the field holds.
  const std::string city(41, 'x');
  folder_.Write("names.xml",
                "<Message><OVRCRS_Athlete_Lists>\n<OVRCRS_Athlete_List Organization_ID=\"NOR\" "
                "Family_Name=\"Hansen\" Given_Name=\"Per\" Registration_Number=\"777\" "
                "Reporting_Name=\"\u03A0\u03AD\u03C1 \uFF28ansen\" City_Of_Residence=\"" +
                    city + "\"/>\n</OVRCRS_Athlete_Lists></Message>");
  const support::CommandOutput run = Tool("import-crs names.xml");
  EXPECT_EQ(run.status, 0) << run.out;
  const std::string lines[] = {
      "line 2, element OVRCRS_Athlete_List, table PCT: PCT_PLNAME stored as \"??? Hansen\" "
      "(letters the tables lack became the nearest they hold, ? where they have none)",
      "line 2, element OVRCRS_Athlete_List, table PCT: PCT_RESCIT stored as \"" +
          city.substr(0, 40) + "\" (cut to the field's 40 letters)"};
  // The added line break proves that the text ends there, with no further reason behind it.
  for (const std::string& line : lines)
    EXPECT_NE(run.out.find(line + "\n"), std::string::npos) << run.out;
  const std::string persons = Persons();
  EXPECT_NE(persons.find("??? Hansen"), std::string::npos) << persons;
  EXPECT_NE(persons.find(city.substr(0, 40)), std::string::npos) << persons;
}

TEST_F(CrsImportTool, ArgumentsAreChecked) {
  folder_.Write("schedule.xml",
                "<OdfBody DocumentType=\"DT_SCHEDULE\"><Competition><Unit Code=\"FSKX\"/>"
                "</Competition></OdfBody>");
  // The first case has an unknown kind of list, the second a bad option value. The file is the one
  // accepted below, so status 2 comes from the arguments.
  for (const char* arguments :
       {"import-odf nations schedule.xml", "import-odf schedule schedule.xml --recalc maybe"}) {
    EXPECT_EQ(Tool(arguments).status, 2) << arguments;
  }
  EXPECT_EQ(Tool("import-odf schedule schedule.xml --recalc yes").status, 0);
}

}  // namespace
}  // namespace skx::exchange
