// The result files as the output list runs them: output-tool shows and
// distributes definitions on the scored singles scenario, the notification
// channels go to raw peers, and the browser is a stub.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "olympic_fixture.h"
#include "platform/os/paths.h"
#include "support/file_bytes.h"
#include "support/feed_run.h"
#include "support/run_command.h"

namespace {

namespace fs = std::filesystem;
using skx::support::FeedFolder;
using skx::support::FeedRun;
using skx::support::ShellPath;
using skx::support::ShellQuoted;

class ResultFrameFeed : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = skx::olympic::NewResultFeedFolder("scored-singles");
    ASSERT_NE(folder_, nullptr);
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }

  // The definition with the result-file flag, on the men's short program.
  static FeedRun Run(const std::string& mode, const std::string& fields) {
    return folder_->Run(mode + " 1 1 2 OOU_ISXML=1 " + fields);
  }

  static FeedFolder* folder_;
};

FeedFolder* ResultFrameFeed::folder_ = nullptr;

// The INF file inside one added root, checked by xmllint against the schema.
std::string SchemaProblem(const std::string& file) {
  const std::string wrapped = file + ".wrapped.xml";
  {
    std::ofstream out(skx::os::NativePath(wrapped));
    out << "<INF_File>" << skx::support::RunCommand("cat " + ShellPath(file)).out
        << "</INF_File>";
  }
  return skx::olympic::XmllintSchemaProblem("inf.xsd", wrapped);
}

TEST_F(ResultFrameFeed, DistributionWritesTheFileAndAnnouncesItWithACountedVersion) {
  const FeedRun first = Run("distribute", "OOU_ORISID=C73A OOU_VERSIO=1 OOU_CORREC=0");
  ASSERT_EQ(first.tool.status, 0) << first.errors << folder_->Logs();
  EXPECT_EQ(first.peerProblem, "");
  const std::vector<std::string> one{"1;FSM010201_C73A.INF;INF;1;0"};
  EXPECT_EQ(first.frames[0], one) << first.errors << folder_->Logs();
  EXPECT_EQ(first.frames[1], one);
  const std::string file = folder_->File("results/INF/FSM010201_C73A.INF");
  ASSERT_TRUE(fs::exists(skx::os::NativePath(file)));
  EXPECT_EQ(SchemaProblem(file), "");

  const FeedRun second = Run("distribute", "OOU_ORISID=C73A OOU_VERSIO=1 OOU_CORREC=0");
  const std::vector<std::string> two{"1;FSM010201_C73A.INF;INF;2;0"};
  EXPECT_EQ(second.frames[0], two) << second.errors;
  EXPECT_EQ(second.frames[1], two);
  EXPECT_EQ(folder_->Ini("Version", "FSM010201_C73A"), "3");
}

// Show writes the framed test copy and opens it; nothing is announced and
// the counter stays.
TEST_F(ResultFrameFeed, ShowFramesATestCopyAndOpensIt) {
  folder_->SetIni("Version", "FSM010201_C57", "7");
  std::ofstream(folder_->Native("results/INF/test_header.txt")) << "<html><pre>\n";
  std::ofstream(folder_->Native("results/INF/test_footer.txt")) << "</pre></html>\n";
  const FeedRun run = Run("show", "OOU_ORISID=C57 OOU_VERSIO=1 OOU_CORREC=2");
  ASSERT_EQ(run.tool.status, 0) << run.errors;
  EXPECT_EQ(run.peerProblem, "");
  EXPECT_TRUE(run.frames[0].empty());
  EXPECT_TRUE(run.frames[1].empty());
  const std::string copy = folder_->File("results/INF/FSM010201_C57_7.2_test.xml");
  EXPECT_EQ(folder_->Opened(), std::vector<std::string>{copy});
  const std::string message = folder_->Read("results/INF/FSM010201_C57.INF");
  ASSERT_NE(message, "");
  EXPECT_EQ(folder_->Read("results/INF/FSM010201_C57_7.2_test.xml"),
            "<html><pre>\n" + message + "</pre></html>\n");
  EXPECT_EQ(folder_->Ini("Version", "FSM010201_C57"), "7");
}

// In a results folder below a folder whose name holds "é" the distributed
// file is written and announced, and Show's test copy framed and opened.
TEST(ResultFrameFolders, FilesAreWrittenBelowAFolderNamedWithAnAccent) {
  std::unique_ptr<FeedFolder> folder(skx::olympic::NewResultFeedFolder("scored-singles"));
  ASSERT_NE(folder, nullptr);
  const std::string results = folder->File("w\xE9/results");
  fs::create_directories(folder->Native("w\xE9/results/INF"));
  folder->SetIni("Messages", "XMLFilePath", results);
  const FeedRun sent =
      folder->Run("distribute 1 1 2 OOU_ISXML=1 OOU_ORISID=C73A OOU_VERSIO=1 OOU_CORREC=0");
  ASSERT_EQ(sent.tool.status, 0) << sent.errors << folder->Logs();
  EXPECT_EQ(sent.frames[0], std::vector<std::string>{"1;FSM010201_C73A.INF;INF;1;0"})
      << sent.errors << folder->Logs();
  EXPECT_TRUE(fs::exists(folder->Native("w\xE9/results/INF/FSM010201_C73A.INF")));

  folder->SetIni("Version", "FSM010201_C57", "7");
  skx::support::WriteFileBytes(results + "/INF/test_header.txt", "<html><pre>\n");
  const FeedRun shown =
      folder->Run("show 1 1 2 OOU_ISXML=1 OOU_ORISID=C57 OOU_VERSIO=1 OOU_CORREC=2");
  ASSERT_EQ(shown.tool.status, 0) << shown.errors;
  const std::string copy = results + "/INF/FSM010201_C57_7.2_test.xml";
  EXPECT_EQ(folder->Opened(), std::vector<std::string>{copy});
  EXPECT_EQ(skx::support::ReadFileBytes(copy).substr(0, 12), "<html><pre>\n");
}

// Messages with appended parts through the tool, each file checked as a
// reader of the results service reads it, inside one added root.
TEST_F(ResultFrameFeed, DistributedMessagesPassTheSchema) {
  const struct {
    const char* code;
    const char* segment;
    const char* file;
  } cases[] = {
      {"C51_3", "3", "FSM010101_C51B2.INF"},  // times and planned points
      {"C77B", "3", "FSM010101_C77B.INF"},    // the legend in the note
      {"C92A", "3", "FSM010000_C92A.INF"},    // header, body and note
  };
  for (const auto& c : cases) {
    const FeedRun run = folder_->Run(std::string("distribute 1 1 ") + c.segment +
                                     " OOU_ISXML=1 OOU_VERSIO=1 OOU_CORREC=0 OOU_ORISID=" + c.code);
    EXPECT_EQ(run.frames[0], std::vector<std::string>{std::string("1;") + c.file + ";INF;1;0"})
        << c.code << run.errors;
    const std::string file = folder_->File(std::string("results/INF/") + c.file);
    ASSERT_TRUE(fs::exists(skx::os::NativePath(file))) << c.code;
    EXPECT_EQ(SchemaProblem(file), "") << c.code;
  }
}

// "group: start numbers @ the group's warm-up start" for each warm-up group
// of a start list file, in file order.
std::string WarmUpGroups(const std::string& file) {
  std::string groups;
  const std::string open = "<FS_Group Type=\"WRM\" Number=\"";
  for (size_t at = file.find(open); at != std::string::npos; at = file.find(open, at + 1)) {
    const size_t end = file.find("</FS_Group>", at);
    const std::string group = file.substr(at, end - at);
    groups += group.substr(open.size(), group.find('"', open.size()) - open.size()) + ":";
    for (size_t start = group.find(" Start=\""); start != std::string::npos;
         start = group.find(" Start=\"", start + 1))
      groups += " " + group.substr(start + 8, group.find('"', start + 8) - start - 8);
    const size_t list = group.find("</FS_Competitor_List>");
    const size_t time = group.find("Format=\"", list == std::string::npos ? 0 : list);
    if (list != std::string::npos && time != std::string::npos)
      groups += " @ " + group.substr(time + 8, group.find('"', time + 8) - time - 8);
    groups += "; ";
  }
  return groups;
}

// The skaters of a segment stand in the start lists under the warm-up group
// they skate in; the timed list gives each group its warm-up time.
TEST_F(ResultFrameFeed, DistributedStartListsListTheSkatersUnderTheirWarmUpGroups) {
  const struct {
    const char* code;
    const char* groups;
  } cases[] = {
      {"C51_1", "1: 1 2; 2: 3; "},  // without times
      {"C51_2", "1: 1 2 @ 11:00:00; 2: 3 @ 11:16:30; "},
  };
  for (const auto& c : cases) {
    const FeedRun run =
        Run("distribute", std::string("OOU_VERSIO=1 OOU_CORREC=0 OOU_ORISID=") + c.code);
    ASSERT_EQ(run.frames[0].size(), 1u) << c.code << run.errors;
    const std::string name = run.frames[0][0].substr(2, run.frames[0][0].find(';', 2) - 2);
    const std::string file = folder_->Read("results/INF/" + name);
    EXPECT_EQ(WarmUpGroups(file), c.groups) << c.code << file;
    EXPECT_EQ(SchemaProblem(folder_->File("results/INF/" + name)), "") << c.code;
  }
}

// The master-data files go into the INF folder and are never announced.
TEST_F(ResultFrameFeed, MasterDataFilesAreWrittenWithoutAListLine) {
  const struct {
    const char* code;
    const char* file;
    const char* content;
  } cases[] = {
      {"NAT", "nat.xml", "<Nation QEVCode="},
      {"PAR", "cat_men.xml", "<Athlete ID="},
      {"OFF", "off.xml", "<Official ID="},
  };
  for (const auto& c : cases) {
    const FeedRun run = Run("distribute", std::string("OOU_VERSIO=1 OOU_ORISID=") + c.code);
    EXPECT_EQ(run.tool.status, 0) << c.code << run.errors;
    EXPECT_EQ(run.peerProblem, "");
    EXPECT_TRUE(run.frames[0].empty()) << c.code;
    EXPECT_TRUE(run.frames[1].empty()) << c.code;
    const std::string file = folder_->Read(std::string("results/INF/") + c.file);
    EXPECT_NE(file.find(c.content), std::string::npos) << c.code << file;
    EXPECT_EQ(folder_->Ini("Version", std::string("FSM010201_") + c.code), "") << c.code;
  }
}

}  // namespace
