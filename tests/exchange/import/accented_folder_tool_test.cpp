// exchange-tool's imports and export in a working folder whose name holds a
// letter beyond ASCII ("wé"), as a French user's home folder does: each
// lands whole and leaves no undo copies behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/build_folders.h"
#include "support/data_folder_tool.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace skx::exchange {
namespace {

using support::ShellQuoted;

// Runs the built programs against a data folder under the accented name and looks at their exit
// status, their messages and the files left on disk.
class AccentedFolderTool : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder must exist before the tools run. An ASSERT that fails in SetUp also keeps the
    // test body from running on a half-made data folder.
    std::filesystem::create_directory(work_);
    ASSERT_EQ(support::RunDataFolderTool(folder_.File("w\xE9"), "create data").status, 0);
    ASSERT_EQ(support::LoadTableFiles(folder_.File("w\xE9"),
                                      support::FixturePath("scenarios/crs-messages")),
              std::vector<std::string>{});
  }
  support::CommandOutput Tool(const std::string& arguments) {
    // 2>&1 puts error messages into out, where the test looks for them. The arguments are not
    // quoted, so a command can have several words but no file name with spaces.
    return support::RunCommand(support::ShellPath(support::ToolPath("exchange-tool")) +
                               " --workdir " + ShellQuoted(work_) + " data " + arguments + " 2>&1");
  }
  void Write(const std::string& name, const std::string& bytes) {
    folder_.Write("w\xE9/" + name, bytes);
  }
  // Reads the table with another program, so the check sees what reached the disk and not what
  // exchange-tool reports.
  std::string Persons() {
    return support::RunTool("xbase-tool", "dump " + ShellQuoted(work_ + "/data/PCT.dbf")).out;
  }

  support::TempFolder folder_;
  // Initialised from folder_, so it has to be declared after it. The folder_ calls are given the
  // single byte E9, while std::filesystem and the exchange-tool commands use this spelling.
  const std::string work_ = folder_.Native("w\xE9");  // the file system's spelling
};

TEST_F(AccentedFolderTool, EachImportLandsWholeAndTheExportIsWritten) {
  // The stored text of a case stands in its own file and in neither of the others, so an earlier
  // import cannot satisfy a later check. The last two files bring the same person name and are
  // told apart by residence.
  const struct {
    const char* command;
    const char* file;
    const char* stored;
  } cases[] = {
      {"import own.xml",
       "<QEVSkorix><Athlete_List><Person PCT_ID=\"31\" PCT_TYPE=\"PER\" PCT_AFUNCT=\"CMP\" "
       "PCT_CNAME=\"Eve CEDAR\"/></Athlete_List></QEVSkorix>",
       "Eve CEDAR"},
      {"import-odf competitors own.xml",
       "<OdfBody DocumentType=\"DT_PARTIC\" CompetitionCode=\"OWG2026\"><Competition>"
       "<Participant Code=\"1000101\" Status=\"ACTIVE\" GivenName=\"Per\" FamilyName=\"Hansen\" "
       "Gender=\"M\" Organisation=\"NOR\" Nationality=\"NOR\" PlaceofResidence=\"Trondheim\" "
       "MainFunctionId=\"AA01\"/></Competition></OdfBody>",
       "Trondheim"},
      {"import-crs own.xml",
       "<Message><OVRCRS_Athlete_Lists><OVRCRS_Athlete_List Organization_ID=\"NOR\" "
       "Family_Name=\"Hansen\" Given_Name=\"Per\" Registration_Number=\"777\" "
       "City_Of_Residence=\"Tromso\"/></OVRCRS_Athlete_Lists></Message>",
       "Tromso"},
  };
  // The imports share one data folder, one after the other; the export at the end relies on the
  // first person still being there.
  for (const auto& c : cases) {
    Write("own.xml", c.file);
    const support::CommandOutput run = Tool(c.command);
    EXPECT_EQ(run.status, 0) << c.command << "\n" << run.out;
    EXPECT_NE(Persons().find(c.stored), std::string::npos) << c.command;
    EXPECT_FALSE(std::filesystem::exists(work_ + "/TableUndo.list")) << c.command;
  }
  // A file that cannot be written is named as the user spelt it.
  const support::CommandOutput missing = Tool("export athletes missing/out.xml");
  EXPECT_EQ(missing.status, 2) << missing.out;
  EXPECT_NE(missing.out.find("Cannot write " + work_ + "/missing/out.xml: No such file"),
            std::string::npos)
      << missing.out;
  // The parser's message names what it found as the file spells it.
  Write("bad.xml", "<QEVSkorix><Nation_List><Nati\u00f3n></Nation></Nation_List></QEVSkorix>");
  const support::CommandOutput malformed = Tool("import bad.xml");
  EXPECT_EQ(malformed.status, 2) << malformed.out;
  EXPECT_NE(malformed.out.find("The file " + work_ +
                               "/bad.xml cannot be imported:\n"
                               "Opening and ending tag mismatch: Nati\u00f3n line 1 and Nation"),
            std::string::npos)
      << malformed.out;
  // An undo list that cannot be opened is said to be so, and nothing is
  // imported.
  std::filesystem::create_directory(work_ + "/TableUndo.list");
  // A folder now has the undo list's name, so opening it as a file fails. The dump taken here
  // shows that the refused import changed no person.
  const std::string before = Persons();
  // This file was imported without error above, so the refusal comes from the undo list alone.
  Write("own.xml", cases[0].file);
  const support::CommandOutput refused = Tool("import own.xml");
  EXPECT_EQ(refused.status, 2) << refused.out;
  EXPECT_NE(refused.out.find("Undo: the import cannot start: " + work_ +
                             "/TableUndo.list cannot be opened (Is a directory)."),
            std::string::npos)
      << refused.out;
  EXPECT_EQ(Persons(), before);
  std::filesystem::remove(work_ + "/TableUndo.list");
  const support::CommandOutput exported = Tool("export athletes out.xml");
  EXPECT_EQ(exported.status, 0) << exported.out;
  EXPECT_NE(folder_.Read("w\xE9/out.xml").find("Eve CEDAR"), std::string::npos);
}

}  // namespace
}  // namespace skx::exchange
