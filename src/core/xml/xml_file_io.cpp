/*
 * Reads and writes whole document files. Both directions look the path up through NativeXmlPath,
 * while the reason texts quote it as the caller gave it. On a failed read, bytes is left empty.
 */
#include "core/xml/xml_file_io.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/os/file_io.h"
#include "platform/os/paths.h"

namespace skx::xml {

std::string NativeXmlPath(const std::string& path) { return os::NativePath(os::ResolvePath(path)); }

bool ReadXmlFile(const std::string& path, size_t limit, std::string& bytes, std::string& reason) {
  bytes.clear();
  const std::string native = NativeXmlPath(path);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(native, ec)) {
    const bool exists = std::filesystem::exists(native, ec);
    reason = "Cannot open " + path + (exists ? ": not a file" : ": no such file");
    return false;
  }
  const auto size = std::filesystem::file_size(native, ec);
  // When the size cannot be told, this check is passed over and the one after the read decides.
  if (!ec && size > limit) {
    reason = "Document too large (" + std::to_string(size) + " bytes, limit " +
             std::to_string(limit) + "): " + path;
    return false;
  }
  auto read = os::ReadWholeFile(native);
  if (!read) {
    reason = "Cannot read " + path;
    return false;
  }
  if (read->size() > limit) {  // the file grew since we looked
    reason = "Document too large: " + path;
    return false;
  }
  bytes = std::move(*read);
  return true;
}

bool WriteXmlFile(const std::string& path, const std::string& bytes, std::string& reason) {
  // strerror should explain this write only, so a value left by an earlier call is cleared first;
  // when errno stays 0, the reason names just the path.
  errno = 0;
  if (os::ReplaceFile(NativeXmlPath(path), bytes)) return true;
  reason = "Cannot write " + path;
  if (errno != 0) reason += std::string(": ") + std::strerror(errno);
  return false;
}

}  // namespace skx::xml
