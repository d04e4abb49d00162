/*
 * Keeps one replaceable callback in a function-local static, built on first use, and passes event
 * ids on to it.
 */
#include "setup/event_lists/official_services.h"

#include <utility>

namespace skx::setup {
namespace {

OfficialsOrisDataHook& Hook() {
  static OfficialsOrisDataHook hook;
  return hook;
}

}  // namespace

OfficialsOrisDataHook SetOfficialsOrisDataHook(OfficialsOrisDataHook hook) {
  return std::exchange(Hook(), std::move(hook));
}

void SetOfficialsOrisData(int32_t eventId) {
  if (Hook()) Hook()(eventId);
}

}  // namespace skx::setup
