/*
 * Checks the wildcard match, the rows offered for a folder and the dialog in which one is chosen.
 * ListedEntries turns a folder and a pattern into rows, with sub-folders in square brackets, and
 * ChooseListedFile shows such rows and hands the confirmed name back in the caller's buffer.
 * ChooseListedFile is given no folder, so the fixture makes its temporary folder the current
 * directory.
 */
#include "core/file_dialogs/file_list_dialog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/ui/list_items.h"
#include "platform/uitest/driver.h"
#include "support/temp_folder.h"

namespace skx::setup {
namespace {

// "*." takes only names without a dot, while "*.*" also takes names that have none. "?" needs
// exactly one character, so "d?" takes d1 but not d12, and the match covers the whole name, which
// is why list.txt.bak fails against "*.TXT".
TEST(FilePattern, MatchesAsTheChooserDoes) {
  struct Case {
    const char* name;
    const char* pattern;
    bool match;
  } cases[] = {
      {"notes", "*.", true},
      {"data", "*.", true},
      {"x.txt", "*.", false},
      {"LIST.TXT", "*.txt", true},
      {"list.txt", "*.TXT", true},
      {"list.txt.bak", "*.TXT", false},
      {"a.b", "*.*", true},
      {"plain", "*.*", true},
      {"d1", "d?", true},
      {"d12", "d?", false},
      {"", "*", true},
      {"\xC9t\xE9.TXT", "\xE9*.txt", true},  // accented letters fold as in the file search
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchesFilePattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

class FileListDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    // "logs" is held back but "LOGS2" is offered, so a reserved name must match in full and not
    // just at its start.
    for (const char* dir : {"data", "Reports", "logs", "LOGS2", "backup", "Season 2022"})
      fs::create_directory(folder_.Native(dir));
    for (const char* file : {"notes", "x.txt", "QEVSkorix.INI"})
      std::ofstream(folder_.Native(file)) << "x";
    old_ = fs::current_path();
    fs::current_path(folder_.Native());
  }
  // The old directory is restored before folder_ is destroyed, so the process does not stay in a
  // removed folder.
  void TearDown() override { std::filesystem::current_path(old_); }

  support::TempFolder folder_;
  std::filesystem::path old_;
};

TEST_F(FileListDialog, OffersSubFoldersAndFilesButNotReservedFolders) {
  std::vector<std::string> rows = ListedEntries(folder_.path(), "*.");
  // Sorting makes the comparison independent of the order in the file system; by byte value
  // capitals come before small letters.
  std::sort(rows.begin(), rows.end());
  EXPECT_EQ(rows, (std::vector<std::string>{"[LOGS2]", "[Season 2022]", "[data]", "notes"}));
}

// A folder whose name the program cannot hold ("dł") is not offered:
// chosen, its nearest letters would name another folder ("dl"). "dé" is.
TEST_F(FileListDialog, FoldersTheProgramCannotNameAreNotOffered) {
  support::TempFolder top;
  // This name is given as raw UTF-8 bytes because the program's own character set has no such
  // letter.
  std::filesystem::create_directory(top.Native() + "/d\xC5\x82");
  std::filesystem::create_directory(top.Native("d\xE9"));
  EXPECT_EQ(ListedEntries(top.path(), "*."), (std::vector<std::string>{"[d\xE9]"}));
}

TEST_F(FileListDialog, ChoosingTheBracketedRowGivesItsText) {
  ui::testing::UiDriver driver;
  // The handler is set first because ChooseListedFile returns only after the dialog has been
  // closed.
  driver.OnDialog("FILE_DLG", [&](ui::Window* dialog) {
    EXPECT_EQ(driver.Text(dialog, FILE_NAME_ID), "data");
    EXPECT_EQ(ui::ListCount(dialog, FILE_LIST_ID), 4);
    int row = ui::ListFindText(dialog, FILE_LIST_ID, "[data]", true);
    ASSERT_GE(row, 0);
    driver.SelectIndex(dialog, FILE_LIST_ID, row);
    // Selecting a row copies its text, brackets included, into the name field.
    EXPECT_EQ(driver.Text(dialog, FILE_NAME_ID), "[data]");
    driver.Click(dialog, 1);
  });
  char name[FILE_LIST_NAME_SIZE] = "data";
  EXPECT_EQ(ChooseListedFile("*.", name), 0);
  EXPECT_STREQ(name, "[data]");
}

TEST_F(FileListDialog, DoubleClickConfirms) {
  ui::testing::UiDriver driver;
  driver.OnDialog("FILE_DLG", [&](ui::Window* dialog) {
    // No click on OK follows, so the double click alone must close the dialog.
    driver.DoubleClick(dialog, FILE_LIST_ID, ui::ListFindText(dialog, FILE_LIST_ID, "notes", true));
  });
  char name[FILE_LIST_NAME_SIZE] = "data";
  EXPECT_EQ(ChooseListedFile("*.", name), 0);
  EXPECT_STREQ(name, "notes");
}

TEST_F(FileListDialog, CancelKeepsTheName) {
  ui::testing::UiDriver driver;
  char name[FILE_LIST_NAME_SIZE] = "notes";
  driver.OnDialog("FILE_DLG", [&](ui::Window* dialog) {
    // The typed text reaches only the edit field; after a cancel the caller's buffer must be
    // unchanged.
    driver.Type(dialog, FILE_NAME_ID, "other");
    driver.Click(dialog, 2);
  });
  EXPECT_EQ(ChooseListedFile("*.", name), -1);
  EXPECT_STREQ(name, "notes");
}

}  // namespace
}  // namespace skx::setup
