// Paints one page of a laid-out report on any Qt paint device (PDF writer,
// printer, image) at the given resolution, in the pinned report font.
#pragma once

#include <string>
#include <vector>

#include "platform/report/report_document.h"

class QPainter;

namespace skx::report {

inline constexpr char kReportFontFamily[] = "DejaVu Sans";
inline constexpr char kReportSerifFamily[] = "DejaVu Serif";
inline constexpr char kReportMonoFamily[] = "DejaVu Sans Mono";
inline constexpr char kReportCondensedFamily[] = "DejaVu Sans Condensed";

void PaintPage(QPainter& painter, const Document& document, size_t page, double dotsPerInch);

// The lines of a text (Windows-1252) as it wraps at blanks and line breaks
// into the width (mm) in the font; a word wider than the width is broken.
std::vector<std::string> WrapText(const std::string& text, const FontSpec& font, double width);
// The distance of two lines of the font, mm.
double LineHeight(const FontSpec& font);

}  // namespace skx::report
