// The element dialog ELM_DLG: an element of the scale of values with its
// group, type, dance, names and the values of its grades, which "Calculate
// SOV" derives from a base value. An element whose OK leaves it different
// from its stored row marks the element list as changed by hand (CFG_ELMOD).
#pragma once

#include <cstdint>

namespace skx::store {
struct ElmRecord;
}

namespace skx::setup {

inline constexpr int ELEMENT_GROUP_COMBO_ID = 3052;
inline constexpr int ELEMENT_DANCE_COMBO_ID = 3054;

// Runs ELM_DLG over the main window on the record (ELM_ID 0 for a new
// element): 1 (OK, the record holds the fields) or 2 (Cancel).
intptr_t EditElement(store::ElmRecord* element);

}  // namespace skx::setup
