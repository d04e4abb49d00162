// Which member of each record holds which field, in the fixed order in which
// the mappers transfer them. Offsets and strides come from the records
// themselves, so the maps cannot drift from the structures.
#include "core/store/record_mappings.h"

#include <cstddef>
#include <cstring>
#include <iterator>

#include "core/store/records.h"

namespace skx::store {
namespace {

// Gives the byte offset of a whole member, which for an array is the offset of its first element.
// Rows that need a later element add the distance by hand, as PRF_E@@DED, BST_PLACE and ELM_VAL9
// do. offsetof is only guaranteed for standard-layout types, so a record that gained a virtual
// function would lose that guarantee.
#define SKX_AT(record, member) static_cast<uint32_t>(offsetof(record, member))
// sizeof does not evaluate its operand, so a member can be named without an object and subscripted
// with [0] while nothing is read. The macro fills two columns: the size of one text and the step
// from one array element to the next. For a member with two indexes, X[0] is a whole row and
// X[0][0] a single cell. The explicit cast drops anything above 65535 without a compile error, so
// a row of cells has to stay below 64 KiB.
#define SKX_STRIDE(expr) static_cast<uint16_t>(sizeof(expr))

// A row reads: field name pattern, transfer letter, offset in the record, size of one text, then
// up to two index dimensions, each with its count, stride and numbering. In this table only the
// 'S' rows have a text size; the others give 0. A run of '@' stands for the first index and can
// sit inside a name: EVT_TD@PID with 3 stored becomes EVT_TD1PID, EVT_TD2PID and EVT_TD3PID. The
// 24 rows therefore expand to 28 fields.
const MemberMap kEvtMaps[] = {
    {"EVT_ID", 'L', SKX_AT(EvtRecord, EVT_ID), 0, {}},
    {"EVT_NAME", 'S', SKX_AT(EvtRecord, EVT_NAME), SKX_STRIDE(EvtRecord::EVT_NAME), {}},
    {"EVT_LNAME", 'S', SKX_AT(EvtRecord, EVT_LNAME), SKX_STRIDE(EvtRecord::EVT_LNAME), {}},
    {"EVT_SNAME", 'S', SKX_AT(EvtRecord, EVT_SNAME), SKX_STRIDE(EvtRecord::EVT_SNAME), {}},
    {"EVT_PSPONS", 'S', SKX_AT(EvtRecord, EVT_PSPONS), SKX_STRIDE(EvtRecord::EVT_PSPONS), {}},
    {"EVT_REPPID", 'L', SKX_AT(EvtRecord, EVT_REPPID), 0, {}},
    {"EVT_TD@PID", 'L', SKX_AT(EvtRecord, EVT_TDnPID), 0, {{3, SKX_STRIDE(EvtRecord::EVT_TDnPID[0]), Numbering::Plain}}},
    {"EVT_PLACE", 'S', SKX_AT(EvtRecord, EVT_PLACE), SKX_STRIDE(EvtRecord::EVT_PLACE), {}},
    {"EVT_BEGDAT", 'S', SKX_AT(EvtRecord, EVT_BEGDAT), SKX_STRIDE(EvtRecord::EVT_BEGDAT), {}},
    {"EVT_ENDDAT", 'S', SKX_AT(EvtRecord, EVT_ENDDAT), SKX_STRIDE(EvtRecord::EVT_ENDDAT), {}},
    {"EVT_R1NAM", 'S', SKX_AT(EvtRecord, EVT_R1NAM), SKX_STRIDE(EvtRecord::EVT_R1NAM), {}},
    {"EVT_R1SIZE", 'S', SKX_AT(EvtRecord, EVT_R1SIZE), SKX_STRIDE(EvtRecord::EVT_R1SIZE), {}},
    {"EVT_R1COND", 'S', SKX_AT(EvtRecord, EVT_R1COND), SKX_STRIDE(EvtRecord::EVT_R1COND), {}},
    {"EVT_DJN", 'C', SKX_AT(EvtRecord, EVT_DJN), 0, {}},
    {"EVT_TITLE@", 'S', SKX_AT(EvtRecord, EVT_TITLEn), SKX_STRIDE(EvtRecord::EVT_TITLEn[0]), {{3, SKX_STRIDE(EvtRecord::EVT_TITLEn[0]), Numbering::Plain}}},
    {"EVT_PLANG", 'C', SKX_AT(EvtRecord, EVT_PLANG), 0, {}},
    {"EVT_TYPE", 'C', SKX_AT(EvtRecord, EVT_TYPE), 0, {}},
    {"EVT_CMPTYP", 'C', SKX_AT(EvtRecord, EVT_CMPTYP), 0, {}},
    {"EVT_STAT", 'C', SKX_AT(EvtRecord, EVT_STAT), 0, {}},
    {"EVT_NATTXT", 'S', SKX_AT(EvtRecord, EVT_NATTXT), SKX_STRIDE(EvtRecord::EVT_NATTXT), {}},
    {"EVT_EXTDT", 'S', SKX_AT(EvtRecord, EVT_EXTDT), SKX_STRIDE(EvtRecord::EVT_EXTDT), {}},
    {"EVT_REGNO", 'S', SKX_AT(EvtRecord, EVT_REGNO), SKX_STRIDE(EvtRecord::EVT_REGNO), {}},
    {"EVT_CALCTM", 'C', SKX_AT(EvtRecord, EVT_CALCTM), 0, {}},
    {"EVT_NATION", 'S', SKX_AT(EvtRecord, EVT_NATION), SKX_STRIDE(EvtRecord::EVT_NATION), {}},
};

// The two six-slot arrays are transferred one after the other, not interleaved: CAT_SCPID1 to
// CAT_SCPID6 first, then CAT_SCPSN1 to CAT_SCPSN6. CAT_LSCPID follows as a member with its own
// offset and is not a seventh slot. With the 25 single fields that makes 37. EVT_ID and TEC_ID
// have the names of the id fields in kEvtMaps and kTecMaps, but here their offsets are those in
// CatRecord, so rows cannot be shared between tables.
const MemberMap kCatMaps[] = {
    {"CAT_ID", 'L', SKX_AT(CatRecord, CAT_ID), 0, {}},
    {"EVT_ID", 'L', SKX_AT(CatRecord, EVT_ID), 0, {}},
    {"TEC_ID", 'L', SKX_AT(CatRecord, TEC_ID), 0, {}},
    {"CAT_NAME", 'S', SKX_AT(CatRecord, CAT_NAME), SKX_STRIDE(CatRecord::CAT_NAME), {}},
    {"CAT_NAME2L", 'S', SKX_AT(CatRecord, CAT_NAME2L), SKX_STRIDE(CatRecord::CAT_NAME2L), {}},
    {"CAT_TVNAME", 'S', SKX_AT(CatRecord, CAT_TVNAME), SKX_STRIDE(CatRecord::CAT_TVNAME), {}},
    {"CAT_NENT", 'I', SKX_AT(CatRecord, CAT_NENT), 0, {}},
    {"CAT_NPAR", 'I', SKX_AT(CatRecord, CAT_NPAR), 0, {}},
    {"CAT_NMEM", 'I', SKX_AT(CatRecord, CAT_NMEM), 0, {}},
    {"CAT_NQUAL", 'I', SKX_AT(CatRecord, CAT_NQUAL), 0, {}},
    {"CAT_NDPP", 'I', SKX_AT(CatRecord, CAT_NDPP), 0, {}},
    {"CAT_SCPID@", 'L', SKX_AT(CatRecord, CAT_SCPIDn), 0, {{6, SKX_STRIDE(CatRecord::CAT_SCPIDn[0]), Numbering::Plain}}},
    {"CAT_SCPSN@", 'S', SKX_AT(CatRecord, CAT_SCPSNn), SKX_STRIDE(CatRecord::CAT_SCPSNn[0]), {{6, SKX_STRIDE(CatRecord::CAT_SCPSNn[0]), Numbering::Plain}}},
    {"CAT_LSCPID", 'L', SKX_AT(CatRecord, CAT_LSCPID), 0, {}},
    {"CAT_LEVEL", 'C', SKX_AT(CatRecord, CAT_LEVEL), 0, {}},
    {"CAT_GENDER", 'C', SKX_AT(CatRecord, CAT_GENDER), 0, {}},
    {"CAT_TYPE", 'C', SKX_AT(CatRecord, CAT_TYPE), 0, {}},
    {"CAT_STAT", 'C', SKX_AT(CatRecord, CAT_STAT), 0, {}},
    {"CAT_SECDRA", 'I', SKX_AT(CatRecord, CAT_SECDRA), 0, {}},
    {"CAT_ANOJDG", 'I', SKX_AT(CatRecord, CAT_ANOJDG), 0, {}},
    {"CAT_EXTDT", 'S', SKX_AT(CatRecord, CAT_EXTDT), SKX_STRIDE(CatRecord::CAT_EXTDT), {}},
    {"CAT_REGNO", 'S', SKX_AT(CatRecord, CAT_REGNO), SKX_STRIDE(CatRecord::CAT_REGNO), {}},
    {"CAT_NDGRPT", 'I', SKX_AT(CatRecord, CAT_NDGRPT), 0, {}},
    {"CAT_NDGRP2", 'I', SKX_AT(CatRecord, CAT_NDGRP2), 0, {}},
    {"CAT_NDGRPH", 'I', SKX_AT(CatRecord, CAT_NDGRPH), 0, {}},
    {"CAT_NDGRPL", 'I', SKX_AT(CatRecord, CAT_NDGRPL), 0, {}},
    {"CAT_DSQAF", 'I', SKX_AT(CatRecord, CAT_DSQAF), 0, {}},
};

// The parallel arrays differ in length, so one slot number does not exist in each of them:
// SCP_JID@@ and SCP_JNAT@@ store 22, SCP_JWDR@@ stops at 14, and SCP_DEMJ@@ stores 3 beside the 17
// of the other SCP_DE arrays. SCP_JOUT@@ is the one row in these tables that names a kind,
// JudgesOutList. Written out, it gives an entry for the whole list and then SCP_JOUT01 to
// SCP_JOUT22. The 56 rows come to 256 entries: 41 single fields, 214 array elements and that one
// extra.
const MemberMap kScpMaps[] = {
    {"SCP_ID", 'L', SKX_AT(ScpRecord, SCP_ID), 0, {}},
    {"SCP_NAME", 'S', SKX_AT(ScpRecord, SCP_NAME), SKX_STRIDE(ScpRecord::SCP_NAME), {}},
    {"SCP_NAME2L", 'S', SKX_AT(ScpRecord, SCP_NAME2L), SKX_STRIDE(ScpRecord::SCP_NAME2L), {}},
    {"SCP_TVNAME", 'S', SKX_AT(ScpRecord, SCP_TVNAME), SKX_STRIDE(ScpRecord::SCP_TVNAME), {}},
    {"SCP_NAMD", 'S', SKX_AT(ScpRecord, SCP_NAMD), SKX_STRIDE(ScpRecord::SCP_NAMD), {}},
    {"SCP_DANCE", 'C', SKX_AT(ScpRecord, SCP_DANCE), 0, {}},
    {"SCP_SNAM", 'S', SKX_AT(ScpRecord, SCP_SNAM), SKX_STRIDE(ScpRecord::SCP_SNAM), {}},
    {"SCP_TYPE", 'C', SKX_AT(ScpRecord, SCP_TYPE), 0, {}},
    {"CAT_ID", 'L', SKX_AT(ScpRecord, CAT_ID), 0, {}},
    {"SCP_GROUP", 'S', SKX_AT(ScpRecord, SCP_GROUP), SKX_STRIDE(ScpRecord::SCP_GROUP), {}},
    {"SCP_NWCAT", 'I', SKX_AT(ScpRecord, SCP_NWCAT), 0, {}},
    {"SCP_MNUM", 'I', SKX_AT(ScpRecord, SCP_MNUM), 0, {}},
    {"SCP_MPRIO", 'C', SKX_AT(ScpRecord, SCP_MPRIO), 0, {}},
    {"SCP_FACTOR", 'I', SKX_AT(ScpRecord, SCP_FACTOR), 0, {}},
    {"SCP_JID@@", 'L', SKX_AT(ScpRecord, SCP_JIDnn), 0, {{22, SKX_STRIDE(ScpRecord::SCP_JIDnn[0]), Numbering::Plain}}},
    {"SCP_JNAT@@", 'S', SKX_AT(ScpRecord, SCP_JNATnn), SKX_STRIDE(ScpRecord::SCP_JNATnn[0]), {{22, SKX_STRIDE(ScpRecord::SCP_JNATnn[0]), Numbering::Plain}}},
    {"SCP_JWDR@@", 'C', SKX_AT(ScpRecord, SCP_JWDRnn), 0, {{14, SKX_STRIDE(ScpRecord::SCP_JWDRnn[0]), Numbering::Plain}}},
    {"SCP_WUG@@", 'I', SKX_AT(ScpRecord, SCP_WUGnn), 0, {{25, SKX_STRIDE(ScpRecord::SCP_WUGnn[0]), Numbering::Plain}}},
    {"SCP_COM@", 'S', SKX_AT(ScpRecord, SCP_COMn), SKX_STRIDE(ScpRecord::SCP_COMn[0]), {{6, SKX_STRIDE(ScpRecord::SCP_COMn[0]), Numbering::Plain}}},
    {"SCP_TWUG", 'I', SKX_AT(ScpRecord, SCP_TWUG), 0, {}},
    {"SCP_STAT", 'C', SKX_AT(ScpRecord, SCP_STAT), 0, {}},
    {"SCP_OFPTIM", 'I', SKX_AT(ScpRecord, SCP_OFPTIM), 0, {}},
    {"SCP_OFPTLI", 'C', SKX_AT(ScpRecord, SCP_OFPTLI), 0, {}},
    {"SCP_OFPT2H", 'I', SKX_AT(ScpRecord, SCP_OFPT2H), 0, {}},
    {"SCP_CRIT@@", 'S', SKX_AT(ScpRecord, SCP_CRITnn), SKX_STRIDE(ScpRecord::SCP_CRITnn[0]), {{10, SKX_STRIDE(ScpRecord::SCP_CRITnn[0]), Numbering::Plain}}},
    {"SCP_CRFR@@", 'I', SKX_AT(ScpRecord, SCP_CRFRnn), 0, {{10, SKX_STRIDE(ScpRecord::SCP_CRFRnn[0]), Numbering::Plain}}},
    {"SCP_EXTDT", 'S', SKX_AT(ScpRecord, SCP_EXTDT), SKX_STRIDE(ScpRecord::SCP_EXTDT), {}},
    {"SCP_REGNO", 'S', SKX_AT(ScpRecord, SCP_REGNO), SKX_STRIDE(ScpRecord::SCP_REGNO), {}},
    {"SCP_JSEL@", 'L', SKX_AT(ScpRecord, SCP_JSELn), 0, {{2, SKX_STRIDE(ScpRecord::SCP_JSELn[0]), Numbering::Plain}}},
    {"SCP_CRYSEQ", 'S', SKX_AT(ScpRecord, SCP_CRYSEQ), SKX_STRIDE(ScpRecord::SCP_CRYSEQ), {}},
    {"SCP_CRYTYP", 'C', SKX_AT(ScpRecord, SCP_CRYTYP), 0, {}},
    {"SCP_SSNO", 'I', SKX_AT(ScpRecord, SCP_SSNO), 0, {}},
    {"SCP_CRFRGN", 'I', SKX_AT(ScpRecord, SCP_CRFRGN), 0, {}},
    {"SCP_ELFRH2", 'I', SKX_AT(ScpRecord, SCP_ELFRH2), 0, {}},
    {"SCP_CRSH@@", 'S', SKX_AT(ScpRecord, SCP_CRSHnn), SKX_STRIDE(ScpRecord::SCP_CRSHnn[0]), {{10, SKX_STRIDE(ScpRecord::SCP_CRSHnn[0]), Numbering::Plain}}},
    {"SCP_DEDU@@", 'S', SKX_AT(ScpRecord, SCP_DEDUnn), SKX_STRIDE(ScpRecord::SCP_DEDUnn[0]), {{17, SKX_STRIDE(ScpRecord::SCP_DEDUnn[0]), Numbering::Plain}}},
    {"SCP_DEFR@@", 'I', SKX_AT(ScpRecord, SCP_DEFRnn), 0, {{17, SKX_STRIDE(ScpRecord::SCP_DEFRnn[0]), Numbering::Plain}}},
    {"SCP_DEED@@", 'C', SKX_AT(ScpRecord, SCP_DEEDnn), 0, {{17, SKX_STRIDE(ScpRecord::SCP_DEEDnn[0]), Numbering::Plain}}},
    {"SCP_DEVC@@", 'C', SKX_AT(ScpRecord, SCP_DEVCnn), 0, {{17, SKX_STRIDE(ScpRecord::SCP_DEVCnn[0]), Numbering::Plain}}},
    {"SCP_DEMJ@@", 'I', SKX_AT(ScpRecord, SCP_DEMJnn), 0, {{3, SKX_STRIDE(ScpRecord::SCP_DEMJnn[0]), Numbering::Plain}}},
    {"SCP_RJORD", 'S', SKX_AT(ScpRecord, SCP_RJORD), SKX_STRIDE(ScpRecord::SCP_RJORD), {}},
    {"SCP_WBG_ID", 'L', SKX_AT(ScpRecord, SCP_WBG_ID), 0, {}},
    {"SCP_CHKSET", 'S', SKX_AT(ScpRecord, SCP_CHKSET), SKX_STRIDE(ScpRecord::SCP_CHKSET), {}},
    {"SCP_CHKELM", 'S', SKX_AT(ScpRecord, SCP_CHKELM), SKX_STRIDE(ScpRecord::SCP_CHKELM), {}},
    {"SCP_NJUDGP", 'I', SKX_AT(ScpRecord, SCP_NJUDGP), 0, {}},
    {"SCP_QCRITI", 'C', SKX_AT(ScpRecord, SCP_QCRITI), 0, {}},
    {"SCP_QNUM", 'I', SKX_AT(ScpRecord, SCP_QNUM), 0, {}},
    {"SCP_ELBVF2", 'I', SKX_AT(ScpRecord, SCP_ELBVF2), 0, {}},
    {"SCP_REFREP", 'S', SKX_AT(ScpRecord, SCP_REFREP), SKX_STRIDE(ScpRecord::SCP_REFREP), {}},
    {"SCP_MED", 'I', SKX_AT(ScpRecord, SCP_MED), 0, {}},
    {"SCP_START", 'I', SKX_AT(ScpRecord, SCP_START), 0, {}},
    {"SCP_DSQAF", 'I', SKX_AT(ScpRecord, SCP_DSQAF), 0, {}},
    {"SCP_STNUMC", 'I', SKX_AT(ScpRecord, SCP_STNUMC), 0, {}},
    {"SCP_STNUML", 'I', SKX_AT(ScpRecord, SCP_STNUML), 0, {}},
    {"SCP_STNUMN", 'I', SKX_AT(ScpRecord, SCP_STNUMN), 0, {}},
    {"SCP_JOUT@@", 'I', SKX_AT(ScpRecord, SCP_JOUTnn), 0, {{22, SKX_STRIDE(ScpRecord::SCP_JOUTnn[0]), Numbering::Plain}}, MapKind::JudgesOutList},
};

// Nine elements are the most that a single '@' can number with Plain. TIM_RAGNM@ ends at
// TIM_RAGNM9; a tenth would become TIM_RAGNM10, eleven characters long, while a DBF field name has
// room for ten. Growing either nine-slot array therefore needs a shorter pattern with '@@', which
// also renames the existing fields. TIM_DATE is an 'S' text, whereas the times beside it use 'T'
// and carry no text size. The 26 rows give 42 fields.
const MemberMap kTimMaps[] = {
    {"TIM_ID", 'L', SKX_AT(TimRecord, TIM_ID), 0, {}},
    {"EVT_ID", 'L', SKX_AT(TimRecord, EVT_ID), 0, {}},
    {"SCP_ID", 'L', SKX_AT(TimRecord, SCP_ID), 0, {}},
    {"TIM_NAME", 'S', SKX_AT(TimRecord, TIM_NAME), SKX_STRIDE(TimRecord::TIM_NAME), {}},
    {"TIM_JDW", 'C', SKX_AT(TimRecord, TIM_JDW), 0, {}},
    {"TIM_DATE", 'S', SKX_AT(TimRecord, TIM_DATE), SKX_STRIDE(TimRecord::TIM_DATE), {}},
    {"TIM_BEGTIM", 'T', SKX_AT(TimRecord, TIM_BEGTIM), 0, {}},
    {"TIM_ENDTIM", 'T', SKX_AT(TimRecord, TIM_ENDTIM), 0, {}},
    {"TIM_RESURF", 'T', SKX_AT(TimRecord, TIM_RESURF), 0, {}},
    {"TIM_WARMUP", 'T', SKX_AT(TimRecord, TIM_WARMUP), 0, {}},
    {"TIM_INTROD", 'T', SKX_AT(TimRecord, TIM_INTROD), 0, {}},
    {"TIM_PERFOR", 'T', SKX_AT(TimRecord, TIM_PERFOR), 0, {}},
    {"TIM_JUDFST", 'T', SKX_AT(TimRecord, TIM_JUDFST), 0, {}},
    {"TIM_JUDLST", 'T', SKX_AT(TimRecord, TIM_JUDLST), 0, {}},
    {"TIM_LSTWGR", 'T', SKX_AT(TimRecord, TIM_LSTWGR), 0, {}},
    {"TIM_PREPVC", 'T', SKX_AT(TimRecord, TIM_PREPVC), 0, {}},
    {"TIM_VC", 'T', SKX_AT(TimRecord, TIM_VC), 0, {}},
    {"TIM_RAGNM@", 'I', SKX_AT(TimRecord, TIM_RAGNMn), 0, {{9, SKX_STRIDE(TimRecord::TIM_RAGNMn[0]), Numbering::Plain}}},
    {"TIM_RESDR@", 'T', SKX_AT(TimRecord, TIM_RESDRn), 0, {{9, SKX_STRIDE(TimRecord::TIM_RESDRn[0]), Numbering::Plain}}},
    {"TIM_NUMPAR", 'I', SKX_AT(TimRecord, TIM_NUMPAR), 0, {}},
    {"TIM_STATUS", 'C', SKX_AT(TimRecord, TIM_STATUS), 0, {}},
    {"TIM_OUTSTA", 'C', SKX_AT(TimRecord, TIM_OUTSTA), 0, {}},
    {"TIM_BEGTI2", 'T', SKX_AT(TimRecord, TIM_BEGTI2), 0, {}},
    {"TIM_LGSTWG", 'I', SKX_AT(TimRecord, TIM_LGSTWG), 0, {}},
    {"TIM_GROUP", 'C', SKX_AT(TimRecord, TIM_GROUP), 0, {}},
    {"TIM_INTCAT", 'C', SKX_AT(TimRecord, TIM_INTCAT), 0, {}},
};

// A field name need not begin with the code of its own table: PER_STNUM, PER_STGNUM, PRF_STAT and
// PAR_STAT are columns of TTM here, stored in members of TtmRecord. Their letters agree with the
// rows of the same name in kPerMaps, kPrfMaps and kParMaps, yet the offsets are separate. There
// are no arrays, so each of the 14 rows is exactly one field.
const MemberMap kTtmMaps[] = {
    {"TTM_ID", 'L', SKX_AT(TtmRecord, TTM_ID), 0, {}},
    {"SCP_ID", 'L', SKX_AT(TtmRecord, SCP_ID), 0, {}},
    {"TIM_ID", 'L', SKX_AT(TtmRecord, TIM_ID), 0, {}},
    {"TTM_SORT", 'L', SKX_AT(TtmRecord, TTM_SORT), 0, {}},
    {"TTM_TYPE", 'C', SKX_AT(TtmRecord, TTM_TYPE), 0, {}},
    {"TTM_DATE", 'S', SKX_AT(TtmRecord, TTM_DATE), SKX_STRIDE(TtmRecord::TTM_DATE), {}},
    {"TTM_BEGTIM", 'T', SKX_AT(TtmRecord, TTM_BEGTIM), 0, {}},
    {"TTM_ENDTIM", 'T', SKX_AT(TtmRecord, TTM_ENDTIM), 0, {}},
    {"PAR_ID", 'L', SKX_AT(TtmRecord, PAR_ID), 0, {}},
    {"PER_STNUM", 'I', SKX_AT(TtmRecord, PER_STNUM), 0, {}},
    {"PER_STGNUM", 'I', SKX_AT(TtmRecord, PER_STGNUM), 0, {}},
    {"TTM_FLAG", 'C', SKX_AT(TtmRecord, TTM_FLAG), 0, {}},
    {"PRF_STAT", 'C', SKX_AT(TtmRecord, PRF_STAT), 0, {}},
    {"PAR_STAT", 'C', SKX_AT(TtmRecord, PAR_STAT), 0, {}},
};

// By far the widest expansion here: 48 rows become 1089 fields, of which PRF_E@@J## alone gives 20
// x 15 = 300. Its first index fills '@@' and its second '##', so indexes 4 and 11 name PRF_E05J12.
// PRF_E@@DED has no member of its own. It lies in the eleventh cell of each PRF_EnnDnn row, 10 *
// sizeof(int16_t) = 20 bytes in, just past the ten cells that PRF_E@@D## stores, and steps by the
// same whole-row stride. The rows of PRF_EnnDnn must therefore keep at least eleven int16_t cells.
const MemberMap kPrfMaps[] = {
    {"PRF_ID", 'L', SKX_AT(PrfRecord, PRF_ID), 0, {}},
    {"PAR_ID", 'L', SKX_AT(PrfRecord, PAR_ID), 0, {}},
    {"SCP_ID", 'L', SKX_AT(PrfRecord, SCP_ID), 0, {}},
    {"PRF_STNUM", 'I', SKX_AT(PrfRecord, PRF_STNUM), 0, {}},
    {"PRF_STGNUM", 'I', SKX_AT(PrfRecord, PRF_STGNUM), 0, {}},
    {"PRF_PLACE", 'I', SKX_AT(PrfRecord, PRF_PLACE), 0, {}},
    {"PRF_INDEX", 'I', SKX_AT(PrfRecord, PRF_INDEX), 0, {}},
    {"PRF_STAT", 'C', SKX_AT(PrfRecord, PRF_STAT), 0, {}},
    {"PRF_POINTS", 'I', SKX_AT(PrfRecord, PRF_POINTS), 0, {}},
    {"PRF_M1TOT", 'I', SKX_AT(PrfRecord, PRF_M1TOT), 0, {}},
    {"PRF_M1RES", 'I', SKX_AT(PrfRecord, PRF_M1RES), 0, {}},
    {"PRF_M2TOT", 'I', SKX_AT(PrfRecord, PRF_M2TOT), 0, {}},
    {"PRF_M2RES", 'I', SKX_AT(PrfRecord, PRF_M2RES), 0, {}},
    {"PRF_LOCK", 'I', SKX_AT(PrfRecord, PRF_LOCK), 0, {}},
    {"PRF_PTCE@@", 'S', SKX_AT(PrfRecord, PRF_PTCEnn), SKX_STRIDE(PrfRecord::PRF_PTCEnn[0]), {{20, SKX_STRIDE(PrfRecord::PRF_PTCEnn[0]), Numbering::Plain}}},
    {"PRF_PNAE@@", 'S', SKX_AT(PrfRecord, PRF_PNAEnn), SKX_STRIDE(PrfRecord::PRF_PNAEnn[0]), {{20, SKX_STRIDE(PrfRecord::PRF_PNAEnn[0]), Numbering::Plain}}},
    {"PRF_PNWE@@", 'S', SKX_AT(PrfRecord, PRF_PNWEnn), SKX_STRIDE(PrfRecord::PRF_PNWEnn[0]), {{20, SKX_STRIDE(PrfRecord::PRF_PNWEnn[0]), Numbering::Plain}}},
    {"PRF_PTOSKA", 'I', SKX_AT(PrfRecord, PRF_PTOSKA), 0, {}},
    {"PRF_INAE@@", 'S', SKX_AT(PrfRecord, PRF_INAEnn), SKX_STRIDE(PrfRecord::PRF_INAEnn[0]), {{20, SKX_STRIDE(PrfRecord::PRF_INAEnn[0]), Numbering::Plain}}},
    {"PRF_XNAE@@", 'S', SKX_AT(PrfRecord, PRF_XNAEnn), SKX_STRIDE(PrfRecord::PRF_XNAEnn[0]), {{20, SKX_STRIDE(PrfRecord::PRF_XNAEnn[0]), Numbering::Plain}}},
    {"PRF_XTCE@@", 'S', SKX_AT(PrfRecord, PRF_XTCEnn), SKX_STRIDE(PrfRecord::PRF_XTCEnn[0]), {{20, SKX_STRIDE(PrfRecord::PRF_XTCEnn[0]), Numbering::Plain}}},
    {"PRF_XCFE@@", 'C', SKX_AT(PrfRecord, PRF_XCFEnn), 0, {{20, SKX_STRIDE(PrfRecord::PRF_XCFEnn[0]), Numbering::Plain}}},
    {"PRF_XBVE@@", 'I', SKX_AT(PrfRecord, PRF_XBVEnn), 0, {{20, SKX_STRIDE(PrfRecord::PRF_XBVEnn[0]), Numbering::Plain}}},
    {"PRF_E@@J##", 'I', SKX_AT(PrfRecord, PRF_EnnJnn), 0, {{20, SKX_STRIDE(PrfRecord::PRF_EnnJnn[0]), Numbering::Plain}, {15, SKX_STRIDE(PrfRecord::PRF_EnnJnn[0][0]), Numbering::Plain}}},
    {"PRF_E@@PNL", 'I', SKX_AT(PrfRecord, PRF_EnnPNL), 0, {{20, SKX_STRIDE(PrfRecord::PRF_EnnPNL[0]), Numbering::Plain}}},
    {"PRF_E@@RES", 'I', SKX_AT(PrfRecord, PRF_EnnRES), 0, {{20, SKX_STRIDE(PrfRecord::PRF_EnnRES[0]), Numbering::Plain}}},
    {"PRF_E@@HLF", 'I', SKX_AT(PrfRecord, PRF_EnnHLF), 0, {{20, SKX_STRIDE(PrfRecord::PRF_EnnHLF[0]), Numbering::Plain}}},
    {"PRF_C@@J##", 'I', SKX_AT(PrfRecord, PRF_CnnJnn), 0, {{10, SKX_STRIDE(PrfRecord::PRF_CnnJnn[0]), Numbering::Plain}, {16, SKX_STRIDE(PrfRecord::PRF_CnnJnn[0][0]), Numbering::Plain}}},
    {"PRF_C@@PNL", 'I', SKX_AT(PrfRecord, PRF_CnnPNL), 0, {{10, SKX_STRIDE(PrfRecord::PRF_CnnPNL[0]), Numbering::Plain}}},
    {"PRF_C@@RES", 'I', SKX_AT(PrfRecord, PRF_CnnRES), 0, {{10, SKX_STRIDE(PrfRecord::PRF_CnnRES[0]), Numbering::Plain}}},
    {"PRF_BONUSP", 'I', SKX_AT(PrfRecord, PRF_BONUSP), 0, {}},
    {"PRF_E@@BON", 'I', SKX_AT(PrfRecord, PRF_EnnBON), 0, {{20, SKX_STRIDE(PrfRecord::PRF_EnnBON[0]), Numbering::Plain}}},
    {"PRF_E@@JBO", 'I', SKX_AT(PrfRecord, PRF_EnnJBO), 0, {{20, SKX_STRIDE(PrfRecord::PRF_EnnJBO[0]), Numbering::Plain}}},
    {"PRF_DED@@", 'I', SKX_AT(PrfRecord, PRF_DEDnn), 0, {{17, SKX_STRIDE(PrfRecord::PRF_DEDnn[0]), Numbering::Plain}}},
    {"PRF_E@@D##", 'I', SKX_AT(PrfRecord, PRF_EnnDnn), 0, {{20, SKX_STRIDE(PrfRecord::PRF_EnnDnn[0]), Numbering::Plain}, {10, SKX_STRIDE(PrfRecord::PRF_EnnDnn[0][0]), Numbering::Plain}}},
    {"PRF_E@@DED", 'I', SKX_AT(PrfRecord, PRF_EnnDnn) + 10 * sizeof(int16_t), 0, {{20, SKX_STRIDE(PrfRecord::PRF_EnnDnn[0]), Numbering::Plain}}},
    {"PRF_D@@J##", 'I', SKX_AT(PrfRecord, PRF_DnnJnn), 0, {{3, SKX_STRIDE(PrfRecord::PRF_DnnJnn[0]), Numbering::Plain}, {15, SKX_STRIDE(PrfRecord::PRF_DnnJnn[0][0]), Numbering::Plain}}},
    {"PRF_E@@WBP", 'I', SKX_AT(PrfRecord, PRF_EnnWBP), 0, {{20, SKX_STRIDE(PrfRecord::PRF_EnnWBP[0]), Numbering::Plain}}},
    {"PRF_E@@INF", 'S', SKX_AT(PrfRecord, PRF_EnnINF), SKX_STRIDE(PrfRecord::PRF_EnnINF[0]), {{20, SKX_STRIDE(PrfRecord::PRF_EnnINF[0]), Numbering::Plain}}},
    {"PRF_PNEED@", 'I', SKX_AT(PrfRecord, PRF_PNEEDn), 0, {{3, SKX_STRIDE(PrfRecord::PRF_PNEEDn[0]), Numbering::Plain}}},
    {"PRF_STRTIM", 'T', SKX_AT(PrfRecord, PRF_STRTIM), 0, {}},
    {"PRF_DURTIM", 'T', SKX_AT(PrfRecord, PRF_DURTIM), 0, {}},
    {"PRF_JDGTIM", 'T', SKX_AT(PrfRecord, PRF_JDGTIM), 0, {}},
    {"PRF_PRETIM", 'T', SKX_AT(PrfRecord, PRF_PRETIM), 0, {}},
    {"PRF_QUALIF", 'I', SKX_AT(PrfRecord, PRF_QUALIF), 0, {}},
    {"PRF_AGE", 'S', SKX_AT(PrfRecord, PRF_AGE), SKX_STRIDE(PrfRecord::PRF_AGE), {}},
    {"PRF_DANCE", 'C', SKX_AT(PrfRecord, PRF_DANCE), 0, {}},
    {"PRF_RJORD", 'S', SKX_AT(PrfRecord, PRF_RJORD), SKX_STRIDE(PrfRecord::PRF_RJORD), {}},
};

// Two families of names differ only in their last letter: PCT_S@NAME, PCT_R@NAME and PCT_PLNAME
// are 'S' texts, while PCT_S@NAMA, PCT_R@NAMA and PCT_PLNAMA are 'I' values in members of their
// own. A row copied from one family to the other needs its letter and its text size changed as
// well as its name. The marker stands in mid-name, so index 3 of PCT_S@NAME gives PCT_S4NAME.
// Seven arrays with 24 elements and 69 single fields make 93.
const MemberMap kPctMaps[] = {
    {"PCT_ID", 'L', SKX_AT(PctRecord, PCT_ID), 0, {}},
    {"PCT_TYPE", 'S', SKX_AT(PctRecord, PCT_TYPE), SKX_STRIDE(PctRecord::PCT_TYPE), {}},
    {"PCT_AFUNCT", 'S', SKX_AT(PctRecord, PCT_AFUNCT), SKX_STRIDE(PctRecord::PCT_AFUNCT), {}},
    {"PCT_STAT", 'C', SKX_AT(PctRecord, PCT_STAT), 0, {}},
    {"PCT_EXTDT", 'S', SKX_AT(PctRecord, PCT_EXTDT), SKX_STRIDE(PctRecord::PCT_EXTDT), {}},
    {"PCT_REGNO", 'S', SKX_AT(PctRecord, PCT_REGNO), SKX_STRIDE(PctRecord::PCT_REGNO), {}},
    {"PCT_CNAME", 'S', SKX_AT(PctRecord, PCT_CNAME), SKX_STRIDE(PctRecord::PCT_CNAME), {}},
    {"PCT_SNAME", 'S', SKX_AT(PctRecord, PCT_SNAME), SKX_STRIDE(PctRecord::PCT_SNAME), {}},
    {"PCT_PLNAME", 'S', SKX_AT(PctRecord, PCT_PLNAME), SKX_STRIDE(PctRecord::PCT_PLNAME), {}},
    {"PCT_PSNAME", 'S', SKX_AT(PctRecord, PCT_PSNAME), SKX_STRIDE(PctRecord::PCT_PSNAME), {}},
    {"PCT_TLNAME", 'S', SKX_AT(PctRecord, PCT_TLNAME), SKX_STRIDE(PctRecord::PCT_TLNAME), {}},
    {"PCT_TSNAME", 'S', SKX_AT(PctRecord, PCT_TSNAME), SKX_STRIDE(PctRecord::PCT_TSNAME), {}},
    {"PCT_S@NAME", 'S', SKX_AT(PctRecord, PCT_SnNAME), SKX_STRIDE(PctRecord::PCT_SnNAME[0]), {{4, SKX_STRIDE(PctRecord::PCT_SnNAME[0]), Numbering::Plain}}},
    {"PCT_R@NAME", 'S', SKX_AT(PctRecord, PCT_RnNAME), SKX_STRIDE(PctRecord::PCT_RnNAME[0]), {{2, SKX_STRIDE(PctRecord::PCT_RnNAME[0]), Numbering::Plain}}},
    {"PCT_PPNAME", 'S', SKX_AT(PctRecord, PCT_PPNAME), SKX_STRIDE(PctRecord::PCT_PPNAME), {}},
    {"PCT_COANAM", 'S', SKX_AT(PctRecord, PCT_COANAM), SKX_STRIDE(PctRecord::PCT_COANAM), {}},
    {"PCT_CORNAM", 'S', SKX_AT(PctRecord, PCT_CORNAM), SKX_STRIDE(PctRecord::PCT_CORNAM), {}},
    {"PCT_SPMNAM", 'S', SKX_AT(PctRecord, PCT_SPMNAM), SKX_STRIDE(PctRecord::PCT_SPMNAM), {}},
    {"PCT_FSMNAM", 'S', SKX_AT(PctRecord, PCT_FSMNAM), SKX_STRIDE(PctRecord::PCT_FSMNAM), {}},
    {"PCT_ODRYT@", 'I', SKX_AT(PctRecord, PCT_ODRYTn), 0, {{5, SKX_STRIDE(PctRecord::PCT_ODRYTn[0]), Numbering::Plain}}},
    {"PCT_ODMUS@", 'S', SKX_AT(PctRecord, PCT_ODMUSn), SKX_STRIDE(PctRecord::PCT_ODMUSn[0]), {{5, SKX_STRIDE(PctRecord::PCT_ODMUSn[0]), Numbering::Plain}}},
    {"PCT_COMENT", 'S', SKX_AT(PctRecord, PCT_COMENT), SKX_STRIDE(PctRecord::PCT_COMENT), {}},
    {"PCT_CLBID", 'L', SKX_AT(PctRecord, PCT_CLBID), 0, {}},
    {"PCT_CSNAM", 'S', SKX_AT(PctRecord, PCT_CSNAM), SKX_STRIDE(PctRecord::PCT_CSNAM), {}},
    {"PCT_NATID", 'L', SKX_AT(PctRecord, PCT_NATID), 0, {}},
    {"PCT_NAT", 'S', SKX_AT(PctRecord, PCT_NAT), SKX_STRIDE(PctRecord::PCT_NAT), {}},
    {"PCT_STATE", 'S', SKX_AT(PctRecord, PCT_STATE), SKX_STRIDE(PctRecord::PCT_STATE), {}},
    {"PCT_GENDER", 'C', SKX_AT(PctRecord, PCT_GENDER), 0, {}},
    {"PCT_ALREP", 'I', SKX_AT(PctRecord, PCT_ALREP), 0, {}},
    {"PCT_TITLE", 'S', SKX_AT(PctRecord, PCT_TITLE), SKX_STRIDE(PctRecord::PCT_TITLE), {}},
    {"PCT_GNAME", 'S', SKX_AT(PctRecord, PCT_GNAME), SKX_STRIDE(PctRecord::PCT_GNAME), {}},
    {"PCT_GNAMEI", 'S', SKX_AT(PctRecord, PCT_GNAMEI), SKX_STRIDE(PctRecord::PCT_GNAMEI), {}},
    {"PCT_FNAME", 'S', SKX_AT(PctRecord, PCT_FNAME), SKX_STRIDE(PctRecord::PCT_FNAME), {}},
    {"PCT_FNAMEC", 'S', SKX_AT(PctRecord, PCT_FNAMEC), SKX_STRIDE(PctRecord::PCT_FNAMEC), {}},
    {"PCT_BDAY", 'S', SKX_AT(PctRecord, PCT_BDAY), SKX_STRIDE(PctRecord::PCT_BDAY), {}},
    {"PCT_HEIGHM", 'S', SKX_AT(PctRecord, PCT_HEIGHM), SKX_STRIDE(PctRecord::PCT_HEIGHM), {}},
    {"PCT_HEIGHF", 'S', SKX_AT(PctRecord, PCT_HEIGHF), SKX_STRIDE(PctRecord::PCT_HEIGHF), {}},
    {"PCT_PCTID", 'L', SKX_AT(PctRecord, PCT_PCTID), 0, {}},
    {"PCT_PPCTID", 'L', SKX_AT(PctRecord, PCT_PPCTID), 0, {}},
    {"PCT_PCLBID", 'L', SKX_AT(PctRecord, PCT_PCLBID), 0, {}},
    {"PCT_PNATID", 'L', SKX_AT(PctRecord, PCT_PNATID), 0, {}},
    {"PCT_COA@ID", 'L', SKX_AT(PctRecord, PCT_COAnID), 0, {{2, SKX_STRIDE(PctRecord::PCT_COAnID[0]), Numbering::Plain}}},
    {"PCT_PALREP", 'I', SKX_AT(PctRecord, PCT_PALREP), 0, {}},
    {"PCT_PGNAME", 'S', SKX_AT(PctRecord, PCT_PGNAME), SKX_STRIDE(PctRecord::PCT_PGNAME), {}},
    {"PCT_PFNAMC", 'S', SKX_AT(PctRecord, PCT_PFNAMC), SKX_STRIDE(PctRecord::PCT_PFNAMC), {}},
    {"PCT_PBDAY", 'S', SKX_AT(PctRecord, PCT_PBDAY), SKX_STRIDE(PctRecord::PCT_PBDAY), {}},
    {"PCT_ACCSTA", 'C', SKX_AT(PctRecord, PCT_ACCSTA), 0, {}},
    {"PCT_IOCID", 'S', SKX_AT(PctRecord, PCT_IOCID), SKX_STRIDE(PctRecord::PCT_IOCID), {}},
    {"PCT_FEDID", 'S', SKX_AT(PctRecord, PCT_FEDID), SKX_STRIDE(PctRecord::PCT_FEDID), {}},
    {"PCT_REGNUM", 'S', SKX_AT(PctRecord, PCT_REGNUM), SKX_STRIDE(PctRecord::PCT_REGNUM), {}},
    {"PCT_WFNAME", 'S', SKX_AT(PctRecord, PCT_WFNAME), SKX_STRIDE(PctRecord::PCT_WFNAME), {}},
    {"PCT_WGNAME", 'S', SKX_AT(PctRecord, PCT_WGNAME), SKX_STRIDE(PctRecord::PCT_WGNAME), {}},
    {"PCT_INAME", 'S', SKX_AT(PctRecord, PCT_INAME), SKX_STRIDE(PctRecord::PCT_INAME), {}},
    {"PCT_RNAME", 'S', SKX_AT(PctRecord, PCT_RNAME), SKX_STRIDE(PctRecord::PCT_RNAME), {}},
    {"PCT_RESCIT", 'S', SKX_AT(PctRecord, PCT_RESCIT), SKX_STRIDE(PctRecord::PCT_RESCIT), {}},
    {"PCT_RESNAT", 'S', SKX_AT(PctRecord, PCT_RESNAT), SKX_STRIDE(PctRecord::PCT_RESNAT), {}},
    {"PCT_BIRCIT", 'S', SKX_AT(PctRecord, PCT_BIRCIT), SKX_STRIDE(PctRecord::PCT_BIRCIT), {}},
    {"PCT_BIRNAT", 'S', SKX_AT(PctRecord, PCT_BIRNAT), SKX_STRIDE(PctRecord::PCT_BIRNAT), {}},
    {"PCT_NAMUNI", 'S', SKX_AT(PctRecord, PCT_NAMUNI), SKX_STRIDE(PctRecord::PCT_NAMUNI), {}},
    {"PCT_SHNUNI", 'S', SKX_AT(PctRecord, PCT_SHNUNI), SKX_STRIDE(PctRecord::PCT_SHNUNI), {}},
    {"PCT_LOCUNI", 'S', SKX_AT(PctRecord, PCT_LOCUNI), SKX_STRIDE(PctRecord::PCT_LOCUNI), {}},
    {"PCT_ORGID", 'S', SKX_AT(PctRecord, PCT_ORGID), SKX_STRIDE(PctRecord::PCT_ORGID), {}},
    {"PCT_COMPOF", 'C', SKX_AT(PctRecord, PCT_COMPOF), 0, {}},
    {"PCT_IFCODE", 'S', SKX_AT(PctRecord, PCT_IFCODE), SKX_STRIDE(PctRecord::PCT_IFCODE), {}},
    {"PCT_MFUNID", 'S', SKX_AT(PctRecord, PCT_MFUNID), SKX_STRIDE(PctRecord::PCT_MFUNID), {}},
    {"PCT_MCATID", 'S', SKX_AT(PctRecord, PCT_MCATID), SKX_STRIDE(PctRecord::PCT_MCATID), {}},
    {"PCT_OFUNID", 'S', SKX_AT(PctRecord, PCT_OFUNID), SKX_STRIDE(PctRecord::PCT_OFUNID), {}},
    {"PCT_CURFLG", 'I', SKX_AT(PctRecord, PCT_CURFLG), 0, {}},
    {"PCT_S@NAMA", 'I', SKX_AT(PctRecord, PCT_SnNAMA), 0, {{4, SKX_STRIDE(PctRecord::PCT_SnNAMA[0]), Numbering::Plain}}},
    {"PCT_R@NAMA", 'I', SKX_AT(PctRecord, PCT_RnNAMA), 0, {{2, SKX_STRIDE(PctRecord::PCT_RnNAMA[0]), Numbering::Plain}}},
    {"PCT_PLNAMA", 'I', SKX_AT(PctRecord, PCT_PLNAMA), 0, {}},
    {"PCT_PSNAMA", 'I', SKX_AT(PctRecord, PCT_PSNAMA), 0, {}},
    {"PCT_TLNAMA", 'I', SKX_AT(PctRecord, PCT_TLNAMA), 0, {}},
    {"PCT_TSNAMA", 'I', SKX_AT(PctRecord, PCT_TSNAMA), 0, {}},
    {"PCT_FNAMA", 'I', SKX_AT(PctRecord, PCT_FNAMA), 0, {}},
    {"PCT_GNAMA", 'I', SKX_AT(PctRecord, PCT_GNAMA), 0, {}},
};

// In PCD_@EST# the text size is taken from [0][0], one text, and the first stride from [0], a row
// of three texts. Swapping them would let a single field spill over its two neighbours. The second
// index runs fastest, so the nine fields go PCD_1EST1, PCD_1EST2, PCD_1EST3, PCD_2EST1 and so on
// to PCD_3EST3.
const MemberMap kPcdMaps[] = {
    {"PCD_ID", 'L', SKX_AT(PcdRecord, PCD_ID), 0, {}},
    {"PCT_ID", 'L', SKX_AT(PcdRecord, PCT_ID), 0, {}},
    {"PCD_CATTYP", 'C', SKX_AT(PcdRecord, PCD_CATTYP), 0, {}},
    {"PCD_@EST#", 'S', SKX_AT(PcdRecord, PCD_nESTn), SKX_STRIDE(PcdRecord::PCD_nESTn[0][0]), {{3, SKX_STRIDE(PcdRecord::PCD_nESTn[0]), Numbering::Plain}, {3, SKX_STRIDE(PcdRecord::PCD_nESTn[0][0]), Numbering::Plain}}},
};

// Five text arrays of 2 x 20 give 200 of the 204 fields. For each of them the first block is
// finished before the second begins, PEL_1NAE01 to PEL_1NAE20 and then PEL_2NAE01 to PEL_2NAE20,
// and only then does PEL_@NWE## start. Both blocks lie in one PelRecord, so a whole-record
// transfer moves them together. PEL_ID is the id by which a record from a peer finds its row.
const MemberMap kPelMaps[] = {
    {"PEL_ID", 'L', SKX_AT(PelRecord, PEL_ID), 0, {}},
    {"PCT_ID", 'L', SKX_AT(PelRecord, PCT_ID), 0, {}},
    {"PEL_@CATYP", 'C', SKX_AT(PelRecord, PEL_nCATYP), 0, {{2, SKX_STRIDE(PelRecord::PEL_nCATYP[0]), Numbering::Plain}}},
    {"PEL_@NAE##", 'S', SKX_AT(PelRecord, PEL_nNAEnn), SKX_STRIDE(PelRecord::PEL_nNAEnn[0][0]), {{2, SKX_STRIDE(PelRecord::PEL_nNAEnn[0]), Numbering::Plain}, {20, SKX_STRIDE(PelRecord::PEL_nNAEnn[0][0]), Numbering::Plain}}},
    {"PEL_@NWE##", 'S', SKX_AT(PelRecord, PEL_nNWEnn), SKX_STRIDE(PelRecord::PEL_nNWEnn[0][0]), {{2, SKX_STRIDE(PelRecord::PEL_nNWEnn[0]), Numbering::Plain}, {20, SKX_STRIDE(PelRecord::PEL_nNWEnn[0][0]), Numbering::Plain}}},
    {"PEL_@NLE##", 'S', SKX_AT(PelRecord, PEL_nNLEnn), SKX_STRIDE(PelRecord::PEL_nNLEnn[0][0]), {{2, SKX_STRIDE(PelRecord::PEL_nNLEnn[0]), Numbering::Plain}, {20, SKX_STRIDE(PelRecord::PEL_nNLEnn[0][0]), Numbering::Plain}}},
    {"PEL_@TCE##", 'S', SKX_AT(PelRecord, PEL_nTCEnn), SKX_STRIDE(PelRecord::PEL_nTCEnn[0][0]), {{2, SKX_STRIDE(PelRecord::PEL_nTCEnn[0]), Numbering::Plain}, {20, SKX_STRIDE(PelRecord::PEL_nTCEnn[0][0]), Numbering::Plain}}},
    {"PEL_@TRA##", 'S', SKX_AT(PelRecord, PEL_nTRAnn), SKX_STRIDE(PelRecord::PEL_nTRAnn[0][0]), {{2, SKX_STRIDE(PelRecord::PEL_nTRAnn[0]), Numbering::Plain}, {20, SKX_STRIDE(PelRecord::PEL_nTRAnn[0][0]), Numbering::Plain}}},
};

// Two of the record's arrays are only partly stored. BST_PLACE is element 3 of BestPlaces and
// BST_SPLACE element 7, at bytes 6 and 14; BST_INDEX and BST_SINDEX take the same two elements of
// BestIndexes. The other elements have no row here, so they do not travel through this mapping.
// Both arrays must keep at least eight int16_t elements, and reordering them would silently change
// what the four columns hold. The eight-slot arrays number their fields right after the prefix, as
// in BST_1PBSCR.
const MemberMap kBstMaps[] = {
    {"BST_ID", 'L', SKX_AT(BstRecord, BST_ID), 0, {}},
    {"PCT_ID", 'L', SKX_AT(BstRecord, PCT_ID), 0, {}},
    {"BST_CATTYP", 'C', SKX_AT(BstRecord, BST_CATTYP), 0, {}},
    {"BST_@PBSCR", 'L', SKX_AT(BstRecord, BST_nPBSCR), 0, {{8, SKX_STRIDE(BstRecord::BST_nPBSCR[0]), Numbering::Plain}}},
    {"BST_@PBEVT", 'S', SKX_AT(BstRecord, BST_nPBEVT), SKX_STRIDE(BstRecord::BST_nPBEVT[0]), {{8, SKX_STRIDE(BstRecord::BST_nPBEVT[0]), Numbering::Plain}}},
    {"BST_@PBDAT", 'S', SKX_AT(BstRecord, BST_nPBDAT), SKX_STRIDE(BstRecord::BST_nPBDAT[0]), {{8, SKX_STRIDE(BstRecord::BST_nPBDAT[0]), Numbering::Plain}}},
    {"BST_PLACE", 'I', SKX_AT(BstRecord, BestPlaces) + 3 * sizeof(int16_t), 0, {}},
    {"BST_SPLACE", 'I', SKX_AT(BstRecord, BestPlaces) + 7 * sizeof(int16_t), 0, {}},
    {"BST_INDEX", 'I', SKX_AT(BstRecord, BestIndexes) + 3 * sizeof(int16_t), 0, {}},
    {"BST_SINDEX", 'I', SKX_AT(BstRecord, BestIndexes) + 7 * sizeof(int16_t), 0, {}},
    {"PCT_WSRANK", 'I', SKX_AT(BstRecord, PCT_WSRANK), 0, {}},
    {"PCT_WSPTS", 'I', SKX_AT(BstRecord, PCT_WSPTS), 0, {}},
};

// Some names exist both alone and numbered: PAR_STAT is one field, PAR_STAT@ adds PAR_STAT1 to
// PAR_STAT6, and PAR_INDEX and PAR_INDEX@ pair up in the same way. They lie in separate members,
// PAR_STAT and PAR_STATn, so writing one leaves the other alone. In PAR_ODRYTM the final M is a
// plain letter, not an index. PAR_TPOINT is 'L' although the PAR_POINT@ slots are 'I'. Seven
// arrays with 39 elements and 25 single fields make 64.
const MemberMap kParMaps[] = {
    {"PAR_ID", 'L', SKX_AT(ParRecord, PAR_ID), 0, {}},
    {"PCT_ID", 'L', SKX_AT(ParRecord, PCT_ID), 0, {}},
    {"CAT_ID", 'L', SKX_AT(ParRecord, CAT_ID), 0, {}},
    {"PAR_STAT", 'C', SKX_AT(ParRecord, PAR_STAT), 0, {}},
    {"PAR_GROUP", 'S', SKX_AT(ParRecord, PAR_GROUP), SKX_STRIDE(ParRecord::PAR_GROUP), {}},
    {"PAR_NAT", 'S', SKX_AT(ParRecord, PAR_NAT), SKX_STRIDE(ParRecord::PAR_NAT), {}},
    {"PAR_CLBID", 'L', SKX_AT(ParRecord, PAR_CLBID), 0, {}},
    {"PAR_PCLBID", 'L', SKX_AT(ParRecord, PAR_PCLBID), 0, {}},
    {"PAR_CSNAM", 'S', SKX_AT(ParRecord, PAR_CSNAM), SKX_STRIDE(ParRecord::PAR_CSNAM), {}},
    {"PAR_ENTNUM", 'I', SKX_AT(ParRecord, PAR_ENTNUM), 0, {}},
    {"PAR_POINT@", 'I', SKX_AT(ParRecord, PAR_POINTn), 0, {{6, SKX_STRIDE(ParRecord::PAR_POINTn[0]), Numbering::Plain}}},
    {"PAR_PLACE@", 'I', SKX_AT(ParRecord, PAR_PLACEn), 0, {{6, SKX_STRIDE(ParRecord::PAR_PLACEn[0]), Numbering::Plain}}},
    {"PAR_INDEX@", 'I', SKX_AT(ParRecord, PAR_INDEXn), 0, {{6, SKX_STRIDE(ParRecord::PAR_INDEXn[0]), Numbering::Plain}}},
    {"PAR_STAT@", 'C', SKX_AT(ParRecord, PAR_STATn), 0, {{6, SKX_STRIDE(ParRecord::PAR_STATn[0]), Numbering::Plain}}},
    {"PAR_IPLAC@", 'I', SKX_AT(ParRecord, PAR_IPLACn), 0, {{6, SKX_STRIDE(ParRecord::PAR_IPLACn[0]), Numbering::Plain}}},
    {"PAR_IINDX@", 'I', SKX_AT(ParRecord, PAR_IINDXn), 0, {{6, SKX_STRIDE(ParRecord::PAR_IINDXn[0]), Numbering::Plain}}},
    {"PAR_TPOINT", 'L', SKX_AT(ParRecord, PAR_TPOINT), 0, {}},
    {"PAR_TPLACE", 'I', SKX_AT(ParRecord, PAR_TPLACE), 0, {}},
    {"PAR_INDEX", 'I', SKX_AT(ParRecord, PAR_INDEX), 0, {}},
    {"PAR_ODRYT@", 'I', SKX_AT(ParRecord, PAR_ODRYTn), 0, {{3, SKX_STRIDE(ParRecord::PAR_ODRYTn[0]), Numbering::Plain}}},
    {"PAR_ODRYTM", 'S', SKX_AT(ParRecord, PAR_ODRYTM), SKX_STRIDE(ParRecord::PAR_ODRYTM), {}},
    {"PAR_FDNAME", 'S', SKX_AT(ParRecord, PAR_FDNAME), SKX_STRIDE(ParRecord::PAR_FDNAME), {}},
    {"PAR_WRANK", '0', SKX_AT(ParRecord, PAR_WRANK), 0, {}},
    {"PAR_WRANKR", '0', SKX_AT(ParRecord, PAR_WRANKR), 0, {}},
    {"PAR_DGROUP", 'I', SKX_AT(ParRecord, PAR_DGROUP), 0, {}},
    {"PAR_IDXWR", 'I', SKX_AT(ParRecord, PAR_IDXWR), 0, {}},
    {"PAR_IDXDL", 'I', SKX_AT(ParRecord, PAR_IDXDL), 0, {}},
    {"PAR_WSPTS", '0', SKX_AT(ParRecord, PAR_WSPTS), 0, {}},
    {"PAR_CSPTS", 'I', SKX_AT(ParRecord, PAR_CSPTS), 0, {}},
    {"PAR_NUMMOT", 'I', SKX_AT(ParRecord, PAR_NUMMOT), 0, {}},
    {"PAR_CSPSP", 'I', SKX_AT(ParRecord, PAR_CSPSP), 0, {}},
    {"PAR_CSPFP", 'I', SKX_AT(ParRecord, PAR_CSPFP), 0, {}},
};

// Much of this resembles kParMaps, but not letter for letter: PAT_TPOINT is 'I' where PAR_TPOINT
// is 'L', so a row taken over from there has to be checked against the member's type. PAT_WSPTS,
// PAT_WRANK and PAT_WRANKR use '0', as their PAR counterparts do. Only PAT_POINT@ is an array; its
// six slots bring the 14 rows to 19 fields.
const MemberMap kPatMaps[] = {
    {"PAT_ID", 'L', SKX_AT(PatRecord, PAT_ID), 0, {}},
    {"EVT_ID", 'L', SKX_AT(PatRecord, EVT_ID), 0, {}},
    {"PAT_STAT", 'C', SKX_AT(PatRecord, PAT_STAT), 0, {}},
    {"PAT_NAME", 'S', SKX_AT(PatRecord, PAT_NAME), SKX_STRIDE(PatRecord::PAT_NAME), {}},
    {"PAT_NAT", 'S', SKX_AT(PatRecord, PAT_NAT), SKX_STRIDE(PatRecord::PAT_NAT), {}},
    {"PAT_ENTNUM", 'I', SKX_AT(PatRecord, PAT_ENTNUM), 0, {}},
    {"PAT_TPOINT", 'I', SKX_AT(PatRecord, PAT_TPOINT), 0, {}},
    {"PAT_TPLACE", 'I', SKX_AT(PatRecord, PAT_TPLACE), 0, {}},
    {"PAT_TINDEX", 'I', SKX_AT(PatRecord, PAT_TINDEX), 0, {}},
    {"PAT_POINT@", 'I', SKX_AT(PatRecord, PAT_POINTn), 0, {{6, SKX_STRIDE(PatRecord::PAT_POINTn[0]), Numbering::Plain}}},
    {"PAT_WSPTS", '0', SKX_AT(PatRecord, PAT_WSPTS), 0, {}},
    {"PAT_WRANK", '0', SKX_AT(PatRecord, PAT_WRANK), 0, {}},
    {"PAT_WRANKR", '0', SKX_AT(PatRecord, PAT_WRANKR), 0, {}},
    {"PAT_IDXWR", 'I', SKX_AT(PatRecord, PAT_IDXWR), 0, {}},
};

// TEAM_ID is spelled with four letters before the underscore, unlike the other id fields of these
// tables, and has to match the column exactly. A name the table lacks gets position -1 in
// MappedFieldPositions.
const MemberMap kMotMaps[] = {
    {"MOT_ID", 'L', SKX_AT(MotRecord, MOT_ID), 0, {}},
    {"TEAM_ID", 'L', SKX_AT(MotRecord, TEAM_ID), 0, {}},
    {"PCT_ID", 'L', SKX_AT(MotRecord, PCT_ID), 0, {}},
    {"MOT_TYPE", 'C', SKX_AT(MotRecord, MOT_TYPE), 0, {}},
};

// TEC_SCPID@ has eight slots where CAT_SCPID@ has six, so a loop bound taken from one does not fit
// the other. TEC_SCPID1 to TEC_SCPID8 follow the 13 single fields, which makes 21 in all.
// TEC_QCRIT is 'C' and TEC_QNUM 'I', the same letters as SCP_QCRITI and SCP_QNUM.
const MemberMap kTecMaps[] = {
    {"TEC_ID", 'L', SKX_AT(TecRecord, TEC_ID), 0, {}},
    {"EVT_ID", 'L', SKX_AT(TecRecord, EVT_ID), 0, {}},
    {"TEC_NAME", 'S', SKX_AT(TecRecord, TEC_NAME), SKX_STRIDE(TecRecord::TEC_NAME), {}},
    {"TEC_TVNAME", 'S', SKX_AT(TecRecord, TEC_TVNAME), SKX_STRIDE(TecRecord::TEC_TVNAME), {}},
    {"TEC_EXTDT", 'S', SKX_AT(TecRecord, TEC_EXTDT), SKX_STRIDE(TecRecord::TEC_EXTDT), {}},
    {"TEC_REGNO", 'S', SKX_AT(TecRecord, TEC_REGNO), SKX_STRIDE(TecRecord::TEC_REGNO), {}},
    {"TEC_TYPE", 'C', SKX_AT(TecRecord, TEC_TYPE), 0, {}},
    {"TEC_MAXPTS", 'I', SKX_AT(TecRecord, TEC_MAXPTS), 0, {}},
    {"TEC_NENT", 'I', SKX_AT(TecRecord, TEC_NENT), 0, {}},
    {"TEC_NPAR", 'I', SKX_AT(TecRecord, TEC_NPAR), 0, {}},
    {"TEC_STAT", 'C', SKX_AT(TecRecord, TEC_STAT), 0, {}},
    {"TEC_QCRIT", 'C', SKX_AT(TecRecord, TEC_QCRIT), 0, {}},
    {"TEC_QNUM", 'I', SKX_AT(TecRecord, TEC_QNUM), 0, {}},
    {"TEC_SCPID@", 'L', SKX_AT(TecRecord, TEC_SCPIDn), 0, {{8, SKX_STRIDE(TecRecord::TEC_SCPIDn[0]), Numbering::Plain}}},
};

// Twelve arrays of eight slots give 96 of the 112 fields. In CTE_POIN2@ and CTE_PSTA2@ the 2
// belongs to the name and the slot follows it: index 0 gives CTE_POIN21 and index 7 CTE_POIN28,
// which are slots 1 and 8 of the second series, not 21 and 28. Spelling the series CTE_POINT2@
// would make names of eleven characters, one too many for a DBF column. CTE_STAT and CTE_STAT@ are
// different members, like PAR_STAT and PAR_STAT@.
const MemberMap kCteMaps[] = {
    {"CTE_ID", 'L', SKX_AT(CteRecord, CTE_ID), 0, {}},
    {"TEC_ID", 'L', SKX_AT(CteRecord, TEC_ID), 0, {}},
    {"PCT_ID", 'L', SKX_AT(CteRecord, PCT_ID), 0, {}},
    {"CTE_NAT", 'S', SKX_AT(CteRecord, CTE_NAT), SKX_STRIDE(CteRecord::CTE_NAT), {}},
    {"CTE_STAT", 'C', SKX_AT(CteRecord, CTE_STAT), 0, {}},
    {"CTE_ENTNUM", 'I', SKX_AT(CteRecord, CTE_ENTNUM), 0, {}},
    {"CTE_TPOINT", 'I', SKX_AT(CteRecord, CTE_TPOINT), 0, {}},
    {"CTE_TPLACE", 'I', SKX_AT(CteRecord, CTE_TPLACE), 0, {}},
    {"CTE_TINDEX", 'I', SKX_AT(CteRecord, CTE_TINDEX), 0, {}},
    {"CTE_WSPTS", '0', SKX_AT(CteRecord, CTE_WSPTS), 0, {}},
    {"CTE_WRANK", '0', SKX_AT(CteRecord, CTE_WRANK), 0, {}},
    {"CTE_WRANKR", '0', SKX_AT(CteRecord, CTE_WRANKR), 0, {}},
    {"CTE_QUALIF", 'I', SKX_AT(CteRecord, CTE_QUALIF), 0, {}},
    {"CTE_ALRANK", 'I', SKX_AT(CteRecord, CTE_ALRANK), 0, {}},
    {"CTE_IDXWR", 'I', SKX_AT(CteRecord, CTE_IDXWR), 0, {}},
    {"CTE_POINT@", 'I', SKX_AT(CteRecord, CTE_POINTn), 0, {{8, SKX_STRIDE(CteRecord::CTE_POINTn[0]), Numbering::Plain}}},
    {"CTE_POIN2@", 'I', SKX_AT(CteRecord, CTE_POIN2n), 0, {{8, SKX_STRIDE(CteRecord::CTE_POIN2n[0]), Numbering::Plain}}},
    {"CTE_PLACE@", 'I', SKX_AT(CteRecord, CTE_PLACEn), 0, {{8, SKX_STRIDE(CteRecord::CTE_PLACEn[0]), Numbering::Plain}}},
    {"CTE_INDEX@", 'I', SKX_AT(CteRecord, CTE_INDEXn), 0, {{8, SKX_STRIDE(CteRecord::CTE_INDEXn[0]), Numbering::Plain}}},
    {"CTE_STAT@", 'C', SKX_AT(CteRecord, CTE_STATn), 0, {{8, SKX_STRIDE(CteRecord::CTE_STATn[0]), Numbering::Plain}}},
    {"CTE_IPLAC@", 'I', SKX_AT(CteRecord, CTE_IPLACn), 0, {{8, SKX_STRIDE(CteRecord::CTE_IPLACn[0]), Numbering::Plain}}},
    {"CTE_IINDX@", 'I', SKX_AT(CteRecord, CTE_IINDXn), 0, {{8, SKX_STRIDE(CteRecord::CTE_IINDXn[0]), Numbering::Plain}}},
    {"CTE_IPOIN@", 'I', SKX_AT(CteRecord, CTE_IPOINn), 0, {{8, SKX_STRIDE(CteRecord::CTE_IPOINn[0]), Numbering::Plain}}},
    {"CTE_CATR@", 'L', SKX_AT(CteRecord, CTE_CATRn), 0, {{8, SKX_STRIDE(CteRecord::CTE_CATRn[0]), Numbering::Plain}}},
    {"CTE_PSTAT@", 'I', SKX_AT(CteRecord, CTE_PSTATn), 0, {{8, SKX_STRIDE(CteRecord::CTE_PSTATn[0]), Numbering::Plain}}},
    {"CTE_PSTA2@", 'I', SKX_AT(CteRecord, CTE_PSTA2n), 0, {{8, SKX_STRIDE(CteRecord::CTE_PSTA2n[0]), Numbering::Plain}}},
    {"CTE_TEMID@", 'L', SKX_AT(CteRecord, CTE_TEMIDn), 0, {{8, SKX_STRIDE(CteRecord::CTE_TEMIDn[0]), Numbering::Plain}}},
    {"CTE_MODE", 'I', SKX_AT(CteRecord, CTE_MODE), 0, {}},
};

// Five 'L' ids come first, the record's own TEM_ID and four that bear the names of id fields in
// other tables. The rest are single values, so the 12 rows are 12 fields. Letters follow the
// member and not the ending of the name: TEM_SORT is 'I', while TTM_SORT is 'L' and ELM_SORT is an
// 'S' text.
const MemberMap kTemMaps[] = {
    {"TEM_ID", 'L', SKX_AT(TemRecord, TEM_ID), 0, {}},
    {"TEC_ID", 'L', SKX_AT(TemRecord, TEC_ID), 0, {}},
    {"PCT_ID", 'L', SKX_AT(TemRecord, PCT_ID), 0, {}},
    {"CTE_ID", 'L', SKX_AT(TemRecord, CTE_ID), 0, {}},
    {"PAR_ID", 'L', SKX_AT(TemRecord, PAR_ID), 0, {}},
    {"TEM_CATTYP", 'C', SKX_AT(TemRecord, TEM_CATTYP), 0, {}},
    {"TEM_ENTNUM", 'I', SKX_AT(TemRecord, TEM_ENTNUM), 0, {}},
    {"TEM_STAT", 'C', SKX_AT(TemRecord, TEM_STAT), 0, {}},
    {"TEM_QUALI", 'I', SKX_AT(TemRecord, TEM_QUALI), 0, {}},
    {"TEM_FINAL", 'I', SKX_AT(TemRecord, TEM_FINAL), 0, {}},
    {"TEM_SUB", 'I', SKX_AT(TemRecord, TEM_SUB), 0, {}},
    {"TEM_SORT", 'I', SKX_AT(TemRecord, TEM_SORT), 0, {}},
};

// Holds little more than ids: TEC_ID and CAT_ID name one row each of two other tables, and
// TCC_NWTEC is the single 'I' value stored beside them.
const MemberMap kTccMaps[] = {
    {"TCC_ID", 'L', SKX_AT(TccRecord, TCC_ID), 0, {}},
    {"TEC_ID", 'L', SKX_AT(TccRecord, TEC_ID), 0, {}},
    {"CAT_ID", 'L', SKX_AT(TccRecord, CAT_ID), 0, {}},
    {"TCC_NWTEC", 'I', SKX_AT(TccRecord, TCC_NWTEC), 0, {}},
};

// The order of ELM_VAL in memory is not the order of the column numbers. Elements 0 and 1 are
// ELM_VAL8 and ELM_VAL9, elements 2 to 8 are ELM_VAL1 to ELM_VAL7, and elements 9 and 10 are
// ELM_VAL10 and ELM_VAL11. ELM_VAL3, for example, is element 4, at byte 8 of the array. No
// numbering rule yields that sequence, so each element has its own row with no dimensions. Folding
// them into a pattern would shift values between columns. ELM_CALCBV is a separate member, not a
// twelfth element.
const MemberMap kElmMaps[] = {
    {"ELM_ID", 'L', SKX_AT(ElmRecord, ELM_ID), 0, {}},
    {"ELM_SORT", 'S', SKX_AT(ElmRecord, ELM_SORT), SKX_STRIDE(ElmRecord::ELM_SORT), {}},
    {"ELM_SNAME", 'S', SKX_AT(ElmRecord, ELM_SNAME), SKX_STRIDE(ElmRecord::ELM_SNAME), {}},
    {"ELM_SNAMWL", 'S', SKX_AT(ElmRecord, ELM_SNAMWL), SKX_STRIDE(ElmRecord::ELM_SNAMWL), {}},
    {"ELM_NAME", 'S', SKX_AT(ElmRecord, ELM_NAME), SKX_STRIDE(ElmRecord::ELM_NAME), {}},
    {"ELM_NAMETV", 'S', SKX_AT(ElmRecord, ELM_NAMETV), SKX_STRIDE(ElmRecord::ELM_NAMETV), {}},
    {"ELM_GROUP", 'C', SKX_AT(ElmRecord, ELM_GROUP), 0, {}},
    {"ELM_GRPSYN", 'C', SKX_AT(ElmRecord, ELM_GRPSYN), 0, {}},
    {"ELM_TYPE", 'C', SKX_AT(ElmRecord, ELM_TYPE), 0, {}},
    {"ELM_CALCGR", 'C', SKX_AT(ElmRecord, ELM_CALCGR), 0, {}},
    {"ELM_VAL8", '2', SKX_AT(ElmRecord, ELM_VAL), 0, {}},
    {"ELM_VAL9", '2', SKX_AT(ElmRecord, ELM_VAL) + 1 * sizeof(int16_t), 0, {}},
    {"ELM_VAL1", '2', SKX_AT(ElmRecord, ELM_VAL) + 2 * sizeof(int16_t), 0, {}},
    {"ELM_VAL2", '2', SKX_AT(ElmRecord, ELM_VAL) + 3 * sizeof(int16_t), 0, {}},
    {"ELM_VAL3", '2', SKX_AT(ElmRecord, ELM_VAL) + 4 * sizeof(int16_t), 0, {}},
    {"ELM_VAL4", '2', SKX_AT(ElmRecord, ELM_VAL) + 5 * sizeof(int16_t), 0, {}},
    {"ELM_VAL5", '2', SKX_AT(ElmRecord, ELM_VAL) + 6 * sizeof(int16_t), 0, {}},
    {"ELM_VAL6", '2', SKX_AT(ElmRecord, ELM_VAL) + 7 * sizeof(int16_t), 0, {}},
    {"ELM_VAL7", '2', SKX_AT(ElmRecord, ELM_VAL) + 8 * sizeof(int16_t), 0, {}},
    {"ELM_VAL10", '2', SKX_AT(ElmRecord, ELM_VAL) + 9 * sizeof(int16_t), 0, {}},
    {"ELM_VAL11", '2', SKX_AT(ElmRecord, ELM_VAL) + 10 * sizeof(int16_t), 0, {}},
    {"ELM_CALCBV", '2', SKX_AT(ElmRecord, ELM_CALCBV), 0, {}},
};

// ELL_ELM_ID carries the table's own prefix, where most other tables keep the bare name of the id
// they refer to, as TCC does with CAT_ID. A lookup for ELM_ID finds no field in this mapping.
const MemberMap kEllMaps[] = {
    {"ELL_ID", 'L', SKX_AT(EllRecord, ELL_ID), 0, {}},
    {"ELL_ELM_ID", 'L', SKX_AT(EllRecord, ELL_ELM_ID), 0, {}},
    {"ELL_DETAIL", 'S', SKX_AT(EllRecord, ELL_DETAIL), SKX_STRIDE(EllRecord::ELL_DETAIL), {}},
};

// Two pairs of names are close enough to be confused. DGR_APPLYS and DGR_APPLY are separate 'S'
// texts, each with the size of its own member, and so are DGR_CODEL and DGR_CODENL. DGR_POINTS
// uses '1', the letter of PER_POINTS, and not the 'I' of PRF_POINTS, so its member cannot be
// handled like the PRF one. DGR_LOWEST and DGR_LOWEFP are 'C' and have no text size.
const MemberMap kDgrMaps[] = {
    {"DGR_ID", 'L', SKX_AT(DgrRecord, DGR_ID), 0, {}},
    {"DGR_SORT", 'S', SKX_AT(DgrRecord, DGR_SORT), SKX_STRIDE(DgrRecord::DGR_SORT), {}},
    {"DGR_NAME", 'S', SKX_AT(DgrRecord, DGR_NAME), SKX_STRIDE(DgrRecord::DGR_NAME), {}},
    {"DGR_DESC", 'S', SKX_AT(DgrRecord, DGR_DESC), SKX_STRIDE(DgrRecord::DGR_DESC), {}},
    {"DGR_CODEL", 'S', SKX_AT(DgrRecord, DGR_CODEL), SKX_STRIDE(DgrRecord::DGR_CODEL), {}},
    {"DGR_CODENL", 'S', SKX_AT(DgrRecord, DGR_CODENL), SKX_STRIDE(DgrRecord::DGR_CODENL), {}},
    {"DGR_APPLYS", 'S', SKX_AT(DgrRecord, DGR_APPLYS), SKX_STRIDE(DgrRecord::DGR_APPLYS), {}},
    {"DGR_APPLY", 'S', SKX_AT(DgrRecord, DGR_APPLY), SKX_STRIDE(DgrRecord::DGR_APPLY), {}},
    {"DGR_POINTS", '1', SKX_AT(DgrRecord, DGR_POINTS), 0, {}},
    {"DGR_LOWEST", 'C', SKX_AT(DgrRecord, DGR_LOWEST), 0, {}},
    {"DGR_LOWEFP", 'C', SKX_AT(DgrRecord, DGR_LOWEFP), 0, {}},
};

// CAT_TYPE and SCP_TYPE have the names and the 'C' letter of the columns in kCatMaps and kScpMaps,
// but they are this table's own copies inside WbgRecord. Changing a CAT or SCP row does not touch
// them. WBG_ID is also the last part of two longer names, SCP_WBG_ID and WBP_WBG_ID.
const MemberMap kWbgMaps[] = {
    {"WBG_ID", 'L', SKX_AT(WbgRecord, WBG_ID), 0, {}},
    {"WBG_NAME", 'S', SKX_AT(WbgRecord, WBG_NAME), SKX_STRIDE(WbgRecord::WBG_NAME), {}},
    {"WBG_EXTDT", 'S', SKX_AT(WbgRecord, WBG_EXTDT), SKX_STRIDE(WbgRecord::WBG_EXTDT), {}},
    {"WBG_REGNO", 'S', SKX_AT(WbgRecord, WBG_REGNO), SKX_STRIDE(WbgRecord::WBG_REGNO), {}},
    {"CAT_TYPE", 'C', SKX_AT(WbgRecord, CAT_TYPE), 0, {}},
    {"SCP_TYPE", 'C', SKX_AT(WbgRecord, SCP_TYPE), 0, {}},
};

// ELM_TYPE is an 'S' text here but a 'C' value in kElmMaps, so the two cannot be compared or
// copied as if they had one type; ELM_GROUP and ELM_CALCGR are 'C' in both. WBP_NUM, WBP_NUM2 and
// WBP_NUM3 are three members, not an array. A numbered pattern would call the first one WBP_NUM1,
// a different column name. ELM_WOLVL is 'I' and has no row in kElmMaps despite its prefix.
const MemberMap kWbpMaps[] = {
    {"WBP_ID", 'L', SKX_AT(WbpRecord, WBP_ID), 0, {}},
    {"WBP_WBG_ID", 'L', SKX_AT(WbpRecord, WBP_WBG_ID), 0, {}},
    {"WBP_RNAME", 'S', SKX_AT(WbpRecord, WBP_RNAME), SKX_STRIDE(WbpRecord::WBP_RNAME), {}},
    {"WBP_PRIO", 'I', SKX_AT(WbpRecord, WBP_PRIO), 0, {}},
    {"ELM_GROUP", 'C', SKX_AT(WbpRecord, ELM_GROUP), 0, {}},
    {"ELM_TYPE", 'S', SKX_AT(WbpRecord, ELM_TYPE), SKX_STRIDE(WbpRecord::ELM_TYPE), {}},
    {"ELM_CALCGR", 'C', SKX_AT(WbpRecord, ELM_CALCGR), 0, {}},
    {"ELM_SNAME", 'S', SKX_AT(WbpRecord, ELM_SNAME), SKX_STRIDE(WbpRecord::ELM_SNAME), {}},
    {"ELM_WOLVL", 'I', SKX_AT(WbpRecord, ELM_WOLVL), 0, {}},
    {"WBP_NUM", 'I', SKX_AT(WbpRecord, WBP_NUM), 0, {}},
    {"WBP_NUM2", 'I', SKX_AT(WbpRecord, WBP_NUM2), 0, {}},
    {"WBP_NUM3", 'I', SKX_AT(WbpRecord, WBP_NUM3), 0, {}},
    {"WBP_COND", 'S', SKX_AT(WbpRecord, WBP_COND), SKX_STRIDE(WbpRecord::WBP_COND), {}},
    {"WBP_RTYPE", 'I', SKX_AT(WbpRecord, WBP_RTYPE), 0, {}},
    {"WBP_RLEVEL", 'I', SKX_AT(WbpRecord, WBP_RLEVEL), 0, {}},
    {"WBP_EXTDT", 'S', SKX_AT(WbpRecord, WBP_EXTDT), SKX_STRIDE(WbpRecord::WBP_EXTDT), {}},
    {"WBP_REGNO", 'S', SKX_AT(WbpRecord, WBP_REGNO), SKX_STRIDE(WbpRecord::WBP_REGNO), {}},
};

// CVM_FROM and CVM_TO each take the size of their own member, so one may be lengthened without the
// other. CVT_ID is an id whose code, CVT, has no entry in kMappings, so FindRecordMapping("CVT")
// returns null.
const MemberMap kCvmMaps[] = {
    {"CVM_ID", 'L', SKX_AT(CvmRecord, CVM_ID), 0, {}},
    {"CVT_ID", 'L', SKX_AT(CvmRecord, CVT_ID), 0, {}},
    {"CVM_FROM", 'S', SKX_AT(CvmRecord, CVM_FROM), SKX_STRIDE(CvmRecord::CVM_FROM), {}},
    {"CVM_TO", 'S', SKX_AT(CvmRecord, CVM_TO), SKX_STRIDE(CvmRecord::CVM_TO), {}},
};

// The digits in NAT_SN10 and NAT_SN15 are part of the names. Neither pattern has a marker nor a
// dimension, so MapFieldName returns them unchanged. Apart from NAT_ID the rows are 'S' texts,
// each with the size of its own member, which keeps a long name from running into the next member
// when the sizes differ.
const MemberMap kNatMaps[] = {
    {"NAT_ID", 'L', SKX_AT(NatRecord, NAT_ID), 0, {}},
    {"NAT_QEV", 'S', SKX_AT(NatRecord, NAT_QEV), SKX_STRIDE(NatRecord::NAT_QEV), {}},
    {"NAT_SORT", 'S', SKX_AT(NatRecord, NAT_SORT), SKX_STRIDE(NatRecord::NAT_SORT), {}},
    {"NAT_NAME", 'S', SKX_AT(NatRecord, NAT_NAME), SKX_STRIDE(NatRecord::NAT_NAME), {}},
    {"NAT_NAMX", 'S', SKX_AT(NatRecord, NAT_NAMX), SKX_STRIDE(NatRecord::NAT_NAMX), {}},
    {"NAT_ISO", 'S', SKX_AT(NatRecord, NAT_ISO), SKX_STRIDE(NatRecord::NAT_ISO), {}},
    {"NAT_TV", 'S', SKX_AT(NatRecord, NAT_TV), SKX_STRIDE(NatRecord::NAT_TV), {}},
    {"NAT_LOGO", 'S', SKX_AT(NatRecord, NAT_LOGO), SKX_STRIDE(NatRecord::NAT_LOGO), {}},
    {"NAT_IOC", 'S', SKX_AT(NatRecord, NAT_IOC), SKX_STRIDE(NatRecord::NAT_IOC), {}},
    {"NAT_SN10", 'S', SKX_AT(NatRecord, NAT_SN10), SKX_STRIDE(NatRecord::NAT_SN10), {}},
    {"NAT_SN15", 'S', SKX_AT(NatRecord, NAT_SN15), SKX_STRIDE(NatRecord::NAT_SN15), {}},
};

// EVT_ID and PCT_ID tie a row to two other tables, while OPE_NAT and OPE_SNAME are texts held in
// this record itself. A change to the PCT row therefore does not reach them through this mapping.
const MemberMap kOpeMaps[] = {
    {"OPE_ID", 'L', SKX_AT(OpeRecord, OPE_ID), 0, {}},
    {"OPE_TYPE", 'C', SKX_AT(OpeRecord, OPE_TYPE), 0, {}},
    {"EVT_ID", 'L', SKX_AT(OpeRecord, EVT_ID), 0, {}},
    {"PCT_ID", 'L', SKX_AT(OpeRecord, PCT_ID), 0, {}},
    {"OPE_NAT", 'S', SKX_AT(OpeRecord, OPE_NAT), SKX_STRIDE(OpeRecord::OPE_NAT), {}},
    {"OPE_SNAME", 'S', SKX_AT(OpeRecord, OPE_SNAME), SKX_STRIDE(OpeRecord::OPE_SNAME), {}},
};

// Three ids stand beside three 'I' values with similar names: EVT_ID, CAT_ID and SCP_ID are 'L',
// OOU_EVT, OOU_CAT and OOU_SCP are 'I'. OOU_CAT_TY is a further 'C' value. The OOU_IS fields are
// 'I' as well, not 'C', so their members have the wider type. OOU_VERSIO and OOU_WNVERS are texts,
// whereas OOU_REVISE is 'I'. Only OOU_NOTE@ is an array; its two texts bring the 26 rows to 27
// fields.
const MemberMap kOouMaps[] = {
    {"OOU_ID", 'L', SKX_AT(OouRecord, OOU_ID), 0, {}},
    {"EVT_ID", 'L', SKX_AT(OouRecord, EVT_ID), 0, {}},
    {"CAT_ID", 'L', SKX_AT(OouRecord, CAT_ID), 0, {}},
    {"SCP_ID", 'L', SKX_AT(OouRecord, SCP_ID), 0, {}},
    {"OOU_EVT", 'I', SKX_AT(OouRecord, OOU_EVT), 0, {}},
    {"OOU_CAT", 'I', SKX_AT(OouRecord, OOU_CAT), 0, {}},
    {"OOU_SCP", 'I', SKX_AT(OouRecord, OOU_SCP), 0, {}},
    {"OOU_CAT_TY", 'C', SKX_AT(OouRecord, OOU_CAT_TY), 0, {}},
    {"OOU_SUBLVL", 'I', SKX_AT(OouRecord, OOU_SUBLVL), 0, {}},
    {"OOU_TEAM", 'I', SKX_AT(OouRecord, OOU_TEAM), 0, {}},
    {"OOU_SORT", 'S', SKX_AT(OouRecord, OOU_SORT), SKX_STRIDE(OouRecord::OOU_SORT), {}},
    {"OOU_NAME", 'S', SKX_AT(OouRecord, OOU_NAME), SKX_STRIDE(OouRecord::OOU_NAME), {}},
    {"OOU_ISPDF", 'I', SKX_AT(OouRecord, OOU_ISPDF), 0, {}},
    {"OOU_ISXML", 'I', SKX_AT(OouRecord, OOU_ISXML), 0, {}},
    {"OOU_ISCIS", 'I', SKX_AT(OouRecord, OOU_ISCIS), 0, {}},
    {"OOU_ISWNPA", 'I', SKX_AT(OouRecord, OOU_ISWNPA), 0, {}},
    {"OOU_ISOBS", 'I', SKX_AT(OouRecord, OOU_ISOBS), 0, {}},
    {"OOU_TEST", 'I', SKX_AT(OouRecord, OOU_TEST), 0, {}},
    {"OOU_REVISE", 'I', SKX_AT(OouRecord, OOU_REVISE), 0, {}},
    {"OOU_ORISID", 'S', SKX_AT(OouRecord, OOU_ORISID), SKX_STRIDE(OouRecord::OOU_ORISID), {}},
    {"OOU_MGTYPE", 'S', SKX_AT(OouRecord, OOU_MGTYPE), SKX_STRIDE(OouRecord::OOU_MGTYPE), {}},
    {"OOU_VERSIO", 'S', SKX_AT(OouRecord, OOU_VERSIO), SKX_STRIDE(OouRecord::OOU_VERSIO), {}},
    {"OOU_CORREC", 'S', SKX_AT(OouRecord, OOU_CORREC), SKX_STRIDE(OouRecord::OOU_CORREC), {}},
    {"OOU_NOTE@", 'S', SKX_AT(OouRecord, OOU_NOTEn), SKX_STRIDE(OouRecord::OOU_NOTEn[0]), {{2, SKX_STRIDE(OouRecord::OOU_NOTEn[0]), Numbering::Plain}}},
    {"OOU_WNVERS", 'S', SKX_AT(OouRecord, OOU_WNVERS), SKX_STRIDE(OouRecord::OOU_WNVERS), {}},
    {"OOU_COMMT", 'S', SKX_AT(OouRecord, OOU_COMMT), SKX_STRIDE(OouRecord::OOU_COMMT), {}},
};

// Eight arrays share one length, 15, so slot i names one column in each: index 0 is JEV_JID01,
// JEV_JNAT01, JEV_TES01 and so on. A change to the count has to be made in all eight rows and in
// the record. The arrays are sent one after another, not slot by slot. SCP_JID@@ has 22 slots, so
// a copy from there into JEV_JID@@ has to stop at 15. With seven single fields the total is 127.
const MemberMap kJevMaps[] = {
    {"JEV_ID", 'L', SKX_AT(JevRecord, JEV_ID), 0, {}},
    {"PAR_ID", 'L', SKX_AT(JevRecord, PAR_ID), 0, {}},
    {"SCP_ID", 'L', SKX_AT(JevRecord, SCP_ID), 0, {}},
    {"JEV_STNUM", 'I', SKX_AT(JevRecord, JEV_STNUM), 0, {}},
    {"JEV_STGNUM", 'I', SKX_AT(JevRecord, JEV_STGNUM), 0, {}},
    {"JEV_PLACE", 'I', SKX_AT(JevRecord, JEV_PLACE), 0, {}},
    {"JEV_INDEX", 'I', SKX_AT(JevRecord, JEV_INDEX), 0, {}},
    {"JEV_JID@@", 'L', SKX_AT(JevRecord, JEV_JIDnn), 0, {{15, SKX_STRIDE(JevRecord::JEV_JIDnn[0]), Numbering::Plain}}},
    {"JEV_JNAT@@", 'S', SKX_AT(JevRecord, JEV_JNATnn), SKX_STRIDE(JevRecord::JEV_JNATnn[0]), {{15, SKX_STRIDE(JevRecord::JEV_JNATnn[0]), Numbering::Plain}}},
    {"JEV_TES@@", 'I', SKX_AT(JevRecord, JEV_TESnn), 0, {{15, SKX_STRIDE(JevRecord::JEV_TESnn[0]), Numbering::Plain}}},
    {"JEV_TCS@@", 'I', SKX_AT(JevRecord, JEV_TCSnn), 0, {{15, SKX_STRIDE(JevRecord::JEV_TCSnn[0]), Numbering::Plain}}},
    {"JEV_TSS@@", 'I', SKX_AT(JevRecord, JEV_TSSnn), 0, {{15, SKX_STRIDE(JevRecord::JEV_TSSnn[0]), Numbering::Plain}}},
    {"JEV_TEP@@", 'I', SKX_AT(JevRecord, JEV_TEPnn), 0, {{15, SKX_STRIDE(JevRecord::JEV_TEPnn[0]), Numbering::Plain}}},
    {"JEV_TCP@@", 'I', SKX_AT(JevRecord, JEV_TCPnn), 0, {{15, SKX_STRIDE(JevRecord::JEV_TCPnn[0]), Numbering::Plain}}},
    {"JEV_TSP@@", 'I', SKX_AT(JevRecord, JEV_TSPnn), 0, {{15, SKX_STRIDE(JevRecord::JEV_TSPnn[0]), Numbering::Plain}}},
};

// The index order is the reverse of the PRF table. Here the J number is the first index and the E
// number the second, so indexes 11 and 4 name JES_J12E05, whereas PRF_E05J12 is reached with 4 and
// 11. Code that moves values between the two must swap its loops, not only the names. The second
// count also varies: 20 for E, 10 for C and 3 for D. The arrays ending in E hold 20 and their C
// partners 10, as with JES_MINE@@ and JES_MINC@@. The 26 rows make 732 fields.
const MemberMap kJesMaps[] = {
    {"JES_ID", 'L', SKX_AT(JesRecord, JES_ID), 0, {}},
    {"PAR_ID", 'L', SKX_AT(JesRecord, PAR_ID), 0, {}},
    {"SCP_ID", 'L', SKX_AT(JesRecord, SCP_ID), 0, {}},
    {"JES_STNUM", 'I', SKX_AT(JesRecord, JES_STNUM), 0, {}},
    {"JES_STGNUM", 'I', SKX_AT(JesRecord, JES_STGNUM), 0, {}},
    {"JES_PLACE", 'I', SKX_AT(JesRecord, JES_PLACE), 0, {}},
    {"JES_INDEX", 'I', SKX_AT(JesRecord, JES_INDEX), 0, {}},
    {"JES_J@@E##", 'I', SKX_AT(JesRecord, JES_JnnEnn), 0, {{15, SKX_STRIDE(JesRecord::JES_JnnEnn[0]), Numbering::Plain}, {20, SKX_STRIDE(JesRecord::JES_JnnEnn[0][0]), Numbering::Plain}}},
    {"JES_J@@C##", 'I', SKX_AT(JesRecord, JES_JnnCnn), 0, {{15, SKX_STRIDE(JesRecord::JES_JnnCnn[0]), Numbering::Plain}, {10, SKX_STRIDE(JesRecord::JES_JnnCnn[0][0]), Numbering::Plain}}},
    {"JES_J@@D##", 'I', SKX_AT(JesRecord, JES_JnnDnn), 0, {{15, SKX_STRIDE(JesRecord::JES_JnnDnn[0]), Numbering::Plain}, {3, SKX_STRIDE(JesRecord::JES_JnnDnn[0][0]), Numbering::Plain}}},
    {"JES_JDED@@", 'I', SKX_AT(JesRecord, JES_JDEDnn), 0, {{3, SKX_STRIDE(JesRecord::JES_JDEDnn[0]), Numbering::Plain}}},
    {"JES_J@@TES", 'I', SKX_AT(JesRecord, JES_JnnTES), 0, {{15, SKX_STRIDE(JesRecord::JES_JnnTES[0]), Numbering::Plain}}},
    {"JES_J@@TCS", 'I', SKX_AT(JesRecord, JES_JnnTCS), 0, {{15, SKX_STRIDE(JesRecord::JES_JnnTCS[0]), Numbering::Plain}}},
    {"JES_J@@TSS", 'I', SKX_AT(JesRecord, JES_JnnTSS), 0, {{15, SKX_STRIDE(JesRecord::JES_JnnTSS[0]), Numbering::Plain}}},
    {"JES_D@@NAM", 'S', SKX_AT(JesRecord, JES_DnnNAM), SKX_STRIDE(JesRecord::JES_DnnNAM[0]), {{17, SKX_STRIDE(JesRecord::JES_DnnNAM[0]), Numbering::Plain}}},
    {"JES_D@@VAL", 'I', SKX_AT(JesRecord, JES_DnnVAL), 0, {{17, SKX_STRIDE(JesRecord::JES_DnnVAL[0]), Numbering::Plain}}},
    {"JES_D@@COU", 'I', SKX_AT(JesRecord, JES_DnnCOU), 0, {{17, SKX_STRIDE(JesRecord::JES_DnnCOU[0]), Numbering::Plain}}},
    {"JES_E@@DED", 'I', SKX_AT(JesRecord, JES_EnnDED), 0, {{20, SKX_STRIDE(JesRecord::JES_EnnDED[0]), Numbering::Plain}}},
    {"JES_MINE@@", 'I', SKX_AT(JesRecord, JES_MINEnn), 0, {{20, SKX_STRIDE(JesRecord::JES_MINEnn[0]), Numbering::Plain}}},
    {"JES_MINC@@", 'I', SKX_AT(JesRecord, JES_MINCnn), 0, {{10, SKX_STRIDE(JesRecord::JES_MINCnn[0]), Numbering::Plain}}},
    {"JES_CASE@@", 'S', SKX_AT(JesRecord, JES_CASEnn), SKX_STRIDE(JesRecord::JES_CASEnn[0]), {{20, SKX_STRIDE(JesRecord::JES_CASEnn[0]), Numbering::Plain}}},
    {"JES_CASC@@", 'S', SKX_AT(JesRecord, JES_CASCnn), SKX_STRIDE(JesRecord::JES_CASCnn[0]), {{10, SKX_STRIDE(JesRecord::JES_CASCnn[0]), Numbering::Plain}}},
    {"JES_GOAV@@", 'I', SKX_AT(JesRecord, JES_GOAVnn), 0, {{20, SKX_STRIDE(JesRecord::JES_GOAVnn[0]), Numbering::Plain}}},
    {"JES_CRAV@@", 'I', SKX_AT(JesRecord, JES_CRAVnn), 0, {{10, SKX_STRIDE(JesRecord::JES_CRAVnn[0]), Numbering::Plain}}},
    {"JES_ELBO@@", 'I', SKX_AT(JesRecord, JES_ELBOnn), 0, {{20, SKX_STRIDE(JesRecord::JES_ELBOnn[0]), Numbering::Plain}}},
    {"JES_NOTEFL", 'S', SKX_AT(JesRecord, JES_NOTEFL), SKX_STRIDE(JesRecord::JES_NOTEFL), {}},
};

// The SlotDigit arrays have 11 elements in memory but only 10 columns. Indexes 0 to 8 are numbered
// 1 to 9, index 9 has no column and index 10 is numbered 0. So JE4_SCR@## gives JE4_SCR101 for
// indexes 0 and 0, nothing for first index 9, and JE4_SCR001 for 10 and 0. The eleventh element
// thereby fits the single digit the pattern leaves for it. In JE4_SNAM@@ the same rule pads to two
// digits, and index 10 is JE4_SNAM00. Leaving out index 9 makes 508 fields.
const MemberMap kJe4Maps[] = {
    {"JE4_ID", 'L', SKX_AT(Je4Record, JE4_ID), 0, {}},
    {"PAR_ID", 'L', SKX_AT(Je4Record, PAR_ID), 0, {}},
    {"SCP_ID", 'L', SKX_AT(Je4Record, SCP_ID), 0, {}},
    {"JE4_SNAM@@", 'S', SKX_AT(Je4Record, JE4_SNAMnn), SKX_STRIDE(Je4Record::JE4_SNAMnn[0]), {{11, SKX_STRIDE(Je4Record::JE4_SNAMnn[0]), Numbering::SlotDigit}}},
    {"JE4_STNUM", 'I', SKX_AT(Je4Record, JE4_STNUM), 0, {}},
    {"JE4_STGNUM", 'I', SKX_AT(Je4Record, JE4_STGNUM), 0, {}},
    {"JE4_SCORE", 'I', SKX_AT(Je4Record, JE4_SCORE), 0, {}},
    {"JE4_PLACE", 'I', SKX_AT(Je4Record, JE4_PLACE), 0, {}},
    {"JE4_INDEX", 'I', SKX_AT(Je4Record, JE4_INDEX), 0, {}},
    {"JE4_JID@@", 'L', SKX_AT(Je4Record, JE4_JIDnn), 0, {{15, SKX_STRIDE(Je4Record::JE4_JIDnn[0]), Numbering::Plain}}},
    {"JE4_JNAT@@", 'S', SKX_AT(Je4Record, JE4_JNATnn), SKX_STRIDE(Je4Record::JE4_JNATnn[0]), {{15, SKX_STRIDE(Je4Record::JE4_JNATnn[0]), Numbering::Plain}}},
    {"JE4_SCR@##", 'I', SKX_AT(Je4Record, JE4_SCRnnn), 0, {{11, SKX_STRIDE(Je4Record::JE4_SCRnnn[0]), Numbering::SlotDigit}, {15, SKX_STRIDE(Je4Record::JE4_SCRnnn[0][0]), Numbering::Plain}}},
    {"JE4_DIFFV@", 'I', SKX_AT(Je4Record, JE4_DIFFVn), 0, {{11, SKX_STRIDE(Je4Record::JE4_DIFFVn[0]), Numbering::SlotDigit}}},
    {"JE4_DIF@##", 'I', SKX_AT(Je4Record, JE4_DIFnnn), 0, {{11, SKX_STRIDE(Je4Record::JE4_DIFnnn[0]), Numbering::SlotDigit}, {15, SKX_STRIDE(Je4Record::JE4_DIFnnn[0][0]), Numbering::Plain}}},
    {"JE4_HIL@##", 'I', SKX_AT(Je4Record, JE4_HILnnn), 0, {{11, SKX_STRIDE(Je4Record::JE4_HILnnn[0]), Numbering::SlotDigit}, {15, SKX_STRIDE(Je4Record::JE4_HILnnn[0][0]), Numbering::Plain}}},
};

// The 24 values from MES_M1 on are six groups of four, with the endings 1, 2, 3 and T. An index
// numbering can produce the digits but not the T, so each value has its own row and member. The
// leading letter T is a group too, which gives MES_T1 to MES_T3 and MES_TT. The BT names are
// shortened to fit ten characters: MES_INDXBT stands beside MES_INDEX. The 33 rows are 33 fields.
const MemberMap kMesMaps[] = {
    {"MES_ID", 'L', SKX_AT(MesRecord, MES_ID), 0, {}},
    {"EVT_ID", 'L', SKX_AT(MesRecord, EVT_ID), 0, {}},
    {"MES_RANK", 'I', SKX_AT(MesRecord, MES_RANK), 0, {}},
    {"MES_INDEX", 'I', SKX_AT(MesRecord, MES_INDEX), 0, {}},
    {"MES_TIER", 'I', SKX_AT(MesRecord, MES_TIER), 0, {}},
    {"MES_RANKBT", 'I', SKX_AT(MesRecord, MES_RANKBT), 0, {}},
    {"MES_INDXBT", 'I', SKX_AT(MesRecord, MES_INDXBT), 0, {}},
    {"MES_TIERBT", 'I', SKX_AT(MesRecord, MES_TIERBT), 0, {}},
    {"MES_NAT", 'S', SKX_AT(MesRecord, MES_NAT), SKX_STRIDE(MesRecord::MES_NAT), {}},
    {"MES_M1", 'I', SKX_AT(MesRecord, MES_M1), 0, {}},
    {"MES_M2", 'I', SKX_AT(MesRecord, MES_M2), 0, {}},
    {"MES_M3", 'I', SKX_AT(MesRecord, MES_M3), 0, {}},
    {"MES_MT", 'I', SKX_AT(MesRecord, MES_MT), 0, {}},
    {"MES_L1", 'I', SKX_AT(MesRecord, MES_L1), 0, {}},
    {"MES_L2", 'I', SKX_AT(MesRecord, MES_L2), 0, {}},
    {"MES_L3", 'I', SKX_AT(MesRecord, MES_L3), 0, {}},
    {"MES_LT", 'I', SKX_AT(MesRecord, MES_LT), 0, {}},
    {"MES_P1", 'I', SKX_AT(MesRecord, MES_P1), 0, {}},
    {"MES_P2", 'I', SKX_AT(MesRecord, MES_P2), 0, {}},
    {"MES_P3", 'I', SKX_AT(MesRecord, MES_P3), 0, {}},
    {"MES_PT", 'I', SKX_AT(MesRecord, MES_PT), 0, {}},
    {"MES_D1", 'I', SKX_AT(MesRecord, MES_D1), 0, {}},
    {"MES_D2", 'I', SKX_AT(MesRecord, MES_D2), 0, {}},
    {"MES_D3", 'I', SKX_AT(MesRecord, MES_D3), 0, {}},
    {"MES_DT", 'I', SKX_AT(MesRecord, MES_DT), 0, {}},
    {"MES_S1", 'I', SKX_AT(MesRecord, MES_S1), 0, {}},
    {"MES_S2", 'I', SKX_AT(MesRecord, MES_S2), 0, {}},
    {"MES_S3", 'I', SKX_AT(MesRecord, MES_S3), 0, {}},
    {"MES_ST", 'I', SKX_AT(MesRecord, MES_ST), 0, {}},
    {"MES_T1", 'I', SKX_AT(MesRecord, MES_T1), 0, {}},
    {"MES_T2", 'I', SKX_AT(MesRecord, MES_T2), 0, {}},
    {"MES_T3", 'I', SKX_AT(MesRecord, MES_T3), 0, {}},
    {"MES_TT", 'I', SKX_AT(MesRecord, MES_TT), 0, {}},
};

// The six single-letter values start with T, while in kMesMaps the T group comes last. Code that
// walks both tables must pair the values by name and not by position. NEN_IINDEX and NEN_NINDEX
// are two separate 'I' members that differ in one letter.
const MemberMap kNenMaps[] = {
    {"NEN_ID", 'L', SKX_AT(NenRecord, NEN_ID), 0, {}},
    {"EVT_ID", 'L', SKX_AT(NenRecord, EVT_ID), 0, {}},
    {"NEN_IINDEX", 'I', SKX_AT(NenRecord, NEN_IINDEX), 0, {}},
    {"NEN_NINDEX", 'I', SKX_AT(NenRecord, NEN_NINDEX), 0, {}},
    {"NEN_NAT", 'S', SKX_AT(NenRecord, NEN_NAT), SKX_STRIDE(NenRecord::NEN_NAT), {}},
    {"NEN_T", 'I', SKX_AT(NenRecord, NEN_T), 0, {}},
    {"NEN_M", 'I', SKX_AT(NenRecord, NEN_M), 0, {}},
    {"NEN_L", 'I', SKX_AT(NenRecord, NEN_L), 0, {}},
    {"NEN_P", 'I', SKX_AT(NenRecord, NEN_P), 0, {}},
    {"NEN_D", 'I', SKX_AT(NenRecord, NEN_D), 0, {}},
    {"NEN_S", 'I', SKX_AT(NenRecord, NEN_S), 0, {}},
};

// Not each field ending in VER is a text: CFG_DBFVER is 'L', whereas CFG_CALVER, CFG_ELVER and
// CFG_SELVER are 'S' with their own sizes. CFG_ELMOD is 'L' too, so it cannot be handled like the
// CFG_ELVER text before it.
const MemberMap kCfgMaps[] = {
    {"CFG_ID", 'L', SKX_AT(CfgRecord, CFG_ID), 0, {}},
    {"EVT_ID", 'L', SKX_AT(CfgRecord, EVT_ID), 0, {}},
    {"CFG_DBFVER", 'L', SKX_AT(CfgRecord, CFG_DBFVER), 0, {}},
    {"CFG_CALVER", 'S', SKX_AT(CfgRecord, CFG_CALVER), SKX_STRIDE(CfgRecord::CFG_CALVER), {}},
    {"CFG_ELVER", 'S', SKX_AT(CfgRecord, CFG_ELVER), SKX_STRIDE(CfgRecord::CFG_ELVER), {}},
    {"CFG_ELMOD", 'L', SKX_AT(CfgRecord, CFG_ELMOD), 0, {}},
    {"CFG_SELVER", 'S', SKX_AT(CfgRecord, CFG_SELVER), SKX_STRIDE(CfgRecord::CFG_SELVER), {}},
    {"CFG_RULSES", 'S', SKX_AT(CfgRecord, CFG_RULSES), SKX_STRIDE(CfgRecord::CFG_RULSES), {}},
};

// Arrays of 17 use JudgeColumn: indexes 0 to 13 are numbered 01 to 14 and indexes 14, 15 and 16
// become the letters S, R and A. PER_TOTL@@ thus runs from PER_TOTL01 to PER_TOTL14 and ends with
// PER_TOTLS, PER_TOTLR and PER_TOTLA. PER_MRK@## does the same behind its first index, so 0 and 16
// give PER_MRK1A. PER_SMK@## has only 14 columns and is numbered Plain. The PER_D arrays and
// PER_SPLAC@ have nine, the limit of one digit. The 29 rows make 248 fields.
const MemberMap kPerMaps[] = {
    {"PER_ID", 'L', SKX_AT(PerRecord, PER_ID), 0, {}},
    {"PAR_ID", 'L', SKX_AT(PerRecord, PAR_ID), 0, {}},
    {"SCP_ID", 'L', SKX_AT(PerRecord, SCP_ID), 0, {}},
    {"PER_STNUM", 'I', SKX_AT(PerRecord, PER_STNUM), 0, {}},
    {"PER_STGNUM", 'I', SKX_AT(PerRecord, PER_STGNUM), 0, {}},
    {"PER_PLACE", 'I', SKX_AT(PerRecord, PER_PLACE), 0, {}},
    {"PER_INDEX", 'I', SKX_AT(PerRecord, PER_INDEX), 0, {}},
    {"PER_POINTS", '1', SKX_AT(PerRecord, PER_POINTS), 0, {}},
    {"PER_MRK@##", '1', SKX_AT(PerRecord, PER_MRK), 0, {{5, SKX_STRIDE(PerRecord::PER_MRK[0]), Numbering::Plain}, {17, SKX_STRIDE(PerRecord::PER_MRK[0][0]), Numbering::JudgeColumn}}},
    {"PER_TOTL@@", '1', SKX_AT(PerRecord, PER_TOTL), 0, {{17, SKX_STRIDE(PerRecord::PER_TOTL[0]), Numbering::JudgeColumn}}},
    {"PER_PLAC@@", 'I', SKX_AT(PerRecord, PER_PLAC), 0, {{17, SKX_STRIDE(PerRecord::PER_PLAC[0]), Numbering::JudgeColumn}}},
    {"PER_PMAJO", 'I', SKX_AT(PerRecord, PER_PMAJO), 0, {}},
    {"PER_NMAJO", 'I', SKX_AT(PerRecord, PER_NMAJO), 0, {}},
    {"PER_QSMAJO", 'I', SKX_AT(PerRecord, PER_QSMAJO), 0, {}},
    {"PER_QSTOT", 'I', SKX_AT(PerRecord, PER_QSTOT), 0, {}},
    {"PER_LOCK", 'I', SKX_AT(PerRecord, PER_LOCK), 0, {}},
    {"PER_STRTIM", 'T', SKX_AT(PerRecord, PER_STRTIM), 0, {}},
    {"PER_DURTIM", 'T', SKX_AT(PerRecord, PER_DURTIM), 0, {}},
    {"PER_JDGTIM", 'T', SKX_AT(PerRecord, PER_JDGTIM), 0, {}},
    {"PER_MJP@##", 'I', SKX_AT(PerRecord, PER_MJP), 0, {{2, SKX_STRIDE(PerRecord::PER_MJP[0]), Numbering::Plain}, {17, SKX_STRIDE(PerRecord::PER_MJP[0][0]), Numbering::JudgeColumn}}},
    {"PER_MPLAC@", 'I', SKX_AT(PerRecord, PER_MPLACn), 0, {{2, SKX_STRIDE(PerRecord::PER_MPLACn[0]), Numbering::Plain}}},
    {"PER_MINDX@", 'I', SKX_AT(PerRecord, PER_MINDXn), 0, {{2, SKX_STRIDE(PerRecord::PER_MINDXn[0]), Numbering::Plain}}},
    {"PER_MINJPL", 'I', SKX_AT(PerRecord, PER_MINJPL), 0, {}},
    {"PER_MAXJPL", 'I', SKX_AT(PerRecord, PER_MAXJPL), 0, {}},
    {"PER_DMRK@#", '1', SKX_AT(PerRecord, PER_DMRK), 0, {{2, SKX_STRIDE(PerRecord::PER_DMRK[0]), Numbering::Plain}, {9, SKX_STRIDE(PerRecord::PER_DMRK[0][0]), Numbering::Plain}}},
    {"PER_DTOTL@", '1', SKX_AT(PerRecord, PER_DTOTLn), 0, {{9, SKX_STRIDE(PerRecord::PER_DTOTLn[0]), Numbering::Plain}}},
    {"PER_DPLAC@", 'I', SKX_AT(PerRecord, PER_DPLACn), 0, {{9, SKX_STRIDE(PerRecord::PER_DPLACn[0]), Numbering::Plain}}},
    {"PER_SMK@##", '1', SKX_AT(PerRecord, PER_SMK), 0, {{2, SKX_STRIDE(PerRecord::PER_SMK[0]), Numbering::Plain}, {14, SKX_STRIDE(PerRecord::PER_SMK[0][0]), Numbering::Plain}}},
    {"PER_SPLAC@", 'I', SKX_AT(PerRecord, PER_SPLACn), 0, {{9, SKX_STRIDE(PerRecord::PER_SPLACn[0]), Numbering::Plain}}},
};

// Builds an entry from one stem: Evt gives the text "EvtRecord", the size of EvtRecord, the array
// kEvtMaps and its length. Because std::size counts the rows, adding one needs no second edit. The
// code is passed separately, as the preprocessor cannot change the case of Evt, and nothing checks
// that the two agree: SKX_MAPPING("CAT", Evt) would compile and hand out the wrong layout. The
// Maps array must be defined above the list under the name the macro forms.
#define SKX_MAPPING(code, name) {code, #name "Record", sizeof(name##Record), k##name##Maps, std::size(k##name##Maps)}

// A new table needs its Maps array above and an entry here, or FindRecordMapping will not know its
// code. Codes have to be unique, since the search stops at the first match and a second entry
// would never be reached that way. The entries live as long as the program, and their addresses
// matter: the per-thread field lists in record_fields.cpp are keyed by the address of the mapping.
// Callers should therefore pass on a reference or pointer to the entry itself, because a copy
// would get a list of its own.
const RecordMapping kMappings[] = {
    SKX_MAPPING("EVT", Evt),
    SKX_MAPPING("CAT", Cat),
    SKX_MAPPING("SCP", Scp),
    SKX_MAPPING("TIM", Tim),
    SKX_MAPPING("TTM", Ttm),
    SKX_MAPPING("PRF", Prf),
    SKX_MAPPING("PCT", Pct),
    SKX_MAPPING("PCD", Pcd),
    SKX_MAPPING("PEL", Pel),
    SKX_MAPPING("BST", Bst),
    SKX_MAPPING("PAR", Par),
    SKX_MAPPING("PAT", Pat),
    SKX_MAPPING("MOT", Mot),
    SKX_MAPPING("TEC", Tec),
    SKX_MAPPING("CTE", Cte),
    SKX_MAPPING("TEM", Tem),
    SKX_MAPPING("TCC", Tcc),
    SKX_MAPPING("ELM", Elm),
    SKX_MAPPING("ELL", Ell),
    SKX_MAPPING("DGR", Dgr),
    SKX_MAPPING("WBG", Wbg),
    SKX_MAPPING("WBP", Wbp),
    SKX_MAPPING("CVM", Cvm),
    SKX_MAPPING("NAT", Nat),
    SKX_MAPPING("OPE", Ope),
    SKX_MAPPING("OOU", Oou),
    SKX_MAPPING("JEV", Jev),
    SKX_MAPPING("JES", Jes),
    SKX_MAPPING("JE4", Je4),
    SKX_MAPPING("MES", Mes),
    SKX_MAPPING("NEN", Nen),
    SKX_MAPPING("CFG", Cfg),
    SKX_MAPPING("PER", Per),
};

#undef SKX_MAPPING
#undef SKX_STRIDE
#undef SKX_AT

}  // namespace

// The span views the constant array in the order written above. The caller owns nothing, and the
// view stays valid for the rest of the program.
std::span<const RecordMapping> RecordMappings() { return kMappings; }

// The comparison is exact and case-sensitive: "PRF" is found, "prf" and "PRF " are not. The
// argument must be a zero-terminated string and not null, because strcmp reads it at once. A plain
// walk through the 33 entries does the search, so a caller that needs the same mapping for many
// rows does better to keep the pointer.
const RecordMapping* FindRecordMapping(const char* code) {
    for (const RecordMapping& layout : kMappings) {
        // The loop variable is a reference, so this is the address of the array entry and remains
        // valid after the return. With a copy in the loop it would point to a dead local.
        if (std::strcmp(layout.code, code) == 0) return &layout;
    }
    // An unknown or empty code ends here, so the result has to be tested before it is used.
    return nullptr;
}

namespace {

// The label of one index, or an empty text when that index is not stored.
std::string IndexLabel(const MapDim& dim, int index, size_t width) {
    // Catches negative indexes and those past the stored count, which keeps the letter lookup
    // below within its text. The empty result travels up through PutLabel and MapFieldName as an
    // empty field name, which WriteOutFields skips.
    if (index < 0 || index >= dim.stored) return {};
    // Array indexes start at 0 and column numbers at 1, so index 0 of SCP_JID@@ is SCP_JID01.
    int number = index + 1;
    // SlotDigit leaves one place without a column and numbers the place after it 0.
    if (dim.numbering == Numbering::SlotDigit) {
        // Index 9 is inside the stored count, yet it has no column. Its empty label removes the
        // whole field, for JE4_SCR@## with each of the 15 second indexes.
        if (index == 9) return {};
        // Indexes 0 to 8 become 1 to 9. Index 10, the last one JE4 stores, becomes 0 instead of
        // 11, so it still fits a single digit.
        number = index < 9 ? index + 1 : 0;
    } else if (dim.numbering == Numbering::JudgeColumn && index >= 14) {
        // The letter stands alone and is not padded, so it may be shorter than the marker run:
        // index 14 turns PER_PLAC@@ into PER_PLACS. "SRA" covers indexes 14 to 16 only, so a
        // JudgeColumn dimension must not store more than 17. Index 17 would already pick the
        // text's terminating zero as its label.
        return std::string(1, "SRA"[index - 14]);
    }
    // Reached by Plain numbers, by SlotDigit numbers and by the first 14 judge columns.
    std::string digits = std::to_string(number);
    // Pads on the left up to the length of the marker run: 7 in '@@' gives 07, 7 in '@' stays 7. A
    // number wider than the run is kept whole and lengthens the name, so 10 in a single '@' adds a
    // character. That is why the Plain arrays above with one marker character store nine elements
    // at most. The size test also guards the subtraction, which is unsigned and would wrap for a
    // longer number.
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// Replaces the run of the marker character in name by the label; false when
// the index is not stored.
bool PutLabel(std::string& name, char marker, const MapDim& dim, int index) {
    // Only the first run of the marker is replaced, so a pattern can use each marker character in
    // one place only. For PRF_E@@J## and '@' the run starts at position 5.
    size_t start = name.find(marker);
    // A pattern without the marker counts as done and keeps its name. Elements of such an array
    // would then all share one field name, so a row with a dimension needs the matching marker.
    if (start == std::string::npos) return true;
    size_t end = name.find_first_not_of(marker, start);
    // A run at the very end of the name has nothing after it, and the search returns npos. Without
    // this line the width would come out near the largest size_t, and padding the label to it
    // would throw. In PRF_E@@J## the '#' run starts at position 8 and ends at the length, 10, so
    // its width is 2.
    if (end == std::string::npos) end = name.size();
    // The length of the run is the width: two markers ask for two digits.
    std::string label = IndexLabel(dim, index, end - start);
    // name is still untouched at this point; the caller discards it and returns an empty text.
    if (label.empty()) return false;
    // The label may be shorter than the run, as with the judge letters, and the rest of the name
    // moves up. In EVT_TD@PID the part behind the marker stays in place.
    name.replace(start, end - start, label);
    return true;
}

}  // namespace

// Turns a pattern and zero-based indexes into a column name: PEL_@NAE## with 1 and 19 is
// PEL_2NAE20. An empty result means that this element has no column, either because an index is
// out of range or because the numbering leaves it out. Callers have to skip it, not look it up.
// For a row without dimensions both indexes are ignored, so 0 and 0 will do.
std::string MapFieldName(const MemberMap& map, int first, int second) {
    std::string name = map.pattern;
    // A count of 0 marks an unused dimension, and its index is not checked. '@' always belongs to
    // the first dimension and '#' to the second, wherever they stand in the pattern.
    if (map.dims[0].stored > 0 && !PutLabel(name, '@', map.dims[0], first)) return {};
    // The labels put in by the step before consist of digits or one of the letters S, R and A,
    // never of '#', so this search finds only the marker from the pattern. One missing index is
    // enough to drop the field: JE4_DIF@## with first index 9 has already returned, whatever the
    // second is.
    if (map.dims[1].stored > 0 && !PutLabel(name, '#', map.dims[1], second)) return {};
    return name;
}

}  // namespace skx::store
