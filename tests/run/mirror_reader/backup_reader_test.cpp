/*
 * Feeds CalcBackup XML texts to the backup side's message reader and checks where their values
 * land: the live score record, the competition block in memory, or the stored tables. String
 * builders make the texts, ApplyBackupMessage takes them, and pumping the UI driver lets windows
 * that a text opened or closed settle before they are looked up. Reader state, client mode, clock
 * and window host are set through free functions and outlast a test, so the fixture installs and
 * removes them around it. Most tests first open a run window with an INI text. The last two switch
 * client mode off to build texts as the primary, then on again to apply them.
 */
#include "run/mirror/backup_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/util/text_copy.h"
#include "platform/os/clock.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "platform/uitest/driver.h"
#include "run/clock/performance_clock.h"
#include "run/mirror/backup_apply.h"
#include "run/mirror/backup_transport.h"
#include "run/mirror/backup_writer.h"
#include "run/window/live_copy.h"
#include "run/window/neighbour_calls.h"
#include "run/window/run_commands.h"
#include "run/window/run_state.h"
#include "run/window/run_window.h"
#include "scoring/calc/category_ranking.h"
#include "scoring/calc/segment_calc.h"
#include "scoring/elements/element_list_load.h"
#include "scoring/segment/segment_load.h"
#include "setup/scenario_folder.h"
#include "setup/selection/selection_lists.h"

namespace skx::run {
namespace {

// The small event: Senior Men (CAT 1) short program (SCP 2), four entries
// with start numbers 1-4; entry n is PAR n with performance PRF 3n-1.
const std::string kEvent = R"(<Event Evt_ID="1" Code="ST2026"/>)";
// The default status B differs from the A the table starts with, so a write by the reader shows in
// StoredCategoryStatus.
std::string Category(char status = 'B') {
  return R"(<Category Cat_ID="1" CatStatus=")" + std::string(1, status) +
         R"(" Name="Senior Men"/>)";
}
const std::string kCategory = Category();

// The name has to match the one in the table, or the reader stops at this segment; a test passes
// "Free Skating" for that purpose. activeStart becomes the competitor at which the run window
// opens. The status C again differs from the stored A.
std::string Segment(int activeStart, const char* name = "Short Program", char status = 'C') {
  return R"(<Segment Scp_ID="2" Name=")" + std::string(name) + R"(" ScpStatus=")" +
         std::string(1, status) + R"(" TimStatus="e" ActStNr=")" + std::to_string(activeStart) +
         R"("/>)";
}

// The body goes in as it is, so callers must pass well-formed, already escaped XML. LoadData is 1
// for the INI texts here and stays 0 for the shorter commands.
std::string Message(const char* command, const std::string& body, int loadData = 0) {
  return std::string(R"(<CalcBackup Command=")") + command + R"(" LoadData=")" +
         std::to_string(loadData) + R"(">)" + body + "</CalcBackup>";
}

// PctID and PrfID stay the same for every start number, yet data for start number 3 lands in the
// third competitor's record: the reader finds the competitor by StartNr. The statuses string
// follows a closing quote directly, so it must begin with a space.
std::string Competitor(int startNumber, const std::string& body, const std::string& statuses = "") {
  return R"(<Competitors><Competitor PctID="9" ParID=")" + std::to_string(startNumber) +
         R"(" PrfID="5" StartNr=")" + std::to_string(startNumber) + "\"" + statuses + ">" + body +
         "</Competitor></Competitors>";
}

// Leaves out Elm_Entered on purpose; the reader then uses Elm_Name for both the executed and the
// entered code. The info is written as an entity and must arrive as a plain "<". The name is not
// escaped here, so one containing "<" would break the document.
std::string Element(int index, const std::string& name, const char* half = "0") {
  return R"(<Elements><Element Index=")" + std::to_string(index) + R"(" Elm_Name=")" + name +
         R"(" Elm_Time="1:02" Elm_Info="&lt;" Elm_Half=")" + half + R"("/></Elements>)";
}

std::string Ini(int activeStart, const std::string& competitor = "") {
  return Message("INI", kEvent + kCategory + Segment(activeStart) + competitor, 1);
}

// StartOrder is indexed from 0, so start number 1 is slot 0, and the slot's row leads to the
// performance. The result refers into the block in memory: changes through it are real, and a
// value needed after a segment is loaded again must be copied first.
store::PrfRecord& PerformanceOf(int startNumber) {
  return block::Performances[block::StartOrder[startNumber - 1].row];
}

// Reads the table by PRF_ID, not by start number: competitor 2 is row 5 (3*2-1). It shows what was
// saved, where PerformanceOf shows what is in memory. EXPECT is used because the ASSERT macros
// cannot return from a function with a result.
store::PrfRecord StoredPerformance(int32_t id) {
  store::PrfRecord row{};
  EXPECT_EQ(store::PrfAccess(id, store::ACCESS_READ, &row, 0), 0);
  return row;
}

// Reads the table instead of the loaded category, so a status changed in memory alone does not
// show here.
char StoredCategoryStatus() {
  store::CatRecord row{};
  EXPECT_EQ(store::CatAccess(1, store::ACCESS_READ, &row), 0);
  return row.CAT_STAT;
}

char StoredSegmentStatus() {
  store::ScpRecord row{};
  EXPECT_EQ(store::ScpAccess(2, store::ACCESS_READ, &row), 0);
  return row.SCP_STAT;
}

// Compares whole strings; a call that merely contains the text does not count.
bool Has(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

os::LocalTime Morning() {
  os::LocalTime t;
  t.year = 2026;
  t.month = 12;
  t.day = 15;
  t.hour = 10;
  return t;
}

class BackupReaderTest : public testing::SmallEventTest {
 protected:
  // The event's tables come first, since the later steps work on them. The reader state is reset
  // before client mode goes on, so a test starts without a window or ids from the one before.
  void SetUp() override {
    SmallEventTest::SetUp();
    // On failure SetUp ends here; gtest then skips the test body but still runs TearDown.
    ASSERT_GT(scoring::LoadElementList(), 0);
    os::SetClockSource(&clock_);
    RunWindowHost host;
    // Records the command instead of opening a dialog that would wait for input. The lambda holds
    // this fixture's address, which is why TearDown replaces the host.
    host.runDialog = [this](int command) { dialogs_.push_back(command); };
    SetRunWindowHost(host);
    // As start-up installs them: the run window tells the reader which it is.
    NeighbourCalls calls = Neighbours();
    // The set is taken over from Neighbours with just these two entries replaced, so the remaining
    // calls still go where TakeNeighbourCalls can find them.
    calls.setBackupMarksWindow = [](ui::Window* window) { SetBackupMarksWindow(window); };
    calls.clearBackupMarksWindow = [] { ClearBackupMarksWindow(); };
    SetNeighbourCalls(calls);
    ResetBackupReaderState();
    // With client mode off the reader applies nothing, not even an INI, so this is a precondition
    // for the tests below.
    SetBackupClientMode(true);
    (void)TakeNeighbourCalls();
  }
  // The window is closed and pumped while its host, its clock and the reader are still in place.
  // Pulling those out first would let the close run against things already removed.
  void TearDown() override {
    // Tests that end with END or the End button have closed the window themselves, hence the
    // check.
    if (RunWindowOpen) (void)CloseRunWindowQuietly();
    driver_.Pump();
    ResetBackupReaderState();
    SetBackupClientMode(false);
    // clock_ is a member of the fixture and dies with it, so the clock source must not keep its
    // address.
    os::SetClockSource(nullptr);
    SetRunWindowHost({});
    SmallEventTest::TearDown();
  }

  // INI for the short program at start number 2: the run window opens there.
  ui::Window* OpenByIni(int activeStart = 2) {
    // This INI carries no competitor, so the live record starts without elements, and later checks
    // for "" rely on that.
    ApplyBackupMessage(Ini(activeStart));
    driver_.Pump();
    ui::Window* window = ui::FindDialogByTemplate("RUNEVENT");
    // Records the failure and still returns null, so callers assert on the result before they go
    // on. The neighbour calls made while opening are then discarded, leaving a test with those of
    // its own texts.
    EXPECT_NE(window, nullptr);
    (void)TakeNeighbourCalls();
    return window;
  }

  // Stands at one fixed moment, so no result depends on when the tests run.
  os::FixedClock clock_{Morning()};
  ui::testing::UiDriver driver_;
  // Commands of the dialogs the run window asked for, in order; the button test expects none.
  std::vector<int> dialogs_;
};

// Follows one INI through its stages: statuses to the tables, competitor data to the performance
// row, then the window. It goes on to a second INI and an END, because the reader must replace and
// forget its window as well as open it.
TEST_F(BackupReaderTest, IniWritesStatusesLoadsAppliesAndSavesTheSegmentThenOpensTheRunWindow) {
  ApplyBackupMessage(
      Ini(2, Competitor(2,
                        Element(0, "3A") + R"(<JudgeData><Judge JdgIndex="1" JdgEnter="1">)"
                                           R"(<GOE ElmIndex="0" Value="5"/></Judge></JudgeData>)",
                        R"( ParStatus="A" PrfStatus="O")")));
  driver_.Pump();
  EXPECT_NE(log_.find("Backup: INI"), std::string::npos);
  EXPECT_EQ(StoredCategoryStatus(), 'B');
  EXPECT_EQ(StoredSegmentStatus(), 'C');
  // The time status travels as an attribute of the Segment element but is kept in a row of its
  // own, found by the segment's id.
  store::TimRecord tim{};
  ASSERT_EQ(store::TimAccessBySegment(2, store::ACCESS_READ, &tim), 0);
  EXPECT_EQ(tim.TIM_STATUS, 'e');

  // The competitor's data went into its performance and was saved.
  const store::PrfRecord saved = StoredPerformance(5);
  EXPECT_STREQ(saved.PRF_XNAEnn[0], "3A");
  EXPECT_STREQ(saved.PRF_XTCEnn[0], "1:02");
  // GOE marks are indexed element first, then judge: ElmIndex 0 inside JdgIndex 1 gives [0][1].
  EXPECT_EQ(saved.PRF_EnnJnn[0][1], 5);
  EXPECT_EQ(saved.PRF_STAT, 'O');

  ui::Window* window = ui::FindDialogByTemplate("RUNEVENT");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(RunWindowOpen, 1);
  EXPECT_EQ(block::Live->CurrentStartNumber, 2);
  EXPECT_STREQ(block::Live->ExecutedElements[0], "3A");  // the window took the record
  const BackupReaderState state = CurrentBackupReaderState();
  EXPECT_EQ(state.marksWindow, window);
  EXPECT_TRUE(state.marksWindowOpen);
  EXPECT_EQ(state.activeStartNumber, 2);

  // A second INI leaves one run window, at the new competitor.
  ApplyBackupMessage(Ini(3));
  driver_.Pump();
  ui::Window* again = ui::FindDialogByTemplate("RUNEVENT");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(RunWindowOpen, 1);
  EXPECT_EQ(block::Live->CurrentStartNumber, 3);
  // The reader must hold the window that exists now; a pointer kept from the first INI would send
  // later commands to the wrong place.
  EXPECT_EQ(CurrentBackupReaderState().marksWindow, again);

  // END closes it and forgets the ids.
  ApplyBackupMessage(Message("END", ""));
  driver_.Pump();
  EXPECT_EQ(ui::FindDialogByTemplate("RUNEVENT"), nullptr);
  EXPECT_EQ(RunWindowOpen, 0);
  EXPECT_FALSE(CurrentBackupReaderState().marksWindowOpen);
  // -1 stands for no segment, the same value a failed check leaves.
  EXPECT_EQ(CurrentBackupReaderState().segmentId, -1);
}

// Event, category and segment are checked in that order and each is judged by itself: a failed one
// does not keep the others from being checked, but a failure in one of them stops the loading and
// the opening of the window.
TEST_F(BackupReaderTest, AMismatchStopsTheDataStageAfterTheThreeChecksAndIniOpensNothing) {
  // The segment's name differs: the category before it is written, the
  // segment is not, nothing is loaded and no run window opens.
  ApplyBackupMessage(Message(
      "INI", kEvent + kCategory + Segment(2, "Free Skating") + Competitor(2, Element(0, "4T")), 1));
  driver_.Pump();
  EXPECT_EQ(StoredCategoryStatus(), 'B');
  // A is the status the table started with, so the segment in the text, which carried C, was not
  // written.
  EXPECT_EQ(StoredSegmentStatus(), 'A');
  EXPECT_EQ(ui::FindDialogByTemplate("RUNEVENT"), nullptr);
  EXPECT_STREQ(StoredPerformance(5).PRF_XNAEnn[0], "");
  BackupReaderState state = CurrentBackupReaderState();
  // An id is kept when its own check passes. Event and category therefore have theirs, while the
  // segment is left at -1.
  EXPECT_EQ(state.eventId, 1);
  EXPECT_EQ(state.categoryId, 1);
  EXPECT_EQ(state.segmentId, -1);

  // An event the tables do not hold: the category and segment after it are
  // still checked and written.
  ApplyBackupMessage(
      Message("INI", R"(<Event Evt_ID="7" Code="ST2026"/>)" + kCategory + Segment(2), 1));
  driver_.Pump();
  EXPECT_EQ(StoredSegmentStatus(), 'C');
  EXPECT_EQ(ui::FindDialogByTemplate("RUNEVENT"), nullptr);
  state = CurrentBackupReaderState();
  // The previous INI had set this to 1 and nothing was reset in between, so the failed check
  // itself must clear the old id.
  EXPECT_EQ(state.eventId, -1);
  EXPECT_EQ(state.segmentId, 2);
}

// A text is accepted or refused as a whole. Both loops therefore look for traces of the parts that
// would have fitted, in the live record, the entry and the tables, besides the log line.
TEST_F(BackupReaderTest, AMessageThatDoesNotFitIsDroppedWholeAndNothingOfItIsApplied) {
  ui::Window* window = OpenByIni();
  ASSERT_NE(window, nullptr);
  // Too long for both the name and the entered code.
  const std::string name101(101, 'A');
  // One bad value per case, with a label for the trace. Judge 15, component 5 and judge deduction
  // 3 are each one past an index that the EJG text in the next test fills (14, 4 and 2), so the
  // two tests together fix those upper bounds.
  struct Case {
    const char* what;
    std::string body;
  } cases[] = {
      {"element index", R"(<Elements><Element Index="20" Elm_Name="2A"/></Elements>)"},
      {"element code", Element(1, name101)},
      {"entered code", R"(<Elements><Element Index="1" Elm_Name="2A" Elm_Entered=")" + name101 +
                           R"("/></Elements>)"},
      {"element time", R"(<Elements><Element Index="1" Elm_Time="12:345"/></Elements>)"},
      {"element info", R"(<Elements><Element Index="1" Elm_Info="123456"/></Elements>)"},
      {"deduction", R"(<Deductions><Deduction DedIndex="17" Value="100"/></Deductions>)"},
      {"element deduction slot",
       R"(<Deductions><ElmDeduction DedIndex="12" ElmIndex="0" Value="1"/></Deductions>)"},
      {"element deduction element",
       R"(<Deductions><ElmDeduction DedIndex="0" ElmIndex="20" Value="1"/></Deductions>)"},
      {"judge", R"(<JudgeData><Judge JdgIndex="15"/></JudgeData>)"},
      {"judge's GOE",
       R"(<JudgeData><Judge JdgIndex="0"><GOE ElmIndex="20" Value="3"/></Judge></JudgeData>)"},
      {"judge's component",
       R"(<JudgeData><Judge JdgIndex="0"><Criteria CrtIndex="5" Value="700"/></Judge></JudgeData>)"},
      {"judge's deduction",
       R"(<JudgeData><Judge JdgIndex="0"><Deduction DedIndex="3" Value="100"/></Judge></JudgeData>)"},
  };
  // Each case also carries a fitting element, a category status and a
  // competitor status, none of which may be applied.
  const std::string good = R"(<Elements><Element Index="0" Elm_Name="4T"/></Elements>)";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this a "dropped" line from the case before would satisfy the check.
    log_.clear();
    // The category status and the good element stand before the bad value. A reader that applied
    // values while parsing would already have changed them by the time it met the fault.
    ApplyBackupMessage(
        Message("ELM", Category('Z') + Competitor(2, good + c.body, R"( ParStatus="W")")));
    EXPECT_NE(log_.find("Backup: ELM dropped"), std::string::npos) << log_;
    EXPECT_STREQ(block::Live->ExecutedElements[0], "");
    EXPECT_EQ(block::CurrentEntry->PAR_STAT, 'A');
    EXPECT_EQ(StoredCategoryStatus(), 'B');
  }
  // Here the number of values is at fault, not a value: 500 is a mark that the writer's test sends
  // and the backup accepts.
  std::string elevenCriterias = R"(<GOECriterias JudgeNum="0">)";
  for (int n = 0; n < 11; ++n) elevenCriterias += R"(<GOECriteria Value="500"/>)";
  elevenCriterias += "</GOECriterias>";
  // Faults outside the element and judge lists: a start number beyond the four entries, lock and
  // segment fields out of range, too long a list, a text that is no complete document, and a wrong
  // root element.
  const std::string messages[] = {
      Message("ELM", Competitor(5, good)),  // four entries
      Message("ELM", Competitor(2, good, R"( PrfLock="10")")),
      Message("STA", Category('Z') + R"(<Segment Scp_ID="2" Name="Short Program" StNrN="5"/>)"),
      Message("STA", Category('Z') + R"(<Segment Scp_ID="2" Name="Short Program" StNrL="-1"/>)"),
      Message("STA", Category('Z') + R"(<Segment Scp_ID="2" Name="Short Program" Start="10"/>)"),
      Message("STA", Category('Z') + Segment(101, "Short Program", 'Z')),
      Message("JDA", R"(<GOEElements JudgeNum="15"><GOEElement Value="3"/></GOEElements>)"),
      Message("JDA", elevenCriterias),
      Message("CST",
              Category('Z') + R"(<Teams><Team CteID="1" Index="16" CteStatus="W"/></Teams>)"),
      "<CalcBackup Command=\"ELM\"",  // no document
      "<Other Command=\"NXT\"/>",
  };
  for (const std::string& text : messages) {
    SCOPED_TRACE(text);
    log_.clear();
    ApplyBackupMessage(text);
    EXPECT_NE(log_.find("Backup: "), std::string::npos);
    // Prefix and "dropped" are looked for separately, because what stands between them varies with
    // the text.
    EXPECT_TRUE(log_.find("dropped") != std::string::npos) << log_;
    EXPECT_STREQ(block::Live->ExecutedElements[0], "");
    EXPECT_EQ(block::Live->ComponentMarks[0][0], block::COMPONENT_EMPTY);
    EXPECT_EQ(StoredCategoryStatus(), 'B');
    EXPECT_EQ(StoredSegmentStatus(), 'C');
  }
  // Refused texts must leave the open window alone, so it is still the very same one.
  EXPECT_EQ(ui::FindDialogByTemplate("RUNEVENT"), window);
}

// A competitor's data goes to the live record when its start number is the one on the ice, here 2,
// and otherwise to that competitor's performance in memory. The ELM texts are sent to both sides
// to show that the rules are the same.
TEST_F(BackupReaderTest, LiveDataGoesToTheActiveStartNumberAndTheRestIntoTheRecords) {
  ASSERT_NE(OpenByIni(2), nullptr);
  // Copied into a string, since the record's own text is about to be overwritten. It proves at the
  // end that 2A was not there already.
  const std::string before3 = PerformanceOf(3).PRF_XNAEnn[0];
  ApplyBackupMessage(Message("ELM", Competitor(2, Element(0, "3Lz+3T", "1"))));
  ApplyBackupMessage(Message("ELM", Competitor(3, Element(0, "2A"))));
  EXPECT_STREQ(block::Live->ExecutedElements[0], "3Lz+3T");
  // The text had no entered code, so the name fills this field too.
  EXPECT_STREQ(block::Live->EnteredElements[0], "3Lz+3T");
  EXPECT_STREQ(block::Live->ElementTimes[0], "1:02");
  EXPECT_STREQ(block::Live->ElementInfos[0], "<");
  EXPECT_EQ(block::Live->ElementHalves[0], 1);
  EXPECT_STREQ(PerformanceOf(3).PRF_XNAEnn[0], "2A");
  EXPECT_STREQ(PerformanceOf(3).PRF_INAEnn[0], "2A");
  EXPECT_NE(before3, "2A");

  // Elm_Half 0 keeps a half already set, on both sides.
  PerformanceOf(3).PRF_EnnHLF[0] = 1;
  ApplyBackupMessage(Message("ELM", Competitor(2, Element(0, "3Lz+3T", "0"))));
  ApplyBackupMessage(Message("ELM", Competitor(3, Element(0, "2A", "0"))));
  // The first ELM text set this half with Elm_Half 1; the later 0 did not take it back.
  EXPECT_EQ(block::Live->ElementHalves[0], 1);
  EXPECT_EQ(PerformanceOf(3).PRF_EnnHLF[0], 1);

  // DED: deductions and element deductions; a missing Value leaves the slot.
  block::Live->Deductions[1] = 77;
  ApplyBackupMessage(Message(
      "DED", Competitor(2, R"(<Deductions><Deduction DedIndex="0" Value="-100"/>)"
                           R"(<Deduction DedIndex="1"/><ElmDeduction DedIndex="10" ElmIndex="3" )"
                           R"(Value="-50"/></Deductions>)")));
  EXPECT_EQ(block::Live->Deductions[0], -100);
  // 77 is a marker put there beforehand. Deduction 1 came without a Value, and reading that as 0
  // would have wiped it.
  EXPECT_EQ(block::Live->Deductions[1], 77);
  // The element is the first index and the deduction slot the second, the reverse of the attribute
  // order in the text.
  EXPECT_EQ(block::Live->ElementDeductions[3][10], -50);

  // EJG for a judge: counts and Enter go live only, marks where they belong.
  ApplyBackupMessage(Message(
      "EJG", Competitor(2, R"(<JudgeData><Judge JdgIndex="14" JdgElements="7" JdgCriteria="3" )"
                           R"(JdgEnter="1"><GOE ElmIndex="2" Value="4"/><Criteria CrtIndex="4" )"
                           R"(Value="825"/><Deduction DedIndex="2" Value="-100"/></Judge>)"
                           R"(<Judge><GOE ElmIndex="0" Value="1"/></Judge></JudgeData>)")));
  EXPECT_EQ(block::Live->JudgeElementCounts[14], 7);
  EXPECT_EQ(block::Live->JudgeComponentCounts[14], 3);
  EXPECT_EQ(block::Live->JudgeStates[14].Confirmed, 1);
  // The text nests marks under a judge, but the record is indexed by element, then judge: element
  // 2 of judge 14 is [2][14].
  EXPECT_EQ(block::Live->GoeMarks[2][14], 4);
  EXPECT_EQ(block::Live->ComponentMarks[4][14], 825);
  EXPECT_EQ(block::Live->JudgeDeductions[2][14], -100);
  // Had the missing index been read as 0, the mark 1 would stand here.
  EXPECT_EQ(block::Live->GoeMarks[0][0], block::GOE_EMPTY);  // a Judge without JdgIndex is skipped
}

// JDA names a judge but no competitor, so it applies to the current one. A mark's place in its
// list is its index, and an entry without a Value means an empty mark. That differs from DED,
// where a missing Value leaves the slot as it was.
TEST_F(BackupReaderTest, JdaSetsOneJudgeLiveAndInTheCurrentRecordWithEmptyMarksAsDefaults) {
  ASSERT_NE(OpenByIni(), nullptr);
  block::Live->GoeMarks[1][3] = 4;
  // The second GOEElement has no Value, so element 1 must lose the 4 set above. In the components
  // the order is reversed: the first is empty and the second, index 1, gets 750.
  ApplyBackupMessage(Message(
      "JDA", R"(<GOEElements JudgeNum="3"><GOEElement Value="5"/><GOEElement/></GOEElements>)"
             R"(<GOECriterias JudgeNum="3"><GOECriteria/><GOECriteria Value="750"/></GOECriterias>)"
             R"(<JudgeDeductions JudgeNum="3"><JudgeDeduction/></JudgeDeductions>)"
             R"(<Enter JudgeNum="3" Value="1"/>)"));
  const block::LiveScoreRecord& live = *block::Live;
  // Refers to the current performance in memory. Live record and performance must both take the
  // marks, or the two would disagree about the same judge.
  const store::PrfRecord& prf = *block::CurrentPerformance;
  EXPECT_EQ(live.GoeMarks[0][3], 5);
  EXPECT_EQ(prf.PRF_EnnJnn[0][3], 5);
  EXPECT_EQ(live.GoeMarks[1][3], block::GOE_EMPTY);
  EXPECT_EQ(prf.PRF_EnnJnn[1][3], block::GOE_EMPTY);
  EXPECT_EQ(live.ComponentMarks[0][3], block::COMPONENT_EMPTY);
  EXPECT_EQ(live.ComponentMarks[1][3], 750);
  EXPECT_EQ(prf.PRF_CnnJnn[1][3], 750);
  EXPECT_EQ(live.JudgeDeductions[0][3], block::JUDGE_DEDUCTION_EMPTY);
  EXPECT_EQ(prf.PRF_DnnJnn[0][3], block::JUDGE_DEDUCTION_EMPTY);
  EXPECT_EQ(live.JudgeStates[3].Confirmed, 1);
}

// Without LoadData a CST changes the loaded block and leaves the tables alone. Missing attributes
// count differently by kind: a competitor keeps the status it has, a team's becomes 0.
TEST_F(BackupReaderTest, CstAndTeamsChangeStatusesInMemoryOnly) {
  ASSERT_NE(OpenByIni(), nullptr);
  std::string body = "<Competitors>";
  // In start order: both statuses, an empty entry status, no entry status at all, and no
  // performance status. Entry 4 therefore keeps its L.
  const char* statuses[] = {R"(ParStatus="W" PrfStatus="W")", R"(ParStatus="" PrfStatus="O")",
                            R"(PrfStatus="D")", R"(ParStatus="A")"};
  for (int n = 1; n <= 4; ++n)
    body += R"(<Competitor PctID="9" ParID="1" PrfID="2" StartNr=")" + std::to_string(n) + "\" " +
            statuses[n - 1] + "/>";
  // Names start number 1 again, with PctID 0 and status X. It comes last, so if it were applied it
  // would overwrite the W that is checked below.
  body += R"(<Competitor PctID="0" ParID="1" PrfID="2" StartNr="1" ParStatus="X"/>)";
  body += "</Competitors>";
  // Both teams begin with A, so a cleared status and a skipped team can be told apart.
  block::TeamEntries[0].CTE_STAT = 'A';
  block::TeamEntries[1].CTE_STAT = 'A';
  body += R"(<Teams><Team CteID="1" Index="0"/><Team CteID="0" Index="1" CteStatus="W"/></Teams>)";
  ApplyBackupMessage(Message("CST", body));
  // The same row index serves Entries and Performances, as in PerformanceOf.
  auto entry = [](int n) { return block::Entries[block::StartOrder[n - 1].row].PAR_STAT; };
  EXPECT_EQ(entry(1), 'W');
  EXPECT_EQ(PerformanceOf(1).PRF_STAT, 'W');
  EXPECT_EQ(entry(2), 'A');  // an empty status keeps the one held
  EXPECT_EQ(PerformanceOf(2).PRF_STAT, 'O');
  EXPECT_EQ(PerformanceOf(3).PRF_STAT, 'D');
  EXPECT_EQ(PerformanceOf(4).PRF_STAT, 'L');
  EXPECT_EQ(block::TeamEntries[0].CTE_STAT, 0);    // no CteStatus: 0
  EXPECT_EQ(block::TeamEntries[1].CTE_STAT, 'A');  // no team entry id: skipped
  // Row 2 belongs to start number 1 (3*1-1), whose performance is W in memory by now. The L still
  // in the table shows that nothing was saved.
  EXPECT_EQ(StoredPerformance(2).PRF_STAT, 'L');   // the tables wait for the next save
}

// A BTN text presses a button of the run window by its code, but just those that are mirrored;
// other codes are logged and have no effect. The neighbour calls and the recorded dialogs show
// what a press really did.
TEST_F(BackupReaderTest, ButtonsPressOnlyWhatTheRunWindowMirrors) {
  ui::Window* window = OpenByIni();
  ASSERT_NE(window, nullptr);
  ApplyBackupMessage(Message("BTN", R"(<Button Code="2004"/>)"));  // Name
  EXPECT_TRUE(Has(TakeNeighbourCalls(), "osisCommand P"));
  ApplyBackupMessage(Message("BTN", R"(<Button Code="1900"/>)"));  // Time +
  EXPECT_EQ(block::Live->ClockState, 1);
  EXPECT_TRUE(Has(TakeNeighbourCalls(), "osisCommand +"));

  // What the clock's start leaves for the next tick is done (the reader
  // does it before each text).
  FinishPendingSteps();
  (void)TakeNeighbourCalls();
  log_.clear();
  // None of these may reach the window. A press that got through would show as a dialog, as a
  // neighbour call, or as a missing log line.
  for (const char* code : {"2005", "2011", "9153", "40009", "0"}) {
    ApplyBackupMessage(Message("BTN", std::string(R"(<Button Code=")") + code + R"("/>)"));
  }
  EXPECT_TRUE(dialogs_.empty());
  std::vector<std::string> ignored = TakeNeighbourCalls();
  // Before each text the run window does a tick's work: the running clock's
  // time goes to the judges, as on every tick.
  std::erase_if(ignored, [](const std::string& call) { return call == "runningTimeLine 0"; });
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(ignored.empty()) << ignored.front();
  EXPECT_NE(log_.find("BTN 2005 is no mirrored button"), std::string::npos);

  ApplyBackupMessage(Message("BTN", R"(<Button Code="1110"/>)"));  // Next
  // From 2 to 3. PRV and NXT then go back and forward again, showing that the Next button and the
  // NXT text take the same step.
  EXPECT_EQ(block::Live->CurrentStartNumber, 3);
  ApplyBackupMessage(Message("PRV", ""));
  EXPECT_EQ(block::Live->CurrentStartNumber, 2);
  ApplyBackupMessage(Message("NXT", ""));
  EXPECT_EQ(block::Live->CurrentStartNumber, 3);

  // Closing takes effect when the driver pumps, so window and reader state are checked after that.
  ApplyBackupMessage(Message("BTN", R"(<Button Code="2"/>)"));  // End
  driver_.Pump();
  EXPECT_FALSE(ui::IsWindow(window));
  EXPECT_FALSE(CurrentBackupReaderState().marksWindowOpen);
}

// Texts applied one right after the other, as a backlog comes: the 1st
// Score is given to its skater, and the marks of a judges' line reach the
// performance, before the Next behind them moves on.
TEST_F(BackupReaderTest, EachTextsStepIsDoneBeforeTheNextTextApplies) {
  ASSERT_NE(OpenByIni(2), nullptr);
  block::Live->GoeMarks[0][0] = 2;  // as a judges' line leaves it in the live record
  // Issuing the score leaves work for a later step, and no tick runs between this text and the
  // next. The NXT has to complete that work first, or the score would go to start number 3.
  ApplyBackupMessage(Message("BTN", R"(<Button Code="2001"/>)"));
  ApplyBackupMessage(Message("NXT", ""));
  EXPECT_NE(log_.find("EMarks: 1st Score issued for Stno 2"), std::string::npos) << log_;
  EXPECT_EQ(log_.find("EMarks: 1st Score issued for Stno 3"), std::string::npos) << log_;
  EXPECT_EQ(PerformanceOf(2).PRF_LOCK, 1);
  EXPECT_EQ(PerformanceOf(2).PRF_EnnJnn[0][0], 2);
  // The mark must also have reached the table, not just the performance in memory. The row's own
  // PRF_ID is used, as the table is not read by start number.
  EXPECT_EQ(StoredPerformance(PerformanceOf(2).PRF_ID).PRF_EnnJnn[0][0], 2);
  EXPECT_EQ(block::Live->CurrentStartNumber, 3);
}

// The corrections add up: 12, then -5, gives 7. A Code of 0 and a missing Code both leave that 7.
TEST_F(BackupReaderTest, TimeCorrectionsApplyBothWaysAndZeroChangesNothing) {
  ASSERT_NE(OpenByIni(), nullptr);
  PerformanceClock* clock = RunClock();
  ASSERT_NE(clock, nullptr);
  ApplyBackupMessage(Message("TCR", R"(<TimeCorrection Code="12"/>)"));
  EXPECT_EQ(block::Live->ElapsedSeconds, 12);
  ApplyBackupMessage(Message("TCR", R"(<TimeCorrection Code="-5"/>)"));
  EXPECT_EQ(block::Live->ElapsedSeconds, 7);
  ApplyBackupMessage(Message("TCR", R"(<TimeCorrection Code="0"/>)"));
  ApplyBackupMessage(Message("TCR", R"(<TimeCorrection/>)"));
  EXPECT_EQ(block::Live->ElapsedSeconds, 7);
  // The clock object and the live record each hold the elapsed time and must agree after a
  // correction.
  EXPECT_EQ(clock->ElapsedSeconds, 7);
  // Beyond what the clock can show (99.59), either way: refused whole.
  for (const char* code : {"2147483647", "6000", "-6000"}) {
    log_.clear();
    ApplyBackupMessage(Message("TCR", std::string(R"(<TimeCorrection Code=")") + code + "\"/>"));
    // The largest 32-bit number plus the 7 seconds already there would overflow, so the refusal
    // must not depend on a sum that has wrapped around.
    EXPECT_NE(log_.find("TimeCorrection"), std::string::npos) << code << log_;
    EXPECT_NE(log_.find("dropped"), std::string::npos) << code << log_;
    EXPECT_EQ(clock->ElapsedSeconds, 7) << code;
  }
  // The upper edge is still accepted: 7 + 5992 = 5999 seconds, which is 99 minutes 59.
  ApplyBackupMessage(Message("TCR", R"(<TimeCorrection Code="5992"/>)"));
  EXPECT_EQ(clock->ElapsedSeconds, 5999);
}

// Two separate reasons to ignore a text: no run window is open, or this instance is the sender.
// Both must leave a log line, so that a text that had no effect can be traced.
TEST_F(BackupReaderTest, CommandsBeforeAnyIniAndTextsToAPrimaryChangeNothing) {
  // A copy, not a reference; otherwise the checks at the end would compare the record with itself.
  const block::LiveScoreRecord before = *block::Live;
  for (const std::string& text :
       {Message("BTN", R"(<Button Code="2004"/>)"), Message("BTN", R"(<Button Code="1"/>)"),
        Message("NXT", ""), Message("PRV", ""), Message("TCR", R"(<TimeCorrection Code="9"/>)"),
        Message("JDA", R"(<Enter JudgeNum="2" Value="1"/>)"), Message("END", ""),
        Message("SCR", R"(<ScoreCommands><ScoreCommand Code="ZZ"/></ScoreCommands>)"),
        Message("RRK", "")}) {
    ApplyBackupMessage(text);
  }
  EXPECT_EQ(ui::FindDialogByTemplate("RUNEVENT"), nullptr);
  EXPECT_TRUE(TakeNeighbourCalls().empty());
  // None is dropped without a word.
  for (const char* kind : {"BTN", "NXT", "PRV", "TCR", "JDA", "END", "SCR", "RRK"})
    EXPECT_NE(log_.find(std::string("Backup: ") + kind + " not applied: no run window is open."),
              std::string::npos)
        << kind;
  // The JDA text tried to confirm judge 2 and the TCR text to add 9 seconds, which is why these
  // two fields are compared.
  EXPECT_EQ(block::Live->JudgeStates[2].Confirmed, before.JudgeStates[2].Confirmed);
  EXPECT_EQ(block::Live->ElapsedSeconds, before.ElapsedSeconds);

  // An instance that sends the backup texts applies none it receives.
  SetBackupClientMode(false);
  log_.clear();
  ApplyBackupMessage(Ini(2));
  driver_.Pump();
  EXPECT_EQ(ui::FindDialogByTemplate("RUNEVENT"), nullptr);
  // The refused INI carried B, so an A here means that not even the statuses were written.
  EXPECT_EQ(StoredCategoryStatus(), 'A');
  EXPECT_NE(log_.find("Backup: INI not applied"), std::string::npos);
}

// Texts reach a run window however it was opened, because the window reports itself through the
// neighbour call installed in SetUp and takes itself back when it closes.
TEST_F(BackupReaderTest, TheMenuRunWindowReceivesCommandsUntilItCloses) {
  // The run window opened from the menu announces itself to the reader.
  driver_.OnDialog("SELECT_SCP", [&](ui::Window* d) {
    // The answers to both selection dialogs are registered before StartRunEvent, which brings
    // those dialogs up.
    driver_.SelectIndex(d, setup::SEGMENT_LIST_ID, 1);
    driver_.Click(d, ui::kIdOk);
  });
  driver_.OnDialog("SELECT_PART", [&](ui::Window* d) {
    driver_.SelectIndex(d, 1090, 0);
    driver_.Click(d, ui::kIdOk);
  });
  StartRunEvent(RUN_COMMAND_SCORING_SYSTEM);
  driver_.Pump();
  ui::Window* window = ui::FindDialogByTemplate("RUNEVENT");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(CurrentBackupReaderState().marksWindow, window);
  ApplyBackupMessage(Message("NXT", ""));
  // One NXT leads to start number 2, so the text found the window although no INI had come.
  EXPECT_EQ(block::Live->CurrentStartNumber, 2);
  (void)CloseRunWindowQuietly();
  driver_.Pump();
  EXPECT_FALSE(CurrentBackupReaderState().marksWindowOpen);
}

// The primary's writer and this reader agree: what the writer builds from
// the primary's competition block gives the same values on the backup.
TEST_F(BackupReaderTest, TextsOfTheWriterGiveTheSameValuesOnTheBackup) {
  // The primary: the short program loaded, the second competitor skating.
  SetBackupClientMode(false);
  ASSERT_EQ(scoring::LoadSegment(1, 1, 2), 0);
  // Refers to the one live record of the process, which plays the primary first and the backup
  // later. What was sent must therefore be copied and cleared before it can be compared.
  block::LiveScoreRecord& live = *block::Live;
  live.CurrentStartNumber = 2;
  UpdateCurrentCompetitor();
  ClearLiveScores(live);
  CopyText(live.ExecutedElements[0], "3Lz+3T");
  CopyText(live.ExecutedElements[1], "4T<");
  CopyText(live.ElementTimes[0], "0:35");
  CopyText(live.ElementInfos[1], "<");
  live.ElementHalves[1] = 1;
  live.Deductions[3] = -100;  // slot 0 is the majority of the judges' votes
  // Gives neighbouring judges different marks so that shifted or swapped indexes show. Element 0
  // runs through 1 to 7 and element 1 alternates between 11 and 12. Components stay within 600 to
  // 800: judge 3, component 2 gets 600 + 25*5 = 725.
  for (int j = 0; j < JUDGE_SLOTS; ++j) {
    live.GoeMarks[0][j] = int16_t(1 + j % 7);
    live.GoeMarks[1][j] = int16_t(11 + j % 2);
    for (int c = 0; c < 5; ++c) live.ComponentMarks[c][j] = int16_t(600 + 25 * ((c + j) % 9));
  }
  live.JudgeDeductions[0][2] = -100;
  block::LoadedCategory->CAT_STAT = 'B';
  block::CurrentSegment->SCP_STAT = 'C';
  SendBackupEvent('I');
  const std::string ini = LastBackupText();
  // Changed after the INI was built, so the new statuses can reach the backup through the CST
  // alone.
  block::Entries[block::StartOrder[2].row].PAR_STAT = 'W';
  PerformanceOf(4).PRF_STAT = 'D';
  SendBackupEvent('_');
  const std::string cst = LastBackupText();
  // Judge 4's new marks go into the performance and not into the live record. The INI already
  // carries other marks for this judge, so the JDA has something to change on the backup.
  store::PrfRecord& current = *block::CurrentPerformance;
  for (int e = 0; e < PROGRAM_ELEMENTS; ++e) current.PRF_EnnJnn[e][4] = int16_t(e % 2 ? 3 : 9);
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c) current.PRF_CnnJnn[c][4] = int16_t(500 + 25 * c);
  current.PRF_DnnJnn[1][4] = -200;
  live.JudgeStates[4].Confirmed = 1;
  SendBackupEvent('#', 4);
  const std::string jda = LastBackupText();
  // Both copies must be made before the live record is cleared and the segment loaded again, as
  // live and current refer to memory that those steps overwrite.
  const block::LiveScoreRecord sent = live;
  const store::PrfRecord sentRecord = current;
  ASSERT_FALSE(ini.empty());
  ASSERT_FALSE(cst.empty());
  ASSERT_FALSE(jda.empty());

  // The backup: its own tables and nothing of the primary in memory.
  SetBackupClientMode(true);
  // Clears out the primary's values. Without this and the reload the comparisons below would pass
  // even if the INI had brought nothing.
  ClearLiveScores(live);
  ASSERT_EQ(scoring::LoadSegment(1, 1, 2), 0);
  ApplyBackupMessage(ini);
  driver_.Pump();
  ASSERT_NE(ui::FindDialogByTemplate("RUNEVENT"), nullptr);
  EXPECT_EQ(live.CurrentStartNumber, 2);
  EXPECT_EQ(StoredCategoryStatus(), 'B');
  EXPECT_EQ(StoredSegmentStatus(), 'C');
  // Runs over the unused elements too, so empty texts and empty marks must also arrive as empty.
  for (int e = 0; e < PROGRAM_ELEMENTS; ++e) {
    SCOPED_TRACE(e);
    EXPECT_STREQ(live.ExecutedElements[e], sent.ExecutedElements[e]);
    EXPECT_STREQ(live.ElementTimes[e], sent.ElementTimes[e]);
    EXPECT_STREQ(live.ElementInfos[e], sent.ElementInfos[e]);
    EXPECT_EQ(live.ElementHalves[e], sent.ElementHalves[e]);
    for (int j = 0; j < JUDGE_SLOTS; ++j) EXPECT_EQ(live.GoeMarks[e][j], sent.GoeMarks[e][j]);
  }
  for (int c = 0; c < 5; ++c)
    for (int j = 0; j < JUDGE_SLOTS; ++j)
      EXPECT_EQ(live.ComponentMarks[c][j], sent.ComponentMarks[c][j]);
  EXPECT_EQ(live.Deductions[3], -100);
  EXPECT_EQ(live.JudgeDeductions[0][2], -100);
  EXPECT_STREQ(StoredPerformance(5).PRF_XNAEnn[0], "3Lz+3T");  // saved on the backup

  ApplyBackupMessage(cst);
  EXPECT_EQ(block::Entries[block::StartOrder[2].row].PAR_STAT, 'W');
  EXPECT_EQ(PerformanceOf(4).PRF_STAT, 'D');
  // Start number 1 was not changed on the primary and must not pick up a neighbour's status.
  EXPECT_EQ(PerformanceOf(1).PRF_STAT, 'L');

  ApplyBackupMessage(jda);
  for (int e = 0; e < PROGRAM_ELEMENTS; ++e) {
    // Compared with the copied performance, not the copied live record, since judge 4's marks were
    // put in the performance. The live record on the backup must have taken them as well.
    EXPECT_EQ(live.GoeMarks[e][4], sentRecord.PRF_EnnJnn[e][4]);
    EXPECT_EQ(block::CurrentPerformance->PRF_EnnJnn[e][4], sentRecord.PRF_EnnJnn[e][4]);
  }
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c)
    EXPECT_EQ(live.ComponentMarks[c][4], sentRecord.PRF_CnnJnn[c][4]);
  EXPECT_EQ(live.JudgeDeductions[1][4], -200);
  EXPECT_EQ(live.JudgeStates[4].Confirmed, 1);

  // RRK while the run window is open: the live record of the competitor on
  // the ice, with the judges' counts and Enter flags.
  SetBackupClientMode(false);
  // The same record serves both sides, so these fields are filled, sent and then emptied again.
  // What stands there after the RRK can then have come from the text alone.
  CopyText(live.ExecutedElements[2], "CCoSp4");
  live.JudgeElementCounts[6] = 3;
  live.JudgeComponentCounts[6] = 5;
  live.JudgeStates[6].Confirmed = 1;
  live.GoeMarks[2][6] = 4;
  SendBackupEvent('7');
  const std::string rrk = LastBackupText();
  SetBackupClientMode(true);
  CopyText(live.ExecutedElements[2], "");
  live.JudgeElementCounts[6] = 0;
  live.JudgeComponentCounts[6] = 0;
  live.JudgeStates[6].Confirmed = 0;
  live.GoeMarks[2][6] = block::GOE_EMPTY;
  ApplyBackupMessage(rrk);
  EXPECT_STREQ(live.ExecutedElements[2], "CCoSp4");
  EXPECT_EQ(live.JudgeElementCounts[6], 3);
  EXPECT_EQ(live.JudgeComponentCounts[6], 5);
  EXPECT_EQ(live.JudgeStates[6].Confirmed, 1);
  EXPECT_EQ(live.GoeMarks[2][6], 4);
}

// The run's state of a primary whose run window closed: the backup holds
// what the primary's rows hold, the codes as entered, the confirmations, the
// panel's lock and the segment's start fields with them, and scores and
// places what it brought, with no run window to do it.
TEST_F(BackupReaderTest, TheRunsStateAfterTheCloseGivesThePrimarysRowsScoredAndPlaced) {
  SetBackupClientMode(false);
  ASSERT_EQ(scoring::LoadSegment(1, 1, 2), 0);
  // Builds two finished performances straight in the rows. The second gets better marks, 750
  // against 725 in the components and one step more on the first element, so the places are known
  // beforehand.
  for (int number = 1; number <= 2; ++number) {
    store::PrfRecord& p = PerformanceOf(number);
    CopyText(p.PRF_INAEnn[0], "3T");
    CopyText(p.PRF_XNAEnn[0], "3T");
    CopyText(p.PRF_INAEnn[1], "3Lo");
    // Executed and entered code differ on purpose; if the two were mixed up on the way, the checks
    // for "3Lo*" and "3Lo" would fail.
    CopyText(p.PRF_XNAEnn[1], "3Lo*");
    p.PRF_XCFEnn[0] = p.PRF_XCFEnn[1] = 'X';
    for (int j = 0; j < 9; ++j) {
      p.PRF_EnnJnn[0][j] = int16_t(4 + number);  // +0 and +1
      p.PRF_EnnJnn[1][j] = 4;
      for (int c = 0; c < 3; ++c) p.PRF_CnnJnn[c][j] = int16_t(700 + 25 * number);
    }
    p.PRF_LOCK = 1;
    p.PRF_STAT = 'O';
  }
  (void)scoring::UpdateSegmentResult();
  (void)scoring::UpdateCategoryResult();
  store::ScpRecord& segment = *block::CurrentSegment;
  segment.SCP_START = 1;
  segment.SCP_STNUMC = 2;
  segment.SCP_STNUML = 2;
  segment.SCP_STNUMN = 3;
  block::Live->CurrentStartNumber = 0;  // as the close leaves it
  // Guards the test's own premise: the expected first place for competitor 2 depends on it.
  ASSERT_GT(PerformanceOf(2).PRF_POINTS, PerformanceOf(1).PRF_POINTS);
  // Copies again, because loading the segment for the backup replaces the rows that hold the
  // primary's results.
  const store::PrfRecord first = PerformanceOf(1), second = PerformanceOf(2);
  const store::ParRecord secondEntry = block::Entries[block::StartOrder[1].row];
  SendBackupState();
  const std::string state = LastBackupText();
  // LoadData 1 sets this CST apart from the one that changed statuses in memory only; what it
  // brings is expected in the tables.
  ASSERT_NE(state.find(R"(Command="CST" LoadData="1")"), std::string::npos) << state;

  // The backup: its own tables, no run window.
  SetBackupClientMode(true);
  ASSERT_EQ(scoring::LoadSegment(1, 1, 2), 0);
  ApplyBackupMessage(state);
  EXPECT_EQ(ui::FindDialogByTemplate("RUNEVENT"), nullptr);
  for (const store::PrfRecord* sent : {&first, &second}) {
    SCOPED_TRACE(sent->PRF_STNUM);
    // Read from the table, since the state has to be saved without a run window whose close or
    // Next would do it.
    const store::PrfRecord saved = StoredPerformance(sent->PRF_ID);
    EXPECT_STREQ(saved.PRF_INAEnn[1], "3Lo");
    EXPECT_STREQ(saved.PRF_XNAEnn[1], "3Lo*");
    EXPECT_EQ(saved.PRF_XCFEnn[1], 'X');
    EXPECT_EQ(saved.PRF_LOCK, 1);
    EXPECT_EQ(saved.PRF_STAT, 'O');
    EXPECT_EQ(saved.PRF_POINTS, sent->PRF_POINTS);
    EXPECT_EQ(saved.PRF_PLACE, sent->PRF_PLACE);
    EXPECT_EQ(saved.PRF_PNEEDn[0], sent->PRF_PNEEDn[0]);
  }
  store::ParRecord entry{};
  ASSERT_EQ(store::ParAccess(secondEntry.PAR_ID, store::ACCESS_READ, &entry), 0);
  EXPECT_EQ(entry.PAR_TPOINT, secondEntry.PAR_TPOINT);
  // Competitor 2 has the higher points and so leads the category, although second in start order.
  EXPECT_EQ(entry.PAR_TPLACE, 1);
  store::ScpRecord saved{};
  ASSERT_EQ(store::ScpAccess(2, store::ACCESS_READ, &saved), 0);
  EXPECT_EQ(saved.SCP_START, 1);
  EXPECT_EQ(saved.SCP_STNUMC, 2);
  EXPECT_EQ(saved.SCP_STNUML, 2);
  EXPECT_EQ(saved.SCP_STNUMN, 3);
}

}  // namespace
}  // namespace skx::run
