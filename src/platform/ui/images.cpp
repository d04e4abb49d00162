/*
 * Turns compiled-in XPM resources and image files into pixmaps and puts them on picture controls
 * and windows. Resource images go through one cache in ResourcePixmap, while files are read anew
 * on each call. The setters look up their target first and return false when it is missing.
 */
#include "platform/ui/images.h"

#include <QLabel>
#include <QPixmap>
#include <cstdio>
#include <string>
#include <unordered_map>

#include "platform/ui/images_impl.h"
#include "platform/ui/window_impl.h"
#include "resources/embedded.h"

namespace skx::ui {

QPixmap ResourcePixmap(int resourceId, int size) {
  static std::unordered_map<int, QPixmap> cache;
  auto it = cache.find(resourceId);
  if (it == cache.end()) {
    QPixmap p;
    char name[48];
    std::snprintf(name, sizeof name, "images/%d.xpm", resourceId);
    if (const resources::EmbeddedFile* f = resources::FindEmbeddedFile(name))
      p.loadFromData(f->data, static_cast<uint>(f->size), "XPM");
    // A missing or unreadable image is cached as a null pixmap too, so it is looked up once.
    it = cache.emplace(resourceId, p).first;
  }
  // The cache keeps the original size; scaled copies are made per call. A 32x16 image asked for at
  // 16 comes back as 16x8.
  if (size > 0 && !it->second.isNull() && it->second.width() != size)
    return it->second.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return it->second;
}

bool ImageResourceExists(int resourceId) { return !ResourcePixmap(resourceId, 0).isNull(); }

namespace {

QLabel* Picture(Window* dialog, int id) {
  Window* c = ItemOfKind(dialog, id, ControlKind::Picture);
  return c ? static_cast<QLabel*>(c->widget) : nullptr;
}

}  // namespace

bool SetPictureResource(Window* dialog, int id, int resourceId) {
  QLabel* l = Picture(dialog, id);
  if (!l) return false;
  QPixmap p = ResourcePixmap(resourceId, 0);
  l->setPixmap(p);
  return !p.isNull();
}

bool SetPictureFile(Window* dialog, int id, std::string_view path) {
  QLabel* l = Picture(dialog, id);
  if (!l) return false;
  QPixmap p(ToQ(path));
  // Shrinks but never enlarges: 400x200 in a 100x100 label becomes 100x50.
  if (!p.isNull() && (p.width() > l->width() || p.height() > l->height()))
    p = p.scaled(l->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  l->setPixmap(p);
  return !p.isNull();
}

bool ClearPicture(Window* dialog, int id) {
  QLabel* l = Picture(dialog, id);
  if (!l) return false;
  l->setPixmap(QPixmap());
  return true;
}

bool SetWindowIcon(Window* window, int resourceId) {
  if (!Alive(window) || !window->widget) return false;
  QPixmap p = ResourcePixmap(resourceId, 0);
  // Unlike in SetPictureResource, a missing image leaves the old one in place.
  if (p.isNull()) return false;
  window->widget->setWindowIcon(QIcon(p));
  return true;
}

}  // namespace skx::ui
