// Inside the ui layer only: image resources as pixmaps.
#pragma once

#include <QPixmap>

namespace skx::ui {

// The image resource of that number (images/<id>.xpm), scaled to size x
// size when size > 0; a null pixmap when there is none.
QPixmap ResourcePixmap(int resourceId, int size);

}  // namespace skx::ui
