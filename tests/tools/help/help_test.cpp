// Every harness tool answers --help with its usage on standard output and
// exit code 0, wherever the option stands.
#include <gtest/gtest.h>

#include <string>

#include "support/run_command.h"

namespace {

TEST(ToolHelp, EveryToolPrintsItsUsageAndExitsZero) {
  for (const char* tool : {"datafolder-tool", "element-tool", "exchange-tool", "judges-sim",
                           "report-tool", "segment-tool", "verify-tool", "xbase-tool", "ui-tool"}) {
    for (const char* arguments : {"--help", "--workdir /nonexistent --help extra"}) {
      SCOPED_TRACE(std::string(tool) + " " + arguments);
      const skx::support::CommandOutput run = skx::support::RunTool(tool, arguments);
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.out.rfind("usage: ", 0), 0u) << run.out;
      EXPECT_NE(run.out.find(tool), std::string::npos) << run.out;
    }
  }
}

}  // namespace
