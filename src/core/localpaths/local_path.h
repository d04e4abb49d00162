// Folder and file settings whose built-in defaults name a Windows drive
// ("c:"). On this system each such default is a file or folder in the working
// folder, and a configured value that still starts with a drive letter cannot
// be used: it gives way to that default and is logged once per key and run.
#pragma once

#include <string>
#include <string_view>

namespace skx {

// "c:", "D:\x", "e:/y": a letter and a colon at the start.
bool HasDriveLetter(std::string_view path);

// The configured value, or localDefault when it names a drive; key names
// the setting in the log line ("General.BackupFolder").
std::string PathOnThisSystem(std::string_view key, std::string_view configured,
                             std::string_view localDefault);

}  // namespace skx
