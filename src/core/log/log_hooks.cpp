/*
 * Holds the registered log hooks behind one mutex. Setting swaps in new hooks and hands back the
 * old ones; reading returns a copy, so the caller can run a hook without the lock held.
 */
#include "core/log/log_hooks.h"

#include <mutex>

namespace skx {
namespace {

std::mutex& HookMutex() {
  static std::mutex m;
  return m;
}

LogWindowHooks& WindowHooks() {
  static LogWindowHooks hooks;
  return hooks;
}

LogDebugOutputHook& DebugHook() {
  static LogDebugOutputHook hook;
  return hook;
}

}  // namespace

LogWindowHooks SetLogWindowHooks(LogWindowHooks hooks) {
  std::lock_guard<std::mutex> lock(HookMutex());
  LogWindowHooks old = std::move(WindowHooks());
  WindowHooks() = std::move(hooks);
  return old;
}

LogDebugOutputHook SetLogDebugOutputHook(LogDebugOutputHook hook) {
  std::lock_guard<std::mutex> lock(HookMutex());
  LogDebugOutputHook old = std::move(DebugHook());
  DebugHook() = std::move(hook);
  return old;
}

LogWindowHooks CurrentLogWindowHooks() {
  std::lock_guard<std::mutex> lock(HookMutex());
  // A copy taken just before a replacement can still be called after it.
  return WindowHooks();
}

LogDebugOutputHook CurrentLogDebugOutputHook() {
  std::lock_guard<std::mutex> lock(HookMutex());
  return DebugHook();
}

}  // namespace skx
