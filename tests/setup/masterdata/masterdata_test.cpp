/*
 * Checks the choices the setup dialogs offer for element types, dances and rule types. The combo
 * tests fill sorted combo boxes in a small dialog and read the letters back from the item data.
 * The rule tests call plain functions and need no window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_items.h"
#include "platform/ui/templates.h"
#include "platform/ui/window.h"
#include "platform/uitest/driver.h"
#include "setup/masterdata/element_groups.h"
#include "setup/masterdata/verification_rule_dialog.h"

namespace skx::setup {
namespace {

class TypeCombo : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    // ElementTypeCombo gets only the dialog and the group, so the template itself must contain a
    // combo with the id ELEMENT_TYPE_COMBO_ID. Combo 3054 is for the dances.
    ASSERT_TRUE(
        ui::AddTemplates("DIALOG ELEMENT_TYPES_TEST 0 0 200 100 \"Types\"\n"
                         "  COMBOBOX 3053 8 8 120 100 SORT\n"
                         "  COMBOBOX 3054 8 28 120 100 SORT\n"
                         "END\n",
                         &error))
        << error;
    dialog_ = ui::CreateDialogWindow(
        "ELEMENT_TYPES_TEST", nullptr,
        [](ui::Window*, unsigned, uintptr_t, intptr_t) -> intptr_t { return 0; });
    ASSERT_NE(dialog_, nullptr);
  }
  void TearDown() override { ui::DestroyWindow(dialog_); }

  // Collects the item data in list order. The boxes sort by their text, so a position says nothing
  // about which letter stands there.
  std::vector<int> Letters(int id) {
    std::vector<int> letters;
    for (int i = 0; i < ui::ListCount(dialog_, id); ++i)
      letters.push_back(static_cast<int>(ui::ListItemData(dialog_, id, i)));
    return letters;
  }
  bool Offers(char letter) {
    for (int data : Letters(ELEMENT_TYPE_COMBO_ID))
      if (data == letter) return true;
    return false;
  }

  // As a member it exists before SetUp creates the dialog and lasts until TearDown has destroyed
  // it.
  ui::testing::UiDriver driver_;
  ui::Window* dialog_ = nullptr;
};

// The types offered per group, the blank always among them; groups without
// types of their own (the pattern dances, an unknown group) offer the blank
// alone and disable the combo.
TEST_F(TypeCombo, EachGroupOffersItsTypesAndTheBlank) {
  const struct {
    char group;
    int count;  // with the blank
    bool enabled;
    bool pattern;
  } cases[] = {
      {'S', 8, true, false},  {'P', 14, true, false}, {'R', 10, true, true},
      {'I', 9, true, false},  {'O', 9, true, false},  {'T', 28, true, false},
      {'U', 28, true, false}, {'C', 1, false, false}, {'D', 1, false, false},
      {'X', 1, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.group));
    // One combo serves all the cases, so each call has to drop the entries of the group before:
    // from U to C the count falls from 28 to 1.
    ElementTypeCombo(dialog_, c.group);
    EXPECT_EQ(ui::ListCount(dialog_, ELEMENT_TYPE_COMBO_ID), c.count);
    EXPECT_EQ(ui::IsWindowEnabled(ui::GetItem(dialog_, ELEMENT_TYPE_COMBO_ID)), c.enabled);
    EXPECT_TRUE(Offers(' '));
    // The letter a is the probe for pattern dance types, and R is the one group here that offers
    // it.
    EXPECT_EQ(Offers('a'), c.pattern);
  }
}

TEST_F(TypeCombo, OnlyPatternDanceGroupsOfferDances) {
  FillElementDanceCombo(dialog_, 3054, 'S');
  // The braces make a vector with one element, the blank; parentheses would make 32 zeros.
  EXPECT_EQ(Letters(3054), std::vector<int>{' '});
  EXPECT_FALSE(ui::IsWindowEnabled(ui::GetItem(dialog_, 3054)));
}

// US_VERIFY 0 offers the plain rule types; any other value names the
// repetition rule in full, and only 1 adds the count of different elements.
TEST(RuleTypes, PlainAndUsVariants) {
  // The types are compared in list order, so a changed order fails as well as a missing type. The
  // numbers skip from 4 to 7.
  const struct {
    int usVerify;
    std::vector<int> types;
    const char* repetition;
  } cases[] = {
      {0, {0, 1, 2, 3, 4, 7}, "Max. number of repetition (total / as single element)"},
      {1,
       {0, 1, 2, 3, 4, 7, 8},
       "Max. number of repetition (total / as single element / different type count)"},
      {2,
       {0, 1, 2, 3, 4, 7},
       "Max. number of repetition (total / as single element / different type count)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.usVerify);
    std::vector<int> types;
    std::string repetition;
    for (const ComboEntry& entry : RuleTypeEntries(c.usVerify)) {
      types.push_back(entry.data);
      // Type 4 is the repetition rule. Without such an entry the text stays empty and the
      // comparison below fails.
      if (entry.data == 4) repetition = entry.text;
    }
    EXPECT_EQ(types, c.types);
    EXPECT_EQ(repetition, c.repetition);
  }
}

TEST(RuleTypes, ARuleKeepsTheFirstTenTypeLetters) {
  // Order and duplicates are kept, as oWo shows. With eleven letters the first ten stay and the
  // closing o is dropped.
  EXPECT_EQ(RuleTypeLetters({}), "");
  EXPECT_EQ(RuleTypeLetters({'o', 'W', 'o'}), "oWo");
  EXPECT_EQ(RuleTypeLetters({'I', 'I', 'I', 'I', 'I', 'I', 'I', 'I', 'I', 'I', 'o'}), "IIIIIIIIII");
}

}  // namespace
}  // namespace skx::setup
