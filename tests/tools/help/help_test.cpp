// The conventions every harness tool keeps: --help prints its usage on
// standard output with exit code 0, wherever the option stands, and the
// usage names --workdir, which every tool takes and its help describes; a
// data folder that is not there is named with how to make it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/file_bytes.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

// The usage lines: "usage: " and the lines indented under it.
std::string UsageLines(const std::string& help) {
  std::istringstream in(help);
  std::string usage, line;
  while (std::getline(in, line) &&
         (line.rfind("usage: ", 0) == 0 || (!usage.empty() && line.rfind(' ', 0) == 0)))
    usage += line + "\n";
  return usage;
}

TEST(ToolHelp, EveryToolPrintsItsUsageAndExitsZero) {
  for (const char* tool :
       {"cut-proxy", "datafolder-tool", "element-tool", "exchange-tool", "html-tool", "judges-sim",
        "osis-peer", "output-tool", "report-tool", "segment-tool", "verify-tool", "xbase-tool",
        "ui-tool"}) {
    for (const char* arguments : {"--help", "--workdir /nonexistent --help extra"}) {
      SCOPED_TRACE(std::string(tool) + " " + arguments);
      const skx::support::CommandOutput run = skx::support::RunTool(tool, arguments);
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.out.rfind("usage: ", 0), 0u) << run.out;
      EXPECT_NE(run.out.find(tool), std::string::npos) << run.out;
      EXPECT_NE(UsageLines(run.out).find("[--workdir DIR]"), std::string::npos) << run.out;
    }
  }
}

// A tool that reads a data folder refuses one that is not there with the
// folder's name and how to make it, and leaves the working folder as it was:
// no data folder, no tables, no Logs.
TEST(ToolDataFolder, AMissingOneIsNamedWithHowToMakeIt) {
  skx::support::TempFolder work;
  std::ofstream(work.path() + "/nat.tsv") << "NAT_ID\tNAT_QEV\n\tSUI\n";
  const std::string says = "the data folder " + work.path() +
                           "/data does not exist: make it first with datafolder-tool create "
                           "(here \"datafolder-tool --workdir " +
                           work.path() + " create data\") or by one start of the program on it\n";
  const auto before = skx::support::FolderContents(work.path());
  struct Case {
    const char* tool;
    const char* arguments;
  } const cases[] = {
      {"datafolder-tool", "load data NAT nat.tsv"},
      {"element-tool", "data 1 1 2 < /dev/null"},
      {"verify-tool", "data < /dev/null"},
      {"segment-tool", "data 1 1 2 --no-save"},
      {"output-tool", "data job 1 1 1 2"},
      {"exchange-tool", "data export nations nations.xml"},
      {"html-tool", "data page overview 1 1 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    const skx::support::CommandOutput run = skx::support::RunCommand(
        skx::support::ShellQuoted(skx::support::ToolPath(c.tool)) + " --workdir " +
        skx::support::ShellQuoted(work.path()) + " " + c.arguments + " 2>&1 >/dev/null");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, std::string(c.tool) + ": " + says);
    EXPECT_EQ(skx::support::FolderContents(work.path()), before);
  }
}

}  // namespace
