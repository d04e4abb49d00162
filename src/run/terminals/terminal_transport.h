// The remote calls the terminal link makes on a judges' terminal, behind a
// transport the program chooses: a binding is made from a string binding
// that names the terminal's computer, and each call reports either success
// or the exception code the call runtime raised.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace skx::run {

// The terminals' own interface listens on this endpoint of their computers.
inline constexpr const char* TERMINAL_PROTOCOL_SEQUENCE = "ncacn_ip_tcp";
inline constexpr const char* TERMINAL_ENDPOINT = "25112";

// 0: the call went through; otherwise the code of the exception it raised.
using TerminalCallStatus = uint32_t;
inline constexpr TerminalCallStatus TERMINAL_CALL_DONE = 0;

// One terminal's interface. Used by that terminal's send thread only.
class TerminalBinding {
 public:
  virtual ~TerminalBinding() = default;
  // Procedures 0, 1 and 2: a length followed by that many characters.
  [[nodiscard]] virtual TerminalCallStatus CallWithData(int procedure, const char* data,
                                                        int32_t length) = 0;
  // Procedure 3: one value.
  [[nodiscard]] virtual TerminalCallStatus CallWithValue(int procedure, int16_t value) = 0;
};

class TerminalTransport {
 public:
  virtual ~TerminalTransport() = default;
  // The binding named by stringBinding (see ComposeTerminalBinding), or null
  // when none can be made. Called on the user-interface thread.
  virtual std::unique_ptr<TerminalBinding> BindFromString(const std::string& stringBinding) = 0;
};

// "ncacn_ip_tcp:<computer>[25112]": the protocol sequence, the computer as
// network address and the endpoint, without object id or options. Empty when
// the computer name is empty.
std::string ComposeTerminalBinding(const char* computerName);

// The transport of a program that has no call runtime for the terminals: it
// makes no binding, so every command for a terminal is dropped.
std::shared_ptr<TerminalTransport> NoTerminalTransport();

}  // namespace skx::run
