// The defaults file installed with the program ("defaults.ini" beside the
// executable): values the program falls back on when the user's INI file
// lacks a key and that must not live in the code, such as log-in names and
// passwords. Values read from it are never to be logged or shown.
#pragma once

#include <string>
#include <string_view>

namespace skx {

// The file in use: the one set by SetDefaultsFilePath, else defaults.ini
// beside the executable (the build puts it there).
std::string DefaultsFilePath();

// Points the program at another file (tests); empty restores the search.
void SetDefaultsFilePath(std::string path);

// [section] key of iniPath; when the key is missing there, [defaultsSection]
// key of the defaults file; else "". A missing defaults file is logged once
// per run (its name only) and gives "".
std::string ReadWithDefault(std::string_view iniPath, std::string_view section,
                            std::string_view key, std::string_view defaultsSection);

}  // namespace skx
