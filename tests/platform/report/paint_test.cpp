#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <string>

#include "platform/report/report_paint.h"
#include "report_fixture.h"

namespace skx::report {
namespace {

PageItem Text(double y, Align align, const std::string& text) {
  PageItem item;
  item.x = 10;
  item.y = y;
  item.w = 60;
  item.h = 8;
  item.align = align;
  item.text = text;
  item.font.size = 20;
  return item;
}

// The columns [first, last] of the band of rows [top, bottom) that hold
// ink; -1 without any.
std::pair<int, int> Ink(const QImage& image, int top, int bottom) {
  int first = -1, last = -1;
  for (int x = 0; x < image.width(); ++x) {
    for (int y = top; y < bottom; ++y) {
      if (qGray(image.pixel(x, y)) >= 128) continue;
      if (first < 0) first = x;
      last = x;
      break;
    }
  }
  return {first, last};
}

// Texts are drawn together at the page's end, so they must still sit where
// each one's alignment puts it in its box, and stay below a fill painted
// over them.
TEST(ReportPaint, TextsKeepTheirPlaceAndOrder) {
  MeasuringApplication();
  Document doc;
  doc.pageWidth = 80;
  doc.pageHeight = 60;
  doc.pages.resize(1);
  doc.pages[0].push_back(Text(0, Align::kLeft, "WWW"));
  doc.pages[0].push_back(Text(10, Align::kCenter, "WWW"));
  doc.pages[0].push_back(Text(20, Align::kRight, "WWW"));
  doc.pages[0].push_back(Text(30, Align::kLeft, "WWW"));
  PageItem cover;
  cover.kind = PageItem::Kind::kBox;
  cover.x = 0;
  cover.y = 29;
  cover.w = 80;
  cover.h = 10;
  cover.color = 0xFFFFFF;
  cover.fill = 0xFFFFFF;
  doc.pages[0].push_back(cover);
  constexpr double kDotsPerInch = 254;  // 10 dots a millimetre
  QImage image(800, 600, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintCache cache;
  PaintPage(painter, doc, 0, kDotsPerInch, &cache);
  painter.end();
  const auto left = Ink(image, 0, 80);
  const auto centre = Ink(image, 100, 180);
  const auto right = Ink(image, 200, 280);
  ASSERT_GE(left.first, 0);
  EXPECT_NEAR(left.first, 100, 10);
  EXPECT_NEAR(right.second, 700, 10);
  EXPECT_NEAR((centre.first + centre.second) / 2.0, 400, 10);
  EXPECT_NEAR(right.second - right.first, left.second - left.first, 3);
  // Vertically centred: ink in the middle of the box, none at its edges.
  EXPECT_EQ(Ink(image, 0, 8).first, -1);
  EXPECT_EQ(Ink(image, 72, 80).first, -1);
  EXPECT_EQ(Ink(image, 300, 380).first, -1);  // under the fill
}

}  // namespace
}  // namespace skx::report
