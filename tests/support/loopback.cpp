/*
 * Helps tests that run programs talking over loopback: it picks ports, watches for listeners,
 * prepares working folders, and reads logs. Listeners are detected from the kernel's table instead
 * of by connecting, because a connection would itself be seen by the peer; ReleasePeer uses just
 * that effect to end one.
 */
#include "support/loopback.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>
#include <utility>

#include "platform/os/paths.h"
#include "support/build_folders.h"
#include "support/data_folder_tool.h"
#include "support/file_bytes.h"

namespace skx::support {

namespace fs = std::filesystem;

namespace {

// Below the range the kernel hands out for a port 0 and for the local end
// of a connection (/proc/sys/net/ipv4/ip_local_port_range), so that a port
// a test releases and listens on again later is never given meanwhile to
// another test's listener or connection.
std::pair<int, int> PortsBelowTheKernelsOwn() {
  int low = 32768;
  const std::string range = ReadFileBytes("/proc/sys/net/ipv4/ip_local_port_range");
  // atoi stops after the first number, the low end of the range; the fallback above serves when
  // the file cannot be read. The floor of 2048 keeps the result in order: 32768 gives 20768 to
  // 32767, and 2048 gives 1024 to 2047.
  if (!range.empty()) low = std::max(2048, std::atoi(range.c_str()));
  return {std::max(1024, low - 12000), low - 1};
}

// Binds without listening and closes at once, so the port is only probed, not reserved.
bool CanBind(int port) {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  const bool ok = bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(s);
  return ok;
}

}  // namespace

int FreeLoopbackPort() {
  // Seeded once per process from the pid and the clock, so test programs running side by side draw
  // different sequences of ports.
  static std::mt19937 pick(static_cast<unsigned>(
      getpid() ^ std::chrono::steady_clock::now().time_since_epoch().count()));
  const auto [first, last] = PortsBelowTheKernelsOwn();
  std::uniform_int_distribution<int> ports(first, last);
  for (int tries = 0; tries < 1000; ++tries) {
    const int port = ports(pick);
    if (!LoopbackListeningNow(port) && CanBind(port)) return port;
  }
  // Callers must check for -1, given after 1000 draws without a free port.
  return -1;
}

bool LoopbackListeningNow(int port) {
  char local[16];
  // The table shows ports as four upper-case hex digits: 8080 is searched as ":1F90 ". In
  // "0100007F:1F90 00000000:0000 0A" the first space after the match ends the local address and
  // the second ends the remote one, so the state follows. Any local IPv4 address counts, not just
  // 127.0.0.1.
  std::snprintf(local, sizeof local, ":%04X ", port);
  const std::string table = ReadFileBytes("/proc/net/tcp");
  for (size_t at = table.find(local); at != std::string::npos; at = table.find(local, at + 1)) {
    // The state column follows the remote address: 0A is LISTEN.
    const size_t state = table.find(' ', table.find(' ', at + 1) + 1);
    if (table.compare(state + 1, 2, "0A") == 0) return true;
  }
  return false;
}

bool LoopbackListening(int port) {
  // 600 looks 100 ms apart make up the minute.
  for (int i = 0; i < 600; ++i) {
    if (LoopbackListeningNow(port)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

std::string PrepareInstanceFolder(const std::string& workdir, const std::string& ini,
                                  const std::vector<std::string>& tables) {
  fs::create_directories(os::NativePath(workdir));
  // The tables can be loaded only into an existing data folder. The first failing command ends the
  // preparation, and its text is the result.
  if (RunDataFolderTool(workdir, "create data").status != 0) return "create data";
  const std::string fixture = FixturePath("scenarios/small-event");
  for (const auto& entry : fs::directory_iterator(os::NativePath(fixture))) {
    const std::string table = entry.path().stem().string();
    // An empty list selects every fixture table.
    if (!tables.empty() && std::find(tables.begin(), tables.end(), table) == tables.end()) continue;
    const std::string file = os::JoinPath(fixture, entry.path().filename().string());
    if (RunDataFolderTool(workdir, "load data " + table + " " + ShellPath(file)).status != 0)
      return "load data " + table;
  }
  WriteFileBytes(workdir + "/QEVSkorix.INI", ini);
  return {};
}

std::string InstanceLogs(const std::string& workdir) {
  std::string text;
  const std::filesystem::path logs = os::NativePath(workdir + "/Logs");
  // An instance that has not logged yet may have no Logs folder; that gives an empty text, not an
  // exception.
  if (std::filesystem::exists(logs))
    for (const auto& entry : std::filesystem::directory_iterator(logs))
      text += ReadFileBytes(os::ProgramPath(entry.path().string()));
  return text;
}

bool WaitForInstanceLog(const std::string& workdir, const std::string& text) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(10);
  while (std::chrono::steady_clock::now() < end) {
    // Reads all logs afresh each time, so a text logged before the call is found as well.
    if (InstanceLogs(workdir).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

void ReleasePeer(int port) {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  if (s < 0) return;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  (void)connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  close(s);
}

}  // namespace skx::support
