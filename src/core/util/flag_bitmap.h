// The flag of a nation: the file "<code>.bmp" of the folder "flags" in the
// working folder. The program carries no flag pictures of its own, so a
// nation without such a file has no flag.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skx {

// The flag pictures are shown at this size (pixels).
inline constexpr int FLAG_WIDTH = 32;
inline constexpr int FLAG_HEIGHT = 21;

// True for a code the flag file name may be built from: not empty, letters
// and digits only. Nation codes come from table rows and typed fields, so
// anything else ("../x", "A B") names no file.
bool IsFlagCode(std::string_view nationCode);

// The path of the nation's flag file as spelled on disk (found whatever its
// case); nothing for a code that is no flag code or a nation without a file.
std::optional<std::string> LoadFlagBitmap(std::string_view nationCode);

}  // namespace skx
