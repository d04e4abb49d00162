// The commentator files as the output list runs them: output-tool
// distributes and shows definitions with the CIS flag on the scored singles
// scenario, the notification channels go to raw peers and the browser is a
// stub.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/os/paths.h"
#include "support/build_folders.h"
#include "support/feed_run.h"
#include "support/run_command.h"

namespace {

namespace fs = std::filesystem;
using skx::support::FeedFolder;
using skx::support::FeedRun;
using skx::support::ShellPath;
using skx::support::ShellQuoted;

// The folder is static, so the tests of a suite share it and see files left by earlier runs. The
// plain and the parameterised suite each run this set-up and tear-down for themselves, one after
// the other, on the same pointer.
class CisWriterFeed : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new FeedFolder("scored-singles");
    ASSERT_EQ(folder_->problem(), "");
    fs::create_directories(folder_->Native("cis"));
    fs::create_directories(folder_->Native("cis-backup"));
    // The settings must be in place before the first run, since they name the two folders the
    // tests look in.
    folder_->SetIni("Messages", "CISFilePath", folder_->File("cis"));
    folder_->SetIni("Messages", "CISBackupFilePath", folder_->File("cis-backup"));
    folder_->SetIni("Venue", "Code", "GRZ");
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }

  // The definition with the CIS flag, on the men's short program.
  static FeedRun Run(const std::string& mode, const std::string& code) {
    return folder_->Run(mode + " 1 1 2 OOU_ISCIS=1 OOU_ORISID=" + code);
  }

  static FeedFolder* folder_;
};

FeedFolder* CisWriterFeed::folder_ = nullptr;

// The exit status decides, not the output: xmllint also prints a line when a file is valid. With
// 2>&1 its complaints reach the returned text, so a failing test shows them.
std::string SchemaProblem(const std::string& file) {
  const skx::support::CommandOutput check = skx::support::RunCommand(
      "xmllint --noout --schema " + ShellPath(skx::support::FixturePath("schemas/cis.xsd")) + " " +
      ShellPath(file) + " 2>&1");
  return check.status == 0 ? "" : check.out;
}

// "3 GBUNI" for a file line, "4 FSSDS_QF" inline, "F GBUNI" the closing notice.
std::string LineKinds(const std::vector<std::string>& frames) {
  std::string kinds;
  for (const std::string& frame : frames) {
    std::string code;
    if (frame[0] == 'F') {
      // The search from position 2 skips the first separator. In "F;FSM010201;GBUNI;<FS_Unit" it
      // finds the one at 11, the rest starts with GBUNI, and the next separator ends the code.
      code = frame.substr(frame.find(';', 2) + 1);
      code = code.substr(0, code.find(';'));
    } else {
      // The first underscore ends the unit, so a later one stays in the code:
      // FSM010201_FSSDS_QF.CIS gives FSSDS_QF.
      const size_t name = frame.find('_') + 1;
      code = frame.substr(name, frame.find(".CIS") - name);
    }
    // Each entry ends in a comma and a blank, the last one too, and the table below is written the
    // same way. No frames give an empty text.
    kinds += frame.substr(0, 1) + " " + code + ", ";
  }
  return kinds;
}

// A code passed as OOU_ORISID and the lines it must send, in order, in the form LineKinds makes.
struct CodeCase {
  const char* code;
  const char* lines;
};

// An empty entry means that the tool succeeds without sending a line. FSPRV sends four files, each
// as a 3 line followed by its 4 line with _QF. FSSOD has those same eight lines in its middle,
// after four opening files and before five closing ones.
const CodeCase kCodes[] = {
    {"GBUNI", "3 GBUNI, "},
    {"GBSCH", "3 GBSCH, "},
    {"SCH", "3 GBSCH, "},
    {"GBATH", "3 GBATH, "},
    {"GBTEA", ""},  // singles
    {"FSTME", ""},
    {"FSOFC", "3 FSOFC, "},
    {"FSTEP", "3 FSTEP, "},
    {"FSTEE", "3 FSTEE, "},
    {"FSTEL", "3 FSTEL, "},
    {"FSDED", "3 FSDED, "},
    {"FSSDS", "3 FSSDS, "},
    {"FSRES", "3 FSRES, "},
    {"FINISH", "F GBUNI, "},
    {"FSPRV",
     "3 FSSDS, 4 FSSDS_QF, 3 FSTEP, 4 FSTEP_QF, 3 FSTEE, 4 FSTEE_QF, 3 FSDED, "
     "4 FSDED_QF, "},
    {"FSSOD",
     "3 GBUNI, 3 GBSCH, 3 GBATH, 3 FSOFC, 3 FSSDS, 4 FSSDS_QF, 3 FSTEP, "
     "4 FSTEP_QF, 3 FSTEE, 4 FSTEE_QF, 3 FSDED, 4 FSDED_QF, 3 FSTEP, 3 FSTEE, "
     "3 FSDED, 3 FSSDS, 3 FSRES, "},
};

class CisWriterFeedCode : public CisWriterFeed, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(CisWriterFeedCode, WritesItsFilesInBothFoldersAndSendsItsLines) {
  const CodeCase& c = GetParam();
  // The closing notice writes no file: none of an earlier GBUNI either.
  fs::remove(folder_->Native("cis/FSM010201_GBUNI.CIS"));
  const FeedRun run = Run("distribute", c.code);
  ASSERT_EQ(run.tool.status, 0) << run.errors << folder_->Logs();
  EXPECT_EQ(run.peerProblem, "");
  EXPECT_EQ(LineKinds(run.frames[0]), c.lines) << run.errors;
  // Both peers must get the same lines in the same order.
  EXPECT_EQ(run.frames[1], run.frames[0]);
  for (const std::string& frame : run.frames[0]) {
    if (frame[0] == 'F') {
      // With position 0, rfind can match at the start only, so this tests the prefix. The notice
      // carries the unit's data itself, hence no file to check.
      EXPECT_EQ(frame.rfind("F;FSM010201;GBUNI;<FS_Unit ID=\"FSM010201\"><Unit_Information ", 0),
                0u)
          << frame;
      continue;
    }
    if (frame[0] != '3') continue;
    // The name the line announces is the name of the file, letter for letter.
    const std::string name = frame.substr(2, frame.find(';', 2) - 2);
    const std::string file = folder_->File("cis/" + name);
    ASSERT_TRUE(fs::exists(skx::os::NativePath(file))) << name;
    EXPECT_EQ(SchemaProblem(file), "") << name;
    EXPECT_EQ(folder_->Read("cis-backup/" + name), folder_->Read("cis/" + name)) << name;
  }
  if (std::string(c.code) == "FSRES") {
    // One full line is pinned down here; the comparison by kind ignores what follows the file
    // name.
    EXPECT_EQ(run.frames[0],
              std::vector<std::string>{"3;FSM010201_FSRES.CIS;FSRES;FSM010201;CIS;1;0"});
  }
  // These codes must leave no such file behind. GBUNI was removed before the run because an
  // earlier case may have written it; no case in the table yields GBTEA or FSTME, so those need no
  // removal.
  if (std::string(c.code) == "FINISH" || c.lines[0] == '\0') {
    EXPECT_FALSE(fs::exists(folder_->Native("cis/FSM010201_GBUNI.CIS")));
    EXPECT_FALSE(fs::exists(folder_->Native("cis/FSM010201_GBTEA.CIS")));
    EXPECT_FALSE(fs::exists(folder_->Native("cis/FSM010201_FSTME.CIS")));
  }
}

INSTANTIATE_TEST_SUITE_P(Codes, CisWriterFeedCode, ::testing::ValuesIn(kCodes),
                         [](const ::testing::TestParamInfo<CodeCase>& info) {
                           // The code becomes part of the test's name, so it must be unique in the
                           // table and use only characters GoogleTest allows there.
                           return std::string(info.param.code);
                         });

TEST_F(CisWriterFeed, ShowOpensTheFramedFileAndSendsNothing) {
  // Both streams are temporaries, closed at the end of their statement, so the texts are on disk
  // before the tool starts.
  std::ofstream(folder_->Native("cis/test_header.txt")) << "<html><body><xmp>\n";
  std::ofstream(folder_->Native("cis/test_footer.txt")) << "</xmp></body></html>\n";
  const FeedRun run = Run("show", "FSRES");
  ASSERT_EQ(run.tool.status, 0) << run.errors;
  EXPECT_TRUE(run.frames[0].empty());
  const std::string preview = folder_->File("cis/FSM010201_FSRES_test.xml");
  EXPECT_EQ(folder_->Opened(), std::vector<std::string>{preview});
  const std::string text = folder_->Read("cis/FSM010201_FSRES_test.xml");
  // The XML follows the header text directly, with no XML declaration in between.
  EXPECT_EQ(text.rfind("<html><body><xmp>\n<FS_Unit ID=\"FSM010201\"><FS_Results>", 0), 0u) << text;
}

}  // namespace
