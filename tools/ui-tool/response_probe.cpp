/*
 * Runs a thread that posts timestamped closures to the UI thread and gathers how late each one
 * ran; stopping joins that thread and reduces the delays gathered so far to a count, a median and
 * a maximum.
 */
#include "response_probe.h"

#include <algorithm>
#include <chrono>

#include "platform/ui/app.h"

namespace ui_tool {

void ResponseProbe::Start(int intervalMs) {
  (void)Stop();
  waits_ = std::make_shared<Waits>();
  stop_ = false;
  poster_ = std::thread([this, intervalMs, waits = waits_] {
    using Clock = std::chrono::steady_clock;
    while (!stop_) {
      const Clock::time_point posted = Clock::now();
      skx::ui::RunOnUiThread(
          [waits, posted] {
            const double ms =
                std::chrono::duration<double, std::milli>(Clock::now() - posted).count();
            std::lock_guard<std::mutex> lock(waits->mutex);
            waits->ms.push_back(ms);
          },
          false);
      std::this_thread::sleep_for(std::chrono::milliseconds(intervalMs));
    }
  });
}

ResponseFigures ResponseProbe::Stop() {
  stop_ = true;
  if (poster_.joinable()) poster_.join();
  ResponseFigures figures;
  if (!waits_) return figures;
  std::vector<double> ms;
  {
    std::lock_guard<std::mutex> lock(waits_->mutex);
    ms = waits_->ms;
  }
  if (ms.empty()) return figures;
  std::sort(ms.begin(), ms.end());
  figures.probes = ms.size();
  // The upper middle for an even count: of 1, 2, 5 and 9 ms it takes 5, without averaging.
  figures.medianMs = ms[ms.size() / 2];
  figures.maxMs = ms.back();
  return figures;
}

}  // namespace ui_tool
