// The batch print in the whole program (ui-tool) on the scored singles
// scenario: with the real report viewer Lomix, two segments and three items
// of the built-in Output menu marked, exported as PDFs into a folder chosen
// once; the first column's header marking and unmarking a whole list; and
// "Stop" emptying the queue while the test viewer holds the first job.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/paths.h"
#include "support/build_folders.h"
#include "support/data_folder_tool.h"
#include "support/process_watch.h"
#include "support/program_run.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using skx::support::ShellPath;
using skx::support::ShellQuoted;

// Opens the batch print on the scenario's event and marks the short
// program and the free skating of the men and three items, for PDF.
constexpr const char* kMarkTwoSegmentsAndThreeItems =
    "menu 40296\n"
    "wait-window BATCH_PRINT\n"
    "select 2313 0\n"
    "expect-rows 9124 6\n"
    "expect-cell 9124 1 1 \"Senior Men - Short Program\"\n"
    "expect-cell 9124 2 1 \"Senior Men - Free Skating\"\n"
    "double-click 9124 1\n"
    "double-click 9124 2\n"
    "expect-cell 9124 1 0 \"X\"\n"
    "expect-cell 9125 1 1 \"    Entries\"\n"
    "expect-cell 9125 11 1 \"    Time Schedule Without Names\"\n"
    "expect-cell 9125 13 1 \"    Competition Time Overview\"\n"
    "double-click 9125 1\n"
    "double-click 9125 11\n"
    "double-click 9125 13\n"
    "press 9137\n";

class BatchPrint : public ::testing::Test {
 protected:
  // The scenario, the report files and the viewer given as Lomix.
  void Prepare(const std::string& viewer) {
    setenv("HOME", folder_.Native().c_str(), 1);
    setenv("XDG_CONFIG_HOME", folder_.Native("config").c_str(), 1);
    ASSERT_EQ(skx::support::RunDataFolderTool(work_, "create data").status, 0);
    ASSERT_EQ(
        skx::support::LoadTableFiles(work_, skx::support::FixturePath("scenarios/scored-singles")),
        std::vector<std::string>{});
    const fs::path reports = skx::os::NativePath(skx::support::SourcePath("reports"));
    fs::copy(reports, folder_.Native("reports"), fs::copy_options::recursive);
    fs::create_symlink(skx::os::NativePath(viewer), folder_.Native("Lomix"));
    ASSERT_EQ(mkdir(folder_.Native("runtime").c_str(), 0700), 0);
    fs::create_directories(folder_.Native("pdf"));
  }
  // ui-tool plays the script; settings of the environment go first.
  skx::support::CommandOutput Play(const std::string& script, const std::string& environment = "") {
    folder_.Write("script.txt", script);
    return skx::support::RunCommand(
        environment + " XDG_RUNTIME_DIR=" + ShellPath(work_ + "/runtime") + " " +
        ShellPath(skx::support::ToolPath("ui-tool")) + " --workdir " + ShellPath(work_) + " " +
        ShellPath(work_ + "/script.txt") + " 2>&1");
  }
  // "Execute", the folder answered: six jobs wait in the monitor's list. A
  // script is UTF-8: paths in it are native.
  std::string ExecuteIntoPdfFolder() const {
    return "press 9132\nfolder " + folder_.Native("pdf") +
           "\n"
           "window OUTPUT_SERVER_DLG\n"
           "expect-cell 2318 5 2 \"PDF\"\n";
  }
  skx::support::TempFolder folder_;
  const std::string work_ = folder_.path();
};

TEST_F(BatchPrint, TwoSegmentsTimesThreeItemsGiveSixPdfsInTheFolderAskedOnce) {
  Prepare(skx::support::BuildPath("app/lomix/Lomix"));
  // The viewers end with the program: the run goes on until the last PDF is
  // written, then the test ends it.
  folder_.Write("script.txt", std::string(kMarkTwoSegmentsAndThreeItems) + "screenshot " +
                                  folder_.Native("batch_print.png") + "\n" +
                                  ExecuteIntoPdfFolder() +
                                  "expect-log \"Processing jobno 6 \" 90000\n"
                                  "window BATCH_PRINT\n"
                                  "press 9135\n"
                                  "wait 600000\n");
  const pid_t tool = skx::support::StartProcessGroup(
      "exec env XDG_RUNTIME_DIR=" + ShellPath(work_ + "/runtime") + " " +
      ShellPath(skx::support::ToolPath("ui-tool")) + " --timeout 900 --workdir " +
      ShellPath(work_) + " " + ShellPath(work_ + "/script.txt") + " >" +
      ShellPath(work_ + "/run.out") + " 2>&1");
  ASSERT_GT(tool, 0);
  // Six PDFs, each whole: the text tool reads it to its end.
  std::vector<std::string> pdfs;
  const auto sixWritten = [&] {
    pdfs.clear();
    for (const auto& file : fs::directory_iterator(folder_.Native("pdf")))
      if (file.path().extension() == ".pdf") pdfs.push_back(file.path());
    if (pdfs.size() < 6) return false;
    for (const std::string& pdf : pdfs) {
      const auto text = skx::support::RunCommand("pdftotext " + ShellQuoted(pdf) + " - 2>&1");
      if (text.status != 0 || text.out.find("Small Trophy 2026") == std::string::npos) return false;
    }
    return true;
  };
  const bool written = skx::support::WaitUntil(
      [&] { return sixWritten() || waitpid(tool, nullptr, WNOHANG) != 0; }, 600);
  EXPECT_TRUE(written && sixWritten()) << folder_.Read("run.out");
  EXPECT_EQ(pdfs.size(), 6u);
  // Still on its last line, every line before it passed.
  kill(tool, SIGTERM);
  int status = 0;
  EXPECT_EQ(waitpid(tool, &status, 0), tool) << folder_.Read("run.out");
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << folder_.Read("run.out");
  skx::support::KillProcessGroup(tool);
  fs::copy_file(folder_.Native("batch_print.png"),
                skx::os::NativePath(skx::support::BuildPath("batch_print.png")),
                fs::copy_options::overwrite_existing);
}

// The first column's header unmarks and marks a whole list in turn, from
// unmarking on; after a row is unmarked by hand the next click marks all.
// The segment list marks only its rows in use, the report list only its
// items, not the group headers.
TEST_F(BatchPrint, FirstColumnHeaderMarksAndUnmarksTheWholeList) {
  Prepare(skx::support::ToolPath("test-viewer"));
  const auto run = Play(
      "menu 40296\n"
      "wait-window BATCH_PRINT\n"
      "select 2313 0\n"
      "double-click 9124 1\n"
      "click-header 9124 0\n"  // unmarks
      "expect-cell 9124 1 0 \"\"\n"
      "click-header 9124 0\n"  // marks
      "expect-cell 9124 0 0 \"X\"\n"
      "expect-cell 9124 5 0 \"X\"\n"
      "expect-rows 9124 6\n"   // the rows in use only
      "click-header 9124 0\n"  // unmarks
      "expect-cell 9124 5 0 \"\"\n"
      "click-header 9124 0\n"  // marks
      "double-click 9124 1\n"  // unmarked by hand
      "expect-cell 9124 1 0 \"\"\n"
      "click-header 9124 0\n"  // marks again
      "expect-cell 9124 1 0 \"X\"\n"
      "click-header 9124 1\n"  // another column: nothing
      "expect-cell 9124 1 0 \"X\"\n"
      "click-header 9125 0\n"
      "click-header 9125 0\n"
      "expect-cell 9125 0 0 \"\"\n"
      "expect-cell 9125 1 0 \"X\"\n"
      "expect-cell 9125 13 0 \"X\"\n"
      "screenshot " +
      folder_.Native("batch_marked.png") +
      "\n"
      "click-header 9125 0\n"
      "expect-cell 9125 13 0 \"\"\n"
      "expect-cell 9124 1 0 \"X\"\n"  // the other list keeps its marks
      "press 9135\n");
  EXPECT_EQ(run.status, 0) << run.out;
  fs::copy_file(folder_.Native("batch_marked.png"),
                skx::os::NativePath(skx::support::BuildPath("batch_marked.png")),
                fs::copy_options::overwrite_existing);
}

// "Stop" while the viewer holds the first of six jobs empties the queue;
// the dialog stays open and no further job reaches the viewer.
TEST_F(BatchPrint, StopEmptiesTheQueueAndLeavesTheDialogOpen) {
  Prepare(skx::support::ToolPath("test-viewer"));
  const auto run = Play(std::string(kMarkTwoSegmentsAndThreeItems) + ExecuteIntoPdfFolder() +
                            "expect-log \"Processing jobno 1 \" 10000\n"
                            "window BATCH_PRINT\n"
                            "press 9133\n"
                            "window OUTPUT_SERVER_DLG\n"
                            "expect-cell 2318 0 2 \"\"\n"
                            "expect-cell 2318 5 2 \"\"\n"
                            "wait 5000\n"
                            "window BATCH_PRINT\n"
                            "expect-enabled 9132 yes\n"
                            "press 9135\n",
                        "SKX_TEST_VIEWER_WAIT_MS=3000");
  EXPECT_EQ(run.status, 0) << run.out;
  const std::string dump = folder_.Read("viewer-dump.tsv");
  EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 1) << dump;
}

}  // namespace
