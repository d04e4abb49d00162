// Database synchronisation under kills, restarts and cut links, each
// instance of the program run by ui-tool in a working folder of its own.
//
//   dbsync_cuts kills [--kills K] [--changes N] [--seed S] [--tools DIR]
//     The receiving instance (a sync server) is killed with SIGKILL K times,
//     each as the receipts pass a random point, while this program, playing
//     the sending peer, sends
//     it N new nation rows: it sends again from the first text without a
//     receipt on every new connection, as the program does. At the end the
//     receiver is opened once more and its tables are checked. Prints the
//     kills, the texts receipted, those receipted but missing from NAT, the
//     rows that came twice and the tables left damaged.
//
//   dbsync_cuts restarts [--times R] [--tools DIR]
//   dbsync_cuts cuts [--times R] [--tools DIR]
//     A sending instance (a sync client, ReconnectInterval=2000) changes
//     person rows while the receiving instance is killed and started again
//     after 4 s (restarts) or the link between them is cut by cut-proxy
//     (cuts), R times. Prints how often the client came back within 30 s
//     and whether the two PCT tables ended equal.
//
// --tools names the build folder whose ui-tool, xbase-tool and cut-proxy
// run (default: this build), so that two builds can be compared.
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/socket_address.h"
#include "platform/net/tcp_socket.h"
#include "platform/os/paths.h"
#include "support/build_folders.h"
#include "support/file_bytes.h"
#include "support/loopback.h"
#include "support/program_run.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The build folder, where the tools are (--tools names another); the folders
// here are native.
std::string Tools = skx::os::NativePath(skx::support::BuildPath());

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

int Run(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Read(const fs::path& path) { return skx::support::ReadFileBytes(path.string()); }

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// One run of the program under ui-tool, in a process group of its own so
// that a kill ends the tool and the program together.
struct Instance {
  pid_t group = -1;

  void Start(const fs::path& workdir, const std::string& script, const std::string& name) {
    std::ofstream(workdir / (name + ".script")) << script;
    const std::string command = Tools + "/tools/ui-tool/ui-tool --timeout 900 --workdir " +
                                Quoted(workdir.string()) +
                                " --switch /datadir:data --switch '/priority 4' " +
                                Quoted((workdir / (name + ".script")).string()) + " >>" +
                                Quoted((workdir / (name + ".err")).string()) + " 2>&1";
    group = skx::support::StartProcessGroup(command);
  }
  // Kills the group, and waits (up to 10 s) until the port it served is
  // free again, so that the next start can listen on it.
  void Kill(int port = 0) {
    if (group <= 0) return;
    skx::support::KillProcessGroup(group);
    group = -1;
    for (int i = 0; i < 200 && port != 0 && skx::support::LoopbackListeningNow(port); ++i)
      Sleep(50);
  }
  // True when the run ended by itself (a script that failed).
  bool Ended() {
    if (group <= 0) return true;
    if (waitpid(group, nullptr, WNOHANG) != group) return false;
    group = -1;
    return true;
  }
  int Wait() {
    int status = 0;
    waitpid(group, &status, 0);
    group = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

std::string SyncServerIni(int port, const char* alias) {
  return "[DBSync1]\nPortnum=1\nIPPort=" + std::to_string(port) + "\nIPServer=1\nAlias=" + alias +
         "\nAllowedPeers=127.0.0.1\n";
}

// How many times the instance's logs hold the text.
int Count(const fs::path& workdir, const std::string& text) {
  const std::string logs = skx::support::InstanceLogs(workdir.string());
  int count = 0;
  for (size_t at = logs.find(text); at != std::string::npos; at = logs.find(text, at + 1)) ++count;
  return count;
}

bool WaitFor(const std::function<bool()>& done, int ms) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
  while (Clock::now() < deadline) {
    if (done()) return true;
    Sleep(50);
  }
  return done();
}

// The rows of a dumped table: the comma-separated fields of each line.
std::vector<std::vector<std::string>> Dump(const fs::path& table, const fs::path& scratch) {
  std::vector<std::vector<std::string>> rows;
  if (Run(Tools + "/tools/xbase-tool/xbase-tool dump " + Quoted(table.string()) + " > " +
          Quoted(scratch.string())) != 0)
    return rows;
  std::istringstream lines(Read(scratch));
  std::string line;
  std::getline(lines, line);  // the field names
  while (std::getline(lines, line)) {
    std::vector<std::string> fields;
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, ',');) fields.push_back(field);
    rows.push_back(fields);
  }
  return rows;
}

bool TablesSound(const fs::path& workdir) {
  return Run(Tools + "/tools/xbase-tool/xbase-tool check " + Quoted((workdir / "data").string()) +
             " > " + Quoted((workdir / "check.txt").string())) == 0;
}

// The sending peer of the kill run: a client connection, the texts written
// on it and the receipts read from it.
struct Peer {
  int socket = -1;
  size_t base = 0;  // the first text of the connection
  size_t sent = 0;  // texts written on it
  std::string read;

  void Close() {
    if (socket >= 0) skx::net::CloseSocket(socket);
    socket = -1;
  }
  bool Connect(int port, size_t confirmed) {
    skx::net::SocketAddress to;
    to.family = skx::net::kFamilyInet;
    to.port = skx::net::PortToNetwork(port);
    skx::net::ParseDottedAddress("127.0.0.1", &to.address);
    socket = skx::net::OpenTcpSocket();
    if (!skx::net::ConnectTo(socket, to)) {
      Close();
      return false;
    }
    base = confirmed;
    sent = 0;
    read.clear();
    return true;
  }
  // The receipts that came: the highest text they confirm, or `confirmed`.
  // False when the connection ended.
  bool Receipts(size_t* confirmed) {
    pollfd ready{socket, POLLIN, 0};
    if (poll(&ready, 1, 5) <= 0) return true;
    char buffer[4096];
    const ssize_t n = recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n <= 0) return false;
    read.append(buffer, static_cast<size_t>(n));
    for (size_t end; (end = read.find('\x03')) != std::string::npos; read.erase(0, end + 1)) {
      const size_t start = read.rfind("\x02U|ACK|", end);
      if (start == std::string::npos) continue;
      const size_t count = std::strtoull(read.c_str() + start + 7, nullptr, 10);
      *confirmed = std::max(*confirmed, base + count);
    }
    return true;
  }
  bool Send(const std::vector<std::string>& texts, size_t upTo) {
    std::string bytes;
    while (base + sent < upTo) bytes += texts[base + sent++];
    return bytes.empty() || send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
                                static_cast<ssize_t>(bytes.size());
  }
};

int Kills(int kills, int changes, unsigned seed) {
  char pattern[] = "/tmp/skx-dbsync-kills-XXXXXX";
  if (!mkdtemp(pattern)) return 2;
  const fs::path root = pattern, b = root / "b";
  const int port = skx::support::FreeLoopbackPort();
  if (!skx::support::PrepareInstanceFolder(b.string(), SyncServerIni(port, "SyncB")).empty()) {
    std::fprintf(stderr, "the data folder cannot be made in %s\n", root.c_str());
    return 2;
  }
  constexpr int kFirstId = 1001;
  std::vector<std::string> texts;
  for (int i = 0; i < changes; ++i) {
    const std::string id = std::to_string(kFirstId + i);
    texts.push_back("\x02U|NAT|" + id + "|GER||Kill" + id + "|||||||\x03");
  }
  // The kills fall where the receipts reach random points of the run, a
  // little later than that.
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> at(1, std::max(1, changes * 9 / 10)), killAfter(0, 100);
  std::vector<int> points;
  for (int i = 0; i < kills; ++i) points.push_back(at(random));
  std::sort(points.begin(), points.end());
  const std::string script = "command 40347\nwait 600000\n";
  Instance receiver;
  Peer peer;
  size_t confirmed = 0;
  int killed = 0, endedAlone = 0;
  const auto start = Clock::now();
  receiver.Start(b, script, "receiver");
  Clock::time_point killAt = Clock::time_point::max();
  while (confirmed < texts.size()) {
    if (Clock::now() - start > std::chrono::minutes(10)) {
      std::fprintf(stderr, "no end after 10 minutes: %zu of %zu receipted\n", confirmed,
                   texts.size());
      break;
    }
    if (receiver.Ended()) {
      std::fprintf(stderr, "the receiver ended by itself; started again:\n%s\n",
                   Read(b / "receiver.err").c_str());
      ++endedAlone;
      receiver.Start(b, script, "receiver");
    }
    if (peer.socket < 0 && !peer.Connect(port, confirmed)) {
      Sleep(50);
      continue;
    }
    // A few texts at a time, as changes come in.
    if (!peer.Send(texts, std::min(texts.size(), peer.base + peer.sent + 20)) ||
        !peer.Receipts(&confirmed)) {
      peer.Close();
      continue;
    }
    if (killed < kills && killAt == Clock::time_point::max() &&
        confirmed >= static_cast<size_t>(points[killed]))
      killAt = Clock::now() + std::chrono::milliseconds(killAfter(random));
    if (Clock::now() >= killAt) {
      receiver.Kill(port);
      ++killed;
      peer.Close();
      killAt = Clock::time_point::max();
      receiver.Start(b, script, "receiver");
    }
  }
  peer.Close();
  receiver.Kill(port);
  // Opened once more, as after any crash, then checked.
  receiver.Start(b, "wait 500\n", "final");
  const int final = receiver.Wait();
  const bool sound = TablesSound(b);
  std::map<int, int> seen;
  int wrong = 0;
  for (const auto& row : Dump(b / "data/NAT.DBF", root / "nat.csv")) {
    if (row.size() < 6 || row[1] == "T") continue;  // deleted
    const int id = std::atoi(row[2].c_str());
    if (id < kFirstId) continue;
    ++seen[id];
    if (row[5] != "Kill" + std::to_string(id)) ++wrong;
  }
  int missing = 0, twice = 0;
  for (size_t i = 0; i < confirmed; ++i) {
    const int times =
        seen.count(kFirstId + static_cast<int>(i)) ? seen[kFirstId + static_cast<int>(i)] : 0;
    if (times == 0) ++missing;
    if (times > 1) ++twice;
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf(
      "kills\tchanges\treceipted\tlost\ttwice\twrong\tdamaged\tfinal open\tseconds\n"
      "%d\t%d\t%zu\t%d\t%d\t%d\t%s\t%d\t%.0f\n",
      killed, changes, confirmed, missing, twice, wrong, sound ? "no" : "yes", final, seconds);
  if (!sound) std::fputs(Read(b / "check.txt").c_str(), stdout);
  const bool ok = confirmed == texts.size() && missing == 0 && twice == 0 && wrong == 0 && sound &&
                  endedAlone == 0;
  if (ok)
    fs::remove_all(root);
  else
    std::fprintf(stderr, "folders kept in %s\n", root.c_str());
  return ok ? 0 : 1;
}

// A sending client and a receiving server; the server restarted, or the
// link between them cut, `times` times.
int Links(bool cuts, int times) {
  char pattern[] = "/tmp/skx-dbsync-links-XXXXXX";
  if (!mkdtemp(pattern)) return 2;
  const fs::path root = pattern, a = root / "a", b = root / "b";
  const int port = skx::support::FreeLoopbackPort();
  int reach = port;
  Instance proxy;
  if (cuts) {
    // Each connection through the proxy is cut after some receipts came.
    reach = skx::support::FreeLoopbackPort();
    std::string list;
    for (int i = 0; i < times; ++i) list += (i ? "," : "") + std::to_string(150 + 40 * i);
    proxy.group = skx::support::StartProcessGroup(
        Quoted(Tools + "/tools/cut-proxy/cut-proxy") + " --to 127.0.0.1:" + std::to_string(port) +
        " --listen " + std::to_string(reach) + " --cut " + list);
  }
  if (!skx::support::PrepareInstanceFolder(b.string(), SyncServerIni(port, "SyncB")).empty() ||
      !skx::support::PrepareInstanceFolder(
           a.string(), "[DBSync1]\nPortnum=1\nIPPort=" + std::to_string(reach) +
                           "\nIPAddress=127.0.0.1\nAlias=SyncA\nReconnectInterval=2000\n")
           .empty()) {
    std::fprintf(stderr, "the data folders cannot be made in %s\n", root.c_str());
    proxy.Kill();
    return 2;
  }
  // The sender changes a person every 100 ms for as long as the run lasts:
  // the harness ends it.
  std::string writes = "command 40347\n";
  for (int i = 0; i < 20000; ++i)
    writes += "write-row PCT " + std::to_string(3 + i % 26) + " PCT_GNAME=L" + std::to_string(i) +
              "\nwait 100\n";
  const std::string serve = "command 40347\nwait 600000\n";
  Instance receiver, sender;
  receiver.Start(b, serve, "receiver");
  if (!skx::support::LoopbackListening(port)) {
    std::fprintf(stderr, "the receiver does not listen\n");
    receiver.Kill();
    proxy.Kill();
    return 2;
  }
  sender.Start(a, writes, "sender");
  const std::string accepted = "SyncB Connection from 127.0.0.1 accepted";
  int back = WaitFor([&] { return Count(b, accepted) >= 1; }, 60000) ? 0 : -1;
  for (int i = 0; i < times && back >= 0; ++i) {
    const int before = Count(b, accepted);
    if (!cuts) {
      Sleep(1500);
      receiver.Kill(port);
      Sleep(4000);  // connects are refused meanwhile
      receiver.Start(b, serve, "receiver");
    }
    if (WaitFor([&] { return Count(b, accepted) > before; }, 30000))
      ++back;
    else
      std::fprintf(stderr, "%s %d: the client did not come back within 30 s\n",
                   cuts ? "cut" : "restart", i + 1);
  }
  // The last changes arrive, then both end.
  Sleep(3000);
  sender.Kill();
  Sleep(3000);
  receiver.Kill();
  proxy.Kill();
  const auto rows = Dump(a / "data/PCT.DBF", root / "a.csv");
  const bool equal = !rows.empty() && rows == Dump(b / "data/PCT.DBF", root / "b.csv");
  std::printf("%s\tcame back\tPCT equal\n%d\t%d\t%s\n", cuts ? "cuts" : "restarts", times,
              std::max(back, 0), equal ? "yes" : "no");
  const bool ok = back == times && equal;
  if (ok)
    fs::remove_all(root);
  else
    std::fprintf(stderr, "folders kept in %s\n", root.c_str());
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: dbsync_cuts kills|restarts|cuts [options]\n");
    return 2;
  }
  const std::string mode = argv[1];
  int kills = 50, changes = 4000, times = 10;
  unsigned seed = 1;
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--kills")
      kills = std::atoi(argv[i + 1]);
    else if (option == "--changes")
      changes = std::atoi(argv[i + 1]);
    else if (option == "--times")
      times = std::atoi(argv[i + 1]);
    else if (option == "--seed")
      seed = static_cast<unsigned>(std::atoi(argv[i + 1]));
    else if (option == "--tools")
      Tools = argv[i + 1];
  }
  signal(SIGPIPE, SIG_IGN);
  if (mode == "kills") return Kills(kills, changes, seed);
  if (mode == "restarts" || mode == "cuts") return Links(mode == "cuts", times);
  std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
  return 2;
}
