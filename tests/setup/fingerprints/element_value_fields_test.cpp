/*
 * Fills one element record with known values and checks the text that ShowElementValues puts into
 * each of twelve edit fields of a dialog built only for this test.
 */
#include "setup/fingerprints/element_value_fields.h"

#include <gtest/gtest.h>

#include <string>

#include "core/store/records.h"
#include "platform/os/cp1252_text.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/templates.h"
#include "platform/uitest/driver.h"

namespace skx::setup {
namespace {

TEST(ElementValueFieldsTest, EachGradeInItsField) {
  ui::testing::UiDriver driver;
  std::string error;
  std::string text = "DIALOG ELEMENT_VALUES_TEST 0 0 200 200 \"Values\"\n";
  // In grade order, paired by index with expected below. The ids do not ascend: 4213 and 4214 come
  // before 4204, and 4217 takes ELM_CALCBV.
  const int ids[] = {4213, 4214, 4204, 4205, 4206, 4207, 4208, 4209, 4210, 4215, 4216, 4217};
  int y = 0;
  for (int id : ids)
    text += "  EDITTEXT " + std::to_string(id) + " 8 " + std::to_string(y += 14) + " 60 12\n";
  text += "END\n";
  ASSERT_TRUE(ui::AddTemplates(text, &error)) << error;
  ui::Window* dialog = ui::CreateDialogWindow(
      "ELEMENT_VALUES_TEST", nullptr,
      [](ui::Window*, unsigned, uintptr_t, intptr_t) -> intptr_t { return 0; });
  ASSERT_NE(dialog, nullptr);

  store::ElmRecord element{};
  // Values are hundredths: grade 0 gets 100 * (0 - 5) = -500, shown as -5.00, and grade 10 gets
  // 500, shown as 5.00.
  for (int grade = 0; grade < 11; ++grade)
    element.ELM_VAL[grade] = static_cast<int16_t>(100 * (grade - 5));
  element.ELM_CALCBV = 1234;
  ShowElementValues(dialog, element);
  const char* expected[] = {"-5.00", "-4.00", "-3.00", "-2.00", "-1.00", "0.00",
                            "1.00",  "2.00",  "3.00",  "4.00",  "5.00",  "12.34"};
  for (int n = 0; n < 12; ++n)
    EXPECT_EQ(os::Trim(ui::GetItemText(dialog, ids[n])), expected[n]) << ids[n];
  ui::DestroyWindow(dialog);
}

}  // namespace
}  // namespace skx::setup
