// The results program and judges-sim on a TCP line while the run window's
// dialogs are used: Edit Elements sends the changed element to the judges'
// system, while Send Judges, Send Victory Ceremony and Select Text issue
// letters that no judges' line carries.
#include <gtest/gtest.h>

#include <string>

#include "judges_sim_run.h"
#include "support/build_folders.h"
#include "support/loopback.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

using skx::support::CommandOutput;
using skx::support::ShellPath;
using skx::support::ShellQuoted;

// The expect-log line holds back the edits until a message from the judges' system has been
// logged, so the changed element has a working line to go out on. Each expect-scoreboard checks
// the letter and number straight after the press that issues them: J 18 for one seat, then J -1
// for all judges.
constexpr const char* kRunScript = R"(menu 40010
select 1094 1          # Short Program
press 1
select 1090 0
press 1
wait-window RUNEVENT
expect-log "FromIVR >E013A<" 30000
wait 200
press 2009             # Elements: element 2 becomes 2A and is sent
replace 4402 2A
press 1
box "Saving data overwrites data of the scoring system" Yes
box "Send changes to scoring system?" Yes
press 2005             # Send Judges: a seat, then all judges
press 2531
expect-scoreboard J 18
press 2437
expect-scoreboard J -1
press 1
press 2469             # Victory ceremony: silver
press 2911
expect-scoreboard V 2
press 1
command 2940           # Text block
select-text 2939 "Trailer"
press 1
expect-scoreboard T 99
wait 1000
press 2
box "Close Competition" Yes
)";

TEST(RunDialogsOnJudgesLine, OnlyTheElementUpdateGoesOut) {
  skx::support::TempFolder folder;
  const std::string work = folder.File("work");
  // Port 0 lets the system pick a free port, so the simulator must start first and its port be
  // read back before the INI text can name it.
  judges_sim::Sim sim(
      "--listen 0 --link-timeout 60000 --no-times --ready " + ShellPath(folder.File("ready")) +
      " --transcript " + ShellPath(folder.File("transcript")) + " " +
      ShellPath(skx::support::SourcePath("tests/judges_sim/scenarios/run_dialogs.sim")));
  const std::string port = judges_sim::WaitForReady(folder.File("ready"));
  ASSERT_FALSE(port.empty());
  // PrepareInstanceFolder returns an error text, so the empty string means success.
  ASSERT_EQ(skx::support::PrepareInstanceFolder(
                work, "[IRJudge1]\nPortnum=1\nIPAddress=127.0.0.1\nIPPort=" + port + "\n"),
            "");
  folder.Write("run.script", kRunScript);
  const CommandOutput run = skx::support::RunCommand(
      ShellPath(skx::support::ToolPath("ui-tool")) + " --fake-clock --timeout 100 --workdir " +
      ShellPath(work) + " " + ShellPath(folder.File("run.script")) + " 2>&1");
  // Waited for only after ui-tool has ended, because the simulator has to serve the line
  // throughout the run.
  const CommandOutput& simulated = sim.Wait();
  EXPECT_EQ(run.status, 0) << run.out;
  // No message is compared here: what went over the line is judged by the simulator's exit status,
  // and the transcript is read only on failure.
  EXPECT_EQ(simulated.status, 0) << simulated.out << folder.Read("transcript");
}

}  // namespace
