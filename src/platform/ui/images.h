// Images: icons and bitmaps compiled in as resources (by number), and
// image files (flags) shown in picture controls.
#pragma once

#include <string_view>

#include "platform/ui/messages.h"

namespace skx::ui {

bool ImageResourceExists(int resourceId);
bool SetPictureResource(Window* dialog, int id, int resourceId);
// False when the file cannot be read as an image (the picture is cleared).
bool SetPictureFile(Window* dialog, int id, std::string_view path);
bool ClearPicture(Window* dialog, int id);
bool SetWindowIcon(Window* window, int resourceId);

}  // namespace skx::ui
