// The conventions every harness tool keeps: --help prints its usage on
// standard output with exit code 0, wherever the option stands, and the
// usage names --workdir, which every tool takes and its help describes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/run_command.h"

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

}  // namespace
