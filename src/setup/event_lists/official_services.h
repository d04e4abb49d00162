// What the officials list takes from the Olympic result files: the ORIS
// data of an event's officials. Start-up registers it; tests their own.
#pragma once

#include <cstdint>
#include <functional>

namespace skx::setup {

using OfficialsOrisDataHook = std::function<void(int32_t eventId)>;

// Returns the hook registered before.
OfficialsOrisDataHook SetOfficialsOrisDataHook(OfficialsOrisDataHook hook);

// Sets the function codes, organisation, status and accreditation id of
// every official of the event; nothing without a registered hook.
void SetOfficialsOrisData(int32_t eventId);

}  // namespace skx::setup
