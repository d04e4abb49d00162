// The output server in the running program (ui-tool), fed by output-tool as
// a job writer outside the program, with a stub "Pelmatic" first on PATH
// that records its arguments.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/paths.h"
#include "support/background_tool.h"
#include "support/build_folders.h"
#include "support/data_folder_tool.h"
#include "support/file_bytes.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using skx::support::ShellPath;
using skx::support::ShellQuoted;

std::string LogText(const std::string& folder) {
  std::string all;
  const std::string logs = skx::os::NativePath(folder);
  if (!fs::exists(logs)) return all;
  for (const auto& file : fs::directory_iterator(logs)) {
    std::ifstream in(file.path());
    std::stringstream text;
    text << in.rdbuf();
    all += text.str();
  }
  return all;
}

// The state letter of each row, in record order ("SRE..."): the fourth
// column of the dump (_RECNO, _DELETED, OQU_ID, OQU_STAT).
std::string States(const std::string& work) {
  const auto dump = skx::support::RunTool("xbase-tool", "dump " + ShellPath(work + "/OQU.dbf"));
  std::istringstream lines(dump.out);
  std::string line, states;
  std::getline(lines, line);  // the column names
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string field;
    for (int i = 0; i < 4 && std::getline(fields, field, ','); ++i) {
    }
    states += field.empty() ? '?' : field[0];
  }
  return states;
}

bool WaitFor(const std::function<bool()>& done, int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

// The same in a plain working folder and in one whose name holds a letter
// the file system spells otherwise than the program.
class OutputServerProgram : public ::testing::TestWithParam<const char*> {};

TEST_P(OutputServerProgram, OutsideRowsAreServedAndASecondInstanceLeavesTheQueueAlone) {
  skx::support::TempFolder folder;
  // The working folder's program text, and its native spelling for the file system.
  const std::string work = folder.File(GetParam());
  const auto native = [&work](const std::string& name) {
    return skx::os::NativePath(name.empty() ? work : work + "/" + name);
  };
  fs::create_directories(native(""));
  const auto write = [&work](const std::string& name, const std::string& bytes) {
    skx::support::WriteFileBytes(work + "/" + name, bytes);
  };
  setenv("HOME", native("").c_str(), 1);
  setenv("XDG_CONFIG_HOME", native("config").c_str(), 1);
  ASSERT_EQ(skx::support::RunDataFolderTool(work, "create data").status, 0);
  ASSERT_EQ(
      skx::support::LoadTableFiles(work, skx::support::FixturePath("scenarios/scored-singles")),
      std::vector<std::string>{});
  const fs::path reports = skx::os::NativePath(skx::support::SourcePath("reports"));
  fs::copy(reports, native("reports"), fs::copy_options::recursive);
  // The test viewer as Lomix: it reports success for every job it is given.
  fs::create_symlink(skx::os::NativePath(skx::support::ToolPath("test-viewer")), native("Lomix"));
  ASSERT_EQ(mkdir(native("runtime").c_str(), 0700), 0);
  setenv("XDG_RUNTIME_DIR", native("runtime").c_str(), 1);
  fs::create_directories(native("pdf"));
  fs::create_directories(native("bin"));
  write("pdf/a.pdf", "%PDF-1.4\n");
  write("pdf/r.txt", "first@@\nsecond\n");
  write("outside.txt", "x");
  write("QEVSkorix.INI", "[Messages]\nPdfFilePath=" + work + "/pdf\n");
  write("bin/Pelmatic",
        "#!/bin/sh\nprintf '%s\\n' \"$@\" >> " + ShellPath(work + "/pelmatic.txt") + "\n");
  ASSERT_EQ(chmod(native("bin/Pelmatic").c_str(), 0755), 0);
  setenv("PATH", (native("bin") + ":" + std::getenv("PATH")).c_str(), 1);
  folder.Write("first.txt",
               "expect-log \"OutputServer: Started!\" 30000\n"
               "expect-log \"OutputServer: OutQueue in Use!\" 60000\n");
  folder.Write("second.txt", "expect-log \"OutputServer: OutQueue in Use!\" 30000\n");
  const std::string ui = "--workdir " + ShellPath(work) + " ";
  skx::support::BackgroundTool first("ui-tool", ui + ShellPath(folder.File("first.txt")));
  ASSERT_TRUE(WaitFor(
      [&] { return LogText(work + "/Logs").find("OutputServer: Started!") != std::string::npos; },
      30000));

  auto add = [&](const std::string& fields) {
    return skx::support::RunTool("output-tool", ui + "oqu-add " + fields).status;
  };
  // Taken on the next one-second tick; the bound leaves room for a loaded machine.
  ASSERT_EQ(add("OQU_OPROC=1"), 0);
  EXPECT_TRUE(WaitFor([&] { return States(work) == "S"; }, 5000)) << States(work);
  ASSERT_EQ(add("OQU_OPROC=3 OQU_OPOSTP=3 OQU_OPRTN=P1 OQU_ONCOP=2 OQU_OFILE=" +
                ShellPath(work + "/pdf/a.pdf")),
            0);
  ASSERT_EQ(add("OQU_OPROC=3 OQU_OPOSTP=3 OQU_OFILE=../x"), 0);
  ASSERT_EQ(add("OQU_OPROC=3 OQU_OPOSTP=1 OQU_OFILE=" + ShellPath(work + "/outside.txt")), 0);
  ASSERT_EQ(
      add("OQU_OPROC=3 OQU_OPOSTP=2 OQU_OPRTN=T1 OQU_OFILE=" + ShellPath(work + "/pdf/r.txt")), 0);
  // A report row runs through the report queue and the viewer like a menu job;
  // one for another data folder does not run.
  const std::string report = "OQU_OPROC=2 OQU_RPID=0 OQU_RPLVL=2 OQU_ODEST=P EVT_ID=1 CAT_ID=1 ";
  ASSERT_EQ(add(report + "OQU_DATAD=" + ShellPath(work + "/data")), 0);
  ASSERT_EQ(add(report + "OQU_DATAD=" + ShellPath(work + "/pdf")), 0);
  EXPECT_TRUE(WaitFor([&] { return States(work) == "SSEESSE"; }, 30000)) << States(work);

  const auto second = skx::support::RunCommand(ShellPath(skx::support::ToolPath("ui-tool")) + " " +
                                               ui + ShellPath(folder.File("second.txt")) + " 2>&1");
  EXPECT_EQ(second.status, 0) << second.out;
  EXPECT_EQ(first.Wait().status, 0) << first.Wait().out;
  // Pelmatic was handed the file's native name.
  EXPECT_EQ(skx::support::ReadFileBytes(work + "/pelmatic.txt"),
            fs::canonical(native("pdf/a.pdf")).string() + "|PRINT|P1|2\n");
  EXPECT_EQ(skx::support::ReadFileBytes(work + "/pdf/r.txt"), "firstsecond\r\n");
  const std::string log = LogText(work + "/Logs");
  EXPECT_EQ(log.find("could not be joined"), std::string::npos) << log;
  EXPECT_NE(log.find("OutputServer: Add jobno 2"), std::string::npos);
  EXPECT_NE(log.find("OutputServer: jobno 3: file ../x leaves its folder!"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Folders, OutputServerProgram, ::testing::Values("wa", "w\xE9"));

}  // namespace
