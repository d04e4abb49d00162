/*
 * Fills the competition block, calls the sending functions and compares the captured lines, with
 * the pauses between them recorded as wait entries in the same list. Scoreboard letters go through
 * Letter(); the other tests call the senders directly. What goes out depends on shared globals:
 * the count of open lines, the backup flag, the link settings and the judge maps. The tests change
 * these between calls, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link_fixture.h"
#include "run/judges_link/performance_sync.h"
#include "run/judges_link/scoreboard_lines.h"
#include "run/judges_link/segment_lines.h"
#include "run/judges_link/single_lines.h"
#include "run/judges_link/timing_log.h"

namespace skx::run {
namespace {

using Lines = std::vector<std::string>;

class SentLinesTest : public testing::LinkTest {
 protected:
  // The base has to run first because it resets the block and would wipe the start number set
  // here. The last running time sent is remembered outside the block, so it is forgotten
  // separately.
  void SetUp() override {
    LinkTest::SetUp();
    ForgetRunningTimeLine();
    block::CurrentPerformance->PRF_STNUM = 3;
    live_.ElementsConfirmed = 0;
  }
  void TearDown() override {
    // The flag is a global, so a test that breaks off as a backup must not leave it set for
    // others.
    IsBackupInstance = 0;
    LinkTest::TearDown();
  }
  Lines Letter(char letter) {
    (void)IRJudgeScoreboardCommand(letter);
    return Sent();
  }
  block::LiveScoreRecord& live_ = *block::Live;
};

TEST_F(SentLinesTest, ScoreboardLettersOnPrimaryAndBackup) {
  // A sends HN and then a line chosen by category and segment: HS here for singles, a letter per
  // segment type in ice dance, and HN alone for a type without one.
  EXPECT_EQ(Letter('A'), (Lines{"HN", "HS"}));
  block::LoadedCategory->CAT_TYPE = 'D';
  const struct {
    char segment;
    Lines lines;
  } dance[] = {{'C', {"HN", "HC"}}, {'O', {"HN", "HG"}}, {'F', {"HN", "HF"}}, {'Q', {"HN"}}};
  for (const auto& c : dance) {
    block::CurrentSegment->SCP_TYPE = c.segment;
    EXPECT_EQ(Letter('A'), c.lines) << c.segment;
  }
  block::LoadedCategory->CAT_TYPE = 'T';
  // The segment type is still Q from the loop, so HY here comes from the category.
  EXPECT_EQ(Letter('A'), (Lines{"HN", "HY"}));
  EXPECT_EQ(Letter('B'), (Lines{"HO"}));
  EXPECT_EQ(Letter('$'), (Lines{"QS"}));
  // The number is the segment's half-time, 130 from the fixture.
  EXPECT_EQ(Letter('?'), (Lines{"QR130"}));
  EXPECT_EQ(Letter('K'), (Lines{"QX"}));
  EXPECT_EQ(Letter('1'), (Lines{"s1"}));
  EXPECT_EQ(Letter('k'), (Lines{"sk"}));
  EXPECT_EQ(Letter('W'), Lines{});

  IsBackupInstance = 1;
  for (char letter : {'1', 'k', 'l', '$', '?'}) EXPECT_EQ(Letter(letter), Lines{}) << letter;
  // Next still starts a new log and resyncs, without the state letter.
  EXPECT_EQ(Letter('N'), (Lines{"PC03", "wait 100", "wait 100", "wait 100", "wait 100"}));
  EXPECT_TRUE(TimingLogOn);
  IsBackupInstance = 0;
  EXPECT_EQ(Letter('Z').back(), "sZ");
}

TEST_F(SentLinesTest, NothingGoesOutWithoutAnOpenLine) {
  IRJudgeOpenLines = 0;
  (void)NewTimingLog();
  for (char letter : {'A', 'B', 'X', '1', '?', 'N', 'F'}) EXPECT_EQ(Letter(letter), Lines{});
  SendRunningTimeLine(1);
  SendJudgeMessage(-1, "Hello");
  EXPECT_FALSE(SendStateCommand('1'));
  EXPECT_EQ(Sent(), Lines{});
  // Lines held back are not logged either. The folder and its separator are cut off because Read
  // gets the name inside the folder.
  EXPECT_EQ(folder_.Read(CurrentTimingLogPath().substr(folder_.path().size() + 1)), "");
}

TEST_F(SentLinesTest, RunningTimeWithoutRepeats) {
  CopyText(live_.ClockText, "0:05");
  SendRunningTimeLine(0);
  SendRunningTimeLine(0);
  CopyText(live_.ClockText, "0:06");
  SendRunningTimeLine(0);
  // A call with 1 blanks the display by sending ZT without a time, and a second blank is held back
  // like a repeated time.
  SendRunningTimeLine(1);
  SendRunningTimeLine(1);
  EXPECT_EQ(Sent(), (Lines{"ZT0:05", "ZT0:06", "ZT"}));
  LinkSettings.sendRunningTime = 0;
  CopyText(live_.ClockText, "0:07");
  SendRunningTimeLine(0);
  EXPECT_EQ(Sent(), Lines{});
}

TEST_F(SentLinesTest, JudgeLinesAndScoreLine) {
  live_.JudgeStates[1].Confirmed = 1;
  Ini("IRJudge", "Map04", "0");
  ASSERT_EQ(BuildIRJudgeMaps(0), 0);
  // With -1 all judges are addressed except judge 2, who has confirmed, and judge 4, who has no
  // position: 15 less 2 is 13.
  SendHurryUp(-1);
  Lines lines = Sent();
  EXPECT_EQ(lines.size(), 13u);  // fifteen slots, one confirmed, one without position
  EXPECT_EQ(lines[0], "YH01");
  EXPECT_EQ(lines[1], "YH03");
  // Named directly, judge 2 is addressed in spite of the confirmation.
  SendHurryUp(1);
  SendJudgeMessage(4, "Please check the components.");
  SendHelpRequest(14, 0);
  SendJudgeFinished(3, 1);  // no position: never addressed
  EXPECT_EQ(Sent(), (Lines{"YH02", "YM05Please check the components.", "L150"}));

  live_.ComponentMedians[0][0] = 725;
  live_.ComponentMedians[1][4] = 1000;
  lines = Letter('X');
  ASSERT_EQ(lines.size(), 15u);
  // Ten fields of five characters, the five medians of row 0 and then those of row 1. 10.00 fills
  // its field, so no blank separates it from the one before.
  EXPECT_EQ(lines[0], "S 7.25 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.0010.00");
  // The confirmations are withdrawn after the score line: 14 F lines, one for each slot except
  // judge 4.
  EXPECT_EQ(lines[1], "F010");
  EXPECT_EQ(lines[14], "F150");
}

TEST_F(SentLinesTest, ResyncSendsTheWholePerformance) {
  CopyText(live_.ExecutedElements[0], "3A");
  live_.ElementConfirmations[0] = 'X';
  CopyText(live_.ElementInfos[0], "B");
  live_.GoeMarks[0][0] = 4;  // grade 0
  live_.GoeMarks[0][1] = block::GOE_EMPTY;
  live_.GoeMarks[0][9] = 5;  // nobody in seat 10
  live_.ComponentMarks[0][2] = 725;
  live_.Deductions[4] = 400;  // three falls in senior singles
  block::CurrentSegment->SCP_DEMJnn[0] = 4;
  live_.JudgeDeductions[0][1] = 100;
  ResyncIRJudge();
  // The groups go out in a fixed order with a pause after each of the first four: element, grades,
  // component marks, deductions, then judges' votes. The stored 400 gives two lines, the 3 falls
  // it stands for and the 4 points.
  EXPECT_EQ(Sent(),
            (Lines{"PC03", "E013A", "B01***", "D01N", "I01#", "wait 100", "G01010 ", "wait 100",
                   "M03017.25 ", "wait 100", "K10-3.0", "K25-4.0", "wait 100", "KJ0210-1.00"}));

  live_.ElementUpdatePending[0] = 0;
  CopyText(live_.ExecutedElements[1], "2A");
  live_.ElementConfirmations[1] = 'X';
  live_.ElementUpdatePending[1] = 1;
  SendElementUpdate(0);
  // Element 1 is not pending and gets its D line only, while element 2 goes out in full. With 1 as
  // the argument both go out in full, four lines each.
  EXPECT_EQ(Sent(), (Lines{"D01N", "E022A", "B02***", "D02N", "I02"}));
  EXPECT_EQ(live_.ElementUpdatePending[1], 0);
  SendElementUpdate(1);
  EXPECT_EQ(Sent().size(), 8u);
}

// A backup instance replays the primary's lines without a line of its own:
// nothing goes out, but the info marks follow the verified codes as on the
// primary, and the element still goes out once a line is open.
TEST_F(SentLinesTest, WithoutAnOpenLineOnlyTheInfoMarksFollow) {
  CopyText(live_.ExecutedElements[1], "3Lo*");
  live_.ElementConfirmations[1] = 'X';
  live_.ElementUpdatePending[1] = 1;
  IRJudgeOpenLines = 0;
  SendElementUpdate(0);
  IRJudgeOpenLines = 1;
  EXPECT_TRUE(Sent().empty());
  // The star at the end of the code 3Lo* is what becomes the info mark.
  EXPECT_STREQ(live_.ElementInfos[1], "*");
  // The pending flag is cleared only by a real sending, so the element is not lost.
  EXPECT_EQ(live_.ElementUpdatePending[1], 1);
}

TEST_F(SentLinesTest, InitialisationOfTheSegment) {
  block::LoadedEvent->EVT_TYPE = 'I';
  CopyText(block::LoadedEvent->EVT_NAME, "Small Cup");
  CopyText(block::LoadedCategory->CAT_NAME, "Men");
  store::ScpRecord& segment = *block::CurrentSegment;
  segment.SCP_DANCE = ' ';
  CopyText(segment.SCP_NAME, "Short Program");
  CopyText(segment.SCP_CRITnn[0], "Skating Skills");
  segment.SCP_CRFRnn[0] = 100;
  CopyText(segment.SCP_DEDUnn[0], "Falls");
  segment.SCP_DEFRnn[0] = 1;
  segment.SCP_DEEDnn[0] = 'C';
  segment.SCP_DEVCnn[0] = 'V';
  // With seat 0 alone occupied, a single J line is expected.
  for (int seat = 1; seat < 9; ++seat) block::Officials[seat].PCT_ID = 0;
  block::Officials[REFEREE_SEAT].PCT_ID = 0;
  CopyText(block::Officials[0].PCT_CNAME, "Anna Judge");
  live_.EntryCount = 2;
  block::Performances[0].PRF_STNUM = 1;
  block::Performances[1].PRF_STNUM = 0;  // ends the list
  CopyText(block::EntryPersons[0].PCT_TYPE, "PER");
  CopyText(block::EntryPersons[0].PCT_GNAME, "Max");
  CopyText(block::EntryPersons[0].PCT_FNAMEC, "Muster");
  CopyText(block::Entries[0].PAR_NAT, "AUT");
  SendIRJudgeInit();
  // Names are padded with blanks to a fixed width. Components 2 to 5 go out blank although the
  // fixture gave two of them short codes, and the letters C and V before Falls come from the two
  // deduction fields set above.
  const Lines expected = {"NISmall Cup                               ",
                          "wait 20",
                          "CSMSMen                                     ",
                          "wait 20",
                          "TSShort Program                            ",
                          "wait 20",
                          "PC00",
                          "OC01SS Skating Skills                          ",
                          "OC02                                           ",
                          "OC03                                           ",
                          "OC04                                           ",
                          "OC05                                           ",
                          "OD01CVFalls                                   ",
                          "J01Anna Judge                    ",
                          "P01Max Muster                    AUT",
                          "wait 100"};
  EXPECT_EQ(Sent(), expected);

  // A pattern-dance segment without its dance sends no segment line.
  segment.SCP_TYPE = 'C';
  segment.SCP_DANCE = ' ';
  SendIRJudgeInit();
  const Lines lines = Sent();
  // Index 4 held the TS line in the first run. Here that line and its pause are both gone, so PC00
  // moves up.
  EXPECT_EQ(lines[4], "PC00");
}

}  // namespace
}  // namespace skx::run
