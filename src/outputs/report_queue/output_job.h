// One report job: everything the report viewer needs to print, export or
// show one report of one competition level. Texts are zero-terminated and cut
// to their fields. The same fields make one row of the output queue table.
#pragma once

#include <cstdint>

namespace skx::outputs {

inline constexpr int JOB_FORMULA_SLOTS = 10;
inline constexpr int JOB_FORMULA_TEXT = 128;

// Job states (OQU_STAT) and viewer status letters.
inline constexpr char JOB_WAITING = 'A';
inline constexpr char JOB_RUNNING = 'R';
inline constexpr char JOB_DONE = 'N';
inline constexpr char JOB_CANCELLED = 'C';
inline constexpr char JOB_FAILED = 'E';

// Destinations (OQU_ODEST).
inline constexpr char DEST_PREVIEW = 'D';
inline constexpr char DEST_PRINTER = 'P';
inline constexpr char DEST_PDF = 'G';
inline constexpr char DEST_PDF_PRINTER = 'Q';
inline constexpr char DEST_PDF_PRINTER2 = 'R';
inline constexpr char DEST_PDF_FEED = 'S';
inline constexpr char DEST_FILE = 'A';

// Processing (OQU_OPROC).
inline constexpr int32_t PROCESS_NOTHING = 1;
inline constexpr int32_t PROCESS_VIEWER = 2;
inline constexpr int32_t PROCESS_EXISTING_FILE = 3;

struct OutputJob {
  int32_t OQU_ID;  // job number; 0 marks a free queue slot
  char OQU_STAT;   // 0 until the monitor first looks at the job
  char OQU_DATAD[256];
  int32_t EVT_ID;
  int32_t CAT_ID;
  int32_t SCP_ID;
  int32_t TEC_ID;
  int32_t OQU_RPID;   // report index
  int32_t OQU_RPSID;  // report variant
  int32_t OQU_RPLVL;  // 1 event, 2 category, 3 segment
  char OQU_RPLANG;
  char OQU_RPFLAG[11];
  char OQU_RPFLG2[11];
  int32_t OQU_VERSNO;
  int32_t OQU_CORRNO;
  int32_t OQU_TESTFL;
  int32_t OQU_REVIFL;
  int32_t OQU_HDRTYP;
  char OQU_EXTDT[96];  // file base name of the level
  char OQU_MSGLN1[256];
  char OQU_MSGLN2[256];
  int32_t OQU_OPROC;
  char OQU_ODEST;
  char OQU_OPOSTP;
  char OQU_OFILE[128];
  char OutputFolder[256];
  char OQU_OPRTN[128];
  char OQU_OXDATA[128];
  int32_t OQU_ONCOP;
  int32_t OQU_OSTRTP;
  int32_t OQU_OENDP;
  int32_t OQU_RRECAL;
  char OQU_RNAME[128];
  char FormulaNames[JOB_FORMULA_SLOTS][JOB_FORMULA_TEXT];   // empty: a free slot
  char FormulaValues[JOB_FORMULA_SLOTS][JOB_FORMULA_TEXT];  // in the engine's syntax
  char OQU_NODIAG;  // 1: the job carries its own printer settings
  char PrinterDriver[128];
  char PrinterDevice[128];
  char PrinterPort[128];
  int32_t Duplex;
  int32_t Collate;
  int32_t FirstPage;
  int32_t LastPage;
};

// The printer settings chosen in the batch print's print dialog.
struct BatchPrintSettings {
  char printerGiven;  // 1 when the settings below apply
  char outputFolder[256];
  char printerName[128];
  char driver[128];
  char device[128];
  char port[128];
  int32_t duplex;
  int32_t collate;
  int32_t firstPage;
  int32_t lastPage;
};

}  // namespace skx::outputs
