// Events, categories, segments, time schedules and performances: each table's list of
// fields, from which its record is generated here and its column list in tables.cpp, and the tags
// of its index. See columns.h and field_lists.h for how a list is written.
#pragma once

#include <cstdint>

#include "core/store/tables/columns.h"
#include "core/store/tables/field_lists.h"
#include "core/util/competition_counts.h"

namespace skx::store {

// EVT: events.
// clang-format off
#define SKX_EVT_FIELDS(X)                                                     \
  X(1, FIELD, int32_t, EVT_ID, Num(8))                                        \
  X(2, TEXT, EVT_NAME, 50)                                                    \
  X(3, TEXT, EVT_LNAME, 50)                                                   \
  X(4, TEXT, EVT_SNAME, 10)                                                   \
  X(5, TEXT, EVT_PSPONS, 50)                                                  \
  X(6, FIELD, int32_t, EVT_REPPID, Num(8))                                    \
  X(7, ARRAY, int32_t[3], EVT_TDnPID, "EVT_TD@PID", Num(8), Usual(), {3})     \
  X(8, TEXT, EVT_PLACE, 50)                                                   \
  X(9, FIELD, char[9], EVT_BEGDAT, Date())                                    \
  X(10, FIELD, char[9], EVT_ENDDAT, Date())                                   \
  X(11, TEXT, EVT_R1NAM, 30)                                                  \
  X(12, TEXT, EVT_R1SIZE, 10)                                                 \
  X(13, TEXT, EVT_R1COND, 10)                                                 \
  X(14, FIELD, char, EVT_DJN, Text(1))                                        \
  X(15, ARRAY, char[3][31], EVT_TITLEn, "EVT_TITLE@", Text(30), Usual(), {3}) \
  X(16, FIELD, char, EVT_PLANG, Text(1))                                      \
  X(17, FIELD, char, EVT_TYPE, Text(1))                                       \
  X(18, FIELD, char, EVT_CMPTYP, Text(1))                                     \
  X(19, FIELD, char, EVT_STAT, Text(1))                                       \
  X(20, TEXT, EVT_NATTXT, 10)                                                 \
  X(21, TEXT, EVT_EXTDT, 34)                                                  \
  X(22, TEXT, EVT_REGNO, 34)                                                  \
  X(23, FIELD, char, EVT_CALCTM, Text(1))                                     \
  X(24, TEXT, EVT_NATION, 3)                                                  \
  /* end of SKX_EVT_FIELDS */
// clang-format on
struct EvtRecord {
  // The list is expanded in place, one entry after another, so members lie in list order and
  // moving an entry changes the struct's layout. In an ARRAY name, @ stands for the index counted
  // from 1: EVT_TD@PID with {3} gives EVT_TD1PID to EVT_TD3PID, held in EVT_TDnPID[0] to [2]. The
  // title array keeps one byte more than its column is wide, so Text(30) goes with char[31]. A
  // plain char beside Text(1) has no room for a terminating zero and must not be handed to code
  // that expects a C string.
  SKX_EVT_FIELDS(SKX_DECLARE)
};

// Both tags index the same key, because blanks in front of an xBase expression do not change its
// value; what differs is the name a caller selects and the 20 in the fourth field, which only the
// first tag has. The filter keeps deleted rows out of both, so a seek or a walk by tag passes them
// over, while reading in record order may still meet them. The array has no closing null entry:
// its length is part of its type, so code that walks it needs the count.
inline constexpr TagDescription kEvtTags[] = {
    {"EVT_ID", "EVT_ID", " .not. deleted()", 20, 0},
    {"EVT_IDX", "                EVT_ID", " .not. deleted()", 0, 0},
};

// CAT: categories.
// clang-format off
#define SKX_CAT_FIELDS(X)                                                   \
  X(1, FIELD, int32_t, CAT_ID, Num(8))                                      \
  X(2, FIELD, int32_t, EVT_ID, Num(8))                                      \
  X(3, FIELD, int32_t, TEC_ID, Num(8))                                      \
  X(4, TEXT, CAT_NAME, 50)                                                  \
  X(6, TEXT, CAT_NAME2L, 50)                                                \
  X(5, TEXT, CAT_TVNAME, 50)                                                \
  X(7, FIELD, int16_t, CAT_NENT, Num(2))                                    \
  X(8, FIELD, int16_t, CAT_NPAR, Num(2))                                    \
  X(9, FIELD, int16_t, CAT_NMEM, Num(2))                                    \
  X(10, FIELD, int16_t, CAT_NQUAL, Num(2))                                  \
  X(11, FIELD, int16_t, CAT_NDPP, Num(2))                                   \
  X(12, ARRAY, int32_t[6], CAT_SCPIDn, "CAT_SCPID@", Num(8), Usual(), {6})  \
  X(21, ARRAY, char[6][4], CAT_SCPSNn, "CAT_SCPSN@", Text(3), Usual(), {6}) \
  X(13, FIELD, int32_t, CAT_LSCPID, Num(8))                                 \
  X(14, FIELD, char, CAT_LEVEL, Text(1))                                    \
  X(15, FIELD, char, CAT_GENDER, Text(1))                                   \
  X(16, FIELD, char, CAT_TYPE, Text(1))                                     \
  X(17, FIELD, char, CAT_STAT, Text(1))                                     \
  X(18, FIELD, int16_t, CAT_SECDRA, Num(2))                                 \
  X(26, FIELD, int16_t, CAT_ANOJDG, Num(2))                                 \
  X(19, TEXT, CAT_EXTDT, 34)                                                \
  X(20, TEXT, CAT_REGNO, 34)                                                \
  X(22, FIELD, int16_t, CAT_NDGRPT, Num(2))                                 \
  X(23, FIELD, int16_t, CAT_NDGRP2, Num(2))                                 \
  X(24, FIELD, int16_t, CAT_NDGRPH, Num(2))                                 \
  X(25, FIELD, int16_t, CAT_NDGRPL, Num(2))                                 \
  X(27, FIELD, int16_t, CAT_DSQAF, Num(1))                                  \
  /* end of SKX_CAT_FIELDS */
// clang-format on
struct CatRecord {
  // The leading numbers cover 1 to 27 without a gap but not in list order: CAT_NAME2L carries 6
  // and stands before CAT_TVNAME with 5, and CAT_SCPSNn carries 21 and stands between 12 and 13. A
  // number therefore has to travel with its entry when lines are moved, and a new entry needs one
  // that is not taken. Index 0 is CAT_SCPID1 in one array of six and CAT_SCPSN1 in the other. The
  // Num(2) columns end at 99, far below the limit of their int16_t members, so a larger value fits
  // the struct but not the table.
  SKX_CAT_FIELDS(SKX_DECLARE)
};

// The tag EVT_ID indexes a foreign key: each category row carries the EVT_ID of its event and
// several rows may share it, so a seek lands on the first and the caller goes on until the value
// changes. The same tag name exists in kEvtTags, so a tag is identified by table and name
// together. The expressions are plain strings to the C++ compiler: if a column is renamed in the
// field list, these still build and have to be changed by hand. CAT_IDX repeats the key of CAT_ID.
inline constexpr TagDescription kCatTags[] = {
    {"CAT_ID", "CAT_ID", ".not. deleted()", 20, 0},
    {"EVT_ID", "EVT_ID", ".not. deleted()", 0, 0},
    {"CAT_IDX", "                CAT_ID", " .not. deleted()", 0, 0},
};

// SCP: segments of a category.
// clang-format off
#define SKX_SCP_FIELDS(X)                                                                       \
  X(1, FIELD, int32_t, SCP_ID, Num(8))                                                          \
  X(2, TEXT, SCP_NAME, 40)                                                                      \
  X(3, TEXT, SCP_NAME2L, 40)                                                                    \
  X(4, TEXT, SCP_TVNAME, 40)                                                                    \
  X(5, TEXT, SCP_NAMD, 30)                                                                      \
  X(6, FIELD, char, SCP_DANCE, Text(1))                                                         \
  X(7, TEXT, SCP_SNAM, 3)                                                                       \
  X(8, FIELD, char, SCP_TYPE, Text(1))                                                          \
  X(10, FIELD, int32_t, CAT_ID, Num(8))                                                         \
  /* A one-character text */                                                                    \
  X(11, TEXT, SCP_GROUP, 1)                                                                     \
  X(9, FIELD, int16_t, SCP_NWCAT, Num(1))                                                       \
  X(12, FIELD, int16_t, SCP_MNUM, Num(1))                                                       \
  X(13, FIELD, char, SCP_MPRIO, Text(1))                                                        \
  X(14, FIELD, int16_t, SCP_FACTOR, Num(4))                                                     \
  X(15, ARRAY, int32_t[22], SCP_JIDnn, "SCP_JID@@", Num(8), Usual(), {22})                      \
  X(16, ARRAY, char[22][6], SCP_JNATnn, "SCP_JNAT@@", Text(5), Usual(), {22})                   \
  X(17, ARRAY, char[14], SCP_JWDRnn, "SCP_JWDR@@", Text(1), Usual(), {14})                      \
  X(18, ARRAY, int16_t[25], SCP_WUGnn, "SCP_WUG@@", Num(2), Usual(), {25})                      \
  X(19, ARRAY, char[6][71], SCP_COMn, "SCP_COM@", Text(70), Usual(), {6})                       \
  X(20, FIELD, int16_t, SCP_TWUG, Num(3))                                                       \
  X(21, FIELD, char, SCP_STAT, Text(1))                                                         \
  /* A number held in a character field */                                                      \
  X(22, FIELD, int16_t, SCP_OFPTIM, Text(8))                                                    \
  X(23, FIELD, char, SCP_OFPTLI, Text(1))                                                       \
  /* A number held in a character field */                                                      \
  X(24, FIELD, int16_t, SCP_OFPT2H, Text(5))                                                    \
  X(25, ARRAY, char[PROGRAM_COMPONENTS][41], SCP_CRITnn, "SCP_CRIT@@", Text(40), Usual(), {10}) \
  X(26, ARRAY, int16_t[PROGRAM_COMPONENTS], SCP_CRFRnn, "SCP_CRFR@@", Num(3), Usual(), {10})    \
  X(27, TEXT, SCP_EXTDT, 34)                                                                    \
  X(28, TEXT, SCP_REGNO, 34)                                                                    \
  X(29, ARRAY, int32_t[2], SCP_JSELn, "SCP_JSEL@", Num(11), Usual(), {2})                       \
  X(31, TEXT, SCP_CRYSEQ, 50)                                                                   \
  X(32, FIELD, char, SCP_CRYTYP, Text(1))                                                       \
  X(33, UNMAPPED, "SCP_DATA", Text(64))                                                         \
  X(30, FIELD, int16_t, SCP_SSNO, Num(2))                                                       \
  X(34, FIELD, int16_t, SCP_CRFRGN, Num(3))                                                     \
  X(35, FIELD, int16_t, SCP_ELFRH2, Num(3))                                                     \
  X(36, ARRAY, char[PROGRAM_COMPONENTS][21], SCP_CRSHnn, "SCP_CRSH@@", Text(20), Usual(), {10}) \
  X(39, ARRAY, char[DEDUCTION_SLOTS][41], SCP_DEDUnn, "SCP_DEDU@@", Text(40), Usual(), {17})    \
  X(40, ARRAY, int16_t[DEDUCTION_SLOTS], SCP_DEFRnn, "SCP_DEFR@@", Num(3), Usual(), {17})       \
  X(49, ARRAY, char[DEDUCTION_SLOTS], SCP_DEEDnn, "SCP_DEED@@", Text(1), Usual(), {17})         \
  X(50, ARRAY, char[DEDUCTION_SLOTS], SCP_DEVCnn, "SCP_DEVC@@", Text(1), Usual(), {17})         \
  X(41, ARRAY, int16_t[3], SCP_DEMJnn, "SCP_DEMJ@@", Num(2), Usual(), {3})                      \
  X(37, TEXT, SCP_RJORD, 15)                                                                    \
  X(38, FIELD, int32_t, SCP_WBG_ID, Num(8))                                                     \
  X(42, TEXT, SCP_CHKSET, 32)                                                                   \
  X(43, TEXT, SCP_CHKELM, 32)                                                                   \
  X(44, FIELD, int16_t, SCP_NJUDGP, Num(2))                                                     \
  X(45, FIELD, char, SCP_QCRITI, Text(1))                                                       \
  X(46, FIELD, int16_t, SCP_QNUM, Num(2))                                                       \
  X(47, FIELD, int16_t, SCP_ELBVF2, Num(3))                                                     \
  X(48, TEXT, SCP_REFREP, 80)                                                                   \
  X(51, FIELD, int16_t, SCP_MED, Num(1))                                                        \
  X(52, FIELD, int16_t, SCP_START, Num(1))                                                      \
  X(53, FIELD, int16_t, SCP_DSQAF, Num(1))                                                      \
  X(54, FIELD, int16_t, SCP_STNUMC, Num(2))                                                     \
  X(55, FIELD, int16_t, SCP_STNUML, Num(2))                                                     \
  X(56, FIELD, int16_t, SCP_STNUMN, Num(2))                                                     \
  /* Stored as one text of 22 numbers in SCP_JOUT */                                            \
  X(57, ARRAY, int16_t[22], SCP_JOUTnn, "SCP_JOUT", Text(125), JudgesOut())                     \
  /* Number of the segment's compulsory dance */                                                \
  X(-, MEMBER, int16_t, ScpDanceNumber)                                                         \
  /* end of SKX_SCP_FIELDS */
// clang-format on
struct ScpRecord {
  // SCP_JIDnn, SCP_JNATnn and SCP_JOUTnn have 22 slots but SCP_JWDRnn has 14, so one loop bound
  // does not serve them all. A double @ is the index in two digits: SCP_JIDnn[0] is SCP_JID01 and
  // [21] is SCP_JID22. SCP_JOUTnn is packed into a single text and has no column per slot. Where a
  // bound comes from PROGRAM_COMPONENTS or DEDUCTION_SLOTS, the number of columns is a separate
  // literal, 10 or 17, and the two have to change together. SCP_DATA has a column but no member;
  // ScpDanceNumber has a member but no column, so no row supplies it.
  SKX_SCP_FIELDS(SKX_DECLARE)
};

// CATSCP lists the segments of a category by SCP_NWCAT, with scp_id deciding between equal values.
// str() pads each number on the left to a fixed width, so the text sorts as the numbers do:
// category 12, value 3 and segment 45 give 8 + 1 + 8 = 17 characters. Without the padding, 10
// would sort before 9. A seek has to build its key with the same widths and order; the first eight
// characters alone cover one category. Names in xBase expressions ignore case, so scp_id is the
// column SCP_ID. ASCP_IDX and ACAT_IDX repeat the keys of SCP_ID and CAT_ID.
inline constexpr TagDescription kScpTags[] = {
    {"SCP_ID", "SCP_ID", " .not. deleted()", 20, 0},
    {"CAT_ID", "CAT_ID", " .not. deleted()", 0, 0},
    {"ASCP_IDX", "                SCP_ID", " .not. deleted()", 0, 0},
    {"ACAT_IDX", "                CAT_ID", " .not. deleted()", 0, 0},
    {"CATSCP", "str(CAT_ID,8)+str(SCP_NWCAT,1)+str(scp_id,8)", " .not. deleted()", 0, 0},
};

// TIM: time schedule of a segment.
// clang-format off
#define SKX_TIM_FIELDS(X)                                                   \
  X(1, FIELD, int32_t, TIM_ID, Num(8))                                      \
  X(2, FIELD, int32_t, EVT_ID, Num(8))                                      \
  X(3, FIELD, int32_t, SCP_ID, Num(8))                                      \
  /* Holds 31 characters, one less than the field */                        \
  X(4, FIELD, char[32], TIM_NAME, Text(32), ShortText())                    \
  X(5, FIELD, char, TIM_JDW, Text(1))                                       \
  X(6, FIELD, char[9], TIM_DATE, Date())                                    \
  X(7, FIELD, int32_t, TIM_BEGTIM, Text(8), As('T'))                        \
  X(8, FIELD, int32_t, TIM_ENDTIM, Text(8), As('T'))                        \
  X(9, FIELD, int32_t, TIM_RESURF, Text(8), As('T'))                        \
  X(10, FIELD, int32_t, TIM_WARMUP, Text(8), As('T'))                       \
  X(21, FIELD, int32_t, TIM_INTROD, Text(8), As('T'))                       \
  X(11, FIELD, int32_t, TIM_PERFOR, Text(8), As('T'))                       \
  X(12, FIELD, int32_t, TIM_JUDFST, Text(8), As('T'))                       \
  X(13, FIELD, int32_t, TIM_JUDLST, Text(8), As('T'))                       \
  X(22, FIELD, int32_t, TIM_LSTWGR, Text(8), As('T'))                       \
  X(14, FIELD, int32_t, TIM_PREPVC, Text(8), As('T'))                       \
  X(15, FIELD, int32_t, TIM_VC, Text(8), As('T'))                           \
  X(16, ARRAY, int16_t[9], TIM_RAGNMn, "TIM_RAGNM@", Num(2), Usual(), {9})  \
  X(17, ARRAY, int32_t[9], TIM_RESDRn, "TIM_RESDR@", Text(8), As('T'), {9}) \
  X(18, FIELD, int16_t, TIM_NUMPAR, Num(8))                                 \
  X(19, FIELD, char, TIM_STATUS, Text(1))                                   \
  X(20, FIELD, char, TIM_OUTSTA, Text(1))                                   \
  X(23, FIELD, int32_t, TIM_BEGTI2, Text(8), As('T'))                       \
  X(24, FIELD, int16_t, TIM_LGSTWG, Num(2))                                 \
  X(25, FIELD, char, TIM_GROUP, Text(1))                                    \
  X(26, FIELD, char, TIM_INTCAT, Text(1))                                   \
  /* end of SKX_TIM_FIELDS */
// clang-format on
struct TimRecord {
  // Times are int32_t in the record but eight characters in the table. As('T') marks the entries
  // where the two forms differ, and a new time field needs it too; a plain number in a text
  // column, such as SCP_OFPTIM, goes without it. TIM_RESDRn applies the same form to nine slots,
  // TIM_RESDR1 to TIM_RESDR9. Numbers 21 and 22 stand among lower ones, so neighbours in the
  // struct need not be neighbours by number. TIM_GROUP is a single char while SCP_GROUP is a
  // one-character text, so comparing them means taking the first character of the latter.
  SKX_TIM_FIELDS(SKX_DECLARE)
};

// TIM_DATETI walks the schedule of one event by day and then by TIM_BEGTIM. DTOS turns the date
// into eight digits, year first, so text order is calendar order: event 7 on 5 March 2024 begins
// with seven blanks, 7 and 20240305. TIM_BEGTIM is already an eight-character column and is
// appended as it is, which makes 24 characters; within a day the order is that of this stored
// text, not of the int32_t in the record. An empty date becomes eight blanks and sorts ahead of
// the dated rows of its event.
inline constexpr TagDescription kTimTags[] = {
    {"TIM_ID", "TIM_ID", " .not. deleted()", 20, 0},
    {"SCP_ID", "SCP_ID", " .not. deleted()", 0, 0},
    {"TIM_DATETI", "str(evt_id,8)+DTOS(TIM_DATE)+TIM_BEGTIM", " .not. deleted()", 0, 0},
    {"TIM_IDX", "                TIM_ID", " .not. deleted()", 0, 0},
    {"SCP_IDX", "                SCP_ID", " .not. deleted()", 0, 0},
};

// TTM: timetable lines of a starting order.
// clang-format off
#define SKX_TTM_FIELDS(X)                            \
  X(1, FIELD, int32_t, TTM_ID, Num(8))               \
  X(2, FIELD, int32_t, SCP_ID, Num(8))               \
  X(3, FIELD, int32_t, TIM_ID, Num(8))               \
  X(4, FIELD, int32_t, TTM_SORT, Num(8))             \
  X(5, FIELD, char, TTM_TYPE, Text(1))               \
  X(6, FIELD, char[9], TTM_DATE, Date())             \
  X(7, FIELD, int32_t, TTM_BEGTIM, Text(8), As('T')) \
  X(8, FIELD, int32_t, TTM_ENDTIM, Text(8), As('T')) \
  X(9, FIELD, int32_t, PAR_ID, Num(8))               \
  X(10, FIELD, int16_t, PER_STNUM, Num(2))           \
  X(11, FIELD, int16_t, PER_STGNUM, Num(2))          \
  X(12, FIELD, char, TTM_FLAG, Text(1))              \
  X(13, FIELD, char, PRF_STAT, Text(1))              \
  X(14, FIELD, char, PAR_STAT, Text(1))              \
  /* end of SKX_TTM_FIELDS */
// clang-format on
struct TtmRecord {
  // Some columns have the names of columns in other tables: PRF_STAT is also in PRF, and PER_STNUM
  // and PER_STGNUM are in PER, with the same types and widths. They are separate members here, so
  // a change to a PrfRecord or PerRecord leaves a TtmRecord as it was until someone copies the
  // value over. SCP_ID and TIM_ID are Num(8) as in SCP and TIM, and the widths have to stay equal
  // for the keys to match. No tag is built on TTM_SORT, so rows reached through an index are not
  // ordered by it unless the caller sorts them.
  SKX_TTM_FIELDS(SKX_DECLARE)
};

// The tag PAR_ID is not keyed by PAR_ID alone but by segment and then entry. Segment 45 and entry
// 123 become six blanks, 45, five blanks and 123, 16 characters in all, so a seek with the bare
// entry number does not find the row. The first eight characters select one segment. There is no
// tag that gathers the rows of one PAR_ID across segments; that takes a scan or one seek per
// segment. None of these tags has the 20 that the first tag of the other tables carries.
inline constexpr TagDescription kTtmTags[] = {
    {"TTM_ID", "TTM_ID", " .not. deleted()", 0, 0},
    {"SCP_ID", "SCP_ID", " .not. deleted()", 0, 0},
    {"TIM_ID", "TIM_ID", " .not. deleted()", 0, 0},
    {"PAR_ID", "str(SCP_ID,8)+str(PAR_ID,8)", " .not. deleted()", 0, 0},
};

// PTTM, a report table, has the columns and tags of TTM: the timetable a
// print plans from numbers alone, apart from the stored one.

// PRF: performances: one entry skating one segment.
// clang-format off
#define SKX_PRF_FIELDS(X)                                                                          \
  X(1, FIELD, int32_t, PRF_ID, Num(8))                                                             \
  X(2, FIELD, int32_t, PAR_ID, Num(8))                                                             \
  X(3, FIELD, int32_t, SCP_ID, Num(8))                                                             \
  X(4, FIELD, int16_t, PRF_STNUM, Num(2))                                                          \
  X(5, FIELD, int16_t, PRF_STGNUM, Num(2))                                                         \
  X(6, FIELD, int16_t, PRF_PLACE, Num(2))                                                          \
  X(7, FIELD, int16_t, PRF_INDEX, Num(2))                                                          \
  X(9, FIELD, char, PRF_STAT, Text(1))                                                             \
  X(8, FIELD, int16_t, PRF_POINTS, Num(5))                                                         \
  X(11, FIELD, int16_t, PRF_M1TOT, Num(5))                                                         \
  X(12, FIELD, int16_t, PRF_M1RES, Num(5))                                                         \
  X(13, FIELD, int16_t, PRF_M2TOT, Num(5))                                                         \
  X(14, FIELD, int16_t, PRF_M2RES, Num(5))                                                         \
  X(10, FIELD, int16_t, PRF_LOCK, Num(1))                                                          \
  /* 1 while the scores are final and are not computed again */                                    \
  X(-, MEMBER, int16_t, Calculated)                                                                \
  X(19, ARRAY, char[PROGRAM_ELEMENTS][5], PRF_PTCEnn, "PRF_PTCE@@", Text(4), Usual(), {20})        \
  X(17, ARRAY, char[PROGRAM_ELEMENTS][101], PRF_PNAEnn, "PRF_PNAE@@", Text(100), Usual(), {20})    \
  X(18, ARRAY, char[PROGRAM_ELEMENTS][101], PRF_PNWEnn, "PRF_PNWE@@", Text(100), Usual(), {20})    \
  X(16, FIELD, int16_t, PRF_PTOSKA, Num(5))                                                        \
  X(20, ARRAY, char[PROGRAM_ELEMENTS][101], PRF_INAEnn, "PRF_INAE@@", Text(100), Usual(), {20})    \
  X(21, ARRAY, char[PROGRAM_ELEMENTS][101], PRF_XNAEnn, "PRF_XNAE@@", Text(100), Usual(), {20})    \
  X(23, ARRAY, char[PROGRAM_ELEMENTS][5], PRF_XTCEnn, "PRF_XTCE@@", Text(4), Usual(), {20})        \
  X(22, ARRAY, char[PROGRAM_ELEMENTS], PRF_XCFEnn, "PRF_XCFE@@", Text(1), Usual(), {20})           \
  /* Element kind of each executed element */                                                      \
  X(-, MEMBER, char[PROGRAM_ELEMENTS], ElementKinds)                                               \
  X(24, ARRAY, int16_t[PROGRAM_ELEMENTS], PRF_XBVEnn, "PRF_XBVE@@", Num(5), Usual(), {20})         \
  X(25, GROUP, 3, 20)                                                                              \
  /* GOE codes of judges 1-15; columns 16 and 17 live only in memory */                            \
  X(26, ARRAY, int16_t[PROGRAM_ELEMENTS][17], PRF_EnnJnn, "PRF_E@@J##", Num(2), Usual(), {}, {15}) \
  X(27, ARRAY, int16_t[PROGRAM_ELEMENTS], PRF_EnnPNL, "PRF_E@@PNL", Num(5), Usual())               \
  X(28, ARRAY, int16_t[PROGRAM_ELEMENTS], PRF_EnnRES, "PRF_E@@RES", Num(5), Usual())               \
  X(33, ARRAY, int16_t[PROGRAM_ELEMENTS], PRF_EnnHLF, "PRF_E@@HLF", Num(1), Usual(), {20})         \
  X(29, GROUP, 3, 10)                                                                              \
  /* Marks of judges 1-16; column 17 lives only in memory */                                       \
  X(30, ARRAY, int16_t[PROGRAM_COMPONENTS][17], PRF_CnnJnn, "PRF_C@@J##", Num(5), Usual(), {}, {16}) \
  X(31, ARRAY, int16_t[PROGRAM_COMPONENTS], PRF_CnnPNL, "PRF_C@@PNL", Num(5), Usual())             \
  X(32, ARRAY, int16_t[PROGRAM_COMPONENTS], PRF_CnnRES, "PRF_C@@RES", Num(5), Usual())             \
  X(34, FIELD, int16_t, PRF_BONUSP, Num(5))                                                        \
  X(44, ARRAY, int16_t[PROGRAM_ELEMENTS], PRF_EnnBON, "PRF_E@@BON", Num(5), Usual(), {20})         \
  X(45, ARRAY, int16_t[PROGRAM_ELEMENTS], PRF_EnnJBO, "PRF_E@@JBO", Num(5), Usual(), {20})         \
  X(35, ARRAY, int16_t[DEDUCTION_SLOTS], PRF_DEDnn, "PRF_DED@@", Num(5), Usual(), {17})            \
  /* Total of the 17 factored deductions */                                                        \
  X(-, MEMBER, int16_t, DeductionTotal)                                                            \
  /* Per element D01 to D10, then [10] PRF_EnnDED, then [11] the sum of those eleven (not */       \
  /* stored) */                                                                                    \
  X(-, MEMBER, int16_t[PROGRAM_ELEMENTS][12], PRF_EnnDnn)                                          \
  X(36, PART, "PRF_E@@DED", Num(5), EachRow(10), PRF_EnnDnn, {20})                                 \
  X(43, PART, "PRF_E##D@@", Num(5), Usual(), PRF_EnnDnn, {10}, {20})                               \
  /* [deduction][judge] */                                                                         \
  X(42, ARRAY, int16_t[3][JUDGE_SLOTS], PRF_DnnJnn, "PRF_D@@J##", Num(5), Usual(), {3}, {15})      \
  X(37, ARRAY, int16_t[PROGRAM_ELEMENTS], PRF_EnnWBP, "PRF_E@@WBP", Num(1), Usual(), {20})         \
  X(47, ARRAY, char[PROGRAM_ELEMENTS][6], PRF_EnnINF, "PRF_E@@INF", Text(5), Usual(), {20})        \
  X(15, ARRAY, int16_t[3], PRF_PNEEDn, "PRF_PNEED@", Num(5), Usual(), {3})                         \
  X(38, FIELD, int32_t, PRF_STRTIM, Text(8), As('T'))                                              \
  X(39, FIELD, int32_t, PRF_DURTIM, Text(8), As('T'))                                              \
  X(40, FIELD, int32_t, PRF_JDGTIM, Text(8), As('T'))                                              \
  X(41, FIELD, int32_t, PRF_PRETIM, Text(8), As('T'))                                              \
  /* A letter: 'X' qualified, blank not */                                                         \
  X(49, FIELD, int16_t, PRF_QUALIF, Num(2))                                                        \
  X(46, TEXT, PRF_AGE, 7)                                                                          \
  X(48, FIELD, char, PRF_DANCE, Text(1))                                                           \
  X(50, TEXT, PRF_RJORD, 15)                                                                       \
  /* end of SKX_PRF_FIELDS */
// clang-format on
struct PrfRecord {
  // GROUP 25 interleaves the next three numbers: for each of 20 elements come 15 judge columns,
  // PNL and RES, 17 columns each and 340 in all, so PRF_E02J01 follows PRF_E01RES. Group 29 does
  // so for ten components with 16 + 2 columns. PRF_EnnDnn serves two PART entries: [4][10] is
  // PRF_E05DED and [4][2] is PRF_E05D03, since @@ counts the deduction and ## the element. Its
  // [11], Calculated, ElementKinds and DeductionTotal have no column, so no row supplies them.
  // PRF_QUALIF holds a character code: 'X' is 88, blank 32, both two digits.
  SKX_PRF_FIELDS(SKX_DECLARE)
};

// PAR_SCP and PRF_SCPP join the same two numbers in opposite order. Either finds one entry in one
// segment with 16 characters, but the first eight alone gather the segments of an entry in PAR_SCP
// and the entries of a segment in PRF_SCPP. SCP_STNUM gives a segment in starting order: number 7
// is written as a blank and 7, which sorts before 10, and the width of 2 matches the Num(2)
// column, up to 99. Changing PRF_STNUM moves the row within this tag, so a loop that renumbers
// while walking by it can skip or repeat rows.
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
// clang-format off
#define SKX_PER_FIELDS(X)                                                                          \
  X(1, FIELD, int32_t, PER_ID, Num(8))                                                             \
  X(2, FIELD, int32_t, PAR_ID, Num(8))                                                             \
  X(3, FIELD, int32_t, SCP_ID, Num(8))                                                             \
  X(4, FIELD, int16_t, PER_STNUM, Num(2))                                                          \
  X(5, FIELD, int16_t, PER_STGNUM, Num(2))                                                         \
  X(6, FIELD, int16_t, PER_PLACE, Num(2))                                                          \
  X(7, FIELD, int16_t, PER_INDEX, Num(2))                                                          \
  X(8, FIELD, int16_t, PER_POINTS, Num(5, 1), As('1'))                                             \
  /* [set][column]: judges 1-14, then the columns S, R and A */                                    \
  X(9, ARRAY, int16_t[5][17], PER_MRK, "PER_MRK@##", Num(4, 1), As('1'), {5}, {17, Numbering::JudgeColumn}) \
  /* Judges 1-14, then S, R and A */                                                               \
  X(10, ARRAY, int16_t[17], PER_TOTL, "PER_TOTL@@", Num(4, 1), As('1'), {17, Numbering::JudgeColumn}) \
  /* Judges 1-14, then S, R and A */                                                               \
  X(11, ARRAY, int16_t[17], PER_PLAC, "PER_PLAC@@", Num(2), Usual(), {17, Numbering::JudgeColumn}) \
  X(12, FIELD, int16_t, PER_PMAJO, Num(2))                                                         \
  X(13, FIELD, int16_t, PER_NMAJO, Num(1))                                                         \
  X(14, FIELD, int16_t, PER_QSMAJO, Num(3))                                                        \
  X(15, FIELD, int16_t, PER_QSTOT, Num(3))                                                         \
  /* A number held in a character field */                                                         \
  X(16, FIELD, int16_t, PER_LOCK, Text(1))                                                         \
  X(17, FIELD, int32_t, PER_STRTIM, Text(8), As('T'))                                              \
  X(18, FIELD, int32_t, PER_DURTIM, Text(8), As('T'))                                              \
  X(19, FIELD, int32_t, PER_JDGTIM, Text(8), As('T'))                                              \
  /* [set][column], columns as PER_MRK */                                                          \
  X(20, ARRAY, int16_t[2][17], PER_MJP, "PER_MJP@##", Num(2), Usual(), {2}, {17, Numbering::JudgeColumn}) \
  X(21, ARRAY, int16_t[2], PER_MPLACn, "PER_MPLAC@", Num(2), Usual(), {2})                         \
  X(22, ARRAY, int16_t[2], PER_MINDXn, "PER_MINDX@", Num(2), Usual(), {2})                         \
  X(23, FIELD, int16_t, PER_MINJPL, Num(2))                                                        \
  X(24, FIELD, int16_t, PER_MAXJPL, Num(2))                                                        \
  /* [r][k] is PER_DMRK(r+1)(k+1); k 9-13 are not stored */                                        \
  X(25, ARRAY, int16_t[2][14], PER_DMRK, "PER_DMRK@#", Num(4, 1), As('1'), {2}, {9})               \
  /* 1-9 stored */                                                                                 \
  X(26, ARRAY, int16_t[14], PER_DTOTLn, "PER_DTOTL@", Num(4, 1), As('1'), {9})                     \
  /* 1-9 stored */                                                                                 \
  X(27, ARRAY, int16_t[14], PER_DPLACn, "PER_DPLAC@", Num(2), Usual(), {9})                        \
  /* [r][k] is PER_SMK(r+1)(k+1, two digits) */                                                    \
  X(28, ARRAY, int16_t[2][14], PER_SMK, "PER_SMK@##", Num(4, 1), As('1'), {2}, {14})               \
  /* 1-9 stored */                                                                                 \
  X(29, ARRAY, int16_t[14], PER_SPLACn, "PER_SPLAC@", Num(2), Usual(), {9})                        \
  X(30, UNMAPPED, "PER_DATA@", Text(64), {5})                                                      \
  X(31, UNMAPPED, "PER_ADD@", Text(64), {5})                                                       \
  /* end of SKX_PER_FIELDS */
// clang-format on
struct PerRecord {
  // Fields with As('1') hold tenths as whole numbers: 5.8 in a Num(4, 1) column is 58 in the
  // record, and the largest value, 99.9, is 999. In the arrays of 17, indexes 0 to 13 are the
  // judges, so a loop over judges stops before S at 14. Of the arrays of 14, PER_SMK stores all
  // its columns, while PER_DMRK, PER_DTOTLn, PER_DPLACn and PER_SPLACn store nine, as their names
  // have one digit for the index; indexes 9 to 13 do not survive a save. PER_DMRK[1][4] is
  // PER_DMRK25, PER_SMK[1][4] is PER_SMK205.
  SKX_PER_FIELDS(SKX_DECLARE)
};

// Unlike PRF, this table has no tag called SCP_ID; the key on SCP_ID alone is reached through
// ASCP_ID. No tag includes PER_STNUM either, so starting order has to be made by the caller.
// PER_SCPP wants the segment first and the entry second, each right-aligned in eight characters,
// and PAR_SCP the reverse. Mixing them up raises no error, since both keys are 16 characters long:
// entry 123 and segment 45, put together for PAR_SCP but sought in PER_SCPP, ask for segment 123
// and entry 45, and may find another row.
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

// With no record or field list behind this table, the names in these expressions have to agree
// with kPprfColumns by hand: PRF_ID, PAR_ID and SCP_ID stand there as Num(8), the width that str()
// uses. The set is smaller than kPrfTags. No key runs from segment to entry and none includes
// PRF_STNUM, so a report that wants starting order has to take the rows of one SCP_ID and sort
// them itself. One entry in one segment is reached through PAR_SCP, entry first: entry 123 and
// segment 45 give five blanks, 123, six blanks and 45.
inline constexpr TagDescription kPprfTags[] = {
    {"PRF_ID", "PRF_ID", " .not. deleted()", 20, 0},
    {"PAR_ID", "PAR_ID", " .not. deleted()", 0, 0},
    {"SCP_ID", "SCP_ID", " .not. deleted()", 0, 0},
    {"PAR_SCP", "str(PAR_ID,8)+str(SCP_ID,8)", " .not. deleted()", 0, 0},
};

}  // namespace skx::store

#include "core/store/tables/field_lists_end.h"
