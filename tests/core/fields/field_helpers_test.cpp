/*
 * Checks the helpers that carry numbers, characters and list rows between dialog controls and
 * variables, and the fillers of the level and status combos. The fixture builds a dialog from a
 * text template before each test; a test then sets control contents directly or through a helper
 * and compares what comes back. The level table is shared with the code under test, so the level
 * test fills it before it fills the combo.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/fields/combo_items.h"
#include "core/fields/number_fields.h"
#include "core/fields/shared_fillers.h"
#include "core/util/setup_lists.h"
#include "core/util/text_copy.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_items.h"
#include "platform/ui/templates.h"
#include "platform/ui/window.h"
#include "platform/uitest/driver.h"
#include "setup/level_lists/builtin_lists.h"

namespace skx::setup {
namespace {

// These numbers must match the ids written in the template text in SetUp.
constexpr int kField = 1001;
constexpr int kCombo = 1002;
constexpr int kList = 1003;
constexpr int kCheck = 1004;
constexpr int kOther = 1005;

class FieldHelpers : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(ui::AddTemplates(R"(
DIALOG FIELDS_TEST 0 0 200 120 "Fields"
  CHECKBOX 1004 8 4 80 10 "Flag"
  EDITTEXT 1001 8 18 80 12
  COMBOBOX 1002 8 34 80 60
  LISTBOX 1003 100 4 90 60
  EDITTEXT 1005 8 52 80 12
  DEFPUSHBUTTON 1 40 100 50 14 "OK"
  PUSHBUTTON 2 100 100 50 14 "Cancel"
END
)",
                                 &error))
        << error;
    // The dialog procedure returns 0 for each message, so it handles none itself and the controls
    // act on their own.
    dialog_ = ui::CreateDialogWindow(
        "FIELDS_TEST", nullptr,
        [](ui::Window*, unsigned, uintptr_t, intptr_t) -> intptr_t { return 0; });
    ASSERT_NE(dialog_, nullptr);
  }

  ui::testing::UiDriver driver_;
  ui::Window* dialog_ = nullptr;
};

TEST_F(FieldHelpers, NumberFieldsCutAfterATenthOfAUnit) {
  struct Case {
    const char* typed;
    int16_t hundredths;
    int16_t tenths;
  } cases[] = {
      {"2,75", 275, 27}, {"1.15", 115, 11},   {"1.158", 115, 11},    {"1.159", 116, 11},
      {"-0.5", -50, -5}, {"0.28", 28, 2},     {"0.29", 29, 3},       {"0.25", 25, 2},
      {"abc", 0, 0},     {"  3.5x", 350, 35}, {"-1.159", -116, -11}, {"1.99", 199, 20},
  };
  for (const Case& c : cases) {
    ui::SetItemText(dialog_, kField, c.typed);
    EXPECT_EQ(ReadHundredthsField(dialog_, kField, 9.0), c.hundredths) << c.typed;
    EXPECT_EQ(ReadHundredthsFieldInt(dialog_, kField, 9.0), c.hundredths) << c.typed;
    EXPECT_EQ(ReadTenthsField(dialog_, kField, 9.0f), c.tenths) << c.typed;
    EXPECT_EQ(ParseHundredths(c.typed), c.hundredths) << c.typed;
  }
  // Only an empty or blank field takes the default, 3.5 becoming 350 or 35. ParseHundredths is
  // given no default and returns 0.
  for (const char* empty : {"", " "}) {
    ui::SetItemText(dialog_, kField, empty);
    EXPECT_EQ(ReadHundredthsField(dialog_, kField, 3.5), 350);
    EXPECT_EQ(ReadTenthsField(dialog_, kField, 3.5f), 35);
    EXPECT_EQ(ParseHundredths(empty), 0);
  }
  // 40000 is above the 16-bit limit of 32767, so only the int reader is checked with it.
  ui::SetItemText(dialog_, kField, "400.00");
  EXPECT_EQ(ReadHundredthsFieldInt(dialog_, kField, 0), 40000);
}

TEST_F(FieldHelpers, ValueTextsKeepTheirWidths) {
  // Short values are padded with a blank on the left, and longer ones such as -12.34 widen the
  // text instead of being cut.
  EXPECT_STREQ(TenthsText(95), " 9.5");
  EXPECT_STREQ(HundredthsText(750), " 7.50");
  EXPECT_STREQ(HundredthsText(-1234), "-12.34");
  EXPECT_STREQ(CharText('X'), "X");
  EXPECT_STREQ(IntText(-7), "-7");
  EXPECT_STREQ(LongText(123456789), "123456789");
  SetTenthsField(dialog_, kField, 95);
  EXPECT_EQ(ui::GetItemText(dialog_, kField), " 9.5");
  SetHundredthsFieldInt(dialog_, kField, 123456);
  EXPECT_EQ(ui::GetItemText(dialog_, kField), "1234.56");
  SetCharField(dialog_, kField, 'T');
  EXPECT_EQ(ui::GetItemText(dialog_, kField), "T");
}

TEST_F(FieldHelpers, CombosAndListsKeepTextAndData) {
  AddComboItem(dialog_, kCombo, "Planned", 'b');
  AddComboItem(dialog_, kCombo, "Running", 'e');
  AddComboItem(dialog_, kCombo, "Running again", 'e');
  // With no row selected yet, the caller's fallback comes back.
  EXPECT_EQ(GetComboSelection(dialog_, kCombo, 'c'), 'c');
  // The result 3 is not the selected row, which is 2, so it must not be used as an index.
  EXPECT_EQ(SelectComboItem(dialog_, kCombo, 'e'), 3);
  EXPECT_EQ(ui::ListCurSel(dialog_, kCombo), 2);  // the last item with that data
  // No row carries 'z', so the earlier selection stays and the fallback is not used.
  SelectComboItem(dialog_, kCombo, 'z');
  EXPECT_EQ(GetComboSelection(dialog_, kCombo, 'c'), 'e');

  AddListItem(dialog_, kList, "alpha", 10);
  AddListItem(dialog_, kList, "beta", 20);
  EXPECT_EQ(FindListItem(dialog_, kList, 20), 1);
  EXPECT_EQ(FindListItem(dialog_, kList, 30), -1);
  char text[6] = "xxxxx";
  // A size of 0 asks for the room needed: five letters and the terminator make 6.
  EXPECT_EQ(GetListItemText(dialog_, kList, 0, text, 0), 6);
  EXPECT_EQ(GetListItemText(dialog_, kList, 0, text, 6), 0);
  EXPECT_STREQ(text, "alpha");
  // A buffer that is too small is emptied rather than given a shortened text.
  EXPECT_EQ(GetListItemText(dialog_, kList, 0, text, 5), 6);  // no room for the terminator
  EXPECT_STREQ(text, "");
  // A missing row also returns 0, as a successful copy does; only the emptied buffer tells them
  // apart.
  EXPECT_EQ(GetListItemText(dialog_, kList, 7, text, 6), 0);
  EXPECT_STREQ(text, "");
  ReplaceListItemText(dialog_, kList, 0, "gamma");
  EXPECT_EQ(ui::ListItemText(dialog_, kList, 0), "gamma");
  // Replacing the text does not keep the row's data, so a caller that needs the old value has to
  // set it again.
  EXPECT_NE(skx::ListItemData(dialog_, kList, 0), 10);
  // Row 9 is past the end, and the selection lands on the last row, 1.
  SelectListRow(dialog_, kList, 9);
  EXPECT_EQ(ListSelection(dialog_, kList), 1);
  EXPECT_EQ(DeleteListItem(dialog_, kList, -1), 0);
  EXPECT_EQ(ListItemCount(dialog_, kList), 2);
}

TEST_F(FieldHelpers, LevelComboLeavesFreeLevelsOutForInternationalEvents) {
  CopyBuiltInLevels();
  CopyText(CategoryLevelTable[8].name, "Club Level");  // free slot "1"
  FillCategoryLevelCombo(dialog_, kCombo, 'P');
  EXPECT_EQ(ui::ListCount(dialog_, kCombo), 9);
  EXPECT_EQ(ui::ListItemText(dialog_, kCombo, 8), "Club Level");
  EXPECT_EQ(ui::ListItemData(dialog_, kCombo, 8), '1');
  FillCategoryLevelCombo(dialog_, kCombo, 'X');
  // Eight rows after nine also show that the filler empties the combo before it adds.
  EXPECT_EQ(ui::ListCount(dialog_, kCombo), 8);
  EXPECT_EQ(ui::ListItemText(dialog_, kCombo, 1), "Senior");
}

TEST_F(FieldHelpers, StatusComboOffersSubstitutesOnlyOnRequest) {
  FillParticipantStatusCombo(dialog_, kCombo, 0);
  // The row checks below need these six entries, so a wrong count ends the test here.
  ASSERT_EQ(ui::ListCount(dialog_, kCombo), 6);
  EXPECT_EQ(ui::ListItemText(dialog_, kCombo, 1), "Withdrawn");
  EXPECT_EQ(ui::ListItemData(dialog_, kCombo, 5), 'D');
  FillParticipantStatusCombo(dialog_, kCombo, 1);
  // The substitute entry comes after the six others, so their row numbers do not move.
  EXPECT_EQ(ui::ListItemData(dialog_, kCombo, 6), 'S');
}

TEST_F(FieldHelpers, EnableDialogControlsKeepsOkAndCancel) {
  EnableDialogControls(dialog_, false);
  for (int id : {kField, kCombo, kList, kCheck, kOther}) EXPECT_FALSE(driver_.Enabled(dialog_, id));
  EXPECT_TRUE(driver_.Enabled(dialog_, ui::kIdOk));
  EXPECT_TRUE(driver_.Enabled(dialog_, ui::kIdCancel));
  EnableDialogControls(dialog_, true);
  for (int id : {kField, kCombo, kList, kCheck, kOther}) EXPECT_TRUE(driver_.Enabled(dialog_, id));
}

}  // namespace
}  // namespace skx::setup
