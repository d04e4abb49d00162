#include "dbsync/sync_tables.h"

#include <cstddef>
#include <cstring>

#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::dbsync {

namespace {

using namespace store;

// offsetof of a member named with an index is what the compiler gives us;
// the warning about it is for non-standard-layout types, which no record is.
#define SKX_AT(R, m) static_cast<uint32_t>(offsetof(R, m))
#define F_LONG(R, m) \
  { SyncKind::Long, SKX_AT(R, m), 1, 0, 0, #m }
#define F_SHORT(R, m) \
  { SyncKind::Short, SKX_AT(R, m), 1, 0, 0, #m }
#define F_CHAR(R, m) \
  { SyncKind::Char, SKX_AT(R, m), 1, 0, 0, #m }
#define F_TEXT(R, m, w) \
  { SyncKind::Text, SKX_AT(R, m), 1, 0, w, #m }
#define F_LONGS(R, m, n) \
  { SyncKind::Long, SKX_AT(R, m), n, 4, 0, #m }
#define F_SHORTS(R, m, n) \
  { SyncKind::Short, SKX_AT(R, m), n, 2, 0, #m }
#define F_CHARS(R, m, n) \
  { SyncKind::Char, SKX_AT(R, m), n, 1, 0, #m }
#define F_TEXTS(R, m, n, w, stride) \
  { SyncKind::Text, SKX_AT(R, m), n, stride, w, #m }
#define F_ABSENT_LONG(name) \
  { SyncKind::AbsentLong, 0, 1, 0, 0, name }
#define F_ABSENT_SHORT(name) \
  { SyncKind::AbsentShort, 0, 1, 0, 0, name }
#define F_ABSENT_SHORTS(name, n) \
  { SyncKind::AbsentShort, 0, n, 0, 0, name }
#define F_ABSENT_CHARS(name, n) \
  { SyncKind::AbsentChar, 0, n, 0, 0, name }

template <typename R, int32_t (*Access)(int32_t, char, R*)>
bool ReadLocal(int32_t id, void* record) {
  return Access(id, ACCESS_READ, static_cast<R*>(record)) >= 0;
}

bool ReadLocalPrf(int32_t id, void* record) {
  return PrfAccess(id, ACCESS_READ, static_cast<PrfRecord*>(record), 0) >= 0;
}

// PelAccess finds a person's row; the peer names the row by its own PEL_ID.
bool ReadLocalPel(int32_t id, void* record) {
  if (PelTable == nullptr || PelTable->SelectTag("PEL_ID") != xbase::kOk) return false;
  if (PelTable->SeekNumber(id) != xbase::kOk) return false;
  return PelAccess(-1, ACCESS_READ, static_cast<PelRecord*>(record)) >= 0;
}

const SyncField kBst[] = {
    F_LONG(BstRecord, PCT_ID),
    F_CHAR(BstRecord, BST_CATTYP),
    F_LONGS(BstRecord, BST_nPBSCR, 8),
    F_TEXTS(BstRecord, BST_nPBEVT, 8, 60, 61),
    F_TEXTS(BstRecord, BST_nPBDAT, 8, 8, 9),
    F_SHORTS(BstRecord, BestPlaces, 8),
    F_SHORTS(BstRecord, BestIndexes, 8),
    F_SHORT(BstRecord, PCT_WSRANK),
    F_ABSENT_LONG("PCT_WSIDX"),
    F_SHORT(BstRecord, PCT_WSPTS),
};

const SyncField kCat[] = {
    F_LONG(CatRecord, EVT_ID),         F_LONG(CatRecord, TEC_ID),
    F_TEXT(CatRecord, CAT_NAME, 50),   F_TEXT(CatRecord, CAT_NAME2L, 50),
    F_TEXT(CatRecord, CAT_TVNAME, 50), F_SHORT(CatRecord, CAT_NENT),
    F_SHORT(CatRecord, CAT_NPAR),      F_SHORT(CatRecord, CAT_NMEM),
    F_SHORT(CatRecord, CAT_NQUAL),     F_SHORT(CatRecord, CAT_NDPP),
    F_LONGS(CatRecord, CAT_SCPIDn, 6), F_TEXTS(CatRecord, CAT_SCPSNn, 6, 3, 4),
    F_LONG(CatRecord, CAT_LSCPID),     F_CHAR(CatRecord, CAT_LEVEL),
    F_CHAR(CatRecord, CAT_GENDER),     F_CHAR(CatRecord, CAT_TYPE),
    F_CHAR(CatRecord, CAT_STAT),       F_SHORT(CatRecord, CAT_SECDRA),
    F_SHORT(CatRecord, CAT_ANOJDG),    F_TEXT(CatRecord, CAT_EXTDT, 34),
    F_TEXT(CatRecord, CAT_REGNO, 34),  F_SHORT(CatRecord, CAT_NDGRPT),
    F_SHORT(CatRecord, CAT_NDGRP2),    F_SHORT(CatRecord, CAT_NDGRPH),
    F_SHORT(CatRecord, CAT_NDGRPL),    F_SHORT(CatRecord, CAT_DSQAF),
};

const SyncField kCte[] = {
    F_LONG(CteRecord, TEC_ID),          F_LONG(CteRecord, PCT_ID),
    F_ABSENT_LONG("CTE_NATID"),         F_TEXT(CteRecord, CTE_NAT, 5),
    F_CHAR(CteRecord, CTE_STAT),        F_SHORT(CteRecord, CTE_ENTNUM),
    F_SHORT(CteRecord, CTE_TPOINT),     F_ABSENT_SHORT("CteSpareShort"),
    F_SHORT(CteRecord, CTE_TPLACE),     F_SHORT(CteRecord, CTE_TINDEX),
    F_LONG(CteRecord, CTE_WSPTS),       F_LONG(CteRecord, CTE_WRANK),
    F_LONG(CteRecord, CTE_WRANKR),      F_SHORT(CteRecord, CTE_QUALIF),
    F_SHORT(CteRecord, CTE_ALRANK),     F_SHORT(CteRecord, CTE_IDXWR),
    F_SHORTS(CteRecord, CTE_POINTn, 8), F_SHORTS(CteRecord, CTE_POIN2n, 8),
    F_SHORTS(CteRecord, CTE_PSTATn, 8), F_SHORTS(CteRecord, CTE_PSTA2n, 8),
    F_SHORTS(CteRecord, CTE_PLACEn, 8), F_SHORTS(CteRecord, CTE_INDEXn, 8),
    F_CHARS(CteRecord, CTE_STATn, 8),   F_SHORTS(CteRecord, CTE_IPLACn, 6),
    F_SHORTS(CteRecord, CTE_IINDXn, 6), F_SHORTS(CteRecord, CTE_IPOINn, 8),
    F_LONGS(CteRecord, CTE_CATRn, 8),   F_ABSENT_CHARS("CteSpareChars", 8),
    F_LONGS(CteRecord, CTE_TEMIDn, 8),  F_ABSENT_LONG("CteSpareLongs1"),
    F_ABSENT_LONG("CteSpareLongs2"),    F_ABSENT_LONG("CteSpareLongs3"),
    F_ABSENT_LONG("CteSpareLongs4"),    F_ABSENT_LONG("CteSpareLongs5"),
    F_SHORT(CteRecord, CTE_MODE),
};

const SyncField kDgr[] = {
    F_TEXT(DgrRecord, DGR_SORT, 8),    F_TEXT(DgrRecord, DGR_NAME, 10),
    F_TEXT(DgrRecord, DGR_DESC, 50),   F_TEXT(DgrRecord, DGR_CODEL, 10),
    F_TEXT(DgrRecord, DGR_CODENL, 10), F_TEXT(DgrRecord, DGR_APPLYS, 60),
    F_TEXT(DgrRecord, DGR_APPLY, 60),  F_SHORT(DgrRecord, DGR_POINTS),
    F_CHAR(DgrRecord, DGR_LOWEST),     F_CHAR(DgrRecord, DGR_LOWEFP),
};

const SyncField kEll[] = {
    F_LONG(EllRecord, ELL_ELM_ID),
    F_TEXT(EllRecord, ELL_DETAIL, 50),
};

const SyncField kElm[] = {
    F_TEXT(ElmRecord, ELM_SORT, 8),
    F_TEXT(ElmRecord, ELM_SNAME, 15),
    F_TEXT(ElmRecord, ELM_SNAMWL, 20),
    F_TEXT(ElmRecord, ELM_NAME, 50),
    F_CHAR(ElmRecord, ELM_GROUP),
    // The record keeps the first character of this ten-character text.
    {SyncKind::CharAsText, SKX_AT(ElmRecord, ELM_GRPSYN), 1, 0, 1, "ELM_GRPSYN"},
    F_CHAR(ElmRecord, ELM_TYPE),
    F_CHAR(ElmRecord, ELM_CALCGR),
    F_SHORTS(ElmRecord, ELM_VAL, 11),
    F_TEXT(ElmRecord, ELM_NAMETV, 50),
};

const SyncField kEvt[] = {
    F_TEXT(EvtRecord, EVT_NAME, 50),      F_TEXT(EvtRecord, EVT_LNAME, 50),
    F_TEXT(EvtRecord, EVT_SNAME, 10),     F_TEXT(EvtRecord, EVT_PSPONS, 50),
    F_LONG(EvtRecord, EVT_REPPID),        F_LONG(EvtRecord, EVT_TDnPID[0]),
    F_LONG(EvtRecord, EVT_TDnPID[1]),     F_LONG(EvtRecord, EVT_TDnPID[2]),
    F_TEXT(EvtRecord, EVT_PLACE, 50),     F_TEXT(EvtRecord, EVT_BEGDAT, 8),
    F_TEXT(EvtRecord, EVT_ENDDAT, 8),     F_TEXT(EvtRecord, EVT_R1NAM, 30),
    F_TEXT(EvtRecord, EVT_R1SIZE, 10),    F_TEXT(EvtRecord, EVT_R1COND, 10),
    F_CHAR(EvtRecord, EVT_DJN),           F_TEXT(EvtRecord, EVT_TITLEn[0], 30),
    F_TEXT(EvtRecord, EVT_TITLEn[1], 30), F_TEXT(EvtRecord, EVT_TITLEn[2], 30),
    F_CHAR(EvtRecord, EVT_PLANG),         F_CHAR(EvtRecord, EVT_TYPE),
    F_CHAR(EvtRecord, EVT_CMPTYP),        F_CHAR(EvtRecord, EVT_STAT),
    F_TEXT(EvtRecord, EVT_NATTXT, 10),    F_TEXT(EvtRecord, EVT_EXTDT, 34),
    F_TEXT(EvtRecord, EVT_REGNO, 34),     F_CHAR(EvtRecord, EVT_CALCTM),
    F_TEXT(EvtRecord, EVT_NATION, 3),
};

const SyncField kMot[] = {
    F_LONG(MotRecord, TEAM_ID),
    F_LONG(MotRecord, PCT_ID),
    F_CHAR(MotRecord, MOT_TYPE),
};

const SyncField kTcc[] = {
    F_LONG(TccRecord, TEC_ID),
    F_LONG(TccRecord, CAT_ID),
    F_SHORT(TccRecord, TCC_NWTEC),
};

const SyncField kTec[] = {
    F_LONG(TecRecord, EVT_ID),         F_TEXT(TecRecord, TEC_NAME, 50),
    F_TEXT(TecRecord, TEC_TVNAME, 50), F_TEXT(TecRecord, TEC_EXTDT, 34),
    F_TEXT(TecRecord, TEC_REGNO, 34),  F_CHAR(TecRecord, TEC_TYPE),
    F_SHORT(TecRecord, TEC_MAXPTS),    F_SHORT(TecRecord, TEC_NENT),
    F_SHORT(TecRecord, TEC_NPAR),      F_CHAR(TecRecord, TEC_STAT),
    F_CHAR(TecRecord, TEC_QCRIT),      F_SHORT(TecRecord, TEC_QNUM),
    F_LONGS(TecRecord, TEC_SCPIDn, 8),
};

const SyncField kTem[] = {
    F_LONG(TemRecord, TEC_ID),     F_LONG(TemRecord, PCT_ID),     F_LONG(TemRecord, CTE_ID),
    F_LONG(TemRecord, PAR_ID),     F_CHAR(TemRecord, TEM_CATTYP), F_SHORT(TemRecord, TEM_ENTNUM),
    F_SHORT(TemRecord, TEM_SORT),  F_CHAR(TemRecord, TEM_STAT),   F_SHORT(TemRecord, TeamEntrySlot),
    F_SHORT(TemRecord, TEM_QUALI), F_SHORT(TemRecord, TEM_FINAL), F_SHORT(TemRecord, TEM_SUB),
};

const SyncField kTim[] = {
    F_LONG(TimRecord, EVT_ID),          F_LONG(TimRecord, SCP_ID),
    F_TEXT(TimRecord, TIM_NAME, 31),    F_CHAR(TimRecord, TIM_JDW),
    F_TEXT(TimRecord, TIM_DATE, 8),     F_LONG(TimRecord, TIM_BEGTIM),
    F_LONG(TimRecord, TIM_ENDTIM),      F_LONG(TimRecord, TIM_RESURF),
    F_LONG(TimRecord, TIM_WARMUP),      F_LONG(TimRecord, TIM_INTROD),
    F_LONG(TimRecord, TIM_PERFOR),      F_LONG(TimRecord, TIM_JUDFST),
    F_LONG(TimRecord, TIM_JUDLST),      F_LONG(TimRecord, TIM_LSTWGR),
    F_LONG(TimRecord, TIM_PREPVC),      F_LONG(TimRecord, TIM_VC),
    F_SHORTS(TimRecord, TIM_RAGNMn, 9), F_LONGS(TimRecord, TIM_RESDRn, 9),
    F_SHORT(TimRecord, TIM_NUMPAR),     F_CHAR(TimRecord, TIM_STATUS),
    F_CHAR(TimRecord, TIM_OUTSTA),      F_LONG(TimRecord, TIM_BEGTI2),
    F_SHORT(TimRecord, TIM_LGSTWG),     F_CHAR(TimRecord, TIM_GROUP),
    F_CHAR(TimRecord, TIM_INTCAT),
};

const SyncField kTtm[] = {
    F_LONG(TtmRecord, SCP_ID),      F_LONG(TtmRecord, TIM_ID),      F_LONG(TtmRecord, TTM_SORT),
    F_CHAR(TtmRecord, TTM_TYPE),    F_TEXT(TtmRecord, TTM_DATE, 8), F_LONG(TtmRecord, TTM_BEGTIM),
    F_LONG(TtmRecord, TTM_ENDTIM),  F_LONG(TtmRecord, PAR_ID),      F_SHORT(TtmRecord, PER_STNUM),
    F_SHORT(TtmRecord, PER_STGNUM), F_CHAR(TtmRecord, TTM_FLAG),    F_CHAR(TtmRecord, PRF_STAT),
    F_CHAR(TtmRecord, PAR_STAT),
};

const SyncField kNat[] = {
    F_TEXT(NatRecord, NAT_QEV, 5),    F_TEXT(NatRecord, NAT_SORT, 5),
    F_TEXT(NatRecord, NAT_NAME, 100), F_TEXT(NatRecord, NAT_NAMX, 100),
    F_TEXT(NatRecord, NAT_ISO, 5),    F_TEXT(NatRecord, NAT_TV, 100),
    F_TEXT(NatRecord, NAT_LOGO, 1),   F_TEXT(NatRecord, NAT_IOC, 5),
    F_TEXT(NatRecord, NAT_SN10, 100), F_TEXT(NatRecord, NAT_SN15, 100),
};

const SyncField kOou[] = {
    F_LONG(OouRecord, EVT_ID),
    F_LONG(OouRecord, CAT_ID),
    F_LONG(OouRecord, SCP_ID),
    F_SHORT(OouRecord, OOU_EVT),
    F_SHORT(OouRecord, OOU_CAT),
    F_SHORT(OouRecord, OOU_SCP),
    F_CHAR(OouRecord, OOU_CAT_TY),
    F_SHORT(OouRecord, OOU_SUBLVL),
    F_SHORT(OouRecord, OOU_TEAM),
    F_TEXT(OouRecord, OOU_SORT, 8),
    F_TEXT(OouRecord, OOU_NAME, 50),
    F_SHORT(OouRecord, OOU_ISPDF),
    F_SHORT(OouRecord, OOU_ISXML),
    F_SHORT(OouRecord, OOU_ISCIS),
    F_SHORT(OouRecord, OOU_ISWNPA),
    F_SHORT(OouRecord, OOU_ISOBS),
    F_SHORT(OouRecord, OOU_TEST),
    F_SHORT(OouRecord, OOU_REVISE),
    F_TEXT(OouRecord, OOU_ORISID, 10),
    F_TEXT(OouRecord, OOU_MGTYPE, 10),
    F_TEXT(OouRecord, OOU_VERSIO, 4),
    F_TEXT(OouRecord, OOU_CORREC, 4),
    F_ABSENT_CHARS("OOU_WNCORR", 1),
    F_CHAR(OouRecord, OOU_WNFLAG),
    F_TEXT(OouRecord, OOU_NOTEn[0], 255),
    F_TEXT(OouRecord, OOU_NOTEn[1], 255),
    F_TEXT(OouRecord, OOU_WNVERS, 4),
    F_TEXT(OouRecord, OOU_COMMT, 255),
};

const SyncField kOpe[] = {
    F_CHAR(OpeRecord, OPE_TYPE),   F_LONG(OpeRecord, EVT_ID),       F_LONG(OpeRecord, PCT_ID),
    F_TEXT(OpeRecord, OPE_NAT, 5), F_TEXT(OpeRecord, OPE_SNAME, 8),
};

const SyncField kPar[] = {
    F_LONG(ParRecord, PCT_ID),          F_LONG(ParRecord, CAT_ID),
    F_CHAR(ParRecord, PAR_STAT),        F_TEXT(ParRecord, PAR_GROUP, 1),
    F_ABSENT_LONG("PAR_NATID"),         F_ABSENT_LONG("PAR_PNATID"),
    F_TEXT(ParRecord, PAR_NAT, 5),      F_LONG(ParRecord, PAR_CLBID),
    F_LONG(ParRecord, PAR_PCLBID),      F_TEXT(ParRecord, PAR_CSNAM, 11),
    F_SHORT(ParRecord, PAR_ENTNUM),     F_SHORTS(ParRecord, PAR_POINTn, 6),
    F_SHORTS(ParRecord, PAR_PLACEn, 6), F_SHORTS(ParRecord, PAR_INDEXn, 6),
    F_CHARS(ParRecord, PAR_STATn, 6),   F_SHORTS(ParRecord, PAR_IPLACn, 6),
    F_SHORTS(ParRecord, PAR_IINDXn, 6), F_LONG(ParRecord, PAR_TPOINT),
    F_SHORT(ParRecord, PAR_TPLACE),     F_SHORT(ParRecord, PAR_INDEX),
    F_SHORT(ParRecord, GroupPlace),     F_SHORT(ParRecord, GroupIndex),
    F_SHORTS(ParRecord, PAR_ODRYTn, 3), F_TEXT(ParRecord, PAR_ODRYTM, 40),
    F_TEXT(ParRecord, PAR_FDNAME, 40),  F_LONG(ParRecord, PAR_WRANK),
    F_LONG(ParRecord, PAR_WRANKR),      F_SHORT(ParRecord, PAR_DGROUP),
    F_SHORT(ParRecord, PAR_IDXWR),      F_SHORT(ParRecord, PAR_IDXDL),
    F_LONG(ParRecord, PAR_WSPTS),       F_SHORT(ParRecord, PAR_CSPTS),
    F_SHORT(ParRecord, PAR_NUMMOT),     F_SHORT(ParRecord, PAR_CSPSP),
    F_SHORT(ParRecord, PAR_CSPFP),
};

constexpr int kPelItems = 2 * PROGRAM_ELEMENTS;

const SyncField kPel[] = {
    F_LONG(PelRecord, PCT_ID),
    F_CHARS(PelRecord, PEL_nCATYP, 2),
    F_ABSENT_CHARS("PelSpareChar", 2),
    F_TEXTS(PelRecord, PEL_nNAEnn, kPelItems, 100, 101),
    F_TEXTS(PelRecord, PEL_nNWEnn, kPelItems, 100, 101),
    F_TEXTS(PelRecord, PEL_nNLEnn, kPelItems, 100, 101),
    F_TEXTS(PelRecord, PEL_nTCEnn, kPelItems, 4, 5),
    F_ABSENT_SHORTS("PelSpareShort", 2),
    F_TEXTS(PelRecord, PEL_nTRAnn, kPelItems, 30, 31),
};

const SyncField kPct[] = {
    F_TEXT(PctRecord, PCT_TYPE, 3),       F_TEXT(PctRecord, PCT_AFUNCT, 3),
    F_CHAR(PctRecord, PCT_STAT),          F_TEXT(PctRecord, PCT_EXTDT, 34),
    F_TEXT(PctRecord, PCT_REGNO, 34),     F_TEXT(PctRecord, PCT_CNAME, 60),
    F_TEXT(PctRecord, PCT_SNAME, 8),      F_TEXT(PctRecord, PCT_PLNAME, 73),
    F_TEXT(PctRecord, PCT_PSNAME, 30),    F_TEXT(PctRecord, PCT_TLNAME, 50),
    F_TEXT(PctRecord, PCT_TSNAME, 30),    F_TEXT(PctRecord, PCT_SnNAME[0], 40),
    F_TEXT(PctRecord, PCT_SnNAME[1], 30), F_TEXT(PctRecord, PCT_SnNAME[2], 30),
    F_TEXT(PctRecord, PCT_SnNAME[3], 30), F_TEXT(PctRecord, PCT_RnNAME[0], 60),
    F_TEXT(PctRecord, PCT_RnNAME[1], 30), F_TEXT(PctRecord, PCT_COANAM, 40),
    F_TEXT(PctRecord, PCT_SPMNAM, 40),    F_TEXT(PctRecord, PCT_FSMNAM, 40),
    F_SHORTS(PctRecord, PCT_ODRYTn, 5),   F_TEXTS(PctRecord, PCT_ODMUSn, 5, 80, 81),
    F_TEXT(PctRecord, PCT_COMENT, 40),    F_LONG(PctRecord, PCT_CLBID),
    F_TEXT(PctRecord, PCT_CSNAM, 11),     F_LONG(PctRecord, PCT_NATID),
    F_TEXT(PctRecord, PCT_NAT, 3),        F_TEXT(PctRecord, PCT_STATE, 8),
    F_CHAR(PctRecord, PCT_GENDER),        F_SHORT(PctRecord, PCT_ALREP),
    F_TEXT(PctRecord, PCT_TITLE, 10),     F_TEXT(PctRecord, PCT_GNAME, 30),
    F_TEXT(PctRecord, PCT_GNAMEI, 10),    F_TEXT(PctRecord, PCT_FNAME, 30),
    F_TEXT(PctRecord, PCT_FNAMEC, 30),    F_TEXT(PctRecord, PCT_BDAY, 8),
    F_TEXT(PctRecord, PCT_HEIGHM, 5),     F_TEXT(PctRecord, PCT_HEIGHF, 5),
    F_LONG(PctRecord, PCT_PCTID),         F_LONG(PctRecord, PCT_PPCTID),
    F_LONG(PctRecord, PCT_PCLBID),        F_LONG(PctRecord, PCT_PNATID),
    F_LONG(PctRecord, PCT_COAnID[0]),     F_LONG(PctRecord, PCT_COAnID[1]),
    F_SHORT(PctRecord, PCT_PALREP),       F_TEXT(PctRecord, PCT_PGNAME, 30),
    F_TEXT(PctRecord, PCT_PFNAMC, 30),    F_TEXT(PctRecord, PCT_PBDAY, 8),
    F_CHAR(PctRecord, PCT_ACCSTA),        F_TEXT(PctRecord, PCT_IOCID, 16),
    F_TEXT(PctRecord, PCT_FEDID, 16),     F_TEXT(PctRecord, PCT_REGNUM, 20),
    F_TEXT(PctRecord, PCT_WFNAME, 30),    F_TEXT(PctRecord, PCT_WGNAME, 30),
    F_TEXT(PctRecord, PCT_INAME, 18),     F_TEXT(PctRecord, PCT_RNAME, 73),
    F_TEXT(PctRecord, PCT_RESCIT, 40),    F_TEXT(PctRecord, PCT_RESNAT, 3),
    F_TEXT(PctRecord, PCT_BIRCIT, 40),    F_TEXT(PctRecord, PCT_BIRNAT, 3),
    F_TEXT(PctRecord, PCT_NAMUNI, 125),   F_TEXT(PctRecord, PCT_SHNUNI, 125),
    F_TEXT(PctRecord, PCT_LOCUNI, 125),   F_TEXT(PctRecord, PCT_ORGID, 12),
    F_CHAR(PctRecord, PCT_COMPOF),        F_TEXT(PctRecord, PCT_IFCODE, 10),
    F_TEXT(PctRecord, PCT_MFUNID, 15),    F_TEXT(PctRecord, PCT_MCATID, 6),
    F_TEXT(PctRecord, PCT_OFUNID, 15),    F_SHORT(PctRecord, PCT_CURFLG),
    F_SHORT(PctRecord, PCT_SnNAMA[0]),    F_SHORT(PctRecord, PCT_SnNAMA[1]),
    F_SHORT(PctRecord, PCT_SnNAMA[2]),    F_SHORT(PctRecord, PCT_SnNAMA[3]),
    F_SHORT(PctRecord, PCT_RnNAMA[0]),    F_SHORT(PctRecord, PCT_RnNAMA[1]),
    F_SHORT(PctRecord, PCT_PLNAMA),       F_SHORT(PctRecord, PCT_PSNAMA),
    F_SHORT(PctRecord, PCT_TLNAMA),       F_SHORT(PctRecord, PCT_TSNAMA),
    F_SHORT(PctRecord, PCT_FNAMA),        F_SHORT(PctRecord, PCT_GNAMA),
    F_TEXT(PctRecord, PCT_PPNAME, 73),
};

constexpr int kElements = PROGRAM_ELEMENTS;
constexpr int kComponents = PROGRAM_COMPONENTS;
constexpr int kMarkPlaces = 17;
constexpr int kElementDeductions = 12;
constexpr int kJudgeDeductionKinds = 3;

const SyncField kPrf[] = {
    F_LONG(PrfRecord, PAR_ID),
    F_LONG(PrfRecord, SCP_ID),
    F_SHORT(PrfRecord, PRF_STNUM),
    F_SHORT(PrfRecord, PRF_STGNUM),
    F_SHORT(PrfRecord, PRF_PLACE),
    F_SHORT(PrfRecord, PRF_INDEX),
    F_CHAR(PrfRecord, PRF_STAT),
    F_SHORT(PrfRecord, PRF_POINTS),
    F_SHORT(PrfRecord, PRF_M1TOT),
    F_SHORT(PrfRecord, PRF_M1RES),
    F_SHORT(PrfRecord, PRF_M2TOT),
    F_SHORT(PrfRecord, PRF_M2RES),
    F_SHORT(PrfRecord, PRF_LOCK),
    F_SHORT(PrfRecord, Calculated),
    F_ABSENT_SHORT("PrfSpare"),
    F_TEXTS(PrfRecord, PRF_PTCEnn, kElements, 4, 5),
    F_TEXTS(PrfRecord, PRF_PNAEnn, kElements, 100, 101),
    F_TEXTS(PrfRecord, PRF_PNWEnn, kElements, 100, 101),
    F_SHORT(PrfRecord, PRF_PTOSKA),
    F_TEXTS(PrfRecord, PRF_INAEnn, kElements, 100, 101),
    F_TEXTS(PrfRecord, PRF_XNAEnn, kElements, 100, 101),
    F_TEXTS(PrfRecord, PRF_XTCEnn, kElements, 4, 5),
    F_CHARS(PrfRecord, PRF_XCFEnn, kElements),
    F_CHARS(PrfRecord, ElementKinds, kElements),
    F_SHORTS(PrfRecord, PRF_XBVEnn, kElements),
    F_SHORTS(PrfRecord, PRF_EnnJnn, kElements* kMarkPlaces),
    F_SHORTS(PrfRecord, PRF_EnnPNL, kElements),
    F_SHORTS(PrfRecord, PRF_EnnRES, kElements),
    F_SHORTS(PrfRecord, PRF_EnnHLF, kElements),
    F_SHORTS(PrfRecord, PRF_CnnJnn, kComponents* kMarkPlaces),
    F_SHORTS(PrfRecord, PRF_CnnPNL, kComponents),
    F_SHORTS(PrfRecord, PRF_CnnRES, kComponents),
    F_SHORT(PrfRecord, PRF_BONUSP),
    F_SHORTS(PrfRecord, PRF_EnnBON, kElements),
    F_SHORTS(PrfRecord, PRF_EnnJBO, kElements),
    F_SHORTS(PrfRecord, PRF_DEDnn, DEDUCTION_SLOTS),
    F_SHORT(PrfRecord, DeductionTotal),
    F_SHORTS(PrfRecord, PRF_EnnDnn, kElements* kElementDeductions),
    F_ABSENT_SHORTS("PrfElementSpare", kElements),
    F_SHORTS(PrfRecord, PRF_DnnJnn, kJudgeDeductionKinds* JUDGE_SLOTS),
    F_SHORTS(PrfRecord, PRF_EnnWBP, kElements),
    F_TEXTS(PrfRecord, PRF_EnnINF, kElements, 5, 6),
    F_SHORT(PrfRecord, PRF_PNEEDn[0]),
    F_SHORT(PrfRecord, PRF_PNEEDn[1]),
    F_SHORT(PrfRecord, PRF_PNEEDn[2]),
    F_LONG(PrfRecord, PRF_STRTIM),
    F_LONG(PrfRecord, PRF_DURTIM),
    F_LONG(PrfRecord, PRF_JDGTIM),
    F_LONG(PrfRecord, PRF_PRETIM),
    F_SHORT(PrfRecord, PRF_QUALIF),
    F_TEXT(PrfRecord, PRF_AGE, 7),
    F_CHAR(PrfRecord, PRF_DANCE),
    F_TEXT(PrfRecord, PRF_RJORD, 15),
};

constexpr int kSeats = 22;

const SyncField kScp[] = {
    F_TEXT(ScpRecord, SCP_NAME, 40),
    F_TEXT(ScpRecord, SCP_NAME2L, 40),
    F_TEXT(ScpRecord, SCP_TVNAME, 40),
    F_TEXT(ScpRecord, SCP_NAMD, 30),
    F_CHAR(ScpRecord, SCP_DANCE),
    F_TEXT(ScpRecord, SCP_SNAM, 3),
    F_CHAR(ScpRecord, SCP_TYPE),
    F_LONG(ScpRecord, CAT_ID),
    F_TEXT(ScpRecord, SCP_GROUP, 1),
    F_SHORT(ScpRecord, SCP_NWCAT),
    F_SHORT(ScpRecord, SCP_MNUM),
    F_CHAR(ScpRecord, SCP_MPRIO),
    F_SHORT(ScpRecord, SCP_FACTOR),
    F_LONGS(ScpRecord, SCP_JIDnn, kSeats),
    F_TEXTS(ScpRecord, SCP_JNATnn, kSeats, 5, 6),
    F_CHARS(ScpRecord, SCP_JWDRnn, 14),
    F_SHORTS(ScpRecord, SCP_WUGnn, 25),
    F_TEXTS(ScpRecord, SCP_COMn, 6, 70, 71),
    F_SHORT(ScpRecord, SCP_TWUG),
    F_CHAR(ScpRecord, SCP_STAT),
    F_SHORT(ScpRecord, SCP_OFPTIM),
    F_CHAR(ScpRecord, SCP_OFPTLI),
    F_SHORT(ScpRecord, SCP_OFPT2H),
    F_TEXTS(ScpRecord, SCP_CRITnn, kComponents, 40, 41),
    F_SHORTS(ScpRecord, SCP_CRFRnn, kComponents),
    F_TEXT(ScpRecord, SCP_EXTDT, 34),
    F_TEXT(ScpRecord, SCP_REGNO, 34),
    F_LONG(ScpRecord, SCP_JSELn[0]),
    F_LONG(ScpRecord, SCP_JSELn[1]),
    F_TEXT(ScpRecord, SCP_CRYSEQ, 50),
    F_CHAR(ScpRecord, SCP_CRYTYP),
    F_SHORT(ScpRecord, SCP_SSNO),
    F_SHORT(ScpRecord, SCP_CRFRGN),
    F_SHORT(ScpRecord, SCP_ELFRH2),
    F_TEXTS(ScpRecord, SCP_CRSHnn, kComponents, 20, 21),
    F_TEXTS(ScpRecord, SCP_DEDUnn, DEDUCTION_SLOTS, 40, 41),
    F_SHORTS(ScpRecord, SCP_DEFRnn, DEDUCTION_SLOTS),
    F_CHARS(ScpRecord, SCP_DEEDnn, DEDUCTION_SLOTS),
    F_CHARS(ScpRecord, SCP_DEVCnn, DEDUCTION_SLOTS),
    F_SHORTS(ScpRecord, SCP_DEMJnn, 3),
    F_SHORT(ScpRecord, ScpDanceNumber),
    {SyncKind::ByteNumber, SKX_AT(ScpRecord, SCP_RJORD), 16, 1, 0, "SCP_RJORD"},
    F_LONG(ScpRecord, SCP_WBG_ID),
    F_TEXT(ScpRecord, SCP_CHKSET, 32),
    F_TEXT(ScpRecord, SCP_CHKELM, 32),
    F_SHORT(ScpRecord, SCP_NJUDGP),
    F_CHAR(ScpRecord, SCP_QCRITI),
    F_SHORT(ScpRecord, SCP_QNUM),
    F_SHORT(ScpRecord, SCP_ELBVF2),
    F_TEXT(ScpRecord, SCP_REFREP, 80),
    F_SHORT(ScpRecord, SCP_MED),
    F_SHORT(ScpRecord, SCP_START),
    F_SHORT(ScpRecord, SCP_DSQAF),
    F_SHORT(ScpRecord, SCP_STNUMC),
    F_SHORT(ScpRecord, SCP_STNUML),
    F_SHORT(ScpRecord, SCP_STNUMN),
    F_SHORTS(ScpRecord, SCP_JOUTnn, kSeats),
};

template <typename R, size_t N>
constexpr SyncTable Table(const char* code, const SyncField (&fields)[N],
                          bool (*readLocal)(int32_t, void*)) {
  return SyncTable{code, sizeof(R), std::span<const SyncField>(fields, N), readLocal};
}

const SyncTable kTables[] = {
    Table<BstRecord>("BST", kBst, ReadLocal<BstRecord, BstAccess>),
    Table<CatRecord>("CAT", kCat, ReadLocal<CatRecord, CatAccess>),
    Table<CteRecord>("CTE", kCte, ReadLocal<CteRecord, CteAccess>),
    Table<DgrRecord>("DGR", kDgr, ReadLocal<DgrRecord, DgrAccess>),
    Table<EllRecord>("ELL", kEll, ReadLocal<EllRecord, EllAccess>),
    Table<ElmRecord>("ELM", kElm, ReadLocal<ElmRecord, ElmAccess>),
    Table<EvtRecord>("EVT", kEvt, ReadLocal<EvtRecord, EvtAccess>),
    Table<MotRecord>("MOT", kMot, ReadLocal<MotRecord, MotAccess>),
    Table<NatRecord>("NAT", kNat, ReadLocal<NatRecord, NatAccess>),
    Table<OouRecord>("OOU", kOou, ReadLocal<OouRecord, OouAccess>),
    Table<OpeRecord>("OPE", kOpe, ReadLocal<OpeRecord, OpeAccess>),
    Table<ParRecord>("PAR", kPar, ReadLocal<ParRecord, ParAccess>),
    Table<PctRecord>("PCT", kPct, ReadLocal<PctRecord, PctAccess>),
    Table<PelRecord>("PEL", kPel, ReadLocalPel),
    Table<PrfRecord>("PRF", kPrf, ReadLocalPrf),
    Table<ScpRecord>("SCP", kScp, ReadLocal<ScpRecord, ScpAccess>),
    Table<TccRecord>("TCC", kTcc, ReadLocal<TccRecord, TccAccess>),
    Table<TecRecord>("TEC", kTec, ReadLocal<TecRecord, TecAccess>),
    Table<TemRecord>("TEM", kTem, ReadLocal<TemRecord, TemAccess>),
    Table<TimRecord>("TIM", kTim, ReadLocal<TimRecord, TimAccess>),
    Table<TtmRecord>("TTM", kTtm, ReadLocal<TtmRecord, TtmAccess>),
};

}  // namespace

const SyncTable* FindSyncTable(const char* code) {
  if (code == nullptr) return nullptr;
  for (const SyncTable& table : kTables)
    if (std::strcmp(table.code, code) == 0) return &table;
  return nullptr;
}

std::span<const SyncTable> SyncTables() { return kTables; }

}  // namespace skx::dbsync
