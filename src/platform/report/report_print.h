// The printer sink: the pages of a report to a printer through the
// system's print service (CUPS). A seam lets tests and tools take the place
// of the printer.
#pragma once

#include <functional>
#include <string>

#include "platform/report/report_document.h"

namespace skx::report {

struct PrintSettings {
  std::string printerName;  // empty: the default printer
  int copies = 1;
  bool collate = false;
  int duplex = 1;          // 1 simplex, 2 long edge, 3 short edge
  int firstPage = 0;       // 0: from the first page
  int lastPage = 0;        // 0 or past the end: to the last page
  std::string outputFile;  // a PDF file in place of the printer; empty: the printer
};

// Printing progress as the job record reports it.
enum PrintProgress {
  kPrintNotStarted = 1,
  kPrintCompleted = 3,
  kPrintFailed = 4,
  kPrintCancelled = 5
};

// Prints; kPrintCompleted, or kPrintFailed with *error.
int PrintDocument(const Document& document, const PrintSettings& settings, std::string* error);

using PrintService =
    std::function<int(const Document& document, const PrintSettings& settings, std::string* error)>;
// Replaces the printer (an empty function restores it); returns the old one.
PrintService SetPrintService(PrintService service);

}  // namespace skx::report
