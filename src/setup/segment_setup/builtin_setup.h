// The built-in components and deductions of a segment, by category type,
// level, gender and segment type: what a segment gets when no setup template
// matches it.
#pragma once

#include "core/store/records.h"

namespace skx::setup {

// SCP_ELFRH2, SCP_ELBVF2, SCP_CRFRGN and the component slots; slots the
// rules do not name are left as they are (the caller clears them first).
void ApplyBuiltInComponents(const store::CatRecord& category, store::ScpRecord& segment);

// Every deduction slot: the names, SCP_DEED, SCP_DEVC and the factors (100,
// 50 for the novice variant, 0 for an unused slot) and the three majority
// deductions.
void ApplyBuiltInDeductions(const store::CatRecord& category, store::ScpRecord& segment);

}  // namespace skx::setup
