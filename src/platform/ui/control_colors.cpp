// Colours of edits and statics, asked of the dialog before they paint.
#include <QWidget>

#include "platform/ui/window_impl.h"

namespace skx::ui {
namespace {

QColor ToColor(uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

constexpr const char* kColorKey = "skxColors";

}  // namespace

void ApplyControlColors(Window* c) {
  if (!c || c->dead || !c->widget || !c->parent) return;
  if (c->kind != ControlKind::Edit && c->kind != ControlKind::Text) return;
  ColorRequest req;
  req.control = c;
  req.id = c->id;
  req.isEdit = c->kind == ControlKind::Edit;
  intptr_t handled = Deliver(c->parent, kMsgCtlColor, static_cast<uintptr_t>(c->id),
                             reinterpret_cast<intptr_t>(&req));
  if (!c->widget) return;
  // A key of what was applied last, so an unchanged answer costs nothing
  // (a new palette would paint again).
  QString key;
  if (handled && (req.setText || req.setBack))
    key = QString::asprintf("%d:%06x:%d:%06x", req.setText, req.text, req.setBack, req.back);
  QWidget* w = c->widget;
  if (w->property(kColorKey).toString() == key) return;
  w->setProperty(kColorKey, key);
  QPalette pal = w->parentWidget() ? w->parentWidget()->palette() : QPalette();
  if (!key.isEmpty()) {
    if (req.setText) {
      pal.setColor(QPalette::Text, ToColor(req.text));
      pal.setColor(QPalette::WindowText, ToColor(req.text));
    }
    if (req.setBack) {
      pal.setColor(QPalette::Base, ToColor(req.back));
      pal.setColor(QPalette::Window, ToColor(req.back));
    }
  }
  w->setAutoFillBackground(!key.isEmpty() && req.setBack && c->kind == ControlKind::Text);
  w->setPalette(pal);
}

}  // namespace skx::ui
