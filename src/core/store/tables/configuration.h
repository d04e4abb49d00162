// The configuration row: its list of fields, from which its record is generated here and its
// column list in tables.cpp, and the tags of its index. See columns.h and field_lists.h for how a
// list is written.
#pragma once

#include <cstdint>

#include "core/store/tables/columns.h"
#include "core/store/tables/field_lists.h"
#include "core/util/competition_counts.h"

namespace skx::store {

// CFG: configuration row of the database.
// clang-format off
#define SKX_CFG_FIELDS(X)                  \
  X(1, FIELD, int32_t, CFG_ID, Num(8))     \
  X(2, FIELD, int32_t, EVT_ID, Num(8))     \
  X(3, FIELD, int32_t, CFG_DBFVER, Num(8)) \
  X(4, TEXT, CFG_CALVER, 20)               \
  X(5, TEXT, CFG_ELVER, 20)                \
  X(6, FIELD, int32_t, CFG_ELMOD, Num(1))  \
  X(7, TEXT, CFG_SELVER, 20)               \
  X(8, TEXT, CFG_RULSES, 10)               \
  /* end of SKX_CFG_FIELDS */
// clang-format on
struct CfgRecord {
  SKX_CFG_FIELDS(SKX_DECLARE)
};

inline constexpr TagDescription kCfgTags[] = {
    {"CFG_ID", "CFG_ID", " .not. deleted()", 20, 0},
};

}  // namespace skx::store

#include "core/store/tables/field_lists_end.h"
