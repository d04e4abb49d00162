/*
 * Drives the run window's neighbour calls and the judges' line mirror, and checks the XML text
 * that the backup writer kept last after each one. The writer must be installed before the rows
 * run, and the calls noted so far are taken first, so that the final check sees only what the rows
 * caused.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/block/competition_block.h"
#include "program/startup/startup_hooks.h"
#include "run/judges_link/judges_lines.h"
#include "run/mirror/backup_transport.h"
#include "run/mirror/backup_writer.h"
#include "run/window/neighbour_calls.h"

namespace skx {
namespace {

// The run window's mirror calls and the judges' lines reach the writer;
// letters that are nothing to the backup make no text.
TEST(BackupMirrorWiring, RunWindowCallsAndJudgesLinesBecomeBackupTexts) {
  ASSERT_EQ(block::AllocateCompetitionBlock(), 0);
  run::SetBackupClientMode(false);
  InstallBackupMirrorWriter();
  (void)run::TakeNeighbourCalls();
  struct Case {
    const char* name;
    void (*call)();
    const char* text;
  };
  const Case cases[] = {
      {"button", [] { run::Neighbours().backupButton(2004); },
       R"(<CalcBackup Command="BTN"><Button Code="2004"/></CalcBackup>)"},
      {"time correction", [] { run::Neighbours().backupTimeCorrection(0); },
       R"(<CalcBackup Command="TCR" LoadData="0"><TimeCorrection Code="0"/></CalcBackup>)"},
      {"next", [] { run::Neighbours().backupEvent('N'); },
       R"(<CalcBackup Command="NXT" LoadData="0"/>)"},
      {"name letter", [] { run::Neighbours().backupEvent('P'); },
       R"(<CalcBackup Command="NXT" LoadData="0"/>)"},  // unchanged
      {"judges' line", [] { run::MirrorJudgesLine("G0101"); },
       R"(<CalcBackup Command="SCR"><ScoreCommands><ScoreCommand Code="G0101"/></ScoreCommands></CalcBackup>)"},
  };
  // The rows share one last text, so their order matters: the 'P' row passes only while the 'N'
  // row just before it has left the NXT text standing.
  for (const Case& c : cases) {
    c.call();
    EXPECT_EQ(run::LastBackupText(), c.text) << c.name;
  }
  EXPECT_TRUE(run::TakeNeighbourCalls().empty());  // none left to the logging stand-ins
  (void)run::SetJudgesLineMirror(nullptr);
  // The installed calls are global; clearing them keeps later tests in the same process from
  // reaching the writer.
  run::SetNeighbourCalls({});
}

}  // namespace
}  // namespace skx
