/*
 * Puts text into two edit fields of a small dialog and checks what the date and time readers make
 * of it. The date reader depends on the user's locale, so a fixed day-first one is set before the
 * dialog is built and removed at the end.
 */
#include "core/fields/dialog_fields.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/os/locale.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/templates.h"
#include "platform/uitest/driver.h"

namespace skx {
namespace {

constexpr int kDate = 101;
constexpr int kTime = 102;

TEST(DialogFields, DatesAndTimesAsTyped) {
  ui::testing::UiDriver driver;
  os::DateLocale locale;
  locale.short_date_pattern = "dd.MM.yyyy";
  locale.date_separator = ".";
  locale.date_order = 1;
  os::SetUserDateLocale(locale);

  ui::DialogTemplate form;
  form.name = "FIELDS_TEST";
  form.cx = 120;
  form.cy = 40;
  form.controls.push_back({ui::ControlKind::Edit, kDate, 5, 5, 60, 12, "", 0});
  form.controls.push_back({ui::ControlKind::Edit, kTime, 5, 20, 60, 12, "", 0});
  ui::Window* dialog = ui::CreateDialogFromTemplate(
      form, nullptr, [](ui::Window*, unsigned, uintptr_t, intptr_t) -> intptr_t { return 0; });
  ASSERT_NE(dialog, nullptr);

  // Eight digits and the terminator fit exactly; the old text shows that a rejected date clears
  // the buffer.
  char date[9] = "old";
  driver.Type(dialog, kDate, "5.1.19");
  // The result is the length of the typed text, here 6, and year 19 becomes 2019.
  EXPECT_EQ(ReadDateField(dialog, kDate, date), 6);
  EXPECT_STREQ(date, "20190105");
  // April has 30 days, so the date is refused, yet the length 9 is still returned.
  ui::SetItemText(dialog, kDate, "31.4.2022");
  EXPECT_EQ(ReadDateField(dialog, kDate, date), 9);
  EXPECT_STREQ(date, "");
  ui::SetItemText(dialog, kDate, std::string(40, '1'));
  EXPECT_EQ(ReadDateField(dialog, kDate, date), 22);  // at most 22 characters are read

  struct Case {
    const char* text;
    int32_t seconds;
  };
  // Two parts are minutes and seconds, 2 * 60 + 30 = 150, but a lone number is hours, 9 * 3600 =
  // 32400.
  for (const Case& c : {Case{"1:02:03", 3723}, Case{"2:30", 150}, Case{"", 0}, Case{"0:0:0", 0},
                        Case{"9", 32400}}) {
    ui::SetItemText(dialog, kTime, c.text);
    EXPECT_EQ(ReadTimeField(dialog, kTime), c.seconds) << c.text;
  }
  ui::SetItemText(dialog, kTime, "10:00:00");
  // 36000 - 65536 = -29536.
  EXPECT_EQ(ReadShortTimeField(dialog, kTime), -29536);  // 36000 kept in 16 bits

  os::SetUserDateLocale(std::nullopt);
}

}  // namespace
}  // namespace skx
