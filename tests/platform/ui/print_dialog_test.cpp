// The system's print dialog as the program opens it (offscreen here): it
// names the document it prints and proposes it as the file of a print to a
// file, while the default printer stays the printer chosen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QTimer>
#include <functional>

#include "platform/ui/app.h"
#include "platform/ui/choosers.h"
#include "when_shown.h"

namespace skx::ui {
namespace {

// Calls look with the print dialog once it is on screen, then cancels it.
void WhenPrintDialogOpens(const std::function<void(QPrintDialog&)>& look) {
  WhenShown<QPrintDialog>(
      [look](QPrintDialog& dialog) {
        look(dialog);
        dialog.reject();
      },
      "print dialog");
}

TEST(PrintDialog, ProposesTheDocumentAsTheFileOfAPrintToAFile) {
  StartUiDefault();
  const struct {
    const char* document;
    const char* file;
  } cases[] = {
      {"ST2026_SeniorMen_SP_ResultForSegment.pdf", "ST2026_SeniorMen_SP_ResultForSegment.pdf"},
      {"ST2026_SeniorMen_SP_C73A_1.0.PDF", "ST2026_SeniorMen_SP_C73A_1.0.PDF"},
      {"Entries", "Entries.pdf"},
  };
  for (const auto& c : cases) {
    QStringList files;
    QString printer;
    WhenPrintDialogOpens([&](QPrintDialog& dialog) {
      for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>())
        if (QFileInfo(edit->text()).isAbsolute()) files << edit->text();
      for (const QComboBox* box : dialog.findChildren<QComboBox*>("printers"))
        printer = box->currentText();
    });
    PrintChoice choice;
    choice.documentName = c.document;
    EXPECT_FALSE(ChoosePrinter(nullptr, &choice)) << c.document;  // cancelled
    ASSERT_EQ(files.size(), 1) << c.document << ": " << files.join(", ").toStdString();
    EXPECT_EQ(QFileInfo(files[0]).fileName().toStdString(), c.file);
    // A system with printers keeps its default printer chosen.
    if (!QPrinterInfo::defaultPrinterName().isEmpty()) {
      EXPECT_EQ(printer, QPrinterInfo::defaultPrinterName()) << c.document;
    }
  }
}

}  // namespace
}  // namespace skx::ui
