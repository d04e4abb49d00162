/*
 * Checks the queue of commands for a terminal and the two helpers that test a computer name and
 * turn it into a binding string. The ring test runs on one thread, so it calls the waiting methods
 * only where they can return at once.
 */
#include "run/terminals/command_ring.h"

#include <gtest/gtest.h>

#include "run/terminals/computer_name.h"
#include "run/terminals/terminal_transport.h"

namespace skx::run {
namespace {

TEST(CommandRing, Holds99CommandsAndWrapsAtItsLastSlot) {
  CommandRing ring;
  // One slot stays free, so 100 slots take 99 commands and the next Put is refused without moving
  // the write index.
  for (int i = 0; i < TERMINAL_RING_SLOTS - 1; ++i) {
    ASSERT_TRUE(ring.Put(static_cast<uint8_t>(i % 5 + 1))) << i;
  }
  EXPECT_FALSE(ring.Put(3));
  EXPECT_EQ(ring.WriteIndex(), 99);
  for (int i = 0; i < TERMINAL_RING_SLOTS - 1; ++i) {
    ASSERT_EQ(ring.WaitFront(), i % 5 + 1) << i;
    ring.PopFront();
  }
  ring.WaitEmpty();
  // This command goes into slot 99 and the next one into slot 0, which leaves the write index at
  // 1.
  ASSERT_TRUE(ring.Put(4));
  ASSERT_TRUE(ring.Put(5));
  EXPECT_EQ(ring.WriteIndex(), 1);
  EXPECT_EQ(ring.WaitFront(), 4);
  ring.PopFront();
  EXPECT_EQ(ring.WaitFront(), 5);
  ring.PopFront();
  EXPECT_EQ(ring.ReadIndex(), 1);

  // WaitFront would block on the empty ring; after Stop it returns -1, which is no command.
  ring.Stop();
  EXPECT_EQ(ring.WaitFront(), -1);
  ring.Reset();
  EXPECT_EQ(ring.ReadIndex(), 0);
  EXPECT_EQ(ring.WriteIndex(), 0);
}

TEST(TerminalComputerName, OnlyHostNamesOfUpTo16Characters) {
  struct Case {
    std::string name;
    bool accepted;
  };
  for (const Case& c :
       {Case{"judge-4.local", true}, Case{"J1", true}, Case{"abcdefghijklmnop", true},
        Case{"abcdefghijklmnopq", false}, Case{"", false}, Case{"a\nb", false}, Case{"ab]", false},
        Case{"a b", false}, Case{"a=b", false},
        Case{"j\xfc"
             "ri",
             false},
        Case{std::string("a\0b", 3), false}}) {
    // The name is passed with its length, so the zero byte inside the last case reaches the check
    // instead of ending the name early.
    EXPECT_EQ(IsTerminalComputerName(c.name.data(), c.name.size()), c.accepted) << c.name;
  }
}

TEST(TerminalBinding, NamesTheComputerAndTheTerminalsEndpoint) {
  EXPECT_EQ(ComposeTerminalBinding("judge1"), "ncacn_ip_tcp:judge1[25112]");
  EXPECT_EQ(ComposeTerminalBinding(""), "");
}

}  // namespace
}  // namespace skx::run
