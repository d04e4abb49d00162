// The whole program with the simulator of the judges' scoring system on a
// TCP line: a judge's help request turns the judge's slot blue, and the
// commands of the slot's menu reach the line as the judges' system reads
// them.
#include <gtest/gtest.h>

#include <string>

#include "judges_sim/judges_sim_run.h"
#include "support/build_folders.h"
#include "support/file_bytes.h"
#include "support/loopback.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

using skx::support::ReadFileBytes;
using skx::support::ShellPath;
using skx::support::ShellQuoted;

// The simulator plays the judges' side from a scenario while a script drives the program's window.
// The slot colours are checked inside the script, the lines sent to the judges afterwards in the
// simulator's transcript.
TEST(JudgeSlotMenuOverTheLine, HelpRequestAndEveryCommandOfTheMenu) {
  skx::support::TempFolder folder;
  const std::string ready = folder.File("ready");
  judges_sim::Sim sim("--listen 0 --link-timeout 60000 --no-times --ready " + ShellPath(ready) +
                      " --transcript " + ShellPath(folder.File("transcript")) + " " +
                      ShellPath(skx::support::SourcePath(
                          "tests/run/marks_entry_sim/scenarios/judge_slot_menu.sim")));
  // The simulator picks its own port and reports it through the ready file, so it has to be
  // listening before the program's INI can be written.
  const std::string port = judges_sim::WaitForReady(ready);
  ASSERT_FALSE(port.empty());

  const std::string workdir = folder.File("work");
  ASSERT_EQ(skx::support::PrepareInstanceFolder(
                workdir, "[IRJudge1]\nPortnum=1\nIPAddress=127.0.0.1\nIPPort=" + port + "\n"),
            "");
  // The script first waits until the program has logged the help request L011, since the slot has
  // no reason to be blue before that. Choosing a command closes the menu, hence a new right-click
  // before each one. The slot has to be back at its default colour before the last command turns
  // it black.
  skx::support::WriteFileBytes(folder.File("run.script"),
                               std::string(judges_sim::kOpenFirstShortProgramSkater) +
                                   "expect-log \"FromIVR >L011<\" 60000\n"
                                   "expect-colour 5001 0000FF\n"  // help requested
                                   "right-click 5001\n"
                                   "popup 40187\n"
                                   "right-click 5001\n"
                                   "popup 40189\n"
                                   "right-click 5001\n"
                                   "popup 40190\n"
                                   "right-click 5001\n"
                                   "popup 40218\n"
                                   "expect-colour 5001 default\n"
                                   "right-click 5001\n"
                                   "popup 40221\n"
                                   "expect-colour 5001 000000\n"  // out from this position on
                                   "press 2\n"
                                   "box \"Close Competition\" Yes\n");
  const skx::support::CommandOutput ui = skx::support::RunCommand(
      ShellPath(skx::support::ToolPath("ui-tool")) + " --timeout 100 --workdir " +
      ShellPath(workdir) + " --switch /datadir:data " + ShellPath(folder.File("run.script")) +
      " 2>&1");
  EXPECT_EQ(ui.status, 0) << ui.out;
  // Waiting for the simulator to end comes before reading the transcript, which can then no longer
  // grow.
  const skx::support::CommandOutput& simmed = sim.Wait();
  EXPECT_EQ(simmed.status, 0) << simmed.out;
  const std::string transcript = ReadFileBytes(folder.File("transcript"));
  // Each line is looked for anywhere in the transcript, so their order is not checked. The newline
  // at the end makes the match reach the end of the line: a longer message that merely starts with
  // the same text does not pass.
  for (const char* line :
       {"YH01\n", "YM01Please check the element list.\n", "YM01Please check the components.\n",
        "L010\n", "YM01Judges panel is locked.\n"})
    EXPECT_NE(transcript.find(line), std::string::npos) << line << transcript;
}

}  // namespace
