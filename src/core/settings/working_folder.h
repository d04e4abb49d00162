// Folders of the settings file as the program uses them.
#pragma once

#include <string>
#include <string_view>

namespace skx {

// A relative path is taken in the working folder (WorkingFolder), whichever
// folder the process runs in; an absolute or empty one is left as it is.
std::string InWorkingFolder(std::string_view path);

// Why the folder cannot be the working folder: its path is longer than
// WorkingFolder holds ("the path of the working folder is too long (at most
// 95 letters): /w/..."); empty when it fits.
std::string WorkingFolderTooLong(const std::string& folder);

}  // namespace skx
