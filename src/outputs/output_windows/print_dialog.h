// The print dialog PRINT of a report job: destination (preview, printer or
// PDF), printer, copies, version, correction, message lines and the revised
// stamp. OK writes the choices into the staging job.
#pragma once

#include <cstdint>

#include "platform/ui/messages.h"

namespace skx::outputs {

inline constexpr int PRINT_PREVIEW_ID = 2221;
inline constexpr int PRINT_PRINTER_ID = 2222;
inline constexpr int PRINT_ASCII_ID = 2223;
inline constexpr int PRINT_PDF_ID = 2227;
inline constexpr int PRINT_PRINTERS_ID = 2917;
inline constexpr int PRINT_COPIES_ID = 2224;
inline constexpr int PRINT_FILE_ID = 2202;
inline constexpr int PRINT_TEST_ID = 2919;
inline constexpr int PRINT_VERSION_ID = 2225;
inline constexpr int PRINT_NEW_VERSION_ID = 2920;
inline constexpr int PRINT_CORRECTION_ID = 2226;
inline constexpr int PRINT_LINE1_ID = 2203;
inline constexpr int PRINT_LINE2_ID = 2204;
inline constexpr int PRINT_REVISED_ID = 2921;
inline constexpr int PRINT_REPORT_NAME_ID = 8040;

// Lets the job preparation open the dialog and the question "Re-calculate
// time schedule?" over owner, and take the default printer from the
// system's print service.
void RegisterPrintDialog(ui::Window* owner);

// IDOK or IDCANCEL. existingPdf: the dialog confirms a PDF handed on.
int ShowPrintDialog(bool existingPdf);

intptr_t PrintDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam);

}  // namespace skx::outputs
