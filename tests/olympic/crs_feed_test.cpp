// The CRS messages as the output list runs them: output-tool distributes and
// shows definitions on the scored ice dance scenario, the notification
// channels go to raw peers, and the browser is a stub.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "olympic_fixture.h"
#include "platform/os/paths.h"
#include "support/feed_run.h"
#include "support/run_command.h"

namespace {

namespace fs = std::filesystem;
using skx::support::FeedFolder;
using skx::support::FeedRun;

// Each test has a folder of its own: the feed's message counters live in the
// folder's INI file, and a message distributed by one test would raise the
// version another test's file is named with.
class CrsResultsFeed : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.reset(skx::olympic::NewResultFeedFolder("scored-ice-dance"));
    ASSERT_NE(folder_, nullptr);
  }
  // The definition with the result-file flag, on the free dance.
  FeedRun Run(const std::string& mode, const std::string& fields) {
    return folder_->Run(mode + " 1 1 3 OOU_ISXML=1 OOU_VERSIO=1 OOU_CORREC=0 " + fields);
  }

  std::unique_ptr<FeedFolder> folder_;
};

struct Case {
  const char* code;
  const char* file;
  const char* listed;  // an element the scenario's file holds
};

// Distributes each definition: the file is written, valid, holds what the
// scenario gives it and is announced on both channels.
void DistributeEach(FeedFolder* folder, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const FeedRun run = folder->Run(std::string("distribute 1 1 3 OOU_ISXML=1 OOU_VERSIO=1 ") +
                                    "OOU_CORREC=0 OOU_ORISID=" + c.code);
    ASSERT_EQ(run.tool.status, 0) << c.code << run.errors << folder->Logs();
    EXPECT_EQ(run.peerProblem, "");
    const std::vector<std::string> line{std::string("1;") + c.file + ";CRS;1;0"};
    EXPECT_EQ(run.frames[0], line) << c.code << folder->Logs();
    EXPECT_EQ(run.frames[1], line) << c.code;
    const std::string file = folder->File(std::string("results/CRS/") + c.file);
    ASSERT_TRUE(fs::exists(skx::os::NativePath(file))) << c.code;
    EXPECT_EQ(skx::olympic::XmllintSchemaProblem("crs.xsd", file), "") << c.code;
    EXPECT_NE(folder->Read(std::string("results/CRS/") + c.file).find(c.listed), std::string::npos)
        << c.code;
  }
}

TEST_F(CrsResultsFeed, PersonAndTeamLists) {
  DistributeEach(folder_.get(),
                 {{"X01", "FSX030101_X01.CRS", "<Athlete_Event Gender=\"X\" Event=\"030\"/>"},
                  {"X02", "FSX030101_X02.CRS", "<OVRCRS_Official "},
                  {"X30", "FSX030101_X30.CRS", "<Athlete_List ID=\""}});
}

TEST_F(CrsResultsFeed, StartListAndResults) {
  DistributeEach(folder_.get(), {{"X34", "FSX030101_X34.CRS", "<Competitor ID=\""},
                           {"X35", "FSX030101_X35.CRS", "<Competitor ID=\""},
                           {"X36", "FSX030000_X36.CRS", "<Medallist ID=\""}});
}

TEST_F(CrsResultsFeed, ScheduleUnderBothNamesSharesOneCounter) {
  DistributeEach(folder_.get(), {{"X05", "FS0000000_X05.CRS", "<Schedule_Item "}});
  const FeedRun again = Run("distribute", "OOU_ORISID=SCH");
  EXPECT_EQ(again.frames[0], std::vector<std::string>{"1;FS0000000_X05.CRS;CRS;2;0"});
}

TEST_F(CrsResultsFeed, ShowWritesTheTestCopyAndOpensIt) {
  const FeedRun run = Run("show", "OOU_ORISID=X34");
  ASSERT_EQ(run.tool.status, 0) << run.errors;
  EXPECT_TRUE(run.frames[0].empty());
  EXPECT_TRUE(run.frames[1].empty());
  const std::string copy = folder_->File("results/CRS/FSX030101_X34_1.0_test.xml");
  EXPECT_EQ(folder_->Opened(), std::vector<std::string>{copy});
  const std::string message = folder_->Read("results/CRS/FSX030101_X34.CRS");
  ASSERT_NE(message, "");
  EXPECT_EQ(folder_->Read("results/CRS/FSX030101_X34_1.0_test.xml"), message);
}

}  // namespace
