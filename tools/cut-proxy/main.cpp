// cut-proxy: a TCP relay between a client and the server it means to reach,
// which cuts chosen connections after a given number of bytes. Tests put it
// between two instances to break a link in the middle of a transfer.
//
//   cut-proxy --to HOST:PORT [--listen PORT] [--cut N[,N...]] [--ready FILE]
//             [--workdir DIR]
//
// Every connection accepted on 127.0.0.1 (--listen, default a port the
// system chooses) is relayed to HOST:PORT. The n-th connection is cut after
// the n-th count of --cut bytes came from the server side: exactly that many
// are passed on, then both sockets close. Connections beyond the list are
// relayed whole. Once listening, the port is printed on standard output and
// written to FILE. The proxy runs until it is killed.
//
// Exit codes: 2 usage or socket errors (it never ends otherwise).
#include <sys/socket.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/harness.h"
#include "platform/net/socket_address.h"
#include "platform/net/tcp_socket.h"
#include "platform/os/file_io.h"
#include "platform/os/paths.h"

namespace {

namespace harness = skx::harness;
namespace net = skx::net;

constexpr const char* kUsage =
    "cut-proxy --to HOST:PORT [--listen PORT] [--cut N[,N...]] [--ready FILE]\n"
    "                 [--workdir DIR]\n";

constexpr long long kNoCut = -1;

bool ParseNumber(const std::string& text, long long* value) {
  if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  *value = std::stoll(text);
  return true;
}

bool ParseCuts(const std::string& text, std::vector<long long>* cuts) {
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    long long value;
    if (!ParseNumber(text.substr(start, comma - start), &value)) return false;
    cuts->push_back(value);
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
}

bool ParseTarget(const std::string& text, net::SocketAddress* address) {
  const size_t colon = text.rfind(':');
  long long port;
  if (colon == std::string::npos || !ParseNumber(text.substr(colon + 1), &port) || port <= 0 ||
      port > 65535)
    return false;
  address->family = net::kFamilyInet;
  address->port = net::PortToNetwork(static_cast<int>(port));
  return net::ParseDottedAddress(text.substr(0, colon).c_str(), &address->address);
}

// Passes bytes from one socket to the other until either side ends, or, with
// a limit, until that many bytes went; then ends both directions.
void Relay(int from, int to, long long limit, std::mutex* closing, bool* closed) {
  char buffer[16384];
  long long passed = 0;
  for (;;) {
    int want = static_cast<int>(sizeof buffer);
    if (limit != kNoCut && limit - passed < want) want = static_cast<int>(limit - passed);
    if (want == 0) break;
    const int got = net::ReceiveBytes(from, buffer, want);
    if (got <= 0) break;
    int sent = 0;
    while (sent < got) {
      const int n = net::SendBytes(to, buffer + sent, got - sent);
      if (n < 0) break;
      sent += n;
    }
    if (sent < got) break;
    passed += got;
  }
  std::lock_guard<std::mutex> lock(*closing);
  if (*closed) return;
  *closed = true;
  if (limit != kNoCut && passed >= limit)
    std::fprintf(stderr, "cut-proxy: connection cut after %lld bytes\n", passed);
  // Both threads wake from their receive; Serve closes the sockets.
  ::shutdown(from, SHUT_RDWR);
  ::shutdown(to, SHUT_RDWR);
}

void Serve(int client, net::SocketAddress target, long long cut) {
  const int server = net::OpenTcpSocket();
  if (server < 0 || !net::ConnectTo(server, target)) {
    if (server >= 0) net::CloseSocket(server);
    net::CloseSocket(client);
    return;
  }
  std::mutex closing;
  bool closed = false;
  std::thread up(Relay, client, server, kNoCut, &closing, &closed);
  Relay(server, client, cut, &closing, &closed);
  up.join();
  net::CloseSocket(client);
  net::CloseSocket(server);
}

}  // namespace

int main(int argc, char** argv) {
  harness::Harness run("cut-proxy", kUsage);
  if (!run.Parse(argc, argv, {{}, {"--to", "--listen", "--cut", "--ready"}})) return run.Usage();
  const harness::Options& options = run.options();
  net::SocketAddress target;
  std::vector<long long> cuts;
  long long listenPort = 0;
  if (!options.args.empty() || !options.Has("--to") ||
      !ParseTarget(options.extra.at("--to"), &target) ||
      (options.Has("--cut") && !ParseCuts(options.extra.at("--cut"), &cuts)) ||
      (options.Has("--listen") && !ParseNumber(options.extra.at("--listen"), &listenPort)))
    return run.Usage();

  net::IgnoreBrokenPipes();
  const int listener = net::OpenTcpSocket();
  net::SocketAddress local;
  local.family = net::kFamilyInet;
  local.port = net::PortToNetwork(static_cast<int>(listenPort));
  (void)net::ParseDottedAddress("127.0.0.1", &local.address);
  if (listener < 0 || !net::BindSocket(listener, local) || !net::ListenOnSocket(listener, 5))
    return run.Fail("cannot listen on port " + std::to_string(listenPort));
  const std::string port = std::to_string(net::LocalPort(listener));
  if (options.Has("--ready") &&
      !skx::os::ReplaceFile(skx::os::NativePath(run.InWorkdir(options.extra.at("--ready"))),
                            port + "\n"))
    return run.Fail("cannot write " + options.extra.at("--ready"));
  std::printf("%s\n", port.c_str());
  std::fflush(stdout);

  for (size_t served = 0;; ++served) {
    net::SocketAddress peer;
    const int client = net::AcceptConnection(listener, &peer);
    if (client < 0) continue;
    const long long cut = served < cuts.size() ? cuts[served] : kNoCut;
    std::thread(Serve, client, target, cut).detach();
  }
}
