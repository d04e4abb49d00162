/*
 * Feeds single judges' lines to the dispatcher and checks both halves of the effect: the lines
 * answered and what ends up in the live score record. Receive() empties the fixture's capture
 * after each dispatch, so an expected list holds the answers to that one line. Judges, elements
 * and components count from 1 on the wire and from 0 in the record. Component marks and deductions
 * are kept in hundredths, grades in a code of their own. State carries over between the calls of a
 * test, so their order matters. The last test enters through ProcessReceivedLine, where the gates
 * sit.
 */
#include "run/judges_link/received_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log/log_hooks.h"
#include "link_fixture.h"
#include "platform/ui/dialog.h"
#include "platform/uitest/driver.h"
#include "run/judges_link/judges_lines.h"
#include "run/judges_link/link_settings.h"

namespace skx::run {
namespace {

using Lines = std::vector<std::string>;

class ReceivedLinesTest : public testing::LinkTest {
 protected:
  // Calls the dispatcher itself, so the start number and panel lock gates of ProcessReceivedLine
  // do not apply. With live at 0 the line counts as replayed. A call whose result is dropped still
  // empties the capture, which keeps its answers out of the next list.
  Lines Receive(const std::string& line, int live = 1) {
    DispatchIRJudgeLine(nullptr, line, live);
    return Sent();
  }
  // Bound before SetUp runs. This works because the base constructor has already allocated the
  // block, and a reset must leave the record at the same address.
  block::LiveScoreRecord& live_ = *block::Live;
};

TEST_F(ReceivedLinesTest, ElementLines) {
  CopyText(live_.EnteredElements[2], "3A");
  live_.ElementConfirmations[2] = 'X';
  CopyText(live_.ElementInfos[2], "<");
  EXPECT_EQ(Receive("E03"), (Lines{"E03", "B03", "I03"}));
  EXPECT_STREQ(live_.EnteredElements[2], "");
  EXPECT_EQ(live_.ElementConfirmations[2], ' ');
  EXPECT_STREQ(live_.ElementInfos[2], "");

  // The clock's time is taken once, cut to the field, and answered first;
  // no part of an unknown code has a value.
  live_.ClockState = 2;
  CopyText(live_.ClockText, "1.05");
  // 1.05 is 65 seconds, below the segment's 130, so the element falls in half 1. The trailing < of
  // the code is also sent as the info mark.
  EXPECT_EQ(Receive("E014T<"), (Lines{"e011.05", "E014T<", "B01***", "D01N", "I01<"}));
  EXPECT_STREQ(live_.EnteredElements[0], "4T<");
  EXPECT_EQ(live_.ElementConfirmations[0], 'X');
  EXPECT_STREQ(live_.ElementTimes[0], "1.05");
  EXPECT_EQ(live_.ElementHalves[0], 1);
  CopyText(live_.ClockText, "10.05");
  (void)Receive("E02 2A");
  // The field holds four characters, so 10.05 loses its last digit. At ten minutes the element is
  // well past 130 seconds and falls in half 2.
  EXPECT_STREQ(live_.ElementTimes[1], "10.0");
  EXPECT_EQ(live_.ElementHalves[1], 2);

  // A changed element withdraws the technical panel's confirmation.
  EXPECT_EQ(Receive("F201"), (Lines{"F201"}));
  EXPECT_EQ(live_.ElementsConfirmed, 1);
  EXPECT_EQ(Receive("E022A").back(), "F200");
  EXPECT_EQ(live_.ElementsConfirmed, 0);

  // Replayed: nothing answered but the validity.
  EXPECT_EQ(Receive("E053S", 0), (Lines{"D05N"}));
  // Element numbers 00 and 21, a line too short for its number and a number that is not digits are
  // all dropped without an answer.
  for (const char* ignored : {"E21X", "E00X", "E1", "Exx3T"}) EXPECT_EQ(Receive(ignored), Lines{});
}

TEST_F(ReceivedLinesTest, IceDanceCodesLoseTheirLeadLetter) {
  block::LoadedCategory->CAT_TYPE = 'D';
  // The echo keeps the F that the record loses: the wire carries FSTW1 while STW1 is stored.
  const Lines sent = Receive("E01FSTW1");
  EXPECT_STREQ(live_.EnteredElements[0], "STW1");
  EXPECT_EQ(live_.ElementVerificationFlags[0], 1);
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0], "E01FSTW1");
  EXPECT_EQ(sent[1].substr(0, 3), "B01");
  std::string code = "fstw1";
  EXPECT_TRUE(StripDanceLeadLetter(code, 'D'));
  EXPECT_EQ(code, "stw1");
  code = "FSTW1";
  EXPECT_FALSE(StripDanceLeadLetter(code, 'S'));
}

TEST_F(ReceivedLinesTest, TimesInfosReviewsAndFirstHalf) {
  // An e line brings its own time and gets no answer. 2.30 is 150 seconds, past the 130 of the
  // segment, hence half 2; the same line without a value clears the time again.
  EXPECT_EQ(Receive("e032.30"), Lines{});
  EXPECT_STREQ(live_.ElementTimes[2], "2.30");
  EXPECT_EQ(live_.ElementHalves[2], 2);
  (void)Receive("e03");
  EXPECT_STREQ(live_.ElementTimes[2], "");
  // The info mark has two forms, # on the wire and B in the record. The byte A7 is likewise stored
  // as %, and the text is cut to five characters.
  EXPECT_EQ(Receive("I01#"), (Lines{"I01#"}));
  EXPECT_STREQ(live_.ElementInfos[0], "B");
  (void)Receive("I02x\xA7");
  EXPECT_STREQ(live_.ElementInfos[1], "x%");
  (void)Receive("I03ABCDEFGH");
  EXPECT_STREQ(live_.ElementInfos[2], "ABCDE");
  EXPECT_EQ(Receive("R041"), (Lines{"R041"}));
  EXPECT_EQ(live_.ElementReviews[3], 1);

  // Q puts the element one second before half-time: 130 seconds less one is 129, written 2.09,
  // which counts as half 1.
  EXPECT_EQ(Receive("Q04"), Lines{});
  EXPECT_STREQ(live_.ElementTimes[3], "2.09");
  EXPECT_EQ(live_.ElementHalves[3], 1);
  block::CurrentSegment->SCP_OFPT2H = 0;  // no half-time: never a negative time
  (void)Receive("Q05");
  EXPECT_STREQ(live_.ElementTimes[4], "0.00");
  EXPECT_EQ(live_.ElementHalves[4], 0);
}

TEST_F(ReceivedLinesTest, GradesAndComponentMarks) {
  // Two digits of judge, two of element, then the grade. Grades from -2 to 3 are seen stored as
  // grade plus 4, so -2 becomes 2 and 0 would be 4.
  EXPECT_EQ(Receive("G0105-2"), (Lines{"G0105-2"}));
  EXPECT_EQ(live_.GoeMarks[4][0], 2);
  EXPECT_EQ(live_.JudgeStates[0].GoeReceived, 1);
  // In turn: grades 9 and +6 outside the scale, no grade at all, judge 16 and element 21.
  for (const char* ignored : {"G01059", "G0105+6", "G0105", "G1605 1", "G0121 1"}) {
    EXPECT_EQ(Receive(ignored), Lines{}) << ignored;
  }
  EXPECT_EQ(live_.GoeMarks[4][0], 2);
  live_.JudgeStates[0].Confirmed = 1;
  // A new grade withdraws the judge's confirmation, hence F010. Grade 4 breaks the plus 4 rule and
  // is stored as 13, so the code must not be used for arithmetic.
  EXPECT_EQ(Receive("G01054"), (Lines{"G01054", "F010"}));
  EXPECT_EQ(live_.GoeMarks[4][0], 13);
  EXPECT_EQ(live_.JudgeStates[0].Confirmed, 0);

  EXPECT_EQ(Receive("M01027.25"), (Lines{"M01027.25"}));
  EXPECT_EQ(live_.ComponentMarks[1][0], 725);
  // 7.30 is not a quarter step. The answer carries five blanks in place of the value, and the 7.25
  // stored before is emptied rather than kept.
  EXPECT_EQ(Receive("M01027.30"), (Lines{"M0102     "}));
  EXPECT_EQ(live_.ComponentMarks[1][0], block::COMPONENT_EMPTY);
  (void)Receive("M01027.25");
  EXPECT_EQ(Receive("M0102-9"), (Lines{"M0102     "}));
  EXPECT_EQ(live_.ComponentMarks[1][0], block::COMPONENT_EMPTY);
  EXPECT_EQ(Receive("M01020.0"), (Lines{"M0102 0.0 "}));
  // A value of a single character is too short and is dropped without an answer, unlike a bad
  // value, which is answered with blanks. Component 11 is dropped too.
  EXPECT_EQ(Receive("M01027"), Lines{});
  EXPECT_EQ(Receive("M01117.25"), Lines{});

  // A locked judge's lines are ignored.
  live_.JudgeStates[1].Locked = 1;
  EXPECT_EQ(Receive("G0201 1"), Lines{});
  EXPECT_EQ(Receive("M02017.25"), Lines{});
  EXPECT_EQ(Receive("F021"), Lines{});
}

TEST_F(ReceivedLinesTest, UnmappedJudgesChangeNothing) {
  Ini("IRJudge", "Map02", "0");
  // The maps are built from the INI file, so a changed Map entry has no effect until they are
  // built again.
  ASSERT_EQ(BuildIRJudgeMaps(0), 0);
  block::CurrentSegment->SCP_DEMJnn[0] = 4;  // the falls, code 10
  EXPECT_EQ(Receive("G0201 1"), Lines{});
  // A judge without a position still gets an answer to a component mark, but with the value
  // blanked, while the grade above gets none.
  EXPECT_EQ(Receive("M02017.25"), (Lines{"M0201     "}));
  EXPECT_EQ(Receive("KJ02100.0"), (Lines{"KJ02100.0"}));
  EXPECT_EQ(Receive("KJ0210-1.0"), (Lines{"KJ0210"}));
  for (const auto& row : live_.GoeMarks)
    for (int slot = 0; slot < JUDGE_SLOTS; ++slot) EXPECT_EQ(row[slot], block::GOE_EMPTY);
}

TEST_F(ReceivedLinesTest, DeductionsBonusAndVotes) {
  // For seniors the value of code 10 is the number of falls, and K25 answers with the points: 2
  // falls cost 2 points, 3 falls cost 4. The points are what is stored, in slot 4.
  EXPECT_EQ(Receive("K10-2.0"), (Lines{"K10-2.0", "K25-2"}));
  EXPECT_EQ(live_.Deductions[4], 200);
  EXPECT_EQ(Receive("K10-3.0"), (Lines{"K10-3.0", "K25-4"}));
  EXPECT_EQ(live_.Deductions[4], 400);
  block::LoadedCategory->CAT_LEVEL = 'J';  // not senior: the value is points
  (void)Receive("K10-3.0");
  EXPECT_EQ(live_.Deductions[4], 300);
  EXPECT_EQ(Receive("K990.5"), (Lines{"K990.5"}));
  EXPECT_EQ(live_.BonusPoints, 50);
  EXPECT_EQ(Receive("K08-1.0"), Lines{});  // code 8 has no slot

  // A technical panel's deduction withdraws its confirmation, a referee's
  // the referee's.
  block::CurrentSegment->SCP_DEEDnn[0] = 'B';
  block::CurrentSegment->SCP_DEEDnn[1] = 'C';
  live_.ElementsConfirmed = 1;
  EXPECT_EQ(Receive("K01-1.0"), (Lines{"K01-1.0", "F200"}));
  live_.JudgeStates[REFEREE_COLUMN].Confirmed = 1;
  EXPECT_EQ(Receive("K02-0.5"), (Lines{"K02-0.5", "F150"}));
  EXPECT_EQ(live_.Deductions[1], 50);

  EXPECT_EQ(Receive("KE01-1.0"), (Lines{"KE01-1.0"}));
  EXPECT_EQ(live_.ElementDeductions[0][10], 100);
  (void)Receive("KM0110-1.0");  // one digit of kind: kind 1, value 0
  EXPECT_EQ(live_.ElementDeductions[0][0], 0);
  (void)Receive("KM011-0.5");
  (void)Receive("KM010-1.0");  // kind 10
  EXPECT_EQ(live_.ElementDeductions[0][0], 50);
  EXPECT_EQ(live_.ElementDeductions[0][9], 100);
  // Entry 11 is the element's total: 100 from the KE line in entry 10, 50 from kind 1 and 100 from
  // kind 10.
  EXPECT_EQ(live_.ElementDeductions[0][11], 250);

  // The 4 is the deduction slot of code 10. Standing in the second majority place, it sends judge
  // 3's vote to JudgeDeductions[1][2].
  block::CurrentSegment->SCP_DEMJnn[1] = 4;
  EXPECT_EQ(Receive("KJ0310-1.00"), (Lines{"KJ0310-1.00"}));
  EXPECT_EQ(live_.JudgeDeductions[1][2], 100);
  (void)Receive("KJ0310-99.0");
  // The value -99.0 takes a vote back: the entry becomes empty instead of holding 9900.
  EXPECT_EQ(live_.JudgeDeductions[1][2], block::JUDGE_DEDUCTION_EMPTY);
  EXPECT_EQ(Receive("KJ0301-1.00"), Lines{});  // not a majority deduction
}

TEST_F(ReceivedLinesTest, ValuesOutOfRangeAreRefusedWithALineAndNothingIsStored) {
  std::vector<std::string> logged;
  SetLogDebugOutputHook([&](const char* text) { logged.emplace_back(text); });
  block::CurrentSegment->SCP_DEMJnn[1] = 4;
  // Every field gets a value other than zero first, so a refused line that cleared or overwrote
  // one would show.
  live_.BonusPoints = 50;
  live_.Deductions[0] = 100;
  live_.Deductions[4] = 200;
  live_.ElementDeductions[0][0] = 100;
  live_.ElementDeductions[0][10] = 100;
  live_.JudgeDeductions[1][2] = 100;
  CopyText(live_.ElementTimes[0], "1.00");
  const auto unchanged = [&] {
    return live_.BonusPoints == 50 && live_.Deductions[0] == 100 && live_.Deductions[4] == 200 &&
           live_.ElementDeductions[0][0] == 100 && live_.ElementDeductions[0][10] == 100 &&
           live_.JudgeDeductions[1][2] == 100 && std::string(live_.ElementTimes[0]) == "1.00";
  };
  // Besides sizes over 99.99 these hold wrong signs (a negative bonus, positive deductions), 36
  // falls, and times with 75 seconds, 99 minutes or a letter.
  for (const char* line : {"K99-99999999", "K99-0.5", "K99100.00", "K10-99", "K10-36", "K01-100.00",
                           "K011.0", "KE01-1000", "KM011-100.0", "KJ0310-100.0", "KJ03100.5",
                           "e0199.99", "e011.75", "e01x.00"}) {
    // Cleared for each line, so the refusal found below must belong to this line and not to an
    // earlier one.
    logged.clear();
    EXPECT_EQ(Receive(line), Lines{}) << line;
    EXPECT_TRUE(unchanged()) << line;
    bool named = false;
    for (const std::string& text : logged)
      named = named || (text.find(std::string(">") + line + "< refused") != std::string::npos &&
                        text.find("out of range") != std::string::npos);
    EXPECT_TRUE(named) << line;
  }
  // The edges are taken.
  EXPECT_EQ(Receive("K9999.99"), (Lines{"K9999.99"}));
  EXPECT_EQ(live_.BonusPoints, 9999);
  EXPECT_EQ(Receive("K10-35"), (Lines{"K10-35", "K25-99"}));  // 35 falls: 99 points
  EXPECT_EQ(live_.Deductions[4], 9900);
  EXPECT_EQ(Receive("K01-99.99"), (Lines{"K01-99.99"}));
  EXPECT_EQ(live_.Deductions[0], 9999);
  (void)Receive("e019.59");
  EXPECT_STREQ(live_.ElementTimes[0], "9.59");
  // The hook refers to the local vector, so it has to be removed before the test returns.
  SetLogDebugOutputHook(nullptr);
}

// A value field holding more than one number (two lines run together) or
// no number at all is never read as a number: a component mark is answered
// as not valid and left empty, any other value is refused with a line.
TEST_F(ReceivedLinesTest, AValueThatIsNotWhollyANumberIsNeverReadAsOne) {
  std::vector<std::string> logged;
  SetLogDebugOutputHook([&](const char* text) { logged.emplace_back(text); });
  block::CurrentSegment->SCP_DEMJnn[1] = 4;
  live_.GoeMarks[0][0] = 5;
  live_.ComponentMarks[0][0] = 725;
  live_.Deductions[0] = 100;
  live_.BonusPoints = 50;
  live_.ElementDeductions[0][0] = 100;
  live_.ElementDeductions[0][10] = 100;
  live_.JudgeDeductions[1][2] = 100;
  // The component mark is left out on purpose, since a bad M line empties it; the loop below
  // checks it separately.
  const auto unchanged = [&] {
    return live_.GoeMarks[0][0] == 5 && live_.Deductions[0] == 100 && live_.BonusPoints == 50 &&
           live_.ElementDeductions[0][0] == 100 && live_.ElementDeductions[0][10] == 100 &&
           live_.JudgeDeductions[1][2] == 100;
  };
  struct Case {
    const char* line;
    Lines answer;
  };
  // Exponents and decimal commas count as text too: 1e0 and -1,0 are refused like two lines run
  // together.
  const Case cases[] = {
      {"M01017M01017.25", {"M0101     "}},
      {"M0101 7x", {"M0101     "}},
      {"M01017.25.5", {"M0101     "}},
      {"G0101 2x", {}},
      {"G01011e0", {}},
      {"G0101G0101 1", {}},
      {"K01-1.0K01-0.5", {}},
      {"K99 0.5 0.5", {}},
      {"K01-1,0", {}},
      {"KE01-1.0x", {}},
      {"KM011-0.5-", {}},
      {"KJ0310-1.0KJ", {}},
  };
  for (const Case& c : cases) {
    logged.clear();
    EXPECT_EQ(Receive(c.line), c.answer) << c.line;
    EXPECT_TRUE(unchanged()) << c.line;
    // The first M case empties the 725 set above, and no later line, whatever its kind, may fill
    // it again.
    EXPECT_EQ(live_.ComponentMarks[0][0], block::COMPONENT_EMPTY) << c.line;
    bool named = false;
    for (const std::string& text : logged)
      named = named || text.find(std::string(">") + c.line +
                                 "< refused: its value is not a number") != std::string::npos;
    EXPECT_TRUE(named) << c.line;
  }
  // Numbers between blanks, and with a point at either end, are numbers.
  EXPECT_EQ(Receive("M01017.25 "), (Lines{"M01017.25 "}));
  EXPECT_EQ(live_.ComponentMarks[0][0], 725);
  EXPECT_EQ(Receive("M0101 7."), (Lines{"M0101 7."}));
  EXPECT_EQ(live_.ComponentMarks[0][0], 700);
  // Component 01 followed by .25, which is stored as 25 hundredths. The point belongs to the
  // value, not to the component number.
  EXPECT_EQ(Receive("M0101.25"), (Lines{"M0101.25"}));
  EXPECT_EQ(live_.ComponentMarks[0][0], 25);
  EXPECT_EQ(Receive("K01 -0.5 "), (Lines{"K01 -0.5 "}));
  EXPECT_EQ(live_.Deductions[0], 50);
  EXPECT_EQ(Receive("G0101+3"), (Lines{"G0101+3"}));
  EXPECT_EQ(live_.GoeMarks[0][0], 7);
  SetLogDebugOutputHook(nullptr);
}

TEST_F(ReceivedLinesTest, ConfirmationsHelpAndLock) {
  EXPECT_EQ(Receive("L031"), (Lines{"L031"}));
  EXPECT_EQ(live_.JudgeStates[2].MarksPending, 1);
  // Confirming also ends the judge's open help request, so an L line with 0 follows the echo. The
  // next F line with 0 finds none open and is only echoed.
  EXPECT_EQ(Receive("F031"), (Lines{"F031", "L030"}));
  EXPECT_EQ(live_.JudgeStates[2].Confirmed, 1);
  EXPECT_EQ(live_.JudgeStates[2].MarksPending, 0);
  EXPECT_EQ(Receive("F030"), (Lines{"F030"}));
  EXPECT_EQ(Receive("F161"), Lines{});

  LinkSettings.lockJudgeWhenScoresConfirmed = 1;
  live_.CountingElementCount = 2;
  live_.ComponentCount = 3;
  live_.JudgeElementCounts[2] = 2;
  live_.JudgeComponentCounts[2] = 2;
  // The lock needs a full set of marks as well as the confirmation: with 2 of 3 components given,
  // the panel stays open. With the third it locks and the judge is told.
  EXPECT_EQ(Receive("F031"), (Lines{"F031"}));
  EXPECT_EQ(live_.JudgeStates[2].Locked, 0);
  live_.JudgeComponentCounts[2] = 3;
  EXPECT_EQ(Receive("F031"), (Lines{"F031", "YM03Judges panel is locked."}));
  EXPECT_EQ(live_.JudgeStates[2].Locked, 1);
  // A locked panel still takes help requests.
  EXPECT_EQ(Receive("L031"), (Lines{"L031"}));
}

TEST_F(ReceivedLinesTest, OtherCommands) {
  EXPECT_EQ(Receive("X"), (Lines{"X"}));
  EXPECT_EQ(Receive("V1"), (Lines{"V1"}));
  EXPECT_EQ(Receive("V2"), Lines{});
  EXPECT_EQ(Receive("ZR"), (Lines{"ZR"}));
  EXPECT_EQ(Receive("ZT"), Lines{});
  EXPECT_EQ(Receive("s1"), Lines{});
  EXPECT_EQ(ReplayBackupScoreboard('1'), 0);
  EXPECT_EQ(Receive("?X03"), Lines{});
  live_.GoeMarks[0][2] = 5;
  live_.ComponentMarks[0][2] = 800;
  live_.GoeMarks[0][3] = 6;
  // Sends judge 3's marks back: stored grade 5 goes out as 1 and 800 as 8.00. Judge 4's grade, set
  // just above, must not appear.
  EXPECT_EQ(Receive("?R03"), (Lines{"G03011 ", "M03018.00 "}));
  block::Officials[2].PCT_ID = 0;  // nobody in the seat
  EXPECT_EQ(Receive("?R03"), Lines{});
}

// The primary's state letters drive the run window of a backup instance.
TEST_F(ReceivedLinesTest, StateLettersOnABackupInstance) {
  ui::testing::UiDriver driver;
  std::vector<std::string> messages;
  live_.RunWindowHandle = ui::CreateMessageWindow(
      [&](ui::Window*, unsigned message, uintptr_t wParam, intptr_t) -> intptr_t {
        if (message == ui::kMsgTimer) messages.push_back("timer " + std::to_string(wParam));
        if (message == ui::kMsgCommand)
          messages.push_back("command " + std::to_string(ui::CommandId(wParam)));
        return 0;
      });
  IsBackupInstance = 1;
  // Each letter yields one message to the run window and no line to the judges. sl and sX lead to
  // the same command, 2362.
  for (const char* line : {"s1", "sN", "sZ", "sk", "sl", "sX"}) EXPECT_EQ(Receive(line), Lines{});
  IsBackupInstance = 0;
  EXPECT_EQ(Receive("sN"), Lines{});
  // The record outlives the test and the window's handler refers to local variables, so the handle
  // must not stay behind.
  live_.RunWindowHandle = nullptr;
  EXPECT_EQ(messages, (Lines{"timer 1", "command 2001", "command 1110", "command 2021",
                             "command 2362", "command 2362"}));
}

TEST_F(ReceivedLinesTest, GatesOfTheReceivePath) {
  // Without a current start number the line is dropped before the dispatcher: no answer and no
  // mark.
  live_.CurrentStartNumber = 0;
  ProcessReceivedLine("G0101 1");
  EXPECT_EQ(Sent(), Lines{});
  EXPECT_EQ(live_.GoeMarks[0][0], block::GOE_EMPTY);
  live_.CurrentStartNumber = 1;
  live_.PanelLocked = 1;
  ProcessReceivedLine("G0101 1");
  // A locked panel holds back grades, yet X is still answered.
  ProcessReceivedLine("X");
  ProcessReceivedLine("s1");
  EXPECT_EQ(Sent(), (Lines{"X"}));
  EXPECT_EQ(live_.GoeMarks[0][0], block::GOE_EMPTY);
  live_.PanelLocked = 0;
  std::vector<std::string> mirrored;
  JudgesLineMirror previous =
      SetJudgesLineMirror([&](const std::string& line) { mirrored.push_back(line); });
  ProcessReceivedLine("G0101 1");
  // The mirror writes to a local vector, so the previous one is put back before that goes. It
  // received the line exactly as it came in.
  SetJudgesLineMirror(std::move(previous));
  EXPECT_EQ(live_.GoeMarks[0][0], 5);
  EXPECT_EQ(mirrored, (Lines{"G0101 1"}));
}

}  // namespace
}  // namespace skx::run
