// The report job record: one fixed block of 8,480 bytes through which the
// results program hands a report job to the viewer, and the viewer hands
// back its status. Both programs depend on every offset, so the layout is
// fixed here and checked at compile time. Texts are NUL-terminated
// Windows-1252; a text field holds at most its width minus one characters.
#pragma once

#include <cstddef>
#include <cstdint>

namespace skx::viewer {

inline constexpr char kViewerJobName[] = "LOMIX.SHM";
inline constexpr size_t kViewerJobSize = 8480;
inline constexpr int kFormulaSlots = 20;
inline constexpr int32_t kLastPageToEnd = 65535;

// PrintStatus values.
enum PrintStatus : int32_t {
  kStatusHandedOver = 0,
  kStatusNotStarted = 1,
  kStatusInProgress = 2,
  kStatusCompleted = 3,
  kStatusFailed = 4,
  kStatusCancelled = 5,  // also: no report was opened
  kStatusHalted = 6,
};

struct FormulaSlot {
  char Name[64];  // empty: the slot is unused
  char Value[256];
};

struct ViewerJob {
  char ReportPath[256];
  char SelectionFormula[256];
  char DsnName[128];
  char DataFolder[256];
  char Title[256];  // also the file name of a PDF job's output
  FormulaSlot Formulas[kFormulaSlots];
  char Mode;  // 'P' print, 'Q'/'R' PDF printer, 'G' PDF export, 'S' silent PDF, else screen
  char PdfPrinterName[128];
  char PrinterDriver[128];
  char PrinterName[128];
  char PrinterPort[128];
  int32_t Copies;  // 0 counts as 1
  int32_t Duplex;  // 1 simplex, 2 and 3 duplex
  int32_t Collate;
  int32_t PrintStatus;
  char ReportName[128];
  char OutputFolder[256];
  char PrinterGiven;
  int32_t FirstPage;
  int32_t LastPage;  // kLastPageToEnd: to the end
};

static_assert(sizeof(ViewerJob) == kViewerJobSize);
static_assert(offsetof(ViewerJob, SelectionFormula) == 256);
static_assert(offsetof(ViewerJob, DsnName) == 512);
static_assert(offsetof(ViewerJob, DataFolder) == 640);
static_assert(offsetof(ViewerJob, Title) == 896);
static_assert(offsetof(ViewerJob, Formulas) == 1152);
static_assert(offsetof(ViewerJob, Mode) == 7552);
static_assert(offsetof(ViewerJob, PdfPrinterName) == 7553);
static_assert(offsetof(ViewerJob, PrinterDriver) == 7681);
static_assert(offsetof(ViewerJob, PrinterName) == 7809);
static_assert(offsetof(ViewerJob, PrinterPort) == 7937);
static_assert(offsetof(ViewerJob, Copies) == 8068);
static_assert(offsetof(ViewerJob, Duplex) == 8072);
static_assert(offsetof(ViewerJob, Collate) == 8076);
static_assert(offsetof(ViewerJob, PrintStatus) == 8080);
static_assert(offsetof(ViewerJob, ReportName) == 8084);
static_assert(offsetof(ViewerJob, OutputFolder) == 8212);
static_assert(offsetof(ViewerJob, PrinterGiven) == 8468);
static_assert(offsetof(ViewerJob, FirstPage) == 8472);
static_assert(offsetof(ViewerJob, LastPage) == 8476);

// A text field of the record as a string: up to its first NUL, never past
// its width (a record written by another program may lack the NUL).
template <size_t N>
inline const char* FieldEnd(const char (&field)[N]) {
  for (size_t i = 0; i < N; ++i)
    if (field[i] == '\0') return field + i;
  return field + N;
}

}  // namespace skx::viewer
