/*
 * Checks the test driver itself, which answers message boxes, choosers and modal dialogs from a
 * script queued before they open. The failure tests create the driver inside
 * EXPECT_NONFATAL_FAILURE, so that what it reports, even on destruction at the end of the block,
 * is caught and compared with the expected text.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/ui/choosers.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/uitest/driver.h"
#include "sample_dialogs.h"

namespace skx::ui {
namespace {

using testing::UiDriver;

// The macro demands exactly one failure, so a wrong answer from the box would be a second one and
// fail the test.
TEST(Driver, UnexpectedBoxFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        UiDriver driver;
        int answer = ShowMessageBox(nullptr, "Exit QEVSkorix?", "QEVSkorix",
                                    kBoxYesNo | kBoxIconQuestion | kBoxDefault2);
        EXPECT_EQ(answer, kIdNo);  // the default button
      },
      "unexpected message box \"QEVSkorix\": Exit QEVSkorix?");
}

// The unused answer is noticed when the driver is destroyed at the closing brace, so the driver
// must live inside the block.
TEST(Driver, ExpectedBoxNeverShownFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(
      {
        UiDriver driver;
        driver.ExpectBox("Are You sure?", kIdYes);
      },
      "was not shown");
}

TEST(Driver, UnexpectedModalDialogFailsAndIsCancelled) {
  testing::AddSampleTemplates();
  // Declared outside the block so that the dialog's result can be checked after the driver is
  // gone.
  intptr_t result = 0;
  EXPECT_NONFATAL_FAILURE(
      {
        UiDriver driver;
        result = RunModalDialog("SMALL", nullptr, nullptr);
      },
      "unexpected modal dialog SMALL");
  EXPECT_EQ(result, kIdCancel);
}

TEST(Driver, BoxesAndChoosersAnswerFromTheScript) {
  UiDriver driver;
  // The first text need only occur within the box's text; the last argument is the title.
  driver.ExpectBox("Delete", kIdYes, "Delete seasons best");
  driver.ExpectFolder("/tmp/pdf");
  // An empty path plays a user who cancels, so ChooseFile returns false.
  driver.ExpectFile("");
  PrintChoice choice;
  choice.copies = 3;
  choice.printerName = "Warmup";
  driver.ExpectPrinter(true, choice);
  EXPECT_EQ(ShowMessageBox(nullptr, " Are You sure? Delete", "Delete seasons best",
                           kBoxYesNo | kBoxIconWarning | kBoxDefault2),
            kIdYes);
  std::string path;
  FolderRequest folder;
  folder.title = "Please choose a folder.";
  EXPECT_TRUE(ChooseFolder(folder, &path));
  EXPECT_EQ(path, "/tmp/pdf");
  EXPECT_EQ(driver.FolderRequests().at(0).title, "Please choose a folder.");
  FileRequest file;
  EXPECT_FALSE(ChooseFile(file, &path));
  // Without a title of its own a chooser carries the system's caption.
  driver.ExpectFile("");
  file.save = true;
  EXPECT_FALSE(ChooseFile(file, &path));
  ASSERT_EQ(driver.FileRequests().size(), 2u);
  EXPECT_EQ(driver.FileRequests()[0].title, "Open");
  EXPECT_EQ(driver.FileRequests()[1].title, "Save As");
  PrintChoice got;
  EXPECT_TRUE(ChoosePrinter(nullptr, &got));
  EXPECT_EQ(got.copies, 3);
  EXPECT_EQ(got.printerName, "Warmup");
  EXPECT_EQ(BoxButtonNames(kBoxYesNoCancel), "Yes/No/Cancel");
  // OK/Cancel has no third button, so the default falls back to the first, OK.
  EXPECT_EQ(DefaultBoxAnswer(kBoxOkCancel | kBoxDefault3), kIdOk);
}

}  // namespace
}  // namespace skx::ui
