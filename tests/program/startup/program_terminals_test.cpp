/*
 * Checks that broadcasts sent through the installed terminal link bypass the recorded neighbour
 * calls and leave no terminal bound.
 */
#include "program/startup/program_terminals.h"

#include <gtest/gtest.h>

#include "core/block/competition_block.h"
#include "run/window/neighbour_calls.h"

namespace skx {
namespace {

TEST(ProgramTerminals, TheRunWindowsBroadcastsReachTheLinkAndAreDroppedWithoutATerminal) {
  ASSERT_EQ(block::AllocateCompetitionBlock(), 0);
  InstallTerminalLink();
  (void)run::TakeNeighbourCalls();
  for (int command = 1; command <= 5; ++command) run::Neighbours().terminalBroadcast(command);
  EXPECT_TRUE(run::TakeNeighbourCalls().empty());
  for (int t = 0; t < run::TERMINAL_COUNT; ++t) EXPECT_FALSE(ProgramTerminals().IsBound(t)) << t;
  // The neighbour calls outlive the test, so it leaves default ones behind.
  run::SetNeighbourCalls({});
}

}  // namespace
}  // namespace skx
