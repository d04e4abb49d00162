/*
 * Hands out the table of files built into the program, whole or one by name.
 */
#include "resources/embedded.h"

#include <algorithm>
#include <cstring>

namespace skx::resources {

// Filled by the generated embedded_files.cpp of the build folder.
extern const EmbeddedFile kEmbeddedFiles[];
extern const size_t kEmbeddedFileCount;

const EmbeddedFile* EmbeddedFiles(size_t* count) {
  *count = kEmbeddedFileCount;
  return kEmbeddedFiles;
}

const EmbeddedFile* FindEmbeddedFile(std::string_view name) {
  const EmbeddedFile* end = kEmbeddedFiles + kEmbeddedFileCount;
  // The binary search relies on the table being sorted by name. A name behind the last entry
  // yields end, so that is tested before the entry is read.
  const EmbeddedFile* it = std::lower_bound(
      kEmbeddedFiles, end, name,
      [](const EmbeddedFile& f, std::string_view n) { return std::string_view(f.name) < n; });
  return it != end && std::string_view(it->name) == name ? it : nullptr;
}

}  // namespace skx::resources
