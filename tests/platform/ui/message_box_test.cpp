// The message box as the program shows it (offscreen here): a text of a
// hundred lines, as an import names the cells it stored other than as
// written, still leaves the box within the screen, its button in reach, and
// the whole text can be read.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <string>

#include "platform/ui/app.h"
#include "platform/ui/message_box.h"
#include "when_shown.h"

namespace skx::ui {
namespace {

// Calls look with the message box once it is on screen; look answers it.
void WhenBoxOpens(const std::function<void(QMessageBox&)>& look) {
  WhenShown<QMessageBox>(look, "message box");
}

TEST(MessageBox, AHundredLinesStayWithinTheScreenAndAreAllThere) {
  StartUiDefault();
  std::string text = "Lines imported: 100. Not imported:";
  for (int i = 1; i <= 100; ++i) {
    text += "\nline " + std::to_string(i) +
            ", field 7, table PCT: PCT_GNAME stored as \"Lukasz\" (letters the tables lack "
            "became the nearest they hold, ? where they have none)";
  }
  struct {
    int height = 0, screen = 0;
    std::string shown, details;
  } seen;
  WhenBoxOpens([&seen](QMessageBox& box) {
    // Laid out as it is shown.
    QApplication::processEvents();
    seen.height = box.frameGeometry().height();
    seen.screen = box.screen()->availableGeometry().height();
    seen.shown = box.text().toStdString();
    seen.details = box.detailedText().toStdString();
    box.button(QMessageBox::Ok)->click();
  });
  EXPECT_EQ(ShowMessageBox(nullptr, text, "Warning", kBoxOk | kBoxIconWarning), kIdOk);
  EXPECT_GT(seen.height, 0);
  EXPECT_LE(seen.height, seen.screen);
  EXPECT_EQ(seen.shown.rfind("Lines imported: 100. Not imported:\nline 1, field 7", 0), 0u)
      << seen.shown;
  EXPECT_NE(seen.shown.find("more lines: Show Details..."), std::string::npos) << seen.shown;
  EXPECT_TRUE(seen.details == text) << "the details hold " << seen.details.size() << " of "
                                    << text.size() << " characters";
}

// A short text is shown whole, without details.
TEST(MessageBox, AShortTextIsShownWhole) {
  StartUiDefault();
  std::string details = "unset";
  std::string shown;
  WhenBoxOpens([&](QMessageBox& box) {
    shown = box.text().toStdString();
    details = box.detailedText().toStdString();
    box.button(QMessageBox::Ok)->click();
  });
  EXPECT_EQ(ShowMessageBox(nullptr, "Lines imported: 6.\nline 5 has 12 of 25 fields", "Warning",
                           kBoxOk | kBoxIconWarning),
            kIdOk);
  EXPECT_EQ(shown, "Lines imported: 6.\nline 5 has 12 of 25 fields");
  EXPECT_EQ(details, "");
}

}  // namespace
}  // namespace skx::ui
