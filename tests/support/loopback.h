#pragma once

#include <string>
#include <vector>

namespace skx::support {

// A TCP port on 127.0.0.1 that nothing uses at the moment of asking, out of
// the range the kernel picks its own ports from: a test that lets it go and
// listens on it again later finds it free, whatever other tests do meanwhile.
int FreeLoopbackPort();

// Waits up to a minute until something listens on the loopback port, read
// from /proc/net/tcp so that the listener never sees a peer come and go.
[[nodiscard]] bool LoopbackListening(int port);
// Whether something listens on the port at this moment.
bool LoopbackListeningNow(int port);

// A working folder for one instance of the program: a new data folder with
// the small event's tables (only those named when tables is not empty) and
// the INI text. Returns what failed, or an empty text.
std::string PrepareInstanceFolder(const std::string& workdir, const std::string& ini,
                                  const std::vector<std::string>& tables = {});

// The log files of an instance's working folder, one after the other (for a
// failed test's message, or to count lines).
std::string InstanceLogs(const std::string& workdir);

// Ends a peer tool (osis-peer, judges-sim) that listens on the port and that
// no link reached: a connection that closes at once ends its run.
void ReleasePeer(int port);
// True once the instance's log holds the text, read again and again while
// the program runs; false after ten minutes.
[[nodiscard]] bool WaitForInstanceLog(const std::string& workdir, const std::string& text);

}  // namespace skx::support
