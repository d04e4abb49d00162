// Files compiled into the program from src/resources: dialog and menu
// templates (dialogs/*.dlg) and images (images/*.xpm, named by resource id).
#pragma once

#include <cstddef>
#include <string_view>

namespace skx::resources {

struct EmbeddedFile {
  const char* name;  // path below src/resources, e.g. "dialogs/core.dlg"
  const unsigned char* data;
  size_t size;
};

// Every embedded file, sorted by name.
const EmbeddedFile* EmbeddedFiles(size_t* count);

// The file of that name, or null.
const EmbeddedFile* FindEmbeddedFile(std::string_view name);

}  // namespace skx::resources
