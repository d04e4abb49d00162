// Paints one page of a laid-out report on any Qt paint device (PDF writer,
// printer, image) at the given resolution, in the pinned report font.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/report/report_document.h"

class QPainter;

namespace skx::report {

inline constexpr char kReportFontFamily[] = "DejaVu Sans";
inline constexpr char kReportSerifFamily[] = "DejaVu Serif";
inline constexpr char kReportMonoFamily[] = "DejaVu Sans Mono";
inline constexpr char kReportCondensedFamily[] = "DejaVu Sans Condensed";

// The resolution a PDF's pages are painted at; the preview paints at it too
// and scales the page down, so it shows each text where the PDF has it.
inline constexpr int kPdfDotsPerInch = 600;

// What painting keeps from one page to the next: the fonts, and each text
// shaped once in its font.
class PaintCache {
 public:
  PaintCache();
  ~PaintCache();
  PaintCache(const PaintCache&) = delete;
  PaintCache& operator=(const PaintCache&) = delete;

  struct Data;
  std::unique_ptr<Data> data;
};

// The texts of one font and colour are drawn together, each shaped once:
// the pages of a document are best painted with one cache.
void PaintPage(QPainter& painter, const Document& document, size_t page, double dotsPerInch,
               PaintCache* cache = nullptr);

// The lines of a text (Windows-1252) as it wraps at blanks and line breaks
// into the width (mm) in the font; a word wider than the width is broken.
std::vector<std::string> WrapText(const std::string& text, const FontSpec& font, double width);
// The distance of two lines of the font, mm.
double LineHeight(const FontSpec& font);

}  // namespace skx::report
