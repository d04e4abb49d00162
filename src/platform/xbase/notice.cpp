/*
 * Hands a text to the hook at most once per process, remembering it in a mutex-guarded set.
 */
#include "platform/xbase/notice.h"

#include <atomic>
#include <mutex>
#include <set>

namespace skx::xbase {
namespace {

std::atomic<NoticeHook> g_hook{nullptr};
std::mutex g_mutex;
std::set<std::string>& Seen() {
  static std::set<std::string> seen;
  return seen;
}

}  // namespace

void SetNoticeHook(NoticeHook hook) { g_hook.store(hook); }

void NoticeOnce(const std::string& text) {
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!Seen().insert(text).second) return;
  }
  // Called outside the lock, so a hook may itself call NoticeOnce.
  if (NoticeHook hook = g_hook.load()) hook(text);
}

}  // namespace skx::xbase
