// Buttons of the run's dialogs show their whole caption.
#include <gtest/gtest.h>

#include "platform/ui/dialog.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "platform/uitest/driver.h"

namespace skx::run {
namespace {

// Opens the judge selection dialog modally and, from the handler the driver runs for it, checks
// that controls 2530 to 2546 show their whole text. The handler's click on OK comes back as a
// command, which ends the dialog and lets the test go on.
TEST(WholeTexts, EveryWithdrawButtonOfSelectJudgeShowsItsCaption) {
  ui::testing::UiDriver driver;
  bool checked = false;
  driver.OnDialog("SELECT_JDG_DLG", [&](ui::Window* d) {
    for (int id = 2530; id <= 2546; ++id) EXPECT_TRUE(driver.ShowsWholeText(d, id)) << id;
    // Without this flag the test would also pass if the handler never ran.
    checked = true;
    driver.Click(d, ui::kIdOk);
  });
  (void)ui::RunModalDialog("SELECT_JDG_DLG", nullptr,
                           [](ui::Window* d, unsigned message, uintptr_t wParam, intptr_t) {
                             if (message == ui::kMsgInitDialog) return intptr_t{1};
                             if (message != ui::kMsgCommand) return intptr_t{0};
                             ui::EndDialog(d, ui::CommandId(wParam));
                             return intptr_t{1};
                           });
  EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace skx::run
