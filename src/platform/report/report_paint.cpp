#include "platform/report/report_paint.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <optional>

#include "platform/os/cp1252.h"
#include "platform/os/paths.h"
#include "platform/report/line_breaking.h"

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

// At this resolution and above, texts are placed on whole dots.
constexpr double kWholeDotsPerInch = 300;

// Texts are measured at this resolution.
constexpr double kMeasureDotsPerInch = 720;

}  // namespace

struct PaintCache::Data {
  struct Font {
    FontSpec spec;
    double dotsPerInch;
    QFont font;
    QFontMetricsF metrics;
    double widest;  // no text of fewer characters than width / widest is cut
  };
  // A text laid out in one line from (0, 0): its glyph runs, their
  // positions on the baseline, and the line's width and height.
  struct Shape {
    QList<QGlyphRun> runs;
    double width = 0, height = 0;
  };
  std::deque<Font> fonts;
  std::map<std::pair<const Font*, QString>, Shape> shapes;

  const Font& FontOf(const FontSpec& spec, double dotsPerInch) {
    for (const Font& f : fonts) {
      if (f.spec.size == spec.size && f.spec.bold == spec.bold && f.spec.italic == spec.italic &&
          f.spec.family == spec.family && f.dotsPerInch == dotsPerInch)
        return f;
    }
    const QFont font = ReportFont(spec, dotsPerInch);
    const QFontMetricsF metrics(font);
    fonts.push_back({spec, dotsPerInch, font, metrics, std::max(metrics.maxWidth(), 1.0)});
    return fonts.back();
  }
  const Shape& ShapeOf(const Font& font, const QString& text) {
    if (shapes.size() >= kMaxShapes) shapes.clear();
    const auto [at, added] = shapes.try_emplace({&font, text});
    if (!added) return at->second;
    QTextLayout layout(text, font.font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (line.isValid()) {
      at->second.width = line.naturalTextWidth();
      at->second.height = line.height();
      at->second.runs = layout.glyphRuns();
    }
    return at->second;
  }
  static constexpr size_t kMaxShapes = 100000;
};

PaintCache::PaintCache() : data(std::make_unique<Data>()) {}
PaintCache::~PaintCache() = default;

void PaintPage(QPainter& painter, const Document& document, size_t page, double dotsPerInch,
               PaintCache* cache) {
  if (page >= document.pages.size()) return;
  PaintCache local;
  PaintCache::Data& paint = *(cache != nullptr ? cache : &local)->data;
  const double scale = dotsPerInch / kMmPerInch;
  auto rect = [&](const PageItem& i) {
    return QRectF(i.x * scale, i.y * scale, i.w * scale, i.h * scale);
  };
  // Plain texts wait here, by font and colour, to be drawn together: before
  // anything that covers what lies below it (a fill, a picture), and at
  // the page's end.
  struct Pending {
    QRawFont font;
    QRgb color;
    QList<quint32> glyphs;
    QList<QPointF> positions;
  };
  std::vector<Pending> pending;
  const auto flush = [&] {
    for (const Pending& p : pending) {
      painter.setPen(QColor(p.color));
      QGlyphRun run;
      run.setRawFont(p.font);
      run.setGlyphIndexes(p.glyphs);
      run.setPositions(p.positions);
      painter.drawGlyphRun(QPointF(0, 0), run);
    }
    pending.clear();
  };
  // A line is at least one dot of the device wide, also where the painter
  // scales the page down.
  const double deviceScale = painter.transform().map(QLineF(0, 0, 1, 0)).length();
  const double thinnest = deviceScale > 0 ? 1 / deviceScale : 1;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  for (const PageItem& item : document.pages[page]) {
    const bool covers = item.fill >= 0 || item.kind == PageItem::Kind::kImage;
    const bool turned = item.kind == PageItem::Kind::kText && item.angle != 0;
    if (covers || turned) flush();
    QPen pen{QColor(static_cast<QRgb>(item.color))};
    pen.setWidthF(std::max(item.lineWidth * scale, thinnest));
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
        const PaintCache::Data::Font& font = paint.FontOf(item.font, dotsPerInch);
        QString text = ToQ(item.text);
        text.replace('\n', ' ');
        QRectF box = rect(item);
        if (turned) {
          if (box.width() > 0 && text.size() * font.widest > box.width())
            text = font.metrics.elidedText(text, Qt::ElideRight, box.width());
          // Turned about the box's centre; the text runs along the box's width.
          painter.setFont(font.font);
          painter.save();
          painter.translate(box.center());
          painter.rotate(-item.angle);
          box.moveCenter(QPointF(0, 0));
          int flags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip;
          flags |= item.align == Align::kRight    ? Qt::AlignRight
                   : item.align == Align::kCenter ? Qt::AlignHCenter
                                                  : Qt::AlignLeft;
          painter.drawText(box, flags, text);
          painter.restore();
          break;
        }
        // Placed as a one-line text is in its box: centred in its height,
        // aligned in its width. It is cut to its width above, so no clip.
        const PaintCache::Data::Shape* shape = &paint.ShapeOf(font, text);
        if (box.width() > 0 && shape->width > box.width())
          shape = &paint.ShapeOf(font, font.metrics.elidedText(text, Qt::ElideRight, box.width()));
        const double dx = item.align == Align::kRight    ? box.width() - shape->width
                          : item.align == Align::kCenter ? (box.width() - shape->width) / 2
                                                         : 0;
        const QPointF origin = box.topLeft() + QPointF(dx, (box.height() - shape->height) / 2);
        const QRgb color = static_cast<QRgb>(item.color) | 0xFF000000u;
        for (const QGlyphRun& run : shape->runs) {
          const QRawFont raw = run.rawFont();
          auto batch = std::find_if(pending.begin(), pending.end(), [&](const Pending& p) {
            return p.color == color && p.font == raw;
          });
          if (batch == pending.end()) batch = pending.insert(pending.end(), {raw, color, {}, {}});
          batch->glyphs.append(run.glyphIndexes());
          for (const QPointF& at : run.positions()) {
            QPointF position = origin + at;
            // On whole dots where a dot is too small to see: a PDF writes
            // them in fewer digits.
            if (dotsPerInch >= kWholeDotsPerInch)
              position = QPointF(std::round(position.x()), std::round(position.y()));
            batch->positions.append(position);
          }
        }
        break;
      }
    }
  }
  flush();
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
  const MeasureText measure = [&](QStringView text) {
    return metrics != nullptr ? metrics->horizontalAdvance(text.toString())
                              : 0.6 * em * static_cast<double>(text.size());
  };
  std::vector<std::string> lines;
  for (const QString& paragraph : ToQ(text).split('\n')) {
    for (const QString& line : BreakParagraph(paragraph, room, measure))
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
