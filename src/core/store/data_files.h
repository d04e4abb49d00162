// The files of a table (NAME.dbf and NAME.cdx) in a folder, found whatever
// their letter case, for the structure upgrade and the backup.
#pragma once

#include <string>
#include <system_error>

namespace skx::store {

// folder/NAME.ext as spelled on disk when such a file exists, else with the
// given spelling. Program texts.
std::string TableFilePath(const std::string& folder, const char* name, const char* extension);

// True when the file exists (any letter case).
bool TableFileExists(const std::string& folder, const char* name, const char* extension);

// Removes folder/NAME.ext when it exists; true when it is gone afterwards.
bool DeleteTableFile(const std::string& folder, const char* name, const char* extension);

// Copies a file over the target through a temporary file beside it, so the
// target is either the old file or the whole new one. False on failure
// (the target is then unchanged), and *why, when given, says what failed.
[[nodiscard]] bool CopyFileOver(const std::string& source, const std::string& target,
                                std::error_code* why = nullptr);

// Renames a file over the target (atomic). False on failure.
[[nodiscard]] bool MoveFileOver(const std::string& source, const std::string& target);

}  // namespace skx::store
