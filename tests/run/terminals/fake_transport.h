// A transport that records every binding and call of the terminal link. Its
// calls can be held at a gate (so commands pile up in a ring) and can fail
// with scripted exception codes before they go through.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "run/terminals/terminal_transport.h"

namespace skx::run::test {

struct FakeCall {
  std::string binding;  // the string binding the call went over
  int procedure;
  std::string data;   // procedures 0-2
  int16_t value = 0;  // procedure 3
  bool done;          // false: the call failed
};

class FakeTransport : public TerminalTransport {
 public:
  std::unique_ptr<TerminalBinding> BindFromString(const std::string& stringBinding) override;

  // Makes the next binding fail.
  void RefuseNextBinding();
  // The next calls fail with these codes, one each, before calls go through.
  void FailNext(std::vector<TerminalCallStatus> codes);
  // While closed, a call waits at the gate before it counts as made.
  void CloseGate();
  void OpenGate();
  // Sleeps until at least count calls wait at the closed gate or were made.
  void WaitForCalls(size_t count);

  std::vector<std::string> Bindings();
  std::vector<FakeCall> Calls();
  // The procedures of the calls that went through, in order.
  std::vector<int> DoneProcedures();

  TerminalCallStatus Call(const std::string& binding, int procedure, std::string data,
                          int16_t value);

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> bindings_;
  std::vector<FakeCall> calls_;
  std::deque<TerminalCallStatus> failures_;
  bool refuseBinding_ = false;
  bool gateClosed_ = false;
  size_t waiting_ = 0;
};

}  // namespace skx::run::test
