/*
 * Drives the starting-order editor of one segment through scripted input and then checks what it
 * stored in the performance records. Each test first queues its answers (the segment chooser, the
 * message boxes, the steps inside the dialog) and only then calls EditStartingOrder, which plays
 * them back. That call returns 1 after OK, 2 after Cancel in the dialog and 0 when no segment was
 * chosen. Numbers shown in the list are the dialog's own copy, so tests compare list cells while
 * it is open and the store once it has closed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/util/draw_random.h"
#include "platform/os/ini.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_items.h"
#include "platform/ui/menu.h"
#include "platform/ui/messaging.h"
#include "platform/uitest/driver.h"
#include "setup/entries/entry_number_order.h"
#include "setup/scenario_folder.h"
#include "setup/selection/selection_state.h"
#include "setup/starting_order/starting_order_dialog.h"
#include "setup/starting_order/title_file.h"
#include "support/file_bytes.h"

namespace skx::setup {
namespace {

// Control ids inside STARTING_ORDER: the entry list, the number field, and the button that gives
// the typed number to the selected row and moves the selection on.
constexpr int kList = 2214;
constexpr int kNumber = 1001;
constexpr int kEnter = 2215;

// Reads from the store and not from the dialog, in the order of the given ids, so a result can be
// compared position by position. The check inside is an EXPECT because gtest's ASSERT cannot be
// used in a function that returns a value.
std::vector<int> StoredNumbers(std::vector<int32_t> performanceIds) {
  std::vector<int> numbers;
  for (int32_t id : performanceIds) {
    store::PrfRecord performance{};
    EXPECT_EQ(store::PrfAccess(id, store::ACCESS_READ, &performance, 0), 0);
    numbers.push_back(performance.PRF_STNUM);
  }
  return numbers;
}

// Senior Men's qualifying round of the small event: four entries, start
// numbers 1 to 4 in performances 1, 4, 7 and 10.
class StartingOrderDialog : public testing::SmallEventTest {
 protected:
  // The base class runs first, since the lines after it use the scenario folder. ChooseSegment
  // presses OK without picking a row, so the ids set here name the segment the tests expect to
  // edit.
  void SetUp() override {
    SmallEventTest::SetUp();
    RegisterEntryOrderServices();
    // The settings path is a global; pointing it into the scenario folder keeps the DVDTitleDest
    // that some tests write inside that folder.
    CopyText(IniFilePath, (folder_.path() + "/QEVSkorix.INI").c_str());
    block::Live->LoadedEventId = 1;
    block::Live->LoadedCategoryId = 1;
    block::Live->LoadedSegmentId = 1;
    // Also a global: a filter left by an earlier test would otherwise carry over into this one.
    DrawGroupFilter = 0;
  }
  // Takes back the seeded draw source that a test may have installed, so that it does not reach
  // the tests that follow.
  void TearDown() override {
    (void)SetDrawSource(nullptr);
    SmallEventTest::TearDown();
  }
  // Only queues the answer; it must be called before EditStartingOrder opens the chooser.
  void ChooseSegment() {
    driver_.OnDialog("SELECT_SCP", [this](ui::Window* d) { driver_.Click(d, ui::kIdOk); });
  }
  // Texts of the boxes shown so far. Tests compare the number of them, so that a box too many or
  // too few is noticed.
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : driver_.Boxes()) texts.push_back(box.text);
    return texts;
  }
  // Listed by their initial start numbers, so index 0 holds number 1 and index 3 holds number 4
  // until a test changes them.
  const std::vector<int32_t> senior_ = {1, 4, 7, 10};
  ui::testing::UiDriver driver_;
};

TEST_F(StartingOrderDialog, SeededDrawIsStoredWithDistinctNumbers) {
  (void)SetDrawSource(SeededDrawSource(5));
  ChooseSegment();
  // Command 40213 raises the re-draw question and OK raises the one about warm-up groups; tests
  // that leave with Cancel therefore queue no warm-up answer.
  driver_.ExpectBox("Re-draw starting order?", ui::kIdYes);
  driver_.ExpectBox("Recalculate warm-up groups?", ui::kIdNo);
  driver_.OnDialog("STARTING_ORDER", [&](ui::Window* d) {
    EXPECT_EQ(driver_.Text(d, 2233), "ST2026 - Senior Men - Qualifying Round");
    EXPECT_TRUE(driver_.Focused(d, 2474));  // a first segment starts with the nation search
    // A list row is a single cell of tab-separated texts: start number, name, nation, with a tab
    // at the end.
    EXPECT_EQ(driver_.Cell(d, kList, 0, 0), "1\tLukas GRUBER\tAUT\t");
    EXPECT_EQ(ui::ListCount(d, 2313), 6);
    EXPECT_TRUE(driver_.Enabled(d, 2313));
    // The export and the world-rank order are not offered.
    ui::Menu* menu = ui::GetWindowMenu(d);
    EXPECT_EQ(ui::MenuItemCount(menu), 2);
    EXPECT_FALSE(ui::IsMenuItemEnabled(menu, 40378, ui::By::Command));
    driver_.ChooseMenu(d, 40213);
    EXPECT_TRUE(driver_.Screenshot(d, folder_.path() + "/starting_order.png"));
    driver_.Click(d, ui::kIdOk);
  });
  EXPECT_EQ(EditStartingOrder(), 1);
  std::vector<int> numbers = StoredNumbers(senior_);
  // The seed makes the draw repeatable, but the test does not fix its order. Sorted, the numbers
  // must be exactly 1, 2, 3, 4, so a duplicate such as 1, 2, 2, 4 or a gap fails.
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(BoxTexts().size(), 2u);
}

TEST_F(StartingOrderDialog, NoToTheRedrawKeepsEveryNumberAndCancelStoresNothing) {
  ChooseSegment();
  driver_.ExpectBox("Re-draw starting order?", ui::kIdNo);
  driver_.OnDialog("STARTING_ORDER", [&](ui::Window* d) {
    driver_.ChooseMenu(d, 40213);
    // Answering No leaves the numbers alone: the fourth row still shows 4.
    EXPECT_EQ(driver_.Cell(d, kList, 3, 0), "4\tNoah MEIER\tSUI\t");
    driver_.ChooseMenu(d, 40214);  // reverse: 4, 3, 2, 1 in memory only
    EXPECT_EQ(driver_.Cell(d, kList, 3, 0), "1\tNoah MEIER\tSUI\t");
    driver_.Click(d, ui::kIdCancel);
  });
  EXPECT_EQ(EditStartingOrder(), 2);
  // The list showed 4, 3, 2, 1 when Cancel was pressed, yet the store still holds the numbers from
  // before the dialog.
  EXPECT_EQ(StoredNumbers(senior_), (std::vector<int>{1, 2, 3, 4}));
}

// Typing 7 for two entries: both stored, then the duplicate reported from
// both sides; Enter on the last row goes back to the first.
TEST_F(StartingOrderDialog, EnterMovesOnAndDuplicatesAreReportedAfterStoring) {
  ChooseSegment();
  driver_.ExpectBox("Select Participant First!", ui::kIdOk, "Attention!");
  driver_.ExpectBox("Recalculate warm-up groups?", ui::kIdNo);
  driver_.ExpectBox("Duplicate starting number!", ui::kIdOk, "ERROR!");
  driver_.ExpectBox("Duplicate starting number!", ui::kIdOk, "ERROR!");
  driver_.OnDialog("STARTING_ORDER", [&](ui::Window* d) {
    driver_.Click(d, kEnter);  // nothing selected yet
    // The last row is chosen first, so one Enter shows both that the number is taken and that the
    // selection wraps from index 3 to 0. The second Enter shows the plain step from 0 to 1.
    driver_.SelectIndex(d, kList, 3);
    EXPECT_EQ(driver_.Text(d, 2212), "N. MEIER");
    EXPECT_EQ(driver_.Text(d, kNumber), "4");
    driver_.Type(d, kNumber, "7");
    driver_.Click(d, kEnter);
    EXPECT_EQ(ui::ListCurSel(d, kList), 0);
    EXPECT_EQ(driver_.Text(d, 2212), "L. GRUBER");
    driver_.Type(d, kNumber, "7");
    driver_.Click(d, kEnter);
    EXPECT_EQ(ui::ListCurSel(d, kList), 1);
    driver_.Click(d, ui::kIdOk);
  });
  // Duplicates do not hold the dialog back: it still ends with 1, and both sevens are stored.
  EXPECT_EQ(EditStartingOrder(), 1);
  EXPECT_EQ(StoredNumbers(senior_), (std::vector<int>{7, 2, 3, 7}));
  // One box for the missing selection, one for the warm-up groups and one for each of the two
  // entries numbered 7.
  EXPECT_EQ(BoxTexts().size(), 4u);
}

TEST_F(StartingOrderDialog, ResetWarnsOfZeroesAndSearchSelectsByNation) {
  ChooseSegment();
  driver_.ExpectBox("Reset starting order?", ui::kIdYes);
  driver_.ExpectBox("Recalculate warm-up groups?", ui::kIdNo);
  // One warning is expected for each of the four entries, as the reset sets all their numbers to
  // 0.
  for (int i = 0; i < 4; ++i)
    driver_.ExpectBox("Entry with Starting number 0!", ui::kIdOk, "ERROR");
  driver_.OnDialog("STARTING_ORDER", [&](ui::Window* d) {
    driver_.ChooseMenu(d, 40215);
    EXPECT_EQ(driver_.Cell(d, kList, 0, 0), "0\tLukas GRUBER\tAUT\t");
    driver_.Type(d, 2474, "GER");
    driver_.Click(d, 2317);
    EXPECT_EQ(driver_.Text(d, 2212), "J. SCHMIDT");
    // All start numbers are 0 by now, so this 2 cannot be matching one. The search follows it to
    // Laine of FIN, although GER was typed into the nation field before.
    driver_.Type(d, 2475, "2");
    driver_.Click(d, 2317);
    EXPECT_EQ(driver_.Text(d, 2212), "M. LAINE");
    driver_.Click(d, ui::kIdOk);
  });
  EXPECT_EQ(EditStartingOrder(), 1);
  EXPECT_EQ(StoredNumbers(senior_), (std::vector<int>{0, 0, 0, 0}));
  store::ScpRecord segment{};
  ASSERT_EQ(store::ScpAccess(1, store::ACCESS_READ, &segment), 0);
  EXPECT_EQ(segment.SCP_STAT, 'A');  // not every entry has a number
}

TEST_F(StartingOrderDialog, NoSegmentChosen) {
  // Cancel in the chooser gives 0, which callers can tell from the 2 of a cancelled dialog. No
  // script for STARTING_ORDER is queued, since it is not expected to open.
  driver_.OnDialog("SELECT_SCP", [this](ui::Window* d) { driver_.Click(d, ui::kIdCancel); });
  EXPECT_EQ(EditStartingOrder(), 0);
}

// A category named with path separators cannot send the title file out of
// its folder, whose key names it whole however long.
TEST_F(StartingOrderDialog, TitleFileStaysInItsFolder) {
  store::CatRecord category{};
  ASSERT_EQ(store::CatAccess(1, store::ACCESS_READ, &category), 0);
  CopyText(category.CAT_NAME, "../../Men: \"Final\"/A*");
  ASSERT_EQ(store::CatAccess(1, store::ACCESS_WRITE, &category), 0);
  store::PctRecord person{};
  ASSERT_EQ(store::PctAccess(9, store::ACCESS_READ, &person), 0);
  CopyText(person.PCT_GNAMEI, "L.");
  // The literal is split because B and E are hexadecimal digits and would otherwise be read as
  // part of the escape.
  CopyText(person.PCT_FNAMEC,
           "GR\xDC"
           "BER");  // the umlaut is folded
  ASSERT_EQ(store::PctAccess(9, store::ACCESS_WRITE, &person), 0);
  // The relative path is 7 + 150 + 1 + 150 = 308 characters long, so a settings value cut to a
  // shorter buffer would name another folder and the read at the end would fail.
  const std::string titles = "titles/" + std::string(150, 'x') + "/" + std::string(150, 'y');
  // The folder has to exist beforehand: a missing destination is answered with an error box, as
  // the next test shows.
  std::filesystem::create_directories(folder_.Native(titles));
  ASSERT_TRUE(os::IniWriteString(IniFilePath, "General", "DVDTitleDest", titles));
  ChooseSegment();
  driver_.ExpectBox("Recalculate warm-up groups?", ui::kIdNo);
  driver_.OnDialog("STARTING_ORDER", [&](ui::Window* d) {
    ui::SendCommand(d, 40297);
    driver_.Click(d, ui::kIdOk);
  });
  EXPECT_EQ(EditStartingOrder(), 1);
  // Slashes, colon, quotation marks and asterisk are dropped while dots and blanks stay, so
  // "../../Men: "Final"/A*" becomes "....Men FinalA". Without a separator the dots cannot lead to
  // a parent folder.
  EXPECT_EQ(TitleFileName("../../Men: \"Final\"/A*", "QF"), "Title-....Men FinalA-QF.txt");
  // Each line holds the number in two digits, the initial, the family name in capitals and the
  // nation. Only person 9 was given an initial here, so the other lines have two blanks where
  // theirs is empty.
  EXPECT_EQ(support::ReadFileBytes(folder_.path() + "/" + titles + "/Title-....Men FinalA-QF.txt"),
            "01 L. GRUBER AUT\r\n02  LAINE FIN\r\n03  SCHMIDT GER\r\n04  MEIER SUI\r\n");
}

TEST_F(StartingOrderDialog, TitleFileWithoutItsFolderSaysSo) {
  ASSERT_TRUE(os::IniWriteString(IniFilePath, "General", "DVDTitleDest", "missing"));
  ChooseSegment();
  driver_.ExpectBox("Cannot locate DVD title destination Path", ui::kIdOk, "Error");
  driver_.OnDialog("STARTING_ORDER", [&](ui::Window* d) {
    // The failed export leaves the dialog open, so it still has to be closed, here with Cancel.
    ui::SendCommand(d, 40297);
    driver_.Click(d, ui::kIdCancel);
  });
  EXPECT_EQ(EditStartingOrder(), 2);
}

}  // namespace
}  // namespace skx::setup
