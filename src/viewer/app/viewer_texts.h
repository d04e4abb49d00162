// The viewer's texts, as the user sees them.
#pragma once

#include <string>

namespace skx::viewer {

inline constexpr char kViewerCaption[] = "Report viewer";
inline constexpr char kNoSharedMemory[] = "Could not find shared memory.";
inline constexpr char kIncorrectDsn[] = "Incorrect DSN name";
inline constexpr char kIncorrectFolder[] = "Incorrect database folder";
inline constexpr char kNoDriver[] = "ODBC driver not found.";
inline constexpr char kNoReportFile[] = "Could not find report file: %s";
inline constexpr char kIncorrectVersion[] = "Incorrect report version";
inline constexpr char kUnknownConnection[] = "Error: Unknown connection property (Database Path)";
inline constexpr char kInvalidTitle[] = "Error: Invalid report title";
inline constexpr char kInvalidSelection[] = "Error: Invalid selection formular";
inline constexpr char kCannotOverwrite[] = "Can not overwrite file.";
inline constexpr char kPdfFileFilter[] = "PDF file (*.pdf)";
inline constexpr char kPdfDialogPurpose[] = "PDFPrint";
inline constexpr char kDataSourceName[] = "QEVSkorix_Report";
inline constexpr char kAboutCommand[] = "&About Report viewer...";
inline constexpr char kPrintCommand[] = "Print...";
inline constexpr char kExportCommand[] = "Export PDF...";
inline constexpr char kAboutCaption[] = "About Report viewer";

// "Report viewer version 1.0.0": the version of the build, the one the
// results program shows.
std::string ViewerVersionText();

// The message of a printing progress (none for a completed print).
const char* PrintProgressText(int progress);

}  // namespace skx::viewer
