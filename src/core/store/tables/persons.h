// Persons, bests, entries and team competitions: each table's record, its columns in the order they
// stand in the file, and the tags of its index. See columns.h for how a column names its member.
#pragma once

#include <cstdint>

#include "core/store/tables/columns.h"
#include "core/util/competition_counts.h"

namespace skx::store {

// PCT: persons, couples, teams, clubs and officials.
struct PctRecord {
  int32_t PCT_ID;
  char PCT_TYPE[4];
  char PCT_AFUNCT[4];
  char PCT_STAT;
  char PCT_EXTDT[35];
  char PCT_REGNO[35];
  char PCT_CNAME[61];
  char PCT_SNAME[9];
  char PCT_PLNAME[74];
  char PCT_PSNAME[31];
  char PCT_TLNAME[51];
  char PCT_TSNAME[31];
  char PCT_SnNAME[4][41];  // PCT_S1NAME has 40 characters, the others 30
  char PCT_RnNAME[2][61];  // PCT_R1NAME has 60 characters, PCT_R2NAME 30
  char PCT_PPNAME[74];
  char PCT_COANAM[41];
  char PCT_CORNAM[41];
  char PCT_SPMNAM[41];
  char PCT_FSMNAM[41];
  int16_t PCT_ODRYTn[5];
  char PCT_ODMUSn[5][81];
  char PCT_COMENT[41];
  int32_t PCT_CLBID;
  char PCT_CSNAM[12];
  int32_t PCT_NATID;
  char PCT_NAT[4];
  char PCT_STATE[9];
  char PCT_GENDER;
  int16_t PCT_ALREP;
  char PCT_TITLE[11];
  char PCT_GNAME[31];
  char PCT_GNAMEI[11];
  char PCT_FNAME[31];
  char PCT_FNAMEC[31];
  char PCT_BDAY[9];
  char PCT_HEIGHM[6];
  char PCT_HEIGHF[6];
  int32_t PCT_PCTID;
  int32_t PCT_PPCTID;
  int32_t PCT_PCLBID;
  int32_t PCT_PNATID;
  int32_t PCT_COAnID[2];
  int16_t PCT_PALREP;
  char PCT_PGNAME[31];
  char PCT_PFNAMC[31];
  char PCT_PBDAY[9];
  char PCT_ACCSTA;
  char PCT_IOCID[17];
  char PCT_FEDID[17];
  char PCT_REGNUM[21];
  char PCT_WFNAME[31];
  char PCT_WGNAME[31];
  char PCT_INAME[19];
  char PCT_RNAME[74];
  char PCT_RESCIT[41];
  char PCT_RESNAT[4];
  char PCT_BIRCIT[41];
  char PCT_BIRNAT[4];
  char PCT_NAMUNI[126];
  char PCT_SHNUNI[126];
  char PCT_LOCUNI[126];
  char PCT_ORGID[13];
  char PCT_COMPOF;
  char PCT_IFCODE[11];
  char PCT_MFUNID[16];
  char PCT_MCATID[7];
  char PCT_OFUNID[16];
  int16_t PCT_CURFLG;
  int16_t PCT_SnNAMA[4];
  int16_t PCT_RnNAMA[2];
  int16_t PCT_PLNAMA;
  int16_t PCT_PSNAMA;
  int16_t PCT_TLNAMA;
  int16_t PCT_TSNAMA;
  int16_t PCT_FNAMA;
  int16_t PCT_GNAMA;
};

inline constexpr Column kPctColumns[] = {
    {"PCT_ID", Num(8), SKX_OF(PctRecord, PCT_ID)},
    {"PCT_TYPE", Text(3), SKX_OF(PctRecord, PCT_TYPE)},
    {"PCT_AFUNCT", Text(3), SKX_OF(PctRecord, PCT_AFUNCT)},
    {"PCT_STAT", Text(1), SKX_OF(PctRecord, PCT_STAT)},
    {"PCT_CNAME", Text(60), SKX_OF(PctRecord, PCT_CNAME)},
    {"PCT_SNAME", Text(8), SKX_OF(PctRecord, PCT_SNAME)},
    {"PCT_EXTDT", Text(34), SKX_OF(PctRecord, PCT_EXTDT)},
    {"PCT_REGNO", Text(34), SKX_OF(PctRecord, PCT_REGNO)},
    {"PCT_PLNAME", Text(73), SKX_OF(PctRecord, PCT_PLNAME)},
    {"PCT_PSNAME", Text(30), SKX_OF(PctRecord, PCT_PSNAME)},
    {"PCT_TLNAME", Text(50), SKX_OF(PctRecord, PCT_TLNAME)},
    {"PCT_TSNAME", Text(30), SKX_OF(PctRecord, PCT_TSNAME)},
    {"PCT_S1NAME", Text(40), SKX_OF(PctRecord, PCT_SnNAME[0])},
    {"PCT_S2NAME", Text(30), SKX_WIDE(PctRecord, PCT_SnNAME[1])},
    {"PCT_S3NAME", Text(30), SKX_WIDE(PctRecord, PCT_SnNAME[2])},
    {"PCT_S4NAME", Text(30), SKX_WIDE(PctRecord, PCT_SnNAME[3])},
    {"PCT_R1NAME", Text(60), SKX_OF(PctRecord, PCT_RnNAME[0])},
    {"PCT_R2NAME", Text(30), SKX_WIDE(PctRecord, PCT_RnNAME[1])},
    {"PCT_COANAM", Text(40), SKX_OF(PctRecord, PCT_COANAM)},
    {"PCT_CORNAM", Text(40), SKX_OF(PctRecord, PCT_CORNAM)},
    {"PCT_SPMNAM", Text(40), SKX_OF(PctRecord, PCT_SPMNAM)},
    {"PCT_FSMNAM", Text(40), SKX_OF(PctRecord, PCT_FSMNAM)},
    {"PCT_ODRYT@", Num(2), SKX_OF(PctRecord, PCT_ODRYTn), {5}},
    {"PCT_ODMUS@", Text(80), SKX_OF(PctRecord, PCT_ODMUSn), {5}},
    {"PCT_COMENT", Text(40), SKX_OF(PctRecord, PCT_COMENT)},
    {"PCT_ALREP", Num(1), SKX_OF(PctRecord, PCT_ALREP)},
    {"PCT_GENDER", Text(1), SKX_OF(PctRecord, PCT_GENDER)},
    {"PCT_TITLE", Text(10), SKX_OF(PctRecord, PCT_TITLE)},
    {"PCT_GNAME", Text(30), SKX_OF(PctRecord, PCT_GNAME)},
    {"PCT_GNAMEI", Text(10), SKX_OF(PctRecord, PCT_GNAMEI)},
    {"PCT_FNAME", Text(30), SKX_OF(PctRecord, PCT_FNAME)},
    {"PCT_FNAMEC", Text(30), SKX_OF(PctRecord, PCT_FNAMEC)},
    {"PCT_CLBID", Num(8), SKX_OF(PctRecord, PCT_CLBID)},
    {"PCT_CSNAM", Text(11), SKX_OF(PctRecord, PCT_CSNAM)},
    {"PCT_NATID", Num(8), SKX_OF(PctRecord, PCT_NATID)},
    {"PCT_NAT", Text(3), SKX_OF(PctRecord, PCT_NAT)},
    {"PCT_BDAY", Date(), SKX_OF(PctRecord, PCT_BDAY)},
    {"PCT_HEIGHM", Text(5), SKX_OF(PctRecord, PCT_HEIGHM)},
    {"PCT_HEIGHF", Text(5), SKX_OF(PctRecord, PCT_HEIGHF)},
    {"PCT_PCTID", Num(8), SKX_OF(PctRecord, PCT_PCTID)},
    {"PCT_PPCTID", Num(8), SKX_OF(PctRecord, PCT_PPCTID)},
    {"PCT_PCLBID", Num(8), SKX_OF(PctRecord, PCT_PCLBID)},
    {"PCT_PNATID", Num(8), SKX_OF(PctRecord, PCT_PNATID)},
    {"PCT_COA@ID", Num(8), SKX_OF(PctRecord, PCT_COAnID), {2}},
    {"PCT_PALREP", Num(1), SKX_OF(PctRecord, PCT_PALREP)},
    {"PCT_PGNAME", Text(30), SKX_OF(PctRecord, PCT_PGNAME)},
    {"PCT_PFNAMC", Text(30), SKX_OF(PctRecord, PCT_PFNAMC)},
    {"PCT_PBDAY", Date(), SKX_OF(PctRecord, PCT_PBDAY)},
    {"PCT_ACCSTA", Text(1), SKX_OF(PctRecord, PCT_ACCSTA)},
    {"PCT_IOCID", Text(16), SKX_OF(PctRecord, PCT_IOCID)},
    {"PCT_FEDID", Text(16), SKX_OF(PctRecord, PCT_FEDID)},
    {"PCT_REGNUM", Text(20), SKX_OF(PctRecord, PCT_REGNUM)},
    {"PCT_WFNAME", Text(30), SKX_OF(PctRecord, PCT_WFNAME)},
    {"PCT_WGNAME", Text(30), SKX_OF(PctRecord, PCT_WGNAME)},
    {"PCT_INAME", Text(18), SKX_OF(PctRecord, PCT_INAME)},
    {"PCT_RNAME", Text(73), SKX_OF(PctRecord, PCT_RNAME)},
    {"PCT_RESCIT", Text(40), SKX_OF(PctRecord, PCT_RESCIT)},
    {"PCT_RESNAT", Text(3), SKX_OF(PctRecord, PCT_RESNAT)},
    {"PCT_BIRCIT", Text(40), SKX_OF(PctRecord, PCT_BIRCIT)},
    {"PCT_NAMUNI", Text(125), SKX_OF(PctRecord, PCT_NAMUNI)},
    {"PCT_SHNUNI", Text(125), SKX_OF(PctRecord, PCT_SHNUNI)},
    {"PCT_LOCUNI", Text(125), SKX_OF(PctRecord, PCT_LOCUNI)},
    {"PCT_BIRNAT", Text(3), SKX_OF(PctRecord, PCT_BIRNAT)},
    {"PCT_ORGID", Text(12), SKX_OF(PctRecord, PCT_ORGID)},
    {"PCT_COMPOF", Text(1), SKX_OF(PctRecord, PCT_COMPOF)},
    {"PCT_IFCODE", Text(10), SKX_OF(PctRecord, PCT_IFCODE)},
    {"PCT_MFUNID", Text(15), SKX_OF(PctRecord, PCT_MFUNID)},
    {"PCT_MCATID", Text(6), SKX_OF(PctRecord, PCT_MCATID)},
    {"PCT_OFUNID", Text(15), SKX_OF(PctRecord, PCT_OFUNID)},
    {"PCT_STATE", Text(8), SKX_OF(PctRecord, PCT_STATE)},
    {"PCT_CURFLG", Num(2), SKX_OF(PctRecord, PCT_CURFLG)},
    {"PCT_S@NAMA", Num(2), SKX_OF(PctRecord, PCT_SnNAMA), {4}},
    {"PCT_R@NAMA", Num(2), SKX_OF(PctRecord, PCT_RnNAMA), {2}},
    {"PCT_PLNAMA", Num(2), SKX_OF(PctRecord, PCT_PLNAMA)},
    {"PCT_PSNAMA", Num(2), SKX_OF(PctRecord, PCT_PSNAMA)},
    {"PCT_TLNAMA", Num(2), SKX_OF(PctRecord, PCT_TLNAMA)},
    {"PCT_TSNAMA", Num(2), SKX_OF(PctRecord, PCT_TSNAMA)},
    {"PCT_FNAMA", Num(2), SKX_OF(PctRecord, PCT_FNAMA)},
    {"PCT_GNAMA", Num(2), SKX_OF(PctRecord, PCT_GNAMA)},
    {"PCT_PPNAME", Text(73), SKX_OF(PctRecord, PCT_PPNAME)},
};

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
struct PcdRecord {
  int32_t PCD_ID;
  int32_t PCT_ID;
  char PCD_CATTYP;
  char PCD_nESTn[3][3][201];  // [program][text]
};

inline constexpr Column kPcdColumns[] = {
    {"PCD_ID", Num(8), SKX_OF(PcdRecord, PCD_ID)},
    {"PCT_ID", Num(8), SKX_OF(PcdRecord, PCT_ID)},
    {"PCD_CATTYP", Text(1), SKX_OF(PcdRecord, PCD_CATTYP)},
    {"PCD_@EST#", Text(200), SKX_OF(PcdRecord, PCD_nESTn), {3}, {3}},
};

inline constexpr TagDescription kPcdTags[] = {
    {"PCD_ID", "PCD_ID", " .not. deleted()", 20, 0},
    {"PCT_ID", "PCT_ID", " .not. deleted()", 0, 0},
    {"PCT_IDX", "                PCT_ID", " .not. deleted()", 0, 0},
};

// PEL: planned element lists of a person.
struct PelRecord {
  int32_t PEL_ID;
  int32_t PCT_ID;
  char PEL_nCATYP[2];                         // list 1 and list 2
  char PEL_nNAEnn[2][PROGRAM_ELEMENTS][101];  // [list][element]
  char PEL_nNWEnn[2][PROGRAM_ELEMENTS][101];  // [list][element]
  char PEL_nNLEnn[2][PROGRAM_ELEMENTS][101];  // [list][element]
  char PEL_nTCEnn[2][PROGRAM_ELEMENTS]
                 [5];  // [list][element]; 4 characters, although the fields of list 2 have 8
  char PEL_nTRAnn[2][PROGRAM_ELEMENTS][31];  // [list][element]
};

inline constexpr Column kPelColumns[] = {
    {"PEL_ID", Num(8), SKX_OF(PelRecord, PEL_ID)},
    {"PCT_ID", Num(8), SKX_OF(PelRecord, PCT_ID)},
    {"PEL_1NAE@@", Text(100), SKX_OF(PelRecord, PEL_nNAEnn[0]), {20}},
    {"PEL_1NLE@@", Text(100), SKX_OF(PelRecord, PEL_nNLEnn[0]), {20}},
    {"PEL_1TCE@@", Text(4), SKX_OF(PelRecord, PEL_nTCEnn[0]), {20}},
    {"PEL_2NAE@@", Text(100), SKX_OF(PelRecord, PEL_nNAEnn[1]), {20}},
    {"PEL_2NLE@@", Text(100), SKX_OF(PelRecord, PEL_nNLEnn[1]), {20}},
    {"PEL_2TCE@@", Text(8), SKX_SHORT(PelRecord, PEL_nTCEnn[1]), {20}},
    {"PEL_@PBEST", Num(5), {}, {2}},
    {"PEL_@PESCO", Num(5), {}, {2}},
    {"PEL_@CATYP", Text(1), SKX_OF(PelRecord, PEL_nCATYP), {2}},
    {"PEL_@NWE##", Text(100), SKX_OF(PelRecord, PEL_nNWEnn), {2}, {20}},
    {"PEL_@TRA##", Text(30), SKX_OF(PelRecord, PEL_nTRAnn), {2}, {20}},
};

inline constexpr TagDescription kPelTags[] = {
    {"PEL_ID", "PEL_ID", " .not. deleted()", 20, 0},
    {"PCT_ID", "PCT_ID", " .not. deleted()", 0, 0},
    {"PCT_IDX", "                PCT_ID", " .not. deleted()", 0, 0},
};

// BST: personal and season bests of a person.
struct BstRecord {
  int32_t BST_ID;
  int32_t PCT_ID;
  char BST_CATTYP;
  int32_t BST_nPBSCR[8];
  char BST_nPBEVT[8][61];
  char BST_nPBDAT[8][9];
  int16_t BestPlaces[2][4];   // [0][3] is BST_PLACE and [1][3] BST_SPLACE; the rest is not stored
  int16_t BestIndexes[2][4];  // [0][3] is BST_INDEX and [1][3] BST_SINDEX; the rest is not stored
  int16_t PCT_WSRANK;
  int16_t PCT_WSPTS;
};

inline constexpr Column kBstColumns[] = {
    {"BST_ID", Num(8), SKX_OF(BstRecord, BST_ID)},
    {"PCT_ID", Num(8), SKX_OF(BstRecord, PCT_ID)},
    {"BST_CATTYP", Text(1), SKX_OF(BstRecord, BST_CATTYP)},
    Group({4}, 3),
    {"BST_@PBSCR", Num(6), SKX_OF(BstRecord, BST_nPBSCR)},
    {"BST_@PBEVT", Text(60), SKX_OF(BstRecord, BST_nPBEVT)},
    {"BST_@PBDAT", Date(), SKX_OF(BstRecord, BST_nPBDAT)},
    {"BST_PLACE", Num(2), SKX_OF(BstRecord, BestPlaces[0][3])},
    {"BST_INDEX", Num(2), SKX_OF(BstRecord, BestIndexes[0][3])},
    Group({4, Numbering::Plain, 4}, 3),
    {"BST_@PBSCR", Num(6), SKX_OF(BstRecord, BST_nPBSCR)},
    {"BST_@PBEVT", Text(60), SKX_OF(BstRecord, BST_nPBEVT)},
    {"BST_@PBDAT", Date(), SKX_OF(BstRecord, BST_nPBDAT)},
    {"BST_SPLACE", Num(2), SKX_OF(BstRecord, BestPlaces[1][3])},
    {"BST_SINDEX", Num(2), SKX_OF(BstRecord, BestIndexes[1][3])},
    {"PCT_WSRANK", Num(4), SKX_OF(BstRecord, PCT_WSRANK)},
    {"PCT_WSIDX", Num(4)},
    {"PCT_WSPTS", Num(6), SKX_OF(BstRecord, PCT_WSPTS)},
};

inline constexpr TagDescription kBstTags[] = {
    {"BST_ID", "BST_ID", " .not. deleted()", 20, 0},
    {"PCT_ID", "PCT_ID", " .not. deleted()", 0, 0},
    {"PCT_IDX", "                PCT_ID", " .not. deleted()", 0, 0},
};

// PAR: entries of a person, couple or team in a category.
struct ParRecord {
  int32_t PAR_ID;
  int32_t PCT_ID;
  int32_t CAT_ID;
  char PAR_STAT;
  char PAR_GROUP[2];  // a one-character text
  char PAR_NAT[6];
  int32_t PAR_CLBID;
  int32_t PAR_PCLBID;
  char PAR_CSNAM[12];
  int16_t PAR_ENTNUM;
  int16_t PAR_POINTn[6];
  int16_t PAR_PLACEn[6];
  int16_t PAR_INDEXn[6];
  char PAR_STATn[6];
  int16_t PAR_IPLACn[6];
  int16_t PAR_IINDXn[6];
  int16_t IndexCopy[6];  // copy of the six PAR_INDEXn
  int32_t PAR_TPOINT;
  int16_t PAR_TPLACE;
  int16_t PAR_INDEX;
  int16_t GroupPlace;  // place within the group
  int16_t GroupIndex;  // position within the group
  int16_t PAR_ODRYTn[3];
  char PAR_ODRYTM[41];
  char PAR_FDNAME[41];
  int32_t PAR_WRANK;
  int32_t PAR_WRANKR;
  int16_t PAR_DGROUP;
  int16_t PAR_IDXWR;
  int16_t PAR_IDXDL;
  int32_t PAR_WSPTS;
  int16_t PAR_CSPTS;
  int16_t PAR_NUMMOT;
  int16_t PAR_CSPSP;
  int16_t PAR_CSPFP;
  int16_t StatusChanged;  // set by the status dialog, cleared by the re-ranking
};

inline constexpr Column kParColumns[] = {
    {"PAR_ID", Num(8), SKX_OF(ParRecord, PAR_ID)},
    {"PCT_ID", Num(8), SKX_OF(ParRecord, PCT_ID)},
    {"CAT_ID", Num(8), SKX_OF(ParRecord, CAT_ID)},
    {"PAR_STAT", Text(1), SKX_OF(ParRecord, PAR_STAT)},
    {"PAR_GROUP", Text(1), SKX_OF(ParRecord, PAR_GROUP)},
    {"PAR_NATID", Num(8)},
    {"PAR_PNATID", Num(8)},
    {"PAR_NAT", Text(5), SKX_OF(ParRecord, PAR_NAT)},
    {"PAR_CLBID", Num(8), SKX_OF(ParRecord, PAR_CLBID)},
    {"PAR_PCLBID", Num(8), SKX_OF(ParRecord, PAR_PCLBID)},
    {"PAR_CSNAM", Text(11), SKX_OF(ParRecord, PAR_CSNAM)},
    {"PAR_ENTNUM", Num(2), SKX_OF(ParRecord, PAR_ENTNUM)},
    Group({6}, 4),
    {"PAR_POINT@", Num(5), SKX_OF(ParRecord, PAR_POINTn)},
    {"PAR_PLACE@", Num(2), SKX_OF(ParRecord, PAR_PLACEn)},
    {"PAR_IPLAC@", Num(2), SKX_OF(ParRecord, PAR_IPLACn)},
    {"PAR_IINDX@", Num(2), SKX_OF(ParRecord, PAR_IINDXn)},
    {"PAR_TPOINT", Num(6), SKX_OF(ParRecord, PAR_TPOINT)},
    {"PAR_TPLACE", Num(2), SKX_OF(ParRecord, PAR_TPLACE)},
    {"PAR_ODRYT@", Num(2), SKX_OF(ParRecord, PAR_ODRYTn), {3}},
    {"PAR_ODRYTM", Text(40), SKX_OF(ParRecord, PAR_ODRYTM)},
    {"PAR_FDNAME", Text(40), SKX_OF(ParRecord, PAR_FDNAME)},
    {"PAR_INDEX", Num(2), SKX_OF(ParRecord, PAR_INDEX)},
    {"PAR_STAT@", Text(1), SKX_OF(ParRecord, PAR_STATn), {6}},
    {"PAR_WRANK", Num(4), SKX_AS('0', ParRecord, PAR_WRANK)},
    {"PAR_WRANKR", Num(4), SKX_AS('0', ParRecord, PAR_WRANKR)},
    {"PAR_DGROUP", Num(2), SKX_OF(ParRecord, PAR_DGROUP)},
    {"PAR_IDXWR", Num(2), SKX_OF(ParRecord, PAR_IDXWR)},
    {"PAR_IDXDL", Num(2), SKX_OF(ParRecord, PAR_IDXDL)},
    {"PAR_WSPTS", Num(6), SKX_AS('0', ParRecord, PAR_WSPTS)},
    {"PAR_CSPTS", Num(2), SKX_OF(ParRecord, PAR_CSPTS)},
    {"PAR_INDEX@", Num(2), SKX_OF(ParRecord, PAR_INDEXn), {6}},
    {"PAR_NUMMOT", Num(2), SKX_OF(ParRecord, PAR_NUMMOT)},
    {"PAR_CSPSP", Num(2), SKX_OF(ParRecord, PAR_CSPSP)},
    {"PAR_CSPFP", Num(2), SKX_OF(ParRecord, PAR_CSPFP)},
};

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
struct PatRecord {
  int32_t PAT_ID;
  int32_t EVT_ID;
  char PAT_STAT;
  char PAT_NAME[31];
  char PAT_NAT[6];
  int16_t PAT_ENTNUM;
  int16_t PAT_TPOINT;
  int16_t PAT_TPLACE;
  int16_t PAT_TINDEX;
  int16_t PAT_POINTn[6];
  int32_t PAT_WSPTS;
  int32_t PAT_WRANK;
  int32_t PAT_WRANKR;
  int16_t PAT_IDXWR;
};

inline constexpr Column kPatColumns[] = {
    {"PAT_ID", Num(8), SKX_OF(PatRecord, PAT_ID)},
    {"PCT_ID", Num(8)},
    {"EVT_ID", Num(8), SKX_OF(PatRecord, EVT_ID)},
    {"PAT_STAT", Text(1), SKX_OF(PatRecord, PAT_STAT)},
    {"PAT_NAME", Text(30), SKX_OF(PatRecord, PAT_NAME)},
    {"PAT_NATID", Num(8)},
    {"PAT_NAT", Text(5), SKX_OF(PatRecord, PAT_NAT)},
    {"PAT_CLBID", Num(8)},
    {"PAT_CSNAM", Text(11)},
    {"PAT_ENTNUM", Num(2), SKX_OF(PatRecord, PAT_ENTNUM)},
    {"PAT_TPOINT", Num(6), SKX_OF(PatRecord, PAT_TPOINT)},
    {"PAT_TPLACE", Num(2), SKX_OF(PatRecord, PAT_TPLACE)},
    {"PAT_TINDEX", Num(2), SKX_OF(PatRecord, PAT_TINDEX)},
    {"PAT_WSPTS", Num(6), SKX_AS('0', PatRecord, PAT_WSPTS)},
    {"PAT_WRANK", Num(4), SKX_AS('0', PatRecord, PAT_WRANK)},
    {"PAT_WRANKR", Num(4), SKX_AS('0', PatRecord, PAT_WRANKR)},
    {"PAT_IDXWR", Num(2), SKX_OF(PatRecord, PAT_IDXWR)},
    {"PAT_POINT@", Num(2), SKX_OF(PatRecord, PAT_POINTn), {6}},
};

inline constexpr TagDescription kPatTags[] = {
    {"PAT_ID", "PAT_ID", " .not. deleted()", 20, 0},
    {"EVT_ID", "EVT_ID", " .not. deleted()", 0, 0},
    {"EVTNAT", "str(EVT_ID,8)+PAT_NAT+str(PAT_ID,8)", " .not. deleted()", 0, 0},
};

// MOT: members of a team.
struct MotRecord {
  int32_t MOT_ID;
  int32_t TEAM_ID;
  int32_t PCT_ID;
  char MOT_TYPE;
};

inline constexpr Column kMotColumns[] = {
    {"MOT_ID", Num(8), SKX_OF(MotRecord, MOT_ID)},
    {"MOT_TYPE", Text(1), SKX_OF(MotRecord, MOT_TYPE)},
    {"TEAM_ID", Num(8), SKX_OF(MotRecord, TEAM_ID)},
    {"PCT_ID", Num(8), SKX_OF(MotRecord, PCT_ID)},
};

inline constexpr TagDescription kMotTags[] = {
    {"MOT_ID", "MOT_ID", " .not. deleted()", 20, 0},
    {"TEAM_ID", "TEAM_ID", " .not. deleted()", 0, 0},
    {"TEAMMOT", "str(TEAM_ID,8)+str(mot_id,8)", " .not. deleted()", 0, 0},
    {"TEAMPCT", "str(TEAM_ID,8)+str(pct_id,8)", " .not. deleted()", 0, 0},
    {"MOT_IDX", "                MOT_ID", " .not. deleted()", 0, 0},
};

// TEC: team competitions of an event.
struct TecRecord {
  int32_t TEC_ID;
  int32_t EVT_ID;
  char TEC_NAME[51];
  char TEC_TVNAME[51];
  char TEC_EXTDT[35];
  char TEC_REGNO[35];
  char TEC_TYPE;
  int16_t TEC_MAXPTS;
  int16_t TEC_NENT;
  int16_t TEC_NPAR;
  char TEC_STAT;
  char TEC_QCRIT;
  int16_t TEC_QNUM;
  int32_t TEC_SCPIDn[8];
};

inline constexpr Column kTecColumns[] = {
    {"TEC_ID", Num(8), SKX_OF(TecRecord, TEC_ID)},
    {"EVT_ID", Num(8), SKX_OF(TecRecord, EVT_ID)},
    {"TEC_NAME", Text(50), SKX_OF(TecRecord, TEC_NAME)},
    {"TEC_TVNAME", Text(50), SKX_OF(TecRecord, TEC_TVNAME)},
    {"TEC_EXTDT", Text(34), SKX_OF(TecRecord, TEC_EXTDT)},
    {"TEC_REGNO", Text(34), SKX_OF(TecRecord, TEC_REGNO)},
    {"TEC_TYPE", Text(1), SKX_OF(TecRecord, TEC_TYPE)},
    {"TEC_MAXPTS", Num(2), SKX_OF(TecRecord, TEC_MAXPTS)},
    {"TEC_NENT", Num(2), SKX_OF(TecRecord, TEC_NENT)},
    {"TEC_NPAR", Num(2), SKX_OF(TecRecord, TEC_NPAR)},
    {"TEC_STAT", Text(1), SKX_OF(TecRecord, TEC_STAT)},
    {"TEC_QCRIT", Text(1), SKX_OF(TecRecord, TEC_QCRIT)},
    {"TEC_QNUM", Num(2), SKX_OF(TecRecord, TEC_QNUM)},
    {"TEC_IRMAF", Num(1)},
    {"TEC_SCPID@", Num(8), SKX_OF(TecRecord, TEC_SCPIDn), {8}},
};

inline constexpr TagDescription kTecTags[] = {
    {"TEC_ID", "TEC_ID", ".not. deleted()", 20, 0},
    {"EVT_ID", "EVT_ID", ".not. deleted()", 0, 0},
    {"TEC_IDX", "                TEC_ID", " .not. deleted()", 0, 0},
    {"EVT_IDX", "                EVT_ID", " .not. deleted()", 0, 0},
};

// CTE: teams taking part in a team competition.
struct CteRecord {
  int32_t CTE_ID;
  int32_t TEC_ID;
  int32_t PCT_ID;
  char CTE_NAT[6];
  char CTE_STAT;
  int16_t CTE_ENTNUM;
  int16_t CTE_TPOINT;
  int16_t CTE_TPLACE;
  int16_t CTE_TINDEX;
  int32_t CTE_WSPTS;
  int32_t CTE_WRANK;
  int32_t CTE_WRANKR;
  int16_t CTE_QUALIF;
  int16_t CTE_ALRANK;
  int16_t CTE_IDXWR;
  int16_t CTE_POINTn[8];
  int16_t CTE_POIN2n[8];  // CTE_POIN21 to CTE_POIN28
  int16_t CTE_PLACEn[8];
  int16_t CTE_INDEXn[8];
  char CTE_STATn[8];
  int16_t CTE_IPLACn[8];
  int16_t CTE_IINDXn[8];
  int16_t CTE_IPOINn[8];
  int32_t CTE_CATRn[8];
  int16_t CTE_PSTATn[8];
  int16_t CTE_PSTA2n[8];  // CTE_PSTA21 to CTE_PSTA28
  int32_t CTE_TEMIDn[8];
  int16_t CTE_MODE;
};

inline constexpr Column kCteColumns[] = {
    {"CTE_ID", Num(8), SKX_OF(CteRecord, CTE_ID)},
    {"TEC_ID", Num(8), SKX_OF(CteRecord, TEC_ID)},
    {"PCT_ID", Num(8), SKX_OF(CteRecord, PCT_ID)},
    {"CTE_NATID", Num(8)},
    {"CTE_NAT", Text(5), SKX_OF(CteRecord, CTE_NAT)},
    {"CTE_STAT", Text(1), SKX_OF(CteRecord, CTE_STAT)},
    {"CTE_ENTNUM", Num(2), SKX_OF(CteRecord, CTE_ENTNUM)},
    {"CTE_TPOINT", Num(6), SKX_OF(CteRecord, CTE_TPOINT)},
    {"CTE_TPLACE", Num(2), SKX_OF(CteRecord, CTE_TPLACE)},
    {"CTE_TINDEX", Num(2), SKX_OF(CteRecord, CTE_TINDEX)},
    {"CTE_WSPTS", Num(6), SKX_AS('0', CteRecord, CTE_WSPTS)},
    {"CTE_WRANK", Num(4), SKX_AS('0', CteRecord, CTE_WRANK)},
    {"CTE_WRANKR", Num(4), SKX_AS('0', CteRecord, CTE_WRANKR)},
    {"CTE_IDXWR", Num(2), SKX_OF(CteRecord, CTE_IDXWR)},
    {"CTE_QUALIF", Num(2), SKX_OF(CteRecord, CTE_QUALIF)},
    {"CTE_MODE", Num(2), SKX_OF(CteRecord, CTE_MODE)},
    {"CTE_ALRANK", Num(1), SKX_OF(CteRecord, CTE_ALRANK)},
    {"CTE_POINT@", Num(2), SKX_OF(CteRecord, CTE_POINTn), {8}},
    {"CTE_POIN2@", Num(2), SKX_OF(CteRecord, CTE_POIN2n), {8}},
    {"CTE_PSTAT@", Num(2), SKX_OF(CteRecord, CTE_PSTATn), {8}},
    {"CTE_PSTA2@", Num(2), SKX_OF(CteRecord, CTE_PSTA2n), {8}},
    {"CTE_PLACE@", Num(2), SKX_OF(CteRecord, CTE_PLACEn), {8}},
    {"CTE_INDEX@", Num(2), SKX_OF(CteRecord, CTE_INDEXn), {8}},
    {"CTE_STAT@", Text(1), SKX_OF(CteRecord, CTE_STATn), {8}},
    {"CTE_CATR@", Num(5), SKX_OF(CteRecord, CTE_CATRn), {8}},
    {"CTE_IPLAC@", Num(2), SKX_OF(CteRecord, CTE_IPLACn), {8}},
    {"CTE_IINDX@", Num(2), SKX_OF(CteRecord, CTE_IINDXn), {8}},
    {"CTE_IPOIN@", Num(2), SKX_OF(CteRecord, CTE_IPOINn), {8}},
    {"CTE_TEMID@", Num(2), SKX_OF(CteRecord, CTE_TEMIDn), {8}},
};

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
struct TemRecord {
  int32_t TEM_ID;
  int32_t TEC_ID;
  int32_t PCT_ID;
  int32_t CTE_ID;
  int32_t PAR_ID;
  char TEM_CATTYP;
  int16_t TEM_ENTNUM;
  char TEM_STAT;
  int16_t TeamEntrySlot;  // index of the member's team among the loaded team entries
  int16_t TEM_QUALI;
  int16_t TEM_FINAL;
  int16_t TEM_SUB;
  int16_t TEM_SORT;
};

inline constexpr Column kTemColumns[] = {
    {"TEM_ID", Num(8), SKX_OF(TemRecord, TEM_ID)},
    {"TEC_ID", Num(8), SKX_OF(TemRecord, TEC_ID)},
    {"PCT_ID", Num(8), SKX_OF(TemRecord, PCT_ID)},
    {"CTE_ID", Num(8), SKX_OF(TemRecord, CTE_ID)},
    {"PAR_ID", Num(8), SKX_OF(TemRecord, PAR_ID)},
    {"TEM_CATTYP", Text(1), SKX_OF(TemRecord, TEM_CATTYP)},
    {"TEM_ENTNUM", Num(2), SKX_OF(TemRecord, TEM_ENTNUM)},
    {"TEM_STAT", Text(1), SKX_OF(TemRecord, TEM_STAT)},
    {"TEM_QUALI", Num(1), SKX_OF(TemRecord, TEM_QUALI)},
    {"TEM_FINAL", Num(1), SKX_OF(TemRecord, TEM_FINAL)},
    {"TEM_SUB", Num(1), SKX_OF(TemRecord, TEM_SUB)},
    {"TEM_SORT", Num(2), SKX_OF(TemRecord, TEM_SORT)},
};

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
struct TccRecord {
  int32_t TCC_ID;
  int32_t TEC_ID;
  int32_t CAT_ID;
  int16_t TCC_NWTEC;
};

inline constexpr Column kTccColumns[] = {
    {"TCC_ID", Num(8), SKX_OF(TccRecord, TCC_ID)},
    {"TEC_ID", Num(8), SKX_OF(TccRecord, TEC_ID)},
    {"CAT_ID", Num(8), SKX_OF(TccRecord, CAT_ID)},
    {"TCC_NWTEC", Num(2), SKX_OF(TccRecord, TCC_NWTEC)},
};

inline constexpr TagDescription kTccTags[] = {
    {"TCC_ID", "TCC_ID", ".not. deleted()", 20, 0},
    {"TEC_ID", "TEC_ID", ".not. deleted()", 0, 0},
    {"TCC_IDX", "                TCC_ID", " .not. deleted()", 0, 0},
    {"TEC_CAT", "str(TEC_ID,8)+str(CAT_ID,8)", " .not. deleted()", 0, 0},
    {"TEC_NWTEC", "str(TEC_ID,8)+str(TCC_NWTEC,2)", " .not. deleted()", 0, 0},
};

}  // namespace skx::store
