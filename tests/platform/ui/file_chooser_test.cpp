// The system's file chooser as the program opens it (offscreen here): a
// file whose name the program cannot hold ("nł.xml", which its nearest
// letters would make "nl.xml") is refused in a box naming it, and the
// chooser opens again; a name it holds ("né.xml") comes back as written.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/app.h"
#include "platform/ui/choosers.h"
#include "platform/ui/message_box.h"
#include "support/temp_folder.h"
#include "when_shown.h"

namespace skx::ui {
namespace {

// Calls pick with each file chooser once it is on screen; pick answers it.
void WhenFileDialogOpens(const std::function<void(QFileDialog&)>& pick) {
  WhenShown<QFileDialog>(pick, "file chooser");
}

TEST(FileChooser, ANameTheProgramCannotHoldIsRefusedAndChosenAgain) {
  StartUiDefault();
  support::TempFolder dir;
  // Named as the system spells them: "nł.xml" has no program path.
  std::ofstream(dir.Native() + "/n\xC5\x82.xml") << "x";
  std::ofstream(dir.Native() + "/n\xC3\xA9.xml") << "x";
  std::vector<std::string> boxes;
  (void)SetBoxAnswerer([&boxes](const BoxRequest& box) {
    boxes.push_back(box.text);
    return kIdOk;
  });
  int opened = 0;
  std::function<void(QFileDialog&)> pick = [&](QFileDialog& dialog) {
    ++opened;
    const char* name = opened == 1 ? "n\xC5\x82.xml" : "n\xC3\xA9.xml";
    // Typed in the name field, as a user does.
    auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(field, nullptr);
    field->setText(QString::fromUtf8(name));
    QMetaObject::invokeMethod(&dialog, "accept", Qt::DirectConnection);
    if (dialog.isVisible()) {  // the chooser takes only a file that is there
      ADD_FAILURE() << "the chooser did not take " << name;
      dialog.reject();
      return;
    }
    if (opened == 1) WhenFileDialogOpens(pick);
  };
  WhenFileDialogOpens(pick);
  FileRequest request;
  request.folder = dir.path();
  std::string path;
  EXPECT_TRUE(ChooseFile(request, &path));
  (void)SetBoxAnswerer(nullptr);
  EXPECT_EQ(path, dir.path() + "/n\xE9.xml");
  EXPECT_EQ(opened, 2);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("the name \"" + dir.path() + "/n<U+0142>.xml\" cannot be used"),
            std::string::npos)
      << boxes[0];
}

}  // namespace
}  // namespace skx::ui
