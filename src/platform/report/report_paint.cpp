#include "platform/report/report_paint.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>

#include "platform/os/cp1252.h"
#include "platform/os/paths.h"

namespace skx::report {
namespace {

constexpr double kMmPerInch = 25.4;

QString ToQ(const std::string& text) { return QString::fromStdString(os::Cp1252ToUtf8(text)); }

}  // namespace

void PaintPage(QPainter& painter, const Document& document, size_t page, double dotsPerInch) {
  if (page >= document.pages.size()) return;
  const double scale = dotsPerInch / kMmPerInch;
  auto rect = [&](const PageItem& i) {
    return QRectF(i.x * scale, i.y * scale, i.w * scale, i.h * scale);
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
        QFont font(item.font.family == FontFamily::kSerif       ? kReportSerifFamily
                   : item.font.family == FontFamily::kMono      ? kReportMonoFamily
                   : item.font.family == FontFamily::kCondensed ? kReportCondensedFamily
                                                                : kReportFontFamily);
        // Point sizes in device pixels, so every device shows the same page.
        font.setPixelSize(std::max(1, static_cast<int>(item.font.size / 72.0 * dotsPerInch + 0.5)));
        font.setBold(item.font.bold);
        font.setItalic(item.font.italic);
        painter.setFont(font);
        QString text = ToQ(item.text);
        QRectF box = rect(item);
        painter.save();
        if (item.angle != 0) {
          // Turned about the box's centre; the text runs along the box's width.
          painter.translate(box.center());
          painter.rotate(-item.angle);
          box.moveCenter(QPointF(0, 0));
        }
        if (box.width() > 0)
          text = QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width());
        int flags = Qt::AlignVCenter | Qt::TextSingleLine;
        flags |= item.align == Align::kRight    ? Qt::AlignRight
                 : item.align == Align::kCenter ? Qt::AlignHCenter
                                                : Qt::AlignLeft;
        painter.drawText(box, flags, text);
        painter.restore();
        break;
      }
    }
  }
  painter.restore();
}

}  // namespace skx::report
