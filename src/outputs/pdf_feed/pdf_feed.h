// The PDF feed: an output definition names a printed document by its ORIS
// code; Show queues its report as a PDF job of the definition's version,
// correction, message lines and marks, Distribute hands the PDF made before
// to the ODF writer. Its "PDF" page holds the PDF folder.
#pragma once

#include <cstdint>
#include <string>

#include "core/localpaths/folder_setting.h"
#include "core/store/records.h"
#include "platform/ui/messages.h"

namespace skx::outputs {

inline constexpr int PDF_PAGE_DIALOG = 2350;

// The folder of the feed's PDFs: [Messages] PdfFilePath, the working
// folder by default, at most 255 characters (a longer name is refused). No
// PDF is made or sent while the key names a folder the program cannot use.
FolderSetting PdfFolder();

// The name of the PDF the feed makes of the definition at the loaded level:
// Show writes it under this name into the PDF folder and Distribute sends
// the file of this name. "<result code>_<ORIS code>_<version>.<correction>.pdf"
// with the result-system code of the level the code's row names, made a
// plain file name; empty for a code the feed does not make.
std::string PdfFeedFileName(const store::OouRecord& definition);

// The feed entry. 0.
int WritePdfReport(const store::OouRecord& definition, int mode);

// Queues the report as the PDF feed's job: named by its ORIS code for an
// event printed in the Olympic language or with [PrdMessages] ORIS 1, else
// by the report's name; ask lets the operator choose the level. 0, or -1
// when the operator cancels.
int QueuePrdReport(int report, bool ask, const store::OouRecord* definition, const char* orisCode);

// "AsOfDate", "ReportCreated", "StartTimeDate", "SegmentDate" and
// "AfterXOfYEvents" of the staged job. 0, or -1 when the time schedule has
// no tag SCP_ID.
int SetReportDateFormulas(const store::OouRecord& definition);

// Registers the "PDF" page. 0.
int RegisterPdfPage();
intptr_t PdfPageProc(ui::Window* page, unsigned message, uintptr_t wParam, intptr_t lParam);

}  // namespace skx::outputs
