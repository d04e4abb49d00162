/*
 * Follows commands from registration through a terminal's ring and send thread to the calls
 * recorded by the fake transport. Registering a terminal binds it, writes its INI key and queues
 * the whole block, so that block is the first call in the counts below. WaitUntilSent lets the
 * send thread catch up before a test looks at the calls. Where commands must pile up, the gate is
 * closed before the terminal registers.
 */
#include "run/terminals/terminal_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/settings.h"
#include "link_fixture.h"
#include "platform/os/ini.h"

namespace skx::run::test {
namespace {

TEST_F(TerminalLinkTest,
       RegisteringBindsWritesTheClientKeyAndSendsTheWholeBlockToThatTerminalOnly) {
  // The name arrives as counted characters without an end.
  const char name[] = {'j', 'u', 'd', 'g', 'e', '-', '4'};
  // The array has 7 characters and no terminating zero, so the link has to go by the length.
  link_->RegisterTerminal(3, sizeof name, name);
  link_->WaitUntilSent(3);

  EXPECT_EQ(transport_->Bindings(), std::vector<std::string>{"ncacn_ip_tcp:judge-4[25112]"});
  // Terminals are counted from 0 in the code and from 1 in the INI key and the log, so index 3
  // becomes Client4.
  EXPECT_EQ(os::IniReadString(IniFilePath, "RPCCLIENTS", "Client4", ""), "judge-4");
  EXPECT_EQ(os::IniListKeys(IniFilePath, "RPCCLIENTS"), std::vector<std::string>{"Client4"});
  const std::vector<FakeCall> calls = transport_->Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].binding, "ncacn_ip_tcp:judge-4[25112]");
  EXPECT_EQ(calls[0].procedure, 1);
  EXPECT_EQ(calls[0].data, block_);
  for (int t = 0; t < TERMINAL_COUNT; ++t) EXPECT_EQ(link_->IsBound(t), t == 3) << t;
  EXPECT_EQ(link_->ComputerName(3), "judge-4");
  EXPECT_EQ(LinesWith("RpcServ: Register Computer name: judge-4 as Terminal 4"), 1);
}

TEST_F(TerminalLinkTest, NoCommandIsQueuedWhileNoTerminalIsBound) {
  for (int command = 1; command <= 5; ++command)
    EXPECT_EQ(link_->BroadcastTerminalCommand(command), 0);
  EXPECT_EQ(link_->QueueTerminalCommand(TERMINAL_CMD_LIVE, 3), 0);
  link_->RelayTerminalValue(7);
  EXPECT_TRUE(transport_->Bindings().empty());
  EXPECT_TRUE(transport_->Calls().empty());
  // A command for an unbound terminal is dropped without a log line, unlike one that a full ring
  // refuses.
  EXPECT_TRUE(LogLines().empty());
}

TEST_F(TerminalLinkTest, WithoutACallRuntimeARegistrationFailsToBindAndBroadcastsAreDropped) {
  // The fixture's link is taken down first, so that its threads are stopped before another link
  // takes its place.
  link_.reset();
  TerminalLinkServices services;  // the program's transport: none
  services.blockImage = [this] { return std::span<const char>(block_.data(), block_.size()); };
  link_ = std::make_unique<TerminalLink>(std::move(services));
  Register(0, "judge1");
  EXPECT_FALSE(link_->IsBound(0));
  EXPECT_EQ(Boxes(),
            std::vector<std::string>{"ERROR: RpcServ: Error Binding from String Binding!"});
  EXPECT_EQ(link_->BroadcastTerminalCommand(TERMINAL_CMD_BLOCK), 0);
  link_->WaitUntilSent(0);
  EXPECT_EQ(LinesWith("refused"), 0);
}

TEST_F(TerminalLinkTest, EachCommandCallsItsProcedureWithItsImage) {
  Register(2, "panel");
  link_->WaitUntilSent(2);
  live_->ClockText[0] = '4';
  EXPECT_EQ(link_->QueueTerminalCommand(TERMINAL_CMD_LIVE, 2), 0);
  EXPECT_EQ(link_->QueueTerminalCommand(TERMINAL_CMD_LIVE_STATE, 2), 0);
  EXPECT_EQ(link_->QueueTerminalCommand(TERMINAL_CMD_BLOCK_HEAD, 2), 0);
  // An unknown command is accepted like the others but ends without a call. That makes five calls
  // in all: the block of the registration, the live record, the live state, the block head and the
  // relayed value.
  EXPECT_EQ(link_->QueueTerminalCommand(9, 2), 0);  // no call
  link_->RelayTerminalValue(-7);
  link_->WaitUntilSent(2);

  const std::vector<FakeCall> calls = transport_->Calls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[1].procedure, 0);
  EXPECT_EQ(calls[1].data, LiveImage());
  EXPECT_EQ(calls[2].procedure, 2);
  EXPECT_EQ(calls[2].data, LiveImage());
  EXPECT_EQ(calls[3].procedure, 1);
  EXPECT_EQ(calls[3].data, block_.substr(0, BLOCK_HEAD));
  EXPECT_EQ(calls[4].procedure, 3);
  EXPECT_EQ(calls[4].value, -7);
  EXPECT_EQ(link_->RelayValue(), -7);
}

TEST_F(TerminalLinkTest, TheSendThreadsSendTheImagesTakenWhenTheCommandsWereQueued) {
  transport_->CloseGate();
  Register(0, "judge1");
  // By now the block with A at its start is held at the gate, so the change to b below can show up
  // only in the command queued after it.
  transport_->WaitForCalls(1);
  block_[0] = 'b';
  EXPECT_EQ(link_->QueueTerminalCommand(TERMINAL_CMD_BLOCK, 0), 0);
  const std::string queuedBlock = block_;
  live_->ElapsedSeconds = 1;
  EXPECT_EQ(link_->QueueTerminalCommand(TERMINAL_CMD_LIVE, 0), 0);
  const std::string queuedLive = LiveImage();
  transport_->OpenGate();
  // The user-interface thread goes on writing while the calls are made.
  for (int i = 0; transport_->Calls().size() < 3; ++i) {
    // The first byte runs from c to v and the seconds start at 100, so neither can equal the
    // queued values, b and 1. An image read at the time of the call would differ from the expected
    // one.
    block_[0] = static_cast<char>('c' + i % 20);
    live_->ElapsedSeconds = 100 + i;
  }
  link_->WaitUntilSent(0);

  const std::vector<FakeCall> calls = transport_->Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].data[0], 'A');
  EXPECT_EQ(calls[1].data, queuedBlock);
  EXPECT_EQ(calls[2].data, queuedLive);
}

TEST_F(TerminalLinkTest, BroadcastsWhileTheLiveRecordChangesReachEveryTerminal) {
  for (int t : {0, 5, 17}) Register(t, "t" + std::to_string(t));
  for (int i = 0; i < 60; ++i) {
    live_->ElapsedSeconds = i;
    // The block and 60 live records make 61 commands, which fit in a ring of 99 even if no call
    // has finished, so none may be refused.
    EXPECT_EQ(link_->BroadcastTerminalCommand(TERMINAL_CMD_LIVE), 0);
  }
  for (int t : {0, 5, 17}) {
    link_->WaitUntilSent(t);
    const std::string binding = "ncacn_ip_tcp:t" + std::to_string(t) + "[25112]";
    std::vector<FakeCall> mine;
    for (const FakeCall& call : transport_->Calls()) {
      if (call.binding == binding) mine.push_back(call);
    }
    ASSERT_EQ(mine.size(), 61u) << t;
    // The record has not changed since the last broadcast, so the last image must be the one with
    // 59 seconds.
    EXPECT_EQ(mine.back().data, LiveImage()) << t;
  }
  EXPECT_EQ(LinesWith("refused"), 0);
}

// A call that fails is repeated at once; one line tells how many attempts
// failed, and after eleven the command is dropped.
struct AttemptCase {
  int failures;
  int loggedLines;
  const char* line;
  std::vector<int> doneProcedures;  // the block of the registration, then the live record
  // Failed attempts count as well: 3 failures, the block and the live record make 5 calls. With 11
  // failures the block is dropped, so the live record alone is added and the total is 12, the same
  // as for 10 failures.
  size_t calls;
};

class TerminalAttemptTest : public TerminalLinkTest,
                            public ::testing::WithParamInterface<AttemptCase> {};

TEST_P(TerminalAttemptTest, FailedCallsAreRepeatedAndLoggedOnce) {
  const AttemptCase& c = GetParam();
  std::vector<TerminalCallStatus> codes(static_cast<size_t>(c.failures), 0x6BA);
  // The last failure gets a code of its own, which shows that the log line names the latest code
  // and not the first: 3 failures give 0x6BA, 0x6BA, 0x6BF and the line says 0x6bf.
  if (!codes.empty()) codes.back() = 0x6BF;
  transport_->FailNext(codes);
  Register(3, "judge4");
  link_->WaitUntilSent(3);
  EXPECT_EQ(link_->QueueTerminalCommand(TERMINAL_CMD_LIVE, 3), 0);
  // The first wait lets the block use up the scripted failures, so the live record queued after it
  // goes through at the first attempt.
  link_->WaitUntilSent(3);

  EXPECT_EQ(transport_->DoneProcedures(), c.doneProcedures);
  EXPECT_EQ(transport_->Calls().size(), c.calls);
  EXPECT_EQ(LinesWith("RpcServ ClientSendThread:"), c.loggedLines);
  if (c.line != nullptr) {
    EXPECT_EQ(LinesWith(c.line), 1);
  }
  EXPECT_TRUE(Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Attempts, TerminalAttemptTest,
    ::testing::Values(
        AttemptCase{0, 0, nullptr, {1, 0}, 2},
        AttemptCase{
            3,
            1,
            "RpcServ ClientSendThread: Terminal 4 Runtime reported exception 0x6bf = 1727 - "
            "3 cmd: 1",
            {1, 0},
            5},
        AttemptCase{10, 1, "exception 0x6bf = 1727 - 10 cmd: 1", {1, 0}, 12},
        AttemptCase{
            11,
            1,
            "RpcServ ClientSendThread: Terminal 4 Runtime reported exception 0x6bf = 1727 - "
            "11 cmd: 1",
            {0},
            12}),
    [](const ::testing::TestParamInfo<AttemptCase>& info) {
      return std::to_string(info.param.failures) + "Failures";
    });

TEST_F(TerminalLinkTest, AFullRingRefusesTheNextCommandAndLosesNoneOfThePendingOnes) {
  transport_->CloseGate();
  Register(8, "judge9");  // the block waits at the gate in its slot
  transport_->WaitForCalls(1);
  std::vector<int> expected = {1};
  // The block still occupies its slot while its call is held, so 98 more commands bring the ring
  // to its limit of 99.
  for (int i = 0; i < TERMINAL_RING_SLOTS - 2; ++i) {
    const int command = i % 2 == 0 ? TERMINAL_CMD_LIVE : TERMINAL_CMD_LIVE_STATE;
    EXPECT_EQ(link_->QueueTerminalCommand(command, 8), 0);
    expected.push_back(command == TERMINAL_CMD_LIVE ? 0 : 2);
  }
  EXPECT_EQ(LinesWith("refused"), 0);
  // The return value is 0 for a refused command too; the log line is the sign of the refusal. It
  // names terminal 9 for index 8.
  EXPECT_EQ(link_->QueueTerminalCommand(TERMINAL_CMD_RELAY, 8), 0);
  EXPECT_EQ(LinesWith("RpcServ: Terminal 9 has 99 commands pending, command 3 refused"), 1);

  transport_->OpenGate();
  link_->WaitUntilSent(8);
  // The ring has wrapped past its last slot and goes on in order.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(link_->QueueTerminalCommand(TERMINAL_CMD_BLOCK_HEAD, 8), 0);
    expected.push_back(1);
  }
  link_->WaitUntilSent(8);
  // The refused relay would appear as procedure 3. Its absence and the unchanged order show that
  // the full ring lost and overwrote nothing.
  EXPECT_EQ(transport_->DoneProcedures(), expected);
}

TEST_F(TerminalLinkTest, DeregisteringStopsTheTerminalAndReRegisteringStartsWithAnEmptyRing) {
  Register(3, "judge4");
  link_->WaitUntilSent(3);
  // An empty name is the request to deregister.
  link_->RegisterTerminal(3, 0, "");
  EXPECT_FALSE(link_->IsBound(3));
  EXPECT_EQ(LinesWith("RpcServ: Deregister Termninal 4"), 1);
  EXPECT_EQ(link_->BroadcastTerminalCommand(TERMINAL_CMD_LIVE), 0);
  link_->WaitUntilSent(3);
  // The single call is the block of the first registration; the broadcast after deregistering
  // added none.
  EXPECT_EQ(transport_->Calls().size(), 1u);

  // A new registration binds to the new name and starts over.
  Register(3, "judge4b");
  link_->WaitUntilSent(3);
  // Both calls are whole blocks, one for each registration. The live command sent in between is
  // not caught up on.
  EXPECT_EQ(transport_->DoneProcedures(), (std::vector<int>{1, 1}));
  EXPECT_EQ(transport_->Calls().back().binding, "ncacn_ip_tcp:judge4b[25112]");
  EXPECT_EQ(os::IniReadString(IniFilePath, "RPCCLIENTS", "Client4", ""), "judge4b");
}

TEST_F(TerminalLinkTest, ANameThatIsNoHostNameIsRefusedAndNeverReachesTheIniFile) {
  // The first name would start a new section if it were written to the INI file, and the last has
  // 18 characters, over the limit of 16.
  for (const std::string name : {"evil]\n[GENERAL", "two words", "judge\r", "a23456789012345678"}) {
    Register(3, name);
    EXPECT_FALSE(link_->IsBound(3)) << name;
  }
  // These names are valid, so the refusal comes from the terminal number. Together with the four
  // names above that makes the six log lines.
  Register(40, "judge41");
  Register(-1, "judge0");
  EXPECT_EQ(LinesWith("RpcServ: Register refused"), 6);
  EXPECT_TRUE(transport_->Bindings().empty());
  EXPECT_TRUE(os::IniListKeys(IniFilePath, "RPCCLIENTS").empty());
  EXPECT_TRUE(os::IniListKeys(IniFilePath, "GENERAL").empty());
}

TEST_F(TerminalLinkTest, ABindingThatCannotBeMadeLeavesTheTerminalWithoutCommands) {
  transport_->RefuseNextBinding();
  Register(1, "judge2");
  EXPECT_FALSE(link_->IsBound(1));
  EXPECT_EQ(Boxes(),
            std::vector<std::string>{"ERROR: RpcServ: Error Binding from String Binding!"});
  // The terminal is not bound after the failure, so the broadcast passes it by and no call is
  // made.
  EXPECT_EQ(link_->BroadcastTerminalCommand(TERMINAL_CMD_LIVE), 0);
  EXPECT_TRUE(transport_->Calls().empty());
  // The registration itself stands.
  EXPECT_EQ(os::IniReadString(IniFilePath, "RPCCLIENTS", "Client2", ""), "judge2");
}

}  // namespace
}  // namespace skx::run::test
