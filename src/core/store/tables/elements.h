// Elements, verification rules, code conversions and nations: each table's record, its columns in
// the order they stand in the file, and the tags of its index. See columns.h for how a column names
// its member.
#pragma once

#include <cstdint>

#include "core/store/tables/columns.h"
#include "core/util/competition_counts.h"

namespace skx::store {

// ELM: element codes with their values.
struct ElmRecord {
  int32_t ELM_ID;
  char ELM_SORT[9];
  char ELM_SNAME[16];  // holds 15 characters, the field 20
  char ELM_SNAMWL[21];
  char ELM_NAME[51];
  char ELM_NAMETV[51];
  char ELM_GROUP;
  char ELM_GRPSYN;  // first character of a 10-character field
  char ELM_TYPE;
  char ELM_CALCGR;
  int16_t ELM_VAL[11];  // grades -5 to +5: element [g + 5] is the value of grade g
  int16_t ELM_CALCBV;
};

inline constexpr Column kElmColumns[] = {
    {"ELM_ID", Num(8), SKX_OF(ElmRecord, ELM_ID)},
    {"ELM_SORT", Text(8), SKX_OF(ElmRecord, ELM_SORT)},
    {"ELM_SNAME", Text(20), SKX_SHORT(ElmRecord, ELM_SNAME)},
    {"ELM_SNAMWL", Text(20), SKX_OF(ElmRecord, ELM_SNAMWL)},
    {"ELM_NAME", Text(50), SKX_OF(ElmRecord, ELM_NAME)},
    {"ELM_GROUP", Text(1), SKX_OF(ElmRecord, ELM_GROUP)},
    {"ELM_TYPE", Text(1), SKX_OF(ElmRecord, ELM_TYPE)},
    {"ELM_CALCGR", Text(1), SKX_OF(ElmRecord, ELM_CALCGR)},
    {"ELM_VAL8", Num(5, 2), SKX_AS('2', ElmRecord, ELM_VAL[0])},
    {"ELM_VAL9", Num(5, 2), SKX_AS('2', ElmRecord, ELM_VAL[1])},
    {"ELM_VAL1", Num(5, 2), SKX_AS('2', ElmRecord, ELM_VAL[2])},
    {"ELM_VAL2", Num(5, 2), SKX_AS('2', ElmRecord, ELM_VAL[3])},
    {"ELM_VAL3", Num(5, 2), SKX_AS('2', ElmRecord, ELM_VAL[4])},
    {"ELM_VAL4", Num(5, 2), SKX_AS('2', ElmRecord, ELM_VAL[5])},
    {"ELM_VAL5", Num(5, 2), SKX_AS('2', ElmRecord, ELM_VAL[6])},
    {"ELM_VAL6", Num(5, 2), SKX_AS('2', ElmRecord, ELM_VAL[7])},
    {"ELM_VAL7", Num(5, 2), SKX_AS('2', ElmRecord, ELM_VAL[8])},
    {"ELM_VAL10", Num(5, 2), SKX_AS('2', ElmRecord, ELM_VAL[9])},
    {"ELM_VAL11", Num(5, 2), SKX_AS('2', ElmRecord, ELM_VAL[10])},
    {"ELM_CALCBV", Num(5, 2), SKX_AS('2', ElmRecord, ELM_CALCBV)},
    {"ELM_GRPSYN", Text(10), SKX_OF(ElmRecord, ELM_GRPSYN)},
    {"ELM_NAMETV", Text(50), SKX_OF(ElmRecord, ELM_NAMETV)},
};

inline constexpr TagDescription kElmTags[] = {
    {"ELM_ID", "ELM_ID", " .not. deleted()", 20, 0},
    {"ELM_SORT", "ELM_SORT", " .not. deleted()", 0, 0},
    {"ELM_SNAME", "ELM_SNAME", " .not. deleted()", 0, 0},
    {"ELM_GROUP", "ELM_GROUP+ELM_SNAME+ELM_CALCGR", " .not. deleted()", 0, 0},
};

// ELL: code patterns of synchronized elements.
struct EllRecord {
  int32_t ELL_ID;
  int32_t ELL_ELM_ID;
  char ELL_DETAIL[51];
};

inline constexpr Column kEllColumns[] = {
    {"ELL_ID", Num(8), SKX_OF(EllRecord, ELL_ID)},
    {"ELL_ELM_ID", Num(8), SKX_OF(EllRecord, ELL_ELM_ID)},
    {"ELL_DETAIL", Text(50), SKX_OF(EllRecord, ELL_DETAIL)},
};

inline constexpr TagDescription kEllTags[] = {
    {"ELL_ID", "ELL_ID", " .not. deleted()", 20, 0},
    {"ELM_ID_DE", "ELL_DETAIL+str(ELL_ELM_ID,8)", " .not. deleted()", 0, 0},
    {"ELL_ELM_ID", "ELL_ELM_ID", " .not. deleted()", 0, 0},
};

// DGR: features and levels of synchronized elements.
struct DgrRecord {
  int32_t DGR_ID;
  char DGR_SORT[9];
  char DGR_NAME[11];
  char DGR_DESC[51];
  char DGR_CODEL[11];
  char DGR_CODENL[11];
  char DGR_APPLYS[61];
  char DGR_APPLY[61];
  int16_t DGR_POINTS;
  char DGR_LOWEST;
  char DGR_LOWEFP;
};

inline constexpr Column kDgrColumns[] = {
    {"DGR_ID", Num(8), SKX_OF(DgrRecord, DGR_ID)},
    {"DGR_SORT", Text(8), SKX_OF(DgrRecord, DGR_SORT)},
    {"DGR_NAME", Text(10), SKX_OF(DgrRecord, DGR_NAME)},
    {"DGR_DESC", Text(50), SKX_OF(DgrRecord, DGR_DESC)},
    {"DGR_CODEL", Text(10), SKX_OF(DgrRecord, DGR_CODEL)},
    {"DGR_APPLY", Text(60), SKX_OF(DgrRecord, DGR_APPLY)},
    {"DGR_POINTS", Num(4, 1), SKX_AS('1', DgrRecord, DGR_POINTS)},
    {"DGR_LOWEST", Text(1), SKX_OF(DgrRecord, DGR_LOWEST)},
    {"DGR_CODENL", Text(10), SKX_OF(DgrRecord, DGR_CODENL)},
    {"DGR_APPLYS", Text(60), SKX_OF(DgrRecord, DGR_APPLYS)},
    {"DGR_LOWEFP", Text(1), SKX_OF(DgrRecord, DGR_LOWEFP)},
};

inline constexpr TagDescription kDgrTags[] = {
    {"DGR_ID", "DGR_ID", " .not. deleted()", 20, 0},
    {"DGR_SORT", "DGR_SORT", " .not. deleted()", 0, 0},
    {"DGR_NAME", "DGR_NAME", " .not. deleted()", 0, 0},
};

// WBG: verification rule groups.
struct WbgRecord {
  int32_t WBG_ID;
  char WBG_NAME[41];
  char WBG_EXTDT[35];
  char WBG_REGNO[35];
  char CAT_TYPE;
  char SCP_TYPE;
};

inline constexpr Column kWbgColumns[] = {
    {"WBG_ID", Num(8), SKX_OF(WbgRecord, WBG_ID)},
    {"WBG_NAME", Text(40), SKX_OF(WbgRecord, WBG_NAME)},
    {"WBG_EXTDT", Text(34), SKX_OF(WbgRecord, WBG_EXTDT)},
    {"WBG_REGNO", Text(34), SKX_OF(WbgRecord, WBG_REGNO)},
    {"CAT_TYPE", Text(1), SKX_OF(WbgRecord, CAT_TYPE)},
    {"SCP_TYPE", Text(1), SKX_OF(WbgRecord, SCP_TYPE)},
};

inline constexpr TagDescription kWbgTags[] = {
    {"WBG_ID", "WBG_ID", " .not. deleted()", 20, 0},
    {"WBG_NAME", "WBG_NAME", " .not. deleted()", 0, 0},
};

// WBP: verification rules.
struct WbpRecord {
  int32_t WBP_ID;
  int32_t WBP_WBG_ID;
  char WBP_RNAME[51];
  int16_t WBP_PRIO;
  char ELM_GROUP;
  char ELM_TYPE[11];
  char ELM_CALCGR;
  char ELM_SNAME[256];
  int16_t ELM_WOLVL;
  int16_t WBP_NUM;
  int16_t WBP_NUM2;
  int16_t WBP_NUM3;
  char WBP_COND[129];
  int16_t WBP_RTYPE;
  int16_t WBP_RLEVEL;
  char WBP_EXTDT[35];
  char WBP_REGNO[35];
};

inline constexpr Column kWbpColumns[] = {
    {"WBP_ID", Num(8), SKX_OF(WbpRecord, WBP_ID)},
    {"WBP_WBG_ID", Num(8), SKX_OF(WbpRecord, WBP_WBG_ID)},
    {"WBP_RNAME", Text(50), SKX_OF(WbpRecord, WBP_RNAME)},
    {"WBP_PRIO", Num(2), SKX_OF(WbpRecord, WBP_PRIO)},
    {"ELM_GROUP", Text(1), SKX_OF(WbpRecord, ELM_GROUP)},
    {"ELM_TYPE", Text(10), SKX_OF(WbpRecord, ELM_TYPE)},
    {"ELM_CALCGR", Text(1), SKX_OF(WbpRecord, ELM_CALCGR)},
    {"ELM_SNAME", Text(255), SKX_OF(WbpRecord, ELM_SNAME)},
    {"ELM_WOLVL", Num(2), SKX_OF(WbpRecord, ELM_WOLVL)},
    {"WBP_NUM", Num(2), SKX_OF(WbpRecord, WBP_NUM)},
    {"WBP_NUM2", Num(2), SKX_OF(WbpRecord, WBP_NUM2)},
    {"WBP_NUM3", Num(2), SKX_OF(WbpRecord, WBP_NUM3)},
    {"WBP_COND", Text(128), SKX_OF(WbpRecord, WBP_COND)},
    {"WBP_RTYPE", Num(2), SKX_OF(WbpRecord, WBP_RTYPE)},
    {"WBP_RLEVEL", Num(2), SKX_OF(WbpRecord, WBP_RLEVEL)},
    {"WBP_EXTDT", Text(34), SKX_OF(WbpRecord, WBP_EXTDT)},
    {"WBP_REGNO", Text(34), SKX_OF(WbpRecord, WBP_REGNO)},
};

inline constexpr TagDescription kWbpTags[] = {
    {"WBP_ID", "WBP_ID", " .not. deleted()", 20, 0},
    {"WBP_SORT", "str(WBP_WBG_ID,8)+str(WBP_PRIO,4)", " .not. deleted()", 0, 0},
    {"WBP_PRIO", "WBP_PRIO", " .not. deleted()", 0, 0},
};

// CVM: code conversions.
struct CvmRecord {
  int32_t CVM_ID;
  int32_t CVT_ID;
  char CVM_FROM[51];
  char CVM_TO[51];
};

inline constexpr Column kCvmColumns[] = {
    {"CVM_ID", Num(8), SKX_OF(CvmRecord, CVM_ID)},
    {"CVT_ID", Num(8), SKX_OF(CvmRecord, CVT_ID)},
    {"CVM_FROM", Text(50), SKX_OF(CvmRecord, CVM_FROM)},
    {"CVM_TO", Text(50), SKX_OF(CvmRecord, CVM_TO)},
};

inline constexpr TagDescription kCvmTags[] = {
    {"CVM_ID", "CVM_ID", " .not. deleted()", 0, 0},
    {"CVM_SORT", "Str(CVT_ID,8)+CVM_FROM", " .not. deleted()", 0, 0},
    {"CVM_FROM", "CVM_FROM", " .not. deleted()", 0, 0},
};

// NAT: nations.
struct NatRecord {
  int32_t NAT_ID;
  char NAT_QEV[6];
  char NAT_SORT[6];
  char NAT_NAME[101];
  char NAT_NAMX[101];
  char NAT_ISO[6];
  char NAT_TV[101];
  char NAT_LOGO[2];  // a one-character text
  char NAT_IOC[6];
  char NAT_SN10[101];
  char NAT_SN15[101];
};

inline constexpr Column kNatColumns[] = {
    {"NAT_ID", Num(8), SKX_OF(NatRecord, NAT_ID)},
    {"NAT_QEV", Text(5), SKX_OF(NatRecord, NAT_QEV)},
    {"NAT_SORT", Text(5), SKX_OF(NatRecord, NAT_SORT)},
    {"NAT_NAME", Text(100), SKX_OF(NatRecord, NAT_NAME)},
    {"NAT_NAMX", Text(100), SKX_OF(NatRecord, NAT_NAMX)},
    {"NAT_ISO", Text(5), SKX_OF(NatRecord, NAT_ISO)},
    {"NAT_TV", Text(100), SKX_OF(NatRecord, NAT_TV)},
    {"NAT_LOGO", Text(1), SKX_OF(NatRecord, NAT_LOGO)},
    {"NAT_IOC", Text(5), SKX_OF(NatRecord, NAT_IOC)},
    {"NAT_SN10", Text(100), SKX_OF(NatRecord, NAT_SN10)},
    {"NAT_SN15", Text(100), SKX_OF(NatRecord, NAT_SN15)},
};

inline constexpr TagDescription kNatTags[] = {
    {"NAT_ID", "NAT_ID", " .not. deleted()", 20, 0},
    {"NAT_QEV", "NAT_QEV", " .not. deleted()", 0, 0},
    {"NAT_SORT", "NAT_SORT", " .not. deleted()", 0, 0},
    {"NAT_IDX", "                NAT_ID", " .not. deleted()", 0, 0},
    {"NAT_QEVX", "                NAT_QEV", " .not. deleted()", 0, 0},
};

}  // namespace skx::store
