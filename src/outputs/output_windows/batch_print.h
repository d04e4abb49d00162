// The batch print (BATCH_PRINT): an event, its segments and the output
// menu's items are marked, and "Execute" queues one report job for every
// marked item of every marked segment, in list order, to the printer or as
// PDFs, asking for the printer or the PDF folder once. The jobs then run
// through the report queue; "Stop" empties it.
#pragma once

#include <cstdint>

#include "platform/ui/messages.h"

namespace skx::outputs {

inline constexpr int BATCH_EXECUTE_ID = 9132;
inline constexpr int BATCH_STOP_ID = 9133;
inline constexpr int BATCH_CANCEL_ID = 9135;
inline constexpr int BATCH_PRINTER_ID = 9136;
inline constexpr int BATCH_PDF_ID = 9137;
inline constexpr const char* BATCH_PDF_PURPOSE = "PDFPath";

// Modal over the owner (the main window).
void ShowBatchPrint(ui::Window* owner);

intptr_t BatchPrintDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                              intptr_t lParam);

// One output-menu entry for one level in batch mode: the destination
// ("PRINTER" or "PDF"), the PDF folder and the printer settings go to every
// job of the entry; no level question, no print dialog.
struct BatchTarget {
  char destination[16] = "PRINTER";
  char pdfFolder[256] = "";
  int32_t copies = 1;
  int32_t duplex = 0;
  int32_t collate = 1;
  char printerName[128] = "";
  char driver[128] = "";
  char device[128] = "";
  char port[128] = "";
  int32_t firstPage = 1;
  int32_t lastPage = 1;
};
void BatchPrintMenuEntry(int command, const BatchTarget& target, int32_t eventId,
                         int32_t categoryId, int32_t segmentId);

}  // namespace skx::outputs
