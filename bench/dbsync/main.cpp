// Person changes made on one instance until the other has applied them all:
// two programs on loopback, each with its own working and data folder, the
// first writing N person rows through its accessors, the second counting
// the texts it applied. Prints the seconds from the first applied text to
// the last (taken from the receiver's log), the seconds of the whole run,
// and whether the two PCT tables ended equal.
//
//   dbsync_bench [--changes N]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/os/paths.h"
#include "support/build_folders.h"
#include "support/file_bytes.h"
#include "support/loopback.h"

namespace fs = std::filesystem;

namespace {

// The build folder, where the tools are; the folders here are native.
const std::string kBin = skx::os::NativePath(skx::support::BuildPath());
const std::string kSwitches = " --switch /datadir:data --switch '/priority 4'";

int Run(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Read(const fs::path& path) { return skx::support::ReadFileBytes(path.string()); }

std::string Play(const fs::path& workdir, const std::string& script) {
  std::ofstream(workdir / "bench.script") << script;
  return kBin + "/tools/ui-tool/ui-tool --timeout 300 --workdir '" + workdir.string() + "'" +
         kSwitches + " '" + (workdir / "bench.script").string() + "' 2>'" +
         (workdir / "bench.err").string() + "'";
}

// Seconds of the day of the first log line of the folder that holds text.
double LoggedAt(const fs::path& workdir, const std::string& text) {
  for (const auto& entry : fs::directory_iterator(workdir / "Logs")) {
    const std::string log = Read(entry.path());
    const size_t at = log.find(text);
    if (at == std::string::npos) continue;
    const size_t line = log.rfind('\n', at) + 1;
    int h = 0, m = 0, s = 0, ms = 0;
    std::sscanf(log.c_str() + line + 11, "%d:%d:%d.%d", &h, &m, &s, &ms);
    return h * 3600.0 + m * 60.0 + s + ms / 1000.0;
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  int changes = 1000;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--changes") changes = std::atoi(argv[i + 1]);
  char pattern[] = "/tmp/skx-dbsync-bench-XXXXXX";
  if (!mkdtemp(pattern)) return 2;
  const fs::path root = pattern, a = root / "a", b = root / "b";
  const int port = skx::support::FreeLoopbackPort();
  if (!skx::support::PrepareInstanceFolder(
           a.string(), "[DBSync1]\nPortnum=1\nIPPort=" + std::to_string(port) +
                           "\nIPServer=1\nAlias=SyncA\nAllowedPeers=127.0.0.1\n")
           .empty() ||
      !skx::support::PrepareInstanceFolder(
           b.string(), "[DBSync1]\nPortnum=1\nIPPort=" + std::to_string(port) +
                           "\nIPAddress=127.0.0.1\nAlias=SyncB\nReconnectInterval=500\n")
           .empty()) {
    std::fprintf(stderr, "the data folders cannot be made in %s\n", root.c_str());
    return 2;
  }
  // The persons of the small event are PCT rows 3 to 28; every change gives
  // one of them a new first name.
  std::string writes =
      "command 40347\nexpect-log \"SyncA Connection from 127.0.0.1 accepted\" 60000\n";
  for (int i = 0; i < changes; ++i)
    writes += "write-row PCT " + std::to_string(3 + i % 26) + " PCT_GNAME=Name" +
              std::to_string(i) + "\n";
  writes += "expect-log \"Receive DBSync U|NAT\" 120000\nwait 500\n";
  const std::string receive = "command 40347\nexpect-log \"Receive DBSync U|PCT " +
                              std::to_string(changes) +
                              "\" 120000\nwrite-row NAT 1 NAT_SORT=ZZZ\nwait 300\n";

  const auto start = std::chrono::steady_clock::now();
  int writer = -1;
  std::thread first([&] { writer = Run(Play(a, writes)); });
  if (!skx::support::LoopbackListening(port)) {
    std::fprintf(stderr, "the first instance does not listen\n");
    first.join();
    return 2;
  }
  const int reader = Run(Play(b, receive));
  first.join();
  const double total =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (writer != 0 || reader != 0) {
    std::fprintf(stderr, "a run failed (%d, %d):\n%s%s", writer, reader,
                 Read(a / "bench.err").c_str(), Read(b / "bench.err").c_str());
    return 1;
  }
  const double firstAt = LoggedAt(b, "Receive DBSync U|PCT 1 \n");
  const double lastAt = LoggedAt(b, "Receive DBSync U|PCT " + std::to_string(changes) + " \n");
  const std::string dump = kBin + "/tools/xbase-tool/xbase-tool dump '";
  const bool equal =
      Run(dump + (a / "data/PCT.DBF").string() + "' > '" + (root / "a.csv").string() + "'") == 0 &&
      Run(dump + (b / "data/PCT.DBF").string() + "' > '" + (root / "b.csv").string() + "'") == 0 &&
      Read(root / "a.csv") == Read(root / "b.csv");
  std::printf("changes\tfirst-to-last applied s\twhole run s\tPCT equal\n%d\t%.3f\t%.1f\t%s\n",
              changes, lastAt - firstAt, total, equal ? "yes" : "no");
  fs::remove_all(root);
  return equal ? 0 : 1;
}
