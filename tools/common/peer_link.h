// A test peer's end of one channel of the program: a TCP server that takes
// one connection, a TCP client, or the controlling side of a pseudo-terminal
// pair whose other side the program opens as its serial port. Bytes go in
// and out unchanged; the framing is the scenario's business.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace skx::harness {

enum class LinkMode { kListen, kConnect, kPty };

struct LinkPlan {
  LinkMode mode = LinkMode::kPty;
  std::string host;  // kListen: the address to listen on; kConnect: the server
  int port = 0;      // kListen: 0 lets the system choose
};

struct Options;

// The link of the options --listen [HOST:]PORT (HOST default 127.0.0.1),
// --connect HOST:PORT or --pty; false unless exactly one is given, well
// formed.
[[nodiscard]] bool ParseLinkPlan(const Options& options, LinkPlan* plan);

class PeerLink {
 public:
  PeerLink() = default;
  ~PeerLink();
  PeerLink(const PeerLink&) = delete;
  PeerLink& operator=(const PeerLink&) = delete;

  // Opens what the peer reaches: the listening socket or the terminal pair
  // (its terminal side set raw, as a serial line carries bytes). *where gets
  // what the peer must be told: the port listened on, the terminal's path, or
  // "host:port" for a client. False with the reason when it cannot be made.
  [[nodiscard]] bool Prepare(const LinkPlan& plan, std::string* where, std::string* error);

  // Waits up to timeoutMs for the peer: a connection accepted, or made (tried
  // again while the server is not listening yet). A terminal pair needs no
  // wait: what is written waits in it until the program opens its side.
  [[nodiscard]] bool Establish(int timeoutMs, std::string* error);

  // kHungUp: the program closed the terminal side of a pair after having it
  // open; it may open it again, so only a step that waits for the close
  // takes it as one.
  enum class Received { kBytes, kNothing, kClosed, kHungUp, kFailed };
  // Waits up to timeoutMs for bytes and appends them to *bytes.
  Received Read(int timeoutMs, std::string* bytes);

  // Writes every byte unless the peer takes none for timeoutMs.
  [[nodiscard]] bool Write(std::string_view bytes, int timeoutMs, std::string* error);

 private:
  [[nodiscard]] bool PreparePty(std::string* where, std::string* error);
  [[nodiscard]] bool Connect(int timeoutMs, std::string* error);

  LinkPlan plan_;
  int listener_ = -1;            // kListen until a connection is taken
  int fd_ = -1;                  // the connected socket or the terminal pair's controlling side
  uint32_t address_ = 0;         // kListen and kConnect: network order
  bool terminalOpened_ = false;  // kPty: the program has had its side open
};

}  // namespace skx::harness
