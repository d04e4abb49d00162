// Officials, output definitions and the tables computed for reports: each table's list of
// fields, from which its record is generated here and its column list in tables.cpp, and the tags
// of its index. See columns.h and field_lists.h for how a list is written.
#pragma once

#include <cstdint>

#include "core/store/tables/columns.h"
#include "core/store/tables/field_lists.h"
#include "core/util/competition_counts.h"

namespace skx::store {

// OPE: officials of an event.
// clang-format off
#define SKX_OPE_FIELDS(X)              \
  X(1, FIELD, int32_t, OPE_ID, Num(8)) \
  X(2, FIELD, char, OPE_TYPE, Text(1)) \
  X(3, FIELD, int32_t, EVT_ID, Num(8)) \
  X(4, FIELD, int32_t, PCT_ID, Num(8)) \
  X(5, TEXT, OPE_NAT, 5)               \
  X(6, TEXT, OPE_SNAME, 8)             \
  /* end of SKX_OPE_FIELDS */
// clang-format on
struct OpeRecord {
  // Each list line becomes one member, in the order the lines are written; the row number is
  // dropped here and has no effect on the layout. TEXT adds a byte for the terminator, so OPE_NAT
  // takes 6 bytes for 5 characters and OPE_SNAME 9 for 8. OPE_TYPE is a single char without a
  // terminator and can't be passed as a C string. Notes inside a list have to be block comments:
  // the backslashes splice the list into one line, where a line comment would swallow the rows
  // after it.
  SKX_OPE_FIELDS(SKX_DECLARE)
};

// In the compound keys str() turns each number into eight right-aligned characters, so that +
// joins them instead of adding them. Event 12 with official 345 gives "      12     345". The
// blanks keep the order of the characters the same as that of the numbers, and a search key has to
// be padded in the same way. EVTSNAM appends the 8 characters of OPE_SNAME to the event, also 16
// in all. Field names in these expressions may be in either case.
inline constexpr TagDescription kOpeTags[] = {
    {"OPE_ID", "OPE_ID", " .not. deleted()", 20, 0},
    {"EVT_ID", "EVT_ID", " .not. deleted()", 0, 0},
    {"PCT_ID", "PCT_ID", " .not. deleted()", 0, 0},
    {"EVTOPE", "str(EVT_ID,8)+str(ope_id,8)", " .not. deleted()", 0, 0},
    {"OPE_IDX", "                OPE_ID", " .not. deleted()", 0, 0},
    {"EVTSNAM", "str(EVT_ID,8)+ope_sname", " .not. deleted()", 0, 0},
};

// OOU: output definitions.
// clang-format off
#define SKX_OOU_FIELDS(X)                                                     \
  X(1, FIELD, int32_t, OOU_ID, Num(8))                                        \
  X(2, FIELD, int32_t, EVT_ID, Num(8))                                        \
  X(3, FIELD, int32_t, CAT_ID, Num(8))                                        \
  X(4, FIELD, int32_t, SCP_ID, Num(8))                                        \
  X(5, FIELD, int16_t, OOU_EVT, Num(2))                                       \
  X(6, FIELD, int16_t, OOU_CAT, Num(2))                                       \
  X(7, FIELD, int16_t, OOU_SCP, Num(2))                                       \
  X(8, FIELD, char, OOU_CAT_TY, Text(1))                                      \
  X(9, FIELD, int16_t, OOU_SUBLVL, Num(2))                                    \
  X(28, FIELD, int16_t, OOU_TEAM, Num(2))                                     \
  X(10, TEXT, OOU_SORT, 8)                                                    \
  X(11, TEXT, OOU_NAME, 50)                                                   \
  X(12, FIELD, int16_t, OOU_ISPDF, Num(2))                                    \
  X(13, FIELD, int16_t, OOU_ISXML, Num(2))                                    \
  X(14, FIELD, int16_t, OOU_ISCIS, Num(2))                                    \
  X(15, FIELD, int16_t, OOU_ISWNPA, Num(2))                                   \
  X(16, FIELD, int16_t, OOU_ISOBS, Num(2))                                    \
  X(17, FIELD, int16_t, OOU_TEST, Num(2))                                     \
  X(18, FIELD, int16_t, OOU_REVISE, Num(2))                                   \
  X(19, TEXT, OOU_ORISID, 10)                                                 \
  X(20, TEXT, OOU_MGTYPE, 10)                                                 \
  X(21, TEXT, OOU_VERSIO, 4)                                                  \
  X(22, TEXT, OOU_CORREC, 4)                                                  \
  X(23, UNMAPPED, "OOU_WNCORR", Text(4))                                      \
  X(24, UNMAPPED, "OOU_WNFLAG", Text(1))                                      \
  /* Travels only in the change text of the database synchronisation */       \
  X(-, MEMBER, char, OOU_WNFLAG)                                              \
  X(25, ARRAY, char[2][256], OOU_NOTEn, "OOU_NOTE@", Text(255), Usual(), {2}) \
  X(26, TEXT, OOU_WNVERS, 4)                                                  \
  X(27, TEXT, OOU_COMMT, 255)                                                 \
  /* end of SKX_OOU_FIELDS */
// clang-format on
struct OouRecord {
  // OOU_TEAM follows OOU_SUBLVL in memory, although its row 28 puts it last in the file.
  // OOU_WNFLAG is in the list twice: the UNMAPPED line describes the file's field and declares
  // nothing, while the MEMBER line declares a char and describes no column. Nothing in the column
  // list connects the two, so code that needs the member has to fill it by other means.
  // OOU_NOTEn[0] holds OOU_NOTE1 and OOU_NOTEn[1] holds OOU_NOTE2, each with 255 characters and a
  // terminator.
  SKX_OOU_FIELDS(SKX_DECLARE)
};

// OOU_SORT is a text of 8 characters and sorts as text: "10" comes before "9", but " 9" before
// "10". EVT_ID, CAT_ID and SCP_ID have no tag, so the definitions of one event can't be looked up
// by a key here.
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

// The two compound tags hold the same pair in opposite orders, because a key can only be searched
// from its front. The first 8 characters of PAR_SCP find the rows of one PAR_ID, those of PER_SCPP
// the rows of one SCP_ID, and the full 16 characters find the pair in either tag.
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

// These are the tags of OBO with the table's own ID field exchanged. PAR_SCP and PER_SCPP have the
// same names and expressions in both tables, so a tag name says which index is meant only together
// with its table.
inline constexpr TagDescription kOjeTags[] = {
    {"OJE_ID", "OJE_ID", " .not. deleted()", 20, 0},
    {"PAR_SCP", "str(PAR_ID,8)+str(SCP_ID,8)", " .not. deleted()", 0, 0},
    {"PER_SCPP", "str(SCP_ID,8)+str(PAR_ID,8)", " .not. deleted()", 0, 0},
    {"OJE_IDX", "                OJE_ID", " .not. deleted()", 0, 0},
};

// JEV: judges' evaluation: scores and places by judge.
// clang-format off
#define SKX_JEV_FIELDS(X)                                                             \
  X(1, FIELD, int32_t, JEV_ID, Num(8))                                                \
  X(2, FIELD, int32_t, PAR_ID, Num(8))                                                \
  X(3, FIELD, int32_t, SCP_ID, Num(8))                                                \
  X(4, FIELD, int16_t, JEV_STNUM, Num(2))                                             \
  X(5, FIELD, int16_t, JEV_STGNUM, Num(2))                                            \
  X(6, FIELD, int16_t, JEV_PLACE, Num(2))                                             \
  X(7, FIELD, int16_t, JEV_INDEX, Num(2))                                             \
  X(8, ARRAY, int32_t[JUDGE_SLOTS], JEV_JIDnn, "JEV_JID@@", Num(8), Usual(), {15})    \
  X(9, ARRAY, char[JUDGE_SLOTS][6], JEV_JNATnn, "JEV_JNAT@@", Text(5), Usual(), {15}) \
  X(10, ARRAY, int16_t[JUDGE_SLOTS], JEV_TESnn, "JEV_TES@@", Num(5), Usual(), {15})   \
  X(12, ARRAY, int16_t[JUDGE_SLOTS], JEV_TCSnn, "JEV_TCS@@", Num(5), Usual(), {15})   \
  X(14, ARRAY, int16_t[JUDGE_SLOTS], JEV_TSSnn, "JEV_TSS@@", Num(5), Usual(), {15})   \
  X(11, ARRAY, int16_t[JUDGE_SLOTS], JEV_TEPnn, "JEV_TEP@@", Num(2), Usual(), {15})   \
  X(13, ARRAY, int16_t[JUDGE_SLOTS], JEV_TCPnn, "JEV_TCP@@", Num(2), Usual(), {15})   \
  X(15, ARRAY, int16_t[JUDGE_SLOTS], JEV_TSPnn, "JEV_TSP@@", Num(2), Usual(), {15})   \
  /* end of SKX_JEV_FIELDS */
// clang-format on
struct JevRecord {
  // In memory the three runs of Num(5) values come first and the three Num(2) runs after them,
  // while the rows interleave them in the file: TES 10, TEP 11, TCS 12, TCP 13, TSS 14, TSP 15.
  // Slot 0 of an array belongs to number 01, so JEV_TCS04 is JEV_TCSnn[3]. The runs are written as
  // 15 but the arrays are sized by JUDGE_SLOTS, so a change to one calls for a look at the other.
  // The list describes 7 single fields and 8 runs of 15, 127 fields in all.
  SKX_JEV_FIELDS(SKX_DECLARE)
};

// PAR_ID is a numeric key, whereas PAR_SCP is a text of 16 characters, so the two need different
// kinds of search value even to find the same PAR_ID. AJEV_ID and JEV_ID evaluate to the same key,
// as leading blanks don't change the value of an expression.
inline constexpr TagDescription kJevTags[] = {
    {"JEV_ID", "JEV_ID", " .not. deleted()", 20, 0},
    {"PAR_ID", "PAR_ID", " .not. deleted()", 0, 0},
    {"AJEV_ID", "                JEV_ID", " .not. deleted()", 0, 0},
    {"ASCP_ID", "                SCP_ID", " .not. deleted()", 0, 0},
    {"PAR_SCP", "str(PAR_ID,8)+str(SCP_ID,8)", " .not. deleted()", 0, 0},
    {"JEV_SCPP", "str(SCP_ID,8)+str(PAR_ID,8)", " .not. deleted()", 0, 0},
};

// JES: judges' evaluation: marks by judge with averages and deductions.
// clang-format off
#define SKX_JES_FIELDS(X)                                                                          \
  X(1, FIELD, int32_t, JES_ID, Num(8))                                                             \
  X(2, FIELD, int32_t, PAR_ID, Num(8))                                                             \
  X(3, FIELD, int32_t, SCP_ID, Num(8))                                                             \
  X(4, FIELD, int16_t, JES_STNUM, Num(2))                                                          \
  X(5, FIELD, int16_t, JES_STGNUM, Num(2))                                                         \
  X(6, FIELD, int16_t, JES_PLACE, Num(2))                                                          \
  X(7, FIELD, int16_t, JES_INDEX, Num(2))                                                          \
  /* [judge][element] */                                                                           \
  X(8, ARRAY, int16_t[JUDGE_SLOTS][PROGRAM_ELEMENTS], JES_JnnEnn, "JES_J##E@@", Num(2), Usual(), {20}, {15}) \
  /* [judge][component] */                                                                         \
  X(13, ARRAY, int16_t[JUDGE_SLOTS][PROGRAM_COMPONENTS], JES_JnnCnn, "JES_J##C@@", Num(5), Usual(), {10}, {15}) \
  X(25, GROUP, 2, 3)                                                                               \
  /* [judge][deduction] */                                                                         \
  X(26, ARRAY, int16_t[JUDGE_SLOTS][3], JES_JnnDnn, "JES_J##D@@", Num(5), Usual(), {}, {15})       \
  X(27, ARRAY, int16_t[3], JES_JDEDnn, "JES_JDED@@", Num(5), Usual())                              \
  X(18, ARRAY, int16_t[JUDGE_SLOTS], JES_JnnTES, "JES_J@@TES", Num(5), Usual(), {15})              \
  X(19, ARRAY, int16_t[JUDGE_SLOTS], JES_JnnTCS, "JES_J@@TCS", Num(5), Usual(), {15})              \
  X(20, ARRAY, int16_t[JUDGE_SLOTS], JES_JnnTSS, "JES_J@@TSS", Num(5), Usual(), {15})              \
  X(21, GROUP, 3, 17)                                                                              \
  X(22, ARRAY, char[DEDUCTION_SLOTS][51], JES_DnnNAM, "JES_D@@NAM", Text(50), Usual())             \
  X(23, ARRAY, int16_t[DEDUCTION_SLOTS], JES_DnnVAL, "JES_D@@VAL", Num(5), Usual())                \
  X(24, ARRAY, int16_t[DEDUCTION_SLOTS], JES_DnnCOU, "JES_D@@COU", Num(5), Usual())                \
  X(28, ARRAY, int16_t[PROGRAM_ELEMENTS], JES_EnnDED, "JES_E@@DED", Num(5), Usual(), {20})         \
  X(9, ARRAY, int16_t[PROGRAM_ELEMENTS], JES_MINEnn, "JES_MINE@@", Num(2), Usual(), {20})          \
  /* Components 1-10 of the 20 fields */                                                           \
  X(14, ARRAY, int16_t[PROGRAM_COMPONENTS], JES_MINCnn, "JES_MINC@@", Num(5), FirstNumbersOnly(), {20}) \
  X(10, ARRAY, char[PROGRAM_ELEMENTS][17], JES_CASEnn, "JES_CASE@@", Text(16), Usual(), {20})      \
  /* Components 1-10 of the 20 fields */                                                           \
  X(15, ARRAY, char[PROGRAM_COMPONENTS][17], JES_CASCnn, "JES_CASC@@", Text(16), FirstNumbersOnly(), {20}) \
  X(11, ARRAY, int16_t[PROGRAM_ELEMENTS], JES_GOAVnn, "JES_GOAV@@", Num(6), Usual(), {20})         \
  /* Components 1-10 of the 20 fields */                                                           \
  X(16, ARRAY, int16_t[PROGRAM_COMPONENTS], JES_CRAVnn, "JES_CRAV@@", Num(5), FirstNumbersOnly(), {20}) \
  X(17, UNMAPPED, "JES_J@@TEG", Num(5), {15})                                                      \
  X(12, ARRAY, int16_t[PROGRAM_ELEMENTS], JES_ELBOnn, "JES_ELBO@@", Num(6), Usual(), {20})         \
  X(29, TEXT, JES_NOTEFL, 16)                                                                      \
  /* end of SKX_JES_FIELDS */
// clang-format on
struct JesRecord {
  // Subscripts follow the order of the numbers in the name, while the run given first belongs to
  // the @ signs: in "JES_J##E@@" the {20} counts elements and the {15} judges, and JES_J03E07 is
  // JES_JnnEnn[2][6]. Row 25 repeats rows 26 and 27 for 3 deductions, so the file has JES_J01D01
  // to JES_J15D01, then JES_JDED01, then JES_J01D02. The empty braces in row 26 hold the place of
  // the outer run, which the group supplies. Row 21 likewise gives 17 times NAM, VAL and COU, 51
  // fields. Arrays with FirstNumbersOnly have no slot for components 11 to 20.
  SKX_JES_FIELDS(SKX_DECLARE)
};

// JES_SCPP starts with SCP_ID and so gathers the rows of one SCP_ID, ordered by PAR_ID; PAR_SCP
// does the reverse. JES_STNUM, JES_PLACE and JES_INDEX are in no key, so a reader that needs one
// of those orders has to sort the rows itself.
inline constexpr TagDescription kJesTags[] = {
    {"JES_ID", "JES_ID", " .not. deleted()", 20, 0},
    {"PAR_ID", "PAR_ID", " .not. deleted()", 0, 0},
    {"AJES_ID", "                JES_ID", " .not. deleted()", 0, 0},
    {"ASCP_ID", "                SCP_ID", " .not. deleted()", 0, 0},
    {"PAR_SCP", "str(PAR_ID,8)+str(SCP_ID,8)", " .not. deleted()", 0, 0},
    {"JES_SCPP", "str(SCP_ID,8)+str(PAR_ID,8)", " .not. deleted()", 0, 0},
};

// JE4: judges' evaluation: per-judge totals.
// clang-format off
#define SKX_JE4_FIELDS(X)                                                                          \
  X(1, FIELD, int32_t, JE4_ID, Num(8))                                                             \
  X(2, FIELD, int32_t, PAR_ID, Num(8))                                                             \
  X(3, FIELD, int32_t, SCP_ID, Num(8))                                                             \
  /* Slots 0-8 are the digits 1-9, slot 10 (the total) the digit 0; slot 9 lives only in memory */ \
  X(4, ARRAY, char[11][41], JE4_SNAMnn, "JE4_SNAM@@", Text(40), Usual(), {11, Numbering::SlotDigit}) \
  X(5, FIELD, int16_t, JE4_STNUM, Num(2))                                                          \
  X(6, FIELD, int16_t, JE4_STGNUM, Num(2))                                                         \
  X(7, FIELD, int16_t, JE4_SCORE, Num(5))                                                          \
  X(8, FIELD, int16_t, JE4_PLACE, Num(2))                                                          \
  X(9, FIELD, int16_t, JE4_INDEX, Num(2))                                                          \
  X(10, ARRAY, int32_t[JUDGE_SLOTS], JE4_JIDnn, "JE4_JID@@", Num(8), Usual(), {15})                \
  X(11, ARRAY, char[JUDGE_SLOTS][6], JE4_JNATnn, "JE4_JNAT@@", Text(5), Usual(), {15})             \
  /* [slot][judge], slots as JE4_SNAMnn */                                                         \
  X(12, ARRAY, int16_t[11][JUDGE_SLOTS], JE4_SCRnnn, "JE4_SCR@##", Num(5), Usual(), {11, Numbering::SlotDigit}, {15}) \
  /* Slots as JE4_SNAMnn */                                                                        \
  X(13, ARRAY, int16_t[11], JE4_DIFFVn, "JE4_DIFFV@", Num(5), Usual(), {11, Numbering::SlotDigit}) \
  /* [slot][judge], slots as JE4_SNAMnn */                                                         \
  X(14, ARRAY, int16_t[11][JUDGE_SLOTS], JE4_DIFnnn, "JE4_DIF@##", Num(5), Usual(), {11, Numbering::SlotDigit}, {15}) \
  /* [slot][judge], slots as JE4_SNAMnn */                                                         \
  X(15, ARRAY, int16_t[11][JUDGE_SLOTS], JE4_HILnnn, "JE4_HIL@##", Num(2), Usual(), {11, Numbering::SlotDigit}, {15}) \
  /* end of SKX_JE4_FIELDS */
// clang-format on
struct Je4Record {
  // With SlotDigit the digit in the name isn't simply the slot plus one at the end of the run:
  // JE4_DIFFV1 to JE4_DIFFV9 are slots 0 to 8 and JE4_DIFFV0 is slot 10. JE4_SCR304 is therefore
  // JE4_SCRnnn[2][3], and JE4_SCR015 is JE4_SCRnnn[10][14]. Slot 9 has no field, so 11 slots make
  // 10 fields, or 150 with 15 judges, and a value put there isn't stored. The comma inside {11,
  // Numbering::SlotDigit} splits the macro argument, which works only because both halves land in
  // the trailing arguments and are joined again.
  SKX_JE4_FIELDS(SKX_DECLARE)
};

// AJE4_ID and ASCP_ID index single numbers. PAR_SCP yields one 16-character text per row, for
// instance "      21       4" for PAR_ID 21 and SCP_ID 4. Nothing in these keys includes JE4_INDEX
// or JE4_PLACE.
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

// JPS_SORT is a single character, so the order of the JPS tag is that of character codes, and rows
// sharing a character aren't separated by the key. SCP_ID is a tag of its own, not joined with
// JPS_SORT: one tag gives the rows of one SCP_ID, the other the sort order, but neither gives
// both.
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

// Unlike JPS_SORT, PJS_SORT is a number of two digits, so 10 comes after 9. PJS_SORTA is in no
// key: where rows have the same PJS_SORT, the index doesn't put them in the order of PJS_SORTA.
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

// The fields of this table start with PRF_, not with the table's own name, and so do the
// expressions. Only the order PAR_ID before SCP_ID has a compound tag; the rows of one SCP_ID come
// from the numeric SCP_ID tag, which doesn't order them by PAR_ID.
inline constexpr TagDescription kPoacTags[] = {
    {"PRF_ID", "PRF_ID", " .not. deleted()", 20, 0},
    {"PAR_ID", "PAR_ID", " .not. deleted()", 0, 0},
    {"SCP_ID", "SCP_ID", " .not. deleted()", 0, 0},
    {"PAR_SCP", "str(PAR_ID,8)+str(SCP_ID,8)", " .not. deleted()", 0, 0},
};

// MES: medal table of an event.
// clang-format off
#define SKX_MES_FIELDS(X)                  \
  X(1, FIELD, int32_t, MES_ID, Num(8))     \
  X(2, FIELD, int32_t, EVT_ID, Num(8))     \
  X(3, FIELD, int16_t, MES_RANK, Num(2))   \
  X(4, FIELD, int16_t, MES_INDEX, Num(2))  \
  X(5, FIELD, int16_t, MES_TIER, Num(2))   \
  X(6, FIELD, int16_t, MES_RANKBT, Num(2)) \
  X(7, FIELD, int16_t, MES_INDXBT, Num(2)) \
  X(8, FIELD, int16_t, MES_TIERBT, Num(2)) \
  X(9, TEXT, MES_NAT, 5)                   \
  X(10, FIELD, int16_t, MES_M1, Num(2))    \
  X(11, FIELD, int16_t, MES_M2, Num(2))    \
  X(12, FIELD, int16_t, MES_M3, Num(2))    \
  X(13, FIELD, int16_t, MES_MT, Num(2))    \
  X(14, FIELD, int16_t, MES_L1, Num(2))    \
  X(15, FIELD, int16_t, MES_L2, Num(2))    \
  X(16, FIELD, int16_t, MES_L3, Num(2))    \
  X(17, FIELD, int16_t, MES_LT, Num(2))    \
  X(18, FIELD, int16_t, MES_P1, Num(2))    \
  X(19, FIELD, int16_t, MES_P2, Num(2))    \
  X(20, FIELD, int16_t, MES_P3, Num(2))    \
  X(21, FIELD, int16_t, MES_PT, Num(2))    \
  X(22, FIELD, int16_t, MES_D1, Num(2))    \
  X(23, FIELD, int16_t, MES_D2, Num(2))    \
  X(24, FIELD, int16_t, MES_D3, Num(2))    \
  X(25, FIELD, int16_t, MES_DT, Num(2))    \
  X(26, FIELD, int16_t, MES_S1, Num(2))    \
  X(27, FIELD, int16_t, MES_S2, Num(2))    \
  X(28, FIELD, int16_t, MES_S3, Num(2))    \
  X(29, FIELD, int16_t, MES_ST, Num(2))    \
  X(30, FIELD, int16_t, MES_T1, Num(2))    \
  X(31, FIELD, int16_t, MES_T2, Num(2))    \
  X(32, FIELD, int16_t, MES_T3, Num(2))    \
  X(33, FIELD, int16_t, MES_TT, Num(2))    \
  /* end of SKX_MES_FIELDS */
// clang-format on
struct MesRecord {
  // The lines stand in row order and each makes exactly one field, so here the order of the
  // members is also that of the 33 fields in the file. That holds only as long as a new line gets
  // the next row number and goes to the end. Apart from the two IDs and MES_NAT the members are
  // int16_t, and MES_NAT has 6 bytes for its 5 characters.
  SKX_MES_FIELDS(SKX_DECLARE)
};

// MES_ID is the only key. The rows of one event can't be looked up by EVT_ID, and neither MES_RANK
// nor MES_RANKBT gives an index order, so a reader has to select and sort by itself.
inline constexpr TagDescription kMesTags[] = {
    {"MES_ID", "MES_ID", " .not. deleted()", 20, 0},
};

// NEN: entries per nation of an event.
// clang-format off
#define SKX_NEN_FIELDS(X)                  \
  X(1, FIELD, int32_t, NEN_ID, Num(8))     \
  X(2, FIELD, int32_t, EVT_ID, Num(8))     \
  X(3, FIELD, int16_t, NEN_IINDEX, Num(2)) \
  X(4, FIELD, int16_t, NEN_NINDEX, Num(2)) \
  X(5, TEXT, NEN_NAT, 5)                   \
  X(6, FIELD, int16_t, NEN_T, Num(2))      \
  X(7, FIELD, int16_t, NEN_M, Num(2))      \
  X(8, FIELD, int16_t, NEN_L, Num(2))      \
  X(9, FIELD, int16_t, NEN_P, Num(2))      \
  X(10, FIELD, int16_t, NEN_D, Num(2))     \
  X(11, FIELD, int16_t, NEN_S, Num(2))     \
  /* end of SKX_NEN_FIELDS */
// clang-format on
struct NenRecord {
  // As in MesRecord, one line makes one field and the members are in file order, 11 in all.
  // NEN_IINDEX and NEN_NINDEX are separate members with their own fields, so setting one doesn't
  // update the other.
  SKX_NEN_FIELDS(SKX_DECLARE)
};

// There is no tag on EVT_ID or NEN_NAT. Finding the row of a nation in an event means going
// through the rows and comparing both fields.
inline constexpr TagDescription kNenTags[] = {
    {"NEN_ID", "NEN_ID", " .not. deleted()", 20, 0},
};

// MED: no record; the table is read by reports only.

inline constexpr Column kMedColumns[] = {
    {"SCP_ID", Num(4)},  {"PAR_ID", Num(4)},   {"MED_ID", Num(4)},
    {"MED_MED", Num(4)}, {"MED_SORT", Num(4)},
};

// The ID fields of this table have 4 digits, not the 8 used for IDs elsewhere in this header, so
// the largest number they hold is 9999. PAR_ID and SCP_ID have no tag here.
inline constexpr TagDescription kMedTags[] = {
    {"MED_ID", "MED_ID", " .not. deleted()", 20, 0},
};

// OQU: the output queue in the working folder, one report or file job per row, written by job
// writers outside the program and served by its output server.
// clang-format off
#define SKX_OQU_FIELDS(X)                                                       \
  X(1, FIELD, int32_t, OQU_ID, Num(8))                                          \
  X(2, FIELD, char, OQU_STAT, Text(1))                                          \
  X(3, TEXT, OQU_DATAD, 256)                                                    \
  X(4, FIELD, int32_t, EVT_ID, Num(8))                                          \
  X(5, FIELD, int32_t, CAT_ID, Num(8))                                          \
  X(6, FIELD, int32_t, SCP_ID, Num(8))                                          \
  X(7, FIELD, int16_t, OQU_RPID, Num(3))                                        \
  X(8, FIELD, int16_t, OQU_RPSID, Num(3))                                       \
  X(9, FIELD, int16_t, OQU_RPLVL, Num(1))                                       \
  X(10, FIELD, char, OQU_RPLANG, Text(1))                                       \
  X(11, FIELD, int16_t, OQU_VERSNO, Num(2))                                     \
  X(12, FIELD, int16_t, OQU_CORRNO, Num(2))                                     \
  X(13, FIELD, int16_t, OQU_TESTFL, Num(1))                                     \
  X(14, FIELD, int16_t, OQU_REVIFL, Num(1))                                     \
  X(15, FIELD, int16_t, OQU_HDRTYP, Num(1))                                     \
  X(16, TEXT, OQU_EXTDT, 96)                                                    \
  X(17, ARRAY, char[2][256], OQU_MSGLNn, "OQU_MSGLN@", Text(255), Usual(), {2}) \
  X(18, TEXT, OQU_RPFLAG, 10)                                                   \
  X(19, TEXT, OQU_RPFLG2, 10)                                                   \
  X(20, FIELD, int16_t, OQU_OPROC, Num(1))                                      \
  X(21, FIELD, char, OQU_ODEST, Text(1))                                        \
  X(22, FIELD, char, OQU_OPOSTP, Text(1))                                       \
  X(23, TEXT, OQU_OFILE, 128)                                                   \
  X(24, TEXT, OQU_OPRTN, 128)                                                   \
  X(25, TEXT, OQU_OXDATA, 128)                                                  \
  X(26, FIELD, int16_t, OQU_ONCOP, Num(2))                                      \
  X(27, FIELD, int16_t, OQU_OSTRTP, Num(2))                                     \
  X(28, FIELD, int16_t, OQU_OENDP, Num(2))                                      \
  X(29, FIELD, int16_t, OQU_RRECAL, Num(2))                                     \
  X(30, TEXT, OQU_RNAME, 127)                                                   \
  X(31, GROUP, 2, 10)                                                           \
  X(32, ARRAY, char[10][128], OQU_FMnnNA, "OQU_FM@@NA", Text(127), Usual())     \
  X(33, ARRAY, char[10][128], OQU_FMnnVA, "OQU_FM@@VA", Text(127), Usual())     \
  X(34, FIELD, int16_t, OQU_NODIAG, Num(1))                                     \
  X(35, FIELD, int32_t, TEC_ID, Num(8))                                         \
  /* end of SKX_OQU_FIELDS */
// clang-format on
struct OquRecord {
  // Programs outside this one fill the table, so a changed name, width or type has to be agreed
  // with them as well. Row 31 repeats rows 32 and 33 ten times, which puts the pairs side by side
  // in the file: OQU_FM01NA, OQU_FM01VA, OQU_FM02NA and so on. In memory they are two separate
  // arrays, and equal subscripts belong together: OQU_FMnnNA[1] goes with OQU_FMnnVA[1]. OQU_STAT,
  // OQU_RPLANG, OQU_ODEST and OQU_OPOSTP are single chars without a terminator.
  SKX_OQU_FIELDS(SKX_DECLARE)
};

// The OQU_STAT tag joins one status character with the ID in 8 places, 9 characters in all. Jobs
// of one status therefore stand together in the order of their IDs, and the status alone is enough
// to find the first of them. Changing OQU_STAT changes the key and moves the row within this tag,
// which matters to a loop that walks the tag while it updates jobs.
inline constexpr TagDescription kOquTags[] = {
    {"OQU_ID", "OQU_ID", " .not. deleted()", 0, 0},
    {"OQU_STAT", "OQU_STAT+str(OQU_ID,8)", " .not. deleted()", 0, 0},
};

}  // namespace skx::store

#include "core/store/tables/field_lists_end.h"
