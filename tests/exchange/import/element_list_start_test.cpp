// The whole program on a new data folder: its first start reports the empty
// element list, Import reads the element list file, and the next start finds
// the list and reports nothing.
#include <gtest/gtest.h>

#include <string>

#include "import_test_folder.h"
#include "support/data_folder_tool.h"
#include "support/file_bytes.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace skx::exchange {
namespace {

using support::ShellPath;
using support::ShellQuoted;

const std::string kSwitches = " --switch /datadir:data --switch '/priority 4'";

// ui-tool on the script; the exit code, with standard error after a failure.
int PlayScript(const support::TempFolder& folder, const std::string& script, std::string* err) {
  folder.Write("start.script", script);
  const std::string errFile = folder.File("tool.err");
  const support::CommandOutput run = support::RunCommand(
      ShellPath(support::ToolPath("ui-tool")) + " --workdir " + ShellPath(folder.path()) +
      kSwitches + " " + ShellPath(folder.File("start.script")) + " 2>" + ShellPath(errFile));
  *err = support::ReadFileBytes(errFile);
  return run.status;
}

TEST(ElementListStart, ImportedListEndsTheEmptyListReport) {
  support::TempFolder folder;
  ASSERT_EQ(support::RunDataFolderTool(folder.path(), "create data").status, 0);
  std::string err;
  ASSERT_EQ(PlayScript(folder,
                       "box \"List of elements empty!\" OK\n"
                       "menu 40159\n"
                       "file " +
                           os::NativePath(ImportFixture("element_list.xml")) +
                           "\n"
                           "expect-log \"Finished import\" 5000\n"
                           "expect-row ELM ELM_ID=1 ELM_SNAME=3T \"ELM_NAME=Triple Toeloop\"\n"
                           "expect-row CFG 1 \"CFG_ELVER=ISU 2026/27\"\n",
                       &err),
            0)
      << err;
  // A box that no line answers would fail this run.
  EXPECT_EQ(PlayScript(folder, "expect-row ELM ELM_ID=3 ELM_SNAME=I\n", &err), 0) << err;
}

}  // namespace
}  // namespace skx::exchange
