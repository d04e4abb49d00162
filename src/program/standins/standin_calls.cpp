#include "program/standins/standin_calls.h"

#include <mutex>

#include "core/log/log.h"
#include "platform/ui/app.h"

namespace skx::standins {
namespace {

std::mutex g_mutex;
std::vector<std::string> g_calls;

}  // namespace

void RecordStandInCall(const std::string& call) {
  // The subsystems' services run on the user-interface thread; a call from
  // anywhere else is marked, so that it shows.
  const std::string text = ui::IsUiThread() ? call : call + " [worker thread]";
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "Stand-in: %s", text.c_str());
  std::lock_guard<std::mutex> lock(g_mutex);
  g_calls.push_back(text);
}

std::vector<std::string> TakeStandInCalls() {
  std::lock_guard<std::mutex> lock(g_mutex);
  std::vector<std::string> taken;
  taken.swap(g_calls);
  return taken;
}

}  // namespace skx::standins
