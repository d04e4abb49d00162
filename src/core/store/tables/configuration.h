// The configuration row: its record, its columns in the order they stand in the file, and the
// tags of its index. See columns.h for how a column names its member.
#pragma once

#include <cstdint>

#include "core/store/tables/columns.h"
#include "core/util/competition_counts.h"

namespace skx::store {

// CFG: configuration row of the database.
struct CfgRecord {
  int32_t CFG_ID;
  int32_t EVT_ID;
  int32_t CFG_DBFVER;
  char CFG_CALVER[21];
  char CFG_ELVER[21];
  int32_t CFG_ELMOD;
  char CFG_SELVER[21];
  char CFG_RULSES[11];
};

inline constexpr Column kCfgColumns[] = {
    {"CFG_ID", Num(8), SKX_OF(CfgRecord, CFG_ID)},
    {"EVT_ID", Num(8), SKX_OF(CfgRecord, EVT_ID)},
    {"CFG_DBFVER", Num(8), SKX_OF(CfgRecord, CFG_DBFVER)},
    {"CFG_CALVER", Text(20), SKX_OF(CfgRecord, CFG_CALVER)},
    {"CFG_ELVER", Text(20), SKX_OF(CfgRecord, CFG_ELVER)},
    {"CFG_ELMOD", Num(1), SKX_OF(CfgRecord, CFG_ELMOD)},
    {"CFG_SELVER", Text(20), SKX_OF(CfgRecord, CFG_SELVER)},
    {"CFG_RULSES", Text(10), SKX_OF(CfgRecord, CFG_RULSES)},
};

inline constexpr TagDescription kCfgTags[] = {
    {"CFG_ID", "CFG_ID", " .not. deleted()", 20, 0},
};

}  // namespace skx::store
