/*
 * Checks the US variant of the group rules, which marks single parts where the plain rules mark
 * the whole element, adds +REP and writes a deduction. The fixture points the global INI path to a
 * file of its own with US_VERIFY=1 and puts the old path back afterwards. Each case loads a
 * segment, presets the deduction, loads its rules, verifies the program and then compares the
 * deduction.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "group_rules_fixture.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "support/build_folders.h"
#include "verify_fixture.h"

namespace skx::verify::test {
namespace {

// The US variant is chosen by [General] US_VERIFY=1 in the INI file.
class GroupRulesUsTest : public VerifyTest {
 protected:
  void SetUp() override {
    VerifyTest::SetUp();
    // The process id in the name keeps test processes that run side by side from sharing, and
    // deleting, one file.
    std::snprintf(ini_, sizeof ini_, "%s/verify_us_%d.ini", support::BuildPath().c_str(),
                  static_cast<int>(getpid()));
    ASSERT_TRUE(os::IniWriteString(ini_, "General", "US_VERIFY", "1"));
    // The old path is kept before it is overwritten, since IniFilePath is global and tests after
    // this one still need it.
    std::snprintf(saved_, sizeof saved_, "%s", IniFilePath);
    std::snprintf(IniFilePath, sizeof IniFilePath, "%s", ini_);
  }
  void TearDown() override {
    std::snprintf(IniFilePath, sizeof IniFilePath, "%s", saved_);
    std::remove(os::NativePath(ini_).c_str());
  }
  char ini_[256];
  char saved_[256];
};

// The deduction defaults to 0, so a case that names none also checks that nothing was charged.
struct UsCase {
  char categoryType, segmentType;
  std::vector<RuleRow> rules;
  ProgramCase program;
  int16_t deduction = 0;
};

// Each extra element costs 100 in singles, so 3T+EXEL gives 100. In ice dance a forbidden lift
// costs as much as an extra element, and StaLi4 with RoLi4+EXEL makes 200. For pairs a forbidden
// throw is marked but costs nothing.
TEST_F(GroupRulesUsTest, RuleTypesOfTheVariant) {
  // Number2 of a count rule is a second tier. With 1 and 1 the first jump passes, the second gets
  // +REP in a free program, and the third fails; a short program adds no +REP. For the classes TT
  // and DT, 2T+2Lz loses 2T in a short program, where the lower value (130 against 210) decides,
  // and 2Lz in a free program, where the later jump does.
  const UsCase cases[] = {
      {'S',
       'F',
       {{1, "J", "", 1, 1}},
       {"second tier makes a repetition", {"3T", "3S", "3Lo"}, {"3T", "3S+REP", "3Lo*"}}},
      {'S',
       'S',
       {{1, "J", "", 1, 1}},
       {"no repetition in a short program", {"3T", "3S", "3Lo"}, {"3T", "3S", "3Lo*"}}},
      {'S',
       'F',
       {{1, "C", "", 1, 1}},
       {"combination on the second tier", {"3Lz+3T", "3F+2T"}, {"3Lz+3T", "3F+2T*+REP"}}},
      {'S',
       'F',
       {{1, "C", "", 1, 1}, {0, "J", "3F", 1, 0, 0, 0, 1}},
       {"combination holding a required jump", {"3Lz+3T", "3F+2T"}, {"3Lz+3T", "3F*+2T*+REP"}}},
      {'S',
       'F',
       {{2, "C", "", 2}},
       {"extra jumps of a combination", {"3Lz+3T+2T"}, {"3Lz+3T+2T*"}}},
      {'S', 'F', {{3, "", "3A", 0}}, {"forbidden", {"3A", "3A+3T"}, {"3A*", "3A*+3T"}}},
      {'S',
       'F',
       {{8, "J", "", 2}},
       {"two distinct jumps", {"3T", "3S", "3T", "3S", "3Lo"}, {"3T", "3S", "3T", "3S", "3Lo*"}}},
      {'S',
       'F',
       {{4, "J", "", 1, 1}},
       {"a part repeated within its combination", {"2A+2A", "3T"}, {"2A+2A", "3T"}}},
      {'S',
       'F',
       {{4, "J", "", 1, 1, 0, 0, 0, "-;NORIC"}},
       {"NORIC holds it against the limit", {"2A+2A"}, {"2A+2A*"}}},
      {'S',
       'F',
       {{4, "J", "", 2, 1}},
       {"a solo jump once more becomes a repetition", {"3T", "3T"}, {"3T", "3T+REP"}}},
      {'S',
       'S',
       {{7, "C", "", 2, 1, 0, 0, 0, "TT;DT"}},
       {"rotation classes", {"3Lz+3T"}, {"3Lz+3T"}}},
      {'S',
       'S',
       {{7, "C", "", 2, 1, 0, 0, 0, "TT;DT"}},
       {"short program: the weaker jump of the class", {"2T+2Lz"}, {"2T*+2Lz"}}},
      {'S',
       'F',
       {{7, "C", "", 2, 1, 0, 0, 0, "TT;DT"}},
       {"free skating: the later jump", {"2T+2Lz"}, {"2T+2Lz*"}}},
      {'S',
       'F',
       {{7, "C", "", 2, 1, 0, 0, 0, "TT;DT"}},
       {"three jumps: the extra one", {"3Lz+3T+2T"}, {"3Lz+3T+2T*"}}},
      {'S', 'F', {}, {"extra element", {"3T+EXEL", "3S"}, {"3T*+EXEL", "3S"}}, 100},
      {'D',
       'F',
       {{3, "M", "", 0}},
       {"ice dance: every failure costs",
        {"StaLi4", "RoLi4+EXEL", "MiSt3"},
        {"StaLi4*", "RoLi4*+EXEL", "MiSt3"}},
       200},
      {'P',
       'F',
       {{3, "V", "", 0}},
       {"other disciplines: only the extra element costs", {"3TTh", "3T"}, {"3TTh*", "3T"}},
       0},
  };
  for (const UsCase& c : cases) {
    LoadProgram(c.categoryType, c.segmentType, 'F', 'S', 5);
    // A value no case expects, so a run that left the field untouched would fail even where 0 is
    // right.
    block::Live->Deductions[5] = 999;
    LoadRules(c.rules);
    ExpectVerified(c.program);
    EXPECT_EQ(block::Live->Deductions[5], c.deduction) << c.program.label;
  }
}

}  // namespace
}  // namespace skx::verify::test
