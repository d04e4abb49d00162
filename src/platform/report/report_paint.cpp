#include "platform/report/report_paint.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>

#include <optional>

#include "platform/os/cp1252.h"
#include "platform/os/paths.h"

namespace skx::report {
namespace {

constexpr double kMmPerInch = 25.4;

QString ToQ(const std::string& text) { return QString::fromStdString(os::Cp1252ToUtf8(text)); }

// Point sizes in device pixels, so every device shows the same page.
QFont ReportFont(const FontSpec& spec, double dotsPerInch) {
  QFont font(spec.family == FontFamily::kSerif       ? kReportSerifFamily
             : spec.family == FontFamily::kMono      ? kReportMonoFamily
             : spec.family == FontFamily::kCondensed ? kReportCondensedFamily
                                                     : kReportFontFamily);
  font.setPixelSize(std::max(1, static_cast<int>(spec.size / 72.0 * dotsPerInch + 0.5)));
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  return font;
}

// Texts are measured at this resolution.
constexpr double kMeasureDotsPerInch = 720;

}  // namespace

void PaintPage(QPainter& painter, const Document& document, size_t page, double dotsPerInch) {
  if (page >= document.pages.size()) return;
  const double scale = dotsPerInch / kMmPerInch;
  auto rect = [&](const PageItem& i) {
    return QRectF(i.x * scale, i.y * scale, i.w * scale, i.h * scale);
  };
  // The fonts of the page, each made and measured once.
  struct PageFont {
    FontSpec spec;
    QFont font;
    QFontMetricsF metrics;
    double widest;  // no text of fewer characters than width / widest is cut
  };
  std::vector<PageFont> fonts;
  const auto fontOf = [&](const FontSpec& spec) -> const PageFont& {
    for (const PageFont& f : fonts) {
      if (f.spec.size == spec.size && f.spec.bold == spec.bold && f.spec.italic == spec.italic &&
          f.spec.family == spec.family)
        return f;
    }
    const QFont font = ReportFont(spec, dotsPerInch);
    const QFontMetricsF metrics(font);
    fonts.push_back({spec, font, metrics, std::max(metrics.maxWidth(), 1.0)});
    return fonts.back();
  };
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  for (const PageItem& item : document.pages[page]) {
    QPen pen{QColor(static_cast<QRgb>(item.color))};
    pen.setWidthF(std::max(item.lineWidth * scale, 1.0));
    painter.setPen(pen);
    painter.setBrush(item.fill >= 0 ? QBrush(QColor(static_cast<QRgb>(item.fill))) : QBrush());
    switch (item.kind) {
      case PageItem::Kind::kLine:
        painter.drawLine(QPointF(item.x * scale, item.y * scale),
                         QPointF((item.x + item.w) * scale, (item.y + item.h) * scale));
        break;
      case PageItem::Kind::kBox:
        painter.drawRect(rect(item));
        break;
      case PageItem::Kind::kImage: {
        const QImage image(QString::fromStdString(os::NativePath(item.text)));
        if (!image.isNull()) painter.drawImage(rect(item), image);
        break;
      }
      case PageItem::Kind::kText: {
        if (item.fill >= 0) painter.fillRect(rect(item), painter.brush());
        const PageFont& font = fontOf(item.font);
        painter.setFont(font.font);
        QString text = ToQ(item.text);
        QRectF box = rect(item);
        const bool turned = item.angle != 0;
        if (turned) {
          // Turned about the box's centre; the text runs along the box's width.
          painter.save();
          painter.translate(box.center());
          painter.rotate(-item.angle);
          box.moveCenter(QPointF(0, 0));
        }
        if (box.width() > 0 && text.size() * font.widest > box.width())
          text = font.metrics.elidedText(text, Qt::ElideRight, box.width());
        // The text is cut to its width above; a clip per text would only
        // make the page's drawing longer.
        int flags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip;
        flags |= item.align == Align::kRight    ? Qt::AlignRight
                 : item.align == Align::kCenter ? Qt::AlignHCenter
                                                : Qt::AlignLeft;
        painter.drawText(box, flags, text);
        if (turned) painter.restore();
        break;
      }
    }
  }
  painter.restore();
}

std::vector<std::string> WrapText(const std::string& text, const FontSpec& spec, double width) {
  const double room = width / kMmPerInch * kMeasureDotsPerInch;
  // Fonts are measured in the program's Qt application; without one (a
  // program that never shows a page) a character is taken as 0.6 em.
  const bool measured = QGuiApplication::instance() != nullptr;
  const QFontMetricsF* metrics = nullptr;
  std::optional<QFontMetricsF> fontMetrics;
  if (measured) metrics = &fontMetrics.emplace(ReportFont(spec, kMeasureDotsPerInch));
  const double em = spec.size / 72.0 * kMeasureDotsPerInch;
  const auto fits = [&](const QString& line) {
    return (metrics != nullptr ? metrics->horizontalAdvance(line) : 0.6 * em * line.size()) <= room;
  };
  std::vector<std::string> lines;
  for (const QString& paragraph : ToQ(text).split('\n')) {
    QString line;
    for (const QString& word : paragraph.split(' ', Qt::SkipEmptyParts)) {
      const QString longer = line.isEmpty() ? word : line + ' ' + word;
      if (fits(longer)) {
        line = longer;
        continue;
      }
      if (!line.isEmpty()) lines.push_back(os::Utf8ToCp1252(line.toStdString()));
      line = word;
      // A word wider than the line is broken where it must be.
      while (!fits(line) && line.size() > 1) {
        qsizetype cut = line.size() - 1;
        while (cut > 1 && !fits(line.left(cut))) --cut;
        lines.push_back(os::Utf8ToCp1252(line.left(cut).toStdString()));
        line = line.mid(cut);
      }
    }
    lines.push_back(os::Utf8ToCp1252(line.toStdString()));
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

double LineHeight(const FontSpec& spec) {
  if (QGuiApplication::instance() == nullptr) return spec.size * 1.17 / 72.0 * kMmPerInch;
  const QFontMetricsF metrics(ReportFont(spec, kMeasureDotsPerInch));
  return metrics.lineSpacing() / kMeasureDotsPerInch * kMmPerInch;
}

}  // namespace skx::report
