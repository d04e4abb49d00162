#include "scoring/calc/base_values_loop.h"
#include "core/util/competition_counts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "platform/os/ini.h"
#include "scoring/calc/planned_base_value.h"
#include "scoring/element_rows.h"
#include "support/temp_folder.h"

namespace skx::scoring {
namespace {

class SecondHalf : public testing::Test {
 protected:
  void SetUp() override {
    test::ClearAllLists();
    test::LoadSegmentTypes('S', 'F');
    block::CurrentSegment->SCP_ELFRH2 = 11;
    BvFactorComboFlag = 0;
    BvFactorCombo12Flag = 0;
    CopyText(IniFilePath, (folder_.path() + "/QEVSkorix.INI").c_str());
    test::SetElements(
        {{1, "3T", 'S', 'J', 400}, {2, "SP", 'S', 'O', 200}, {3, "ST", 'S', 'S', 300}});
    performance_ = store::PrfRecord{};
  }

  // Codes of the program; the elements from index secondHalf on are started
  // in the second half.
  void Program(const std::vector<const char*>& codes, int secondHalf) {
    for (size_t i = 0; i < codes.size(); ++i) {
      CopyText(performance_.PRF_XNAEnn[i], codes[i]);
      performance_.PRF_EnnHLF[i] = static_cast<int16_t>(static_cast<int>(i) >= secondHalf ? 2 : 1);
    }
  }

  std::string Bonused() const {
    std::string marks;
    for (int i = 0; i < PROGRAM_ELEMENTS && performance_.PRF_XNAEnn[i][0] != '\0'; ++i) {
      marks += performance_.PRF_EnnWBP[i] ? '+' : '.';
    }
    return marks;
  }

  support::TempFolder folder_;
  store::PrfRecord performance_{};
};

TEST_F(SecondHalf, OnlyTheFifthToSeventhJumpOfAFreeProgram) {
  Program({"3T", "3T", "SP", "3T", "3T", "3T", "ST", "3T", "3T", "3T"}, 4);
  CalcBaseValues(&performance_, 0);
  EXPECT_EQ(Bonused(), ".....+.++.");  // jumps 5, 6, 7 of 8
  EXPECT_EQ(performance_.PRF_XBVEnn[5], 440);
  EXPECT_EQ(performance_.PRF_XBVEnn[4], 400);  // the 4th jump, in the second half
  EXPECT_EQ(performance_.PRF_XBVEnn[9], 400);
  EXPECT_EQ(performance_.ElementKinds[2], 'O');

  EXPECT_TRUE(os::IniWriteString(IniFilePath, "GENERAL", "SecondHalfBonus1819", "0"));
  CalcBaseValues(&performance_, 0);
  EXPECT_EQ(Bonused(), "....++.+++");  // every jump of the second half
}

TEST_F(SecondHalf, ShortProgramsAndProgramsWithFewerJumps) {
  // A finished free program of five jumps: the last three qualify.
  Program({"3T", "3T", "3T", "3T", "3T"}, 0);
  CalcBaseValues(&performance_, 0);
  EXPECT_EQ(Bonused(), "..+++");
  // While it is still being skated, the rule counts as for a full program.
  CalcBaseValues(&performance_, 1);
  EXPECT_EQ(Bonused(), "....+");

  performance_ = store::PrfRecord{};
  block::CurrentSegment->SCP_TYPE = 'S';
  Program({"3T", "3T", "SP", "3T", "3T"}, 1);
  CalcBaseValues(&performance_, 1);
  EXPECT_EQ(Bonused(), "...+.");  // the third jump
  performance_ = store::PrfRecord{};
  Program({"SP", "3T", "3T"}, 1);
  CalcBaseValues(&performance_, 0);
  EXPECT_EQ(Bonused(), "..+");  // fewer than three: the last jump

  block::CurrentSegment->SCP_ELFRH2 = 10;  // no bonus at all
  CalcBaseValues(&performance_, 0);
  EXPECT_EQ(Bonused(), "...");
  block::CurrentSegment->SCP_ELFRH2 = 11;
  block::LoadedCategory->CAT_TYPE = 'M';  // only singles and pairs
  CalcBaseValues(&performance_, 0);
  EXPECT_EQ(Bonused(), "...");
  EXPECT_EQ(performance_.PRF_XBVEnn[2], 400);
}

TEST_F(SecondHalf, ClearsPanelAndScoreAndTakesTheNamedMutex) {
  Program({"3T"}, 1);
  performance_.PRF_EnnPNL[0] = 55;
  performance_.PRF_EnnRES[0] = 77;
  ASSERT_NE(CreateCalcBaseValueMutex(), nullptr);
  CalcBaseValues(&performance_, 0);
  EXPECT_EQ(performance_.PRF_EnnPNL[0], 0);
  EXPECT_EQ(performance_.PRF_EnnRES[0], 0);
  EXPECT_EQ(performance_.PRF_XBVEnn[0], 400);
  EXPECT_EQ(CloseCalcBaseValueMutex(), 1);
  EXPECT_EQ(CloseCalcBaseValueMutex(), 0);
}

TEST_F(SecondHalf, PlannedProgramTotal) {
  CopyText(performance_.PRF_PNAEnn[0], "3T+3T");
  CopyText(performance_.PRF_PNAEnn[1], "SP");
  CopyText(performance_.PRF_PNAEnn[2], "4Q");
  performance_.PRF_EnnHLF[0] = 2;  // the planned total never carries the bonus
  EXPECT_EQ(PlannedBaseValueTotal(*block::LoadedCategory, *block::CurrentSegment, performance_),
            1000);
}

}  // namespace
}  // namespace skx::scoring
