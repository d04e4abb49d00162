// The live feed's TCP client when its scoreboard is not there: refused as
// the program starts, or gone in the middle of a run, the client connects
// again on its ReconnectInterval, and a scoreboard listening later gets the
// messages of everything that happens from then on.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "osis/osis_run_lines.h"
#include "support/background_tool.h"
#include "support/loopback.h"
#include "support/program_run.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

using skx::support::CommandOutput;
using skx::support::ShellPath;
using skx::support::ShellQuoted;

// The run window on the small event's first skater, once the feed's link
// stands.
const std::string kOpenRunWindow =
    "menu 40010\n"
    "select 1094 1\n"
    "press 1\n"
    "select 1090 0\n"
    "press 1\n"
    "wait-window RUNEVENT\n";

// Marks, 1st Score and the close.
const std::string kScoreAndClose = std::string(osis_scripts::kFirstSkaterMarks) + R"(wait 1000
press 2001
expect-log "EMarks: 1st Score issued" 60000
wait 1000
press 2
box "Close Competition" Yes
)";

std::string FeedIni(int port) {
  return "[OsisPublic1]\nPortnum=1\nIPAddress=127.0.0.1\nIPPort=" + std::to_string(port) +
         "\nReconnectInterval=1000\n";
}

// The commands of the frames a peer printed, one line each.
std::string Commands(const std::string& listing) {
  std::istringstream lines(listing);
  std::string commands;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string cell, last;
    int cells = 0;
    for (; std::getline(fields, cell, '\t'); ++cells) last = cell;
    if (cells == 4) commands += last + "\n";
  }
  return commands;
}

std::string Peer(const std::string& folder, const std::string& name) {
  const std::string out = folder + "/" + name;
  return skx::support::RunCommand("mkdir -p " + ShellPath(out)).status == 0 ? out : "";
}

TEST(OsisLatePeer, AScoreboardListeningAfterTheRefusedStartGetsTheRun) {
  skx::support::TempFolder folder;
  const std::string work = folder.File("work");
  const int port = skx::support::FreeLoopbackPort();
  ASSERT_EQ(skx::support::PrepareInstanceFolder(work, FeedIni(port)), "");
  skx::support::ProgramRun run(work, "late", "",
                               "box \"OsisPublic1 Connect failed\" OK\n"
                               "expect-log \"OsisPublic1 Socket " +
                                   std::to_string(port) +
                                   " Connection established to 127.0.0.1 again\" 600000\n" +
                                   kOpenRunWindow + kScoreAndClose);
  ASSERT_TRUE(skx::support::WaitForInstanceLog(work, "OsisPublic1 Connect failed")) << run.Output();
  const std::string out = Peer(folder.path(), "frames");
  skx::support::BackgroundTool peer(
      "osis-peer",
      "--listen " + std::to_string(port) + " --link-timeout 600000 --out " + ShellPath(out));
  const int ended = run.Wait();
  // A run that failed leaves the scoreboard waiting for a link; it ends now.
  if (ended != 0) skx::support::ReleasePeer(port);
  ASSERT_EQ(ended, 0) << run.Output();
  const CommandOutput& recorded = peer.Wait();
  ASSERT_EQ(recorded.status, 0) << recorded.out;
  EXPECT_NE(Commands(recorded.out).find("1S1\n1S2\n1S3\n1S4\n1SC\n"), std::string::npos)
      << recorded.out;
}

TEST(OsisLatePeer, AScoreboardGoneAndBackInTheRunGetsWhatFollows) {
  skx::support::TempFolder folder;
  const std::string work = folder.File("work");
  const int port = skx::support::FreeLoopbackPort();
  ASSERT_EQ(skx::support::PrepareInstanceFolder(work, FeedIni(port)), "");
  // The first scoreboard takes one frame of the run window and goes.
  skx::support::BackgroundTool first("osis-peer", "--listen " + std::to_string(port) +
                                                      " --link-timeout 600000 --frames 1 --out " +
                                                      ShellPath(Peer(folder.path(), "first")));
  ASSERT_TRUE(skx::support::LoopbackListening(port));
  skx::support::ProgramRun run(work, "back", "",
                               kOpenRunWindow +
                                   "expect-log \"OsisPublic1 Connection Reset\" 600000\n"
                                   "expect-log \"OsisPublic1 Socket " +
                                   std::to_string(port) +
                                   " Connection established to 127.0.0.1 again, after the link "
                                   "was lost\" 600000\n" +
                                   kScoreAndClose);
  const CommandOutput& gone = first.Wait();
  ASSERT_EQ(gone.status, 0) << gone.out;
  skx::support::BackgroundTool back("osis-peer", "--listen " + std::to_string(port) +
                                                     " --link-timeout 600000 --out " +
                                                     ShellPath(Peer(folder.path(), "back")));
  const int ended = run.Wait();
  // A run that failed leaves the scoreboard waiting for a link; it ends now.
  if (ended != 0) skx::support::ReleasePeer(port);
  ASSERT_EQ(ended, 0) << run.Output();
  const CommandOutput& recorded = back.Wait();
  ASSERT_EQ(recorded.status, 0) << recorded.out;
  EXPECT_NE(Commands(recorded.out).find("1S1\n1S2\n1S3\n1S4\n1SC\n"), std::string::npos)
      << recorded.out;
}

}  // namespace
