// The output level and the dispatcher on the scored singles scenario, the
// output definition table, and the desktop opener of Show.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/database_open.h"
#include "core/store/field_transfer.h"
#include "core/store/table_handles.h"
#include "core/util/message_box.h"
#include "core/util/text_copy.h"
#include "outputs/output_defs/feed_contract.h"
#include "outputs/output_defs/open_in_browser.h"
#include "outputs/output_defs/output_definitions.h"
#include "outputs/output_defs/output_level.h"
#include "platform/xbase/table.h"
#include "scoring/elements/element_list_load.h"
#include "scoring/segment/segment_load.h"
#include "setup/entries/entry_number_order.h"
#include "support/process_watch.h"
#include "support/scenario/open_scenario.h"
#include "support/temp_folder.h"

namespace skx::outputs {
namespace {

namespace fs = std::filesystem;

// Runs output definitions through the dispatcher with recorders in place of the real feeds, so
// each test compares plain strings of feed name, definition id and mode. The level tests instead
// watch which segment sits in the shared block after SetOutputLevel or RunOutputDefinition, and
// the table test appends, deletes and reopens rows in the scenario folder. Feeds and output level
// live outside the fixture, so SetUp installs them and TearDown clears them before the next test.
// A second fixture needs no scenario: it changes PATH and the message box hook to observe
// OpenInBrowser, then puts both back.
class OutputDispatcher : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(support::OpenScenarioFolder(folder_, "scored-singles"), "");
    ResetOutputLevel();
    OutputFeeds feeds;
    auto record = [this](const char* name) {
      // The recorder keeps only the pointer to the name, which is enough because the names passed
      // below are string literals. It also holds the fixture pointer, so it must not stay
      // installed after the test.
      return [this, name](const store::OouRecord& definition, int mode) {
        calls_.push_back(std::string(name) + " " + definition.OOU_ORISID + " " +
                         std::to_string(mode));
        return 0;
      };
    };
    feeds.pdf = record("pdf");
    feeds.resultXml = record("xml");
    feeds.cis = record("cis");
    feeds.odf = record("odf");
    feeds.tv = record("tv");
    SetOutputFeeds(feeds);
  }
  void TearDown() override {
    // Drops the recorders while calls_ still exists, and closes the definition table before the
    // scenario folder it lies in.
    SetOutputFeeds({});
    ResetOutputLevel();
    CloseOutputDefinitions();
    support::CloseScenarioFolder();
  }

  support::TempFolder folder_;
  std::vector<std::string> calls_;
};

// Takes the flags in dispatch order: odf goes into OOU_ISWNPA and tv into OOU_ISOBS. Plain ints
// let a test pass values such as 2 or -1 as well.
store::OouRecord Definition(int pdf, int xml, int cis, int odf, int tv) {
  store::OouRecord definition = NewTemplateDefinition();
  CopyText(definition.OOU_ORISID, "C73B");
  definition.OOU_ISPDF = static_cast<int16_t>(pdf);
  definition.OOU_ISXML = static_cast<int16_t>(xml);
  definition.OOU_ISCIS = static_cast<int16_t>(cis);
  definition.OOU_ISWNPA = static_cast<int16_t>(odf);
  definition.OOU_ISOBS = static_cast<int16_t>(tv);
  return definition;
}

// The row {1, 0, 0, 1, 0} with FEED_DISTRIBUTE must leave exactly "pdf C73B 2" then "odf C73B 2".
// Comparing whole vectors catches a wrong order or an extra call as well as a missing one.
TEST_F(OutputDispatcher, OnlyFlagsOfOneReachTheirFeedsInDispatchOrder) {
  const struct {
    int flags[5];
    int mode;
    std::vector<std::string> calls;
  } cases[] = {
      {{0, 0, 0, 0, 0}, FEED_SHOW, {}},
      {{1, 0, 0, 1, 0}, FEED_DISTRIBUTE, {"pdf C73B 2", "odf C73B 2"}},
      {{1, 1, 1, 1, 1},
       FEED_SHOW,
       {"pdf C73B 1", "xml C73B 1", "cis C73B 1", "odf C73B 1", "tv C73B 1"}},
      {{2, 2, 2, 2, 2}, FEED_DISTRIBUTE, {}},  // only 1 selects a feed
      {{0, 0, 0, -1, 1}, FEED_SHOW, {"tv C73B 1"}},
  };
  for (const auto& c : cases) {
    // The recorders only append, so calls from the previous row would otherwise count against this
    // one.
    calls_.clear();
    const store::OouRecord definition =
        Definition(c.flags[0], c.flags[1], c.flags[2], c.flags[3], c.flags[4]);
    EXPECT_EQ(RunOutputDefinition(definition, c.mode), 0);
    EXPECT_EQ(calls_, c.calls) << c.flags[0] << c.flags[1] << c.flags[2] << c.flags[3]
                               << c.flags[4];
  }
}

TEST_F(OutputDispatcher, LevelLetterFollowsTheLoadedLevel) {
  const struct {
    int32_t category, segment;
    char letter;
  } cases[] = {{-1, -1, 'E'}, {1, -1, 'C'}, {1, 2, 'S'}};
  for (const auto& c : cases) {
    // The last argument forces a load, so no row depends on the level the previous row left.
    SetOutputLevel(1, c.category, c.segment, 1);
    EXPECT_EQ(block::Live->SelectionLevel, c.letter) << c.category << " " << c.segment;
    EXPECT_EQ(CurrentOutputLevel().segmentId, block::Live->LoadedSegmentId);
  }
  EXPECT_EQ(OutputLevelLetter(3, 0), 'C');  // a segment id of 0 is no segment
  EXPECT_EQ(OutputLevelLetter(0, 4), 'S');
}

TEST_F(OutputDispatcher, SameLevelLoadsOnceUnlessForced) {
  SetOutputLevel(1, 1, 2, 0);
  ASSERT_EQ(block::Live->LoadedSegmentId, 2);
  // Marks the loaded copy in memory: the marker survives if the next call skips loading and
  // vanishes if the event is read again.
  CopyText(block::LoadedEvent->EVT_NAME, "changed in memory");
  SetOutputLevel(1, 1, 2, 0);
  EXPECT_STREQ(block::LoadedEvent->EVT_NAME, "changed in memory");
  SetOutputLevel(1, 1, 2, 1);
  EXPECT_STRNE(block::LoadedEvent->EVT_NAME, "changed in memory");
}

TEST_F(OutputDispatcher, AfterASynchronisationChangeEveryOutputReloadsTheLevel) {
  SetOutputLevel(1, 1, 2, 1);
  // Loading directly bypasses SetOutputLevel, so the block holds segment 5 while the remembered
  // level still says 2.
  ASSERT_EQ(scoring::LoadSegment(1, 2, 5), 0);  // something else loaded the block meanwhile
  (void)RunOutputDefinition(Definition(0, 0, 0, 0, 0), FEED_SHOW);
  EXPECT_EQ(block::Live->LoadedSegmentId, 5);  // no change received: no reload

  SetReloadBeforeOutput(1);
  SetReloadBeforeOutput(0);  // once on, it stays on
  EXPECT_TRUE(ReloadBeforeOutput());
  // The second pass shows that the first reload does not use up the setting: segment 5 is loaded
  // again and must again give way to 2.
  for (int run = 0; run < 2; ++run) {
    ASSERT_EQ(scoring::LoadSegment(1, 2, 5), 0);
    (void)RunOutputDefinition(Definition(1, 0, 0, 0, 0), FEED_DISTRIBUTE);
    EXPECT_EQ(block::Live->LoadedSegmentId, 2);
    EXPECT_EQ(CurrentOutputLevel().segmentId, 2);  // the remembered level stays
  }
}

TEST_F(OutputDispatcher, DefinitionTableIsCreatedWithItsTagsAndNumbersItsRows) {
  ASSERT_EQ(OpenOutputDefinitions(), 0);
  EXPECT_TRUE(fs::exists(folder_.Native("data/OOU.dbf")));
  EXPECT_GE(store::OouTable->FindTag("OOU_ID"), 0);
  EXPECT_GE(store::OouTable->FindTag("OOU_SORT"), 0);
  store::OouRecord first = NewTemplateDefinition();
  CopyText(first.OOU_NAME, "Result");
  // Copied before either append, so both rows start out identical and the numbers 1 and 2 can only
  // come from appending.
  store::OouRecord second = first;
  EXPECT_EQ(AppendOutputDefinition(first), 1);
  EXPECT_EQ(AppendOutputDefinition(second), 2);
  store::OouRecord read{};
  ASSERT_EQ(store::OouAccess(2, store::ACCESS_READ, &read), 0);
  EXPECT_STREQ(read.OOU_NAME, "Result");
  EXPECT_EQ(read.EVT_ID, -1);
  EXPECT_STREQ(read.OOU_VERSIO, "1");
  EXPECT_TRUE(DeleteOutputDefinition(1));
  // Deleting a row that is already gone reports false.
  EXPECT_FALSE(DeleteOutputDefinition(1));
  EXPECT_EQ(store::OouAccess(1, store::ACCESS_READ, &read), -1);

  CloseOutputDefinitions();  // a second open finds the table as it was left
  ASSERT_EQ(OpenOutputDefinitions(), 0);
  EXPECT_EQ(store::OouAccess(2, store::ACCESS_READ, &read), 0);
}

// The desktop's opener stands in a folder put first on PATH.
class DesktopOpener : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string because a later setenv may invalidate the pointer from getenv.
    path_ = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    fs::create_directory(folder_.Native("bin"));
  }
  void TearDown() override {
    setenv("PATH", path_.c_str(), 1);
    SetMessageBoxHook({});
  }
  support::TempFolder folder_;
  std::string path_;
};

TEST_F(DesktopOpener, PathWithBlanksReachesTheOpenerWhole) {
  // The script writes the argument count and then each argument, all followed by a bar. A path
  // split at its blanks would start with "3|/tmp/a|" instead of "1|". Writing to a .part file and
  // renaming it means "opened" never appears half written.
  folder_.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" +
                                    folder_.Native("opened") + ".part\" && mv \"" +
                                    folder_.Native("opened") + ".part\" \"" + folder_.Native("opened") +
                                    "\"\n");
  chmod(folder_.Native("bin/xdg-open").c_str(), 0755);
  // The old PATH stays behind the new folder because the script still has to find mv.
  setenv("PATH", (folder_.Native("bin") + ":" + path_).c_str(), 1);
  EXPECT_EQ(OpenInBrowser("/tmp/a folder/it's \"FSW_FSUNI\".xml"), 0);
  // The opener is a process of its own, so its result is read only once it has finished.
  ASSERT_TRUE(support::WaitUntilNoneRuns(folder_.File("bin/xdg-open")));
  EXPECT_EQ(folder_.Read("opened"), "1|/tmp/a folder/it's \"FSW_FSUNI\".xml|");
}

TEST_F(DesktopOpener, WithoutAnOpenerABoxNamesNoProduct) {
  // PATH now holds nothing but the empty bin folder, so no opener installed on the machine can be
  // found.
  setenv("PATH", folder_.Native("bin").c_str(), 1);
  std::vector<std::string> boxes;
  SetMessageBoxHook([&](const char* text, const char* caption, BoxIcon) {
    boxes.push_back(std::string(caption) + ": " + text);
  });
  EXPECT_EQ(OpenInBrowser("/tmp/x.xml"), -1);
  EXPECT_EQ(boxes, std::vector<std::string>{"Error: No web browser found"});
}

}  // namespace
}  // namespace skx::outputs
