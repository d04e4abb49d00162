// The CIS messages that read the schedule and load segments, on the scored
// singles scenario opened from its tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cis_fixture.h"
#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "olympic/cis_messages.h"
#include "olympic/cis_writer.h"
#include "platform/os/clock.h"
#include "scoring/segment/segment_load.h"
#include "support/scenario/open_scenario.h"

namespace skx::olympic {
namespace {

// Runs on stored tables instead of hand-filled blocks, so messages can read the schedule and load
// other segments. Each test starts with segment 2 loaded and selected at segment level.
class CisScenario : public CisFileTest {
 protected:
  void SetUp() override {
    CisFileTest::SetUp();
    ASSERT_EQ(support::OpenScenarioFolder(folder_, "scored-singles"), "");
    // OpenScenarioFolder names the same settings file; write it again.
    Settings("CISFilePath=" + cis_ + "\nCISBackupFilePath=" + backup_ + "\n");
    Load(2);  // the men's short program, second segment of three
  }
  void TearDown() override {
    support::CloseScenarioFolder();
    CisFileTest::TearDown();
  }
  void Load(int32_t segment) {
    ASSERT_EQ(scoring::LoadSegment(1, 1, segment), 0);
    // Set after each load so that messages describe the segment; at level 'E' the unit message
    // describes the event instead.
    block::Live->SelectionLevel = 'S';
  }
  static void SetStatus(int32_t segment, char status, char group = 'a') {
    // The row is read in full before it is changed, so writing it back alters nothing but status
    // and group. A caller that leaves the group out sets it to 'a'.
    store::TimRecord row{};
    ASSERT_EQ(store::TimAccessBySegment(segment, store::ACCESS_READ, &row), 0);
    row.TIM_STATUS = status;
    row.TIM_GROUP = group;
    ASSERT_EQ(store::TimAccessBySegment(segment, store::ACCESS_WRITE, &row), 0);
  }
  // The message codes of the lines (kind 3 and 4), in order, once all have left.
  std::string LineCodes() {
    WaitForPacedLines();
    std::string codes;
    for (const std::string& line : lines_) {
      // Keeps the kind and the code after the first underscore: "3;FS0000000_GBSCH.CIS;..."
      // becomes "3;GBSCH ". A second underscore stays, as in "4;FSSDS_QF ".
      const size_t name = line.find('_') + 1;
      codes += line.substr(0, 2) + line.substr(name, line.find(".CIS") - name) + " ";
    }
    return codes;
  }
};

using CisUnit = CisScenario;

TEST_F(CisUnit, UnitAtSegmentAndEventLevel) {
  EXPECT_EQ(Distributed("GBUNI"),
            "FS_Unit ID=\"FSM010201\"\n"
            "  Unit_Information Name=\"Senior Men Short Program\" Date=\"20260213\" "
            "Venue=\"OSL\"\n");
  // The date comes from the schedule row, so it is missing here while name and venue remain.
  block::Live->LoadedSegmentId = 99;  // a segment without schedule row
  EXPECT_EQ(Distributed("GBUNI"),
            "FS_Unit ID=\"FSM010201\"\n"
            "  Unit_Information Name=\"Senior Men Short Program\" Venue=\"OSL\"\n");
  os::LocalTime now;
  now.year = 2026;
  now.month = 2;
  now.day = 14;
  os::FixedClock clock(now);
  // The clock is a local object, so the source is reset before it goes out of scope. Its day, the
  // 14th, differs from the schedule's 13th and so shows where the event date comes from.
  os::SetClockSource(&clock);
  block::Live->SelectionLevel = 'E';
  const std::string event = Distributed("GBUNI");
  os::SetClockSource(nullptr);
  EXPECT_NE(event.find("Unit_Information Name=\"Figure Skating\" Date=\"20260214\" Venue=\"OSL\""),
            std::string::npos)
      << event;
}

TEST_F(CisUnit, ScheduleOfTheDayWithPlaceholdersOnlyWhenUnofficialOrOfficial) {
  const std::string day =
      "FS_Unit ID=\"FS0000000\"\n"
      "  Venue ID=\"OSL\" Name=\"Oslo Arena\"\n"
      "    Schedule\n"
      "      Competition ID=\"FSM010201\" Name=\"Senior Men Short Program\" Date=\"20260213\" "
      "Start_Time=\"11:00\" Status=\"2\"\n"
      "      Competition ID=\"FSW010201\" Name=\"Junior Women Short Program\" Date=\"20260213\" "
      "Start_Time=\"14:00\" Status=\"2\"\n";
  // Status 'c' and 'e' send the schedule alone; 'g' and 'h' add empty current and next competitor
  // messages. SCH and GBSCH are both sent as GBSCH.
  const struct {
    const char* code;
    char status;
    const char* lines;
  } cases[] = {
      {"GBSCH", 'c', "3;GBSCH "},
      {"SCH", 'e', "3;GBSCH "},
      {"GBSCH", 'g', "3;GBSCH 3;FSCUR 3;FSNEX "},
      {"SCH", 'h', "3;GBSCH 3;FSCUR 3;FSNEX "},
  };
  for (const auto& c : cases) {
    SetStatus(2, c.status);
    lines_.clear();
    WriteCisMessage(Row(c.code), 2);
    EXPECT_EQ(LineCodes(), c.lines) << c.code << " " << c.status;
  }
  // Lines are cleared in each round, so this one belongs to the last case. The schedule goes out
  // under FS0000000 instead of the segment's unit code.
  EXPECT_EQ(lines_[0], "3;FS0000000_GBSCH.CIS;GBSCH;FS0000000;CIS;1;0");
  const std::string schedule = Read("cis/FS0000000_GBSCH.CIS");
  EXPECT_EQ(CisSchemaProblem(schedule), "");
  // The men's row now says Official (h).
  std::string expected = day;
  expected.replace(expected.find("Status=\"2\""), 10, "Status=\"7\"");
  EXPECT_EQ(XmlTree(schedule), expected);
  EXPECT_EQ(XmlTree(Read("cis/FSM010201_FSCUR.CIS")),
            "FS_Unit ID=\"FSM010201\"\n  FS_Current_Competitor\n");
  EXPECT_EQ(XmlTree(Read("cis-backup/FSM010201_FSNEX.CIS")),
            "FS_Unit ID=\"FSM010201\"\n  FS_Next_Competitor\n");
  // An event without schedule rows still gets its (empty) schedule.
  block::Live->LoadedEventId = 99;
  WriteCisMessage(Row("GBSCH"), 2);
  EXPECT_EQ(XmlTree(Read("cis/FS0000000_GBSCH.CIS")),
            "FS_Unit ID=\"FS0000000\"\n  Venue ID=\"OSL\" Name=\"Oslo Arena\"\n    Schedule\n");
  block::Live->LoadedEventId = 1;
  // A row of group 'c' is left out.
  SetStatus(5, 'c', 'c');
  WriteCisMessage(Row("GBSCH"), 2);
  EXPECT_EQ(Read("cis/FS0000000_GBSCH.CIS").find("Junior Women"), std::string::npos);
}

TEST_F(CisUnit, FinishIsOneLineWithTheUnitInline) {
  // Nothing is written to the folders: the unit document travels as the last field of an F line.
  WriteCisMessage(Row("FINISH"), 2);
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_EQ(lines_[0],
            "F;FSM010201;GBUNI;<FS_Unit ID=\"FSM010201\"><Unit_Information Name=\"Senior Men Short "
            "Program\" Date=\"20260213\" Venue=\"OSL\"/></FS_Unit>");
  EXPECT_FALSE(Exists("cis/FSM010201_GBUNI.CIS"));
  EXPECT_FALSE(Exists("cis-backup/FSM010201_GBUNI.CIS"));
}

using CisResultsScenario = CisScenario;

TEST_F(CisResultsScenario, PreviousSegmentsOfTheFreeSkating) {
  Load(1);
  lines_.clear();
  WriteCisMessage(Row("FSPRV"), 2);
  EXPECT_TRUE(lines_.empty()) << "the first segment has none before it";

  Load(3);
  lines_.clear();
  // Two earlier segments give two rounds of four messages. Each message sends a line of kind 3
  // that names its file and one of kind 4 with the segment's short name, QF or SP, and the text
  // inline.
  EXPECT_EQ(WriteCisPreviousSegments(2), 1);
  EXPECT_EQ(LineCodes(),
            "3;FSSDS 4;FSSDS_QF 3;FSTEP 4;FSTEP_QF 3;FSTEE 4;FSTEE_QF 3;FSDED 4;FSDED_QF "
            "3;FSSDS 4;FSSDS_SP 3;FSTEP 4;FSTEP_SP 3;FSTEE 4;FSTEE_SP 3;FSDED 4;FSDED_SP ");
  for (const std::string& line : lines_) {
    EXPECT_EQ(line.find("FSM010101_"), 2u) << "the selected segment's code names every line";
    if (line[0] != '4') continue;
    // The marker ";CIS;1;0;" is 9 characters long, so the document starts right behind it.
    const std::string text = line.substr(line.find(";CIS;1;0;") + 9);
    EXPECT_EQ(CisSchemaProblem(text), "") << text;
  }
  // The files hold the last earlier segment; nobody is left to skate there.
  const std::string details = Read("cis/FSM010101_FSSDS.CIS");
  // Both rounds write the same file names, so the later segment's text replaces the earlier one's;
  // the inline lines still hold both.
  EXPECT_NE(details.find("<FS_Segment_Details ID=\"SP\">"), std::string::npos) << details;
  EXPECT_EQ(details.find("Start_No=\"0\""), std::string::npos);
  // The earlier segments pass through the same shared block, so the selected one has to be back in
  // it afterwards and the flag cleared.
  EXPECT_EQ(block::Live->LoadedSegmentId, 3);
  EXPECT_EQ(block::CurrentSegment->SCP_ID, 3);
  EXPECT_FALSE(CisWriter.previousSegmentPass);
}

TEST_F(CisResultsScenario, AllMessagesOfTheUnitInTheirOrder) {
  // Status 'h' makes the schedule message bring the current and next competitor messages with it.
  SetStatus(2, 'h');
  WriteCisMessage(Row("FSSOD"), 2);
  EXPECT_EQ(LineCodes(),
            "3;GBUNI 3;GBSCH 3;FSCUR 3;FSNEX 3;GBATH 3;FSOFC "
            "3;FSSDS 4;FSSDS_QF 3;FSTEP 4;FSTEP_QF 3;FSTEE 4;FSTEE_QF 3;FSDED 4;FSDED_QF "
            "3;FSTEP 3;FSTEE 3;FSDED 3;FSSDS 3;FSRES ");
  for (const std::string& line : lines_) {
    // Lines of kind 4 carry their text inline, so there is no file to compare.
    if (line[0] != '3') continue;
    const std::string name = line.substr(2, line.find(".CIS") - 2);
    const std::string file = Read("cis/" + name + ".CIS");
    EXPECT_EQ(CisSchemaProblem(file), "") << name;
    EXPECT_EQ(Read("cis-backup/" + name + ".CIS"), file) << name;
  }
  // The earlier segment's pass comes first, so the files end with this one.
  EXPECT_NE(Read("cis/FSM010201_FSSDS.CIS").find("<FS_Segment_Details ID=\"SP\">"),
            std::string::npos);
  const std::string results = Read("cis/FSM010201_FSRES.CIS");
  EXPECT_NE(results.find("Prev_Rank="), std::string::npos) << results;
  EXPECT_EQ(block::Live->LoadedSegmentId, 2);
}

}  // namespace
}  // namespace skx::olympic
