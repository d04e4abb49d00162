// The codes that the TV, INF and CIS feeds give a team competition's unit, as
// output-tool distributes them on the scored team scenario's pairs short
// program with the notification channels on raw peers: the TV files take the short code, whose unit
// is always "01"; the result files number the unit by its discipline (pairs "03").
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "olympic_fixture.h"
#include "support/feed_run.h"

namespace {

namespace fs = std::filesystem;
using skx::support::FeedFolder;
using skx::support::FeedRun;

TEST(TeamUnitCodesFeed, TvFilesAndResultFilesNameThePairsShortProgram) {
  std::unique_ptr<FeedFolder> folder(skx::olympic::NewResultFeedFolder("scored-team"));
  ASSERT_NE(folder, nullptr);
  for (const char* sub : {"cis", "tv"}) fs::create_directories(folder->Native(sub));
  folder->SetIni("Messages", "CISFilePath", folder->File("cis"));
  folder->SetIni("Messages", "OBSFilePath", folder->File("tv"));

  struct Case {
    const char* fields;  // the definition
    std::vector<std::string> lines;
    const char* file;
  };
  const Case cases[] = {
      {"OOU_ISOBS=1 OOU_ORISID=FSUNI", {}, "tv/FSX400201_FSUNI.tvd"},
      {"OOU_ISXML=1 OOU_ORISID=C73A OOU_VERSIO=1 OOU_CORREC=0",
       {"1;FSX400203_C73A.INF;INF;1;0"},
       "results/INF/FSX400203_C73A.INF"},
      {"OOU_ISCIS=1 OOU_ORISID=FSRES",
       {"3;FSX400203_FSRES.CIS;FSRES;FSX400203;CIS;1;0"},
       "cis/FSX400203_FSRES.CIS"},
  };
  for (const Case& c : cases) {
    const FeedRun run = folder->Run(std::string("distribute 1 3 5 ") + c.fields);
    ASSERT_EQ(run.tool.status, 0) << c.fields << run.errors << folder->Logs();
    EXPECT_EQ(run.peerProblem, "") << c.fields;
    EXPECT_EQ(run.frames[0], c.lines) << c.fields << run.errors;
    EXPECT_TRUE(fs::exists(folder->Native(c.file))) << c.file;
  }
}

}  // namespace
