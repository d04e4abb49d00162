// Elements, verification rules, code conversions and nations: each table's list of
// fields, from which its record is generated here and its column list in tables.cpp, and the tags
// of its index. See columns.h and field_lists.h for how a list is written.
#pragma once

#include <cstdint>

#include "core/store/tables/columns.h"
#include "core/store/tables/field_lists.h"
#include "core/util/competition_counts.h"

namespace skx::store {

// ELM: element codes with their values.
// clang-format off
#define SKX_ELM_FIELDS(X)                                        \
  X(1, FIELD, int32_t, ELM_ID, Num(8))                           \
  X(2, TEXT, ELM_SORT, 8)                                        \
  /* Holds 15 characters, the field 20 */                        \
  X(3, FIELD, char[16], ELM_SNAME, Text(20), ShortText())        \
  X(4, TEXT, ELM_SNAMWL, 20)                                     \
  X(5, TEXT, ELM_NAME, 50)                                       \
  X(22, TEXT, ELM_NAMETV, 50)                                    \
  X(6, FIELD, char, ELM_GROUP, Text(1))                          \
  /* First character of a 10-character field */                  \
  X(21, FIELD, char, ELM_GRPSYN, Text(10))                       \
  X(7, FIELD, char, ELM_TYPE, Text(1))                           \
  X(8, FIELD, char, ELM_CALCGR, Text(1))                         \
  /* Grades -5 to +5: element [g + 5] is the value of grade g */ \
  X(-, MEMBER, int16_t[11], ELM_VAL)                             \
  X(9, PART, "ELM_VAL8", Num(5, 2), As('2'), ELM_VAL[0])         \
  X(10, PART, "ELM_VAL9", Num(5, 2), As('2'), ELM_VAL[1])        \
  X(11, PART, "ELM_VAL1", Num(5, 2), As('2'), ELM_VAL[2])        \
  X(12, PART, "ELM_VAL2", Num(5, 2), As('2'), ELM_VAL[3])        \
  X(13, PART, "ELM_VAL3", Num(5, 2), As('2'), ELM_VAL[4])        \
  X(14, PART, "ELM_VAL4", Num(5, 2), As('2'), ELM_VAL[5])        \
  X(15, PART, "ELM_VAL5", Num(5, 2), As('2'), ELM_VAL[6])        \
  X(16, PART, "ELM_VAL6", Num(5, 2), As('2'), ELM_VAL[7])        \
  X(17, PART, "ELM_VAL7", Num(5, 2), As('2'), ELM_VAL[8])        \
  X(18, PART, "ELM_VAL10", Num(5, 2), As('2'), ELM_VAL[9])       \
  X(19, PART, "ELM_VAL11", Num(5, 2), As('2'), ELM_VAL[10])      \
  X(20, FIELD, int16_t, ELM_CALCBV, Num(5, 2), As('2'))          \
  /* end of SKX_ELM_FIELDS */
// clang-format on
struct ElmRecord {
  SKX_ELM_FIELDS(SKX_DECLARE)
};

inline constexpr TagDescription kElmTags[] = {
    {"ELM_ID", "ELM_ID", " .not. deleted()", 20, 0},
    {"ELM_SORT", "ELM_SORT", " .not. deleted()", 0, 0},
    {"ELM_SNAME", "ELM_SNAME", " .not. deleted()", 0, 0},
    {"ELM_GROUP", "ELM_GROUP+ELM_SNAME+ELM_CALCGR", " .not. deleted()", 0, 0},
};

// ELL: code patterns of synchronized elements.
// clang-format off
#define SKX_ELL_FIELDS(X)                  \
  X(1, FIELD, int32_t, ELL_ID, Num(8))     \
  X(2, FIELD, int32_t, ELL_ELM_ID, Num(8)) \
  X(3, TEXT, ELL_DETAIL, 50)               \
  /* end of SKX_ELL_FIELDS */
// clang-format on
struct EllRecord {
  SKX_ELL_FIELDS(SKX_DECLARE)
};

inline constexpr TagDescription kEllTags[] = {
    {"ELL_ID", "ELL_ID", " .not. deleted()", 20, 0},
    {"ELM_ID_DE", "ELL_DETAIL+str(ELL_ELM_ID,8)", " .not. deleted()", 0, 0},
    {"ELL_ELM_ID", "ELL_ELM_ID", " .not. deleted()", 0, 0},
};

// DGR: features and levels of synchronized elements.
// clang-format off
#define SKX_DGR_FIELDS(X)                              \
  X(1, FIELD, int32_t, DGR_ID, Num(8))                 \
  X(2, TEXT, DGR_SORT, 8)                              \
  X(3, TEXT, DGR_NAME, 10)                             \
  X(4, TEXT, DGR_DESC, 50)                             \
  X(5, TEXT, DGR_CODEL, 10)                            \
  X(9, TEXT, DGR_CODENL, 10)                           \
  X(10, TEXT, DGR_APPLYS, 60)                          \
  X(6, TEXT, DGR_APPLY, 60)                            \
  X(7, FIELD, int16_t, DGR_POINTS, Num(4, 1), As('1')) \
  X(8, FIELD, char, DGR_LOWEST, Text(1))               \
  X(11, FIELD, char, DGR_LOWEFP, Text(1))              \
  /* end of SKX_DGR_FIELDS */
// clang-format on
struct DgrRecord {
  SKX_DGR_FIELDS(SKX_DECLARE)
};

inline constexpr TagDescription kDgrTags[] = {
    {"DGR_ID", "DGR_ID", " .not. deleted()", 20, 0},
    {"DGR_SORT", "DGR_SORT", " .not. deleted()", 0, 0},
    {"DGR_NAME", "DGR_NAME", " .not. deleted()", 0, 0},
};

// WBG: verification rule groups.
// clang-format off
#define SKX_WBG_FIELDS(X)              \
  X(1, FIELD, int32_t, WBG_ID, Num(8)) \
  X(2, TEXT, WBG_NAME, 40)             \
  X(3, TEXT, WBG_EXTDT, 34)            \
  X(4, TEXT, WBG_REGNO, 34)            \
  X(5, FIELD, char, CAT_TYPE, Text(1)) \
  X(6, FIELD, char, SCP_TYPE, Text(1)) \
  /* end of SKX_WBG_FIELDS */
// clang-format on
struct WbgRecord {
  SKX_WBG_FIELDS(SKX_DECLARE)
};

inline constexpr TagDescription kWbgTags[] = {
    {"WBG_ID", "WBG_ID", " .not. deleted()", 20, 0},
    {"WBG_NAME", "WBG_NAME", " .not. deleted()", 0, 0},
};

// WBP: verification rules.
// clang-format off
#define SKX_WBP_FIELDS(X)                   \
  X(1, FIELD, int32_t, WBP_ID, Num(8))      \
  X(2, FIELD, int32_t, WBP_WBG_ID, Num(8))  \
  X(3, TEXT, WBP_RNAME, 50)                 \
  X(4, FIELD, int16_t, WBP_PRIO, Num(2))    \
  X(5, FIELD, char, ELM_GROUP, Text(1))     \
  X(6, TEXT, ELM_TYPE, 10)                  \
  X(7, FIELD, char, ELM_CALCGR, Text(1))    \
  X(8, TEXT, ELM_SNAME, 255)                \
  X(9, FIELD, int16_t, ELM_WOLVL, Num(2))   \
  X(10, FIELD, int16_t, WBP_NUM, Num(2))    \
  X(11, FIELD, int16_t, WBP_NUM2, Num(2))   \
  X(12, FIELD, int16_t, WBP_NUM3, Num(2))   \
  X(13, TEXT, WBP_COND, 128)                \
  X(14, FIELD, int16_t, WBP_RTYPE, Num(2))  \
  X(15, FIELD, int16_t, WBP_RLEVEL, Num(2)) \
  X(16, TEXT, WBP_EXTDT, 34)                \
  X(17, TEXT, WBP_REGNO, 34)                \
  /* end of SKX_WBP_FIELDS */
// clang-format on
struct WbpRecord {
  SKX_WBP_FIELDS(SKX_DECLARE)
};

inline constexpr TagDescription kWbpTags[] = {
    {"WBP_ID", "WBP_ID", " .not. deleted()", 20, 0},
    {"WBP_SORT", "str(WBP_WBG_ID,8)+str(WBP_PRIO,4)", " .not. deleted()", 0, 0},
    {"WBP_PRIO", "WBP_PRIO", " .not. deleted()", 0, 0},
};

// CVM: code conversions.
// clang-format off
#define SKX_CVM_FIELDS(X)              \
  X(1, FIELD, int32_t, CVM_ID, Num(8)) \
  X(2, FIELD, int32_t, CVT_ID, Num(8)) \
  X(3, TEXT, CVM_FROM, 50)             \
  X(4, TEXT, CVM_TO, 50)               \
  /* end of SKX_CVM_FIELDS */
// clang-format on
struct CvmRecord {
  SKX_CVM_FIELDS(SKX_DECLARE)
};

inline constexpr TagDescription kCvmTags[] = {
    {"CVM_ID", "CVM_ID", " .not. deleted()", 0, 0},
    {"CVM_SORT", "Str(CVT_ID,8)+CVM_FROM", " .not. deleted()", 0, 0},
    {"CVM_FROM", "CVM_FROM", " .not. deleted()", 0, 0},
};

// NAT: nations.
// clang-format off
#define SKX_NAT_FIELDS(X)              \
  X(1, FIELD, int32_t, NAT_ID, Num(8)) \
  X(2, TEXT, NAT_QEV, 5)               \
  X(3, TEXT, NAT_SORT, 5)              \
  X(4, TEXT, NAT_NAME, 100)            \
  X(5, TEXT, NAT_NAMX, 100)            \
  X(6, TEXT, NAT_ISO, 5)               \
  X(7, TEXT, NAT_TV, 100)              \
  /* A one-character text */           \
  X(8, TEXT, NAT_LOGO, 1)              \
  X(9, TEXT, NAT_IOC, 5)               \
  X(10, TEXT, NAT_SN10, 100)           \
  X(11, TEXT, NAT_SN15, 100)           \
  /* end of SKX_NAT_FIELDS */
// clang-format on
struct NatRecord {
  SKX_NAT_FIELDS(SKX_DECLARE)
};

inline constexpr TagDescription kNatTags[] = {
    {"NAT_ID", "NAT_ID", " .not. deleted()", 20, 0},
    {"NAT_QEV", "NAT_QEV", " .not. deleted()", 0, 0},
    {"NAT_SORT", "NAT_SORT", " .not. deleted()", 0, 0},
    {"NAT_IDX", "                NAT_ID", " .not. deleted()", 0, 0},
    {"NAT_QEVX", "                NAT_QEV", " .not. deleted()", 0, 0},
};

}  // namespace skx::store

#include "core/store/tables/field_lists_end.h"
