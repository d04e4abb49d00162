// The PDF sink: the pages of a report into a PDF file.
#pragma once

#include <string>

#include "platform/report/report_document.h"

namespace skx::report {

// Writes (replacing) the file at the program path; false with *error when it
// cannot be written. Needs the toolkit started (ui::StartUi).
[[nodiscard]] bool WritePdf(const Document& document, const std::string& path, std::string* error);

}  // namespace skx::report
