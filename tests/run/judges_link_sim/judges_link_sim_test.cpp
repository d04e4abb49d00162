// The judges' system link against the simulator of the judges' scoring
// system, on each kind of line, with the small event's Senior Men short
// program open in the run window. What the simulator receives is compared
// with a golden transcript (SKX_UPDATE_GOLDEN=1 writes them anew).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "core/block/competition_block.h"
#include "core/util/text_copy.h"
#include "judges_sim/judges_sim_run.h"
#include "platform/os/clock.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "platform/ui/dialog.h"
#include "platform/ui/messages.h"
#include "platform/ui/messaging.h"
#include "platform/uitest/driver.h"
#include "run/judges_link/judges_lines.h"
#include "run/judges_link/link_output.h"
#include "run/judges_link/performance_sync.h"
#include "run/judges_link/pump_until.h"
#include "run/judges_link/scoreboard_lines.h"
#include "run/judges_link/single_lines.h"
#include "run/window/neighbour_calls.h"
#include "run/window/run_window.h"
#include "scoring/elements/element_list_load.h"
#include "setup/scenario_folder.h"
#include "setup/selection/selection_lists.h"
#include "support/build_folders.h"
#include "support/file_bytes.h"
#include "support/loopback.h"
#include "support/run_command.h"

namespace skx::run {
namespace {

const std::string kScenarios = skx::support::SourcePath("tests/run/judges_link_sim/scenarios");

using judges_sim::Sim;

class JudgesLinkSimTest : public skx::testing::SmallEventTest {
 protected:
  void SetUp() override {
    SmallEventTest::SetUp();
    ASSERT_GT(scoring::LoadElementList(), 0);
    CopyText(IniFilePath, folder_.File("QEVSkorix.INI").c_str());
    NeighbourCalls calls = Neighbours();
    calls.judgesScoreboardCommand = [](char letter) { (void)IRJudgeScoreboardCommand(letter); };
    calls.runningTimeLine = [](int cleared) { SendRunningTimeLine(cleared); };
    SetNeighbourCalls(calls);
    SetJudgesWait([](int) {});
    ForgetRunningTimeLine();
    SetJudgesLineMirror([this](const std::string& line) { received_.push_back(line); });
  }
  void TearDown() override {
    if (ui::Window* window = ui::FindDialogByTemplate("RUNEVENT")) {
      driver_.ExpectBox("Close Competition", ui::kIdYes);
      driver_.Click(window, ui::kIdCancel);
    }
    CloseIRJudge();
    SetJudgesLineMirror(nullptr);
    SetNeighbourCalls({});
    SetJudgesWait(nullptr);
    SmallEventTest::TearDown();
  }

  void Ini(const std::string& key, const std::string& value) {
    ASSERT_TRUE(os::IniWriteString(IniFilePath, "IRJudge1", key, value));
  }

  bool PumpUntil(const std::function<bool()>& condition) {
    return testing::PumpUntil(driver_, condition, 20);
  }

  std::string WaitForReady(Sim& sim, const std::string& path) {
    std::string text;
    PumpUntil([&] {
      text = support::ReadFileBytes(path);
      return !text.empty() || sim.Done();
    });
    return text.substr(0, text.find('\n'));
  }

  std::string SimArguments(const std::string& mode, const std::string& scenario) {
    return mode + " --no-times --ready " + support::ShellPath(folder_.File("ready")) +
           " --transcript " + support::ShellPath(folder_.File("transcript")) + " " +
           support::ShellPath(kScenarios + "/" + scenario + ".sim");
  }

  // The Senior Men short program in the run window, from its first entry.
  void OpenShortProgram() {
    driver_.OnDialog("SELECT_SCP", [&](ui::Window* d) {
      driver_.SelectIndex(d, setup::SEGMENT_LIST_ID, 1);
      driver_.Click(d, ui::kIdOk);
    });
    driver_.OnDialog("SELECT_PART", [&](ui::Window* d) {
      driver_.SelectIndex(d, 1090, 0);
      driver_.Click(d, ui::kIdOk);
    });
    StartRunEvent(RUN_COMMAND_SCORING_SYSTEM);
    driver_.Pump();
  }

  // The short program in the run window, then its judges' line opened on the
  // pseudo-terminal the simulator offers: a competitor is on the ice before
  // the bytes waiting on the line are read.
  void OpenSerialLine(Sim& sim) {
    const std::string device = WaitForReady(sim, folder_.File("ready"));
    ASSERT_FALSE(device.empty()) << sim.Wait().out;
    OpenShortProgram();
    Ini("Portnum", "1");
    Ini("Device", device);
    ASSERT_EQ(OpenIRJudge(0), 0);
  }

  // The run window's panel off, as closing the segment sends it.
  void PanelOff() { (void)IRJudgeScoreboardCommand('B'); }

  void ExpectTranscript(Sim& sim, const std::string& scenario) {
    ASSERT_TRUE(PumpUntil([&] { return sim.Done(); }));
    const support::CommandOutput& result = sim.Wait();
    EXPECT_EQ(result.status, 0) << result.out;
    const std::string text = support::ReadFileBytes(folder_.File("transcript"));
    const std::string path = kScenarios + "/" + scenario + ".transcript";
    if (const char* update = std::getenv("SKX_UPDATE_GOLDEN"); update && *update == '1')
      std::ofstream(os::NativePath(path), std::ios::binary) << text;
    EXPECT_EQ(text, support::ReadFileBytes(path)) << path;
  }

  // Waits until the program has taken the line from the judges' system.
  bool Received(const std::string& line) {
    return PumpUntil(
        [&] { return std::find(received_.begin(), received_.end(), line) != received_.end(); });
  }

  ui::testing::UiDriver driver_;
  std::vector<std::string> received_;
};

TEST_F(JudgesLinkSimTest, ClientLineInitResyncElementsPanelAndRunningTime) {
  Sim sim(SimArguments("--listen 0", "client_line"));
  const std::string port = WaitForReady(sim, folder_.File("ready"));
  ASSERT_FALSE(port.empty()) << sim.Wait().out;
  Ini("Portnum", "1");
  Ini("IPAddress", "127.0.0.1");
  Ini("IPPort", port);
  ASSERT_EQ(OpenIRJudge(0), 0);
  ASSERT_EQ(IRJudgeOpenLines, 1);
  OpenShortProgram();
  block::LiveScoreRecord& live = *block::Live;
  ASSERT_TRUE(Received("M01027.30"));
  EXPECT_EQ(live.GoeMarks[0][0], 7);
  EXPECT_EQ(live.ComponentMarks[1][0], block::COMPONENT_EMPTY);
  CopyText(live.ClockText, "0:05");
  SendRunningTimeLine(0);
  SendRunningTimeLine(0);
  CopyText(live.ClockText, "0:06");
  SendRunningTimeLine(0);
  ASSERT_EQ(NextCompetitorQuietly(), 1);
  PanelOff();
  ExpectTranscript(sim, "client_line");
}

TEST_F(JudgesLinkSimTest, ServerLineAfterRestart) {
  Ini("Portnum", "1");
  Ini("IPServer", "1");
  const int port = support::FreeLoopbackPort();
  Ini("IPPort", std::to_string(port));
  ASSERT_EQ(OpenIRJudge(0), 0);
  EXPECT_EQ(IRJudgeOpenLines, 0);  // a server line waits for the restart
  OpenShortProgram();
  RestartIRJudge();
  ASSERT_EQ(IRJudgeOpenLines, 1);
  block::LiveScoreRecord& live = *block::Live;
  live.GoeMarks[0][0] = 5;
  Sim sim(SimArguments("--connect 127.0.0.1:" + std::to_string(port), "server_line"));
  ASSERT_TRUE(PumpUntil([] { return IRJudgeLineChannel(0)->linkUp > 0; }));
  ResyncIRJudge();  // the operator's "Resend data"
  ASSERT_TRUE(Received("?R01"));
  PanelOff();
  ExpectTranscript(sim, "server_line");
}

TEST_F(JudgesLinkSimTest, SerialLineOnAPseudoTerminal) {
  Sim sim(SimArguments("--pty", "serial_line"));
  ASSERT_NO_FATAL_FAILURE(OpenSerialLine(sim));
  ASSERT_EQ(IRJudgeOpenLines, 1);
  block::LiveScoreRecord& live = *block::Live;
  ASSERT_TRUE(Received("X"));
  EXPECT_EQ(live.GoeMarks[1][0], 3);
  EXPECT_EQ(live.GoeMarks[2][0], block::GOE_EMPTY);  // ended by LF alone
  PanelOff();
  ExpectTranscript(sim, "serial_line");
}

// The line is opened again (as the reconnect timer of another line does)
// while half a line of the old port is read.
TEST_F(JudgesLinkSimTest, SerialLineOpenedAgainDropsItsUnfinishedLine) {
  Sim sim(SimArguments("--pty", "serial_reopen"));
  ASSERT_NO_FATAL_FAILURE(OpenSerialLine(sim));
  ASSERT_TRUE(Received("X"));
  (void)ui::SendMessage(JudgeOutWindow, ui::kMsgTimer, RECONNECT_TIMER_ID, 0);
  PanelOff();
  ASSERT_TRUE(Received("M01027.25"));
  EXPECT_EQ(block::Live->ComponentMarks[1][0], 725);
  PanelOff();
  ASSERT_TRUE(PumpUntil([&] { return sim.Done(); }));
  EXPECT_EQ(sim.Wait().status, 0) << sim.Wait().out;
}

}  // namespace
}  // namespace skx::run
