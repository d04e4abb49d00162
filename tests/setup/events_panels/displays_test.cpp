/*
 * Checks the displays for a second screen and the defaults of a new schedule row. The display
 * tests simulate a wide desktop, open a window from a segment record or from the competition
 * block, and read its controls back by id. In the lists a control id is a column base plus the row
 * or seat: 2500 for the number, 2600 for the name, 2700 for the nation and 2800 for the flag. The
 * starting order displays share one template and one state object, which Load and the tests fill
 * before a window is opened.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/util/text_copy.h"
#include "platform/os/clock.h"
#include "platform/ui/dialog.h"
#include "platform/ui/messages.h"
#include "platform/ui/messaging.h"
#include "platform/ui/screen.h"
#include "platform/ui/window.h"
#include "platform/uitest/driver.h"
#include "setup/events_panels/judges_display.h"
#include "setup/events_panels/second_screen.h"
#include "setup/events_panels/segment_time_data.h"
#include "setup/events_panels/starting_order_displays.h"
#include "setup/scenario_folder.h"

namespace skx::setup {
namespace {

// A primary screen of 1,600 pixels on a desktop of 3,200.
class SecondScreen : public testing::SmallEventTest {
 protected:
  // ScreenWidth is measured after the override, so it holds the 3200 pixels of the whole desktop
  // and not the 1600 of the primary screen.
  void SetUp() override {
    SmallEventTest::SetUp();
    ui::SetScreenOverride(1600, 1200, {0, 0, 3200, 1200});
    ScreenWidth = MeasureDesktopWidth();
  }
  void TearDown() override {
    ui::SetScreenOverride(0, 0, {});
    SmallEventTest::TearDown();
  }

  ui::testing::UiDriver driver_;
};

TEST_F(SecondScreen, TheJudgesDisplayOpensAtTheRightEdgeAndMovesBetweenTheScreens) {
  auto segment = std::make_unique<store::ScpRecord>();
  ASSERT_EQ(store::ScpAccess(1, store::ACCESS_READ, segment.get()), 0);
  // Seats count from 1 and the arrays from 0, so index 12 is seat 13, with the controls 2513, 2613
  // and so on.
  segment->SCP_JIDnn[12] = 20;  // seat 13
  CopyText(segment->SCP_JNATnn[12], sizeof segment->SCP_JNATnn[12], "ITA");
  segment->SCP_JIDnn[21] = 99;  // the replay operator has no place on the display
  JudgesDisplayData data{segment.get(), DisplayTitle("Small Trophy 2026", "Senior Men", "QR")};
  ui::Window* display = OpenJudgesDisplay(nullptr, &data);
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(ui::GetWindowRect(display).left, 2400);
  EXPECT_EQ(ui::GetWindowRect(display).top, 0);
  EXPECT_EQ(ui::GetWindowText(display), "   Small Trophy 2026 - Senior Men - QR");
  // The referee (seat 16) in the left column, without a number.
  EXPECT_EQ(driver_.Text(display, 2616), "Thomas Weber");
  EXPECT_EQ(driver_.Text(display, 2716), "GER");
  EXPECT_TRUE(driver_.Visible(display, 2616));
  // Seat 16 has no number control at all, unlike an empty judge's seat, whose number control
  // exists but is hidden.
  EXPECT_EQ(ui::GetItem(display, 2516), nullptr);
  // No flag file, no flag.
  EXPECT_FALSE(driver_.Visible(display, 2816));
  // The two leading blanks are fixed and do not pad to a width: 1 and 13 both get two.
  EXPECT_EQ(driver_.Text(display, 2501), "  1");
  EXPECT_EQ(driver_.Text(display, 2513), "  13");
  EXPECT_EQ(driver_.Text(display, 2613), "Maria Rossi");
  // Empty seats show nothing.
  EXPECT_FALSE(driver_.Visible(display, 2610));
  EXPECT_FALSE(driver_.Visible(display, 2510));

  ui::SendMessage(display, ui::kMsgCommand, ui::MakeCommandParam(CMD_DISPLAY_TO_PRIMARY, 0), 0);
  EXPECT_EQ(ui::GetWindowRect(display).left, 0);
  ui::SendMessage(display, ui::kMsgCommand, ui::MakeCommandParam(CMD_DISPLAY_TO_SECOND, 0), 0);
  // The second screen begins where the primary one of 1600 pixels ends, and the display is placed
  // one pixel further in.
  EXPECT_EQ(ui::GetWindowRect(display).left, 1601);
  EXPECT_EQ(ScreenWidth, 3200);
  ui::SendMessage(display, ui::kMsgCommand, ui::MakeCommandParam(ui::kIdOk, 0), 0);
  EXPECT_FALSE(ui::IsWindow(display));
}

// The id 0 stands for an empty seat and gives an empty text, while an id without a person gives a
// notice.
TEST_F(SecondScreen, JudgeNamesById) {
  EXPECT_STREQ(JudgeNameById(26), "Thomas Weber");
  EXPECT_STREQ(JudgeNameById(0), "");
  EXPECT_STREQ(JudgeNameById(999), "Not availiable");
}

// The loaded segment with `count` entries in the list; entry k (list
// position k) is "Skater k+1" of nation "N<k>" with start number numbers[k].
class StartingOrderDisplay : public SecondScreen {
 protected:
  // The block must be allocated first, since everything after it writes through the block's
  // pointers.
  void Load(int count, const std::vector<int>& numbers) {
    ASSERT_EQ(block::AllocateCompetitionBlock(), 0);
    CopyText(block::LoadedEvent->EVT_NAME, sizeof block::LoadedEvent->EVT_NAME, "Trophy");
    CopyText(block::LoadedCategory->CAT_NAME, sizeof block::LoadedCategory->CAT_NAME, "Men");
    block::CurrentSegment = &block::LoadedSegments[0];
    CopyText(block::CurrentSegment->SCP_NAME, sizeof block::CurrentSegment->SCP_NAME, "FS");
    block::Live->EntryCount = static_cast<int16_t>(count);
    block::Live->ActiveEntryCount = static_cast<int16_t>(count);
    for (int k = 0; k < count; ++k) {
      // With three entries, list position 0 uses row 2 and position 2 uses row 0. A display that
      // took the list position for the row would show the wrong skater.
      const int row = count - 1 - k;  // list order the reverse of the rows
      block::EntryOrder[k].row = static_cast<int16_t>(row);
      const std::string name = "Skater " + std::to_string(k + 1);
      CopyText(block::EntryPersons[row].PCT_PLNAME, sizeof block::EntryPersons[row].PCT_PLNAME,
               name.c_str());
      const std::string nation = "N" + std::to_string(k);
      CopyText(block::Entries[row].PAR_NAT, sizeof block::Entries[row].PAR_NAT, nation.c_str());
      block::Entries[row].PAR_TPLACE = static_cast<int16_t>(k + 1);
      // Positions beyond the given numbers get 0, which means not drawn yet, so an empty vector
      // leaves all entries without a number.
      block::Performances[row].PRF_STNUM =
          static_cast<int16_t>(k < static_cast<int>(numbers.size()) ? numbers[k] : 0);
    }
    state_.listCount = count;
  }
  // Adapts a display procedure that takes the state as an extra argument to the plain dialog
  // callback. The state is passed by reference from the fixture, so the window must be destroyed
  // before the fixture is.
  ui::Window* Open(intptr_t (*proc)(ui::Window*, unsigned, uintptr_t, intptr_t,
                                    const StartingOrderDisplayState&)) {
    return ui::CreateDialogWindow(STARTING_ORDER_DISPLAY, nullptr,
                                  [this, proc](ui::Window* d, unsigned m, uintptr_t w, intptr_t l) {
                                    return proc(d, m, w, l, state_);
                                  });
  }

  StartingOrderDisplayState state_;
};

TEST_F(StartingOrderDisplay, ShowsTheRowsFromTheFirstRowOnByStartNumber) {
  // 45 entries, list position k has start number k + 1.
  std::vector<int> numbers;
  for (int k = 0; k < 45; ++k) numbers.push_back(k + 1);
  numbers[2] = 0;  // the third entry is yet to be drawn
  Load(45, numbers);
  // Row r shows start number firstRow + r: row 1 is 21, row 25 is 45, and the page of forty rows
  // ends at 60.
  state_.firstRow = 20;
  // The selection is a list position from 0, so 2 is the third entry, Skater 3 of N2.
  state_.selection = 2;
  ui::Window* display = Open(StartingOrderDisplayProc);
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(ui::GetWindowRect(display).left, 2400);
  EXPECT_EQ(ui::GetWindowText(display), "   Trophy - Men - FS");
  EXPECT_EQ(driver_.Text(display, 1002), "Skater 3");
  EXPECT_EQ(driver_.Text(display, 2364), "N2");
  // The next list position already has its number: nothing in preparation.
  EXPECT_EQ(driver_.Text(display, 1004), "");
  // Row 0 is number 21; rows for 21 to 45 shown, 46 to 60 hidden.
  EXPECT_EQ(driver_.Text(display, 2501), "21");
  EXPECT_TRUE(driver_.Visible(display, 2525));
  EXPECT_EQ(driver_.Text(display, 2525), "45");
  EXPECT_FALSE(driver_.Visible(display, 2526));
  // The row for 25 shows the entry with start number 25.
  EXPECT_EQ(driver_.Text(display, 2605), "Skater 25");
  EXPECT_EQ(driver_.Text(display, 2705), "N24");
  EXPECT_FALSE(driver_.Visible(display, 2805));
  ui::DestroyWindow(display);
}

// Neither display needs start numbers: all are 0 here, and the rows are still numbered from 1 in
// list order.
TEST_F(StartingOrderDisplay, TheEntriesAndTheCurrentResults) {
  Load(3, {});
  ui::Window* entries = Open(EntriesDisplayProc);
  EXPECT_EQ(ui::GetWindowText(entries), "   Trophy - Men - Entries");
  EXPECT_EQ(driver_.Text(entries, 2501), "1");
  EXPECT_EQ(driver_.Text(entries, 2603), "Skater 3");
  EXPECT_FALSE(driver_.Visible(entries, 2504));
  EXPECT_FALSE(driver_.Visible(entries, 2604));
  ui::DestroyWindow(entries);

  // EntryCount and listCount stay 3, so the hidden third row shows that the results go by the
  // active entries.
  block::Live->ActiveEntryCount = 2;
  ui::Window* results = Open(CurrentResultsDisplayProc);
  EXPECT_EQ(ui::GetWindowText(results), "   Trophy - Men - Current Results");
  EXPECT_EQ(driver_.Text(results, 2502), "2");
  EXPECT_EQ(driver_.Text(results, 2602), "Skater 2");
  EXPECT_FALSE(driver_.Visible(results, 2603));
  ui::DestroyWindow(results);
}

// The highlighted row is the last start number less firstRow: 25 - 20 = 5, which colours 2505,
// 2605 and 2705 but not the flag 2805. With firstRow 0 the same number is in row 25.
TEST(DisplayHighlight, TheRowOfTheLastStartNumberIsRed) {
  StartingOrderDisplayState state;
  state.lastEnteredStartNumber = 25;
  state.firstRow = 20;
  for (int id : {2505, 2605, 2705}) EXPECT_TRUE(DisplayHighlightBrush(id, state)) << id;
  for (int id : {2525, 2805, 2504, 1002}) EXPECT_FALSE(DisplayHighlightBrush(id, state)) << id;
  state.firstRow = 0;
  EXPECT_TRUE(DisplayHighlightBrush(2625, state));
  state.firstRow = 40;  // position -15: no row
  // Adding -15 to the base gives 2485, an id outside the number column, which must not match by
  // arithmetic alone.
  EXPECT_FALSE(DisplayHighlightBrush(2500 - 15, state));
  state.lastEnteredStartNumber = 81;  // position 41
  // 81 - 40 = 41 lies one past the forty rows, so 2541 must stay plain.
  EXPECT_FALSE(DisplayHighlightBrush(2541, state));
}

class ScheduleRow : public testing::SmallEventTest {};

TEST_F(ScheduleRow, ANewRowTakesTheNextIdTheDefaultsAndToday) {
  os::FixedClock clock({2026, 2, 9, 8, 30, 0, 0, 1});
  // The new row takes its date from the clock, so the source is set before the call and unset
  // right after it, ahead of the checks and while the local clock still exists.
  os::SetClockSource(&clock);
  store::CatRecord category{};
  category.CAT_TYPE = 'T';
  category.CAT_LEVEL = 'S';
  category.EVT_ID = 7;
  store::ScpRecord segment{};
  segment.SCP_ID = 12;
  segment.SCP_TYPE = 'F';
  segment.SCP_OFPTIM = 270;
  const store::TimRecord row = NewScheduleRow(category, segment);
  os::SetClockSource(nullptr);
  EXPECT_STREQ(row.TIM_DATE, "20260209");
  // This 7 is the next free schedule id; the 7 in EVT_ID below comes from the category. That they
  // are equal is chance.
  EXPECT_EQ(row.TIM_ID, 7);
  EXPECT_EQ(row.SCP_ID, 12);
  EXPECT_EQ(row.EVT_ID, 7);
  EXPECT_EQ(row.TIM_WARMUP, 0);   // synchronized skating
  EXPECT_EQ(row.TIM_LSTWGR, 60);  // an introduction for every team
  // The performance time is taken from the segment's SCP_OFPTIM.
  EXPECT_EQ(row.TIM_PERFOR, 270);
  EXPECT_EQ(row.TIM_JUDFST, 120);
  EXPECT_EQ(row.TIM_JUDLST, 120);
  EXPECT_EQ(row.TIM_RESURF, 900);
  EXPECT_EQ(row.TIM_JDW, 'F');
  EXPECT_EQ(row.TIM_STATUS, 'c');
  EXPECT_EQ(row.TIM_INTCAT, 'b');
}

}  // namespace
}  // namespace skx::setup
