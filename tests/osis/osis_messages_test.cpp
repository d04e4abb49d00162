// The feed's messages on the small loaded segment, against golden files
// (parsed trees, attributes in order) and tables of their edge cases.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "osis/osis_action.h"
#include "osis/osis_clock.h"
#include "osis/osis_commands.h"
#include "osis/osis_judges.h"
#include "osis/osis_live_lists.h"
#include "osis/osis_performance.h"
#include "osis/osis_result_lists.h"
#include "osis/osis_transport.h"
#include "osis_fixture.h"
#include "platform/os/paths.h"
#include "support/build_folders.h"
#include "support/xml/xml_tree.h"

namespace skx::osis {
namespace {

// Gives the second skater, who is on the ice, a scored performance, both in the stored record and
// in the live record, since the messages draw on either. The golden files hold these numbers, so a
// change here means writing the goldens anew.
class OsisMessages : public OsisTest {
 protected:
  void SetUp() override {
    OsisTest::SetUp();
    store::PrfRecord& current = PerformanceAt(1);
    // The total adds up: 3890 + 3235 - 100 = 7025.
    current.PRF_POINTS = 7025;
    current.PRF_M1RES = 3890;
    current.PRF_M2RES = 3235;
    current.PRF_BONUSP = 0;
    current.DeductionTotal = 100;
    // The same slots 0, 1 and 3 that the base fixture gives component names.
    current.PRF_CnnPNL[0] = 812;
    current.PRF_CnnPNL[1] = 800;
    current.PRF_CnnPNL[3] = 775;
    current.PRF_DEDnn[4] = 100;
    CopyText(current.PRF_XNAEnn[0], "3Lz+3T");
    // Base value and panel grade add up to the element's result: 1010 + 141 = 1151.
    current.PRF_XBVEnn[0] = 1010;
    current.PRF_EnnRES[0] = 1151;
    current.PRF_EnnPNL[0] = 141;
    current.PRF_EnnHLF[0] = 0;
    current.ElementKinds[0] = 'C';
    CopyText(current.PRF_EnnINF[0], "q");
    CopyText(block::Live->ExecutedElements[0], "3Lz+3T");
    // Differs from the executed text on purpose of the element list test, which tells by it which
    // of the two lists was sent.
    CopyText(block::Live->EnteredElements[0], "3Lz+3");
    CopyText(block::Live->ElementTimes[0], "0:31");
    CopyText(block::Live->ElementInfos[0], "q");
    block::Live->ElementsConfirmed = 1;
    block::Live->CountingElementCount = 1;
    block::Live->Deductions[4] = 100;
    block::Live->DeductionVoteCounts[0] = 2;
    CopyText(block::Live->ClockText, "2.05");
  }

  std::string PublicXml() { return FrameXml(TakeOne().publicFrame); }
  std::string PrivateXml() {
    const SentFrame frame = TakeOne();
    // A Part 2 frame has no public text; this catches a message that was sent on the wrong part.
    EXPECT_TRUE(frame.publicFrame.empty());
    return FrameXml(frame.privateFrame);
  }
  // The Action commands of the frames taken, each with its part.
  std::vector<std::string> Commands() {
    std::vector<std::string> commands;
    for (const SentFrame& frame : Take()) {
      // The private text is filled for both parts, so it can name every frame, whereas the public
      // one is empty for Part 2.
      const std::string xml = FrameXml(frame.privateFrame);
      std::string command = AttributeOf(xml, "Action", "Command");
      for (const char* message : {"Judge_Data", "Event_Overview", "Segment_Start", "Prf_Ranking"}) {
        if (command == "<none>" && CountOf(xml, message) == 1) command = message;
      }
      commands.push_back(command + " P" + std::to_string(frame.part));
    }
    return commands;
  }
};

TEST_F(OsisMessages, ActionMessageMatchesItsGolden) {
  SendOsisCommand('N');
  const std::string xml = PublicXml();
  EXPECT_EQ(Tree(xml), GoldenTree("action_nxt", xml));
}

// The expected lists fix the order as well as the content. '$' and 'K' send nothing, while 'U'
// does send a frame, one with neither an Action command nor any of the four element names that
// Commands looks for.
TEST_F(OsisMessages, CommandsSendTheirMessagesInOrder) {
  const struct {
    char command;
    std::vector<std::string> sent;
  } cases[] = {
      {'N', {"NXT P1"}},
      {'A', {"JON P2"}},
      {'S', {"JOF P2", "STP P1"}},
      {'*', {"TIM P1", "TPA P1"}},  // a changed running time goes out first
      {'U', {"<none> P1"}},
      {'1', {"1S1 P1", "1S2 P1", "1S3 P1", "1S4 P1", "1SC P1"}},
      {'7', {"1S1 P1", "1S2 P1", "1S3 P1", "1S4 P1", "URK P1"}},
      {'z', {"ELS P1"}},
      {'X', {"MED P2"}},
      {'$', {}},
      {'K', {}},
  };
  for (const auto& c : cases) {
    // Each case starts with no running time sent, so that the TIM expected for '*' does not depend
    // on what the cases before it sent.
    ForgetOsisRunningTime();
    SendOsisCommand(c.command);
    EXPECT_EQ(Commands(), c.sent) << c.command;
  }
  // With this value the competition counts as a team event, and '1' puts 1S5 between 1S4 and 1SC.
  block::LoadedCategory->TEC_ID = 4;
  SendOsisCommand('1');
  EXPECT_EQ(Commands(),
            (std::vector<std::string>{"1S1 P1", "1S2 P1", "1S3 P1", "1S4 P1", "1S5 P1", "1SC P1"}));
}

TEST_F(OsisMessages, FullRefreshRunsInItsOrderAndEndsWithTheJudges) {
  // No table is open here, so the event overview, which walks the segment
  // table, is not sent.
  SendOsisCommand('%');
  // Three seats hold a judge.
  EXPECT_EQ(Commands(), (std::vector<std::string>{"Segment_Start P1", "Prf_Ranking P1", "INI P1",
                                                  "ELM P2", "DED P2", "TIM P1", "Judge_Data P2",
                                                  "Judge_Data P2", "Judge_Data P2"}));
  // Leaves out the judges but is otherwise the same refresh. TIM goes out again although the clock
  // text has not changed since '%', because the refresh forgets the running time first.
  SendOsisCommand('I');
  EXPECT_EQ(Commands(), (std::vector<std::string>{"Segment_Start P1", "Prf_Ranking P1", "INI P1",
                                                  "ELM P2", "DED P2", "TIM P1"}));
}

// Each block sets a start number and reads the neighbours from a NAM action. Row 0 has start
// number 1 and participant 1001, and so on up to row 2 with 3 and 1003.
TEST_F(OsisMessages, NeighboursInTheStartingOrder) {
  const auto action = [this] {
    SendOsisAction(1, "NAM");
    return PublicXml();
  };
  // The first starter has nobody before them, which gives an empty attribute, not a missing one.
  block::Live->CurrentStartNumber = 1;
  std::string xml = action();
  EXPECT_EQ(AttributeOf(xml, "Action", "Prev_Participant_ID"), "");
  EXPECT_EQ(AttributeOf(xml, "Action", "Next_Participant_ID"), "1002");

  // A withdrawn entry is passed over; at the end of the order nobody is next.
  block::Live->CurrentStartNumber = 2;
  EntryAt(2).PAR_STAT = 'W';
  xml = action();
  EXPECT_EQ(AttributeOf(xml, "Action", "Prev_Participant_ID"), "1001");
  EXPECT_EQ(AttributeOf(xml, "Action", "Next_Participant_ID"), "");
  // The number of the next start is still reported although its withdrawn entry leaves the ID
  // empty.
  EXPECT_EQ(AttributeOf(xml, "Action", "Next_Participant_StNum"), "3");

  // A start number far past the three loaded ones must also end in an empty ID.
  block::Live->CurrentStartNumber = 100;
  EXPECT_EQ(AttributeOf(action(), "Action", "Next_Participant_ID"), "");

  // No start position is current: no current entry, nothing read out of range.
  block::Live->CurrentStartNumber = 0;
  xml = action();
  EXPECT_EQ(AttributeOf(xml, "Action", "Current_Participant_ID"), "");
  EXPECT_EQ(AttributeOf(xml, "Action", "Prev_Participant_ID"), "");
  // The performance message is still sent without a current entry, but with empty points and no
  // element list.
  SendOsisPerformance('a', 1, 1);
  xml = PublicXml();
  EXPECT_EQ(AttributeOf(xml, "Prf_Details", "Points"), "");
  EXPECT_EQ(CountOf(xml, "Element_List"), 0);
}

// Two calls with the same clock text give one frame, since the feed remembers the last running
// time it sent.
TEST_F(OsisMessages, ClockIsSentOncePerRunningTimeWithItsSeparator) {
  SendOsisClock();
  SendOsisClock();
  std::vector<SentFrame> sent = Take();
  ASSERT_EQ(sent.size(), 1u);
  const std::string xml = FrameXml(sent[0].publicFrame);
  EXPECT_EQ(Tree(xml), GoldenTree("clock_tim", xml));

  Ini("OSISTime", "Format", ",");
  CopyText(block::Live->ClockText, "2.06");
  // The changed clock text makes a TIM go out before the TPA. The configured separator applies to
  // the TIM, "2,06", while the TPA keeps the text as it stands, "2.06".
  SendOsisTimerAction(1, "TPA");
  sent = Take();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(AttributeOf(FrameXml(sent[0].publicFrame), "Action", "Running_Time"), "2,06");
  EXPECT_EQ(AttributeOf(FrameXml(sent[1].publicFrame), "Action", "Running_Time"), "2.06");

  // After the refresh forgets the time, an empty running time is not sent.
  CopyText(block::Live->ClockText, "");
  // Empty differs from the remembered "2.06", so this one is sent. Once the time is forgotten, an
  // empty text counts as unchanged and the second call sends nothing.
  SendOsisClock();
  EXPECT_EQ(Take().size(), 1u);
  ForgetOsisRunningTime();
  SendOsisClock();
  EXPECT_TRUE(Take().empty());
}

// With these two flags set, the TIM that precedes the start command carries four blanks in place
// of "2.05".
TEST_F(OsisMessages, ClockStartWhileCountingShowsBlanks) {
  block::Live->ClockContinues = 1;
  block::Live->ClockAction = 1;
  SendOsisCommand(',');
  const std::vector<SentFrame> sent = Take();
  ASSERT_EQ(sent.size(), 2u);
  const std::string tim = FrameXml(sent[0].publicFrame);
  const std::string tst = FrameXml(sent[1].publicFrame);
  EXPECT_EQ(AttributeOf(tim, "Action", "Running_Time"), "    ");
  EXPECT_EQ(Tree(tst), GoldenTree("clock_tst", tst));
}

// The begin time is in seconds from midnight: 9 * 3600 + 5 * 60 + 59 gives hour "9" and minute
// "05". The hour is not padded, the minute is, and the seconds are dropped. Status 'B' still sends
// a frame, but without the status or start time.
TEST_F(OsisMessages, ScheduleStatusByLetterWithItsStartTime) {
  const struct {
    char status;
    int begin;
    std::string name, hour, minute;
  } cases[] = {
      {'C', 13 * 3600 + 45 * 60, "Coming_up", "13", "45"},
      {'D', 10 * 3600, "In_Progress", "10", "00"},
      {'E', 0, "Completed", "0", "00"},
      {'F', 9 * 3600 + 5 * 60 + 59, "Official", "9", "05"},
      {'B', 0, "<none>", "<none>", "<none>"},
  };
  for (const auto& c : cases) {
    block::CurrentSegment->SCP_STAT = c.status;
    block::CurrentTimeRow->TIM_BEGTIM = c.begin;
    SendOsisScheduleStatus();
    const std::string xml = PublicXml();
    EXPECT_EQ(AttributeOf(xml, "Schedule_Status", "Status"), c.name) << c.status;
    EXPECT_EQ(AttributeOf(xml, "Start_Time", "Hour"), c.hour) << c.status;
    EXPECT_EQ(AttributeOf(xml, "Start_Time", "Minute"), c.minute) << c.status;
  }
}

TEST_F(OsisMessages, TextCommandsMatchTheirGoldens) {
  block::Live->SelectedOfficialId = -1;
  block::Live->ScoreboardArgument = 2;
  for (const auto& [command, golden] :
       std::vector<std::pair<char, std::string>>{{'!', "ltv"}, {'J', "jdg"}, {'V', "vtr"}}) {
    // PublicXml expects exactly one frame per command, so a command that sent a second message
    // would fail here too.
    SendOsisCommand(command);
    const std::string xml = PublicXml();
    EXPECT_EQ(Tree(xml), GoldenTree(golden, xml)) << command;
  }
}

TEST_F(OsisMessages, PerformanceDetailsMatchTheirGolden) {
  SendOsisPerformance('a', 1, 1);
  const std::string xml = PublicXml();
  EXPECT_EQ(Tree(xml), GoldenTree("performance_1s1", xml));
}

// With type and level both 'S' the count is not simply the deduction divided by 100: 400 gives 3
// and 900 gives 5, while 300 also gives 3. For another level or type the attribute holds the
// amount itself, "4.00".
TEST_F(OsisMessages, FallCountsOfTheFifthDeduction) {
  const struct {
    char type, level;
    int16_t deduction;
    std::string count;
  } cases[] = {
      {'S', 'S', 100, "1"}, {'S', 'S', 200, "2"},    {'S', 'S', 300, "3"},    {'S', 'S', 400, "3"},
      {'S', 'S', 900, "5"}, {'S', 'J', 400, "4.00"}, {'P', 'S', 400, "4.00"},
  };
  for (const auto& c : cases) {
    block::LoadedCategory->CAT_TYPE = c.type;
    block::LoadedCategory->CAT_LEVEL = c.level;
    PerformanceAt(1).PRF_DEDnn[4] = c.deduction;
    SendOsisPerformance('a', 1, 1);
    EXPECT_EQ(AttributeOf(PublicXml(), "Deduction", "Ded_Count"), c.count) << c.deduction;
  }
}

// The current performance has 7025 points, so a best of 7024 is beaten and an equal 7025 is not.
// Zero means there is no earlier best, and that earns no record either.
TEST_F(OsisMessages, SeasonBestRecordOnlyForAStrictlyHigherScore) {
  const struct {
    int32_t best;
    std::string rec;
  } cases[] = {{0, "<none>"}, {7025, "<none>"}, {7100, "<none>"}, {7024, "SB"}};
  for (const auto& c : cases) {
    block::EntryBests[1].BST_nPBSCR[4] = c.best;  // season best of the short program
    SendOsisPerformance('a', 1, 1);
    EXPECT_EQ(AttributeOf(PublicXml(), "Prf_Details", "Rec"), c.rec) << c.best;
  }
}

// The first send, before the setting is made, shows that the extra attributes stay out by default.
TEST_F(OsisMessages, UsOsisAddsTheElementCodeKindAndBonus) {
  SendOsisPerformance('z', 1, 1);
  std::string xml = PublicXml();
  EXPECT_EQ(AttributeOf(xml, "Element", "Elm_Type"), "<none>");
  Ini("General", "US_OSIS", "1");
  PerformanceAt(1).PRF_EnnWBP[0] = 1;
  SendOsisPerformance('z', 1, 1);
  xml = PublicXml();
  EXPECT_EQ(AttributeOf(xml, "Element", "Elm_Type"), "C");
  // The base value of 1010 agrees with a bonus of a tenth already included: 1010 / 1.1 is about
  // 918, and 1010 - 918 = 92.
  EXPECT_EQ(AttributeOf(xml, "Element", "Jump_Bonus"), "0.92");
  EXPECT_EQ(AttributeOf(xml, "Action", "Command"), "ELS");
}

TEST_F(OsisMessages, FullListsMatchTheirGolden) {
  // The third entry's status was changed; a fourth entry is loaded without
  // start position and never skates.
  EntryAt(2).StatusChanged = 1;
  EntryAt(3).PAR_STAT = 'W';
  block::EntryPersons[3].PCT_ID = 1004;
  // The order table holds row indexes by rank, so row 1 with 7025 points leads row 0 with 6512, in
  // line with the places set below.
  block::SegmentOrder[0].row = 1;
  block::SegmentOrder[1].row = 0;
  PerformanceAt(1).PRF_STAT = 'O';
  PerformanceAt(1).PRF_PLACE = 1;
  PerformanceAt(1).PRF_QUALIF = 'X';
  PerformanceAt(0).PRF_PLACE = 2;
  PerformanceAt(2).PRF_STGNUM = -1;
  SendOsisPerformance('I', 0, 1);
  const std::string xml = PublicXml();
  EXPECT_EQ(Tree(xml), GoldenTree("performance_ini", xml));
}

// The short list 'b' holds just the one finished performance, row 0, and omits the TES attribute.
TEST_F(OsisMessages, ShortSegmentListAndCategorySegments) {
  block::CurrentSegment->SCP_NWCAT = 3;
  EntryAt(0).PAR_PLACEn[1] = 0;
  EntryAt(0).PAR_INDEXn[1] = 4;
  SendOsisPerformance('b', 1, 1);
  std::string xml = PublicXml();
  EXPECT_EQ(CountOf(xml, "Performance"), 1);
  EXPECT_EQ(AttributeOf(xml, "Performance", "TES"), "<none>");
  EXPECT_EQ(AttributeOf(xml, "Performance", "Points"), "65.12");

  // Three segments in the category give attributes for segments 1 to 3 and none for a fourth. A
  // place of zero is shown as an empty rank, but an index of zero is shown as "0". The values come
  // from row 0, the first participant listed.
  SendOsisPerformance('c', 1, 1);
  xml = PublicXml();
  EXPECT_EQ(AttributeOf(xml, "Participant", "Segment3_IIndex"), "0");
  EXPECT_EQ(AttributeOf(xml, "Participant", "Segment2_Rank"), "");
  EXPECT_EQ(AttributeOf(xml, "Participant", "Segment2_Index"), "4");
  EXPECT_EQ(AttributeOf(xml, "Participant", "Segment4_Index"), "<none>");
  EXPECT_EQ(CountOf(xml, "Participant"), 3);
}

// One team has results and the other has status 'W', so the golden covers both kinds of row.
TEST_F(OsisMessages, TeamResultListInATeamCompetition) {
  block::LoadedCategory->TEC_ID = 4;
  store::CteRecord& team = block::TeamEntries[0];
  team.PCT_ID = 7001;
  team.CTE_STAT = 'A';
  team.CTE_TPLACE = 1;
  team.CTE_TPOINT = 19;
  team.CTE_PLACEn[0] = 2;
  team.CTE_POINTn[0] = 9;
  team.CTE_STATn[0] = 'O';
  block::TeamEntries[1].PCT_ID = 7002;
  block::TeamEntries[1].CTE_STAT = 'W';
  SendOsisPerformance('e', 1, 1);
  const std::string xml = PublicXml();
  EXPECT_EQ(Tree(xml), GoldenTree("performance_1s5", xml));

  // Outside a team competition the message is still sent, but without the list.
  block::LoadedCategory->TEC_ID = 0;
  SendOsisPerformance('e', 1, 1);
  EXPECT_EQ(CountOf(PublicXml(), "Team_Result_List"), 0);
}

// The first call lists the executed elements and says whether they are confirmed. The second lists
// the elements as entered, "3Lz+3", and leaves the Confirmed attribute out.
TEST_F(OsisMessages, LiveElementListMatchesItsGolden) {
  // A second element with no base value, so the golden also covers an element that has not been
  // valued.
  PerformanceAt(1).PRF_XBVEnn[1] = 0;
  CopyText(block::Live->ExecutedElements[1], "4A");
  SendOsisElementList('X', true);
  const std::string xml = PrivateXml();
  EXPECT_EQ(Tree(xml), GoldenTree("element_list", xml));

  SendOsisElementList('I', false);
  const std::string entered = PrivateXml();
  EXPECT_EQ(AttributeOf(entered, "Element", "Elm_Name"), "3Lz+3");
  EXPECT_EQ(AttributeOf(entered, "Element_List", "Confirmed"), "<none>");
}

TEST_F(OsisMessages, LiveDeductionListMatchesItsGolden) {
  SendOsisDeductionList();
  const std::string xml = PrivateXml();
  EXPECT_EQ(Tree(xml), GoldenTree("deduction_list", xml));

  // A majority of -1 and a deduction of zero are both left out, so with these values the list has
  // no rows at all.
  for (int16_t& majority : block::CurrentSegment->SCP_DEMJnn) majority = -1;
  block::Live->Deductions[4] = 0;
  SendOsisDeductionList();
  const std::string empty = PrivateXml();
  EXPECT_EQ(CountOf(empty, "Deduction"), 0);
  EXPECT_EQ(CountOf(empty, "Majority_Deduction"), 0);
}

// The second index of the mark tables is the judge's seat, so every value here belongs to seat
// index 1, the one sent below. A return value of 0 means that the message was sent.
TEST_F(OsisMessages, JudgeDataMatchesItsGolden) {
  block::Live->GoeMarks[0][1] = 3;   // grade -1
  block::Live->GoeMarks[1][1] = 42;  // no code of the table
  block::Live->ComponentMarks[0][1] = 825;
  block::Live->JudgeDeductions[0][1] = -150;
  block::Live->JudgeDeductions[2][1] = 200;
  block::Live->JudgeElementCounts[1] = 2;
  block::Live->JudgeComponentCounts[1] = 1;
  block::Live->JudgeStates[1].Confirmed = 1;
  EXPECT_EQ(SendOsisJudgeData(1, 1), 0);
  const std::string xml = PrivateXml();
  EXPECT_EQ(Tree(xml), GoldenTree("judge_data", xml));
}

// Slots count from zero. Slot 14 reads the judge at index 15, seat 16, and reports it as number
// 15, passing over index 14; slot 13 reads its own index. An empty seat returns 1 and sends
// nothing, which TakeOne and the last check confirm.
TEST_F(OsisMessages, TheLastJudgeSlotIsTheRefereesSeat) {
  store::ScpRecord& segment = *block::CurrentSegment;
  EXPECT_EQ(SendOsisJudgeMarks(14), 1);  // seat 16 is empty
  segment.SCP_JIDnn[14] = 9015;          // seat 15 does not count
  EXPECT_EQ(SendOsisJudgeMarks(14), 1);
  segment.SCP_JIDnn[15] = 9016;
  EXPECT_EQ(SendOsisJudgeMarks(14), 0);
  EXPECT_EQ(AttributeOf(PrivateXml(), "Judge_Data", "Judge_No"), "15");
  EXPECT_EQ(SendOsisJudgeMarks(13), 1);  // seat 14 is empty
  EXPECT_TRUE(Take().empty());
}

TEST_F(OsisMessages, MediansListTheSegmentsComponents) {
  // Without components the message is still sent, with no Criteria in it.
  block::Live->ComponentCount = 0;
  SendOsisMedians();
  EXPECT_EQ(CountOf(PrivateXml(), "Criteria"), 0);
  block::Live->ComponentCount = 5;
  block::Live->ComponentMedians[0][0] = 812;
  block::Live->ComponentMedians[1][0] = 800;
  SendOsisMedians();
  const std::string xml = PrivateXml();
  EXPECT_EQ(Tree(xml), GoldenTree("medians", xml));
}

// The path below the source folder is kept under the destination, so pdf/x/r.pdf arrives as
// x/r.pdf. The text handed over with the path becomes the body of the frame.
TEST_F(OsisMessages, FileTransferCopiesOnlyInsideTheSourceFolder) {
  namespace fs = std::filesystem;
  const std::string source = folder_.File("pdf");
  // A destination folder is used as its key names it, however long.
  const std::string out = "out" + std::string(90, 't');
  const std::string target = folder_.File(out);
  fs::create_directories(folder_.Native("pdf/x"));
  fs::create_directories(folder_.Native(out + "/x"));
  std::ofstream(folder_.Native("pdf/x/r.pdf")) << "pdf";
  CopyText(block::Live->TransferSourcePath, source.c_str());
  Ini("General", "xferdest1path", target);

  block::HandOverFileTransfer("1;Results.pdf", (source + "/x/r.pdf").c_str());
  SendOsisCommand('Y');
  EXPECT_TRUE(fs::exists(folder_.Native(out + "/x/r.pdf")));
  // The literal is split because a hex escape takes in all hex digits that follow, so "\x021"
  // would not be STX and a "1".
  EXPECT_EQ(TakeOne().publicFrame,
            "\x02"
            "1;Results.pdf\x03");

  // The path begins with the source folder's name yet leads out of it through "..", so comparing
  // the start of the text would not be enough. The percent signs in the message must come through
  // unchanged, not be read as a format.
  block::HandOverFileTransfer("2;%s%n", (source + "/../escape.pdf").c_str());
  // The file exists, so a missing source cannot be the reason that nothing is copied.
  std::ofstream(folder_.Native("escape.pdf")) << "x";
  SendOsisCommand('Y');
  EXPECT_FALSE(fs::exists(folder_.Native(out + "/escape.pdf")));
  EXPECT_TRUE(LoggedAnywhere("does not lie inside xferSourcePath"));
  // Refusing the copy does not hold back the frame.
  EXPECT_EQ(TakeOne().publicFrame,
            "\x02"
            "2;%s%n\x03");
}

// What the schema says of the XML text: empty when it is valid.
std::string SchemaProblem(const std::string& xml) {
  const std::string problem =
      support::XmlSchemaProblem(support::FixturePath("schemas/osis.xsd"), xml);
  // The XML goes into the message so that a failed check shows the frame it is about.
  return problem.empty() ? "" : "invalid: " + problem + ": " + xml;
}

// The settings turn on the optional parts, such as the US attributes, the team list and the
// components, so that the schema is tried on them as well.
TEST_F(OsisMessages, EveryFrameFollowsTheSchema) {
  Ini("General", "US_OSIS", "1");
  block::LoadedCategory->TEC_ID = 4;
  block::TeamEntries[0].CTE_STAT = 'A';
  block::Live->ComponentCount = 3;
  EntryAt(2).StatusChanged = 1;
  for (const char command : std::string("%1!JVUS,*NXz")) SendOsisCommand(command);
  const std::vector<SentFrame> sent = Take();
  // Keeps the loop below from passing on few or no frames.
  EXPECT_GT(sent.size(), 20u);
  for (const SentFrame& frame : sent)
    EXPECT_EQ(SchemaProblem(FrameXml(frame.privateFrame)), "") << frame.part;
  // The goldens are checked too, so one written anew from a wrong frame does not go unnoticed if
  // it breaks the schema.
  for (const auto& golden :
       std::filesystem::directory_iterator(os::NativePath(support::FixturePath("osis")))) {
    std::ifstream in(golden.path(), std::ios::binary);
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(SchemaProblem(xml), "") << golden.path();
  }
}

}  // namespace
}  // namespace skx::osis
