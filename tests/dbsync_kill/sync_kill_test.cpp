// A receiving instance of the program killed with SIGKILL at random moments
// while changes come in, and opened again each time: every change it
// confirmed is in its tables once, and the next open leaves the tables
// sound. The program runs under ui-tool; dbsync_cuts plays the sending peer
// and does the killing.
#include <gtest/gtest.h>

#include "support/build_folders.h"
#include "support/run_command.h"

namespace {

TEST(SyncKill, AReceiverKilledWhileChangesComeInKeepsEveryChangeItConfirmed) {
  const skx::support::CommandOutput run = skx::support::RunCommand(
      skx::support::ShellPath(skx::support::BuildPath("bench/dbsync_cuts/dbsync_cuts")) +
      " kills --kills 4 --changes 400 2>&1");
  EXPECT_EQ(run.status, 0) << run.out;
}

}  // namespace
