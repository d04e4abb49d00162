// Showing a test copy of a feed: the file goes to the desktop's opener
// ("xdg-open", looked up on PATH), started with an argument vector and not
// waited for, so a path with blanks or quotes reaches it whole.
#pragma once

#include <string>

namespace skx::outputs {

// 0, or -1 after the box "No web browser found" when the opener cannot be
// started.
int OpenInBrowser(const std::string& path);

}  // namespace skx::outputs
