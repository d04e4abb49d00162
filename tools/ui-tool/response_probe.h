// How soon the program's event loop comes to work posted to it: a thread
// posts a probe every few milliseconds and each probe notes how long it
// waited. What a user feels as the window answering, measured from outside.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ui_tool {

struct ResponseFigures {
  size_t probes = 0;
  double medianMs = 0;
  double maxMs = 0;
};

class ResponseProbe {
 public:
  ResponseProbe() = default;
  ~ResponseProbe() { (void)Stop(); }
  ResponseProbe(const ResponseProbe&) = delete;
  ResponseProbe& operator=(const ResponseProbe&) = delete;

  // Starts posting a probe every intervalMs; the event loop must run (the
  // player pumps it) for the probes to be answered.
  void Start(int intervalMs);
  // Stops posting; the figures of the probes answered so far.
  ResponseFigures Stop();

 private:
  struct Waits {
    std::mutex mutex;
    std::vector<double> ms;
  };
  std::shared_ptr<Waits> waits_;  // probes still queued may outlive the probe
  std::atomic<bool> stop_{false};
  std::thread poster_;
};

}  // namespace ui_tool
