/*
 * Builds the path of a nation's flag picture. The code is checked first, so that no separator or
 * dot from a typed text reaches the file name, then folder, code and extension are joined and
 * looked up on disk.
 */
#include "core/util/flag_bitmap.h"

#include <cctype>

#include "platform/os/paths.h"

namespace skx {
namespace {

constexpr const char* kFlagFolder = "flags";
constexpr const char* kFlagExtension = ".bmp";

}  // namespace

bool IsFlagCode(std::string_view nationCode) {
  if (nationCode.empty()) return false;
  for (char c : nationCode)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

std::optional<std::string> LoadFlagBitmap(std::string_view nationCode) {
  if (!IsFlagCode(nationCode)) return std::nullopt;
  // Relative to the working folder, the process's current folder.
  return os::FindExistingPath(os::JoinPath(kFlagFolder, std::string(nationCode) + kFlagExtension));
}

}  // namespace skx
