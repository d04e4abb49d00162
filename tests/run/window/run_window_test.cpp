/*
 * Drives the run window through a simulated user interface on a small event, and checks what the
 * operator reads, what the performance record keeps and which calls go to neighbouring modules. A
 * typical test opens the window, edits the live record or clicks a button, and then advances the
 * timers, because live marks reach the current performance on a tick. Wall time is separate: tests
 * set it on the fixed clock before advancing. Neighbour calls gather in one shared list that is
 * emptied when taken, so a test drops old calls before the step it wants to measure. The last
 * tests cover the live page and its upload command without opening the window.
 */
#include "run/window/run_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/database_hooks.h"
#include "core/store/database_open.h"
#include "core/store/table_handles.h"
#include "core/util/code_tables.h"
#include "core/util/setup_lists.h"
#include "core/util/text_copy.h"
#include "platform/os/clock.h"
#include "platform/os/paths.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_view.h"
#include "platform/ui/window.h"
#include "platform/uitest/driver.h"
#include "platform/xbase/table.h"
#include "run/clock/clock_ids.h"
#include "run/marks/judge_slot_colour.h"
#include "run/window/live_html.h"
#include "run/window/neighbour_calls.h"
#include "run/window/result_lists.h"
#include "run/window/run_captions.h"
#include "run/window/run_commands.h"
#include "run/window/run_state.h"
#include "scoring/calc/element_scores.h"
#include "scoring/elements/element_list_load.h"
#include "setup/scenario_folder.h"
#include "setup/selection/selection_lists.h"
#include "support/build_folders.h"

namespace skx::run {
namespace {

// The date is the same for every time built here, so differences between two clock settings are
// purely hours, minutes and seconds.
os::LocalTime At(int hour, int minute, int second) {
  os::LocalTime t;
  t.year = 2026;
  t.month = 12;
  t.day = 15;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  return t;
}

// Compares whole strings, so the arguments of a call have to match as well as its name.
bool Has(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}
int CountOf(const std::vector<std::string>& calls, const std::string& call) {
  return int(std::count(calls.begin(), calls.end(), call));
}

// The run window on the small event's Senior Men short program (four
// entries), opened from the menu with the judges' scoring system.
class RunWindowTest : public testing::SmallEventTest {
 protected:
  // The clock and the host callbacks are in place before a test opens the window, so the whole
  // opening runs against them. Calls recorded during the set-up are thrown away, which lets a test
  // read its first batch as the result of its own actions.
  void SetUp() override {
    SmallEventTest::SetUp();
    ASSERT_GT(scoring::LoadElementList(), 0);
    os::SetClockSource(&clock_);
    RunWindowHost host;
    host.setRunMenus = [this](int enable) { runMenus_.push_back(enable); };
    host.runDialog = [this](int command) { dialogs_.push_back(command); };
    SetRunWindowHost(host);
    (void)TakeNeighbourCalls();
  }
  // A window left open is closed the way an operator would do it, with the closing question
  // answered Yes. This happens while the clock and host are still installed, since closing reports
  // to the host. Both are then detached because they refer to members of this fixture, which is
  // about to be destroyed.
  void TearDown() override {
    if (ui::Window* window = run::Run().RunWindow) {
      driver_.ExpectBox("Close Competition", ui::kIdYes);
      driver_.Click(window, ui::kIdCancel);
    }
    os::SetClockSource(nullptr);
    SetRunWindowHost({});
    SmallEventTest::TearDown();
  }

  // The handlers for the two selection dialogs are registered before the start command, as the
  // dialogs appear while it is being carried out. The result is null when no run window came up,
  // so callers assert on it before using it.
  ui::Window* Open(int command = RUN_COMMAND_SCORING_SYSTEM) {
    driver_.OnDialog("SELECT_SCP", [&](ui::Window* d) {
      driver_.SelectIndex(d, setup::SEGMENT_LIST_ID, 1);  // Short Program
      driver_.Click(d, ui::kIdOk);
    });
    driver_.OnDialog("SELECT_PART", [&](ui::Window* d) {
      driver_.SelectIndex(d, 1090, 0);
      driver_.Click(d, ui::kIdOk);
    });
    StartRunEvent(command);
    driver_.Pump();
    return ui::FindDialogByTemplate("RUNEVENT");
  }

  // Every judge and the referee confirm the same grade of each element and
  // the same mark of each component; the elements are confirmed.
  void MarkCurrent(std::initializer_list<const char*> codes, int grade, int16_t component) {
    // Writes to the live record alone. The caller has to advance the timers before a score, so
    // that a tick can copy the marks into the current performance. Codes fill the rows from the
    // first one on, and rows beyond the last code keep what they held.
    block::LiveScoreRecord& live = *block::Live;
    int i = 0;
    for (const char* code : codes) {
      CopyText(live.ExecutedElements[i], code);
      live.ElementConfirmations[i] = 'X';
      for (int j = 0; j < JUDGE_SLOTS; ++j) live.GoeMarks[i][j] = GoeCode(int16_t(grade));
      ++i;
    }
    live.ElementsConfirmed = 1;
    for (int j = 0; j < JUDGE_SLOTS; ++j) {
      for (int c = 0; c < 3; ++c) live.ComponentMarks[c][j] = component;
      live.JudgeStates[j].Confirmed = 1;
    }
  }

  static void ExpectGolden(const std::string& name, const std::string& text) {
    // In update mode the file is rewritten first and then read back, so the comparison that
    // follows passes with the new text. Without it, a file that cannot be read yields an empty
    // string and the check fails for any text that is not empty. Binary mode on both sides keeps
    // line endings part of the comparison.
    const std::string path = support::FixturePath("run_window/" + name);
    if (const char* update = std::getenv("SKX_UPDATE_GOLDEN"); update && *update == '1')
      std::ofstream(os::NativePath(path), std::ios::binary) << text;
    std::ifstream in(os::NativePath(path), std::ios::binary);
    const std::string golden((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    EXPECT_EQ(text, golden) << path;
  }

  // Starts at 10:00:00, which is 36000 seconds after midnight. The start time stored by the clock
  // test is this number.
  os::FixedClock clock_{At(10, 0, 0)};
  ui::testing::UiDriver driver_;
  // Arguments the window passed to the host callbacks, in call order: the enable flags of the run
  // menus and the dialog commands.
  std::vector<int> runMenus_, dialogs_;
};

TEST_F(RunWindowTest, OpensOnceWithItsListsAndClosesTheSegment) {
  ui::Window* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(RunWindowOpen, 1);
  EXPECT_NE(ui::FindDialogByTemplate("CALC_RESULT"), nullptr);
  EXPECT_NE(ui::FindDialogByTemplate("ELM_LIST"), nullptr);
  EXPECT_EQ(block::Live->CurrentStartNumber, 1);
  // A reverse search limited to position 0 is a prefix test: the title has to begin with the start
  // number, whatever name follows.
  EXPECT_EQ(driver_.Text(window, 1002).rfind("1 - ", 0), 0u) << driver_.Text(window, 1002);
  std::vector<std::string> calls = TakeNeighbourCalls();
  EXPECT_TRUE(Has(calls, "osisCommand I"));
  EXPECT_TRUE(Has(calls, "osisCommand A"));
  EXPECT_TRUE(Has(calls, "backupEvent I"));
  EXPECT_TRUE(Has(calls, "setBackupMarksWindow"));

  // A second request brings the open window forward: no dialog, no second window.
  StartRunEvent(RUN_COMMAND_MANUAL);
  driver_.Pump();
  EXPECT_EQ(ui::FindDialogByTemplate("RUNEVENT"), window);
  // The second request asked for manual mode, yet the window keeps the mode it was opened with.
  EXPECT_EQ(run::Run().RunMode, RUN_MODE_SCORING_SYSTEM);

  // The question is answered No first, which has to leave the window standing, and then Yes, which
  // closes it together with its companion window and turns the run menus on again.
  driver_.ExpectBox("Close Competition: Senior Men - Short Program ?", ui::kIdNo);
  driver_.Click(window, ui::kIdCancel);
  EXPECT_TRUE(ui::IsWindow(window));
  driver_.ExpectBox("Close Competition", ui::kIdYes);
  driver_.Click(window, ui::kIdCancel);
  driver_.Pump();
  EXPECT_FALSE(ui::IsWindow(window));
  EXPECT_EQ(ui::FindDialogByTemplate("CALC_RESULT"), nullptr);
  EXPECT_EQ(RunWindowOpen, 0);
  EXPECT_EQ(runMenus_.back(), 1);
  calls = TakeNeighbourCalls();
  EXPECT_TRUE(Has(calls, "osisCommand S"));
  EXPECT_TRUE(Has(calls, "backupButton 2"));
  EXPECT_FALSE(Has(calls, "osisCommand B"));  // the segment is not finished
}

TEST_F(RunWindowTest, TickCopiesTheLiveMarksAndRecalculatesOnlyAfterAChange) {
  ui::Window* window = Open();
  ASSERT_NE(window, nullptr);
  block::LiveScoreRecord& live = *block::Live;
  for (auto& element : live.GoeMarks) element[0] = block::GOE_EMPTY;  // judge 1 has marked nothing
  // The first stretch of ticks absorbs the differences left by opening and by the emptied grades.
  // After the calls are dropped, the next stretch has to be quiet, which shows that ticks without
  // a change send neither list.
  driver_.Advance(300);
  EXPECT_EQ(driver_.Text(window, 5001), "0");
  (void)TakeNeighbourCalls();
  driver_.Advance(300);
  std::vector<std::string> calls = TakeNeighbourCalls();
  EXPECT_EQ(CountOf(calls, "osisElementList"), 0);
  EXPECT_EQ(CountOf(calls, "osisDeductionList"), 0);
  EXPECT_FALSE(run::Run().ElsArmed);  // nothing before Time +

  // An element, its confirmation, a grade and a deduction change together before a single advance.
  // The tick answers with one element list and one deduction list, not one per changed value.
  std::snprintf(live.ExecutedElements[0], sizeof live.ExecutedElements[0], "%s", "3T");
  live.ElementConfirmations[0] = 'X';
  live.GoeMarks[0][0] = 5;  // judge 1 gives +1
  live.JudgeDeductions[0][0] = 100;
  driver_.Advance(100);
  calls = TakeNeighbourCalls();
  EXPECT_EQ(CountOf(calls, "osisElementList"), 1);
  EXPECT_EQ(CountOf(calls, "osisDeductionList"), 1);
  EXPECT_TRUE(Has(calls, "osisJudgeData 0 0"));
  EXPECT_TRUE(Has(calls, "terminalBroadcast 2"));
  const store::PrfRecord& prf = *block::CurrentPerformance;
  EXPECT_STREQ(prf.PRF_XNAEnn[0], "3T");
  EXPECT_EQ(prf.PRF_EnnJnn[0][0], 5);
  EXPECT_EQ(prf.PRF_DnnJnn[0][0], 100);
  // Field 5001 belongs to the first judge and counts that judge's graded elements, going from 0 to
  // 1 here. Field 5000 shows the confirmed elements.
  EXPECT_EQ(driver_.Text(window, 5001), "1");
  EXPECT_EQ(driver_.Text(window, 5000), "1");
  EXPECT_EQ(ElementRowAt(0).texts[2], "3T");

  driver_.Advance(500);  // nothing changed since
  calls = TakeNeighbourCalls();
  EXPECT_EQ(CountOf(calls, "osisElementList"), 0);
  EXPECT_EQ(CountOf(calls, "osisJudgeData 0 0"), 0);
}

// Follows one performance through the clock, both scores and the move to the next competitor and
// back. The order matters: the second score needs the first, and going back shows that the lock
// set by scoring survives the change of competitor.
TEST_F(RunWindowTest, ClockButtonsFirstScoreNextAndPrev) {
  ui::Window* window = Open();
  ASSERT_NE(window, nullptr);
  driver_.Click(window, CMD_TIME_PLUS);
  EXPECT_TRUE(run::Run().ElsArmed);
  EXPECT_FALSE(driver_.Enabled(window, CMD_TIME_PLUS));
  clock_.Set(At(10, 1, 10));
  driver_.Advance(100);
  // From 10:00:00 to 10:01:10 is 70 seconds, shown as minutes, a point and seconds.
  EXPECT_EQ(driver_.Text(window, FIELD_CLOCK), "1.10");
  driver_.Click(window, CMD_CLOCK_PAUSE);
  // Twenty seconds pass during the pause and must not count. The clock resumes at 70 seconds and
  // runs five more, so it shows 1.15 and stores a duration of 75.
  clock_.Set(At(10, 1, 30));
  driver_.Click(window, CMD_TIME_PLUS);
  clock_.Set(At(10, 1, 35));
  driver_.Advance(100);
  EXPECT_EQ(driver_.Text(window, FIELD_CLOCK), "1.15");
  driver_.Click(window, CMD_CLOCK_STOP);
  EXPECT_EQ(block::CurrentPerformance->PRF_DURTIM, 75);
  EXPECT_EQ(block::CurrentPerformance->PRF_STRTIM, 36000);
  std::vector<std::string> calls = TakeNeighbourCalls();
  for (const char* letter : {"osisCommand +", "osisCommand *", "osisCommand ,"})
    EXPECT_TRUE(Has(calls, letter)) << letter;

  // 2nd Score does nothing before the 1st; two 1st Scores within 50 ms give one.
  driver_.Click(window, 3071);
  // One answer is prepared for two clicks. The second click comes 30 ms after the first, inside
  // the 50 ms window, so it must add neither a question nor a score.
  driver_.ExpectBox("Not all judges have confirmed marks", ui::kIdYes, "Calculate result");
  driver_.Click(window, CMD_FIRST_SCORE);
  driver_.Advance(30);
  driver_.Click(window, CMD_FIRST_SCORE);
  driver_.Advance(60);
  calls = TakeNeighbourCalls();
  EXPECT_EQ(CountOf(calls, "osisCommand 1"), 1);
  // The click on the second score further up came too early and has to leave no trace in these
  // calls. The same button works once the first score is given.
  EXPECT_FALSE(Has(calls, "osisCommand 2"));
  EXPECT_TRUE(Has(calls, "backupButton 2001"));
  EXPECT_EQ(block::CurrentPerformance->PRF_LOCK, 1);
  EXPECT_EQ(block::Live->LastStartNumber, block::CurrentPerformance->PRF_STNUM);
  driver_.Click(window, 3071);
  EXPECT_TRUE(Has(TakeNeighbourCalls(), "osisCommand 2"));

  // The first score was given without marks, so no result exists and moving on asks for
  // confirmation. With a calculated result the question does not appear.
  driver_.ExpectBox("No result calculated for current competitor", ui::kIdYes,
                    "Change to NEXT competitor");
  driver_.Click(window, CMD_NEXT);
  EXPECT_EQ(block::Live->CurrentStartNumber, 2);
  EXPECT_EQ(driver_.Text(window, 1002).rfind("2 - ", 0), 0u);
  calls = TakeNeighbourCalls();
  EXPECT_TRUE(Has(calls, "osisCommand N"));
  EXPECT_TRUE(Has(calls, "backupEvent N"));
  EXPECT_EQ(CountOf(calls, "backupEvent N"), 1);  // the letter itself is not mirrored
  EXPECT_TRUE(Has(calls, "osisJudgeData 14 1"));
  EXPECT_EQ(block::Live->JudgeStates[3].NewPerformance, 1);

  // Two clicks back from the second position: the first returns to position 1, and the other has
  // nowhere to go.
  driver_.Click(window, CMD_PREVIOUS);
  EXPECT_EQ(block::Live->CurrentStartNumber, 1);
  driver_.Click(window, CMD_PREVIOUS);  // stays on the first position
  EXPECT_EQ(block::Live->CurrentStartNumber, 1);
  EXPECT_EQ(block::Live->PanelLocked, 1);  // the scored performance came back locked
}

// The judges' link writes an element and every judge's marks into the live
// record; 1st Score scores the performance, so Next goes on without asking.
TEST_F(RunWindowTest, FirstScoreWithMarksScoresThePerformance) {
  ui::Window* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(driver_.Text(window, 5001), "0");  // a performance not yet marked
  MarkCurrent({"3T"}, 1, 750);
  driver_.Advance(100);
  driver_.Click(window, CMD_FIRST_SCORE);  // every judge confirmed: no question
  driver_.Advance(60);
  // These values are read before Next is clicked, because that click makes another performance the
  // current one.
  const store::PrfRecord& scored = *block::CurrentPerformance;
  EXPECT_EQ(scored.PRF_STAT, 'O');
  EXPECT_GT(scored.PRF_M1RES, 0);
  EXPECT_GT(scored.PRF_M2RES, 0);
  // The first place follows from this being the first performance scored in the segment.
  EXPECT_EQ(scored.PRF_PLACE, 1);
  driver_.Click(window, CMD_NEXT);
  EXPECT_EQ(block::Live->CurrentStartNumber, 2);
}

// The question of 1st Score answered No holds the score: the log says the
// score was asked for, and only a score given says it was stored.
TEST_F(RunWindowTest, OnlyAScoreGivenIsLoggedAsStored) {
  ui::Window* window = Open();
  ASSERT_NE(window, nullptr);
  MarkCurrent({"3T"}, 1, 750);
  // One missing confirmation is enough to bring the question back, although the other judges have
  // confirmed.
  block::Live->JudgeStates[3].Confirmed = 0;
  driver_.Advance(100);
  driver_.ExpectBox("Not all judges have confirmed marks", ui::kIdNo, "Calculate result");
  driver_.Click(window, CMD_FIRST_SCORE);
  driver_.Advance(60);
  EXPECT_NE(log_.find("EMarks: 1st Score issued for Stno 1"), std::string::npos) << log_;
  EXPECT_EQ(log_.find("EMarks: 1st Score stored"), std::string::npos) << log_;
  // A refused score leaves the status at L and the lock at 0. The same click answered Yes turns
  // them into O and 1, so the two halves of the test differ in nothing but the answer.
  EXPECT_EQ(block::CurrentPerformance->PRF_STAT, 'L');
  EXPECT_EQ(block::CurrentPerformance->PRF_LOCK, 0);

  driver_.ExpectBox("Not all judges have confirmed marks", ui::kIdYes, "Calculate result");
  driver_.Click(window, CMD_FIRST_SCORE);
  driver_.Advance(60);
  EXPECT_NE(log_.find("EMarks: 1st Score stored for Stno 1"), std::string::npos) << log_;
  EXPECT_EQ(block::CurrentPerformance->PRF_STAT, 'O');
  EXPECT_EQ(block::CurrentPerformance->PRF_LOCK, 1);
}

int elementLoads = 0;
// Counts a load and then performs it, so the tests still work on a real element list.
int32_t CountedElementLoad() {
  ++elementLoads;
  return scoring::LoadElementList();
}

// A score saves the segment, and the save reopens the tables; the element
// list (thousands of rows in a championship) is not read again for that.
// The element rows of the window follow on the tick after the score, as
// every technical score raises the window's element-list flag.
TEST_F(RunWindowTest, AScoreNeitherReloadsTheElementListNorWaitsForTheElementRows) {
  store::SetElementListLoaders(
      {CountedElementLoad, scoring::LoadElementDetailList, scoring::LoadDifficultyGroups});
  // Opened again so that the counting loader is the one in use. The counter is reset afterwards,
  // which leaves out any load made by this opening and counts just those caused by the window and
  // the score.
  ASSERT_EQ(store::OpenDatabase(), 0);
  elementLoads = 0;
  ui::Window* window = Open();
  ASSERT_NE(window, nullptr);
  MarkCurrent({"3T"}, 1, 750);
  driver_.Advance(100);
  driver_.Click(window, CMD_FIRST_SCORE);
  driver_.Advance(60);
  EXPECT_EQ(block::CurrentPerformance->PRF_STAT, 'O');
  EXPECT_EQ(elementLoads, 0);

  // A technical score outside the tick raises the flag: the next tick
  // refills the rows and sends the feed's element list.
  driver_.Advance(300);
  (void)TakeNeighbourCalls();
  CopyText(block::CurrentPerformance->PRF_XNAEnn[1], "2A");
  // The same code goes into the performance and the live record, and the live record is then
  // copied over the previous tick's. With no difference left for the tick to find, a new element
  // list can come from the raised flag alone.
  CopyText(block::Live->ExecutedElements[1], "2A");
  *run::Run().PreviousTick = *block::Live;  // the tick itself sees no change
  scoring::CalcTechnicalScore(block::CurrentPerformance);
  EXPECT_TRUE(run::Run().ElementListDirty);
  driver_.Advance(100);
  EXPECT_EQ(CountOf(TakeNeighbourCalls(), "osisElementList"), 1);
  EXPECT_EQ(ElementRowAt(1).texts[2], "2A");
  // The tick lowers the flag after refilling the rows, otherwise each later tick would send the
  // list again.
  EXPECT_FALSE(run::Run().ElementListDirty);
}

// The texts of both companion windows as the operator reads them, against
// the files in tests/fixtures/run_window (SKX_UPDATE_GOLDEN=1 rewrites them).
TEST_F(RunWindowTest, ListRowsMatchTheirGoldenFiles) {
  // Two competitors are scored so that the files cover ordinary rows and special ones: an unknown
  // code, an element under review with an info sign, a halfway mark and two kinds of deduction.
  // Changing any input here changes the golden texts.
  ui::Window* window = Open();
  ASSERT_NE(window, nullptr);
  block::LiveScoreRecord& live = *block::Live;
  // Falls (the first deduction) is the one the judges decide by majority.
  block::CurrentSegment->SCP_DEMJnn[0] = 0;
  block::CurrentSegment->SCP_DEMJnn[1] = block::CurrentSegment->SCP_DEMJnn[2] = -1;
  MarkCurrent({"3A", "3Lz+3T", "CCoSp4"}, 1, 800);
  driver_.Advance(100);
  driver_.Click(window, CMD_FIRST_SCORE);
  driver_.Advance(60);
  driver_.Click(window, CMD_NEXT);
  MarkCurrent({"4T", "3A", "XX9", "StSq3"}, 0, 725);  // XX9 is in no element list
  CopyText(live.ElementInfos[1], "<");
  live.ElementReviews[1] = 1;
  live.ElementHalves[3] = 2;
  for (int j = 0; j < JUDGE_SLOTS; ++j) live.JudgeDeductions[0][j] = 100;  // a fall, by majority
  live.Deductions[1] = 100;                                                // a time violation
  driver_.Advance(100);
  driver_.Click(window, CMD_FIRST_SCORE);
  driver_.Advance(60);

  std::string calc = CalcResultHeader() + "\n";
  for (const CalcResultRow& row : CalcResultRows())
    calc += std::to_string(row.parId) + "|" + row.text + "\n";
  std::string elements;
  // Goes through every row the program can hold, so rows without an element are part of the golden
  // text and stale text in them would be noticed.
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i) {
    const ElementRow& row = ElementRowAt(i);
    elements += std::to_string(row.image);
    for (const std::string& text : row.texts) elements += "|" + text;
    elements += "\n";
  }
  for (const std::string& line : ScoreListLines()) elements += line + "\n";
  ExpectGolden("calc_result.txt", calc);
  ExpectGolden("element_list.txt", elements);
}

// Group 0 means no verification and group 1 the standard one, named with the category's level.
// Other numbers are looked up in the group table, and a fixed text stands in when no row matches:
// 7 finds the row added here, 8 finds none.
TEST_F(RunWindowTest, VerificationModeNamesTheSegmentsGroup) {
  store::WbgRecord group{};
  group.WBG_ID = 7;
  CopyText(group.WBG_NAME, "Club rules");
  ASSERT_EQ(store::WbgTable->AppendBlank(), 0);
  ASSERT_EQ(store::WbgAccess(-1, store::ACCESS_WRITE, &group), 0);
  ASSERT_NE(Open(), nullptr);
  const std::string qev = std::string("QEV verification (") +
                          CategoryLevelName(block::LoadedCategory->CAT_LEVEL, 0) + ")";
  const struct {
    int32_t group;
    std::string text;
  } cases[] = {{0, "No verification"},
               {1, qev},
               {7, "Club rules"},
               {8, "Adjusted Verif."}};  // no row of that group
  for (const auto& c : cases) {
    block::CurrentSegment->SCP_WBG_ID = c.group;
    EXPECT_EQ(VerificationModeText(), c.text) << c.group;
  }
}

// The clock's own commands through the window's timers: the stop after nine
// minutes comes once, and a warm-up countdown switches the judges on when
// 65 seconds are left.
TEST_F(RunWindowTest, ClockStopsItselfAndSwitchesTheJudgesOn) {
  ui::Window* window = Open();
  ASSERT_NE(window, nullptr);
  driver_.Click(window, CMD_TIME_PLUS);
  clock_.Set(At(10, 9, 0));
  driver_.Advance(100);
  // The limit is passed, not reached: at 540 seconds the state is still 2, and at 541 the clock
  // stops itself and stores 541.
  EXPECT_EQ(block::Live->ClockState, 2);  // 540 seconds: still counting
  clock_.Set(At(10, 9, 1));
  driver_.Advance(100);
  EXPECT_EQ(block::Live->ClockState, 4);
  EXPECT_EQ(block::CurrentPerformance->PRF_DURTIM, 541);
  // Four more seconds and several more ticks must neither send a second stop nor lengthen the
  // stored duration.
  clock_.Set(At(10, 9, 5));
  driver_.Advance(1000);
  EXPECT_EQ(CountOf(TakeNeighbourCalls(), "osisCommand ,"), 1);
  EXPECT_EQ(block::CurrentPerformance->PRF_DURTIM, 541);

  // The stopped clock is cleared before the countdown starts, and the judges are switched off by
  // hand so that their return can be observed.
  driver_.Click(window, CMD_CLOCK_CLEAR);
  driver_.Click(window, CMD_JUDGES_OFF);
  clock_.Set(At(10, 10, 0));
  driver_.Click(window, CMD_TIME_MINUS);  // the six minutes of the segment's warm-up
  driver_.Advance(100);
  EXPECT_EQ(driver_.Text(window, FIELD_CLOCK), "6.00");
  // The countdown began at 10:10:00 with 360 seconds. After 294 seconds 66 are left and the judges
  // stay off; one second later 65 are left and they come on.
  clock_.Set(At(10, 14, 54));
  driver_.Advance(100);
  EXPECT_TRUE(run::Run().JudgesOff);  // 66 seconds left
  (void)TakeNeighbourCalls();
  clock_.Set(At(10, 14, 55));
  driver_.Advance(100);
  EXPECT_FALSE(run::Run().JudgesOff);
  EXPECT_TRUE(Has(TakeNeighbourCalls(), "osisCommand A"));
  // A running countdown has state -2, where the upward clock had 2. Switching the judges on must
  // not stop it.
  EXPECT_EQ(block::Live->ClockState, -2);  // the warm-up goes on
}

TEST_F(RunWindowTest, ListsFollowTheSizeOfTheirWindows) {
  ASSERT_NE(Open(), nullptr);
  ui::Window* calc = ui::FindDialogByTemplate("CALC_RESULT");
  ui::MoveWindow(calc, 10, 10, 700, 420);
  driver_.Pump();
  // The expected sizes are taken from the window as it stands after the move. If it gets the
  // requested 700 by 420, the list is 685 wide and 342 high.
  const ui::Rect outer = ui::GetWindowRect(calc);
  const ui::Rect rows = ui::GetWindowRect(ui::GetItem(calc, CALC_RESULT_ROWS_LIST));
  EXPECT_EQ(rows.Width(), outer.Width() - 15);
  EXPECT_EQ(rows.Height(), outer.Height() - 78);

  ui::Window* elements = ui::FindDialogByTemplate("ELM_LIST");
  // Measured before the move, because the element list keeps its height when the window grows and
  // the score list below it takes up the rest.
  const int listHeight = ui::GetWindowRect(ui::GetItem(elements, ELEMENT_LIST_VIEW)).Height();
  ui::MoveWindow(elements, 10, 10, 500, 600);
  driver_.Pump();
  const ui::Rect client = ui::GetClientRect(elements);
  const ui::Rect list = ui::GetWindowRect(ui::GetItem(elements, ELEMENT_LIST_VIEW));
  const ui::Rect scores = ui::GetWindowRect(ui::GetItem(elements, SCORE_LIST));
  EXPECT_EQ(list.Width(), client.Width());
  EXPECT_EQ(list.Height(), listHeight);
  EXPECT_EQ(scores.top, list.bottom);
  EXPECT_EQ(scores.Width(), client.Width());
  // Window rectangles are in screen coordinates, so the list's top is converted before it is added
  // to the two heights and compared with the client area.
  const ui::Point listAt = ui::ScreenToClient(elements, {list.left, list.top});
  EXPECT_EQ(listAt.y + list.Height() + scores.Height(), client.Height());  // to the bottom
}

// Slot fields start at 5001 for judge index 0, so 5003 is index 2 and 5015 is index 14. The index
// in the recorded calls shows that a command reached the judge whose slot was clicked.
TEST_F(RunWindowTest, JudgeSlotMenuActsOnItsJudge) {
  ui::Window* window = Open();
  ASSERT_NE(window, nullptr);
  (void)TakeNeighbourCalls();
  block::Live->JudgeStates[2].MarksPending = 1;
  const struct {
    int command;
    std::string call;
  } cases[] = {
      {40187, "judgeHurryUp 2"},
      {40189, "judgeMessage 2 Please check the element list."},
      {40190, "judgeMessage 2 Please check the components."},
      {40218, "judgeHelpRequest 2 0"},
  };
  for (const auto& c : cases) {
    driver_.ExpectPopup(c.command);
    driver_.ContextMenu(window, 5003);
    // The full list is compared, so a command that also called something else, or called twice,
    // would fail.
    EXPECT_EQ(TakeNeighbourCalls(), std::vector<std::string>{c.call}) << c.command;
  }
  EXPECT_EQ(block::Live->JudgeStates[2].MarksPending, 0);

  // Locking the judge out from this position on turns the slot black.
  driver_.ExpectPopup(40221);
  driver_.ContextMenu(window, 5003);
  EXPECT_EQ(block::Live->JudgeStates[2].Locked, 1);
  // The segment stores the start number from which the judge is out, and 0 when the judge is in.
  // The live record holds the matching lock flag, and one menu command switches both in either
  // direction.
  EXPECT_EQ(block::CurrentSegment->SCP_JOUTnn[2], block::Live->CurrentStartNumber);
  EXPECT_EQ(JudgeSlotColour(*block::Live, *block::CurrentSegment, 5003), SlotColour::Black);
  driver_.ExpectPopup(40221);
  driver_.ContextMenu(window, 5003);
  EXPECT_EQ(block::Live->JudgeStates[2].Locked, 0);
  EXPECT_EQ(block::CurrentSegment->SCP_JOUTnn[2], 0);
  EXPECT_EQ(TakeNeighbourCalls(),
            (std::vector<std::string>{"judgeMessage 2 Judges panel is locked.",
                                      "judgeMessage 2 Judges panel is unlocked."}));

  driver_.ExpectPopup(40192);  // the judges' scores come from the marks dialog
  driver_.ContextMenu(window, 5015);
  // The window does not open this dialog itself: it passes the command on to the host callback.
  EXPECT_EQ(dialogs_, std::vector<int>{40192});
  // The confirmed-elements field belongs to no judge: it shows no menu (an
  // unexpected popup fails the test) and reaches no judge.
  driver_.ContextMenu(window, 5000);
  EXPECT_TRUE(TakeNeighbourCalls().empty());
}

TEST_F(RunWindowTest, ElementRowsShowTheWarningIconAndTakeAShortLabel) {
  ASSERT_NE(Open(), nullptr);
  MarkCurrent({"3A", "XX9"}, 0, 700);  // XX9 has no base value
  driver_.Advance(100);
  ui::Window* elements = ui::FindDialogByTemplate("ELM_LIST");
  ui::Window* list = ui::GetItem(elements, ELEMENT_LIST_VIEW);
  // Image -1 means the row has no icon, and image 0 is the warning put on the row whose code has
  // no base value.
  EXPECT_EQ(ui::ListViewItemImage(list, 0), -1);
  EXPECT_EQ(ui::ListViewItemImage(list, 1), 0);
  driver_.EditLabel(elements, ELEMENT_LIST_VIEW, 1, "checked by TS");
  // Nine characters of the typed label are kept, counting the space: "checked by TS" becomes
  // "checked b".
  EXPECT_EQ(ElementRowAt(1).texts[0], "checked b");
}

TEST_F(RunWindowTest, CancelledSelectionEnablesTheRunMenusAgain) {
  // No handler is set for the part dialog, since cancelling the first one ends the start command
  // before that dialog is needed.
  driver_.OnDialog("SELECT_SCP", [&](ui::Window* d) { driver_.Click(d, ui::kIdCancel); });
  StartRunEvent(RUN_COMMAND_MANUAL);
  driver_.Pump();
  EXPECT_EQ(ui::FindDialogByTemplate("RUNEVENT"), nullptr);
  // The host hears exactly one call, the one that enables the menus, even though no window was
  // ever opened.
  EXPECT_EQ(runMenus_, std::vector<int>{1});
  EXPECT_EQ(RunWindowOpen, 0);
}

}  // namespace
}  // namespace skx::run

namespace skx::run {
namespace {

// Spaces and tabs separate words, and double quotes hold a word with spaces together and are then
// dropped. Signs such as $, brackets and semicolons stay ordinary characters. A pair of quotes
// with nothing inside gives one empty word, while an empty line gives no words.
TEST(LiveHtmlCommand, SplitIntoWordsWithoutAShell) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"upload.sh SEG001.HTM", {"upload.sh", "SEG001.HTM"}},
      {"  \"/opt/my tools/up\"  a\tb ", {"/opt/my tools/up", "a", "b"}},
      {"echo $(rm -rf x); ls", {"echo", "$(rm", "-rf", "x);", "ls"}},
      {"\"\"", {""}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(CommandWords(c.line), c.words) << c.line;
}

class LiveHtmlTest : public testing::SmallEventTest {};

TEST_F(LiveHtmlTest, ACommandThatCannotStartIsLoggedAndThePageStillWritten) {
  const std::string ini = os::JoinPath(folder_.path(), "QEVSkorix.INI");
  // The stream is a temporary object, so the file is written and closed at the end of this
  // statement, before the page is triggered and the settings are read.
  std::ofstream(folder_.Native("QEVSkorix.INI"))
      << "[General]\nHtmlOCommand=/nonexistent/upload-page now\n";
  // The path of the settings file is global, so it is emptied at the end of the test to keep later
  // tests from reading this one's file.
  CopyText(IniFilePath, ini.c_str());
  (void)TakeNeighbourCalls();
  TriggerLiveHtml();
  // Writing the page does not depend on the upload command: the page is written once, and the
  // failed start appears just in the log with the whole command line.
  EXPECT_EQ(TakeNeighbourCalls(), std::vector<std::string>{"writeLiveSegmentPage"});
  EXPECT_NE(log_.find("HtmlOCommand could not be started: /nonexistent/upload-page now"),
            std::string::npos)
      << log_;
  IniFilePath[0] = '\0';
}

}  // namespace
}  // namespace skx::run
