// Tests run as a user of their own: a test run by a user whose home holds the
// program's settings reads and writes nothing there, whatever HOME and
// XDG_CONFIG_HOME name, and leaves the temporary folder as it found it. Tried
// on tests that remember a folder of a file dialog in the settings, start the
// program under ui-tool, and start the report viewer, and on a benchmark's
// smoke run as ctest starts it.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "support/build_folders.h"
#include "support/file_bytes.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

using skx::support::ShellPath;

// Everything that happens in the folders watched (nothing below them): a
// file or folder opened, read, made, changed or removed, by its name.
class FolderWatch {
 public:
  FolderWatch() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
  ~FolderWatch() { close(fd_); }
  void Add(const std::string& native) {
    const int watch = inotify_add_watch(fd_, native.c_str(), IN_ALL_EVENTS);
    ASSERT_GE(watch, 0) << native;
    folders_[watch] = native;
  }
  std::set<std::string> Seen() {
    std::set<std::string> seen;
    alignas(inotify_event) char buffer[16384];
    for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) {
      for (char* at = buffer; at < buffer + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        seen.insert(folders_[event->wd] + "/" + (event->len > 0 ? event->name : "."));
        at += sizeof(inotify_event) + event->len;
      }
    }
    return seen;
  }

 private:
  int fd_;
  std::map<int, std::string> folders_;
};

std::string Built(const std::string& path) { return skx::support::BuildPath(path); }

TEST(TestUser, TestsLeaveTheUsersHomeAndTheTemporaryFolderAlone) {
  const std::string commands[] = {
      {ShellPath(Built("tests/run/judges_link/run_judges_link_test")) +
       " --gtest_filter=TimingLogTest.BackupButtons"},
      {ShellPath(Built("tests/tools/ui-tool/ui_tool_test")) +
       " --gtest_filter=Scripts/Scenario.Passes/about_box"},
      {ShellPath(Built("tests/viewer/app/viewer_app_test")) +
       " --gtest_filter=ViewerTest.LomixProgramExportsAndWritesItsStatus"},
      {ShellPath(Built("tests/support/main/as-test-user")) + " " +
       ShellPath(Built("bench/report/report_bench")) + " --entries 5 --persons 20 --rounds 1"},
  };
  for (const std::string& command : commands) {
    SCOPED_TRACE(command);
    skx::support::TempFolder user;
    const std::string home = user.File("home"), temporary = user.File("tmp");
    std::filesystem::create_directories(user.Native("home/.config/QEVSkorix"));
    std::filesystem::create_directories(user.Native("tmp"));
    user.Write("home/.config/QEVSkorix/settings.txt",
               "# Per-user settings of the program; one value per line.\n"
               "Software\\\\QEVSkorix\\\\CommDlgPath\tTLOImport\tS\t/nowhere\n");
    const auto homeBefore = skx::support::FolderContents(home);
    FolderWatch watch;
    for (const char* folder : {"home", "home/.config", "home/.config/QEVSkorix"})
      watch.Add(user.Native(folder));

    // The user's session names no runtime folder, as a terminal's often does not.
    const skx::support::CommandOutput run = skx::support::RunCommand(
        "env -u XDG_RUNTIME_DIR -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME "
        "-u SKX_TEST_ROOT HOME=" +
        ShellPath(home) + " XDG_CONFIG_HOME=" + ShellPath(home + "/.config") +
        " TMPDIR=" + ShellPath(temporary) + " " + command + " 2>&1");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(watch.Seen(), std::set<std::string>{});
    EXPECT_EQ(skx::support::FolderContents(home), homeBefore);
    // The folder of the tests' folders stays, empty.
    EXPECT_EQ(skx::support::FolderContents(temporary),
              (std::map<std::string, std::string>{{"skx-tests-\xE9/", ""}}));
  }
}

}  // namespace
