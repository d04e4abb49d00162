// Paints one page of a laid-out report on any Qt paint device (PDF writer,
// printer, image) at the given resolution, in the pinned report font.
#pragma once

#include "platform/report/report_document.h"

class QPainter;

namespace skx::report {

inline constexpr char kReportFontFamily[] = "DejaVu Sans";
inline constexpr char kReportSerifFamily[] = "DejaVu Serif";
inline constexpr char kReportMonoFamily[] = "DejaVu Sans Mono";
inline constexpr char kReportCondensedFamily[] = "DejaVu Sans Condensed";

void PaintPage(QPainter& painter, const Document& document, size_t page, double dotsPerInch);

}  // namespace skx::report
