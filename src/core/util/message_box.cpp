/*
 * Passes a message to the registered hook, or writes it to standard error as UTF-8 when none is
 * set. One mutex guards the shared hook against calls from several threads.
 */
#include "core/util/message_box.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "platform/os/cp1252.h"

namespace skx {
namespace {

std::mutex& HookMutex() {
  // Built at first use, so it is ready even for calls made during static initialisation.
  static std::mutex m;
  return m;
}

MessageBoxHook& Hook() {
  static MessageBoxHook hook;
  return hook;
}

void WriteBoxToStderr(const char* text, const char* caption) {
  const std::string line =
      os::Cp1252ToUtf8(caption ? caption : "") + ": " + os::Cp1252ToUtf8(text ? text : "") + "\n";
  std::fputs(line.c_str(), stderr);
}

}  // namespace

void ShowMainWindowBox(const char* text, const char* caption, BoxIcon icon) {
  MessageBoxHook hook;
  {
    std::lock_guard<std::mutex> lock(HookMutex());
    // The copy stays usable even if another thread replaces the hook while the box is open.
    hook = Hook();
  }
  // Called outside the lock: a box blocks until the operator closes it.
  if (hook) {
    hook(text ? text : "", caption ? caption : "", icon);
  } else {
    WriteBoxToStderr(text, caption);
  }
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
  std::lock_guard<std::mutex> lock(HookMutex());
  MessageBoxHook old = std::move(Hook());
  Hook() = std::move(hook);
  return old;
}

}  // namespace skx
