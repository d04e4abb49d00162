#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/block/competition_block.h"
#include "platform/os/paths.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/util/text_copy.h"
#include "platform/os/ini.h"
#include "platform/ui/controls.h"
#include "platform/uitest/driver.h"
#include "setup/scenario_folder.h"
#include "setup/starting_order/judges_draw_dialog.h"
#include "support/file_bytes.h"

namespace skx::setup {
namespace {

constexpr int kLoadFromDisk = 6;

// The small event (type 'T') with the draw tool's INI file and the save file
// in the working folder, where their defaults point.
class JudgesDrawDialog : public testing::SmallEventTest {
 protected:
  void SetUp() override {
    SmallEventTest::SetUp();
    CopyText(IniFilePath, (folder_.path() + "/QEVSkorix.INI").c_str());
    block::Live->LoadedEventId = 1;
    block::Live->LoadedCategoryId = 1;
    block::Live->LoadedSegmentId = 2;
    support::WriteFileBytes(folder_.path() + "/QEVVaultix.ini",
                            "[GENERAL]\r\nEventName=Small Trophy\r\nFileVersion=3\r\n"
                            "[DATA]\r\nSequence07=X7-41-AB\r\n");
  }
  void SaveFile(const std::string& value) {
    support::WriteFileBytes(folder_.path() + "/QEVSkorix.sav",
                            "[RANDOMDATA]\r\nSCP2=" + value + "\r\n");
  }
  // Chooses the segment, loads with sequence 7 and presses OK or Cancel;
  // a box that tells why the draw is refused comes after the confirmation.
  int LoadAndEnd(int button, const char* refused = nullptr) {
    driver_.OnDialog("SELECT_SCP", [this](ui::Window* d) { driver_.Click(d, ui::kIdOk); });
    driver_.ExpectBox("Confirm Event Name: Small Trophy", ui::kIdYes, "Random draw");
    if (refused) driver_.ExpectBox(refused, ui::kIdOk, "Random draw");
    driver_.OnDialog("RANDOM_JUDGES_DRAW", [&, button](ui::Window* d) {
      EXPECT_EQ(driver_.Text(d, 8041), "Small Trophy");
      EXPECT_FALSE(driver_.Enabled(d, 2244));
      driver_.Click(d, 7);
      EXPECT_TRUE(driver_.Enabled(d, 2244));
      ui::SetItemText(d, 2244, "");
      driver_.Type(d, 2244, "7");
      driver_.Click(d, kLoadFromDisk);
      EXPECT_TRUE(driver_.Screenshot(d, folder_.path() + "/judges_draw.png"));
      driver_.Click(d, button);
    });
    return ShowRandomJudgesDraw();
  }
  store::ScpRecord Stored() {
    store::ScpRecord segment{};
    EXPECT_EQ(store::ScpAccess(2, store::ACCESS_READ, &segment), 0);
    return segment;
  }
  ui::testing::UiDriver driver_;
};

TEST_F(JudgesDrawDialog, AValidDrawIsStoredOnOk) {
  SaveFile("0.0.14483.58416");
  EXPECT_EQ(LoadAndEnd(ui::kIdOk), 1);
  const store::ScpRecord segment = Stored();
  EXPECT_EQ(segment.SCP_SSNO, 7);
  EXPECT_STREQ(segment.SCP_CRYSEQ, "X7-41-AB");
  EXPECT_EQ(segment.SCP_CRYTYP, '3');
  EXPECT_EQ(static_cast<uint32_t>(segment.SCP_JSELn[0]), 1448358416u);
  EXPECT_EQ(segment.SCP_JSELn[1], 0);
}

TEST_F(JudgesDrawDialog, CancelAfterLoadingStoresNothing) {
  SaveFile("0.0.14483.58416");
  EXPECT_EQ(LoadAndEnd(ui::kIdCancel), 2);
  const store::ScpRecord segment = Stored();
  EXPECT_STREQ(segment.SCP_CRYSEQ, "");
  EXPECT_EQ(segment.SCP_JSELn[0], 0);
}

// A save file whose numbers are no draw (a group of 14, a wrong check
// value, or no four numbers) loads nothing at all: the box says why.
TEST_F(JudgesDrawDialog, AnInvalidDrawLoadsNothing) {
  const struct {
    const char* value;
    const char* why;
  } cases[] = {{"1.2.3.4", "position 2 holds 14"},
               {"0.0.14483.58417", "check value of positions 1-7"},
               {"0.0.14483", "is not four numbers"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    SaveFile(c.value);
    EXPECT_EQ(LoadAndEnd(ui::kIdOk, c.why), 1);
    const store::ScpRecord segment = Stored();
    EXPECT_EQ(segment.SCP_SSNO, 7);  // typed, stored by OK
    EXPECT_STREQ(segment.SCP_CRYSEQ, "");
    EXPECT_EQ(segment.SCP_CRYTYP, '\0');
    EXPECT_EQ(segment.SCP_JSELn[0], 0);
    EXPECT_EQ(segment.SCP_JSELn[1], 0);
  }
}

// The save file's old default on a floppy drive is the same name in the
// working folder; a missing key is the empty draw.
TEST_F(JudgesDrawDialog, DriveDefaultsAndMissingKeys) {
  ASSERT_TRUE(os::IniWriteString(IniFilePath, "GENERAL", "SAVEDESTINATION", "a:\\QEVSkorix.sav"));
  support::WriteFileBytes(folder_.path() + "/QEVSkorix.sav", "[RANDOMDATA]\r\nSCP9=1.1.1.1\r\n");
  EXPECT_EQ(LoadAndEnd(ui::kIdOk), 1);
  EXPECT_STREQ(Stored().SCP_CRYSEQ, "X7-41-AB");
  EXPECT_EQ(Stored().SCP_JSELn[0], 0);
  EXPECT_NE(log_.find("SAVEDESTINATION a:\\QEVSkorix.sav is a drive path"), std::string::npos)
      << log_;
}

// The draw tool's INI file and the save file in a folder of a long name:
// their keys name them whole.
TEST_F(JudgesDrawDialog, LongPathsAreUsedWhole) {
  const std::string folder = folder_.path() + "/the judges' draw, kept for the whole season";
  std::filesystem::create_directory(os::NativePath(folder));
  std::filesystem::rename(folder_.Native("QEVVaultix.ini"), os::NativePath(folder + "/QEVVaultix.ini"));
  support::WriteFileBytes(folder + "/draw.sav", "[RANDOMDATA]\r\nSCP2=0.0.14483.58416\r\n");
  ASSERT_TRUE(
      os::IniWriteString(IniFilePath, "GENERAL", "QEVVaultixSource", folder + "/QEVVaultix.ini"));
  ASSERT_TRUE(os::IniWriteString(IniFilePath, "GENERAL", "SAVEDESTINATION", folder + "/draw.sav"));
  EXPECT_EQ(LoadAndEnd(ui::kIdOk), 1);
  EXPECT_EQ(static_cast<uint32_t>(Stored().SCP_JSELn[0]), 1448358416u);
}

TEST_F(JudgesDrawDialog, ReloadAsksAndOtherEventTypesAreRefused) {
  store::ScpRecord segment = Stored();
  CopyText(segment.SCP_CRYSEQ, "OLD");
  ASSERT_EQ(store::ScpAccess(2, store::ACCESS_WRITE, &segment), 0);
  driver_.OnDialog("SELECT_SCP", [this](ui::Window* d) { driver_.Click(d, ui::kIdOk); });
  driver_.ExpectBox("Draw already loaded! Do you want do reload?", ui::kIdNo);
  driver_.OnDialog("RANDOM_JUDGES_DRAW", [&](ui::Window* d) {
    driver_.Click(d, kLoadFromDisk);
    EXPECT_EQ(driver_.Text(d, 2246), "OLD");
    driver_.Click(d, ui::kIdOk);
  });
  EXPECT_EQ(ShowRandomJudgesDraw(), 1);
  EXPECT_STREQ(Stored().SCP_CRYSEQ, "OLD");

  store::EvtRecord event{};
  ASSERT_EQ(store::EvtAccess(1, store::ACCESS_READ, &event), 0);
  event.EVT_TYPE = 'I';
  ASSERT_EQ(store::EvtAccess(1, store::ACCESS_WRITE, &event), 0);
  driver_.OnDialog("SELECT_SCP", [this](ui::Window* d) { driver_.Click(d, ui::kIdOk); });
  driver_.ExpectBox("Only available for UP29 and UP4 Events!", ui::kIdOk, "Attention!");
  EXPECT_EQ(ShowRandomJudgesDraw(), -1);
}

}  // namespace
}  // namespace skx::setup
