// A laid-out report: pages of positioned items in millimetres, ready for a
// sink (PDF file, printer, preview). Texts are Windows-1252.
#pragma once

#include <string>
#include <vector>

#include "platform/report/report_definition.h"

namespace skx::report {

struct PageItem {
  enum class Kind { kText, kLine, kBox, kImage };
  Kind kind = Kind::kText;
  double x = 0, y = 0, w = 0, h = 0;
  std::string text;  // kText; kImage: the image file's path
  Align align = Align::kLeft;
  FontSpec font;
  double lineWidth = 0.2;
  double angle = 0;
  uint32_t color = 0;
  int64_t fill = -1;
  bool pageNumber = false;  // text holds {n} and {m} until the pages are counted
};

struct Document {
  double pageWidth = 210, pageHeight = 297;
  std::string title;
  std::vector<std::vector<PageItem>> pages;
};

}  // namespace skx::report
