// Whole-file reads and writes of documents. Paths are program paths, found
// without regard to case when they exist (data copied from Windows); new
// files keep the given spelling.
#pragma once

#include <cstddef>
#include <string>

namespace skx::xml {

// Reads the file; false with a reason when it cannot be read or is larger
// than limit bytes (checked before anything is read).
[[nodiscard]] bool ReadXmlFile(const std::string& path, size_t limit, std::string& bytes,
                               std::string& reason);

// The file system's spelling of a document's path, as the functions here
// take it.
std::string NativeXmlPath(const std::string& path);

// Replaces the file whole (a new file beside it renamed over it), so that a
// reader of the folder never sees half a document. False with a reason on
// failure; the old file then stays as it was.
[[nodiscard]] bool WriteXmlFile(const std::string& path, const std::string& bytes,
                                std::string& reason);

}  // namespace skx::xml
