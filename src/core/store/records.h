// In-memory records of the data folder's tables: one plain record of fixed size
// per table, named after the table's code. A member that holds one field bears
// the field's name; a numbered run of fields is an array named after its first
// field with one n per digit of the number, and element [i] holds number i + 1.
// Text members hold the field's length plus the terminating zero unless a
// comment says otherwise. Members without a field say what they hold.
//
// This header is large: include it only where the records are used.
#pragma once

#include <cstdint>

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

// PCD: texts about the planned programs of a person.
struct PcdRecord {
  int32_t PCD_ID;
  int32_t PCT_ID;
  char PCD_CATTYP;
  char PCD_nESTn[3][3][201];  // [program][text]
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

// MOT: members of a team.
struct MotRecord {
  int32_t MOT_ID;
  int32_t TEAM_ID;
  int32_t PCT_ID;
  char MOT_TYPE;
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

// TCC: categories of a team competition.
struct TccRecord {
  int32_t TCC_ID;
  int32_t TEC_ID;
  int32_t CAT_ID;
  int16_t TCC_NWTEC;
};

// ELM: element codes with their values.
struct ElmRecord {
  int32_t ELM_ID;
  char ELM_SORT[9];
  char ELM_SNAME[16];  // holds 15 characters, the field 20
  char ELM_SNAMWL[21];
  char ELM_NAME[51];
  char ELM_NAMETV[51];
  char ELM_GROUP;
  char ELM_GRPSYN;  // first character of a 10-character field
  char ELM_TYPE;
  char ELM_CALCGR;
  int16_t ELM_VAL[11];  // grades -5 to +5: element [g + 5] is the value of grade g
  int16_t ELM_CALCBV;
};

// ELL: code patterns of synchronized elements.
struct EllRecord {
  int32_t ELL_ID;
  int32_t ELL_ELM_ID;
  char ELL_DETAIL[51];
};

// DGR: features and levels of synchronized elements.
struct DgrRecord {
  int32_t DGR_ID;
  char DGR_SORT[9];
  char DGR_NAME[11];
  char DGR_DESC[51];
  char DGR_CODEL[11];
  char DGR_CODENL[11];
  char DGR_APPLYS[61];
  char DGR_APPLY[61];
  int16_t DGR_POINTS;
  char DGR_LOWEST;
  char DGR_LOWEFP;
};

// WBG: verification rule groups.
struct WbgRecord {
  int32_t WBG_ID;
  char WBG_NAME[41];
  char WBG_EXTDT[35];
  char WBG_REGNO[35];
  char CAT_TYPE;
  char SCP_TYPE;
};

// WBP: verification rules.
struct WbpRecord {
  int32_t WBP_ID;
  int32_t WBP_WBG_ID;
  char WBP_RNAME[51];
  int16_t WBP_PRIO;
  char ELM_GROUP;
  char ELM_TYPE[11];
  char ELM_CALCGR;
  char ELM_SNAME[256];
  int16_t ELM_WOLVL;
  int16_t WBP_NUM;
  int16_t WBP_NUM2;
  int16_t WBP_NUM3;
  char WBP_COND[129];
  int16_t WBP_RTYPE;
  int16_t WBP_RLEVEL;
  char WBP_EXTDT[35];
  char WBP_REGNO[35];
};

// CVM: code conversions.
struct CvmRecord {
  int32_t CVM_ID;
  int32_t CVT_ID;
  char CVM_FROM[51];
  char CVM_TO[51];
};

// NAT: nations.
struct NatRecord {
  int32_t NAT_ID;
  char NAT_QEV[6];
  char NAT_SORT[6];
  char NAT_NAME[101];
  char NAT_NAMX[101];
  char NAT_ISO[6];
  char NAT_TV[101];
  char NAT_LOGO[2];  // a one-character text
  char NAT_IOC[6];
  char NAT_SN10[101];
  char NAT_SN15[101];
};

// OPE: officials of an event.
struct OpeRecord {
  int32_t OPE_ID;
  char OPE_TYPE;
  int32_t EVT_ID;
  int32_t PCT_ID;
  char OPE_NAT[6];
  char OPE_SNAME[9];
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

// CFG: configuration row of the database.
struct CfgRecord {
  int32_t CFG_ID;
  int32_t EVT_ID;
  int32_t CFG_DBFVER;
  char CFG_CALVER[21];
  char CFG_ELVER[21];
  int32_t CFG_ELMOD;
  char CFG_SELVER[21];
  char CFG_RULSES[11];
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

}  // namespace skx::store
