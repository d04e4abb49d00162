/*
 * Stands in for the terminals' remote calls and keeps a record of them. A binding forwards its
 * calls to FakeTransport::Call, which holds them at a gate, takes a scripted failure if one is
 * left, and stores the call either way. One mutex guards the shared state, and one condition
 * variable wakes both the calls at the gate and a test in WaitForCalls.
 */
#include "fake_transport.h"

#include <utility>

namespace skx::run::test {

namespace {

class FakeBinding : public TerminalBinding {
 public:
  // The transport is not owned and must outlive the binding.
  FakeBinding(FakeTransport* transport, std::string name)
      : transport_(transport), name_(std::move(name)) {}
  TerminalCallStatus CallWithData(int procedure, const char* data, int32_t length) override {
    return transport_->Call(name_, procedure, std::string(data, static_cast<size_t>(length)), 0);
  }
  TerminalCallStatus CallWithValue(int procedure, int16_t value) override {
    return transport_->Call(name_, procedure, {}, value);
  }

 private:
  FakeTransport* transport_;
  std::string name_;
};

}  // namespace

std::unique_ptr<TerminalBinding> FakeTransport::BindFromString(const std::string& stringBinding) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Recorded before the refusal, so Bindings also lists an attempt that failed.
  bindings_.push_back(stringBinding);
  if (refuseBinding_) {
    refuseBinding_ = false;
    return nullptr;
  }
  return std::make_unique<FakeBinding>(this, stringBinding);
}

void FakeTransport::RefuseNextBinding() {
  std::lock_guard<std::mutex> lock(mutex_);
  refuseBinding_ = true;
}

void FakeTransport::FailNext(std::vector<TerminalCallStatus> codes) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Replaces any codes left over from an earlier script.
  failures_.assign(codes.begin(), codes.end());
}

void FakeTransport::CloseGate() {
  std::lock_guard<std::mutex> lock(mutex_);
  gateClosed_ = true;
}

void FakeTransport::OpenGate() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    gateClosed_ = false;
  }
  changed_.notify_all();
}

void FakeTransport::WaitForCalls(size_t count) {
  std::unique_lock<std::mutex> lock(mutex_);
  // Calls at the gate count too, so a test can wait for a call that cannot finish yet.
  changed_.wait(lock, [&] { return calls_.size() + waiting_ >= count; });
}

std::vector<std::string> FakeTransport::Bindings() {
  std::lock_guard<std::mutex> lock(mutex_);
  return bindings_;
}

std::vector<FakeCall> FakeTransport::Calls() {
  std::lock_guard<std::mutex> lock(mutex_);
  return calls_;
}

std::vector<int> FakeTransport::DoneProcedures() {
  std::vector<int> procedures;
  for (const FakeCall& call : Calls()) {
    if (call.done) procedures.push_back(call.procedure);
  }
  return procedures;
}

TerminalCallStatus FakeTransport::Call(const std::string& binding, int procedure, std::string data,
                                       int16_t value) {
  std::unique_lock<std::mutex> lock(mutex_);
  ++waiting_;
  changed_.notify_all();
  changed_.wait(lock, [this] { return !gateClosed_; });
  // The call moves from waiting to made under one lock, so the sum seen by WaitForCalls does not
  // dip.
  --waiting_;
  TerminalCallStatus status = TERMINAL_CALL_DONE;
  if (!failures_.empty()) {
    status = failures_.front();
    failures_.pop_front();
  }
  calls_.push_back({binding, procedure, std::move(data), value, status == TERMINAL_CALL_DONE});
  changed_.notify_all();
  return status;
}

}  // namespace skx::run::test
