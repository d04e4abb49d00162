// The list messages as the output list distributes them: output-tool runs
// each definition on a scored scenario, the notification channels go to raw
// peers; the saved file passes the schema and each channel receives it whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "platform/os/paths.h"
#include "support/build_folders.h"
#include "support/feed_run.h"
#include "support/run_command.h"
#include "support/scenario/open_scenario.h"

namespace skx::feeds {
namespace {

namespace fs = std::filesystem;
using support::FeedFolder;
using support::FeedRun;

// xmllint's verdict on the file against the test schema; empty when valid.
std::string SchemaProblem(const std::string& path) {
  // xmllint reports problems on standard error, so 2>&1 joins them to the output that becomes the
  // failure text. The exit status alone decides: with status 0 the result is empty whatever was
  // printed.
  const support::CommandOutput check =
      support::RunCommand("xmllint --noout --schema " +
                          support::ShellPath(support::FixturePath("schemas/odf2-test.xsd")) + " " +
                          support::ShellPath(path) + " 2>&1");
  return check.status == 0 ? "" : check.out;
}

// The scenario's folder with an ODF folder and the medal segment's schedule
// row finished.
std::unique_ptr<FeedFolder> MakeFolder(const std::string& scenario, int32_t medalSegment) {
  // The checks here are EXPECT because gtest's ASSERT macros return without a value and this
  // function has to return the folder. After a failed step the remaining ones still run.
  auto folder = std::make_unique<FeedFolder>(scenario);
  EXPECT_EQ(folder->problem(), "");
  fs::create_directories(folder->Native("odf"));
  folder->SetIni("Messages", "OdfFilePath", folder->File("odf"));
  // The tables are open in this process only for the edit below. They are closed again before the
  // folder is returned, so the tool's runs find the finished row already stored.
  EXPECT_EQ(support::OpenDataFolder(folder->path()), "");
  store::TimRecord row{};
  // The first access finds the row by its segment; the write below then goes by the row's own
  // TIM_ID, which is not the segment id.
  EXPECT_EQ(store::TimAccessBySegment(medalSegment, store::ACCESS_READ, &row), 0);
  row.TIM_STATUS = 'h';
  EXPECT_EQ(store::TimAccess(row.TIM_ID, store::ACCESS_WRITE, &row), 0);
  support::CloseScenarioFolder();
  return folder;
}

struct Case {
  const char* code;
  const char* level;  // "EVT CAT SCP"
  const char* file;
};

// Runs the cases in order in one folder, so files saved by earlier cases stay there. A failing
// ASSERT ends the remaining cases but returns only from this function: the calling test goes on to
// its own checks.
void DistributeEach(FeedFolder& folder, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // For DT_SCH at "1 1 3" the command is "distribute 1 1 3 OOU_ISWNPA=1 OOU_WNVERS=1
    // OOU_MGTYPE=AN OOU_ORISID=DT_SCH".
    const FeedRun run = folder.Run(std::string("distribute ") + c.level +
                                   " OOU_ISWNPA=1 OOU_WNVERS=1 OOU_MGTYPE=AN OOU_ORISID=" + c.code);
    ASSERT_EQ(run.tool.status, 0) << c.code << run.errors << folder.Logs();
    EXPECT_EQ(run.peerProblem, "") << c.code;
    // The odf/ prefix must match the OdfFilePath that MakeFolder writes to the INI file.
    const std::string path = folder.File(std::string("odf/") + c.file);
    ASSERT_TRUE(fs::exists(os::NativePath(path))) << c.code << " " << c.file << "\n"
                                                  << run.tool.out << folder.Logs();
    EXPECT_EQ(SchemaProblem(path), "") << c.code;
    const std::string saved = folder.Read(std::string("odf/") + c.file);
    // Comparing with a vector of one string demands exactly one frame holding the file's full
    // text. A missing frame, a second one or a message split in two fails for that channel.
    for (int channel = 0; channel < 2; ++channel)
      EXPECT_EQ(run.frames[channel], std::vector<std::string>{saved}) << c.code << channel;
  }
}

TEST(OdfListFeed, SinglesScheduleParticipantsTeamsAndConfiguration) {
  const std::unique_ptr<FeedFolder> folder = MakeFolder("scored-singles", 3);
  DistributeEach(
      *folder,
      {
          {"DT_SCH", "1 1 3", "FSK-------------------------------_DT_SCHEDULE_UPDATE_1.xml"},
          {"DT_PAR", "1 1 3", "FSKMSINGLES-----------FNL-000100--_DT_PARTIC_UPDATE_1.xml"},
          {"DT_TPAR", "1 1 3", "FSKMSINGLES-----------FNL-000100--_DT_PARTIC_TEAMS_UPDATE_1.xml"},
          {"DT_CONF", "1 1 3", "FSKMSINGLES-----------FNL-000100--_DT_CONFIG_1.xml"},
      });
}

// C93 runs at category 2, segment 5, so its file bears the junior women's code. The medallists
// inside still come from category 1, whose segment 3 MakeFolder finished.
TEST(OdfListFeed, SinglesRankingAndMedallistsOfTheFinishedCategory) {
  const std::unique_ptr<FeedFolder> folder = MakeFolder("scored-singles", 3);
  DistributeEach(
      *folder,
      {
          {"DT_RANKING", "1 1 3", "FSKMSINGLES-----------------------_DT_RANKING_1.xml"},
          {"C92A", "1 1 3", "FSKMSINGLES-----------------------_DT_MEDALLISTS_1.xml"},
          {"C93", "1 2 5", "FSKWSINGLES-JUNIOR----QUAL000100--_DT_MEDALLISTS_DISCIPLINE_1.xml"},
      });
  // The men's medallists in both.
  for (const char* file : {"FSKMSINGLES-----------------------_DT_MEDALLISTS_1.xml",
                           "FSKWSINGLES-JUNIOR----QUAL000100--_DT_MEDALLISTS_DISCIPLINE_1.xml"})
    EXPECT_NE(folder->Read(std::string("odf/") + file).find("Code=\"ME_BRONZE\""),
              std::string::npos)
        << file;
}

TEST(OdfListFeed, TeamEventTeamsAndRanking) {
  const std::unique_ptr<FeedFolder> folder = MakeFolder("scored-team", 8);
  DistributeEach(
      *folder,
      {
          {"DT_TPAR", "1 4 8", "FSKXTEAM--------------FNL-0004DC--_DT_PARTIC_TEAMS_UPDATE_1.xml"},
          {"DT_RANKING", "1 4 8", "FSKXTEAM----------------------DC--_DT_RANKING_1.xml"},
      });
}

// The discipline message is run at category 1 although the finished segment 8 belongs to category
// 4. Only the event's own message is searched for a gold medal; the other gets the schema and
// channel checks.
TEST(OdfListFeed, TeamEventMedallists) {
  const std::unique_ptr<FeedFolder> folder = MakeFolder("scored-team", 8);
  DistributeEach(
      *folder,
      {
          {"C92B", "1 4 8", "FSKXTEAM----------------------DC--_DT_MEDALLISTS_1.xml"},
          {"C93", "1 1 1", "FSKXTEAM--------------QUAL0001MN--_DT_MEDALLISTS_DISCIPLINE_1.xml"},
      });
  EXPECT_NE(folder->Read("odf/FSKXTEAM----------------------DC--_DT_MEDALLISTS_1.xml")
                .find("Code=\"ME_GOLD\""),
            std::string::npos);
}

}  // namespace
}  // namespace skx::feeds
