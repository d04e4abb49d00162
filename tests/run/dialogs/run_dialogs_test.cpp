/*
 * Tests the rules behind the run dialogs by calling them directly, without opening a dialog. Some
 * work only on the values passed in; the others read and change the competition block, which all
 * tests share. BlockTest therefore allocates and resets the block before each of its tests, and
 * StatusTest adds four entries on top. The last test reads its items from an INI file in a
 * temporary folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "run/dialogs/ceremony_dialogs.h"
#include "run/dialogs/element_edit_rules.h"
#include "run/dialogs/status_dialogs.h"
#include "support/temp_folder.h"

namespace skx::run {
namespace {

TEST(SecondHalfBoxes, CheckingABoxChecksEveryBoxAfterItRowTenToo) {
  struct Case {
    int box;
    int firstChecked;
  };
  for (const Case c : {Case{0, 0}, Case{8, 8}, Case{9, 9}, Case{10, 10}, Case{19, 19}}) {
    SCOPED_TRACE(c.box);
    bool checked[PROGRAM_ELEMENTS] = {};
    // The box is set before the call, because CascadeSecondHalf gets only the index and takes the
    // new state from the array.
    checked[c.box] = true;
    CascadeSecondHalf(checked, c.box);
    for (int i = 0; i < PROGRAM_ELEMENTS; ++i) EXPECT_EQ(checked[i], i >= c.firstChecked) << i;
  }
}

TEST(SecondHalfBoxes, UncheckingChangesNoOtherBox) {
  bool checked[PROGRAM_ELEMENTS] = {};
  for (int i = 5; i < PROGRAM_ELEMENTS; ++i) checked[i] = true;
  // Box 9 sits in the middle of a checked run, so a change to either side would show in box 5 or
  // box 10.
  checked[9] = false;
  CascadeSecondHalf(checked, 9);
  EXPECT_FALSE(checked[9]);
  EXPECT_TRUE(checked[10]);
  EXPECT_TRUE(checked[5]);
  EXPECT_FALSE(checked[4]);
}

TEST(ElementFields, CodesTimesHalvesAndConfirmations) {
  EXPECT_EQ(CheckedElementCode("3lz+3t", "3Lz+3T"), "3Lz+3T");
  // The second text is the checked form. Where it has asterisks the entered part is kept, so XYZ
  // does not get lost.
  EXPECT_EQ(CheckedElementCode("XYZ+3T", "***+3T"), "XYZ+3T");
  // Nothing to confirm in an empty code or a lone blank, but a blank has a half.
  EXPECT_EQ(ElementConfirmationFor(""), ' ');
  EXPECT_EQ(ElementConfirmationFor(" "), ' ');
  EXPECT_EQ(ElementConfirmationFor("3A"), 'X');
  EXPECT_EQ(ElementHalfFor("", true), 0);
  EXPECT_EQ(ElementHalfFor(" ", false), 1);
  EXPECT_EQ(ElementHalfFor(" ", true), 2);
  EXPECT_EQ(StoredTimeCode("1:23"), "1.23");
  // The text is cut to four characters. Only a colon in second place becomes a dot, so the one in
  // third place stays.
  EXPECT_EQ(StoredTimeCode("12:34"), "12:3");
  EXPECT_EQ(StoredTimeCode(""), "");
}

class BlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(block::AllocateCompetitionBlock(), 0);
    ASSERT_EQ(block::ResetCompetitionBlock(), 0);
  }
};

TEST_F(BlockTest, ElementDeductionKeepsTheValuesTheDialogDoesNotShow) {
  int16_t* values = block::Live->ElementDeductions[3];
  for (int v = 0; v < 11; ++v) values[v] = int16_t(10 * (v + 1));  // D05-D10 and 110 received
  // 10 + 20 + ... + 110 = 660, so the sum fits the values before the change.
  values[ELEMENT_DEDUCTION_SUM] = 660;
  const int16_t shown[SHOWN_ELEMENT_DEDUCTIONS] = {-30, 0, 25, 40};
  ApplyShownElementDeductions(*block::Live, 3, shown);
  // The shown values replace the first four, with -30 stored as 30. They add up to 95 and the
  // seven hidden ones to 560, which gives the new sum 655.
  const int16_t expected[12] = {30, 0, 25, 40, 50, 60, 70, 80, 90, 100, 110, 655};
  for (int v = 0; v < 12; ++v) EXPECT_EQ(values[v], expected[v]) << v;
}

// Four entries in starting order; the second has points.
class StatusTest : public BlockTest {
 protected:
  void SetUp() override {
    BlockTest::SetUp();
    block::Live->EntryCount = 4;
    for (int e = 0; e < 4; ++e) {
      block::Entries[e].PAR_STAT = 'A';
      block::Performances[e].PRF_STAT = 'L';
      block::Performances[e].PRF_STNUM = int16_t(e + 1);
      // Starts at 1 so that a status change, which must ask for a new calculation, can be seen
      // setting it to 0.
      block::Performances[e].Calculated = 1;
    }
    block::Performances[1].PRF_POINTS = 4200;
    block::Performances[1].PRF_STAT = 'O';
  }
};

TEST_F(StatusTest, ParticipantStatusSetsThePerformanceStatus) {
  // The first letter picks what is changed: 'A' the participant, 'P' the performance, 'T' the
  // team. The number is the row of the entry in each case.
  ApplyStatusLetter('A', 1, 'W');
  EXPECT_EQ(block::Entries[1].PAR_STAT, 'W');
  EXPECT_EQ(block::Performances[1].PRF_STAT, 'I');
  EXPECT_EQ(block::Entries[1].StatusChanged, 1);
  EXPECT_EQ(block::Performances[1].Calculated, 0);
  // Back to 'A': 'O' only with points.
  ApplyStatusLetter('A', 1, 'A');
  EXPECT_EQ(block::Performances[1].PRF_STAT, 'O');
  ApplyStatusLetter('A', 2, 'W');
  ApplyStatusLetter('A', 2, 'A');
  EXPECT_EQ(block::Performances[2].PRF_STAT, 'L');
}

TEST_F(StatusTest, PerformanceAndTeamStatus) {
  ApplyStatusLetter('P', 0, 'M');
  EXPECT_EQ(block::Performances[0].PRF_STAT, 'M');
  EXPECT_EQ(block::Entries[0].PAR_STAT, 'A');
  ApplyStatusLetter('P', 0, 0);  // nothing chosen: 'O'
  EXPECT_EQ(block::Performances[0].PRF_STAT, 'O');
  block::Live->TeamEntryCount = 2;
  block::TeamEntries[1].CTE_ID = 7;
  block::TeamEntries[1].CTE_STAT = 'A';
  block::EntryTeamMembers[3].CTE_ID = 7;
  // Row 3 is an entry, not a team: its team number 7 is looked up among the team entries and found
  // at index 1.
  ApplyStatusLetter('T', 3, 'W');
  EXPECT_EQ(block::TeamEntries[1].CTE_STAT, 'W');
  EXPECT_EQ(block::Entries[3].PAR_STAT, 'A');
  // An entry of no team changes no team.
  ApplyStatusLetter('T', 2, 'R');
  // Neither this team entry nor entry 2 was given a team number, and two unset numbers must not
  // count as a match.
  EXPECT_EQ(block::TeamEntries[0].CTE_STAT, '\0');
}

TEST_F(BlockTest, VictoryCaptionsStopAtTheFirstPlaceWithoutAMedal) {
  block::Live->EntryCount = 5;
  // Two share first place, so there is no silver. The list ends at place 4, and the place 2 after
  // it gets no caption.
  const int16_t places[] = {1, 1, 3, 4, 2};  // rows in ranking order
  const char* names[] = {"Anna A", "Bea B", "Cleo C", "Dora D", "Eva E"};
  for (int k = 0; k < 5; ++k) {
    block::CategoryOrder[k].row = int16_t(k);
    block::Entries[k].PAR_TPLACE = places[k];
    CopyText(block::EntryPersons[k].PCT_PSNAME, names[k]);
  }
  EXPECT_EQ(VictoryCaptions(), (std::vector<std::string>{"Send Gold Anna A", "Send Gold Bea B",
                                                         "Send Bronze Cleo C"}));
  // In a team competition the team at each position names the medal.
  block::LoadedCategory->TEC_ID = 3;
  // Position 0 points to row 1, so mixing up position and row would miss the team's name.
  block::TeamResultOrder[0].row = 1;
  block::TeamEntries[1].CTE_TPLACE = 1;
  CopyText(block::TeamEntryPersons[1].PCT_CNAME, "Team Nord");
  EXPECT_EQ(VictoryCaptions().front(), "Send Gold Team Nord");
}

TEST(TextBlocks, ItemsNamedNixAreLeftOut) {
  support::TempFolder folder;
  folder.Write("QEVSkorix.INI", "[TEXT-BLOCK]\nItem1=NIX\nItem2=Welcome\nItem98=Goodbye\n");
  CopyText(IniFilePath, folder.File("QEVSkorix.INI").c_str());
  // The two fixed items come first. The others keep the number from their key, so Welcome stays 2
  // although item 1 is left out, and 98 can occur twice.
  const std::vector<std::pair<std::string, int>> expected = {
      {"Header", 98}, {"Trailer", 99}, {"Welcome", 2}, {"Goodbye", 98}};
  EXPECT_EQ(TextBlockItems(), expected);
  // The path is global and names a file in this test's own folder, so it must not stay set for
  // later tests.
  IniFilePath[0] = '\0';
}

}  // namespace
}  // namespace skx::run
