// Showing a test copy of a feed: the file goes to the desktop's opener
// ("xdg-open", looked up on PATH), started with an argument vector, so a path
// with blanks or quotes reaches it whole. It is handed to the user: not
// waited for, and not ended when the program or tool that showed it ends.
#pragma once

#include <string>

namespace skx::outputs {

// 0, or -1 after the box "No web browser found" when the opener cannot be
// started.
int OpenInBrowser(const std::string& path);

}  // namespace skx::outputs
