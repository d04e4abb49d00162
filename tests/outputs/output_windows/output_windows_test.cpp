// The Output menu, the print dialog and the output-server monitor in the
// whole program (ui-tool) on the scored singles scenario, with the test
// viewer placed as the working folder's Lomix: it dumps the job record it
// finds and writes the status the test gives it.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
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
using skx::support::CommandOutput;
using skx::support::ShellPath;
using skx::support::ShellQuoted;

class OutputMenuScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string work = folder_.path();
    ASSERT_EQ(skx::support::RunDataFolderTool(work, "create data").status, 0);
    ASSERT_EQ(
        skx::support::LoadTableFiles(work, skx::support::FixturePath("scenarios/scored-singles")),
        std::vector<std::string>{});
    const fs::path reports = skx::os::NativePath(skx::support::SourcePath("reports"));
    fs::copy(reports, folder_.Native("reports"), fs::copy_options::recursive);
    fs::create_symlink(skx::os::NativePath(skx::support::ToolPath("test-viewer")),
                       folder_.Native("Lomix"));
    ASSERT_EQ(mkdir(folder_.Native("runtime").c_str(), 0700), 0);
  }
  CommandOutput Play(const std::string& script, const std::string& viewerStatus) {
    folder_.Write("script.txt", script);
    return skx::support::RunCommand("XDG_RUNTIME_DIR=" + ShellPath(folder_.File("runtime")) +
                                    " SKX_TEST_VIEWER_STATUS=" + viewerStatus + " " +
                                    ShellPath(skx::support::ToolPath("ui-tool")) + " --workdir " +
                                    ShellPath(folder_.path()) + " " +
                                    ShellPath(folder_.File("script.txt")) + " 2>&1");
  }
  std::vector<std::string> Dump() const {
    std::vector<std::string> lines;
    if (!fs::exists(folder_.Native("viewer-dump.tsv"))) return lines;
    std::string text = folder_.Read("viewer-dump.tsv");
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos;
         start = end + 1)
      lines.push_back(text.substr(start, end - start));
    return lines;
  }
  skx::support::TempFolder folder_;
};

// Entries of the senior men's short program through the print dialog.
const char* const kEntriesJob =
    "menu 60011\n"
    "select 1092 0\n"
    "select 1093 0\n"
    "select 1094 1\n"
    "press 1\n"
    "expect-text 8040 \"Entries\"\n"
    "expect-checked 2222 1\n"
    "replace 2203 \"Unofficial\"\n"
    "press 1\n";

TEST_F(OutputMenuScenario, BuiltInMenuJobThroughPrintDialogToTheViewer) {
  const std::string script =
      // One item of each of the nine popups, and "Warmup Printer" outside them.
      "expect-menu 60011 enabled\nexpect-menu 60031 enabled\nexpect-menu 60041 enabled\n"
      "expect-menu 60051 enabled\nexpect-menu 60071 enabled\nexpect-menu 60081 enabled\n"
      "expect-menu 60091 enabled\nexpect-menu 60101 enabled\nexpect-menu 60111 enabled\n"
      "expect-menu 60113 enabled\n" +
      std::string(kEntriesJob) +
      "window OUTPUT_SERVER_DLG\n"
      "expect-cell 2318 0 0 \"Entries\"\n"
      "expect-cell 2318 0 2 \"Printer\"\n"
      "wait 4600\n"
      "expect-cell 2318 0 0 \"\"\n";
  const CommandOutput run = Play(script, "3");
  ASSERT_EQ(run.status, 0) << run.out;
  const std::string ini = folder_.Read("QEVSkorix.INI");
  EXPECT_NE(ini.find("OM01101=O,Entries,1,Dialog"), std::string::npos);
  EXPECT_NE(ini.find("OM11301=O,WarmupPrinter,1,Printer"), std::string::npos);
  const std::vector<std::string> dump = Dump();
  ASSERT_EQ(dump.size(), 1u);
  EXPECT_EQ(dump[0],
            folder_.File("reports/RpXiEn/Entries.RPT") +
                "\t({PAR.CAT_ID} = 1) and ({PAR.PAR_STAT} <> 'W')\tST2026_SeniorMen_SP_Entries.pdf"
                "\tMessageLine1='Unofficial'\tMessageLine2=''\tReportFlag=''\tReportFlag2=''"
                "\tCorrection=0\tVersion=1\tExtRef='ST2026_Senior Men'\tTestFlag=0"
                "\tRevisedFlag=0\t\t\t\t\t\t\t\t\t\t\tP");
}

TEST_F(OutputMenuScenario, AViewerEndingWithoutStatusFailsAndTheNextJobRuns) {
  const std::string script = std::string(kEntriesJob) + kEntriesJob +
                             "window OUTPUT_SERVER_DLG\n"
                             "expect-rows 2318 1000\n"
                             "wait 8600\n"
                             "expect-cell 2318 0 0 \"\"\n";
  const CommandOutput run = Play(script, "none");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(Dump().size(), 2u);
}

// Whoever reads the program's output through a pipe sees its end when the
// program ends, a viewer left open or not.
TEST_F(OutputMenuScenario, AViewerLeftOpenHoldsNothingOfTheProgramsOutput) {
  const std::string hold = folder_.File("viewer.hold");
  const std::string ended = folder_.File("ended");
  folder_.Write("viewer.hold", "");
  // The run ends once the viewer has taken its job (it ends with the run).
  folder_.Write("script.txt", std::string(kEntriesJob) +
                                  "expect-log \"Report viewer: Processing jobno\" 60000\n"
                                  "expect-file viewer-dump.tsv 60000\n");
  const std::string command =
      "XDG_RUNTIME_DIR=" + ShellPath(folder_.File("runtime")) +
      " SKX_TEST_VIEWER_HOLD=" + ShellPath(hold) + " " +
      ShellPath(skx::support::ToolPath("ui-tool")) + " --workdir " + ShellPath(folder_.path()) +
      " " + ShellPath(folder_.File("script.txt")) + " 2>&1; echo $? >" + ShellPath(ended);
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  // Reads until the end of the output, or until a minute after the run ended.
  std::string out;
  bool end = false;
  std::optional<std::chrono::steady_clock::time_point> runEnded;
  for (;;) {
    pollfd ready{fileno(pipe), POLLIN, 0};
    if (poll(&ready, 1, 100) > 0) {
      char bytes[4096];
      const ssize_t n = read(fileno(pipe), bytes, sizeof bytes);
      if (n <= 0) {
        end = true;
        break;
      }
      out.append(bytes, static_cast<size_t>(n));
      continue;
    }
    if (!fs::exists(skx::os::NativePath(ended))) continue;
    if (!runEnded) runEnded = std::chrono::steady_clock::now();
    if (std::chrono::steady_clock::now() - *runEnded > std::chrono::minutes(1)) break;
  }
  fs::remove(skx::os::NativePath(hold));  // the viewer ends
  pclose(pipe);
  EXPECT_TRUE(end) << "the output stayed open after the run ended:\n" << out;
  EXPECT_EQ(folder_.Read("ended"), "0\n") << out;
  EXPECT_EQ(Dump().size(), 1u);
}

// A viewer the program left open ends with the tool that ran the program:
// nothing of the run is left running.
TEST_F(OutputMenuScenario, AViewerLeftOpenEndsWithTheTool) {
  const std::string hold = folder_.File("viewer.hold");
  folder_.Write("viewer.hold", "");
  folder_.Write("script.txt", std::string(kEntriesJob) +
                                  "expect-log \"Report viewer: Processing jobno\" 60000\n");
  const pid_t tool = skx::support::StartProcessGroup(
      "exec env XDG_RUNTIME_DIR=" + ShellPath(folder_.File("runtime")) + " SKX_TEST_VIEWER_HOLD=" +
      ShellPath(hold) + " " + ShellPath(skx::support::ToolPath("ui-tool")) + " --workdir " +
      ShellPath(folder_.path()) + " " + ShellPath(folder_.File("script.txt")) + " >" +
      ShellPath(folder_.File("run.out")) + " 2>&1");
  ASSERT_GT(tool, 0);
  int status = 0;
  ASSERT_EQ(waitpid(tool, &status, 0), tool);
  // The program started the viewer before it logged that line's end.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << folder_.Read("run.out");
  EXPECT_TRUE(
      skx::support::WaitUntil([&] { return skx::support::ProcessGroupMembers(tool).empty(); }, 60));
  fs::remove(skx::os::NativePath(hold));
  skx::support::KillProcessGroup(tool);  // what the run left behind
}

}  // namespace
