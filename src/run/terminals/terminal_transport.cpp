/*
 * Builds the address text of a terminal and supplies a transport that binds to nothing.
 */
#include "run/terminals/terminal_transport.h"

namespace skx::run {

namespace {

class NoTransport : public TerminalTransport {
 public:
  // The link takes null as a failed binding and leaves the terminal unbound.
  std::unique_ptr<TerminalBinding> BindFromString(const std::string&) override { return nullptr; }
};

}  // namespace

std::string ComposeTerminalBinding(const char* computerName) {
  if (computerName == nullptr || computerName[0] == '\0') return {};
  // A computer named PANEL gives ncacn_ip_tcp:PANEL[25112].
  return std::string(TERMINAL_PROTOCOL_SEQUENCE) + ":" + computerName + "[" + TERMINAL_ENDPOINT +
         "]";
}

std::shared_ptr<TerminalTransport> NoTerminalTransport() { return std::make_shared<NoTransport>(); }

}  // namespace skx::run
