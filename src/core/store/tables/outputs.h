// Officials, output definitions and the tables computed for reports: each table's record, its
// columns in the order they stand in the file, and the tags of its index. See columns.h for how a
// column names its member.
#pragma once

#include <cstdint>

#include "core/store/tables/columns.h"
#include "core/util/competition_counts.h"

namespace skx::store {

// OPE: officials of an event.
struct OpeRecord {
  int32_t OPE_ID;
  char OPE_TYPE;
  int32_t EVT_ID;
  int32_t PCT_ID;
  char OPE_NAT[6];
  char OPE_SNAME[9];
};

inline constexpr Column kOpeColumns[] = {
    {"OPE_ID", Num(8), SKX_OF(OpeRecord, OPE_ID)},
    {"OPE_TYPE", Text(1), SKX_OF(OpeRecord, OPE_TYPE)},
    {"EVT_ID", Num(8), SKX_OF(OpeRecord, EVT_ID)},
    {"PCT_ID", Num(8), SKX_OF(OpeRecord, PCT_ID)},
    {"OPE_NAT", Text(5), SKX_OF(OpeRecord, OPE_NAT)},
    {"OPE_SNAME", Text(8), SKX_OF(OpeRecord, OPE_SNAME)},
};

inline constexpr TagDescription kOpeTags[] = {
    {"OPE_ID", "OPE_ID", " .not. deleted()", 20, 0},
    {"EVT_ID", "EVT_ID", " .not. deleted()", 0, 0},
    {"PCT_ID", "PCT_ID", " .not. deleted()", 0, 0},
    {"EVTOPE", "str(EVT_ID,8)+str(ope_id,8)", " .not. deleted()", 0, 0},
    {"OPE_IDX", "                OPE_ID", " .not. deleted()", 0, 0},
    {"EVTSNAM", "str(EVT_ID,8)+ope_sname", " .not. deleted()", 0, 0},
};

// OOU: output definitions.
struct OouRecord {
  int32_t OOU_ID;
  int32_t EVT_ID;
  int32_t CAT_ID;
  int32_t SCP_ID;
  int16_t OOU_EVT;
  int16_t OOU_CAT;
  int16_t OOU_SCP;
  char OOU_CAT_TY;
  int16_t OOU_SUBLVL;
  int16_t OOU_TEAM;
  char OOU_SORT[9];
  char OOU_NAME[51];
  int16_t OOU_ISPDF;
  int16_t OOU_ISXML;
  int16_t OOU_ISCIS;
  int16_t OOU_ISWNPA;
  int16_t OOU_ISOBS;
  int16_t OOU_TEST;
  int16_t OOU_REVISE;
  char OOU_ORISID[11];
  char OOU_MGTYPE[11];
  char OOU_VERSIO[5];
  char OOU_CORREC[5];
  char OOU_WNFLAG;  // travels only in the change text of the database synchronisation
  char OOU_NOTEn[2][256];
  char OOU_WNVERS[5];
  char OOU_COMMT[256];
};

inline constexpr Column kOouColumns[] = {
    {"OOU_ID", Num(8), SKX_OF(OouRecord, OOU_ID)},
    {"EVT_ID", Num(8), SKX_OF(OouRecord, EVT_ID)},
    {"CAT_ID", Num(8), SKX_OF(OouRecord, CAT_ID)},
    {"SCP_ID", Num(8), SKX_OF(OouRecord, SCP_ID)},
    {"OOU_EVT", Num(2), SKX_OF(OouRecord, OOU_EVT)},
    {"OOU_CAT", Num(2), SKX_OF(OouRecord, OOU_CAT)},
    {"OOU_SCP", Num(2), SKX_OF(OouRecord, OOU_SCP)},
    {"OOU_CAT_TY", Text(1), SKX_OF(OouRecord, OOU_CAT_TY)},
    {"OOU_SUBLVL", Num(2), SKX_OF(OouRecord, OOU_SUBLVL)},
    {"OOU_SORT", Text(8), SKX_OF(OouRecord, OOU_SORT)},
    {"OOU_NAME", Text(50), SKX_OF(OouRecord, OOU_NAME)},
    {"OOU_ISPDF", Num(2), SKX_OF(OouRecord, OOU_ISPDF)},
    {"OOU_ISXML", Num(2), SKX_OF(OouRecord, OOU_ISXML)},
    {"OOU_ISCIS", Num(2), SKX_OF(OouRecord, OOU_ISCIS)},
    {"OOU_ISWNPA", Num(2), SKX_OF(OouRecord, OOU_ISWNPA)},
    {"OOU_ISOBS", Num(2), SKX_OF(OouRecord, OOU_ISOBS)},
    {"OOU_TEST", Num(2), SKX_OF(OouRecord, OOU_TEST)},
    {"OOU_REVISE", Num(2), SKX_OF(OouRecord, OOU_REVISE)},
    {"OOU_ORISID", Text(10), SKX_OF(OouRecord, OOU_ORISID)},
    {"OOU_MGTYPE", Text(10), SKX_OF(OouRecord, OOU_MGTYPE)},
    {"OOU_VERSIO", Text(4), SKX_OF(OouRecord, OOU_VERSIO)},
    {"OOU_CORREC", Text(4), SKX_OF(OouRecord, OOU_CORREC)},
    {"OOU_WNCORR", Text(4)},
    {"OOU_WNFLAG", Text(1)},
    {"OOU_NOTE@", Text(255), SKX_OF(OouRecord, OOU_NOTEn), {2}},
    {"OOU_WNVERS", Text(4), SKX_OF(OouRecord, OOU_WNVERS)},
    {"OOU_COMMT", Text(255), SKX_OF(OouRecord, OOU_COMMT)},
    {"OOU_TEAM", Num(2), SKX_OF(OouRecord, OOU_TEAM)},
};

inline constexpr TagDescription kOouTags[] = {
    {"OOU_ID", "OOU_ID", " .not. deleted()", 20, 0},
    {"OOU_SORT", "OOU_SORT", " .not. deleted()", 0, 0},
};

// OBO: no record; the table is read by reports only.

inline constexpr Column kOboColumns[] = {
    {"OBO_ID", Num(8)},    {"SCP_ID", Num(8)},    {"PAR_ID", Num(8)},
    {"PER_STNUM", Num(2)}, {"OBO_INDEX", Num(2)}, {"OBO_JIF@@", Text(4), {}, {60}},
    {"OBO_WINNS", Num(2)}, {"OBO_TJIF", Num(3)},  {"OBO_PLACE", Num(2)},
};

inline constexpr TagDescription kOboTags[] = {
    {"OBO_ID", "OBO_ID", " .not. deleted()", 20, 0},
    {"PAR_SCP", "str(PAR_ID,8)+str(SCP_ID,8)", " .not. deleted()", 0, 0},
    {"PER_SCPP", "str(SCP_ID,8)+str(PAR_ID,8)", " .not. deleted()", 0, 0},
    {"OBO_IDX", "                OBO_ID", " .not. deleted()", 0, 0},
};

// OJE: no record; the table is read by reports only.

inline constexpr Column kOjeColumns[] = {
    {"OJE_ID", Num(8)},    {"SCP_ID", Num(8)},    {"PAR_ID", Num(8)},
    {"PER_STNUM", Num(2)}, {"OJE_INDEX", Num(2)}, {"OJE_JIF@@", Text(4), {}, {60}},
    {"OJE_WINNS", Num(2)}, {"OJE_TJIF", Num(3)},  {"OJE_PLACE", Num(2)},
};

inline constexpr TagDescription kOjeTags[] = {
    {"OJE_ID", "OJE_ID", " .not. deleted()", 20, 0},
    {"PAR_SCP", "str(PAR_ID,8)+str(SCP_ID,8)", " .not. deleted()", 0, 0},
    {"PER_SCPP", "str(SCP_ID,8)+str(PAR_ID,8)", " .not. deleted()", 0, 0},
    {"OJE_IDX", "                OJE_ID", " .not. deleted()", 0, 0},
};

// JEV: judges' evaluation: scores and places by judge.
struct JevRecord {
  int32_t JEV_ID;
  int32_t PAR_ID;
  int32_t SCP_ID;
  int16_t JEV_STNUM;
  int16_t JEV_STGNUM;
  int16_t JEV_PLACE;
  int16_t JEV_INDEX;
  int32_t JEV_JIDnn[JUDGE_SLOTS];
  char JEV_JNATnn[JUDGE_SLOTS][6];
  int16_t JEV_TESnn[JUDGE_SLOTS];
  int16_t JEV_TCSnn[JUDGE_SLOTS];
  int16_t JEV_TSSnn[JUDGE_SLOTS];
  int16_t JEV_TEPnn[JUDGE_SLOTS];
  int16_t JEV_TCPnn[JUDGE_SLOTS];
  int16_t JEV_TSPnn[JUDGE_SLOTS];
};

inline constexpr Column kJevColumns[] = {
    {"JEV_ID", Num(8), SKX_OF(JevRecord, JEV_ID)},
    {"PAR_ID", Num(8), SKX_OF(JevRecord, PAR_ID)},
    {"SCP_ID", Num(8), SKX_OF(JevRecord, SCP_ID)},
    {"JEV_STNUM", Num(2), SKX_OF(JevRecord, JEV_STNUM)},
    {"JEV_STGNUM", Num(2), SKX_OF(JevRecord, JEV_STGNUM)},
    {"JEV_PLACE", Num(2), SKX_OF(JevRecord, JEV_PLACE)},
    {"JEV_INDEX", Num(2), SKX_OF(JevRecord, JEV_INDEX)},
    {"JEV_JID@@", Num(8), SKX_OF(JevRecord, JEV_JIDnn), {15}},
    {"JEV_JNAT@@", Text(5), SKX_OF(JevRecord, JEV_JNATnn), {15}},
    {"JEV_TES@@", Num(5), SKX_OF(JevRecord, JEV_TESnn), {15}},
    {"JEV_TEP@@", Num(2), SKX_OF(JevRecord, JEV_TEPnn), {15}},
    {"JEV_TCS@@", Num(5), SKX_OF(JevRecord, JEV_TCSnn), {15}},
    {"JEV_TCP@@", Num(2), SKX_OF(JevRecord, JEV_TCPnn), {15}},
    {"JEV_TSS@@", Num(5), SKX_OF(JevRecord, JEV_TSSnn), {15}},
    {"JEV_TSP@@", Num(2), SKX_OF(JevRecord, JEV_TSPnn), {15}},
};

inline constexpr TagDescription kJevTags[] = {
    {"JEV_ID", "JEV_ID", " .not. deleted()", 20, 0},
    {"PAR_ID", "PAR_ID", " .not. deleted()", 0, 0},
    {"AJEV_ID", "                JEV_ID", " .not. deleted()", 0, 0},
    {"ASCP_ID", "                SCP_ID", " .not. deleted()", 0, 0},
    {"PAR_SCP", "str(PAR_ID,8)+str(SCP_ID,8)", " .not. deleted()", 0, 0},
    {"JEV_SCPP", "str(SCP_ID,8)+str(PAR_ID,8)", " .not. deleted()", 0, 0},
};

// JES: judges' evaluation: marks by judge with averages and deductions.
struct JesRecord {
  int32_t JES_ID;
  int32_t PAR_ID;
  int32_t SCP_ID;
  int16_t JES_STNUM;
  int16_t JES_STGNUM;
  int16_t JES_PLACE;
  int16_t JES_INDEX;
  int16_t JES_JnnEnn[JUDGE_SLOTS][PROGRAM_ELEMENTS];    // [judge][element]
  int16_t JES_JnnCnn[JUDGE_SLOTS][PROGRAM_COMPONENTS];  // [judge][component]
  int16_t JES_JnnDnn[JUDGE_SLOTS][3];                   // [judge][deduction]
  int16_t JES_JDEDnn[3];
  int16_t JES_JnnTES[JUDGE_SLOTS];
  int16_t JES_JnnTCS[JUDGE_SLOTS];
  int16_t JES_JnnTSS[JUDGE_SLOTS];
  char JES_DnnNAM[DEDUCTION_SLOTS][51];
  int16_t JES_DnnVAL[DEDUCTION_SLOTS];
  int16_t JES_DnnCOU[DEDUCTION_SLOTS];
  int16_t JES_EnnDED[PROGRAM_ELEMENTS];
  int16_t JES_MINEnn[PROGRAM_ELEMENTS];
  int16_t JES_MINCnn[PROGRAM_COMPONENTS];  // components 1-10 of the 20 fields
  char JES_CASEnn[PROGRAM_ELEMENTS][17];
  char JES_CASCnn[PROGRAM_COMPONENTS][17];  // components 1-10 of the 20 fields
  int16_t JES_GOAVnn[PROGRAM_ELEMENTS];
  int16_t JES_CRAVnn[PROGRAM_COMPONENTS];  // components 1-10 of the 20 fields
  int16_t JES_ELBOnn[PROGRAM_ELEMENTS];
  char JES_NOTEFL[17];
};

inline constexpr Column kJesColumns[] = {
    {"JES_ID", Num(8), SKX_OF(JesRecord, JES_ID)},
    {"PAR_ID", Num(8), SKX_OF(JesRecord, PAR_ID)},
    {"SCP_ID", Num(8), SKX_OF(JesRecord, SCP_ID)},
    {"JES_STNUM", Num(2), SKX_OF(JesRecord, JES_STNUM)},
    {"JES_STGNUM", Num(2), SKX_OF(JesRecord, JES_STGNUM)},
    {"JES_PLACE", Num(2), SKX_OF(JesRecord, JES_PLACE)},
    {"JES_INDEX", Num(2), SKX_OF(JesRecord, JES_INDEX)},
    {"JES_J##E@@", Num(2), SKX_OF(JesRecord, JES_JnnEnn), {20}, {15}},
    {"JES_MINE@@", Num(2), SKX_OF(JesRecord, JES_MINEnn), {20}},
    {"JES_CASE@@", Text(16), SKX_OF(JesRecord, JES_CASEnn), {20}},
    {"JES_GOAV@@", Num(6), SKX_OF(JesRecord, JES_GOAVnn), {20}},
    {"JES_ELBO@@", Num(6), SKX_OF(JesRecord, JES_ELBOnn), {20}},
    {"JES_J##C@@", Num(5), SKX_OF(JesRecord, JES_JnnCnn), {10}, {15}},
    {"JES_MINC@@", Num(5), SKX_FIRST(JesRecord, JES_MINCnn), {20}},
    {"JES_CASC@@", Text(16), SKX_FIRST(JesRecord, JES_CASCnn), {20}},
    {"JES_CRAV@@", Num(5), SKX_FIRST(JesRecord, JES_CRAVnn), {20}},
    {"JES_J@@TEG", Num(5), {}, {15}},
    {"JES_J@@TES", Num(5), SKX_OF(JesRecord, JES_JnnTES), {15}},
    {"JES_J@@TCS", Num(5), SKX_OF(JesRecord, JES_JnnTCS), {15}},
    {"JES_J@@TSS", Num(5), SKX_OF(JesRecord, JES_JnnTSS), {15}},
    Group({17}, 3),
    {"JES_D@@NAM", Text(50), SKX_OF(JesRecord, JES_DnnNAM)},
    {"JES_D@@VAL", Num(5), SKX_OF(JesRecord, JES_DnnVAL)},
    {"JES_D@@COU", Num(5), SKX_OF(JesRecord, JES_DnnCOU)},
    Group({3}, 2),
    {"JES_J##D@@", Num(5), SKX_OF(JesRecord, JES_JnnDnn), {}, {15}},
    {"JES_JDED@@", Num(5), SKX_OF(JesRecord, JES_JDEDnn)},
    {"JES_E@@DED", Num(5), SKX_OF(JesRecord, JES_EnnDED), {20}},
    {"JES_NOTEFL", Text(16), SKX_OF(JesRecord, JES_NOTEFL)},
};

inline constexpr TagDescription kJesTags[] = {
    {"JES_ID", "JES_ID", " .not. deleted()", 20, 0},
    {"PAR_ID", "PAR_ID", " .not. deleted()", 0, 0},
    {"AJES_ID", "                JES_ID", " .not. deleted()", 0, 0},
    {"ASCP_ID", "                SCP_ID", " .not. deleted()", 0, 0},
    {"PAR_SCP", "str(PAR_ID,8)+str(SCP_ID,8)", " .not. deleted()", 0, 0},
    {"JES_SCPP", "str(SCP_ID,8)+str(PAR_ID,8)", " .not. deleted()", 0, 0},
};

// JE4: judges' evaluation: per-judge totals.
struct Je4Record {
  int32_t JE4_ID;
  int32_t PAR_ID;
  int32_t SCP_ID;
  char JE4_SNAMnn[11][41];  // slots 0-8 are the digits 1-9, slot 10 (the total) the digit 0; slot 9
                            // lives only in memory
  int16_t JE4_STNUM;
  int16_t JE4_STGNUM;
  int16_t JE4_SCORE;
  int16_t JE4_PLACE;
  int16_t JE4_INDEX;
  int32_t JE4_JIDnn[JUDGE_SLOTS];
  char JE4_JNATnn[JUDGE_SLOTS][6];
  int16_t JE4_SCRnnn[11][JUDGE_SLOTS];  // [slot][judge], slots as JE4_SNAMnn
  int16_t JE4_DIFFVn[11];               // slots as JE4_SNAMnn
  int16_t JE4_DIFnnn[11][JUDGE_SLOTS];  // [slot][judge], slots as JE4_SNAMnn
  int16_t JE4_HILnnn[11][JUDGE_SLOTS];  // [slot][judge], slots as JE4_SNAMnn
};

inline constexpr Column kJe4Columns[] = {
    {"JE4_ID", Num(8), SKX_OF(Je4Record, JE4_ID)},
    {"PAR_ID", Num(8), SKX_OF(Je4Record, PAR_ID)},
    {"SCP_ID", Num(8), SKX_OF(Je4Record, SCP_ID)},
    {"JE4_SNAM@@", Text(40), SKX_OF(Je4Record, JE4_SNAMnn), {11, Numbering::SlotDigit}},
    {"JE4_STNUM", Num(2), SKX_OF(Je4Record, JE4_STNUM)},
    {"JE4_STGNUM", Num(2), SKX_OF(Je4Record, JE4_STGNUM)},
    {"JE4_SCORE", Num(5), SKX_OF(Je4Record, JE4_SCORE)},
    {"JE4_PLACE", Num(2), SKX_OF(Je4Record, JE4_PLACE)},
    {"JE4_INDEX", Num(2), SKX_OF(Je4Record, JE4_INDEX)},
    {"JE4_JID@@", Num(8), SKX_OF(Je4Record, JE4_JIDnn), {15}},
    {"JE4_JNAT@@", Text(5), SKX_OF(Je4Record, JE4_JNATnn), {15}},
    {"JE4_SCR@##", Num(5), SKX_OF(Je4Record, JE4_SCRnnn), {11, Numbering::SlotDigit}, {15}},
    {"JE4_DIFFV@", Num(5), SKX_OF(Je4Record, JE4_DIFFVn), {11, Numbering::SlotDigit}},
    {"JE4_DIF@##", Num(5), SKX_OF(Je4Record, JE4_DIFnnn), {11, Numbering::SlotDigit}, {15}},
    {"JE4_HIL@##", Num(2), SKX_OF(Je4Record, JE4_HILnnn), {11, Numbering::SlotDigit}, {15}},
};

inline constexpr TagDescription kJe4Tags[] = {
    {"JE4_ID", "JE4_ID", " .not. deleted()", 20, 0},
    {"PAR_ID", "PAR_ID", " .not. deleted()", 0, 0},
    {"AJE4_ID", "                JE4_ID", " .not. deleted()", 0, 0},
    {"ASCP_ID", "                SCP_ID", " .not. deleted()", 0, 0},
    {"PAR_SCP", "str(PAR_ID,8)+str(SCP_ID,8)", " .not. deleted()", 0, 0},
    {"JEV_SCPP", "str(SCP_ID,8)+str(PAR_ID,8)", " .not. deleted()", 0, 0},
};

// JPS: no record; the table is read by reports only.

inline constexpr Column kJpsColumns[] = {
    {"JPS_ID", Num(8)},     {"SCP_ID", Num(8)}, {"JPS_SORT", Text(1)},
    {"JPS_TYPE", Text(50)}, {"PCT_ID", Num(8)}, {"JPS_NAT", Text(5)},
};

inline constexpr TagDescription kJpsTags[] = {
    {"JPS", "JPS_SORT", "", 0, 0},
    {"JPS_ID", "JPS_ID", " .not. deleted()", 0, 0},
    {"SCP_ID", "                SCP_ID", " .not. deleted()", 0, 0},
};

// PJS: no record; the table is read by reports only.

inline constexpr Column kPjsColumns[] = {
    {"PJS_ID", Num(8)},     {"SCP_ID", Num(8)}, {"PJS_SORT", Num(2)}, {"PJS_SORTA", Num(2)},
    {"PJS_TYPE", Text(40)}, {"PCT_ID", Num(8)}, {"PJS_NAT", Text(5)},
};

inline constexpr TagDescription kPjsTags[] = {
    {"PJS", "PJS_SORT", "", 0, 0},
    {"PJS_ID", "PJS_ID", " .not. deleted()", 0, 0},
    {"SCP_ID", "                SCP_ID", " .not. deleted()", 0, 0},
};

// POAC: no record; the table is read by reports only.

inline constexpr Column kPoacColumns[] = {
    {"PRF_ID", Num(8)},    {"PAR_ID", Num(8)},     {"SCP_ID", Num(8)},
    {"PRF_STNUM", Num(2)}, {"PRF_STGNUM", Num(2)}, {"PRF_PLACE", Num(2)},
    {"PRF_INDEX", Num(2)}, {"PRF_POINTS", Num(5)}, {"PRF_C@@J16", Num(5), {}, {10}},
    {"PRF_STAT", Text(1)},
};

inline constexpr TagDescription kPoacTags[] = {
    {"PRF_ID", "PRF_ID", " .not. deleted()", 20, 0},
    {"PAR_ID", "PAR_ID", " .not. deleted()", 0, 0},
    {"SCP_ID", "SCP_ID", " .not. deleted()", 0, 0},
    {"PAR_SCP", "str(PAR_ID,8)+str(SCP_ID,8)", " .not. deleted()", 0, 0},
};

// MES: medal table of an event.
struct MesRecord {
  int32_t MES_ID;
  int32_t EVT_ID;
  int16_t MES_RANK;
  int16_t MES_INDEX;
  int16_t MES_TIER;
  int16_t MES_RANKBT;
  int16_t MES_INDXBT;
  int16_t MES_TIERBT;
  char MES_NAT[6];
  int16_t MES_M1;
  int16_t MES_M2;
  int16_t MES_M3;
  int16_t MES_MT;
  int16_t MES_L1;
  int16_t MES_L2;
  int16_t MES_L3;
  int16_t MES_LT;
  int16_t MES_P1;
  int16_t MES_P2;
  int16_t MES_P3;
  int16_t MES_PT;
  int16_t MES_D1;
  int16_t MES_D2;
  int16_t MES_D3;
  int16_t MES_DT;
  int16_t MES_S1;
  int16_t MES_S2;
  int16_t MES_S3;
  int16_t MES_ST;
  int16_t MES_T1;
  int16_t MES_T2;
  int16_t MES_T3;
  int16_t MES_TT;
};

inline constexpr Column kMesColumns[] = {
    {"MES_ID", Num(8), SKX_OF(MesRecord, MES_ID)},
    {"EVT_ID", Num(8), SKX_OF(MesRecord, EVT_ID)},
    {"MES_RANK", Num(2), SKX_OF(MesRecord, MES_RANK)},
    {"MES_INDEX", Num(2), SKX_OF(MesRecord, MES_INDEX)},
    {"MES_TIER", Num(2), SKX_OF(MesRecord, MES_TIER)},
    {"MES_RANKBT", Num(2), SKX_OF(MesRecord, MES_RANKBT)},
    {"MES_INDXBT", Num(2), SKX_OF(MesRecord, MES_INDXBT)},
    {"MES_TIERBT", Num(2), SKX_OF(MesRecord, MES_TIERBT)},
    {"MES_NAT", Text(5), SKX_OF(MesRecord, MES_NAT)},
    {"MES_M1", Num(2), SKX_OF(MesRecord, MES_M1)},
    {"MES_M2", Num(2), SKX_OF(MesRecord, MES_M2)},
    {"MES_M3", Num(2), SKX_OF(MesRecord, MES_M3)},
    {"MES_MT", Num(2), SKX_OF(MesRecord, MES_MT)},
    {"MES_L1", Num(2), SKX_OF(MesRecord, MES_L1)},
    {"MES_L2", Num(2), SKX_OF(MesRecord, MES_L2)},
    {"MES_L3", Num(2), SKX_OF(MesRecord, MES_L3)},
    {"MES_LT", Num(2), SKX_OF(MesRecord, MES_LT)},
    {"MES_P1", Num(2), SKX_OF(MesRecord, MES_P1)},
    {"MES_P2", Num(2), SKX_OF(MesRecord, MES_P2)},
    {"MES_P3", Num(2), SKX_OF(MesRecord, MES_P3)},
    {"MES_PT", Num(2), SKX_OF(MesRecord, MES_PT)},
    {"MES_D1", Num(2), SKX_OF(MesRecord, MES_D1)},
    {"MES_D2", Num(2), SKX_OF(MesRecord, MES_D2)},
    {"MES_D3", Num(2), SKX_OF(MesRecord, MES_D3)},
    {"MES_DT", Num(2), SKX_OF(MesRecord, MES_DT)},
    {"MES_S1", Num(2), SKX_OF(MesRecord, MES_S1)},
    {"MES_S2", Num(2), SKX_OF(MesRecord, MES_S2)},
    {"MES_S3", Num(2), SKX_OF(MesRecord, MES_S3)},
    {"MES_ST", Num(2), SKX_OF(MesRecord, MES_ST)},
    {"MES_T1", Num(2), SKX_OF(MesRecord, MES_T1)},
    {"MES_T2", Num(2), SKX_OF(MesRecord, MES_T2)},
    {"MES_T3", Num(2), SKX_OF(MesRecord, MES_T3)},
    {"MES_TT", Num(2), SKX_OF(MesRecord, MES_TT)},
};

inline constexpr TagDescription kMesTags[] = {
    {"MES_ID", "MES_ID", " .not. deleted()", 20, 0},
};

// NEN: entries per nation of an event.
struct NenRecord {
  int32_t NEN_ID;
  int32_t EVT_ID;
  int16_t NEN_IINDEX;
  int16_t NEN_NINDEX;
  char NEN_NAT[6];
  int16_t NEN_T;
  int16_t NEN_M;
  int16_t NEN_L;
  int16_t NEN_P;
  int16_t NEN_D;
  int16_t NEN_S;
};

inline constexpr Column kNenColumns[] = {
    {"NEN_ID", Num(8), SKX_OF(NenRecord, NEN_ID)},
    {"EVT_ID", Num(8), SKX_OF(NenRecord, EVT_ID)},
    {"NEN_IINDEX", Num(2), SKX_OF(NenRecord, NEN_IINDEX)},
    {"NEN_NINDEX", Num(2), SKX_OF(NenRecord, NEN_NINDEX)},
    {"NEN_NAT", Text(5), SKX_OF(NenRecord, NEN_NAT)},
    {"NEN_T", Num(2), SKX_OF(NenRecord, NEN_T)},
    {"NEN_M", Num(2), SKX_OF(NenRecord, NEN_M)},
    {"NEN_L", Num(2), SKX_OF(NenRecord, NEN_L)},
    {"NEN_P", Num(2), SKX_OF(NenRecord, NEN_P)},
    {"NEN_D", Num(2), SKX_OF(NenRecord, NEN_D)},
    {"NEN_S", Num(2), SKX_OF(NenRecord, NEN_S)},
};

inline constexpr TagDescription kNenTags[] = {
    {"NEN_ID", "NEN_ID", " .not. deleted()", 20, 0},
};

// MED: no record; the table is read by reports only.

inline constexpr Column kMedColumns[] = {
    {"SCP_ID", Num(4)},  {"PAR_ID", Num(4)},   {"MED_ID", Num(4)},
    {"MED_MED", Num(4)}, {"MED_SORT", Num(4)},
};

inline constexpr TagDescription kMedTags[] = {
    {"MED_ID", "MED_ID", " .not. deleted()", 20, 0},
};

// OQU: the output queue in the working folder, one report or file job per row, written by job
// writers outside the program and served by its output server.
struct OquRecord {
  int32_t OQU_ID;
  char OQU_STAT;
  char OQU_DATAD[257];
  int32_t EVT_ID;
  int32_t CAT_ID;
  int32_t SCP_ID;
  int16_t OQU_RPID;
  int16_t OQU_RPSID;
  int16_t OQU_RPLVL;
  char OQU_RPLANG;
  int16_t OQU_VERSNO;
  int16_t OQU_CORRNO;
  int16_t OQU_TESTFL;
  int16_t OQU_REVIFL;
  int16_t OQU_HDRTYP;
  char OQU_EXTDT[97];
  char OQU_MSGLNn[2][256];
  char OQU_RPFLAG[11];
  char OQU_RPFLG2[11];
  int16_t OQU_OPROC;
  char OQU_ODEST;
  char OQU_OPOSTP;
  char OQU_OFILE[129];
  char OQU_OPRTN[129];
  char OQU_OXDATA[129];
  int16_t OQU_ONCOP;
  int16_t OQU_OSTRTP;
  int16_t OQU_OENDP;
  int16_t OQU_RRECAL;
  char OQU_RNAME[128];
  char OQU_FMnnNA[10][128];
  char OQU_FMnnVA[10][128];
  int16_t OQU_NODIAG;
  int32_t TEC_ID;
};

inline constexpr Column kOquColumns[] = {
    {"OQU_ID", Num(8), SKX_OF(OquRecord, OQU_ID)},
    {"OQU_STAT", Text(1), SKX_OF(OquRecord, OQU_STAT)},
    {"OQU_DATAD", Text(256), SKX_OF(OquRecord, OQU_DATAD)},
    {"EVT_ID", Num(8), SKX_OF(OquRecord, EVT_ID)},
    {"CAT_ID", Num(8), SKX_OF(OquRecord, CAT_ID)},
    {"SCP_ID", Num(8), SKX_OF(OquRecord, SCP_ID)},
    {"OQU_RPID", Num(3), SKX_OF(OquRecord, OQU_RPID)},
    {"OQU_RPSID", Num(3), SKX_OF(OquRecord, OQU_RPSID)},
    {"OQU_RPLVL", Num(1), SKX_OF(OquRecord, OQU_RPLVL)},
    {"OQU_RPLANG", Text(1), SKX_OF(OquRecord, OQU_RPLANG)},
    {"OQU_VERSNO", Num(2), SKX_OF(OquRecord, OQU_VERSNO)},
    {"OQU_CORRNO", Num(2), SKX_OF(OquRecord, OQU_CORRNO)},
    {"OQU_TESTFL", Num(1), SKX_OF(OquRecord, OQU_TESTFL)},
    {"OQU_REVIFL", Num(1), SKX_OF(OquRecord, OQU_REVIFL)},
    {"OQU_HDRTYP", Num(1), SKX_OF(OquRecord, OQU_HDRTYP)},
    {"OQU_EXTDT", Text(96), SKX_OF(OquRecord, OQU_EXTDT)},
    {"OQU_MSGLN@", Text(255), SKX_OF(OquRecord, OQU_MSGLNn), {2}},
    {"OQU_RPFLAG", Text(10), SKX_OF(OquRecord, OQU_RPFLAG)},
    {"OQU_RPFLG2", Text(10), SKX_OF(OquRecord, OQU_RPFLG2)},
    {"OQU_OPROC", Num(1), SKX_OF(OquRecord, OQU_OPROC)},
    {"OQU_ODEST", Text(1), SKX_OF(OquRecord, OQU_ODEST)},
    {"OQU_OPOSTP", Text(1), SKX_OF(OquRecord, OQU_OPOSTP)},
    {"OQU_OFILE", Text(128), SKX_OF(OquRecord, OQU_OFILE)},
    {"OQU_OPRTN", Text(128), SKX_OF(OquRecord, OQU_OPRTN)},
    {"OQU_OXDATA", Text(128), SKX_OF(OquRecord, OQU_OXDATA)},
    {"OQU_ONCOP", Num(2), SKX_OF(OquRecord, OQU_ONCOP)},
    {"OQU_OSTRTP", Num(2), SKX_OF(OquRecord, OQU_OSTRTP)},
    {"OQU_OENDP", Num(2), SKX_OF(OquRecord, OQU_OENDP)},
    {"OQU_RRECAL", Num(2), SKX_OF(OquRecord, OQU_RRECAL)},
    {"OQU_RNAME", Text(127), SKX_OF(OquRecord, OQU_RNAME)},
    Group({10}, 2),
    {"OQU_FM@@NA", Text(127), SKX_OF(OquRecord, OQU_FMnnNA)},
    {"OQU_FM@@VA", Text(127), SKX_OF(OquRecord, OQU_FMnnVA)},
    {"OQU_NODIAG", Num(1), SKX_OF(OquRecord, OQU_NODIAG)},
    {"TEC_ID", Num(8), SKX_OF(OquRecord, TEC_ID)},
};

inline constexpr TagDescription kOquTags[] = {
    {"OQU_ID", "OQU_ID", " .not. deleted()", 0, 0},
    {"OQU_STAT", "OQU_STAT+str(OQU_ID,8)", " .not. deleted()", 0, 0},
};

}  // namespace skx::store
