// The configuration row and the output queue: each table's record, its columns in the order they
// stand in the file, and the tags of its index. See columns.h for how a column names its member.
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

// OQU: no record; the table is read by reports only.

inline constexpr Column kOquColumns[] = {
    {"OQU_ID", Num(8)},
    {"OQU_STAT", Text(1)},
    {"OQU_DATAD", Text(256)},
    {"EVT_ID", Num(8)},
    {"CAT_ID", Num(8)},
    {"SCP_ID", Num(8)},
    {"OQU_RPID", Num(3)},
    {"OQU_RPSID", Num(3)},
    {"OQU_RPLVL", Num(1)},
    {"OQU_RPLANG", Text(1)},
    {"OQU_VERSNO", Num(2)},
    {"OQU_CORRNO", Num(2)},
    {"OQU_TESTFL", Num(1)},
    {"OQU_REVIFL", Num(1)},
    {"OQU_HDRTYP", Num(1)},
    {"OQU_EXTDT", Text(96)},
    {"OQU_MSGLN@", Text(255), {}, {2}},
    {"OQU_RPFLAG", Text(10)},
    {"OQU_RPFLG2", Text(10)},
    {"OQU_OPROC", Num(1)},
    {"OQU_ODEST", Text(1)},
    {"OQU_OPOSTP", Text(1)},
    {"OQU_OFILE", Text(128)},
    {"OQU_OPRTN", Text(128)},
    {"OQU_OXDATA", Text(128)},
    {"OQU_ONCOP", Num(2)},
    {"OQU_OSTRTP", Num(2)},
    {"OQU_OENDP", Num(2)},
    {"OQU_RRECAL", Num(2)},
    {"OQU_RNAME", Text(127)},
    Group({10}, 2),
    {"OQU_FM@@NA", Text(127)},
    {"OQU_FM@@VA", Text(127)},
    {"OQU_NODIAG", Num(1)},
    {"TEC_ID", Num(8)},
};

inline constexpr TagDescription kOquTags[] = {
    {"OQU_ID", "OQU_ID", " .not. deleted()", 0, 0},
    {"OQU_STAT", "OQU_STAT+str(OQU_ID,8)", " .not. deleted()", 0, 0},
};

}  // namespace skx::store
