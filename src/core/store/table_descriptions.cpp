// Field and tag lists of every table, as the tables are created and rebuilt.
// Field rows: name pattern, type letter, length, decimals, then for a numbered
// run its outer and inner indexes (see field_runs.h); the fields stand in the
// file in the order the rows expand to. Tag entries: name, key expression,
// filter expression, unique flag (20 refuses a second equal key), descending
// flag.
#include "core/store/table_descriptions.h"

#include <cstring>
#include <iterator>

#include "core/store/field_runs.h"

namespace skx::store {
namespace {

// The order of these rows matters as much as their content. HasBuiltInFields compares name, type,
// length and decimals position by position, so moving a row makes existing files count as another
// structure, and the upgrade then keeps a copy of them. The values themselves are copied by field
// name and survive a move, but a renamed field starts empty. EVT_TD@PID expands in place to three
// fields between EVT_REPPID and EVT_PLACE.
constexpr FieldRun kEvtFields[] = {
    {"EVT_ID", 'N', 8, 0},          {"EVT_NAME", 'C', 50, 0},   {"EVT_LNAME", 'C', 50, 0},
    {"EVT_SNAME", 'C', 10, 0},      {"EVT_PSPONS", 'C', 50, 0}, {"EVT_REPPID", 'N', 8, 0},
    {"EVT_TD@PID", 'N', 8, 0, {3}}, {"EVT_PLACE", 'C', 50, 0},  {"EVT_BEGDAT", 'D', 8, 0},
    {"EVT_ENDDAT", 'D', 8, 0},      {"EVT_R1NAM", 'C', 30, 0},  {"EVT_R1SIZE", 'C', 10, 0},
    {"EVT_R1COND", 'C', 10, 0},     {"EVT_DJN", 'C', 1, 0},     {"EVT_TITLE@", 'C', 30, 0, {3}},
    {"EVT_PLANG", 'C', 1, 0},       {"EVT_TYPE", 'C', 1, 0},    {"EVT_CMPTYP", 'C', 1, 0},
    {"EVT_STAT", 'C', 1, 0},        {"EVT_NATTXT", 'C', 10, 0}, {"EVT_EXTDT", 'C', 34, 0},
    {"EVT_REGNO", 'C', 34, 0},      {"EVT_CALCTM", 'C', 1, 0},  {"EVT_NATION", 'C', 3, 0},
};
// The filter leaves deleted rows out of the index, so the id of a deleted row can be used again
// without breaking the unique tag. EVT_IDX has the same key field written with leading blanks,
// which do not change the key. Both tags have to stay as long as code selects either by name.
const TagDescription kEvtTags[] = {
    {"EVT_ID", "EVT_ID", " .not. deleted()", 20, 0},
    {"EVT_IDX", "                EVT_ID", " .not. deleted()", 0, 0},
};

// A numeric field is stored as text of its width, so the two-wide counts hold -9 to 99. CAT_SCPID@
// and CAT_SCPSN@ both have six slots but stand apart in the record, with other fields between
// them.
constexpr FieldRun kCatFields[] = {
    {"CAT_ID", 'N', 8, 0},     {"EVT_ID", 'N', 8, 0},      {"TEC_ID", 'N', 8, 0},
    {"CAT_NAME", 'C', 50, 0},  {"CAT_TVNAME", 'C', 50, 0}, {"CAT_NAME2L", 'C', 50, 0},
    {"CAT_NENT", 'N', 2, 0},   {"CAT_NPAR", 'N', 2, 0},    {"CAT_NMEM", 'N', 2, 0},
    {"CAT_NQUAL", 'N', 2, 0},  {"CAT_NDPP", 'N', 2, 0},    {"CAT_SCPID@", 'N', 8, 0, {6}},
    {"CAT_LSCPID", 'N', 8, 0}, {"CAT_LEVEL", 'C', 1, 0},   {"CAT_GENDER", 'C', 1, 0},
    {"CAT_TYPE", 'C', 1, 0},   {"CAT_STAT", 'C', 1, 0},    {"CAT_SECDRA", 'N', 2, 0},
    {"CAT_EXTDT", 'C', 34, 0}, {"CAT_REGNO", 'C', 34, 0},  {"CAT_SCPSN@", 'C', 3, 0, {6}},
    {"CAT_NDGRPT", 'N', 2, 0}, {"CAT_NDGRP2", 'N', 2, 0},  {"CAT_NDGRPH", 'N', 2, 0},
    {"CAT_NDGRPL", 'N', 2, 0}, {"CAT_ANOJDG", 'N', 2, 0},  {"CAT_DSQAF", 'N', 1, 0},
};
// EVT_ID is not unique here, because many rows can carry the same event id. A seek finds the first
// of them and the following rows are reached by skipping until the id changes.
const TagDescription kCatTags[] = {
    {"CAT_ID", "CAT_ID", ".not. deleted()", 20, 0},
    {"EVT_ID", "EVT_ID", ".not. deleted()", 0, 0},
    {"CAT_IDX", "                CAT_ID", " .not. deleted()", 0, 0},
};

// FillNewFieldDefaults looks for SCP_DEMJ01 to SCP_DEMJ03 and SCP_START by these exact names and
// passes over a name it does not find, so a rename here silently ends the default. The width of 2
// just holds its "-1". Runs of different length share an index range only in part: SCP_JID and
// SCP_JNAT have 22 slots but SCP_JWDR has 14, so slot 15 has no SCP_JWDR field.
constexpr FieldRun kScpFields[] = {
    {"SCP_ID", 'N', 8, 0},
    {"SCP_NAME", 'C', 40, 0},
    {"SCP_NAME2L", 'C', 40, 0},
    {"SCP_TVNAME", 'C', 40, 0},
    {"SCP_NAMD", 'C', 30, 0},
    {"SCP_DANCE", 'C', 1, 0},
    {"SCP_SNAM", 'C', 3, 0},
    {"SCP_TYPE", 'C', 1, 0},
    {"SCP_NWCAT", 'N', 1, 0},
    {"CAT_ID", 'N', 8, 0},
    {"SCP_GROUP", 'C', 1, 0},
    {"SCP_MNUM", 'N', 1, 0},
    {"SCP_MPRIO", 'C', 1, 0},
    {"SCP_FACTOR", 'N', 4, 0},
    {"SCP_JID@@", 'N', 8, 0, {22}},
    {"SCP_JNAT@@", 'C', 5, 0, {22}},
    {"SCP_JWDR@@", 'C', 1, 0, {14}},
    {"SCP_WUG@@", 'N', 2, 0, {25}},
    {"SCP_COM@", 'C', 70, 0, {6}},
    {"SCP_TWUG", 'N', 3, 0},
    {"SCP_STAT", 'C', 1, 0},
    {"SCP_OFPTIM", 'C', 8, 0},
    {"SCP_OFPTLI", 'C', 1, 0},
    {"SCP_OFPT2H", 'C', 5, 0},
    {"SCP_CRIT@@", 'C', 40, 0, {10}},
    {"SCP_CRFR@@", 'N', 3, 0, {10}},
    {"SCP_EXTDT", 'C', 34, 0},
    {"SCP_REGNO", 'C', 34, 0},
    {"SCP_JSEL@", 'N', 11, 0, {2}},
    {"SCP_SSNO", 'N', 2, 0},
    {"SCP_CRYSEQ", 'C', 50, 0},
    {"SCP_CRYTYP", 'C', 1, 0},
    {"SCP_DATA", 'C', 64, 0},
    {"SCP_CRFRGN", 'N', 3, 0},
    {"SCP_ELFRH2", 'N', 3, 0},
    {"SCP_CRSH@@", 'C', 20, 0, {10}},
    {"SCP_RJORD", 'C', 15, 0},
    {"SCP_WBG_ID", 'N', 8, 0},
    {"SCP_DEDU@@", 'C', 40, 0, {17}},
    {"SCP_DEFR@@", 'N', 3, 0, {17}},
    {"SCP_DEMJ@@", 'N', 2, 0, {3}},
    {"SCP_CHKSET", 'C', 32, 0},
    {"SCP_CHKELM", 'C', 32, 0},
    {"SCP_NJUDGP", 'N', 2, 0},
    {"SCP_QCRITI", 'C', 1, 0},
    {"SCP_QNUM", 'N', 2, 0},
    {"SCP_ELBVF2", 'N', 3, 0},
    {"SCP_REFREP", 'C', 80, 0},
    {"SCP_DEED@@", 'C', 1, 0, {17}},
    {"SCP_DEVC@@", 'C', 1, 0, {17}},
    {"SCP_MED", 'N', 1, 0},
    {"SCP_START", 'N', 1, 0},
    {"SCP_DSQAF", 'N', 1, 0},
    {"SCP_STNUMC", 'N', 2, 0},
    {"SCP_STNUML", 'N', 2, 0},
    {"SCP_STNUMN", 'N', 2, 0},
    {"SCP_JOUT", 'C', 125, 0},
};
// CATSCP joins fixed widths of 8, 1 and 8 into a key of 17 characters. str pads on the left, so
// category 12, number 3 and id 45 give "      123      45", and the text order equals the numeric
// order. A seek on the first eight characters reaches the first row of a category.
const TagDescription kScpTags[] = {
    {"SCP_ID", "SCP_ID", " .not. deleted()", 20, 0},
    {"CAT_ID", "CAT_ID", " .not. deleted()", 0, 0},
    {"ASCP_IDX", "                SCP_ID", " .not. deleted()", 0, 0},
    {"ACAT_IDX", "                CAT_ID", " .not. deleted()", 0, 0},
    {"CATSCP", "str(CAT_ID,8)+str(SCP_NWCAT,1)+str(scp_id,8)", " .not. deleted()", 0, 0},
};

// The two runs are not grouped, so all nine TIM_RAGNM fields come before the first TIM_RESDR
// field. The times are plain text of eight characters, and the table does not check their form.
constexpr FieldRun kTimFields[] = {
    {"TIM_ID", 'N', 8, 0},          {"EVT_ID", 'N', 8, 0},          {"SCP_ID", 'N', 8, 0},
    {"TIM_NAME", 'C', 32, 0},       {"TIM_JDW", 'C', 1, 0},         {"TIM_DATE", 'D', 8, 0},
    {"TIM_BEGTIM", 'C', 8, 0},      {"TIM_ENDTIM", 'C', 8, 0},      {"TIM_RESURF", 'C', 8, 0},
    {"TIM_WARMUP", 'C', 8, 0},      {"TIM_PERFOR", 'C', 8, 0},      {"TIM_JUDFST", 'C', 8, 0},
    {"TIM_JUDLST", 'C', 8, 0},      {"TIM_PREPVC", 'C', 8, 0},      {"TIM_VC", 'C', 8, 0},
    {"TIM_RAGNM@", 'N', 2, 0, {9}}, {"TIM_RESDR@", 'C', 8, 0, {9}}, {"TIM_NUMPAR", 'N', 8, 0},
    {"TIM_STATUS", 'C', 1, 0},      {"TIM_OUTSTA", 'C', 1, 0},      {"TIM_INTROD", 'C', 8, 0},
    {"TIM_LSTWGR", 'C', 8, 0},      {"TIM_BEGTI2", 'C', 8, 0},      {"TIM_LGSTWG", 'N', 2, 0},
    {"TIM_GROUP", 'C', 1, 0},       {"TIM_INTCAT", 'C', 1, 0},
};
// TIM_DATETI orders the rows of one event by date and then by start time. DTOS writes year, month
// and day in that order, so the text sorts by calendar whatever the display format is. The start
// time is compared as text and sorts rightly only when its parts are padded to equal width.
const TagDescription kTimTags[] = {
    {"TIM_ID", "TIM_ID", " .not. deleted()", 20, 0},
    {"SCP_ID", "SCP_ID", " .not. deleted()", 0, 0},
    {"TIM_DATETI", "str(evt_id,8)+DTOS(TIM_DATE)+TIM_BEGTIM", " .not. deleted()", 0, 0},
    {"TIM_IDX", "                TIM_ID", " .not. deleted()", 0, 0},
    {"SCP_IDX", "                SCP_ID", " .not. deleted()", 0, 0},
};

// Field names need to be unique only within their own table, so PAR_STAT, PRF_STAT and PER_STNUM
// can stand here beside the fields of the same name elsewhere. A lookup therefore needs the right
// table description as well as the name.
constexpr FieldRun kTtmFields[] = {
    {"TTM_ID", 'N', 8, 0},     {"SCP_ID", 'N', 8, 0},     {"TIM_ID", 'N', 8, 0},
    {"TTM_SORT", 'N', 8, 0},   {"TTM_TYPE", 'C', 1, 0},   {"TTM_DATE", 'D', 8, 0},
    {"TTM_BEGTIM", 'C', 8, 0}, {"TTM_ENDTIM", 'C', 8, 0}, {"PAR_ID", 'N', 8, 0},
    {"PER_STNUM", 'N', 2, 0},  {"PER_STGNUM", 'N', 2, 0}, {"TTM_FLAG", 'C', 1, 0},
    {"PRF_STAT", 'C', 1, 0},   {"PAR_STAT", 'C', 1, 0},
};
// TTM_ID has the flag 0, so the index accepts two rows with one id. The tag PAR_ID is not keyed by
// PAR_ID alone: its key starts with SCP_ID, and a seek must pass both numbers, each eight wide.
const TagDescription kTtmTags[] = {
    {"TTM_ID", "TTM_ID", " .not. deleted()", 0, 0},
    {"SCP_ID", "SCP_ID", " .not. deleted()", 0, 0},
    {"TIM_ID", "TIM_ID", " .not. deleted()", 0, 0},
    {"PAR_ID", "str(SCP_ID,8)+str(PAR_ID,8)", " .not. deleted()", 0, 0},
};

// A Group repeats the rows after it together for each outer index. Group({20}, 3) therefore gives
// the 15 J fields of E01, then its PNL and RES, then the same for E02, in all 20 times 17 or 340
// fields. The later runs such as PRF_E@@HLF are outside the group and stand as 20 fields in a row.
// In PRF_E##D@@ the @@ is the outer index although it comes last in the name, so the 20 E numbers
// of D01 precede those of D02.
constexpr FieldRun kPrfFields[] = {
    {"PRF_ID", 'N', 8, 0},
    {"PAR_ID", 'N', 8, 0},
    {"SCP_ID", 'N', 8, 0},
    {"PRF_STNUM", 'N', 2, 0},
    {"PRF_STGNUM", 'N', 2, 0},
    {"PRF_PLACE", 'N', 2, 0},
    {"PRF_INDEX", 'N', 2, 0},
    {"PRF_POINTS", 'N', 5, 0},
    {"PRF_STAT", 'C', 1, 0},
    {"PRF_LOCK", 'N', 1, 0},
    Group({2}, 2),
    {"PRF_M@TOT", 'N', 5, 0},
    {"PRF_M@RES", 'N', 5, 0},
    {"PRF_PNEED@", 'N', 5, 0, {3}},
    {"PRF_PTOSKA", 'N', 5, 0},
    {"PRF_PNAE@@", 'C', 100, 0, {20}},
    {"PRF_PNWE@@", 'C', 100, 0, {20}},
    {"PRF_PTCE@@", 'C', 4, 0, {20}},
    {"PRF_INAE@@", 'C', 100, 0, {20}},
    {"PRF_XNAE@@", 'C', 100, 0, {20}},
    {"PRF_XCFE@@", 'C', 1, 0, {20}},
    {"PRF_XTCE@@", 'C', 4, 0, {20}},
    {"PRF_XBVE@@", 'N', 5, 0, {20}},
    Group({20}, 3),
    {"PRF_E@@J##", 'N', 2, 0, {}, {15}},
    {"PRF_E@@PNL", 'N', 5, 0},
    {"PRF_E@@RES", 'N', 5, 0},
    Group({10}, 3),
    {"PRF_C@@J##", 'N', 5, 0, {}, {16}},
    {"PRF_C@@PNL", 'N', 5, 0},
    {"PRF_C@@RES", 'N', 5, 0},
    {"PRF_E@@HLF", 'N', 1, 0, {20}},
    {"PRF_BONUSP", 'N', 5, 0},
    {"PRF_DED@@", 'N', 5, 0, {17}},
    {"PRF_E@@DED", 'N', 5, 0, {20}},
    {"PRF_E@@WBP", 'N', 1, 0, {20}},
    {"PRF_STRTIM", 'C', 8, 0},
    {"PRF_DURTIM", 'C', 8, 0},
    {"PRF_JDGTIM", 'C', 8, 0},
    {"PRF_PRETIM", 'C', 8, 0},
    {"PRF_D@@J##", 'N', 5, 0, {3}, {15}},
    {"PRF_E##D@@", 'N', 5, 0, {10}, {20}},
    {"PRF_E@@BON", 'N', 5, 0, {20}},
    {"PRF_E@@JBO", 'N', 5, 0, {20}},
    {"PRF_AGE", 'C', 7, 0},
    {"PRF_E@@INF", 'C', 5, 0, {20}},
    {"PRF_DANCE", 'C', 1, 0},
    {"PRF_QUALIF", 'N', 2, 0},
    {"PRF_RJORD", 'C', 15, 0},
};
// PAR_SCP and PRF_SCPP hold the same two ids in opposite order: one gathers the rows of a PAR_ID,
// the other those of a SCP_ID. In SCP_STNUM the number is padded to two characters, so " 9" sorts
// before "10".
const TagDescription kPrfTags[] = {
    {"PRF_ID", "PRF_ID", " .not. deleted()", 20, 0},
    {"PAR_ID", "PAR_ID", " .not. deleted()", 0, 0},
    {"SCP_ID", "SCP_ID", " .not. deleted()", 0, 0},
    {"APRF_ID", "                PRF_ID", " .not. deleted()", 0, 0},
    {"ASCP_ID", "                SCP_ID", " .not. deleted()", 0, 0},
    {"PAR_SCP", "str(PAR_ID,8)+str(SCP_ID,8)", " .not. deleted()", 0, 0},
    {"PRF_SCPP", "str(SCP_ID,8)+str(PAR_ID,8)", " .not. deleted()", 0, 0},
    {"SCP_STNUM", "str(SCP_ID,8)+str(PRF_STNUM,2)", " .not. deleted()", 0, 0},
};

// FillNewFieldDefaults writes "1" into an empty PCT_CURFLG when the structure is upgraded, and
// finds the field by this name. The index of a run may also stand inside the name, as in
// PCT_S@NAMA and PCT_COA@ID, so code that builds such names has to put the digit there and not at
// the end.
constexpr FieldRun kPctFields[] = {
    {"PCT_ID", 'N', 8, 0},          {"PCT_TYPE", 'C', 3, 0},        {"PCT_AFUNCT", 'C', 3, 0},
    {"PCT_STAT", 'C', 1, 0},        {"PCT_CNAME", 'C', 60, 0},      {"PCT_SNAME", 'C', 8, 0},
    {"PCT_EXTDT", 'C', 34, 0},      {"PCT_REGNO", 'C', 34, 0},      {"PCT_PLNAME", 'C', 73, 0},
    {"PCT_PSNAME", 'C', 30, 0},     {"PCT_TLNAME", 'C', 50, 0},     {"PCT_TSNAME", 'C', 30, 0},
    {"PCT_S1NAME", 'C', 40, 0},     {"PCT_S2NAME", 'C', 30, 0},     {"PCT_S3NAME", 'C', 30, 0},
    {"PCT_S4NAME", 'C', 30, 0},     {"PCT_R1NAME", 'C', 60, 0},     {"PCT_R2NAME", 'C', 30, 0},
    {"PCT_COANAM", 'C', 40, 0},     {"PCT_CORNAM", 'C', 40, 0},     {"PCT_SPMNAM", 'C', 40, 0},
    {"PCT_FSMNAM", 'C', 40, 0},     {"PCT_ODRYT@", 'N', 2, 0, {5}}, {"PCT_ODMUS@", 'C', 80, 0, {5}},
    {"PCT_COMENT", 'C', 40, 0},     {"PCT_ALREP", 'N', 1, 0},       {"PCT_GENDER", 'C', 1, 0},
    {"PCT_TITLE", 'C', 10, 0},      {"PCT_GNAME", 'C', 30, 0},      {"PCT_GNAMEI", 'C', 10, 0},
    {"PCT_FNAME", 'C', 30, 0},      {"PCT_FNAMEC", 'C', 30, 0},     {"PCT_CLBID", 'N', 8, 0},
    {"PCT_CSNAM", 'C', 11, 0},      {"PCT_NATID", 'N', 8, 0},       {"PCT_NAT", 'C', 3, 0},
    {"PCT_BDAY", 'D', 8, 0},        {"PCT_HEIGHM", 'C', 5, 0},      {"PCT_HEIGHF", 'C', 5, 0},
    {"PCT_PCTID", 'N', 8, 0},       {"PCT_PPCTID", 'N', 8, 0},      {"PCT_PCLBID", 'N', 8, 0},
    {"PCT_PNATID", 'N', 8, 0},      {"PCT_COA@ID", 'N', 8, 0, {2}}, {"PCT_PALREP", 'N', 1, 0},
    {"PCT_PGNAME", 'C', 30, 0},     {"PCT_PFNAMC", 'C', 30, 0},     {"PCT_PBDAY", 'D', 8, 0},
    {"PCT_ACCSTA", 'C', 1, 0},      {"PCT_IOCID", 'C', 16, 0},      {"PCT_FEDID", 'C', 16, 0},
    {"PCT_REGNUM", 'C', 20, 0},     {"PCT_WFNAME", 'C', 30, 0},     {"PCT_WGNAME", 'C', 30, 0},
    {"PCT_INAME", 'C', 18, 0},      {"PCT_RNAME", 'C', 73, 0},      {"PCT_RESCIT", 'C', 40, 0},
    {"PCT_RESNAT", 'C', 3, 0},      {"PCT_BIRCIT", 'C', 40, 0},     {"PCT_NAMUNI", 'C', 125, 0},
    {"PCT_SHNUNI", 'C', 125, 0},    {"PCT_LOCUNI", 'C', 125, 0},    {"PCT_BIRNAT", 'C', 3, 0},
    {"PCT_ORGID", 'C', 12, 0},      {"PCT_COMPOF", 'C', 1, 0},      {"PCT_IFCODE", 'C', 10, 0},
    {"PCT_MFUNID", 'C', 15, 0},     {"PCT_MCATID", 'C', 6, 0},      {"PCT_OFUNID", 'C', 15, 0},
    {"PCT_STATE", 'C', 8, 0},       {"PCT_CURFLG", 'N', 2, 0},      {"PCT_S@NAMA", 'N', 2, 0, {4}},
    {"PCT_R@NAMA", 'N', 2, 0, {2}}, {"PCT_PLNAMA", 'N', 2, 0},      {"PCT_PSNAMA", 'N', 2, 0},
    {"PCT_TLNAMA", 'N', 2, 0},      {"PCT_TSNAMA", 'N', 2, 0},      {"PCT_FNAMA", 'N', 2, 0},
    {"PCT_GNAMA", 'N', 2, 0},       {"PCT_PPNAME", 'C', 73, 0},
};
// Character fields enter a key at full width, filled with blanks, so PCT_TYPE_S is 3+3+8+8 or 22
// characters and its parts stay in fixed places. A seek for the IDX_ tags has to pad the type to
// three characters before it adds the second part.
const TagDescription kPctTags[] = {
    {"PCT_ID", "PCT_ID", " .not. deleted()", 20, 0},
    {"PCT_SNAME", "PCT_SNAME", " .not. deleted()", 0, 0},
    {"PCT_TYPE_S", "PCT_TYPE+PCT_AFUNCT+PCT_SNAME+str(pct_id,8)", " .not. deleted()", 0, 0},
    {"PCT_IDX", "                PCT_ID", " .not. deleted()", 0, 0},
    {"PCT_EXTDT", "PCT_EXTDT", " .not. deleted()", 0, 0},
    {"PCT_REGNUM", "PCT_REGNUM", " .not. deleted()", 0, 0},
    {"IDX_TYPREG", "PCT_TYPE+PCT_REGNO", " .not. deleted()", 0, 0},
    {"IDX_TYPEXT", "PCT_TYPE+PCT_EXTDT", " .not. deleted()", 0, 0},
    {"IDX_TYPCNA", "PCT_TYPE+PCT_CNAME", " .not. deleted()", 0, 0},
};

// PCD_@EST# has three outer and three inner indexes, which gives nine fields of 200 characters.
// With the other 17 bytes and the deletion flag, a record takes 1818 bytes.
constexpr FieldRun kPcdFields[] = {
    {"PCD_ID", 'N', 8, 0},
    {"PCT_ID", 'N', 8, 0},
    {"PCD_CATTYP", 'C', 1, 0},
    {"PCD_@EST#", 'C', 200, 0, {3}, {3}},
};
// PCT_ID is not unique, so the index itself does not hold a PCT_ID to one row. Code that expects
// one row has to see to that before it appends.
const TagDescription kPcdTags[] = {
    {"PCD_ID", "PCD_ID", " .not. deleted()", 20, 0},
    {"PCT_ID", "PCT_ID", " .not. deleted()", 0, 0},
    {"PCT_IDX", "                PCT_ID", " .not. deleted()", 0, 0},
};

// The runs whose names start with 1 and 2 are not of equal width throughout: PEL_1TCE@@ has 4
// characters and PEL_2TCE@@ has 8. Code that handles both sides in one loop must take the length
// from the field. PEL_@NWE## and PEL_@TRA## each give 2 times 20 or 40 fields, so the whole record
// comes to 13479 bytes.
constexpr FieldRun kPelFields[] = {
    {"PEL_ID", 'N', 8, 0},
    {"PCT_ID", 'N', 8, 0},
    {"PEL_1NAE@@", 'C', 100, 0, {20}},
    {"PEL_1NLE@@", 'C', 100, 0, {20}},
    {"PEL_1TCE@@", 'C', 4, 0, {20}},
    {"PEL_2NAE@@", 'C', 100, 0, {20}},
    {"PEL_2NLE@@", 'C', 100, 0, {20}},
    {"PEL_2TCE@@", 'C', 8, 0, {20}},
    {"PEL_@PBEST", 'N', 5, 0, {2}},
    {"PEL_@PESCO", 'N', 5, 0, {2}},
    {"PEL_@CATYP", 'C', 1, 0, {2}},
    {"PEL_@NWE##", 'C', 100, 0, {2}, {20}},
    {"PEL_@TRA##", 'C', 30, 0, {2}, {20}},
};
// Only the table's own id is refused when it occurs twice. The two tags on PCT_ID carry equal keys
// and merely serve different tag names.
const TagDescription kPelTags[] = {
    {"PEL_ID", "PEL_ID", " .not. deleted()", 20, 0},
    {"PCT_ID", "PCT_ID", " .not. deleted()", 0, 0},
    {"PCT_IDX", "                PCT_ID", " .not. deleted()", 0, 0},
};

// Each Group takes the three rows after it, so score, event and date alternate for every index.
// The second group uses the same three name patterns, and its run has the further argument 4 to
// set its numbers apart. The names of both groups must differ, since FindFieldDescription returns
// the first match and a repeated name would hide the later field.
constexpr FieldRun kBstFields[] = {
    {"BST_ID", 'N', 8, 0},     {"PCT_ID", 'N', 8, 0},
    {"BST_CATTYP", 'C', 1, 0}, Group({4}, 3),
    {"BST_@PBSCR", 'N', 6, 0}, {"BST_@PBEVT", 'C', 60, 0},
    {"BST_@PBDAT", 'D', 8, 0}, {"BST_PLACE", 'N', 2, 0},
    {"BST_INDEX", 'N', 2, 0},  Group({4, Numbering::Plain, 4}, 3),
    {"BST_@PBSCR", 'N', 6, 0}, {"BST_@PBEVT", 'C', 60, 0},
    {"BST_@PBDAT", 'D', 8, 0}, {"BST_SPLACE", 'N', 2, 0},
    {"BST_SINDEX", 'N', 2, 0}, {"PCT_WSRANK", 'N', 4, 0},
    {"PCT_WSIDX", 'N', 4, 0},  {"PCT_WSPTS", 'N', 6, 0},
};
// These tags serve a lookup by the row's own id or by PCT_ID. No tag covers the scores, so an
// order by score has to be made by the caller.
const TagDescription kBstTags[] = {
    {"BST_ID", "BST_ID", " .not. deleted()", 20, 0},
    {"PCT_ID", "PCT_ID", " .not. deleted()", 0, 0},
    {"PCT_IDX", "                PCT_ID", " .not. deleted()", 0, 0},
};

// Names that differ only by a digit are separate fields: PAR_STAT and PAR_INDEX stand alone, while
// PAR_STAT@ and PAR_INDEX@ add six numbered fields each. The lookup compares the whole name, so a
// forgotten digit finds the single field and reports no error. Group({6}, 4) keeps the four values
// of one index next to each other.
constexpr FieldRun kParFields[] = {
    {"PAR_ID", 'N', 8, 0},
    {"PCT_ID", 'N', 8, 0},
    {"CAT_ID", 'N', 8, 0},
    {"PAR_STAT", 'C', 1, 0},
    {"PAR_GROUP", 'C', 1, 0},
    {"PAR_NATID", 'N', 8, 0},
    {"PAR_PNATID", 'N', 8, 0},
    {"PAR_NAT", 'C', 5, 0},
    {"PAR_CLBID", 'N', 8, 0},
    {"PAR_PCLBID", 'N', 8, 0},
    {"PAR_CSNAM", 'C', 11, 0},
    {"PAR_ENTNUM", 'N', 2, 0},
    Group({6}, 4),
    {"PAR_POINT@", 'N', 5, 0},
    {"PAR_PLACE@", 'N', 2, 0},
    {"PAR_IPLAC@", 'N', 2, 0},
    {"PAR_IINDX@", 'N', 2, 0},
    {"PAR_TPOINT", 'N', 6, 0},
    {"PAR_TPLACE", 'N', 2, 0},
    {"PAR_ODRYT@", 'N', 2, 0, {3}},
    {"PAR_ODRYTM", 'C', 40, 0},
    {"PAR_FDNAME", 'C', 40, 0},
    {"PAR_INDEX", 'N', 2, 0},
    {"PAR_STAT@", 'C', 1, 0, {6}},
    {"PAR_WRANK", 'N', 4, 0},
    {"PAR_WRANKR", 'N', 4, 0},
    {"PAR_DGROUP", 'N', 2, 0},
    {"PAR_IDXWR", 'N', 2, 0},
    {"PAR_IDXDL", 'N', 2, 0},
    {"PAR_WSPTS", 'N', 6, 0},
    {"PAR_CSPTS", 'N', 2, 0},
    {"PAR_INDEX@", 'N', 2, 0, {6}},
    {"PAR_NUMMOT", 'N', 2, 0},
    {"PAR_CSPSP", 'N', 2, 0},
    {"PAR_CSPFP", 'N', 2, 0},
};
// CATNAT is 8+5+11+8 or 32 characters: within a category it sorts by nation, then by PAR_CSNAM.
// The id at the end gives rows that agree in all of these a fixed order. The lower-case par_id
// names the same field, as xBase expressions ignore case.
const TagDescription kParTags[] = {
    {"PAR_ID", "PAR_ID", " .not. deleted()", 20, 0},
    {"CAT_ID", "CAT_ID", " .not. deleted()", 0, 0},
    {"PCT_ID", "PCT_ID", " .not. deleted()", 0, 0},
    {"APAR_IDX", "                PAR_ID", " .not. deleted()", 0, 0},
    {"APCT_IDX", "                PCT_ID", " .not. deleted()", 0, 0},
    {"ACAT_IDX", "                CAT_ID", " .not. deleted()", 0, 0},
    {"CATPAR", "str(CAT_ID,8)+str(par_id,8)", " .not. deleted()", 0, 0},
    {"CATPCT", "str(CAT_ID,8)+str(PCT_ID,8)", " .not. deleted()", 0, 0},
    {"CATNAT", "str(CAT_ID,8)+PAR_NAT+PAR_CSNAM+str(par_id,8)", " .not. deleted()", 0, 0},
};

// PAT_POINT@ gives six fields of two digits, while PAT_TPOINT has six digits. A record takes 128
// bytes, the deletion flag included.
constexpr FieldRun kPatFields[] = {
    {"PAT_ID", 'N', 8, 0},     {"PCT_ID", 'N', 8, 0},     {"EVT_ID", 'N', 8, 0},
    {"PAT_STAT", 'C', 1, 0},   {"PAT_NAME", 'C', 30, 0},  {"PAT_NATID", 'N', 8, 0},
    {"PAT_NAT", 'C', 5, 0},    {"PAT_CLBID", 'N', 8, 0},  {"PAT_CSNAM", 'C', 11, 0},
    {"PAT_ENTNUM", 'N', 2, 0}, {"PAT_TPOINT", 'N', 6, 0}, {"PAT_TPLACE", 'N', 2, 0},
    {"PAT_TINDEX", 'N', 2, 0}, {"PAT_WSPTS", 'N', 6, 0},  {"PAT_WRANK", 'N', 4, 0},
    {"PAT_WRANKR", 'N', 4, 0}, {"PAT_IDXWR", 'N', 2, 0},  {"PAT_POINT@", 'N', 2, 0, {6}},
};
// EVTNAT lists the rows of an event by nation and then by id. PAT_NAT counts with all its five
// characters, so a seek with a shorter code must fill it with blanks before the id follows.
const TagDescription kPatTags[] = {
    {"PAT_ID", "PAT_ID", " .not. deleted()", 20, 0},
    {"EVT_ID", "EVT_ID", " .not. deleted()", 0, 0},
    {"EVTNAT", "str(EVT_ID,8)+PAT_NAT+str(PAT_ID,8)", " .not. deleted()", 0, 0},
};

// The smallest kind of record here: 8+1+8+8 bytes and the deletion flag make 26.
constexpr FieldRun kMotFields[] = {
    {"MOT_ID", 'N', 8, 0},
    {"MOT_TYPE", 'C', 1, 0},
    {"TEAM_ID", 'N', 8, 0},
    {"PCT_ID", 'N', 8, 0},
};
// TEAMPCT finds one PCT_ID within a team directly, but it is not unique, so the index does not
// stop the same pair from being stored twice. TEAMMOT returns the rows of a team in the order of
// their own ids.
const TagDescription kMotTags[] = {
    {"MOT_ID", "MOT_ID", " .not. deleted()", 20, 0},
    {"TEAM_ID", "TEAM_ID", " .not. deleted()", 0, 0},
    {"TEAMMOT", "str(TEAM_ID,8)+str(mot_id,8)", " .not. deleted()", 0, 0},
    {"TEAMPCT", "str(TEAM_ID,8)+str(pct_id,8)", " .not. deleted()", 0, 0},
    {"MOT_IDX", "                MOT_ID", " .not. deleted()", 0, 0},
};

// TEC_SCPID@ ends the record with eight ids of eight digits, 64 of its 261 bytes. Further slots
// would change the record length and so count as a new structure.
constexpr FieldRun kTecFields[] = {
    {"TEC_ID", 'N', 8, 0},      {"EVT_ID", 'N', 8, 0},     {"TEC_NAME", 'C', 50, 0},
    {"TEC_TVNAME", 'C', 50, 0}, {"TEC_EXTDT", 'C', 34, 0}, {"TEC_REGNO", 'C', 34, 0},
    {"TEC_TYPE", 'C', 1, 0},    {"TEC_MAXPTS", 'N', 2, 0}, {"TEC_NENT", 'N', 2, 0},
    {"TEC_NPAR", 'N', 2, 0},    {"TEC_STAT", 'C', 1, 0},   {"TEC_QCRIT", 'C', 1, 0},
    {"TEC_QNUM", 'N', 2, 0},    {"TEC_IRMAF", 'N', 1, 0},  {"TEC_SCPID@", 'N', 8, 0, {8}},
};
// The first two filters lack the leading blank the others have; it makes no difference to the rows
// they select. EVT_ID and EVT_IDX again give the same order.
const TagDescription kTecTags[] = {
    {"TEC_ID", "TEC_ID", ".not. deleted()", 20, 0},
    {"EVT_ID", "EVT_ID", ".not. deleted()", 0, 0},
    {"TEC_IDX", "                TEC_ID", " .not. deleted()", 0, 0},
    {"EVT_IDX", "                EVT_ID", " .not. deleted()", 0, 0},
};

// Twelve runs of eight slots make 96 fields, stored run by run and not slot by slot, so the values
// of one slot are spread over the record. The digit in a pattern belongs to the name: CTE_POIN21
// is slot 1 of CTE_POIN2@, whereas CTE_POINT2 is slot 2 of CTE_POINT@.
constexpr FieldRun kCteFields[] = {
    {"CTE_ID", 'N', 8, 0},          {"TEC_ID", 'N', 8, 0},          {"PCT_ID", 'N', 8, 0},
    {"CTE_NATID", 'N', 8, 0},       {"CTE_NAT", 'C', 5, 0},         {"CTE_STAT", 'C', 1, 0},
    {"CTE_ENTNUM", 'N', 2, 0},      {"CTE_TPOINT", 'N', 6, 0},      {"CTE_TPLACE", 'N', 2, 0},
    {"CTE_TINDEX", 'N', 2, 0},      {"CTE_WSPTS", 'N', 6, 0},       {"CTE_WRANK", 'N', 4, 0},
    {"CTE_WRANKR", 'N', 4, 0},      {"CTE_IDXWR", 'N', 2, 0},       {"CTE_QUALIF", 'N', 2, 0},
    {"CTE_MODE", 'N', 2, 0},        {"CTE_ALRANK", 'N', 1, 0},      {"CTE_POINT@", 'N', 2, 0, {8}},
    {"CTE_POIN2@", 'N', 2, 0, {8}}, {"CTE_PSTAT@", 'N', 2, 0, {8}}, {"CTE_PSTA2@", 'N', 2, 0, {8}},
    {"CTE_PLACE@", 'N', 2, 0, {8}}, {"CTE_INDEX@", 'N', 2, 0, {8}}, {"CTE_STAT@", 'C', 1, 0, {8}},
    {"CTE_CATR@", 'N', 5, 0, {8}},  {"CTE_IPLAC@", 'N', 2, 0, {8}}, {"CTE_IINDX@", 'N', 2, 0, {8}},
    {"CTE_IPOIN@", 'N', 2, 0, {8}}, {"CTE_TEMID@", 'N', 2, 0, {8}},
};
// TEC_NAT sorts the rows of one TEC_ID by nation and then by entry number. The key has 8+5+2
// characters, and entries of the same nation with equal numbers are all kept.
const TagDescription kCteTags[] = {
    {"CTE_ID", "CTE_ID", " .not. deleted()", 20, 0},
    {"TEC_ID", "TEC_ID", " .not. deleted()", 0, 0},
    {"PCT_ID", "PCT_ID", " .not. deleted()", 0, 0},
    {"CTE_IDX", "                CTE_ID", " .not. deleted()", 0, 0},
    {"TEC_IDX", "                TEC_ID", " .not. deleted()", 0, 0},
    {"PCT_IDX", "                PCT_ID", " .not. deleted()", 0, 0},
    {"TEC_NAT", "str(TEC_ID,8)+CTE_NAT+str(CTE_ENTNUM,2)", " .not. deleted()", 0, 0},
};

// The five ids come first, and the flags after them have one digit each. A one-digit field has no
// room for a minus sign, so "-1" cannot be stored in it.
constexpr FieldRun kTemFields[] = {
    {"TEM_ID", 'N', 8, 0},     {"TEC_ID", 'N', 8, 0},   {"PCT_ID", 'N', 8, 0},
    {"CTE_ID", 'N', 8, 0},     {"PAR_ID", 'N', 8, 0},   {"TEM_CATTYP", 'C', 1, 0},
    {"TEM_ENTNUM", 'N', 2, 0}, {"TEM_STAT", 'C', 1, 0}, {"TEM_QUALI", 'N', 1, 0},
    {"TEM_FINAL", 'N', 1, 0},  {"TEM_SUB", 'N', 1, 0},  {"TEM_SORT", 'N', 2, 0},
};
// CTE_ENTNUM is a compound key despite its short name: CTE_ID in eight characters, then the entry
// number in two. Entry 2 is stored as " 2" and so comes before entry 10.
const TagDescription kTemTags[] = {
    {"TEM_ID", "TEM_ID", " .not. deleted()", 20, 0},
    {"TEC_ID", "TEC_ID", " .not. deleted()", 0, 0},
    {"CTE_ID", "CTE_ID", " .not. deleted()", 0, 0},
    {"PCT_ID", "PCT_ID", " .not. deleted()", 0, 0},
    {"TEM_IDX", "                TEM_ID", " .not. deleted()", 0, 0},
    {"CTE_IDX", "                CTE_ID", " .not. deleted()", 0, 0},
    {"TEC_IDX", "                TEC_ID", " .not. deleted()", 0, 0},
    {"PCT_IDX", "                PCT_ID", " .not. deleted()", 0, 0},
    {"TEC_PCT", "str(TEC_ID,8)+str(PCT_ID,8)", " .not. deleted()", 0, 0},
    {"CTE_ENTNUM", "str(CTE_ID,8)+str(TEM_ENTNUM,2)", " .not. deleted()", 0, 0},
};

// Each row links a TEC_ID with a CAT_ID, and TCC_NWTEC holds a number of up to two digits for the
// pair.
constexpr FieldRun kTccFields[] = {
    {"TCC_ID", 'N', 8, 0},
    {"TEC_ID", 'N', 8, 0},
    {"CAT_ID", 'N', 8, 0},
    {"TCC_NWTEC", 'N', 2, 0},
};
// TEC_CAT answers whether a pair exists, and TEC_NWTEC walks the same rows by number. Neither is
// unique, so checking for a double pair or number is left to the code that writes.
const TagDescription kTccTags[] = {
    {"TCC_ID", "TCC_ID", ".not. deleted()", 20, 0},
    {"TEC_ID", "TEC_ID", ".not. deleted()", 0, 0},
    {"TCC_IDX", "                TCC_ID", " .not. deleted()", 0, 0},
    {"TEC_CAT", "str(TEC_ID,8)+str(CAT_ID,8)", " .not. deleted()", 0, 0},
    {"TEC_NWTEC", "str(TEC_ID,8)+str(TCC_NWTEC,2)", " .not. deleted()", 0, 0},
};

// The record order is not the numeric order: ELM_VAL8 and ELM_VAL9 stand first, then the run of
// seven, then ELM_VAL10 and ELM_VAL11. Code that walks the values by number must find each field
// by name. The length of 5 counts the point and the two decimals, so 99.99 is the largest value.
constexpr FieldRun kElmFields[] = {
    {"ELM_ID", 'N', 8, 0},      {"ELM_SORT", 'C', 8, 0},      {"ELM_SNAME", 'C', 20, 0},
    {"ELM_SNAMWL", 'C', 20, 0}, {"ELM_NAME", 'C', 50, 0},     {"ELM_GROUP", 'C', 1, 0},
    {"ELM_TYPE", 'C', 1, 0},    {"ELM_CALCGR", 'C', 1, 0},    {"ELM_VAL8", 'N', 5, 2},
    {"ELM_VAL9", 'N', 5, 2},    {"ELM_VAL@", 'N', 5, 2, {7}}, {"ELM_VAL10", 'N', 5, 2},
    {"ELM_VAL11", 'N', 5, 2},   {"ELM_CALCBV", 'N', 5, 2},    {"ELM_GRPSYN", 'C', 10, 0},
    {"ELM_NAMETV", 'C', 50, 0},
};
// ELM_GROUP begins with the group letter, followed by the 20 characters of ELM_SNAME and one of
// ELM_CALCGR. A seek with the letter alone reaches the first row of the group, and the names then
// follow in order.
const TagDescription kElmTags[] = {
    {"ELM_ID", "ELM_ID", " .not. deleted()", 20, 0},
    {"ELM_SORT", "ELM_SORT", " .not. deleted()", 0, 0},
    {"ELM_SNAME", "ELM_SNAME", " .not. deleted()", 0, 0},
    {"ELM_GROUP", "ELM_GROUP+ELM_SNAME+ELM_CALCGR", " .not. deleted()", 0, 0},
};

// A record is 67 bytes: two ids of eight, 50 characters of text and the deletion flag.
constexpr FieldRun kEllFields[] = {
    {"ELL_ID", 'N', 8, 0},
    {"ELL_ELM_ID", 'N', 8, 0},
    {"ELL_DETAIL", 'C', 50, 0},
};
// ELM_ID_DE starts with the text and ends with the id, the reverse of its name. To search it, fill
// the text to 50 characters and add the id in eight; ELL_ELM_ID serves a search by the id alone.
const TagDescription kEllTags[] = {
    {"ELL_ID", "ELL_ID", " .not. deleted()", 20, 0},
    {"ELM_ID_DE", "ELL_DETAIL+str(ELL_ELM_ID,8)", " .not. deleted()", 0, 0},
    {"ELL_ELM_ID", "ELL_ELM_ID", " .not. deleted()", 0, 0},
};

// DGR_POINTS is four wide with one decimal, so it holds -9.9 to 99.9, sign and point included.
constexpr FieldRun kDgrFields[] = {
    {"DGR_ID", 'N', 8, 0},      {"DGR_SORT", 'C', 8, 0},   {"DGR_NAME", 'C', 10, 0},
    {"DGR_DESC", 'C', 50, 0},   {"DGR_CODEL", 'C', 10, 0}, {"DGR_APPLY", 'C', 60, 0},
    {"DGR_POINTS", 'N', 4, 1},  {"DGR_LOWEST", 'C', 1, 0}, {"DGR_CODENL", 'C', 10, 0},
    {"DGR_APPLYS", 'C', 60, 0}, {"DGR_LOWEFP", 'C', 1, 0},
};
// DGR_SORT is a character field and sorts as text: "10" comes before "9" unless the shorter value
// is padded on the left.
const TagDescription kDgrTags[] = {
    {"DGR_ID", "DGR_ID", " .not. deleted()", 20, 0},
    {"DGR_SORT", "DGR_SORT", " .not. deleted()", 0, 0},
    {"DGR_NAME", "DGR_NAME", " .not. deleted()", 0, 0},
};

// CAT_TYPE and SCP_TYPE have the same single character as in the CAT and SCP tables, so values can
// be compared without trimming or padding.
constexpr FieldRun kWbgFields[] = {
    {"WBG_ID", 'N', 8, 0},     {"WBG_NAME", 'C', 40, 0}, {"WBG_EXTDT", 'C', 34, 0},
    {"WBG_REGNO", 'C', 34, 0}, {"CAT_TYPE", 'C', 1, 0},  {"SCP_TYPE", 'C', 1, 0},
};
const TagDescription kWbgTags[] = {
    {"WBG_ID", "WBG_ID", " .not. deleted()", 20, 0},
    {"WBG_NAME", "WBG_NAME", " .not. deleted()", 0, 0},
};

// An upgrade from a stored version below 11010 deletes this table first and then creates it empty
// from these rows. ELM_SNAME has 255 characters here but 20 in the ELM table, and ELM_TYPE has 10
// against 1. A buffer sized for the one table does not fit the other.
constexpr FieldRun kWbpFields[] = {
    {"WBP_ID", 'N', 8, 0},     {"WBP_WBG_ID", 'N', 8, 0},  {"WBP_RNAME", 'C', 50, 0},
    {"WBP_PRIO", 'N', 2, 0},   {"ELM_GROUP", 'C', 1, 0},   {"ELM_TYPE", 'C', 10, 0},
    {"ELM_CALCGR", 'C', 1, 0}, {"ELM_SNAME", 'C', 255, 0}, {"ELM_WOLVL", 'N', 2, 0},
    {"WBP_NUM", 'N', 2, 0},    {"WBP_NUM2", 'N', 2, 0},    {"WBP_NUM3", 'N', 2, 0},
    {"WBP_COND", 'C', 128, 0}, {"WBP_RTYPE", 'N', 2, 0},   {"WBP_RLEVEL", 'N', 2, 0},
    {"WBP_EXTDT", 'C', 34, 0}, {"WBP_REGNO", 'C', 34, 0},
};
// WBP_SORT gives the priority four characters although the field has two, so group 7 with priority
// 12 becomes "       7  12". A seek key has to use the same width of 4, or it meets no entry.
const TagDescription kWbpTags[] = {
    {"WBP_ID", "WBP_ID", " .not. deleted()", 20, 0},
    {"WBP_SORT", "str(WBP_WBG_ID,8)+str(WBP_PRIO,4)", " .not. deleted()", 0, 0},
    {"WBP_PRIO", "WBP_PRIO", " .not. deleted()", 0, 0},
};

// Both texts have 50 characters; a shorter value is filled with blanks and has to be trimmed
// before it is compared or used.
constexpr FieldRun kCvmFields[] = {
    {"CVM_ID", 'N', 8, 0},
    {"CVT_ID", 'N', 8, 0},
    {"CVM_FROM", 'C', 50, 0},
    {"CVM_TO", 'C', 50, 0},
};
// CVM_ID is not unique here. CVM_SORT finds a CVM_FROM text within one CVT_ID, while the tag
// CVM_FROM searches the text over all of them and may meet several rows.
const TagDescription kCvmTags[] = {
    {"CVM_ID", "CVM_ID", " .not. deleted()", 0, 0},
    {"CVM_SORT", "Str(CVT_ID,8)+CVM_FROM", " .not. deleted()", 0, 0},
    {"CVM_FROM", "CVM_FROM", " .not. deleted()", 0, 0},
};

// Five fields of 100 characters make up most of the 530 bytes of a record. The short codes have
// five characters each, so a three-letter code carries two trailing blanks.
constexpr FieldRun kNatFields[] = {
    {"NAT_ID", 'N', 8, 0},     {"NAT_QEV", 'C', 5, 0},    {"NAT_SORT", 'C', 5, 0},
    {"NAT_NAME", 'C', 100, 0}, {"NAT_NAMX", 'C', 100, 0}, {"NAT_ISO", 'C', 5, 0},
    {"NAT_TV", 'C', 100, 0},   {"NAT_LOGO", 'C', 1, 0},   {"NAT_IOC", 'C', 5, 0},
    {"NAT_SN10", 'C', 100, 0}, {"NAT_SN15", 'C', 100, 0},
};
// Only NAT_ID is unique. Two rows with the same NAT_QEV are accepted, and a seek by that code
// stops at the first of them.
const TagDescription kNatTags[] = {
    {"NAT_ID", "NAT_ID", " .not. deleted()", 20, 0},
    {"NAT_QEV", "NAT_QEV", " .not. deleted()", 0, 0},
    {"NAT_SORT", "NAT_SORT", " .not. deleted()", 0, 0},
    {"NAT_IDX", "                NAT_ID", " .not. deleted()", 0, 0},
    {"NAT_QEVX", "                NAT_QEV", " .not. deleted()", 0, 0},
};

// OPE_NAT and OPE_SNAME are stored in the row itself, so reading them needs no second table; a
// record takes 39 bytes.
constexpr FieldRun kOpeFields[] = {
    {"OPE_ID", 'N', 8, 0}, {"OPE_TYPE", 'C', 1, 0}, {"EVT_ID", 'N', 8, 0},
    {"PCT_ID", 'N', 8, 0}, {"OPE_NAT", 'C', 5, 0},  {"OPE_SNAME", 'C', 8, 0},
};
// EVTSNAM orders the rows of an event by OPE_SNAME, and EVTOPE orders them by id. Both begin with
// the event id in eight characters, so a seek on that part works with either.
const TagDescription kOpeTags[] = {
    {"OPE_ID", "OPE_ID", " .not. deleted()", 20, 0},
    {"EVT_ID", "EVT_ID", " .not. deleted()", 0, 0},
    {"PCT_ID", "PCT_ID", " .not. deleted()", 0, 0},
    {"EVTOPE", "str(EVT_ID,8)+str(ope_id,8)", " .not. deleted()", 0, 0},
    {"OPE_IDX", "                OPE_ID", " .not. deleted()", 0, 0},
    {"EVTSNAM", "str(EVT_ID,8)+ope_sname", " .not. deleted()", 0, 0},
};

// UpdateDatabaseStructure neither rebuilds nor deletes this table, so a change to these rows does
// not reach an existing file that way. The two OOU_NOTE fields and OOU_COMMT use 765 of the 918
// bytes of a record.
constexpr FieldRun kOouFields[] = {
    {"OOU_ID", 'N', 8, 0},           {"EVT_ID", 'N', 8, 0},      {"CAT_ID", 'N', 8, 0},
    {"SCP_ID", 'N', 8, 0},           {"OOU_EVT", 'N', 2, 0},     {"OOU_CAT", 'N', 2, 0},
    {"OOU_SCP", 'N', 2, 0},          {"OOU_CAT_TY", 'C', 1, 0},  {"OOU_SUBLVL", 'N', 2, 0},
    {"OOU_SORT", 'C', 8, 0},         {"OOU_NAME", 'C', 50, 0},   {"OOU_ISPDF", 'N', 2, 0},
    {"OOU_ISXML", 'N', 2, 0},        {"OOU_ISCIS", 'N', 2, 0},   {"OOU_ISWNPA", 'N', 2, 0},
    {"OOU_ISOBS", 'N', 2, 0},        {"OOU_TEST", 'N', 2, 0},    {"OOU_REVISE", 'N', 2, 0},
    {"OOU_ORISID", 'C', 10, 0},      {"OOU_MGTYPE", 'C', 10, 0}, {"OOU_VERSIO", 'C', 4, 0},
    {"OOU_CORREC", 'C', 4, 0},       {"OOU_WNCORR", 'C', 4, 0},  {"OOU_WNFLAG", 'C', 1, 0},
    {"OOU_NOTE@", 'C', 255, 0, {2}}, {"OOU_WNVERS", 'C', 4, 0},  {"OOU_COMMT", 'C', 255, 0},
    {"OOU_TEAM", 'N', 2, 0},
};
// OOU_SORT is text of eight characters and is not unique, so numbers written into it need padding
// on the left to sort by value.
const TagDescription kOouTags[] = {
    {"OOU_ID", "OOU_ID", " .not. deleted()", 20, 0},
    {"OOU_SORT", "OOU_SORT", " .not. deleted()", 0, 0},
};

// OBO_JIF@@ gives sixty fields of four characters, 240 of the 276 bytes of a record. The slots
// have two digits, so the first is 01 and not 1.
constexpr FieldRun kOboFields[] = {
    {"OBO_ID", 'N', 8, 0},    {"SCP_ID", 'N', 8, 0},    {"PAR_ID", 'N', 8, 0},
    {"PER_STNUM", 'N', 2, 0}, {"OBO_INDEX", 'N', 2, 0}, {"OBO_JIF@@", 'C', 4, 0, {60}},
    {"OBO_WINNS", 'N', 2, 0}, {"OBO_TJIF", 'N', 3, 0},  {"OBO_PLACE", 'N', 2, 0},
};
// The tag that starts with SCP_ID is called PER_SCPP in this table. Code must select it under that
// name; one formed from the table's code is not there.
const TagDescription kOboTags[] = {
    {"OBO_ID", "OBO_ID", " .not. deleted()", 20, 0},
    {"PAR_SCP", "str(PAR_ID,8)+str(SCP_ID,8)", " .not. deleted()", 0, 0},
    {"PER_SCPP", "str(SCP_ID,8)+str(PAR_ID,8)", " .not. deleted()", 0, 0},
    {"OBO_IDX", "                OBO_ID", " .not. deleted()", 0, 0},
};

// The fields match those of OBO in order, type and width and differ only in the prefix. Code that
// treats both tables alike relies on this, so a change to one list has to be weighed for the
// other.
constexpr FieldRun kOjeFields[] = {
    {"OJE_ID", 'N', 8, 0},    {"SCP_ID", 'N', 8, 0},    {"PAR_ID", 'N', 8, 0},
    {"PER_STNUM", 'N', 2, 0}, {"OJE_INDEX", 'N', 2, 0}, {"OJE_JIF@@", 'C', 4, 0, {60}},
    {"OJE_WINNS", 'N', 2, 0}, {"OJE_TJIF", 'N', 3, 0},  {"OJE_PLACE", 'N', 2, 0},
};
// As in OBO, both orders of PAR_ID and SCP_ID are present, each a key of 16 characters.
const TagDescription kOjeTags[] = {
    {"OJE_ID", "OJE_ID", " .not. deleted()", 20, 0},
    {"PAR_SCP", "str(PAR_ID,8)+str(SCP_ID,8)", " .not. deleted()", 0, 0},
    {"PER_SCPP", "str(SCP_ID,8)+str(PAR_ID,8)", " .not. deleted()", 0, 0},
    {"OJE_IDX", "                OJE_ID", " .not. deleted()", 0, 0},
};

// This is one of the report tables an upgrade deletes, so its rows do not outlive a structure
// update. Eight runs of 15 slots follow the ids, and slot n of one run stands far from slot n of
// the next; 34 bytes per slot make 510 of the 543 bytes.
constexpr FieldRun kJevFields[] = {
    {"JEV_ID", 'N', 8, 0},          {"PAR_ID", 'N', 8, 0},          {"SCP_ID", 'N', 8, 0},
    {"JEV_STNUM", 'N', 2, 0},       {"JEV_STGNUM", 'N', 2, 0},      {"JEV_PLACE", 'N', 2, 0},
    {"JEV_INDEX", 'N', 2, 0},       {"JEV_JID@@", 'N', 8, 0, {15}}, {"JEV_JNAT@@", 'C', 5, 0, {15}},
    {"JEV_TES@@", 'N', 5, 0, {15}}, {"JEV_TEP@@", 'N', 2, 0, {15}}, {"JEV_TCS@@", 'N', 5, 0, {15}},
    {"JEV_TCP@@", 'N', 2, 0, {15}}, {"JEV_TSS@@", 'N', 5, 0, {15}}, {"JEV_TSP@@", 'N', 2, 0, {15}},
};
// SCP_ID alone is reachable through ASCP_ID only, since no tag bears the field's own name here.
// JEV_SCPP can serve as well when its first eight characters are used.
const TagDescription kJevTags[] = {
    {"JEV_ID", "JEV_ID", " .not. deleted()", 20, 0},
    {"PAR_ID", "PAR_ID", " .not. deleted()", 0, 0},
    {"AJEV_ID", "                JEV_ID", " .not. deleted()", 0, 0},
    {"ASCP_ID", "                SCP_ID", " .not. deleted()", 0, 0},
    {"PAR_SCP", "str(PAR_ID,8)+str(SCP_ID,8)", " .not. deleted()", 0, 0},
    {"JEV_SCPP", "str(SCP_ID,8)+str(PAR_ID,8)", " .not. deleted()", 0, 0},
};

// In JES_J##E@@ the E number is the outer index, so the 15 J fields of E01 stand together before
// those of E02. The C runs differ in length: JES_J##C@@ stops at 10, but JES_MINC@@, JES_CASC@@
// and JES_CRAV@@ go to 20. A loop over all of them must not ask for a J field above C10. In the
// last group 15 J fields and one JES_JDED field alternate for each of three D numbers.
constexpr FieldRun kJesFields[] = {
    {"JES_ID", 'N', 8, 0},
    {"PAR_ID", 'N', 8, 0},
    {"SCP_ID", 'N', 8, 0},
    {"JES_STNUM", 'N', 2, 0},
    {"JES_STGNUM", 'N', 2, 0},
    {"JES_PLACE", 'N', 2, 0},
    {"JES_INDEX", 'N', 2, 0},
    {"JES_J##E@@", 'N', 2, 0, {20}, {15}},
    {"JES_MINE@@", 'N', 2, 0, {20}},
    {"JES_CASE@@", 'C', 16, 0, {20}},
    {"JES_GOAV@@", 'N', 6, 0, {20}},
    {"JES_ELBO@@", 'N', 6, 0, {20}},
    {"JES_J##C@@", 'N', 5, 0, {10}, {15}},
    {"JES_MINC@@", 'N', 5, 0, {20}},
    {"JES_CASC@@", 'C', 16, 0, {20}},
    {"JES_CRAV@@", 'N', 5, 0, {20}},
    {"JES_J@@TEG", 'N', 5, 0, {15}},
    {"JES_J@@TES", 'N', 5, 0, {15}},
    {"JES_J@@TCS", 'N', 5, 0, {15}},
    {"JES_J@@TSS", 'N', 5, 0, {15}},
    Group({17}, 3),
    {"JES_D@@NAM", 'C', 50, 0},
    {"JES_D@@VAL", 'N', 5, 0},
    {"JES_D@@COU", 'N', 5, 0},
    Group({3}, 2),
    {"JES_J##D@@", 'N', 5, 0, {}, {15}},
    {"JES_JDED@@", 'N', 5, 0},
    {"JES_E@@DED", 'N', 5, 0, {20}},
    {"JES_NOTEFL", 'C', 16, 0},
};
// The tags repeat the pattern of JEV with this table's own prefix. PAR_SCP is not unique, so a
// second row for the same pair is stored and not refused.
const TagDescription kJesTags[] = {
    {"JES_ID", "JES_ID", " .not. deleted()", 20, 0},
    {"PAR_ID", "PAR_ID", " .not. deleted()", 0, 0},
    {"AJES_ID", "                JES_ID", " .not. deleted()", 0, 0},
    {"ASCP_ID", "                SCP_ID", " .not. deleted()", 0, 0},
    {"PAR_SCP", "str(PAR_ID,8)+str(SCP_ID,8)", " .not. deleted()", 0, 0},
    {"JES_SCPP", "str(SCP_ID,8)+str(PAR_ID,8)", " .not. deleted()", 0, 0},
};

// JE4_SCR@## already fills the ten characters a dBASE field name may have, so the outer index has
// one place for eleven slots. Ten decimal digits cannot tell eleven apart, which is why these runs
// need Numbering::SlotDigit. Code that looks up such a field must form the name by the same
// numbering. Each of the three double runs gives 11 times 15 or 165 fields.
constexpr FieldRun kJe4Fields[] = {
    {"JE4_ID", 'N', 8, 0},
    {"PAR_ID", 'N', 8, 0},
    {"SCP_ID", 'N', 8, 0},
    {"JE4_SNAM@@", 'C', 40, 0, {11, Numbering::SlotDigit}},
    {"JE4_STNUM", 'N', 2, 0},
    {"JE4_STGNUM", 'N', 2, 0},
    {"JE4_SCORE", 'N', 5, 0},
    {"JE4_PLACE", 'N', 2, 0},
    {"JE4_INDEX", 'N', 2, 0},
    {"JE4_JID@@", 'N', 8, 0, {15}},
    {"JE4_JNAT@@", 'C', 5, 0, {15}},
    {"JE4_SCR@##", 'N', 5, 0, {11, Numbering::SlotDigit}, {15}},
    {"JE4_DIFFV@", 'N', 5, 0, {11, Numbering::SlotDigit}},
    {"JE4_DIF@##", 'N', 5, 0, {11, Numbering::SlotDigit}, {15}},
    {"JE4_HIL@##", 'N', 2, 0, {11, Numbering::SlotDigit}, {15}},
};
// The tag on SCP_ID and PAR_ID is named JEV_SCPP here too, with the prefix of the other table. Tag
// names belong to one index file, so the two do not collide.
const TagDescription kJe4Tags[] = {
    {"JE4_ID", "JE4_ID", " .not. deleted()", 20, 0},
    {"PAR_ID", "PAR_ID", " .not. deleted()", 0, 0},
    {"AJE4_ID", "                JE4_ID", " .not. deleted()", 0, 0},
    {"ASCP_ID", "                SCP_ID", " .not. deleted()", 0, 0},
    {"PAR_SCP", "str(PAR_ID,8)+str(SCP_ID,8)", " .not. deleted()", 0, 0},
    {"JEV_SCPP", "str(SCP_ID,8)+str(PAR_ID,8)", " .not. deleted()", 0, 0},
};

// JPS_SORT is a single character, so it orders by character code and many rows may share one
// value.
constexpr FieldRun kJpsFields[] = {
    {"JPS_ID", 'N', 8, 0},    {"SCP_ID", 'N', 8, 0}, {"JPS_SORT", 'C', 1, 0},
    {"JPS_TYPE", 'C', 50, 0}, {"PCT_ID", 'N', 8, 0}, {"JPS_NAT", 'C', 5, 0},
};
// The tag JPS has no filter, so deleted rows appear in its order too. Code that walks it has to
// test for them, which the two filtered tags make unnecessary. The order runs over all rows of the
// table and is not split by SCP_ID.
const TagDescription kJpsTags[] = {
    {"JPS", "JPS_SORT", "", 0, 0},
    {"JPS_ID", "JPS_ID", " .not. deleted()", 0, 0},
    {"SCP_ID", "                SCP_ID", " .not. deleted()", 0, 0},
};

// Here the sort fields are numbers of two digits, unlike the single character in JPS, and PJS_TYPE
// is ten characters shorter.
constexpr FieldRun kPjsFields[] = {
    {"PJS_ID", 'N', 8, 0},    {"SCP_ID", 'N', 8, 0},    {"PJS_SORT", 'N', 2, 0},
    {"PJS_SORTA", 'N', 2, 0}, {"PJS_TYPE", 'C', 40, 0}, {"PCT_ID", 'N', 8, 0},
    {"PJS_NAT", 'C', 5, 0},
};
// The tag PJS uses the number itself as key, so 2 comes before 10 without str. Like the tag JPS,
// it has no filter and includes deleted rows.
const TagDescription kPjsTags[] = {
    {"PJS", "PJS_SORT", "", 0, 0},
    {"PJS_ID", "PJS_ID", " .not. deleted()", 0, 0},
    {"SCP_ID", "                SCP_ID", " .not. deleted()", 0, 0},
};

// The names are a selection from PRF, but the order is not the same. PRF_E@@PNL and PRF_E@@RES are
// separate runs here, so twenty PNL fields precede twenty RES fields, while in PRF they alternate
// after the J fields. Rows have to be copied between the two by field name, never by position. An
// upgrade deletes this table with the other report tables.
constexpr FieldRun kPprfFields[] = {
    {"PRF_ID", 'N', 8, 0},
    {"PAR_ID", 'N', 8, 0},
    {"SCP_ID", 'N', 8, 0},
    {"PRF_STNUM", 'N', 2, 0},
    {"PRF_STGNUM", 'N', 2, 0},
    {"PRF_PLACE", 'N', 2, 0},
    {"PRF_INDEX", 'N', 2, 0},
    {"PRF_POINTS", 'N', 5, 0},
    Group({2}, 2),
    {"PRF_M@TOT", 'N', 5, 0},
    {"PRF_M@RES", 'N', 5, 0},
    {"PRF_PNWE@@", 'C', 100, 0, {20}},
    {"PRF_XNAE@@", 'C', 100, 0, {20}},
    {"PRF_XBVE@@", 'N', 5, 0, {20}},
    {"PRF_E@@PNL", 'N', 5, 0, {20}},
    {"PRF_E@@RES", 'N', 5, 0, {20}},
    {"PRF_C@@PNL", 'N', 5, 0, {10}},
    {"PRF_BONUSP", 'N', 5, 0},
    {"PRF_DED@@", 'N', 5, 0, {17}},
    {"PRF_E@@WBP", 'N', 1, 0, {20}},
    {"PRF_E@@INF", 'C', 5, 0, {20}},
    {"PRF_STAT", 'C', 1, 0},
    {"PRF_DANCE", 'C', 1, 0},
    {"PRF_QUALIF", 'N', 2, 0},
    {"PCT_ID", 'N', 8, 0},
    {"TEM_ID", 'N', 8, 0},
    {"CTE_ID", 'N', 8, 0},
};
// PRF_ID is unique here as well, so adding the same PRF row twice is refused by the index. Code
// that fills the table anew must empty it first.
const TagDescription kPprfTags[] = {
    {"PRF_ID", "PRF_ID", " .not. deleted()", 20, 0},
    {"PAR_ID", "PAR_ID", " .not. deleted()", 0, 0},
    {"SCP_ID", "SCP_ID", " .not. deleted()", 0, 0},
    {"PAR_SCP", "str(PAR_ID,8)+str(SCP_ID,8)", " .not. deleted()", 0, 0},
};

// The 16 in PRF_C@@J16 is fixed text, so the run gives PRF_C01J16 to PRF_C10J16. These are the
// last J fields of the C group in PRF, which has 16 inner slots. A record takes 89 bytes.
constexpr FieldRun kPoacFields[] = {
    {"PRF_ID", 'N', 8, 0},    {"PAR_ID", 'N', 8, 0},     {"SCP_ID", 'N', 8, 0},
    {"PRF_STNUM", 'N', 2, 0}, {"PRF_STGNUM", 'N', 2, 0}, {"PRF_PLACE", 'N', 2, 0},
    {"PRF_INDEX", 'N', 2, 0}, {"PRF_POINTS", 'N', 5, 0}, {"PRF_C@@J16", 'N', 5, 0, {10}},
    {"PRF_STAT", 'C', 1, 0},
};
// The tags equal those of PPRF, so both tables can be searched by the same tag names.
const TagDescription kPoacTags[] = {
    {"PRF_ID", "PRF_ID", " .not. deleted()", 20, 0},
    {"PAR_ID", "PAR_ID", " .not. deleted()", 0, 0},
    {"SCP_ID", "SCP_ID", " .not. deleted()", 0, 0},
    {"PAR_SCP", "str(PAR_ID,8)+str(SCP_ID,8)", " .not. deleted()", 0, 0},
};

// Each of the six runs of three is followed by one single field of the same width, so every such
// block takes 8 bytes and all six take 48. With the fields before them and the deletion flag, a
// record has 82 bytes.
constexpr FieldRun kMesFields[] = {
    {"MES_ID", 'N', 8, 0},      {"EVT_ID", 'N', 8, 0},      {"MES_RANK", 'N', 2, 0},
    {"MES_INDEX", 'N', 2, 0},   {"MES_TIER", 'N', 2, 0},    {"MES_RANKBT", 'N', 2, 0},
    {"MES_INDXBT", 'N', 2, 0},  {"MES_TIERBT", 'N', 2, 0},  {"MES_NAT", 'C', 5, 0},
    {"MES_M@", 'N', 2, 0, {3}}, {"MES_MT", 'N', 2, 0},      {"MES_L@", 'N', 2, 0, {3}},
    {"MES_LT", 'N', 2, 0},      {"MES_P@", 'N', 2, 0, {3}}, {"MES_PT", 'N', 2, 0},
    {"MES_D@", 'N', 2, 0, {3}}, {"MES_DT", 'N', 2, 0},      {"MES_S@", 'N', 2, 0, {3}},
    {"MES_ST", 'N', 2, 0},      {"MES_T@", 'N', 2, 0, {3}}, {"MES_TT", 'N', 2, 0},
};
// With the id as the only tag, a search by event or nation has to read the rows in turn.
const TagDescription kMesTags[] = {
    {"MES_ID", "MES_ID", " .not. deleted()", 20, 0},
};

// The counts have two digits, which limits them to 99; a record takes 38 bytes.
constexpr FieldRun kNenFields[] = {
    {"NEN_ID", 'N', 8, 0},     {"EVT_ID", 'N', 8, 0},  {"NEN_IINDEX", 'N', 2, 0},
    {"NEN_NINDEX", 'N', 2, 0}, {"NEN_NAT", 'C', 5, 0}, {"NEN_T", 'N', 2, 0},
    {"NEN_M", 'N', 2, 0},      {"NEN_L", 'N', 2, 0},   {"NEN_P", 'N', 2, 0},
    {"NEN_D", 'N', 2, 0},      {"NEN_S", 'N', 2, 0},
};
// No tag covers EVT_ID or NEN_IINDEX, so an order by either has to be made after reading.
const TagDescription kNenTags[] = {
    {"NEN_ID", "NEN_ID", " .not. deleted()", 20, 0},
};

// The ids are four digits wide here and not eight, so they end at 9999. An upgrade rebuilds this
// table in the data folder but deletes the file of the same code in the working folder.
constexpr FieldRun kMedFields[] = {
    {"SCP_ID", 'N', 4, 0},  {"PAR_ID", 'N', 4, 0},   {"MED_ID", 'N', 4, 0},
    {"MED_MED", 'N', 4, 0}, {"MED_SORT", 'N', 4, 0},
};
const TagDescription kMedTags[] = {
    {"MED_ID", "MED_ID", " .not. deleted()", 20, 0},
};

// CFG_DBFVER is the stored version that UpdateDatabaseStructure reads through CurrentCfg to decide
// whether WBP starts empty.
constexpr FieldRun kCfgFields[] = {
    {"CFG_ID", 'N', 8, 0},      {"EVT_ID", 'N', 8, 0},      {"CFG_DBFVER", 'N', 8, 0},
    {"CFG_CALVER", 'C', 20, 0}, {"CFG_ELVER", 'C', 20, 0},  {"CFG_ELMOD", 'N', 1, 0},
    {"CFG_SELVER", 'C', 20, 0}, {"CFG_RULSES", 'C', 10, 0},
};
// The unique id allows several rows with different ids, so the index does not limit the table to
// one row.
const TagDescription kCfgTags[] = {
    {"CFG_ID", "CFG_ID", " .not. deleted()", 20, 0},
};

// An upgrade deletes this file from the working folder instead of rebuilding it, so queued rows
// are not carried over. Group({10}, 2) puts each NA field directly before the VA field of the same
// number. Such a pair takes 254 bytes, and the ten pairs take 2540.
constexpr FieldRun kOquFields[] = {
    {"OQU_ID", 'N', 8, 0},
    {"OQU_STAT", 'C', 1, 0},
    {"OQU_DATAD", 'C', 256, 0},
    {"EVT_ID", 'N', 8, 0},
    {"CAT_ID", 'N', 8, 0},
    {"SCP_ID", 'N', 8, 0},
    {"OQU_RPID", 'N', 3, 0},
    {"OQU_RPSID", 'N', 3, 0},
    {"OQU_RPLVL", 'N', 1, 0},
    {"OQU_RPLANG", 'C', 1, 0},
    {"OQU_VERSNO", 'N', 2, 0},
    {"OQU_CORRNO", 'N', 2, 0},
    {"OQU_TESTFL", 'N', 1, 0},
    {"OQU_REVIFL", 'N', 1, 0},
    {"OQU_HDRTYP", 'N', 1, 0},
    {"OQU_EXTDT", 'C', 96, 0},
    {"OQU_MSGLN@", 'C', 255, 0, {2}},
    {"OQU_RPFLAG", 'C', 10, 0},
    {"OQU_RPFLG2", 'C', 10, 0},
    {"OQU_OPROC", 'N', 1, 0},
    {"OQU_ODEST", 'C', 1, 0},
    {"OQU_OPOSTP", 'C', 1, 0},
    {"OQU_OFILE", 'C', 128, 0},
    {"OQU_OPRTN", 'C', 128, 0},
    {"OQU_OXDATA", 'C', 128, 0},
    {"OQU_ONCOP", 'N', 2, 0},
    {"OQU_OSTRTP", 'N', 2, 0},
    {"OQU_OENDP", 'N', 2, 0},
    {"OQU_RRECAL", 'N', 2, 0},
    {"OQU_RNAME", 'C', 127, 0},
    Group({10}, 2),
    {"OQU_FM@@NA", 'C', 127, 0},
    {"OQU_FM@@VA", 'C', 127, 0},
    {"OQU_NODIAG", 'N', 1, 0},
    {"TEC_ID", 'N', 8, 0},
};
// OQU_STAT puts the one-character state before the id, so a seek on a state finds its row with the
// lowest id, and the others follow in rising order. A row moves within this tag when its state
// changes, which matters to a loop that changes states while it walks.
const TagDescription kOquTags[] = {
    {"OQU_ID", "OQU_ID", " .not. deleted()", 0, 0},
    {"OQU_STAT", "OQU_STAT+str(OQU_ID,8)", " .not. deleted()", 0, 0},
};

// The runs of 17 use Numbering::JudgeColumn, so their names must be formed by that rule and not by
// simple counting. PER_MRK@## gives 5 times 17 or 85 fields, each four wide with one decimal. The
// other runs have limits of their own: 9 slots in PER_DMRK@#, 14 in PER_SMK@##, but 9 again in
// PER_SPLAC@. A loop must take the limit of the run it reads.
constexpr FieldRun kPerFields[] = {
    {"PER_ID", 'N', 8, 0},
    {"PAR_ID", 'N', 8, 0},
    {"SCP_ID", 'N', 8, 0},
    {"PER_STNUM", 'N', 2, 0},
    {"PER_STGNUM", 'N', 2, 0},
    {"PER_PLACE", 'N', 2, 0},
    {"PER_INDEX", 'N', 2, 0},
    {"PER_POINTS", 'N', 5, 1},
    {"PER_MRK@##", 'N', 4, 1, {5}, {17, Numbering::JudgeColumn}},
    {"PER_TOTL@@", 'N', 4, 1, {17, Numbering::JudgeColumn}},
    {"PER_PLAC@@", 'N', 2, 0, {17, Numbering::JudgeColumn}},
    {"PER_PMAJO", 'N', 2, 0},
    {"PER_NMAJO", 'N', 1, 0},
    {"PER_QSMAJO", 'N', 3, 0},
    {"PER_QSTOT", 'N', 3, 0},
    {"PER_LOCK", 'C', 1, 0},
    {"PER_STRTIM", 'C', 8, 0},
    {"PER_DURTIM", 'C', 8, 0},
    {"PER_JDGTIM", 'C', 8, 0},
    {"PER_MJP@##", 'N', 2, 0, {2}, {17, Numbering::JudgeColumn}},
    {"PER_MPLAC@", 'N', 2, 0, {2}},
    {"PER_MINDX@", 'N', 2, 0, {2}},
    {"PER_MINJPL", 'N', 2, 0},
    {"PER_MAXJPL", 'N', 2, 0},
    {"PER_DMRK@#", 'N', 4, 1, {2}, {9}},
    {"PER_DTOTL@", 'N', 4, 1, {9}},
    {"PER_DPLAC@", 'N', 2, 0, {9}},
    {"PER_SMK@##", 'N', 4, 1, {2}, {14}},
    {"PER_SPLAC@", 'N', 2, 0, {9}},
    {"PER_DATA@", 'C', 64, 0, {5}},
    {"PER_ADD@", 'C', 64, 0, {5}},
};
// PER_SCPP lists the rows of a SCP_ID by PAR_ID, and PAR_SCP does the reverse. Neither contains
// PER_STNUM, so an order by that number needs a sort of its own.
const TagDescription kPerTags[] = {
    {"PER_ID", "PER_ID", " .not. deleted()", 20, 0},
    {"PAR_ID", "PAR_ID", " .not. deleted()", 0, 0},
    {"APER_ID", "                PER_ID", " .not. deleted()", 0, 0},
    {"ASCP_ID", "                SCP_ID", " .not. deleted()", 0, 0},
    {"PAR_SCP", "str(PAR_ID,8)+str(SCP_ID,8)", " .not. deleted()", 0, 0},
    {"PER_SCPP", "str(SCP_ID,8)+str(PAR_ID,8)", " .not. deleted()", 0, 0},
};

// The name argument is pasted into both array names, so a field list and its tag list must share
// it. The field arrays are constexpr because they serve as template arguments, and the runs are
// expanded from them. The description keeps only pointers and counts, which works because the
// arrays last as long as the program.
#define SKX_TABLE(code, name)                                                               \
  {                                                                                         \
    code, kExpandedFields<k##name##Fields>.data(), kExpandedFields<k##name##Fields>.size(), \
        k##name##Tags, std::size(k##name##Tags)                                             \
  }

// A table exists for the lookups only when it is listed here. UpdateDatabaseStructure uses the
// lookup's result for its 34 tables without testing it, so removing one of those entries makes the
// upgrade dereference a null pointer. Codes must be unique, as the first match wins.
const TableDescription kTables[] = {
    SKX_TABLE("EVT", Evt), SKX_TABLE("CAT", Cat),   SKX_TABLE("SCP", Scp),   SKX_TABLE("TIM", Tim),
    SKX_TABLE("TTM", Ttm), SKX_TABLE("PRF", Prf),   SKX_TABLE("PCT", Pct),   SKX_TABLE("PCD", Pcd),
    SKX_TABLE("PEL", Pel), SKX_TABLE("BST", Bst),   SKX_TABLE("PAR", Par),   SKX_TABLE("PAT", Pat),
    SKX_TABLE("MOT", Mot), SKX_TABLE("TEC", Tec),   SKX_TABLE("CTE", Cte),   SKX_TABLE("TEM", Tem),
    SKX_TABLE("TCC", Tcc), SKX_TABLE("ELM", Elm),   SKX_TABLE("ELL", Ell),   SKX_TABLE("DGR", Dgr),
    SKX_TABLE("WBG", Wbg), SKX_TABLE("WBP", Wbp),   SKX_TABLE("CVM", Cvm),   SKX_TABLE("NAT", Nat),
    SKX_TABLE("OPE", Ope), SKX_TABLE("OOU", Oou),   SKX_TABLE("OBO", Obo),   SKX_TABLE("OJE", Oje),
    SKX_TABLE("JEV", Jev), SKX_TABLE("JES", Jes),   SKX_TABLE("JE4", Je4),   SKX_TABLE("JPS", Jps),
    SKX_TABLE("PJS", Pjs), SKX_TABLE("PPRF", Pprf), SKX_TABLE("POAC", Poac), SKX_TABLE("MES", Mes),
    SKX_TABLE("NEN", Nen), SKX_TABLE("MED", Med),   SKX_TABLE("CFG", Cfg),   SKX_TABLE("OQU", Oqu),
    SKX_TABLE("PER", Per),
};

#undef SKX_TABLE

}  // namespace

// The span points at the static array, so it stays valid for the whole run and the caller owns
// nothing.
std::span<const TableDescription> TableDescriptions() { return kTables; }

// The comparison is exact and respects case: "EVT" is found, "evt" gives null. A null code is not
// allowed, since strcmp reads it.
const TableDescription* FindTableDescription(const char* code) {
  for (const TableDescription& table : kTables) {
    if (std::strcmp(table.code, code) == 0) return &table;
  }
  return nullptr;
}

// Searches the expanded names, so the caller passes SCP_DEMJ01 and not the pattern SCP_DEMJ@@.
// Null means that this table has no such field, which FillNewFieldDefaults uses to pick the
// defaults that apply.
const FieldDescription* FindFieldDescription(const TableDescription& table, const char* name) {
  for (const FieldDescription& field : table.Fields()) {
    if (std::strcmp(field.name, name) == 0) return &field;
  }
  return nullptr;
}

size_t RecordLength(const TableDescription& table) {
  // Every dBASE record begins with one byte that marks it as deleted, so the sum starts at 1. For
  // MOT this gives 1+8+1+8+8 or 26. Decimals add nothing, because a field's length already
  // includes them.
  size_t length = 1;
  for (const FieldDescription& field : table.Fields()) length += field.length;
  return length;
}

}  // namespace skx::store
