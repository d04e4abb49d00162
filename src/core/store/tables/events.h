// Events, categories, segments, time schedules and performances: each table's record, its columns
// in the order they stand in the file, and the tags of its index. See columns.h for how a column
// names its member.
#pragma once

#include <cstdint>

#include "core/store/tables/columns.h"
#include "core/util/competition_counts.h"

namespace skx::store {

// EVT: events.
struct EvtRecord {
  int32_t EVT_ID;
  char EVT_NAME[51];
  char EVT_LNAME[51];
  char EVT_SNAME[11];
  char EVT_PSPONS[51];
  int32_t EVT_REPPID;
  int32_t EVT_TDnPID[3];
  char EVT_PLACE[51];
  char EVT_BEGDAT[9];
  char EVT_ENDDAT[9];
  char EVT_R1NAM[31];
  char EVT_R1SIZE[11];
  char EVT_R1COND[11];
  char EVT_DJN;
  char EVT_TITLEn[3][31];
  char EVT_PLANG;
  char EVT_TYPE;
  char EVT_CMPTYP;
  char EVT_STAT;
  char EVT_NATTXT[11];
  char EVT_EXTDT[35];
  char EVT_REGNO[35];
  char EVT_CALCTM;
  char EVT_NATION[4];
};

inline constexpr Column kEvtColumns[] = {
    {"EVT_ID", Num(8), SKX_OF(EvtRecord, EVT_ID)},
    {"EVT_NAME", Text(50), SKX_OF(EvtRecord, EVT_NAME)},
    {"EVT_LNAME", Text(50), SKX_OF(EvtRecord, EVT_LNAME)},
    {"EVT_SNAME", Text(10), SKX_OF(EvtRecord, EVT_SNAME)},
    {"EVT_PSPONS", Text(50), SKX_OF(EvtRecord, EVT_PSPONS)},
    {"EVT_REPPID", Num(8), SKX_OF(EvtRecord, EVT_REPPID)},
    {"EVT_TD@PID", Num(8), SKX_OF(EvtRecord, EVT_TDnPID), {3}},
    {"EVT_PLACE", Text(50), SKX_OF(EvtRecord, EVT_PLACE)},
    {"EVT_BEGDAT", Date(), SKX_OF(EvtRecord, EVT_BEGDAT)},
    {"EVT_ENDDAT", Date(), SKX_OF(EvtRecord, EVT_ENDDAT)},
    {"EVT_R1NAM", Text(30), SKX_OF(EvtRecord, EVT_R1NAM)},
    {"EVT_R1SIZE", Text(10), SKX_OF(EvtRecord, EVT_R1SIZE)},
    {"EVT_R1COND", Text(10), SKX_OF(EvtRecord, EVT_R1COND)},
    {"EVT_DJN", Text(1), SKX_OF(EvtRecord, EVT_DJN)},
    {"EVT_TITLE@", Text(30), SKX_OF(EvtRecord, EVT_TITLEn), {3}},
    {"EVT_PLANG", Text(1), SKX_OF(EvtRecord, EVT_PLANG)},
    {"EVT_TYPE", Text(1), SKX_OF(EvtRecord, EVT_TYPE)},
    {"EVT_CMPTYP", Text(1), SKX_OF(EvtRecord, EVT_CMPTYP)},
    {"EVT_STAT", Text(1), SKX_OF(EvtRecord, EVT_STAT)},
    {"EVT_NATTXT", Text(10), SKX_OF(EvtRecord, EVT_NATTXT)},
    {"EVT_EXTDT", Text(34), SKX_OF(EvtRecord, EVT_EXTDT)},
    {"EVT_REGNO", Text(34), SKX_OF(EvtRecord, EVT_REGNO)},
    {"EVT_CALCTM", Text(1), SKX_OF(EvtRecord, EVT_CALCTM)},
    {"EVT_NATION", Text(3), SKX_OF(EvtRecord, EVT_NATION)},
};

inline constexpr TagDescription kEvtTags[] = {
    {"EVT_ID", "EVT_ID", " .not. deleted()", 20, 0},
    {"EVT_IDX", "                EVT_ID", " .not. deleted()", 0, 0},
};

// CAT: categories.
struct CatRecord {
  int32_t CAT_ID;
  int32_t EVT_ID;
  int32_t TEC_ID;
  char CAT_NAME[51];
  char CAT_NAME2L[51];
  char CAT_TVNAME[51];
  int16_t CAT_NENT;
  int16_t CAT_NPAR;
  int16_t CAT_NMEM;
  int16_t CAT_NQUAL;
  int16_t CAT_NDPP;
  int32_t CAT_SCPIDn[6];
  char CAT_SCPSNn[6][4];
  int32_t CAT_LSCPID;
  char CAT_LEVEL;
  char CAT_GENDER;
  char CAT_TYPE;
  char CAT_STAT;
  int16_t CAT_SECDRA;
  int16_t CAT_ANOJDG;
  char CAT_EXTDT[35];
  char CAT_REGNO[35];
  int16_t CAT_NDGRPT;
  int16_t CAT_NDGRP2;
  int16_t CAT_NDGRPH;
  int16_t CAT_NDGRPL;
  int16_t CAT_DSQAF;
};

inline constexpr Column kCatColumns[] = {
    {"CAT_ID", Num(8), SKX_OF(CatRecord, CAT_ID)},
    {"EVT_ID", Num(8), SKX_OF(CatRecord, EVT_ID)},
    {"TEC_ID", Num(8), SKX_OF(CatRecord, TEC_ID)},
    {"CAT_NAME", Text(50), SKX_OF(CatRecord, CAT_NAME)},
    {"CAT_TVNAME", Text(50), SKX_OF(CatRecord, CAT_TVNAME)},
    {"CAT_NAME2L", Text(50), SKX_OF(CatRecord, CAT_NAME2L)},
    {"CAT_NENT", Num(2), SKX_OF(CatRecord, CAT_NENT)},
    {"CAT_NPAR", Num(2), SKX_OF(CatRecord, CAT_NPAR)},
    {"CAT_NMEM", Num(2), SKX_OF(CatRecord, CAT_NMEM)},
    {"CAT_NQUAL", Num(2), SKX_OF(CatRecord, CAT_NQUAL)},
    {"CAT_NDPP", Num(2), SKX_OF(CatRecord, CAT_NDPP)},
    {"CAT_SCPID@", Num(8), SKX_OF(CatRecord, CAT_SCPIDn), {6}},
    {"CAT_LSCPID", Num(8), SKX_OF(CatRecord, CAT_LSCPID)},
    {"CAT_LEVEL", Text(1), SKX_OF(CatRecord, CAT_LEVEL)},
    {"CAT_GENDER", Text(1), SKX_OF(CatRecord, CAT_GENDER)},
    {"CAT_TYPE", Text(1), SKX_OF(CatRecord, CAT_TYPE)},
    {"CAT_STAT", Text(1), SKX_OF(CatRecord, CAT_STAT)},
    {"CAT_SECDRA", Num(2), SKX_OF(CatRecord, CAT_SECDRA)},
    {"CAT_EXTDT", Text(34), SKX_OF(CatRecord, CAT_EXTDT)},
    {"CAT_REGNO", Text(34), SKX_OF(CatRecord, CAT_REGNO)},
    {"CAT_SCPSN@", Text(3), SKX_OF(CatRecord, CAT_SCPSNn), {6}},
    {"CAT_NDGRPT", Num(2), SKX_OF(CatRecord, CAT_NDGRPT)},
    {"CAT_NDGRP2", Num(2), SKX_OF(CatRecord, CAT_NDGRP2)},
    {"CAT_NDGRPH", Num(2), SKX_OF(CatRecord, CAT_NDGRPH)},
    {"CAT_NDGRPL", Num(2), SKX_OF(CatRecord, CAT_NDGRPL)},
    {"CAT_ANOJDG", Num(2), SKX_OF(CatRecord, CAT_ANOJDG)},
    {"CAT_DSQAF", Num(1), SKX_OF(CatRecord, CAT_DSQAF)},
};

inline constexpr TagDescription kCatTags[] = {
    {"CAT_ID", "CAT_ID", ".not. deleted()", 20, 0},
    {"EVT_ID", "EVT_ID", ".not. deleted()", 0, 0},
    {"CAT_IDX", "                CAT_ID", " .not. deleted()", 0, 0},
};

// SCP: segments of a category.
struct ScpRecord {
  int32_t SCP_ID;
  char SCP_NAME[41];
  char SCP_NAME2L[41];
  char SCP_TVNAME[41];
  char SCP_NAMD[31];
  char SCP_DANCE;
  char SCP_SNAM[4];
  char SCP_TYPE;
  int32_t CAT_ID;
  char SCP_GROUP[2];  // a one-character text
  int16_t SCP_NWCAT;
  int16_t SCP_MNUM;
  char SCP_MPRIO;
  int16_t SCP_FACTOR;
  int32_t SCP_JIDnn[22];
  char SCP_JNATnn[22][6];
  char SCP_JWDRnn[14];
  int16_t SCP_WUGnn[25];
  char SCP_COMn[6][71];
  int16_t SCP_TWUG;
  char SCP_STAT;
  int16_t SCP_OFPTIM;  // a number held in a character field
  char SCP_OFPTLI;
  int16_t SCP_OFPT2H;  // a number held in a character field
  char SCP_CRITnn[PROGRAM_COMPONENTS][41];
  int16_t SCP_CRFRnn[PROGRAM_COMPONENTS];
  char SCP_EXTDT[35];
  char SCP_REGNO[35];
  int32_t SCP_JSELn[2];
  char SCP_CRYSEQ[51];
  char SCP_CRYTYP;
  int16_t SCP_SSNO;
  int16_t SCP_CRFRGN;
  int16_t SCP_ELFRH2;
  char SCP_CRSHnn[PROGRAM_COMPONENTS][21];
  char SCP_DEDUnn[DEDUCTION_SLOTS][41];
  int16_t SCP_DEFRnn[DEDUCTION_SLOTS];
  char SCP_DEEDnn[DEDUCTION_SLOTS];
  char SCP_DEVCnn[DEDUCTION_SLOTS];
  int16_t SCP_DEMJnn[3];
  char SCP_RJORD[16];
  int32_t SCP_WBG_ID;
  char SCP_CHKSET[33];
  char SCP_CHKELM[33];
  int16_t SCP_NJUDGP;
  char SCP_QCRITI;
  int16_t SCP_QNUM;
  int16_t SCP_ELBVF2;
  char SCP_REFREP[81];
  int16_t SCP_MED;
  int16_t SCP_START;
  int16_t SCP_DSQAF;
  int16_t SCP_STNUMC;
  int16_t SCP_STNUML;
  int16_t SCP_STNUMN;
  int16_t SCP_JOUTnn[22];  // stored as one text of 22 numbers in SCP_JOUT
  int16_t ScpDanceNumber;  // number of the segment's compulsory dance
};

inline constexpr Column kScpColumns[] = {
    {"SCP_ID", Num(8), SKX_OF(ScpRecord, SCP_ID)},
    {"SCP_NAME", Text(40), SKX_OF(ScpRecord, SCP_NAME)},
    {"SCP_NAME2L", Text(40), SKX_OF(ScpRecord, SCP_NAME2L)},
    {"SCP_TVNAME", Text(40), SKX_OF(ScpRecord, SCP_TVNAME)},
    {"SCP_NAMD", Text(30), SKX_OF(ScpRecord, SCP_NAMD)},
    {"SCP_DANCE", Text(1), SKX_OF(ScpRecord, SCP_DANCE)},
    {"SCP_SNAM", Text(3), SKX_OF(ScpRecord, SCP_SNAM)},
    {"SCP_TYPE", Text(1), SKX_OF(ScpRecord, SCP_TYPE)},
    {"SCP_NWCAT", Num(1), SKX_OF(ScpRecord, SCP_NWCAT)},
    {"CAT_ID", Num(8), SKX_OF(ScpRecord, CAT_ID)},
    {"SCP_GROUP", Text(1), SKX_OF(ScpRecord, SCP_GROUP)},
    {"SCP_MNUM", Num(1), SKX_OF(ScpRecord, SCP_MNUM)},
    {"SCP_MPRIO", Text(1), SKX_OF(ScpRecord, SCP_MPRIO)},
    {"SCP_FACTOR", Num(4), SKX_OF(ScpRecord, SCP_FACTOR)},
    {"SCP_JID@@", Num(8), SKX_OF(ScpRecord, SCP_JIDnn), {22}},
    {"SCP_JNAT@@", Text(5), SKX_OF(ScpRecord, SCP_JNATnn), {22}},
    {"SCP_JWDR@@", Text(1), SKX_OF(ScpRecord, SCP_JWDRnn), {14}},
    {"SCP_WUG@@", Num(2), SKX_OF(ScpRecord, SCP_WUGnn), {25}},
    {"SCP_COM@", Text(70), SKX_OF(ScpRecord, SCP_COMn), {6}},
    {"SCP_TWUG", Num(3), SKX_OF(ScpRecord, SCP_TWUG)},
    {"SCP_STAT", Text(1), SKX_OF(ScpRecord, SCP_STAT)},
    {"SCP_OFPTIM", Text(8), SKX_OF(ScpRecord, SCP_OFPTIM)},
    {"SCP_OFPTLI", Text(1), SKX_OF(ScpRecord, SCP_OFPTLI)},
    {"SCP_OFPT2H", Text(5), SKX_OF(ScpRecord, SCP_OFPT2H)},
    {"SCP_CRIT@@", Text(40), SKX_OF(ScpRecord, SCP_CRITnn), {10}},
    {"SCP_CRFR@@", Num(3), SKX_OF(ScpRecord, SCP_CRFRnn), {10}},
    {"SCP_EXTDT", Text(34), SKX_OF(ScpRecord, SCP_EXTDT)},
    {"SCP_REGNO", Text(34), SKX_OF(ScpRecord, SCP_REGNO)},
    {"SCP_JSEL@", Num(11), SKX_OF(ScpRecord, SCP_JSELn), {2}},
    {"SCP_SSNO", Num(2), SKX_OF(ScpRecord, SCP_SSNO)},
    {"SCP_CRYSEQ", Text(50), SKX_OF(ScpRecord, SCP_CRYSEQ)},
    {"SCP_CRYTYP", Text(1), SKX_OF(ScpRecord, SCP_CRYTYP)},
    {"SCP_DATA", Text(64)},
    {"SCP_CRFRGN", Num(3), SKX_OF(ScpRecord, SCP_CRFRGN)},
    {"SCP_ELFRH2", Num(3), SKX_OF(ScpRecord, SCP_ELFRH2)},
    {"SCP_CRSH@@", Text(20), SKX_OF(ScpRecord, SCP_CRSHnn), {10}},
    {"SCP_RJORD", Text(15), SKX_OF(ScpRecord, SCP_RJORD)},
    {"SCP_WBG_ID", Num(8), SKX_OF(ScpRecord, SCP_WBG_ID)},
    {"SCP_DEDU@@", Text(40), SKX_OF(ScpRecord, SCP_DEDUnn), {17}},
    {"SCP_DEFR@@", Num(3), SKX_OF(ScpRecord, SCP_DEFRnn), {17}},
    {"SCP_DEMJ@@", Num(2), SKX_OF(ScpRecord, SCP_DEMJnn), {3}},
    {"SCP_CHKSET", Text(32), SKX_OF(ScpRecord, SCP_CHKSET)},
    {"SCP_CHKELM", Text(32), SKX_OF(ScpRecord, SCP_CHKELM)},
    {"SCP_NJUDGP", Num(2), SKX_OF(ScpRecord, SCP_NJUDGP)},
    {"SCP_QCRITI", Text(1), SKX_OF(ScpRecord, SCP_QCRITI)},
    {"SCP_QNUM", Num(2), SKX_OF(ScpRecord, SCP_QNUM)},
    {"SCP_ELBVF2", Num(3), SKX_OF(ScpRecord, SCP_ELBVF2)},
    {"SCP_REFREP", Text(80), SKX_OF(ScpRecord, SCP_REFREP)},
    {"SCP_DEED@@", Text(1), SKX_OF(ScpRecord, SCP_DEEDnn), {17}},
    {"SCP_DEVC@@", Text(1), SKX_OF(ScpRecord, SCP_DEVCnn), {17}},
    {"SCP_MED", Num(1), SKX_OF(ScpRecord, SCP_MED)},
    {"SCP_START", Num(1), SKX_OF(ScpRecord, SCP_START)},
    {"SCP_DSQAF", Num(1), SKX_OF(ScpRecord, SCP_DSQAF)},
    {"SCP_STNUMC", Num(2), SKX_OF(ScpRecord, SCP_STNUMC)},
    {"SCP_STNUML", Num(2), SKX_OF(ScpRecord, SCP_STNUML)},
    {"SCP_STNUMN", Num(2), SKX_OF(ScpRecord, SCP_STNUMN)},
    {"SCP_JOUT", Text(125), SKX_JUDGES_OUT(ScpRecord, SCP_JOUTnn)},
};

inline constexpr TagDescription kScpTags[] = {
    {"SCP_ID", "SCP_ID", " .not. deleted()", 20, 0},
    {"CAT_ID", "CAT_ID", " .not. deleted()", 0, 0},
    {"ASCP_IDX", "                SCP_ID", " .not. deleted()", 0, 0},
    {"ACAT_IDX", "                CAT_ID", " .not. deleted()", 0, 0},
    {"CATSCP", "str(CAT_ID,8)+str(SCP_NWCAT,1)+str(scp_id,8)", " .not. deleted()", 0, 0},
};

// TIM: time schedule of a segment.
struct TimRecord {
  int32_t TIM_ID;
  int32_t EVT_ID;
  int32_t SCP_ID;
  char TIM_NAME[32];  // holds 31 characters, one less than the field
  char TIM_JDW;
  char TIM_DATE[9];
  int32_t TIM_BEGTIM;
  int32_t TIM_ENDTIM;
  int32_t TIM_RESURF;
  int32_t TIM_WARMUP;
  int32_t TIM_INTROD;
  int32_t TIM_PERFOR;
  int32_t TIM_JUDFST;
  int32_t TIM_JUDLST;
  int32_t TIM_LSTWGR;
  int32_t TIM_PREPVC;
  int32_t TIM_VC;
  int16_t TIM_RAGNMn[9];
  int32_t TIM_RESDRn[9];
  int16_t TIM_NUMPAR;
  char TIM_STATUS;
  char TIM_OUTSTA;
  int32_t TIM_BEGTI2;
  int16_t TIM_LGSTWG;
  char TIM_GROUP;
  char TIM_INTCAT;
};

inline constexpr Column kTimColumns[] = {
    {"TIM_ID", Num(8), SKX_OF(TimRecord, TIM_ID)},
    {"EVT_ID", Num(8), SKX_OF(TimRecord, EVT_ID)},
    {"SCP_ID", Num(8), SKX_OF(TimRecord, SCP_ID)},
    {"TIM_NAME", Text(32), SKX_SHORT(TimRecord, TIM_NAME)},
    {"TIM_JDW", Text(1), SKX_OF(TimRecord, TIM_JDW)},
    {"TIM_DATE", Date(), SKX_OF(TimRecord, TIM_DATE)},
    {"TIM_BEGTIM", Text(8), SKX_AS('T', TimRecord, TIM_BEGTIM)},
    {"TIM_ENDTIM", Text(8), SKX_AS('T', TimRecord, TIM_ENDTIM)},
    {"TIM_RESURF", Text(8), SKX_AS('T', TimRecord, TIM_RESURF)},
    {"TIM_WARMUP", Text(8), SKX_AS('T', TimRecord, TIM_WARMUP)},
    {"TIM_PERFOR", Text(8), SKX_AS('T', TimRecord, TIM_PERFOR)},
    {"TIM_JUDFST", Text(8), SKX_AS('T', TimRecord, TIM_JUDFST)},
    {"TIM_JUDLST", Text(8), SKX_AS('T', TimRecord, TIM_JUDLST)},
    {"TIM_PREPVC", Text(8), SKX_AS('T', TimRecord, TIM_PREPVC)},
    {"TIM_VC", Text(8), SKX_AS('T', TimRecord, TIM_VC)},
    {"TIM_RAGNM@", Num(2), SKX_OF(TimRecord, TIM_RAGNMn), {9}},
    {"TIM_RESDR@", Text(8), SKX_AS('T', TimRecord, TIM_RESDRn), {9}},
    {"TIM_NUMPAR", Num(8), SKX_OF(TimRecord, TIM_NUMPAR)},
    {"TIM_STATUS", Text(1), SKX_OF(TimRecord, TIM_STATUS)},
    {"TIM_OUTSTA", Text(1), SKX_OF(TimRecord, TIM_OUTSTA)},
    {"TIM_INTROD", Text(8), SKX_AS('T', TimRecord, TIM_INTROD)},
    {"TIM_LSTWGR", Text(8), SKX_AS('T', TimRecord, TIM_LSTWGR)},
    {"TIM_BEGTI2", Text(8), SKX_AS('T', TimRecord, TIM_BEGTI2)},
    {"TIM_LGSTWG", Num(2), SKX_OF(TimRecord, TIM_LGSTWG)},
    {"TIM_GROUP", Text(1), SKX_OF(TimRecord, TIM_GROUP)},
    {"TIM_INTCAT", Text(1), SKX_OF(TimRecord, TIM_INTCAT)},
};

inline constexpr TagDescription kTimTags[] = {
    {"TIM_ID", "TIM_ID", " .not. deleted()", 20, 0},
    {"SCP_ID", "SCP_ID", " .not. deleted()", 0, 0},
    {"TIM_DATETI", "str(evt_id,8)+DTOS(TIM_DATE)+TIM_BEGTIM", " .not. deleted()", 0, 0},
    {"TIM_IDX", "                TIM_ID", " .not. deleted()", 0, 0},
    {"SCP_IDX", "                SCP_ID", " .not. deleted()", 0, 0},
};

// TTM: timetable lines of a starting order.
struct TtmRecord {
  int32_t TTM_ID;
  int32_t SCP_ID;
  int32_t TIM_ID;
  int32_t TTM_SORT;
  char TTM_TYPE;
  char TTM_DATE[9];
  int32_t TTM_BEGTIM;
  int32_t TTM_ENDTIM;
  int32_t PAR_ID;
  int16_t PER_STNUM;
  int16_t PER_STGNUM;
  char TTM_FLAG;
  char PRF_STAT;
  char PAR_STAT;
};

inline constexpr Column kTtmColumns[] = {
    {"TTM_ID", Num(8), SKX_OF(TtmRecord, TTM_ID)},
    {"SCP_ID", Num(8), SKX_OF(TtmRecord, SCP_ID)},
    {"TIM_ID", Num(8), SKX_OF(TtmRecord, TIM_ID)},
    {"TTM_SORT", Num(8), SKX_OF(TtmRecord, TTM_SORT)},
    {"TTM_TYPE", Text(1), SKX_OF(TtmRecord, TTM_TYPE)},
    {"TTM_DATE", Date(), SKX_OF(TtmRecord, TTM_DATE)},
    {"TTM_BEGTIM", Text(8), SKX_AS('T', TtmRecord, TTM_BEGTIM)},
    {"TTM_ENDTIM", Text(8), SKX_AS('T', TtmRecord, TTM_ENDTIM)},
    {"PAR_ID", Num(8), SKX_OF(TtmRecord, PAR_ID)},
    {"PER_STNUM", Num(2), SKX_OF(TtmRecord, PER_STNUM)},
    {"PER_STGNUM", Num(2), SKX_OF(TtmRecord, PER_STGNUM)},
    {"TTM_FLAG", Text(1), SKX_OF(TtmRecord, TTM_FLAG)},
    {"PRF_STAT", Text(1), SKX_OF(TtmRecord, PRF_STAT)},
    {"PAR_STAT", Text(1), SKX_OF(TtmRecord, PAR_STAT)},
};

inline constexpr TagDescription kTtmTags[] = {
    {"TTM_ID", "TTM_ID", " .not. deleted()", 0, 0},
    {"SCP_ID", "SCP_ID", " .not. deleted()", 0, 0},
    {"TIM_ID", "TIM_ID", " .not. deleted()", 0, 0},
    {"PAR_ID", "str(SCP_ID,8)+str(PAR_ID,8)", " .not. deleted()", 0, 0},
};

// PRF: performances: one entry skating one segment.
struct PrfRecord {
  int32_t PRF_ID;
  int32_t PAR_ID;
  int32_t SCP_ID;
  int16_t PRF_STNUM;
  int16_t PRF_STGNUM;
  int16_t PRF_PLACE;
  int16_t PRF_INDEX;
  char PRF_STAT;
  int16_t PRF_POINTS;
  int16_t PRF_M1TOT;
  int16_t PRF_M1RES;
  int16_t PRF_M2TOT;
  int16_t PRF_M2RES;
  int16_t PRF_LOCK;
  int16_t Calculated;  // 1 while the scores are final and are not computed again
  char PRF_PTCEnn[PROGRAM_ELEMENTS][5];
  char PRF_PNAEnn[PROGRAM_ELEMENTS][101];
  char PRF_PNWEnn[PROGRAM_ELEMENTS][101];
  int16_t PRF_PTOSKA;
  char PRF_INAEnn[PROGRAM_ELEMENTS][101];
  char PRF_XNAEnn[PROGRAM_ELEMENTS][101];
  char PRF_XTCEnn[PROGRAM_ELEMENTS][5];
  char PRF_XCFEnn[PROGRAM_ELEMENTS];
  char ElementKinds[PROGRAM_ELEMENTS];  // element kind of each executed element
  int16_t PRF_XBVEnn[PROGRAM_ELEMENTS];
  int16_t PRF_EnnJnn[PROGRAM_ELEMENTS]
                    [17];  // GOE codes of judges 1-15; columns 16 and 17 live only in memory
  int16_t PRF_EnnPNL[PROGRAM_ELEMENTS];
  int16_t PRF_EnnRES[PROGRAM_ELEMENTS];
  int16_t PRF_EnnHLF[PROGRAM_ELEMENTS];
  int16_t PRF_CnnJnn[PROGRAM_COMPONENTS]
                    [17];  // marks of judges 1-16; column 17 lives only in memory
  int16_t PRF_CnnPNL[PROGRAM_COMPONENTS];
  int16_t PRF_CnnRES[PROGRAM_COMPONENTS];
  int16_t PRF_BONUSP;
  int16_t PRF_EnnBON[PROGRAM_ELEMENTS];
  int16_t PRF_EnnJBO[PROGRAM_ELEMENTS];
  int16_t PRF_DEDnn[DEDUCTION_SLOTS];
  int16_t DeductionTotal;                    // total of the 17 factored deductions
  int16_t PRF_EnnDnn[PROGRAM_ELEMENTS][12];  // per element D01 to D10, then [10] PRF_EnnDED, then
                                             // [11] the sum of those eleven (not stored)
  int16_t PRF_DnnJnn[3][JUDGE_SLOTS];        // [deduction][judge]
  int16_t PRF_EnnWBP[PROGRAM_ELEMENTS];
  char PRF_EnnINF[PROGRAM_ELEMENTS][6];
  int16_t PRF_PNEEDn[3];
  int32_t PRF_STRTIM;
  int32_t PRF_DURTIM;
  int32_t PRF_JDGTIM;
  int32_t PRF_PRETIM;
  int16_t PRF_QUALIF;  // a letter: 'X' qualified, blank not
  char PRF_AGE[8];
  char PRF_DANCE;
  char PRF_RJORD[16];
};

inline constexpr Column kPrfColumns[] = {
    {"PRF_ID", Num(8), SKX_OF(PrfRecord, PRF_ID)},
    {"PAR_ID", Num(8), SKX_OF(PrfRecord, PAR_ID)},
    {"SCP_ID", Num(8), SKX_OF(PrfRecord, SCP_ID)},
    {"PRF_STNUM", Num(2), SKX_OF(PrfRecord, PRF_STNUM)},
    {"PRF_STGNUM", Num(2), SKX_OF(PrfRecord, PRF_STGNUM)},
    {"PRF_PLACE", Num(2), SKX_OF(PrfRecord, PRF_PLACE)},
    {"PRF_INDEX", Num(2), SKX_OF(PrfRecord, PRF_INDEX)},
    {"PRF_POINTS", Num(5), SKX_OF(PrfRecord, PRF_POINTS)},
    {"PRF_STAT", Text(1), SKX_OF(PrfRecord, PRF_STAT)},
    {"PRF_LOCK", Num(1), SKX_OF(PrfRecord, PRF_LOCK)},
    {"PRF_M1TOT", Num(5), SKX_OF(PrfRecord, PRF_M1TOT)},
    {"PRF_M1RES", Num(5), SKX_OF(PrfRecord, PRF_M1RES)},
    {"PRF_M2TOT", Num(5), SKX_OF(PrfRecord, PRF_M2TOT)},
    {"PRF_M2RES", Num(5), SKX_OF(PrfRecord, PRF_M2RES)},
    {"PRF_PNEED@", Num(5), SKX_OF(PrfRecord, PRF_PNEEDn), {3}},
    {"PRF_PTOSKA", Num(5), SKX_OF(PrfRecord, PRF_PTOSKA)},
    {"PRF_PNAE@@", Text(100), SKX_OF(PrfRecord, PRF_PNAEnn), {20}},
    {"PRF_PNWE@@", Text(100), SKX_OF(PrfRecord, PRF_PNWEnn), {20}},
    {"PRF_PTCE@@", Text(4), SKX_OF(PrfRecord, PRF_PTCEnn), {20}},
    {"PRF_INAE@@", Text(100), SKX_OF(PrfRecord, PRF_INAEnn), {20}},
    {"PRF_XNAE@@", Text(100), SKX_OF(PrfRecord, PRF_XNAEnn), {20}},
    {"PRF_XCFE@@", Text(1), SKX_OF(PrfRecord, PRF_XCFEnn), {20}},
    {"PRF_XTCE@@", Text(4), SKX_OF(PrfRecord, PRF_XTCEnn), {20}},
    {"PRF_XBVE@@", Num(5), SKX_OF(PrfRecord, PRF_XBVEnn), {20}},
    Group({20}, 3),
    {"PRF_E@@J##", Num(2), SKX_OF(PrfRecord, PRF_EnnJnn), {}, {15}},
    {"PRF_E@@PNL", Num(5), SKX_OF(PrfRecord, PRF_EnnPNL)},
    {"PRF_E@@RES", Num(5), SKX_OF(PrfRecord, PRF_EnnRES)},
    Group({10}, 3),
    {"PRF_C@@J##", Num(5), SKX_OF(PrfRecord, PRF_CnnJnn), {}, {16}},
    {"PRF_C@@PNL", Num(5), SKX_OF(PrfRecord, PRF_CnnPNL)},
    {"PRF_C@@RES", Num(5), SKX_OF(PrfRecord, PRF_CnnRES)},
    {"PRF_E@@HLF", Num(1), SKX_OF(PrfRecord, PRF_EnnHLF), {20}},
    {"PRF_BONUSP", Num(5), SKX_OF(PrfRecord, PRF_BONUSP)},
    {"PRF_DED@@", Num(5), SKX_OF(PrfRecord, PRF_DEDnn), {17}},
    {"PRF_E@@DED", Num(5), SKX_EACH(PrfRecord, PRF_EnnDnn, 10), {20}},
    {"PRF_E@@WBP", Num(1), SKX_OF(PrfRecord, PRF_EnnWBP), {20}},
    {"PRF_STRTIM", Text(8), SKX_AS('T', PrfRecord, PRF_STRTIM)},
    {"PRF_DURTIM", Text(8), SKX_AS('T', PrfRecord, PRF_DURTIM)},
    {"PRF_JDGTIM", Text(8), SKX_AS('T', PrfRecord, PRF_JDGTIM)},
    {"PRF_PRETIM", Text(8), SKX_AS('T', PrfRecord, PRF_PRETIM)},
    {"PRF_D@@J##", Num(5), SKX_OF(PrfRecord, PRF_DnnJnn), {3}, {15}},
    {"PRF_E##D@@", Num(5), SKX_OF(PrfRecord, PRF_EnnDnn), {10}, {20}},
    {"PRF_E@@BON", Num(5), SKX_OF(PrfRecord, PRF_EnnBON), {20}},
    {"PRF_E@@JBO", Num(5), SKX_OF(PrfRecord, PRF_EnnJBO), {20}},
    {"PRF_AGE", Text(7), SKX_OF(PrfRecord, PRF_AGE)},
    {"PRF_E@@INF", Text(5), SKX_OF(PrfRecord, PRF_EnnINF), {20}},
    {"PRF_DANCE", Text(1), SKX_OF(PrfRecord, PRF_DANCE)},
    {"PRF_QUALIF", Num(2), SKX_OF(PrfRecord, PRF_QUALIF)},
    {"PRF_RJORD", Text(15), SKX_OF(PrfRecord, PRF_RJORD)},
};

inline constexpr TagDescription kPrfTags[] = {
    {"PRF_ID", "PRF_ID", " .not. deleted()", 20, 0},
    {"PAR_ID", "PAR_ID", " .not. deleted()", 0, 0},
    {"SCP_ID", "SCP_ID", " .not. deleted()", 0, 0},
    {"APRF_ID", "                PRF_ID", " .not. deleted()", 0, 0},
    {"ASCP_ID", "                SCP_ID", " .not. deleted()", 0, 0},
    {"PAR_SCP", "str(PAR_ID,8)+str(SCP_ID,8)", " .not. deleted()", 0, 0},
    {"PRF_SCPP", "str(SCP_ID,8)+str(PAR_ID,8)", " .not. deleted()", 0, 0},
    {"SCP_STNUM", "str(SCP_ID,8)+str(PRF_STNUM,2)", " .not. deleted()", 0, 0},
};

// PER: older performance rows, marks in tenths.
struct PerRecord {
  int32_t PER_ID;
  int32_t PAR_ID;
  int32_t SCP_ID;
  int16_t PER_STNUM;
  int16_t PER_STGNUM;
  int16_t PER_PLACE;
  int16_t PER_INDEX;
  int16_t PER_POINTS;
  int16_t PER_MRK[5][17];  // [set][column]: judges 1-14, then the columns S, R and A
  int16_t PER_TOTL[17];    // judges 1-14, then S, R and A
  int16_t PER_PLAC[17];    // judges 1-14, then S, R and A
  int16_t PER_PMAJO;
  int16_t PER_NMAJO;
  int16_t PER_QSMAJO;
  int16_t PER_QSTOT;
  int16_t PER_LOCK;  // a number held in a character field
  int32_t PER_STRTIM;
  int32_t PER_DURTIM;
  int32_t PER_JDGTIM;
  int16_t PER_MJP[2][17];  // [set][column], columns as PER_MRK
  int16_t PER_MPLACn[2];
  int16_t PER_MINDXn[2];
  int16_t PER_MINJPL;
  int16_t PER_MAXJPL;
  int16_t PER_DMRK[2][14];  // [r][k] is PER_DMRK(r+1)(k+1); k 9-13 are not stored
  int16_t PER_DTOTLn[14];   // 1-9 stored
  int16_t PER_DPLACn[14];   // 1-9 stored
  int16_t PER_SMK[2][14];   // [r][k] is PER_SMK(r+1)(k+1, two digits)
  int16_t PER_SPLACn[14];   // 1-9 stored
};

inline constexpr Column kPerColumns[] = {
    {"PER_ID", Num(8), SKX_OF(PerRecord, PER_ID)},
    {"PAR_ID", Num(8), SKX_OF(PerRecord, PAR_ID)},
    {"SCP_ID", Num(8), SKX_OF(PerRecord, SCP_ID)},
    {"PER_STNUM", Num(2), SKX_OF(PerRecord, PER_STNUM)},
    {"PER_STGNUM", Num(2), SKX_OF(PerRecord, PER_STGNUM)},
    {"PER_PLACE", Num(2), SKX_OF(PerRecord, PER_PLACE)},
    {"PER_INDEX", Num(2), SKX_OF(PerRecord, PER_INDEX)},
    {"PER_POINTS", Num(5, 1), SKX_AS('1', PerRecord, PER_POINTS)},
    {"PER_MRK@##", Num(4, 1), SKX_AS('1', PerRecord, PER_MRK), {5}, {17, Numbering::JudgeColumn}},
    {"PER_TOTL@@", Num(4, 1), SKX_AS('1', PerRecord, PER_TOTL), {17, Numbering::JudgeColumn}},
    {"PER_PLAC@@", Num(2), SKX_OF(PerRecord, PER_PLAC), {17, Numbering::JudgeColumn}},
    {"PER_PMAJO", Num(2), SKX_OF(PerRecord, PER_PMAJO)},
    {"PER_NMAJO", Num(1), SKX_OF(PerRecord, PER_NMAJO)},
    {"PER_QSMAJO", Num(3), SKX_OF(PerRecord, PER_QSMAJO)},
    {"PER_QSTOT", Num(3), SKX_OF(PerRecord, PER_QSTOT)},
    {"PER_LOCK", Text(1), SKX_OF(PerRecord, PER_LOCK)},
    {"PER_STRTIM", Text(8), SKX_AS('T', PerRecord, PER_STRTIM)},
    {"PER_DURTIM", Text(8), SKX_AS('T', PerRecord, PER_DURTIM)},
    {"PER_JDGTIM", Text(8), SKX_AS('T', PerRecord, PER_JDGTIM)},
    {"PER_MJP@##", Num(2), SKX_OF(PerRecord, PER_MJP), {2}, {17, Numbering::JudgeColumn}},
    {"PER_MPLAC@", Num(2), SKX_OF(PerRecord, PER_MPLACn), {2}},
    {"PER_MINDX@", Num(2), SKX_OF(PerRecord, PER_MINDXn), {2}},
    {"PER_MINJPL", Num(2), SKX_OF(PerRecord, PER_MINJPL)},
    {"PER_MAXJPL", Num(2), SKX_OF(PerRecord, PER_MAXJPL)},
    {"PER_DMRK@#", Num(4, 1), SKX_AS('1', PerRecord, PER_DMRK), {2}, {9}},
    {"PER_DTOTL@", Num(4, 1), SKX_AS('1', PerRecord, PER_DTOTLn), {9}},
    {"PER_DPLAC@", Num(2), SKX_OF(PerRecord, PER_DPLACn), {9}},
    {"PER_SMK@##", Num(4, 1), SKX_AS('1', PerRecord, PER_SMK), {2}, {14}},
    {"PER_SPLAC@", Num(2), SKX_OF(PerRecord, PER_SPLACn), {9}},
    {"PER_DATA@", Text(64), {}, {5}},
    {"PER_ADD@", Text(64), {}, {5}},
};

inline constexpr TagDescription kPerTags[] = {
    {"PER_ID", "PER_ID", " .not. deleted()", 20, 0},
    {"PAR_ID", "PAR_ID", " .not. deleted()", 0, 0},
    {"APER_ID", "                PER_ID", " .not. deleted()", 0, 0},
    {"ASCP_ID", "                SCP_ID", " .not. deleted()", 0, 0},
    {"PAR_SCP", "str(PAR_ID,8)+str(SCP_ID,8)", " .not. deleted()", 0, 0},
    {"PER_SCPP", "str(SCP_ID,8)+str(PAR_ID,8)", " .not. deleted()", 0, 0},
};

// PPRF: no record; the table is read by reports only.

inline constexpr Column kPprfColumns[] = {
    {"PRF_ID", Num(8)},
    {"PAR_ID", Num(8)},
    {"SCP_ID", Num(8)},
    {"PRF_STNUM", Num(2)},
    {"PRF_STGNUM", Num(2)},
    {"PRF_PLACE", Num(2)},
    {"PRF_INDEX", Num(2)},
    {"PRF_POINTS", Num(5)},
    Group({2}, 2),
    {"PRF_M@TOT", Num(5)},
    {"PRF_M@RES", Num(5)},
    {"PRF_PNWE@@", Text(100), {}, {20}},
    {"PRF_XNAE@@", Text(100), {}, {20}},
    {"PRF_XBVE@@", Num(5), {}, {20}},
    {"PRF_E@@PNL", Num(5), {}, {20}},
    {"PRF_E@@RES", Num(5), {}, {20}},
    {"PRF_C@@PNL", Num(5), {}, {10}},
    {"PRF_BONUSP", Num(5)},
    {"PRF_DED@@", Num(5), {}, {17}},
    {"PRF_E@@WBP", Num(1), {}, {20}},
    {"PRF_E@@INF", Text(5), {}, {20}},
    {"PRF_STAT", Text(1)},
    {"PRF_DANCE", Text(1)},
    {"PRF_QUALIF", Num(2)},
    {"PCT_ID", Num(8)},
    {"TEM_ID", Num(8)},
    {"CTE_ID", Num(8)},
};

inline constexpr TagDescription kPprfTags[] = {
    {"PRF_ID", "PRF_ID", " .not. deleted()", 20, 0},
    {"PAR_ID", "PAR_ID", " .not. deleted()", 0, 0},
    {"SCP_ID", "SCP_ID", " .not. deleted()", 0, 0},
    {"PAR_SCP", "str(PAR_ID,8)+str(SCP_ID,8)", " .not. deleted()", 0, 0},
};

}  // namespace skx::store
