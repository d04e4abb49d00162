// Two instances of the program on 127.0.0.1, each with its own working and
// data folder, keep their tables in step over a sync channel: the second
// pulls a segment's start list and time schedule through the DBSYNC dialog,
// changes of a nation, a person and a starting order made on the first
// appear on the second, a peer the first does not allow changes nothing, and
// a change made while the second is gone reaches it when it comes back; a
// channel that only receives takes the peer's changes and answers nothing; a
// person deleted with its rows is deleted with them on the peer, and so are the
// persons that accreditation numbers delete; a link cut in the middle of a
// transfer, twice, leaves both instances' tables equal once it is back.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/paths.h"
#include "support/cut_proxy.h"
#include "support/file_bytes.h"
#include "support/loopback.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using skx::support::ShellPath;
using skx::support::ShellQuoted;

const std::string kSwitches = " --switch /datadir:data --switch '/priority 4'";

// A peer on another loopback address that sends one change text.
bool SendFrom127002(int port, const std::string& text) {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in from{};
  from.sin_family = AF_INET;
  inet_pton(AF_INET, "127.0.0.2", &from.sin_addr);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool ok = bind(s, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
                  connect(s, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
  const std::string frame = "\x02" + text + "\x03";
  if (ok) (void)send(s, frame.data(), frame.size(), MSG_NOSIGNAL);
  close(s);
  return ok;
}

class TwoInstances : public ::testing::Test {
 protected:
  void Prepare(const std::string& workdir, const std::string& ini,
               const std::vector<std::string>& tables) {
    const std::string failed = skx::support::PrepareInstanceFolder(workdir, ini, tables);
    ASSERT_EQ(failed, "") << workdir;
  }

  // The INI of the instance that listens, allowing only the other one.
  static std::string ServerIni(int port, const std::string& more = "") {
    return "[DBSync1]\nPortnum=1\nIPPort=" + std::to_string(port) +
           "\nIPServer=1\nAlias=SyncA\nAllowedPeers=127.0.0.1\n" + more;
  }

  // The INI of the instance that connects to it.
  static std::string ClientIni(int port, const std::string& more = "") {
    return "[DBSync1]\nPortnum=1\nIPPort=" + std::to_string(port) +
           "\nIPAddress=127.0.0.1\nAlias=SyncB\n" + more;
  }

  skx::support::CommandOutput Play(const std::string& workdir, const std::string& script) {
    const std::string file = workdir + "/" + std::to_string(++scripts_) + ".script";
    skx::support::WriteFileBytes(file, script);
    const std::string err = file + ".err";
    skx::support::CommandOutput run = skx::support::RunCommand(
        ShellPath(skx::support::ToolPath("ui-tool")) + " --timeout 100 --workdir " +
        ShellPath(workdir) + kSwitches + " " + ShellPath(file) + " 2>" + ShellPath(err));
    run.out = skx::support::ReadFileBytes(err);
    return run;
  }

  static std::string Logs(const std::string& workdir) {
    return skx::support::InstanceLogs(workdir);
  }

  // Waits until a log file of the working folder holds the text.
  static bool Logged(const std::string& workdir, const std::string& text) {
    for (int i = 0; i < 600; ++i) {
      const std::string logs = skx::os::NativePath(workdir + "/Logs");
      if (fs::exists(logs)) {
        for (const auto& entry : fs::directory_iterator(logs))
          if (skx::support::ReadFileBytes(skx::os::ProgramPath(entry.path().string())).find(text) !=
              std::string::npos)
            return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

  skx::support::TempFolder folder_;
  int scripts_ = 0;
};

TEST_F(TwoInstances, KeepTheirTablesInStep) {
  const int port = skx::support::FreeLoopbackPort();
  const std::string a = folder_.path() + "/a", b = folder_.path() + "/b";
  Prepare(a, ServerIni(port), {});
  // The second instance lacks the entries, performances and time schedule.
  Prepare(b, ClientIni(port, "ReconnectInterval=500\n"),
          {"EVT", "CAT", "SCP", "NAT", "PCT", "ELM", "OPE"});

  skx::support::CommandOutput first;
  std::thread server([&] {
    first = Play(a, R"(command 40347
expect-log "SyncA Connection from 127.0.0.1 accepted" 30000
expect-log "Receive DBSync R|RDY" 30000
write-row PRF 1 PRF_STNUM=7
write-row PCT 10 PCT_FNAME=Lainen
write-row NAT 1 NAT_NAME=Österreich
expect-next-log "SyncA Connection Reset" 30000
expect-log "Connection from 127.0.0.2 refused" 30000
write-row NAT 2 NAT_NAME=Kanada
expect-log "Receive DBSync U|PCT" 30000
expect-row PCT 11 PCT_FNAME=Back
expect-row NAT 5 NAT_NAME=France
# the second instance ends first: a server that goes shows it a box
expect-next-log "SyncA Connection Reset" 120000
)");
  });
  ASSERT_TRUE(skx::support::LoopbackListening(port));

  // The requests wait in the send list until the link is up.
  const skx::support::CommandOutput pulled = Play(b, R"(command 40347
command 40349
select-data 9147 1
select-data 9148 1
press 9149
expect-log "DBSync was finished successfully." 30000
expect-text 9151 "DBSync was finished successfully."
screenshot dbsync.png
press 2912
expect-row PAR 1 PAR_ID=1 PCT_ID=9 CAT_ID=1
expect-row PRF 1 PRF_ID=1 SCP_ID=1
expect-row TIM 1 TIM_ID=1 SCP_ID=1 "TIM_NAME=Men Qualifying"
expect-log "Receive DBSync U|NAT" 30000
expect-row NAT 1 NAT_NAME=Österreich
expect-row PCT 10 PCT_FNAME=Lainen
expect-row PRF 1 PRF_STNUM=7
)");
  EXPECT_EQ(pulled.status, 0) << pulled.out << Logs(b);

  // While the second instance is gone, a peer that is not allowed knocks.
  EXPECT_TRUE(Logged(a, "SyncA Connection Reset"));
  EXPECT_TRUE(
      SendFrom127002(port, "U|NAT|5|\x06|\x06|Intruder|\x06|\x06|\x06|\x06|\x06|\x06|\x06"));

  // Back again: the change made meanwhile arrives, and one goes the other way.
  const skx::support::CommandOutput back = Play(b, R"(command 40347
expect-log "Receive DBSync U|NAT" 30000
expect-row NAT 2 NAT_NAME=Kanada
write-row PCT 11 PCT_FNAME=Back
wait 1500
)");
  EXPECT_EQ(back.status, 0) << back.out << Logs(b);
  server.join();
  EXPECT_EQ(first.status, 0) << first.out << Logs(a);
}

TEST_F(TwoInstances, AReceiveOnlyChannelTakesChangesAndAnswersNothing) {
  const int port = skx::support::FreeLoopbackPort();
  const std::string a = folder_.path() + "/a", b = folder_.path() + "/b";
  Prepare(a, ServerIni(port, "ReceiveOnly=1\n"), {});
  Prepare(b, ClientIni(port), {"EVT", "CAT", "SCP", "NAT", "PCT", "ELM", "OPE"});

  skx::support::CommandOutput first;
  std::thread server([&] {
    first = Play(a, R"(command 40347
expect-log "SyncA Connection from 127.0.0.1 accepted" 30000
expect-log "request STR not answered: the channel only receives" 30000
write-row NAT 1 NAT_NAME=Österreich
expect-log "Receive DBSync U|PCT" 30000
expect-row PCT 10 PCT_FNAME=Inbound
expect-log "SyncA Connection Reset" 120000  # the second instance ends first
)");
  });
  ASSERT_TRUE(skx::support::LoopbackListening(port));

  const skx::support::CommandOutput asked = Play(b, R"(command 40347
command 40349
select-data 9147 1
select-data 9148 1
press 9149
press 2912
write-row PCT 10 PCT_FNAME=Inbound
wait 3000
expect-row NAT 1 NAT_NAME=Austria
)");
  EXPECT_EQ(asked.status, 0) << asked.out << Logs(b);
  server.join();
  EXPECT_EQ(first.status, 0) << first.out << Logs(a);
  // No answer, no finished notice and no change came back.
  const std::string logs = Logs(b);
  EXPECT_EQ(logs.find("Receive DBSync"), std::string::npos) << logs;
  EXPECT_EQ(logs.find("DBSync was finished"), std::string::npos) << logs;
}

// A skater deleted on the first instance with the bests and planned
// elements its person dialog wrote there: the peer takes the rows (as
// updates) and then the three deletions.
TEST_F(TwoInstances, APersonDeletedWithItsRowsIsDeletedOnThePeer) {
  const int port = skx::support::FreeLoopbackPort();
  const std::string a = folder_.path() + "/a", b = folder_.path() + "/b";
  Prepare(a, ServerIni(port), {});
  Prepare(b, ClientIni(port), {});

  skx::support::CommandOutput first;
  std::thread server([&] {
    first = Play(a, R"(command 40347
expect-log "SyncA Connection from 127.0.0.1 accepted" 30000
menu 40070
replace 2319 9
press 2320
press 2324
menu 40171
select-data 2027 83
replace 3141 71.25
press 1
menu 40167
select-data 2027 83
type 4371 3A
press 1
press 1
press 2317
press 2343
box "Are You sure?" Yes
press 2
press 2
expect-log "SyncA Connection Reset" 120000  # the second instance ends first
)");
  });
  ASSERT_TRUE(skx::support::LoopbackListening(port));

  const skx::support::CommandOutput second = Play(b, R"(command 40347
expect-log "Receive DBSync D|PCT" 60000
expect-log "Receive DBSync D|BST" 5000
expect-log "Receive DBSync D|PEL" 5000
expect-no-row PCT PCT_ID=9
expect-no-row BST BST_ID=9
expect-no-row PEL PCT_ID=9
expect-row PCT PCT_ID=10 PCT_SNAME=LAINE
)");
  EXPECT_EQ(second.status, 0) << second.out << Logs(b);
  server.join();
  EXPECT_EQ(first.status, 0) << first.out << Logs(a);
  const std::string logs = Logs(b);
  EXPECT_NE(logs.find("Receive DBSync U|BST"), std::string::npos) << logs;
}

// Accreditation numbers delete the persons left without a number on the peer
// as well: each deletion sends its delete record, like every other delete.
TEST_F(TwoInstances, PersonsDeletedByAccreditationNumbersGoOnThePeer) {
  const int port = skx::support::FreeLoopbackPort();
  const std::string a = folder_.path() + "/a", b = folder_.path() + "/b";
  Prepare(a, ServerIni(port), {});
  Prepare(b, ClientIni(port), {});

  skx::support::CommandOutput first;
  std::thread server([&] {
    first = Play(a, R"(command 40347
expect-log "SyncA Connection from 127.0.0.1 accepted" 30000
command 40376
box "8 persons without registration number" Yes
expect-no-row PCT PCT_ID=1
expect-row PCT PCT_ID=9 PCT_REGNUM=4060000
expect-log "SyncA Connection Reset" 120000  # the second instance ends first
)");
  });
  ASSERT_TRUE(skx::support::LoopbackListening(port));

  const skx::support::CommandOutput second = Play(b, R"(command 40347
expect-log "Receive DBSync D|PCT 28" 60000  # 20 rows numbered, then 8 clubs deleted
expect-no-row PCT PCT_ID=1
expect-no-row PCT PCT_ID=8
expect-row PCT PCT_ID=9 PCT_REGNUM=4060000 PCT_ACCSTA=A
expect-row PCT PCT_ID=28 PCT_REGNUM=4060019
)");
  EXPECT_EQ(second.status, 0) << second.out << Logs(b);
  server.join();
  EXPECT_EQ(first.status, 0) << first.out << Logs(a);
}

}  // namespace

namespace {

// The table's rows as xbase-tool dumps them, from the instance's data folder.
std::string DumpTable(const std::string& workdir, const std::string& table) {
  for (const auto& entry : fs::directory_iterator(skx::os::NativePath(workdir + "/data"))) {
    std::string name = entry.path().filename().string();
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (name == table + ".DBF")
      return skx::support::RunTool("xbase-tool", "dump " + ShellQuoted(entry.path().string())).out;
  }
  return "no table " + table;
}

}  // namespace

TEST_F(TwoInstances, ACutInTheMiddleOfATransferLosesNothing) {
  const int port = skx::support::FreeLoopbackPort();
  const std::string a = folder_.path() + "/a", b = folder_.path() + "/b";
  // The first connection is cut inside the changes, the second inside what
  // is sent again; the third carries the rest.
  skx::support::CutProxy proxy(folder_.path(), port, "50000,30000");
  ASSERT_GT(proxy.port(), 0) << skx::support::ReadFileBytes(folder_.path() + "/proxy.err");
  Prepare(a, ServerIni(port), {});
  Prepare(b, ClientIni(proxy.port(), "ReconnectInterval=300\n"), {});

  // 20 rounds over the 28 persons: 560 changes, the last round wins.
  std::string changes;
  for (int round = 1; round <= 20; ++round)
    for (int row = 1; row <= 28; ++row)
      changes += "write-row PCT " + std::to_string(row) + " PCT_FNAME=R" + std::to_string(round) +
                 "P" + std::to_string(row) + "\n";
  skx::support::CommandOutput first;
  std::thread server([&] {
    first = Play(a,
                 "command 40347\n"
                 "expect-log \"SyncA Connection from 127.0.0.1 accepted\" 30000\n" +
                     changes +
                     "write-row NAT 1 NAT_NAME=Sentinel\n"
                     "expect-log \"texts the peer had not confirmed are sent again\" 30000\n"
                     "expect-log \"Receive DBSync U|NAT\" 60000\n"
                     "wait 500\n");
  });
  ASSERT_TRUE(skx::support::LoopbackListening(port));

  // The sentinel comes after every change; what a cut connection sent again
  // ends before it. Then the answer tells the first instance it may go.
  std::string expected;
  for (int row = 1; row <= 28; ++row)
    expected +=
        "expect-row PCT " + std::to_string(row) + " PCT_FNAME=R20P" + std::to_string(row) + "\n";
  const skx::support::CommandOutput second =
      Play(b,
           "command 40347\n"
           "expect-log \"Receive DBSync U|NAT\" 60000\n"
           "wait 1000\n"
           "expect-row NAT 1 NAT_NAME=Sentinel\n" +
               expected + "write-row NAT 2 NAT_NAME=Answer\nwait 1500\n");
  EXPECT_EQ(second.status, 0) << second.out << Logs(b);
  server.join();
  EXPECT_EQ(first.status, 0) << first.out << Logs(a);
  EXPECT_NE(skx::support::ReadFileBytes(folder_.path() + "/proxy.err").find("cut after 30000"),
            std::string::npos);
  EXPECT_EQ(DumpTable(a, "PCT"), DumpTable(b, "PCT"));
  EXPECT_EQ(DumpTable(a, "NAT"), DumpTable(b, "NAT"));
}
