/*
 * Paints the parts of owner-drawn controls with Qt's painter: filled areas, two-pixel edges,
 * single-line text and the focus frame. The functions share no state but the Canvas, and do
 * nothing when it or its painter is null. Fills and text need just the painter; edges take their
 * shades from the canvas widget's palette, or from the default palette without one; the focus
 * frame needs the widget.
 */
#include "platform/ui/draw.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "platform/ui/widgets.h"

namespace skx::ui {
namespace {

QRect ToQRect(Rect r) { return QRect(r.left, r.top, r.Width(), r.Height()); }
// Reads rgb as 0xRRGGBB and ignores the top byte: 0xFF8000 gives red 255, green 128, blue 0.
QColor ToColor(uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

}  // namespace

void FillRect(Canvas* canvas, Rect rect, uint32_t rgb) {
  if (canvas && canvas->painter) canvas->painter->fillRect(ToQRect(rect), ToColor(rgb));
}

void DrawEdge(Canvas* canvas, Rect rect, Edge edge) {
  if (!canvas || !canvas->painter) return;
  QPainter* p = canvas->painter;
  const QPalette& pal = canvas->widget ? canvas->widget->palette() : QPalette();
  QColor light = pal.color(QPalette::Light), dark = pal.color(QPalette::Dark);
  QColor mid = pal.color(QPalette::Mid);
  QRect r = ToQRect(rect).adjusted(0, 0, -1, -1);
  // The bottom and right lines are drawn last, so their colour covers the two corners both pairs
  // share. The painter's pen stays changed afterwards.
  auto frame = [p](QRect q, QColor topLeft, QColor bottomRight) {
    p->setPen(topLeft);
    p->drawLine(q.topLeft(), q.topRight());
    p->drawLine(q.topLeft(), q.bottomLeft());
    p->setPen(bottomRight);
    p->drawLine(q.bottomLeft(), q.bottomRight());
    p->drawLine(q.topRight(), q.bottomRight());
  };
  switch (edge) {
    case Edge::Raised:
      frame(r, light, dark);
      frame(r.adjusted(1, 1, -1, -1), pal.color(QPalette::Midlight), mid);
      break;
    case Edge::Sunken:
      frame(r, mid, light);
      frame(r.adjusted(1, 1, -1, -1), dark, pal.color(QPalette::Midlight));
      break;
    case Edge::Etched:
      frame(r, mid, light);
      frame(r.adjusted(1, 1, -1, -1), light, mid);
      break;
    case Edge::Bump:
      frame(r, light, mid);
      frame(r.adjusted(1, 1, -1, -1), mid, light);
      break;
  }
}

void DrawText(Canvas* canvas, Rect rect, std::string_view text, unsigned align, uint32_t rgb) {
  if (!canvas || !canvas->painter) return;
  int flags = Qt::TextSingleLine;
  // Right wins over centre, and bottom over vertical centre, when both bits are set; neither bit
  // means left or top.
  flags |= (align & kTextRight)    ? Qt::AlignRight
           : (align & kTextCenter) ? Qt::AlignHCenter
                                   : Qt::AlignLeft;
  flags |= (align & kTextBottom)    ? Qt::AlignBottom
           : (align & kTextVCenter) ? Qt::AlignVCenter
                                    : Qt::AlignTop;
  canvas->painter->setPen(ToColor(rgb));
  canvas->painter->drawText(ToQRect(rect), flags, WithoutMnemonic(text));
}

void DrawFocusRect(Canvas* canvas, Rect rect) {
  if (!canvas || !canvas->painter || !canvas->widget) return;
  QStyleOptionFocusRect opt;
  opt.initFrom(canvas->widget);
  opt.rect = ToQRect(rect);
  canvas->widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, canvas->painter,
                                         canvas->widget);
}

}  // namespace skx::ui
