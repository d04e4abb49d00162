/*
 * Describes, table by table, what a change text carries, and turns those descriptions into field
 * lists with byte offsets into the in-memory records. Each table has an ordered list of items that
 * name a column by its pattern or spell out a field by hand. On the first call of FindSyncTable or
 * SyncTables, Resolved looks up the columns of each table, converts each item to one SyncField in
 * list order and joins the result with the record size and a function that reads the local row.
 * The outcome is built once and stays constant until the program ends, so callers may keep the
 * pointers and spans they get.
 */
#include "dbsync/sync_tables.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tables/table_columns.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::dbsync {

namespace {

using namespace store;

// An item of a table's change text: a column of the table, named by its
// pattern ("CAT_SCPID@"), whose kind, width and place in the record come from
// the column; or an item of the format's own (a member no column has, a
// placeholder for a field this program does not keep, a member that travels
// in another form than its column's).
struct WireItem {
  const char* column = nullptr;  // null for an item of the format's own
  uint16_t count = 0;            // items sent; 0: every element of the column's member
  uint16_t first = 0;            // the member's first element sent
  SyncField own{};
};

// A count left at 0 lets FromColumn take the number of elements from the column's member. first
// counts elements, not bytes: C("EVT_TD@PID", 1, 2) sends the third element alone. first plus
// count must stay within the member.
constexpr WireItem C(const char* column, uint16_t count = 0, uint16_t first = 0) {
  return {column, count, first, {}};
}
// The field goes into the resolved list unchanged and is not compared with any column, so kind,
// offset, count and stride have to match the record member here.
constexpr WireItem Own(SyncField field) { return {nullptr, 0, 0, field}; }

// offsetof of a member named with an index is what the compiler gives us;
// the warning about it is for non-standard-layout types, which no record is.
#define SKX_AT(R, m) static_cast<uint32_t>(offsetof(R, m))
// The values stand in the order kind, offset, count, stride, width, name. A single element needs
// no stride, hence the 0 after the count.
#define F_CHAR(R, m) \
  { SyncKind::Char, SKX_AT(R, m), 1, 0, 0, #m }
#define F_SHORT(R, m) \
  { SyncKind::Short, SKX_AT(R, m), 1, 0, 0, #m }
#define F_LONGS(R, m, n) \
  { SyncKind::Long, SKX_AT(R, m), n, 4, 0, #m }
// The stride of 2 is the size of one element, so F_SHORTS(BstRecord, BestPlaces, 8) covers the
// bytes from the member's offset up to offset + 15.
#define F_SHORTS(R, m, n) \
  { SyncKind::Short, SKX_AT(R, m), n, 2, 0, #m }
// These are n separate one-byte values, not a text of n characters; a text has the kind Text and a
// width.
#define F_CHARS(R, m, n) \
  { SyncKind::Char, SKX_AT(R, m), n, 1, 0, #m }
// An absent item has no member, so its offset of 0 points at nothing and its name is given as a
// string instead of being taken from a member.
#define F_ABSENT_LONG(name) \
  { SyncKind::AbsentLong, 0, 1, 0, 0, name }
#define F_ABSENT_SHORT(name) \
  { SyncKind::AbsentShort, 0, 1, 0, 0, name }
// One item stands for n values, as with the count of a present array; no stride is needed because
// there is nothing to step through in the record.
#define F_ABSENT_SHORTS(name, n) \
  { SyncKind::AbsentShort, 0, n, 0, 0, name }
#define F_ABSENT_CHARS(name, n) \
  { SyncKind::AbsentChar, 0, n, 0, 0, name }

// Hides the record type behind void* so that all tables share one function type. The caller must
// pass a buffer that really holds an R; a negative result of the access function becomes false.
template <typename R, int32_t (*Access)(int32_t, char, R*)>
bool ReadLocal(int32_t id, void* record) {
  return Access(id, ACCESS_READ, static_cast<R*>(record)) >= 0;
}

// PrfAccess takes a fourth argument and so does not fit the Access parameter of ReadLocal.
bool ReadLocalPrf(int32_t id, void* record) {
  return PrfAccess(id, ACCESS_READ, static_cast<PrfRecord*>(record), 0) >= 0;
}

// PelAccess finds a person's row; the peer names the row by its own PEL_ID.
bool ReadLocalPel(int32_t id, void* record) {
  // The tag must be selected before the seek, because the seek looks the number up in the selected
  // tag. PelAccess then gets -1 instead of an id and relies on the row the seek found. This
  // function does not put the earlier tag and row position of PelTable back, so a caller that
  // needs them must restore them.
  if (PelTable == nullptr || PelTable->SelectTag("PEL_ID") != xbase::kOk) return false;
  if (PelTable->SeekNumber(id) != xbase::kOk) return false;
  return PelAccess(-1, ACCESS_READ, static_cast<PelRecord*>(record)) >= 0;
}

// The order of items is the order of the resolved fields. PCT_WSIDX has no place in the record,
// yet its placeholder holds the slot between PCT_WSRANK and PCT_WSPTS; removing it would shift
// what follows.
const WireItem kBst[] = {
    C("PCT_ID"),
    C("BST_CATTYP"),
    C("BST_@PBSCR", 8),
    C("BST_@PBEVT", 8),
    C("BST_@PBDAT", 8),
    Own(F_SHORTS(BstRecord, BestPlaces, 8)),
    Own(F_SHORTS(BstRecord, BestIndexes, 8)),
    C("PCT_WSRANK"),
    Own(F_ABSENT_LONG("PCT_WSIDX")),
    C("PCT_WSPTS"),
};

const WireItem kCat[] = {
    C("EVT_ID"),        C("TEC_ID"),        C("CAT_NAME"),   C("CAT_NAME2L"), C("CAT_TVNAME"),
    C("CAT_NENT"),      C("CAT_NPAR"),      C("CAT_NMEM"),   C("CAT_NQUAL"),  C("CAT_NDPP"),
    C("CAT_SCPID@", 6), C("CAT_SCPSN@", 6), C("CAT_LSCPID"), C("CAT_LEVEL"),  C("CAT_GENDER"),
    C("CAT_TYPE"),      C("CAT_STAT"),      C("CAT_SECDRA"), C("CAT_ANOJDG"), C("CAT_EXTDT"),
    C("CAT_REGNO"),     C("CAT_NDGRPT"),    C("CAT_NDGRP2"), C("CAT_NDGRPH"), C("CAT_NDGRPL"),
    C("CAT_DSQAF"),
};

// The spare items hold slots just as real ones do. CteSpareChars is one item of eight values,
// while the five spare longs are five items of one value each, so the two forms are not
// interchangeable in the list.
const WireItem kCte[] = {
    C("TEC_ID"),
    C("PCT_ID"),
    Own(F_ABSENT_LONG("CTE_NATID")),
    C("CTE_NAT"),
    C("CTE_STAT"),
    C("CTE_ENTNUM"),
    C("CTE_TPOINT"),
    Own(F_ABSENT_SHORT("CteSpareShort")),
    C("CTE_TPLACE"),
    C("CTE_TINDEX"),
    C("CTE_WSPTS"),
    C("CTE_WRANK"),
    C("CTE_WRANKR"),
    C("CTE_QUALIF"),
    C("CTE_ALRANK"),
    C("CTE_IDXWR"),
    C("CTE_POINT@", 8),
    C("CTE_POIN2@", 8),
    C("CTE_PSTAT@", 8),
    C("CTE_PSTA2@", 8),
    C("CTE_PLACE@", 8),
    C("CTE_INDEX@", 8),
    C("CTE_STAT@", 8),
    C("CTE_IPLAC@", 6),
    C("CTE_IINDX@", 6),
    C("CTE_IPOIN@", 8),
    C("CTE_CATR@", 8),
    Own(F_ABSENT_CHARS("CteSpareChars", 8)),
    C("CTE_TEMID@", 8),
    Own(F_ABSENT_LONG("CteSpareLongs1")),
    Own(F_ABSENT_LONG("CteSpareLongs2")),
    Own(F_ABSENT_LONG("CteSpareLongs3")),
    Own(F_ABSENT_LONG("CteSpareLongs4")),
    Own(F_ABSENT_LONG("CteSpareLongs5")),
    C("CTE_MODE"),
};

const WireItem kDgr[] = {
    C("DGR_SORT"),   C("DGR_NAME"),  C("DGR_DESC"),   C("DGR_CODEL"),  C("DGR_CODENL"),
    C("DGR_APPLYS"), C("DGR_APPLY"), C("DGR_POINTS"), C("DGR_LOWEST"), C("DGR_LOWEFP"),
};

const WireItem kEll[] = {
    C("ELL_ELM_ID"),
    C("ELL_DETAIL"),
};

// ELM_VAL8 has no number sign in its pattern, so FromColumn would count one element; the 11 has to
// be given here.
const WireItem kElm[] = {
    C("ELM_SORT"),
    C("ELM_SNAME"),
    C("ELM_SNAMWL"),
    C("ELM_NAME"),
    C("ELM_GROUP"),
    // The record keeps the first character of this ten-character text.
    Own({SyncKind::CharAsText, SKX_AT(ElmRecord, ELM_GRPSYN), 1, 0, 1, "ELM_GRPSYN"}),
    C("ELM_TYPE"),
    C("ELM_CALCGR"),
    C("ELM_VAL8", 11),
    C("ELM_NAMETV"),
};

// EVT_TD@PID and EVT_TITLE@ are sent as single elements, each its own item with count 1. All three
// items of such a column get the same name, for example EVT_TDnPID, so only their offsets tell
// them apart.
const WireItem kEvt[] = {
    C("EVT_NAME"),         C("EVT_LNAME"),        C("EVT_SNAME"),        C("EVT_PSPONS"),
    C("EVT_REPPID"),       C("EVT_TD@PID", 1, 0), C("EVT_TD@PID", 1, 1), C("EVT_TD@PID", 1, 2),
    C("EVT_PLACE"),        C("EVT_BEGDAT"),       C("EVT_ENDDAT"),       C("EVT_R1NAM"),
    C("EVT_R1SIZE"),       C("EVT_R1COND"),       C("EVT_DJN"),          C("EVT_TITLE@", 1, 0),
    C("EVT_TITLE@", 1, 1), C("EVT_TITLE@", 1, 2), C("EVT_PLANG"),        C("EVT_TYPE"),
    C("EVT_CMPTYP"),       C("EVT_STAT"),         C("EVT_NATTXT"),       C("EVT_EXTDT"),
    C("EVT_REGNO"),        C("EVT_CALCTM"),       C("EVT_NATION"),
};

const WireItem kMot[] = {
    C("TEAM_ID"),
    C("PCT_ID"),
    C("MOT_TYPE"),
};

const WireItem kTcc[] = {
    C("TEC_ID"),
    C("CAT_ID"),
    C("TCC_NWTEC"),
};

const WireItem kTec[] = {
    C("EVT_ID"),    C("TEC_NAME"),   C("TEC_TVNAME"),    C("TEC_EXTDT"), C("TEC_REGNO"),
    C("TEC_TYPE"),  C("TEC_MAXPTS"), C("TEC_NENT"),      C("TEC_NPAR"),  C("TEC_STAT"),
    C("TEC_QCRIT"), C("TEC_QNUM"),   C("TEC_SCPID@", 8),
};

// TeamEntrySlot is named by its record member, so its offset comes from offsetof and not from a
// column.
const WireItem kTem[] = {
    C("TEC_ID"),    C("PCT_ID"),     C("CTE_ID"),
    C("PAR_ID"),    C("TEM_CATTYP"), C("TEM_ENTNUM"),
    C("TEM_SORT"),  C("TEM_STAT"),   Own(F_SHORT(TemRecord, TeamEntrySlot)),
    C("TEM_QUALI"), C("TEM_FINAL"),  C("TEM_SUB"),
};

const WireItem kTim[] = {
    C("EVT_ID"),     C("SCP_ID"),        C("TIM_NAME"),      C("TIM_JDW"),    C("TIM_DATE"),
    C("TIM_BEGTIM"), C("TIM_ENDTIM"),    C("TIM_RESURF"),    C("TIM_WARMUP"), C("TIM_INTROD"),
    C("TIM_PERFOR"), C("TIM_JUDFST"),    C("TIM_JUDLST"),    C("TIM_LSTWGR"), C("TIM_PREPVC"),
    C("TIM_VC"),     C("TIM_RAGNM@", 9), C("TIM_RESDR@", 9), C("TIM_NUMPAR"), C("TIM_STATUS"),
    C("TIM_OUTSTA"), C("TIM_BEGTI2"),    C("TIM_LGSTWG"),    C("TIM_GROUP"),  C("TIM_INTCAT"),
};

const WireItem kTtm[] = {
    C("SCP_ID"),     C("TIM_ID"),     C("TTM_SORT"), C("TTM_TYPE"),  C("TTM_DATE"),
    C("TTM_BEGTIM"), C("TTM_ENDTIM"), C("PAR_ID"),   C("PER_STNUM"), C("PER_STGNUM"),
    C("TTM_FLAG"),   C("PRF_STAT"),   C("PAR_STAT"),
};

const WireItem kNat[] = {
    C("NAT_QEV"), C("NAT_SORT"), C("NAT_NAME"), C("NAT_NAMX"), C("NAT_ISO"),
    C("NAT_TV"),  C("NAT_LOGO"), C("NAT_IOC"),  C("NAT_SN10"), C("NAT_SN15"),
};

// OOU_WNCORR is only a placeholder of one character, while OOU_WNFLAG after it is a real member of
// the record. The two notes are sent as separate items, elements 0 and 1 of the same column.
const WireItem kOou[] = {
    C("EVT_ID"),
    C("CAT_ID"),
    C("SCP_ID"),
    C("OOU_EVT"),
    C("OOU_CAT"),
    C("OOU_SCP"),
    C("OOU_CAT_TY"),
    C("OOU_SUBLVL"),
    C("OOU_TEAM"),
    C("OOU_SORT"),
    C("OOU_NAME"),
    C("OOU_ISPDF"),
    C("OOU_ISXML"),
    C("OOU_ISCIS"),
    C("OOU_ISWNPA"),
    C("OOU_ISOBS"),
    C("OOU_TEST"),
    C("OOU_REVISE"),
    C("OOU_ORISID"),
    C("OOU_MGTYPE"),
    C("OOU_VERSIO"),
    C("OOU_CORREC"),
    Own(F_ABSENT_CHARS("OOU_WNCORR", 1)),
    Own(F_CHAR(OouRecord, OOU_WNFLAG)),
    C("OOU_NOTE@", 1, 0),
    C("OOU_NOTE@", 1, 1),
    C("OOU_WNVERS"),
    C("OOU_COMMT"),
};

const WireItem kOpe[] = {
    C("OPE_TYPE"), C("EVT_ID"), C("PCT_ID"), C("OPE_NAT"), C("OPE_SNAME"),
};

// PAR_NATID and PAR_PNATID are placeholders; a value for them has nowhere to go in ParRecord. The
// counts of 6 and 3 are fixed here and do not follow a change of the member's size.
const WireItem kPar[] = {
    C("PCT_ID"),
    C("CAT_ID"),
    C("PAR_STAT"),
    C("PAR_GROUP"),
    Own(F_ABSENT_LONG("PAR_NATID")),
    Own(F_ABSENT_LONG("PAR_PNATID")),
    C("PAR_NAT"),
    C("PAR_CLBID"),
    C("PAR_PCLBID"),
    C("PAR_CSNAM"),
    C("PAR_ENTNUM"),
    C("PAR_POINT@", 6),
    C("PAR_PLACE@", 6),
    C("PAR_INDEX@", 6),
    C("PAR_STAT@", 6),
    C("PAR_IPLAC@", 6),
    C("PAR_IINDX@", 6),
    C("PAR_TPOINT"),
    C("PAR_TPLACE"),
    C("PAR_INDEX"),
    Own(F_SHORT(ParRecord, GroupPlace)),
    Own(F_SHORT(ParRecord, GroupIndex)),
    C("PAR_ODRYT@", 3),
    C("PAR_ODRYTM"),
    C("PAR_FDNAME"),
    C("PAR_WRANK"),
    C("PAR_WRANKR"),
    C("PAR_DGROUP"),
    C("PAR_IDXWR"),
    C("PAR_IDXDL"),
    C("PAR_WSPTS"),
    C("PAR_CSPTS"),
    C("PAR_NUMMOT"),
    C("PAR_CSPSP"),
    C("PAR_CSPFP"),
};

// Twice PROGRAM_ELEMENTS, matching the two elements sent for PEL_@CATYP. It changes with
// PROGRAM_ELEMENTS, and with it the number of values in this table's text.
constexpr int kPelItems = 2 * PROGRAM_ELEMENTS;

const WireItem kPel[] = {
    C("PCT_ID"),
    C("PEL_@CATYP", 2),
    Own(F_ABSENT_CHARS("PelSpareChar", 2)),
    C("PEL_1NAE@@", kPelItems),
    C("PEL_@NWE##", kPelItems),
    C("PEL_1NLE@@", kPelItems),
    C("PEL_1TCE@@", kPelItems),
    Own(F_ABSENT_SHORTS("PelSpareShort", 2)),
    C("PEL_@TRA##", kPelItems),
};

// Columns with a count of 5 travel as one item of five elements, while PCT_COA@ID, PCT_S@NAMA and
// PCT_R@NAMA are split into items of one element. The difference changes the number of items and
// must be kept when the list is edited.
const WireItem kPct[] = {
    C("PCT_TYPE"),         C("PCT_AFUNCT"),       C("PCT_STAT"),         C("PCT_EXTDT"),
    C("PCT_REGNO"),        C("PCT_CNAME"),        C("PCT_SNAME"),        C("PCT_PLNAME"),
    C("PCT_PSNAME"),       C("PCT_TLNAME"),       C("PCT_TSNAME"),       C("PCT_S1NAME"),
    C("PCT_S2NAME"),       C("PCT_S3NAME"),       C("PCT_S4NAME"),       C("PCT_R1NAME"),
    C("PCT_R2NAME"),       C("PCT_COANAM"),       C("PCT_SPMNAM"),       C("PCT_FSMNAM"),
    C("PCT_ODRYT@", 5),    C("PCT_ODMUS@", 5),    C("PCT_COMENT"),       C("PCT_CLBID"),
    C("PCT_CSNAM"),        C("PCT_NATID"),        C("PCT_NAT"),          C("PCT_STATE"),
    C("PCT_GENDER"),       C("PCT_ALREP"),        C("PCT_TITLE"),        C("PCT_GNAME"),
    C("PCT_GNAMEI"),       C("PCT_FNAME"),        C("PCT_FNAMEC"),       C("PCT_BDAY"),
    C("PCT_HEIGHM"),       C("PCT_HEIGHF"),       C("PCT_PCTID"),        C("PCT_PPCTID"),
    C("PCT_PCLBID"),       C("PCT_PNATID"),       C("PCT_COA@ID", 1, 0), C("PCT_COA@ID", 1, 1),
    C("PCT_PALREP"),       C("PCT_PGNAME"),       C("PCT_PFNAMC"),       C("PCT_PBDAY"),
    C("PCT_ACCSTA"),       C("PCT_IOCID"),        C("PCT_FEDID"),        C("PCT_REGNUM"),
    C("PCT_WFNAME"),       C("PCT_WGNAME"),       C("PCT_INAME"),        C("PCT_RNAME"),
    C("PCT_RESCIT"),       C("PCT_RESNAT"),       C("PCT_BIRCIT"),       C("PCT_BIRNAT"),
    C("PCT_NAMUNI"),       C("PCT_SHNUNI"),       C("PCT_LOCUNI"),       C("PCT_ORGID"),
    C("PCT_COMPOF"),       C("PCT_IFCODE"),       C("PCT_MFUNID"),       C("PCT_MCATID"),
    C("PCT_OFUNID"),       C("PCT_CURFLG"),       C("PCT_S@NAMA", 1, 0), C("PCT_S@NAMA", 1, 1),
    C("PCT_S@NAMA", 1, 2), C("PCT_S@NAMA", 1, 3), C("PCT_R@NAMA", 1, 0), C("PCT_R@NAMA", 1, 1),
    C("PCT_PLNAMA"),       C("PCT_PSNAMA"),       C("PCT_TLNAMA"),       C("PCT_TSNAMA"),
    C("PCT_FNAMA"),        C("PCT_GNAMA"),        C("PCT_PPNAME"),
};

constexpr int kElements = PROGRAM_ELEMENTS;
constexpr int kComponents = PROGRAM_COMPONENTS;
// Values sent per element and per component: PRF_E@@J## goes out as one run of kElements * 17
// values and PRF_C@@J## as one of kComponents * 17.
constexpr int kMarkPlaces = 17;
constexpr int kElementDeductions = 12;
constexpr int kJudgeDeductionKinds = 3;

// A column with two numbers is flattened into a single item whose count is the product of both.
// Counts are held in 16 bits, so such a product must not exceed 65535.
const WireItem kPrf[] = {
    C("PAR_ID"),
    C("SCP_ID"),
    C("PRF_STNUM"),
    C("PRF_STGNUM"),
    C("PRF_PLACE"),
    C("PRF_INDEX"),
    C("PRF_STAT"),
    C("PRF_POINTS"),
    C("PRF_M1TOT"),
    C("PRF_M1RES"),
    C("PRF_M2TOT"),
    C("PRF_M2RES"),
    C("PRF_LOCK"),
    Own(F_SHORT(PrfRecord, Calculated)),
    Own(F_ABSENT_SHORT("PrfSpare")),
    C("PRF_PTCE@@", kElements),
    C("PRF_PNAE@@", kElements),
    C("PRF_PNWE@@", kElements),
    C("PRF_PTOSKA"),
    C("PRF_INAE@@", kElements),
    C("PRF_XNAE@@", kElements),
    C("PRF_XTCE@@", kElements),
    C("PRF_XCFE@@", kElements),
    Own(F_CHARS(PrfRecord, ElementKinds, kElements)),
    C("PRF_XBVE@@", kElements),
    C("PRF_E@@J##", kElements* kMarkPlaces),
    C("PRF_E@@PNL", kElements),
    C("PRF_E@@RES", kElements),
    C("PRF_E@@HLF", kElements),
    C("PRF_C@@J##", kComponents* kMarkPlaces),
    C("PRF_C@@PNL", kComponents),
    C("PRF_C@@RES", kComponents),
    C("PRF_BONUSP"),
    C("PRF_E@@BON", kElements),
    C("PRF_E@@JBO", kElements),
    C("PRF_DED@@", DEDUCTION_SLOTS),
    Own(F_SHORT(PrfRecord, DeductionTotal)),
    C("PRF_E##D@@", kElements* kElementDeductions),
    Own(F_ABSENT_SHORTS("PrfElementSpare", kElements)),
    C("PRF_D@@J##", kJudgeDeductionKinds* JUDGE_SLOTS),
    C("PRF_E@@WBP", kElements),
    C("PRF_E@@INF", kElements),
    C("PRF_PNEED@", 1, 0),
    C("PRF_PNEED@", 1, 1),
    C("PRF_PNEED@", 1, 2),
    C("PRF_STRTIM"),
    C("PRF_DURTIM"),
    C("PRF_JDGTIM"),
    C("PRF_PRETIM"),
    C("PRF_QUALIF"),
    C("PRF_AGE"),
    C("PRF_DANCE"),
    C("PRF_RJORD"),
};

// Shared by SCP_JID@@, SCP_JNAT@@ and SCP_JOUT. The last has no number sign, so without this count
// just one element of it would be sent.
constexpr int kSeats = 22;

// SCP_RJORD is spelled out because its 16 bytes travel as numbers, a form FromColumn does not
// produce: it would give a Char or Text field.
const WireItem kScp[] = {
    C("SCP_NAME"),
    C("SCP_NAME2L"),
    C("SCP_TVNAME"),
    C("SCP_NAMD"),
    C("SCP_DANCE"),
    C("SCP_SNAM"),
    C("SCP_TYPE"),
    C("CAT_ID"),
    C("SCP_GROUP"),
    C("SCP_NWCAT"),
    C("SCP_MNUM"),
    C("SCP_MPRIO"),
    C("SCP_FACTOR"),
    C("SCP_JID@@", kSeats),
    C("SCP_JNAT@@", kSeats),
    C("SCP_JWDR@@", 14),
    C("SCP_WUG@@", 25),
    C("SCP_COM@", 6),
    C("SCP_TWUG"),
    C("SCP_STAT"),
    C("SCP_OFPTIM"),
    C("SCP_OFPTLI"),
    C("SCP_OFPT2H"),
    C("SCP_CRIT@@", kComponents),
    C("SCP_CRFR@@", kComponents),
    C("SCP_EXTDT"),
    C("SCP_REGNO"),
    C("SCP_JSEL@", 1, 0),
    C("SCP_JSEL@", 1, 1),
    C("SCP_CRYSEQ"),
    C("SCP_CRYTYP"),
    C("SCP_SSNO"),
    C("SCP_CRFRGN"),
    C("SCP_ELFRH2"),
    C("SCP_CRSH@@", kComponents),
    C("SCP_DEDU@@", DEDUCTION_SLOTS),
    C("SCP_DEFR@@", DEDUCTION_SLOTS),
    C("SCP_DEED@@", DEDUCTION_SLOTS),
    C("SCP_DEVC@@", DEDUCTION_SLOTS),
    C("SCP_DEMJ@@", 3),
    Own(F_SHORT(ScpRecord, ScpDanceNumber)),
    Own({SyncKind::ByteNumber, SKX_AT(ScpRecord, SCP_RJORD), 16, 1, 0, "SCP_RJORD"}),
    C("SCP_WBG_ID"),
    C("SCP_CHKSET"),
    C("SCP_CHKELM"),
    C("SCP_NJUDGP"),
    C("SCP_QCRITI"),
    C("SCP_QNUM"),
    C("SCP_ELBVF2"),
    C("SCP_REFREP"),
    C("SCP_MED"),
    C("SCP_START"),
    C("SCP_DSQAF"),
    C("SCP_STNUMC"),
    C("SCP_STNUML"),
    C("SCP_STNUMN"),
    C("SCP_JOUT", kSeats),
};

// The unresolved form of a SyncTable. items is only a view, which holds because the arrays it
// refers to are constants at namespace scope.
struct WireList {
  const char* code;
  size_t recordSize;
  std::span<const WireItem> items;
  bool (*readLocal)(int32_t, void*);
};

// N is deduced from the array, so the span cannot disagree with the list's length. R is given by
// hand and must be the record type that the items' offsets and readLocal refer to, since sizeof(R)
// becomes the table's record size.
template <typename R, size_t N>
constexpr WireList Table(const char* code, const WireItem (&items)[N],
                         bool (*readLocal)(int32_t, void*)) {
  return WireList{code, sizeof(R), std::span<const WireItem>(items, N), readLocal};
}

// Each code must be one that TableColumns knows, and a table appears to callers only through its
// entry here. The order is also the order in which SyncTables lists them.
const WireList kLists[] = {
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

// Patterns are compared literally, signs included: "CAT_SCPID@" matches only a column written the
// same way. Columns without a pattern are passed over, and null tells FromColumn to make an item
// without elements.
const store::Column* FindColumn(std::span<const store::Column> columns, const char* pattern) {
  for (const store::Column& column : columns) {
    if (column.pattern != nullptr && std::strcmp(column.pattern, pattern) == 0) return &column;
  }
  return nullptr;
}

// 0 stands for a column without a member; FromColumn returns before it asks for the size of such a
// column.
uint32_t ScalarSize(store::MemberScalar scalar) {
  switch (scalar) {
    case store::MemberScalar::Char:
      return 1;
    case store::MemberScalar::Int16:
      return 2;
    case store::MemberScalar::Int32:
      return 4;
    case store::MemberScalar::Double:
      return 8;
    case store::MemberScalar::None:
      break;
  }
  return 0;
}

// The item as the column's member holds it: its kind, its first element, the
// number of elements sent and, for a text, the characters it may hold. An item whose column is
// missing or has no member has no elements.
SyncField FromColumn(const store::Column* column, const WireItem& item, const char* name) {
  SyncField field{SyncKind::AbsentChar, 0, 0, 0, 0, name};
  if (column == nullptr || column->member.scalar == store::MemberScalar::None) return field;
  const store::ColumnMember& member = column->member;
  // Counts the numbers in a pattern, not the signs: a run of the same sign is one number, so
  // PRF_PTCE@@ has one and PRF_E@@J## has two.
  int numbers = 0;
  if (std::strchr(column->pattern, '@') != nullptr) ++numbers;
  if (std::strchr(column->pattern, '#') != nullptr) ++numbers;
  // A character member with one dimension more than the pattern has numbers is a text, the extra
  // dimension being its characters. A char [3][41] under a pattern with one number is three texts
  // of 41 bytes, each at most 40 characters wide to leave room for the closing zero, or 30 if the
  // column's length is 30. With a rank of 1 it would be single characters.
  const bool text = member.scalar == store::MemberScalar::Char && member.rank == numbers + 1;
  uint32_t elements = 1;
  // Only the dimensions named by the pattern are multiplied; the characters of a text are left to
  // the element size. Without a number the result stays 1.
  for (int d = 0; d < numbers && d < member.rank; ++d) elements *= member.extents[d];
  // Size of one element in bytes, used both as the step to the first element sent and as the
  // stride between elements.
  const uint32_t element = text ? member.extents[numbers] : ScalarSize(member.scalar);
  switch (member.scalar) {
    case store::MemberScalar::Int32:
      field.kind = SyncKind::Long;
      break;
    case store::MemberScalar::Int16:
      field.kind = SyncKind::Short;
      break;
    default:
      field.kind = text ? SyncKind::Text : SyncKind::Char;
      break;
  }
  field.count = static_cast<uint16_t>(item.count != 0 ? item.count : elements);
  // With elements of 41 bytes and first 2, the field starts 82 bytes into the member.
  field.offset = member.offset + item.first * element;
  field.stride = static_cast<uint16_t>(field.count > 1 ? element : 0);
  // A text carries no more than its member holds or its field stores.
  field.width =
      static_cast<uint16_t>(text ? std::min<uint32_t>(element - 1, column->shape.length) : 0);
  return field;
}

// The member's name as the records write it: each number of the pattern as n.
std::string MemberName(const char* pattern) {
  // Each sign is replaced singly, so PRF_E@@J## becomes PRF_EnnJnn and CAT_SCPID@ becomes
  // CAT_SCPIDn.
  std::string name = pattern;
  for (char& c : name)
    if (c == '@' || c == '#') c = 'n';
  return name;
}

// The fields keep plain pointers to the strings in names. A deque leaves its elements in place
// when it grows at the end; a vector would move them, and the pointers to short strings would
// dangle. For the same reason this struct may be moved but not copied and then used without its
// source.
struct ResolvedTables {
  std::deque<std::string> names;
  std::vector<std::vector<SyncField>> fields;
  std::vector<SyncTable> tables;
};

const ResolvedTables& Resolved() {
  // The language runs this initialiser once, even if several threads make the first call together;
  // the others wait for it. Nothing changes the data afterwards, so reading needs no lock.
  static const ResolvedTables resolved = [] {
    ResolvedTables r;
    for (const WireList& list : kLists) {
      const std::span<const store::Column> columns = store::TableColumns(list.code);
      // The reference holds only until the next emplace_back on r.fields, which may move the
      // vectors; it is not used beyond this pass.
      std::vector<SyncField>& fields = r.fields.emplace_back();
      // Either branch adds exactly one field, so field i of a table belongs to item i of its list.
      for (const WireItem& item : list.items) {
        if (item.column == nullptr) {
          fields.push_back(item.own);
          continue;
        }
        const char* name = r.names.emplace_back(MemberName(item.column)).c_str();
        // A pattern that finds no column still adds a field, one with count 0, so the items after
        // it keep their index.
        fields.push_back(FromColumn(FindColumn(columns, item.column), item, name));
      }
    }
    // A second pass, because a field list may be handed over only when it is complete: growing it
    // could move its storage. The index pairs correctly since the first pass added one field list
    // for each entry of kLists, in the same order.
    for (size_t t = 0; t < std::size(kLists); ++t) {
      r.tables.push_back({kLists[t].code, kLists[t].recordSize, r.fields[t], kLists[t].readLocal});
    }
    return r;
  }();
  return resolved;
}

}  // namespace

// Gives null for a null or unknown code; the comparison is exact, including case. The table found
// is never freed before the program ends.
const SyncTable* FindSyncTable(const char* code) {
  if (code == nullptr) return nullptr;
  for (const SyncTable& table : Resolved().tables)
    if (std::strcmp(table.code, code) == 0) return &table;
  return nullptr;
}

std::span<const SyncTable> SyncTables() { return Resolved().tables; }

}  // namespace skx::dbsync
