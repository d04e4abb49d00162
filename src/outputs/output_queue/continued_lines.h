// Files whose long lines a job writer split, marking each cut with "@@".
#pragma once

#include <string>

namespace skx::outputs {

// Joins every line holding "@@" with the next one (its last two characters,
// the mark, dropped) and writes the file anew with CR LF line ends. The new
// file is written beside the old one and renamed over it, so the file is
// never found half joined; joined lines are written whole, however long.
// 0, or -1 when the file cannot be read or replaced (it then stays as it was).
[[nodiscard]] int JoinContinuedLines(const std::string& path);

}  // namespace skx::outputs
