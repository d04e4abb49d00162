// Persons, bests, entries and team competitions: each table's list of
// fields, from which its record is generated here and its column list in tables.cpp, and the tags
// of its index. See columns.h and field_lists.h for how a list is written.
#pragma once

#include <cstdint>

#include "core/store/tables/columns.h"
#include "core/store/tables/field_lists.h"
#include "core/util/competition_counts.h"

namespace skx::store {

// PCT: persons, couples, teams, clubs and officials.
// clang-format off
#define SKX_PCT_FIELDS(X)                                                     \
  X(1, FIELD, int32_t, PCT_ID, Num(8))                                        \
  X(2, TEXT, PCT_TYPE, 3)                                                     \
  X(3, TEXT, PCT_AFUNCT, 3)                                                   \
  X(4, FIELD, char, PCT_STAT, Text(1))                                        \
  X(7, TEXT, PCT_EXTDT, 34)                                                   \
  X(8, TEXT, PCT_REGNO, 34)                                                   \
  X(5, TEXT, PCT_CNAME, 60)                                                   \
  X(6, TEXT, PCT_SNAME, 8)                                                    \
  X(9, TEXT, PCT_PLNAME, 73)                                                  \
  X(10, TEXT, PCT_PSNAME, 30)                                                 \
  X(11, TEXT, PCT_TLNAME, 50)                                                 \
  X(12, TEXT, PCT_TSNAME, 30)                                                 \
  /* PCT_S1NAME has 40 characters, the others 30 */                           \
  X(-, MEMBER, char[4][41], PCT_SnNAME)                                       \
  X(13, PART, "PCT_S1NAME", Text(40), Usual(), PCT_SnNAME[0])                 \
  X(14, PART, "PCT_S2NAME", Text(30), WideText(), PCT_SnNAME[1])              \
  X(15, PART, "PCT_S3NAME", Text(30), WideText(), PCT_SnNAME[2])              \
  X(16, PART, "PCT_S4NAME", Text(30), WideText(), PCT_SnNAME[3])              \
  /* PCT_R1NAME has 60 characters, PCT_R2NAME 30 */                           \
  X(-, MEMBER, char[2][61], PCT_RnNAME)                                       \
  X(17, PART, "PCT_R1NAME", Text(60), Usual(), PCT_RnNAME[0])                 \
  X(18, PART, "PCT_R2NAME", Text(30), WideText(), PCT_RnNAME[1])              \
  X(80, TEXT, PCT_PPNAME, 73)                                                 \
  X(19, TEXT, PCT_COANAM, 40)                                                 \
  X(20, TEXT, PCT_CORNAM, 40)                                                 \
  X(21, TEXT, PCT_SPMNAM, 40)                                                 \
  X(22, TEXT, PCT_FSMNAM, 40)                                                 \
  X(23, ARRAY, int16_t[5], PCT_ODRYTn, "PCT_ODRYT@", Num(2), Usual(), {5})    \
  X(24, ARRAY, char[5][81], PCT_ODMUSn, "PCT_ODMUS@", Text(80), Usual(), {5}) \
  X(25, TEXT, PCT_COMENT, 40)                                                 \
  X(33, FIELD, int32_t, PCT_CLBID, Num(8))                                    \
  X(34, TEXT, PCT_CSNAM, 11)                                                  \
  X(35, FIELD, int32_t, PCT_NATID, Num(8))                                    \
  X(36, TEXT, PCT_NAT, 3)                                                     \
  X(70, TEXT, PCT_STATE, 8)                                                   \
  X(27, FIELD, char, PCT_GENDER, Text(1))                                     \
  X(26, FIELD, int16_t, PCT_ALREP, Num(1))                                    \
  X(28, TEXT, PCT_TITLE, 10)                                                  \
  X(29, TEXT, PCT_GNAME, 30)                                                  \
  X(30, TEXT, PCT_GNAMEI, 10)                                                 \
  X(31, TEXT, PCT_FNAME, 30)                                                  \
  X(32, TEXT, PCT_FNAMEC, 30)                                                 \
  X(37, FIELD, char[9], PCT_BDAY, Date())                                     \
  X(38, TEXT, PCT_HEIGHM, 5)                                                  \
  X(39, TEXT, PCT_HEIGHF, 5)                                                  \
  X(40, FIELD, int32_t, PCT_PCTID, Num(8))                                    \
  X(41, FIELD, int32_t, PCT_PPCTID, Num(8))                                   \
  X(42, FIELD, int32_t, PCT_PCLBID, Num(8))                                   \
  X(43, FIELD, int32_t, PCT_PNATID, Num(8))                                   \
  X(44, ARRAY, int32_t[2], PCT_COAnID, "PCT_COA@ID", Num(8), Usual(), {2})    \
  X(45, FIELD, int16_t, PCT_PALREP, Num(1))                                   \
  X(46, TEXT, PCT_PGNAME, 30)                                                 \
  X(47, TEXT, PCT_PFNAMC, 30)                                                 \
  X(48, FIELD, char[9], PCT_PBDAY, Date())                                    \
  X(49, FIELD, char, PCT_ACCSTA, Text(1))                                     \
  X(50, TEXT, PCT_IOCID, 16)                                                  \
  X(51, TEXT, PCT_FEDID, 16)                                                  \
  X(52, TEXT, PCT_REGNUM, 20)                                                 \
  X(53, TEXT, PCT_WFNAME, 30)                                                 \
  X(54, TEXT, PCT_WGNAME, 30)                                                 \
  X(55, TEXT, PCT_INAME, 18)                                                  \
  X(56, TEXT, PCT_RNAME, 73)                                                  \
  X(57, TEXT, PCT_RESCIT, 40)                                                 \
  X(58, TEXT, PCT_RESNAT, 3)                                                  \
  X(59, TEXT, PCT_BIRCIT, 40)                                                 \
  X(63, TEXT, PCT_BIRNAT, 3)                                                  \
  X(60, TEXT, PCT_NAMUNI, 125)                                                \
  X(61, TEXT, PCT_SHNUNI, 125)                                                \
  X(62, TEXT, PCT_LOCUNI, 125)                                                \
  X(64, TEXT, PCT_ORGID, 12)                                                  \
  X(65, FIELD, char, PCT_COMPOF, Text(1))                                     \
  X(66, TEXT, PCT_IFCODE, 10)                                                 \
  X(67, TEXT, PCT_MFUNID, 15)                                                 \
  X(68, TEXT, PCT_MCATID, 6)                                                  \
  X(69, TEXT, PCT_OFUNID, 15)                                                 \
  X(71, FIELD, int16_t, PCT_CURFLG, Num(2))                                   \
  X(72, ARRAY, int16_t[4], PCT_SnNAMA, "PCT_S@NAMA", Num(2), Usual(), {4})    \
  X(73, ARRAY, int16_t[2], PCT_RnNAMA, "PCT_R@NAMA", Num(2), Usual(), {2})    \
  X(74, FIELD, int16_t, PCT_PLNAMA, Num(2))                                   \
  X(75, FIELD, int16_t, PCT_PSNAMA, Num(2))                                   \
  X(76, FIELD, int16_t, PCT_TLNAMA, Num(2))                                   \
  X(77, FIELD, int16_t, PCT_TSNAMA, Num(2))                                   \
  X(78, FIELD, int16_t, PCT_FNAMA, Num(2))                                    \
  X(79, FIELD, int16_t, PCT_GNAMA, Num(2))                                    \
  /* end of SKX_PCT_FIELDS */
// clang-format on
struct PctRecord {
  // PCT_SnNAME and PCT_RnNAME are arrays whose elements come from fields of different widths,
  // which an ARRAY line can't express, so each element has its own PART line. An element is as
  // wide as the widest field: PCT_SnNAME[1] has 41 bytes but its field PCT_S2NAME only 30
  // characters, so text beyond that has no room in the file. PCT_S2NAME starts 41 bytes into the
  // member. PCT_PPNAME is declared in the middle although row 80 makes it the last field. The
  // dates need 9 bytes, 8 characters and a terminator.
  SKX_PCT_FIELDS(SKX_DECLARE)
};

// Text fields enter a compound key at full width, padded with blanks. PCT_TYPE_S is 3 + 3 + 8 + 8
// = 22 characters, so a type of one letter has to be followed by two blanks before PCT_AFUNCT
// starts. The ID at the end separates persons with the same short name. IDX_TYPREG and IDX_TYPEXT
// are 37 characters long and IDX_TYPCNA 63; each finds a value within one type, while PCT_SNAME
// and PCT_EXTDT search across the types. A changed field width in the list shifts the later parts
// of these keys.
inline constexpr TagDescription kPctTags[] = {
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

// PCD: texts about the planned programs of a person.
// clang-format off
#define SKX_PCD_FIELDS(X)                                                            \
  X(1, FIELD, int32_t, PCD_ID, Num(8))                                               \
  X(2, FIELD, int32_t, PCT_ID, Num(8))                                               \
  X(3, FIELD, char, PCD_CATTYP, Text(1))                                             \
  /* [program][text] */                                                              \
  X(4, ARRAY, char[3][3][201], PCD_nESTn, "PCD_@EST#", Text(200), Usual(), {3}, {3}) \
  /* end of SKX_PCD_FIELDS */
// clang-format on
struct PcdRecord {
  // The one array takes nine fields. The @ in the name counts programs and the # the texts of a
  // program, both from 1, so PCD_2EST3 is PCD_nESTn[1][2], which starts 603 + 2 * 201 = 1005 bytes
  // into the member. Since the program is the outer run, the three texts of program 1 come before
  // those of program 2 in the file as well as in memory. Each text has room for 200 characters and
  // its terminator.
  SKX_PCD_FIELDS(SKX_DECLARE)
};

// PCD_CATTYP is in none of the keys. If a person has rows for several values of it, a search by
// PCT_ID stops at one of them, and the reader has to step on and compare PCD_CATTYP to get the
// right one.
inline constexpr TagDescription kPcdTags[] = {
    {"PCD_ID", "PCD_ID", " .not. deleted()", 20, 0},
    {"PCT_ID", "PCT_ID", " .not. deleted()", 0, 0},
    {"PCT_IDX", "                PCT_ID", " .not. deleted()", 0, 0},
};

// PEL: planned element lists of a person.
// clang-format off
#define SKX_PEL_FIELDS(X)                                                                          \
  X(1, FIELD, int32_t, PEL_ID, Num(8))                                                             \
  X(2, FIELD, int32_t, PCT_ID, Num(8))                                                             \
  /* List 1 and list 2 */                                                                          \
  X(11, ARRAY, char[2], PEL_nCATYP, "PEL_@CATYP", Text(1), Usual(), {2})                           \
  /* [list][element] */                                                                            \
  X(-, MEMBER, char[2][PROGRAM_ELEMENTS][101], PEL_nNAEnn)                                         \
  X(3, PART, "PEL_1NAE@@", Text(100), Usual(), PEL_nNAEnn[0], {20})                                \
  X(6, PART, "PEL_2NAE@@", Text(100), Usual(), PEL_nNAEnn[1], {20})                                \
  /* [list][element] */                                                                            \
  X(12, ARRAY, char[2][PROGRAM_ELEMENTS][101], PEL_nNWEnn, "PEL_@NWE##", Text(100), Usual(), {2}, {20}) \
  /* [list][element] */                                                                            \
  X(-, MEMBER, char[2][PROGRAM_ELEMENTS][101], PEL_nNLEnn)                                         \
  X(4, PART, "PEL_1NLE@@", Text(100), Usual(), PEL_nNLEnn[0], {20})                                \
  X(7, PART, "PEL_2NLE@@", Text(100), Usual(), PEL_nNLEnn[1], {20})                                \
  /* [list][element]; 4 characters, although the fields of list 2 have 8 */                        \
  X(-, MEMBER, char[2][PROGRAM_ELEMENTS][5], PEL_nTCEnn)                                           \
  X(5, PART, "PEL_1TCE@@", Text(4), Usual(), PEL_nTCEnn[0], {20})                                  \
  X(8, PART, "PEL_2TCE@@", Text(8), ShortText(), PEL_nTCEnn[1], {20})                              \
  X(9, UNMAPPED, "PEL_@PBEST", Num(5), {2})                                                        \
  X(10, UNMAPPED, "PEL_@PESCO", Num(5), {2})                                                       \
  /* [list][element] */                                                                            \
  X(13, ARRAY, char[2][PROGRAM_ELEMENTS][31], PEL_nTRAnn, "PEL_@TRA##", Text(30), Usual(), {2}, {20}) \
  /* end of SKX_PEL_FIELDS */
// clang-format on
struct PelRecord {
  // Both lists share one array per kind of value, with the list as first subscript: PEL_2NAE07 is
  // PEL_nNAEnn[1][6]. In the file, rows 3 to 5 hold three runs of list 1 and rows 6 to 8 those of
  // list 2, so the two halves of an array are apart and need a PART line each. PEL_nNAEnn[0] is
  // itself an array of elements, which is what the {20} runs over. Rows 12 and 13 have both lists
  // in sequence and can be plain ARRAY lines. An element of PEL_nTCEnn has 5 bytes, hence
  // ShortText() for the 8 characters of PEL_2TCE. PEL_nCATYP is two separate chars, not a string.
  SKX_PEL_FIELDS(SKX_DECLARE)
};

// The keys lead to the rows of a person but don't tell them apart by PEL_1CATYP or PEL_2CATYP.
// Each row carries two lists, so code looking for the list of one such type has to check both
// elements of PEL_nCATYP in each row it finds.
inline constexpr TagDescription kPelTags[] = {
    {"PEL_ID", "PEL_ID", " .not. deleted()", 20, 0},
    {"PCT_ID", "PCT_ID", " .not. deleted()", 0, 0},
    {"PCT_IDX", "                PCT_ID", " .not. deleted()", 0, 0},
};

// BST: personal and season bests of a person.
// clang-format off
#define SKX_BST_FIELDS(X)                                                 \
  X(1, FIELD, int32_t, BST_ID, Num(8))                                    \
  X(2, FIELD, int32_t, PCT_ID, Num(8))                                    \
  X(3, FIELD, char, BST_CATTYP, Text(1))                                  \
  X(-, MEMBER, int32_t[8], BST_nPBSCR)                                    \
  X(-, MEMBER, char[8][61], BST_nPBEVT)                                   \
  X(-, MEMBER, char[8][9], BST_nPBDAT)                                    \
  /* [0][3] is BST_PLACE and [1][3] BST_SPLACE; the rest is not stored */ \
  X(-, MEMBER, int16_t[2][4], BestPlaces)                                 \
  /* [0][3] is BST_INDEX and [1][3] BST_SINDEX; the rest is not stored */ \
  X(-, MEMBER, int16_t[2][4], BestIndexes)                                \
  /* Personal bests 1-4, then season's bests 5-8 */                       \
  X(4, GROUP, 3, 4)                                                       \
  X(5, PART, "BST_@PBSCR", Num(6), Usual(), BST_nPBSCR)                   \
  X(6, PART, "BST_@PBEVT", Text(60), Usual(), BST_nPBEVT)                 \
  X(7, PART, "BST_@PBDAT", Date(), Usual(), BST_nPBDAT)                   \
  X(8, PART, "BST_PLACE", Num(2), Usual(), BestPlaces[0][3])              \
  X(9, PART, "BST_INDEX", Num(2), Usual(), BestIndexes[0][3])             \
  X(10, GROUP, 3, 4, Numbering::Plain, 4)                                 \
  X(11, PART, "BST_@PBSCR", Num(6), Usual(), BST_nPBSCR)                  \
  X(12, PART, "BST_@PBEVT", Text(60), Usual(), BST_nPBEVT)                \
  X(13, PART, "BST_@PBDAT", Date(), Usual(), BST_nPBDAT)                  \
  X(14, PART, "BST_SPLACE", Num(2), Usual(), BestPlaces[1][3])            \
  X(15, PART, "BST_SINDEX", Num(2), Usual(), BestIndexes[1][3])           \
  X(16, FIELD, int16_t, PCT_WSRANK, Num(4))                               \
  X(17, UNMAPPED, "PCT_WSIDX", Num(4))                                    \
  X(18, FIELD, int16_t, PCT_WSPTS, Num(6))                                \
  /* end of SKX_BST_FIELDS */
// clang-format on
struct BstRecord {
  // Two groups fill the same three arrays. Row 4 repeats rows 5 to 7 for the numbers 1 to 4, and
  // row 10 repeats rows 11 to 13 for four numbers shifted by 4, so BST_1PBSCR is slot 0 and
  // BST_6PBEVT is slot 5. BST_PLACE and BST_INDEX stand between the groups in the file, which is
  // why one group of 8 wouldn't match it. Of the 8 values in BestPlaces, and likewise in
  // BestIndexes, only those with second subscript 3 have a field; the other six have to be worked
  // out again after a row is loaded.
  SKX_BST_FIELDS(SKX_DECLARE)
};

// A row is found by its own ID or by its person. BST_CATTYP isn't part of a key and has to be
// compared after the search, and there is no tag on PCT_WSRANK, so the index doesn't provide an
// order by that rank.
inline constexpr TagDescription kBstTags[] = {
    {"BST_ID", "BST_ID", " .not. deleted()", 20, 0},
    {"PCT_ID", "PCT_ID", " .not. deleted()", 0, 0},
    {"PCT_IDX", "                PCT_ID", " .not. deleted()", 0, 0},
};

// PAR: entries of a person, couple or team in a category.
// clang-format off
#define SKX_PAR_FIELDS(X)                                                  \
  X(1, FIELD, int32_t, PAR_ID, Num(8))                                     \
  X(2, FIELD, int32_t, PCT_ID, Num(8))                                     \
  X(3, FIELD, int32_t, CAT_ID, Num(8))                                     \
  X(4, FIELD, char, PAR_STAT, Text(1))                                     \
  /* A one-character text */                                               \
  X(5, TEXT, PAR_GROUP, 1)                                                 \
  X(6, UNMAPPED, "PAR_NATID", Num(8))                                      \
  X(7, UNMAPPED, "PAR_PNATID", Num(8))                                     \
  X(8, TEXT, PAR_NAT, 5)                                                   \
  X(9, FIELD, int32_t, PAR_CLBID, Num(8))                                  \
  X(10, FIELD, int32_t, PAR_PCLBID, Num(8))                                \
  X(11, TEXT, PAR_CSNAM, 11)                                               \
  X(12, FIELD, int16_t, PAR_ENTNUM, Num(2))                                \
  X(13, GROUP, 4, 6)                                                       \
  X(14, ARRAY, int16_t[6], PAR_POINTn, "PAR_POINT@", Num(5), Usual())      \
  X(15, ARRAY, int16_t[6], PAR_PLACEn, "PAR_PLACE@", Num(2), Usual())      \
  X(32, ARRAY, int16_t[6], PAR_INDEXn, "PAR_INDEX@", Num(2), Usual(), {6}) \
  X(24, ARRAY, char[6], PAR_STATn, "PAR_STAT@", Text(1), Usual(), {6})     \
  X(16, ARRAY, int16_t[6], PAR_IPLACn, "PAR_IPLAC@", Num(2), Usual())      \
  X(17, ARRAY, int16_t[6], PAR_IINDXn, "PAR_IINDX@", Num(2), Usual())      \
  /* Copy of the six PAR_INDEXn */                                         \
  X(-, MEMBER, int16_t[6], IndexCopy)                                      \
  X(18, FIELD, int32_t, PAR_TPOINT, Num(6))                                \
  X(19, FIELD, int16_t, PAR_TPLACE, Num(2))                                \
  X(23, FIELD, int16_t, PAR_INDEX, Num(2))                                 \
  /* Place within the group */                                             \
  X(-, MEMBER, int16_t, GroupPlace)                                        \
  /* Position within the group */                                          \
  X(-, MEMBER, int16_t, GroupIndex)                                        \
  X(20, ARRAY, int16_t[3], PAR_ODRYTn, "PAR_ODRYT@", Num(2), Usual(), {3}) \
  X(21, TEXT, PAR_ODRYTM, 40)                                              \
  X(22, TEXT, PAR_FDNAME, 40)                                              \
  X(25, FIELD, int32_t, PAR_WRANK, Num(4), As('0'))                        \
  X(26, FIELD, int32_t, PAR_WRANKR, Num(4), As('0'))                       \
  X(27, FIELD, int16_t, PAR_DGROUP, Num(2))                                \
  X(28, FIELD, int16_t, PAR_IDXWR, Num(2))                                 \
  X(29, FIELD, int16_t, PAR_IDXDL, Num(2))                                 \
  X(30, FIELD, int32_t, PAR_WSPTS, Num(6), As('0'))                        \
  X(31, FIELD, int16_t, PAR_CSPTS, Num(2))                                 \
  X(33, FIELD, int16_t, PAR_NUMMOT, Num(2))                                \
  X(34, FIELD, int16_t, PAR_CSPSP, Num(2))                                 \
  X(35, FIELD, int16_t, PAR_CSPFP, Num(2))                                 \
  /* Set by the status dialog, cleared by the re-ranking */                \
  X(-, MEMBER, int16_t, StatusChanged)                                     \
  /* end of SKX_PAR_FIELDS */
// clang-format on
struct ParRecord {
  // A group counts its rows by number, not by their place in this list: row 13 repeats rows 14 to
  // 17, although rows 32 and 24 are written between them. The file thus has PAR_POINT1,
  // PAR_PLACE1, PAR_IPLAC1, PAR_IINDX1, then PAR_POINT2, 24 fields in all, while the six PAR_STATn
  // and PAR_INDEXn are runs of their own. PAR_INDEXn[0] is the field PAR_INDEX1, and PAR_INDEX is
  // a different field. PAR_STATn has no terminator, whereas PAR_GROUP is a string of 2 bytes.
  // IndexCopy, GroupPlace, GroupIndex and StatusChanged have no field and don't survive a reload
  // through the column list.
  SKX_PAR_FIELDS(SKX_DECLARE)
};

// Three compound tags begin with CAT_ID and so list one category in different orders. CATPAR
// orders it by entry, CATPCT by person, which also answers whether a person is entered in the
// category. CATNAT is 8 + 5 + 11 + 8 = 32 characters, nation before club, and the entry ID at the
// end keeps entries of the same nation and club distinct. No tag includes a place or PAR_ENTNUM,
// so result and start orders have to be sorted by the reader.
inline constexpr TagDescription kParTags[] = {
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

// PAT: nation teams of an event.
// clang-format off
#define SKX_PAT_FIELDS(X)                                                  \
  X(1, FIELD, int32_t, PAT_ID, Num(8))                                     \
  X(2, UNMAPPED, "PCT_ID", Num(8))                                         \
  X(3, FIELD, int32_t, EVT_ID, Num(8))                                     \
  X(4, FIELD, char, PAT_STAT, Text(1))                                     \
  X(5, TEXT, PAT_NAME, 30)                                                 \
  X(6, UNMAPPED, "PAT_NATID", Num(8))                                      \
  X(7, TEXT, PAT_NAT, 5)                                                   \
  X(8, UNMAPPED, "PAT_CLBID", Num(8))                                      \
  X(9, UNMAPPED, "PAT_CSNAM", Text(11))                                    \
  X(10, FIELD, int16_t, PAT_ENTNUM, Num(2))                                \
  X(11, FIELD, int16_t, PAT_TPOINT, Num(6))                                \
  X(12, FIELD, int16_t, PAT_TPLACE, Num(2))                                \
  X(13, FIELD, int16_t, PAT_TINDEX, Num(2))                                \
  X(18, ARRAY, int16_t[6], PAT_POINTn, "PAT_POINT@", Num(2), Usual(), {6}) \
  X(14, FIELD, int32_t, PAT_WSPTS, Num(6), As('0'))                        \
  X(15, FIELD, int32_t, PAT_WRANK, Num(4), As('0'))                        \
  X(16, FIELD, int32_t, PAT_WRANKR, Num(4), As('0'))                       \
  X(17, FIELD, int16_t, PAT_IDXWR, Num(2))                                 \
  /* end of SKX_PAT_FIELDS */
// clang-format on
struct PatRecord {
  // Four fields of the file, PCT_ID, PAT_NATID, PAT_CLBID and PAT_CSNAM, have no member. They keep
  // their rows because the column list has to describe the file in full, but code that works on
  // the record can't see them. PAT_POINTn is declared next to the totals, while row 18 places its
  // six fields at the end of the file; PAT_POINT1 is PAT_POINTn[0]. The three members with As('0')
  // are int32_t, and the other ranks and points are int16_t.
  SKX_PAT_FIELDS(SKX_DECLARE)
};

// EVTNAT is 8 + 5 + 8 = 21 characters: the event, the nation padded with blanks, then the team.
// Its first 13 characters find the teams of one nation in an event, and the ID at the end orders
// them when a nation has more than one. Total points and places aren't in a key.
inline constexpr TagDescription kPatTags[] = {
    {"PAT_ID", "PAT_ID", " .not. deleted()", 20, 0},
    {"EVT_ID", "EVT_ID", " .not. deleted()", 0, 0},
    {"EVTNAT", "str(EVT_ID,8)+PAT_NAT+str(PAT_ID,8)", " .not. deleted()", 0, 0},
};

// MOT: members of a team.
// clang-format off
#define SKX_MOT_FIELDS(X)               \
  X(1, FIELD, int32_t, MOT_ID, Num(8))  \
  X(3, FIELD, int32_t, TEAM_ID, Num(8)) \
  X(4, FIELD, int32_t, PCT_ID, Num(8))  \
  X(2, FIELD, char, MOT_TYPE, Text(1))  \
  /* end of SKX_MOT_FIELDS */
// clang-format on
struct MotRecord {
  // MOT_TYPE is the second field of the file but the last member here. Code that fills the record
  // by position has to follow the list: MOT_ID, TEAM_ID, PCT_ID, MOT_TYPE. The column list isn't
  // affected by such a difference, since it takes the offset of a member by its name and the place
  // in the file from the row number.
  SKX_MOT_FIELDS(SKX_DECLARE)
};

// TEAMMOT and TEAMPCT both start with the team. The first gives its members in the order of their
// MOT_ID, the second in the order of the persons, so that one search tells whether a person
// belongs to the team: person 1234 in team 7 is "       7    1234". There is no tag that starts
// with PCT_ID, so the teams of a person can't be looked up directly.
inline constexpr TagDescription kMotTags[] = {
    {"MOT_ID", "MOT_ID", " .not. deleted()", 20, 0},
    {"TEAM_ID", "TEAM_ID", " .not. deleted()", 0, 0},
    {"TEAMMOT", "str(TEAM_ID,8)+str(mot_id,8)", " .not. deleted()", 0, 0},
    {"TEAMPCT", "str(TEAM_ID,8)+str(pct_id,8)", " .not. deleted()", 0, 0},
    {"MOT_IDX", "                MOT_ID", " .not. deleted()", 0, 0},
};

// TEC: team competitions of an event.
// clang-format off
#define SKX_TEC_FIELDS(X)                                                  \
  X(1, FIELD, int32_t, TEC_ID, Num(8))                                     \
  X(2, FIELD, int32_t, EVT_ID, Num(8))                                     \
  X(3, TEXT, TEC_NAME, 50)                                                 \
  X(4, TEXT, TEC_TVNAME, 50)                                               \
  X(5, TEXT, TEC_EXTDT, 34)                                                \
  X(6, TEXT, TEC_REGNO, 34)                                                \
  X(7, FIELD, char, TEC_TYPE, Text(1))                                     \
  X(8, FIELD, int16_t, TEC_MAXPTS, Num(2))                                 \
  X(9, FIELD, int16_t, TEC_NENT, Num(2))                                   \
  X(10, FIELD, int16_t, TEC_NPAR, Num(2))                                  \
  X(11, FIELD, char, TEC_STAT, Text(1))                                    \
  X(12, FIELD, char, TEC_QCRIT, Text(1))                                   \
  X(13, FIELD, int16_t, TEC_QNUM, Num(2))                                  \
  X(14, UNMAPPED, "TEC_IRMAF", Num(1))                                     \
  X(15, ARRAY, int32_t[8], TEC_SCPIDn, "TEC_SCPID@", Num(8), Usual(), {8}) \
  /* end of SKX_TEC_FIELDS */
// clang-format on
struct TecRecord {
  // TEC_SCPIDn holds eight IDs, TEC_SCPID1 in slot 0 to TEC_SCPID8 in slot 7. The name has a
  // single @ and therefore room for one digit only. TEC_IRMAF is a field of the file without a
  // member here. TEC_TYPE, TEC_STAT and TEC_QCRIT are compared as characters, not as strings. With
  // 14 single fields and the run of 8, the table has 22 fields.
  SKX_TEC_FIELDS(SKX_DECLARE)
};

// Some filters start with a blank and some don't; the condition is the same, and the rows marked
// as deleted stay out of the tags either way. TEC_IDX repeats the key of TEC_ID, and EVT_IDX that
// of EVT_ID. The team competitions of one event come in no particular order of name or type.
inline constexpr TagDescription kTecTags[] = {
    {"TEC_ID", "TEC_ID", ".not. deleted()", 20, 0},
    {"EVT_ID", "EVT_ID", ".not. deleted()", 0, 0},
    {"TEC_IDX", "                TEC_ID", " .not. deleted()", 0, 0},
    {"EVT_IDX", "                EVT_ID", " .not. deleted()", 0, 0},
};

// CTE: teams taking part in a team competition.
// clang-format off
#define SKX_CTE_FIELDS(X)                                                  \
  X(1, FIELD, int32_t, CTE_ID, Num(8))                                     \
  X(2, FIELD, int32_t, TEC_ID, Num(8))                                     \
  X(3, FIELD, int32_t, PCT_ID, Num(8))                                     \
  X(4, UNMAPPED, "CTE_NATID", Num(8))                                      \
  X(5, TEXT, CTE_NAT, 5)                                                   \
  X(6, FIELD, char, CTE_STAT, Text(1))                                     \
  X(7, FIELD, int16_t, CTE_ENTNUM, Num(2))                                 \
  X(8, FIELD, int16_t, CTE_TPOINT, Num(6))                                 \
  X(9, FIELD, int16_t, CTE_TPLACE, Num(2))                                 \
  X(10, FIELD, int16_t, CTE_TINDEX, Num(2))                                \
  X(11, FIELD, int32_t, CTE_WSPTS, Num(6), As('0'))                        \
  X(12, FIELD, int32_t, CTE_WRANK, Num(4), As('0'))                        \
  X(13, FIELD, int32_t, CTE_WRANKR, Num(4), As('0'))                       \
  X(15, FIELD, int16_t, CTE_QUALIF, Num(2))                                \
  X(17, FIELD, int16_t, CTE_ALRANK, Num(1))                                \
  X(14, FIELD, int16_t, CTE_IDXWR, Num(2))                                 \
  X(18, ARRAY, int16_t[8], CTE_POINTn, "CTE_POINT@", Num(2), Usual(), {8}) \
  /* CTE_POIN21 to CTE_POIN28 */                                           \
  X(19, ARRAY, int16_t[8], CTE_POIN2n, "CTE_POIN2@", Num(2), Usual(), {8}) \
  X(22, ARRAY, int16_t[8], CTE_PLACEn, "CTE_PLACE@", Num(2), Usual(), {8}) \
  X(23, ARRAY, int16_t[8], CTE_INDEXn, "CTE_INDEX@", Num(2), Usual(), {8}) \
  X(24, ARRAY, char[8], CTE_STATn, "CTE_STAT@", Text(1), Usual(), {8})     \
  X(26, ARRAY, int16_t[8], CTE_IPLACn, "CTE_IPLAC@", Num(2), Usual(), {8}) \
  X(27, ARRAY, int16_t[8], CTE_IINDXn, "CTE_IINDX@", Num(2), Usual(), {8}) \
  X(28, ARRAY, int16_t[8], CTE_IPOINn, "CTE_IPOIN@", Num(2), Usual(), {8}) \
  X(25, ARRAY, int32_t[8], CTE_CATRn, "CTE_CATR@", Num(5), Usual(), {8})   \
  X(20, ARRAY, int16_t[8], CTE_PSTATn, "CTE_PSTAT@", Num(2), Usual(), {8}) \
  /* CTE_PSTA21 to CTE_PSTA28 */                                           \
  X(21, ARRAY, int16_t[8], CTE_PSTA2n, "CTE_PSTA2@", Num(2), Usual(), {8}) \
  X(29, ARRAY, int32_t[8], CTE_TEMIDn, "CTE_TEMID@", Num(2), Usual(), {8}) \
  X(16, FIELD, int16_t, CTE_MODE, Num(2))                                  \
  /* end of SKX_CTE_FIELDS */
// clang-format on
struct CteRecord {
  // Twelve runs of eight are held as separate arrays, and the same subscript means the same number
  // in each: CTE_POINTn[2] and CTE_PLACEn[2] come from CTE_POINT3 and CTE_PLACE3. In CTE_POIN2n
  // and CTE_PSTA2n the 2 belongs to the name and only the last digit counts, so CTE_POIN23 is
  // CTE_POIN2n[2], not a slot 22. A name such as CTE_POINT23 would have 11 characters, one more
  // than a dBase field name allows. CTE_STATn is eight single chars without a terminator.
  // CTE_QUALIF, CTE_ALRANK and CTE_MODE are declared out of row order.
  SKX_CTE_FIELDS(SKX_DECLARE)
};

// TEC_NAT is 8 + 5 + 2 = 15 characters and lists the teams of one competition by nation, then by
// entry number. The number has only two places, as in its field, and 5 becomes " 5", so that it
// comes before "10". The key doesn't contain CTE_ID, so two teams with the same nation and entry
// number would have equal keys.
inline constexpr TagDescription kCteTags[] = {
    {"CTE_ID", "CTE_ID", " .not. deleted()", 20, 0},
    {"TEC_ID", "TEC_ID", " .not. deleted()", 0, 0},
    {"PCT_ID", "PCT_ID", " .not. deleted()", 0, 0},
    {"CTE_IDX", "                CTE_ID", " .not. deleted()", 0, 0},
    {"TEC_IDX", "                TEC_ID", " .not. deleted()", 0, 0},
    {"PCT_IDX", "                PCT_ID", " .not. deleted()", 0, 0},
    {"TEC_NAT", "str(TEC_ID,8)+CTE_NAT+str(CTE_ENTNUM,2)", " .not. deleted()", 0, 0},
};

// TEM: members of a team entry.
// clang-format off
#define SKX_TEM_FIELDS(X)                                        \
  X(1, FIELD, int32_t, TEM_ID, Num(8))                           \
  X(2, FIELD, int32_t, TEC_ID, Num(8))                           \
  X(3, FIELD, int32_t, PCT_ID, Num(8))                           \
  X(4, FIELD, int32_t, CTE_ID, Num(8))                           \
  X(5, FIELD, int32_t, PAR_ID, Num(8))                           \
  X(6, FIELD, char, TEM_CATTYP, Text(1))                         \
  X(7, FIELD, int16_t, TEM_ENTNUM, Num(2))                       \
  X(8, FIELD, char, TEM_STAT, Text(1))                           \
  /* Index of the member's team among the loaded team entries */ \
  X(-, MEMBER, int16_t, TeamEntrySlot)                           \
  X(9, FIELD, int16_t, TEM_QUALI, Num(1))                        \
  X(10, FIELD, int16_t, TEM_FINAL, Num(1))                       \
  X(11, FIELD, int16_t, TEM_SUB, Num(1))                         \
  X(12, FIELD, int16_t, TEM_SORT, Num(2))                        \
  /* end of SKX_TEM_FIELDS */
// clang-format on
struct TemRecord {
  // TeamEntrySlot has no field. It is a position in a list held in memory and not an ID, so it has
  // to be set again once the team entries are loaded anew or change their order; CTE_ID is the
  // link that is stored. Because it is a MEMBER line without a row, it can stand between rows 8
  // and 9 without shifting a field: the file still has 12. TEM_CATTYP and TEM_STAT are single
  // chars.
  SKX_TEM_FIELDS(SKX_DECLARE)
};

// The members of a team are reached through CTE_ID or, in the order of their entry numbers,
// through CTE_ENTNUM, whose key is 8 + 2 = 10 characters. TEC_PCT finds a person within a whole
// team competition, whichever team the person is in; a person listed in two teams has two rows
// with the same key. TEM_SORT isn't part of a tag, so an order by it has to be made after reading.
inline constexpr TagDescription kTemTags[] = {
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

// TCC: categories of a team competition.
// clang-format off
#define SKX_TCC_FIELDS(X)                 \
  X(1, FIELD, int32_t, TCC_ID, Num(8))    \
  X(2, FIELD, int32_t, TEC_ID, Num(8))    \
  X(3, FIELD, int32_t, CAT_ID, Num(8))    \
  X(4, FIELD, int16_t, TCC_NWTEC, Num(2)) \
  /* end of SKX_TCC_FIELDS */
// clang-format on
struct TccRecord {
  // A row links one category to one team competition through two IDs, and TCC_NWTEC is a number of
  // at most two digits. The four lines are in row order, so members and fields correspond one to
  // one. A further field needs one new line with row 5; the member and the column both follow from
  // it.
  SKX_TCC_FIELDS(SKX_DECLARE)
};

// TEC_CAT tells with one search whether a category belongs to a team competition, and its first 8
// characters list the categories of that competition by CAT_ID. TEC_NWTEC lists the same rows by
// TCC_NWTEC instead, in a key of 10 characters where the number 3 in competition 15 is "      15
// 3". No tag starts with CAT_ID, so going from a category to its team competitions takes a pass
// through the rows.
inline constexpr TagDescription kTccTags[] = {
    {"TCC_ID", "TCC_ID", ".not. deleted()", 20, 0},
    {"TEC_ID", "TEC_ID", ".not. deleted()", 0, 0},
    {"TCC_IDX", "                TCC_ID", " .not. deleted()", 0, 0},
    {"TEC_CAT", "str(TEC_ID,8)+str(CAT_ID,8)", " .not. deleted()", 0, 0},
    {"TEC_NWTEC", "str(TEC_ID,8)+str(TCC_NWTEC,2)", " .not. deleted()", 0, 0},
};

}  // namespace skx::store

#include "core/store/tables/field_lists_end.h"
