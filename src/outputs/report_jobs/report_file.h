// The report file of a job, its report flags and its title (the name of the
// PDF file a PDF job writes).
#pragma once

#include <string>

#include "outputs/report_queue/output_job.h"

namespace skx::store {
struct CatRecord;
}

namespace skx::outputs {

inline constexpr size_t REPORT_TITLE_SIZE = 256;

// The language folder below the reports folder for a print language letter.
const char* LanguageFolder(char language);

// The report file's base name: the report's name, or the shared or
// category-dependent file of the reports that have one.
std::string MapReportFileName(const OutputJob& job, const store::CatRecord& loadedCategory);

// reports/<language folder>/<base>.RPT, else the English folder's file (the
// name is used as it stands, never as a pattern); empty with the warning
// "Report File not found: %s" when neither exists or the report has no file
// (an empty base name).
std::string FindReportFile(const OutputJob& job, const std::string& baseName);

// OQU_RPFLAG and OQU_RPFLG2 of the reports that read them; others keep theirs.
void SetReportFlag(OutputJob& job, const store::CatRecord& loadedCategory);

// The title: in the result-code form (print language 'O' or [PrdMessages]
// ORIS 1, with file base name and report name) "<base>_<report>_<v>.<c>.pdf",
// otherwise the prefix of the loaded level, the name and ".pdf" (levelPrefix
// is that prefix); made a plain file name (PlainFileName). At most 255 bytes.
std::string SetOrisPdfName(const OutputJob& job, const std::string& prefix,
                           const std::string& baseName, bool point, const char* levelPrefix);

}  // namespace skx::outputs
