// Whole files as bytes, for tests that write inputs and compare outputs. Paths
// are program text (Windows-1252), as the program and TempFolder hold them.
#pragma once

#include <map>
#include <string>

namespace skx::support {

// Empty when the file cannot be read.
std::string ReadFileBytes(const std::string& path);

// Replaces the file; throws when it cannot be written, so the test fails
// with the path instead of checking a file that was never there.
void WriteFileBytes(const std::string& path, const std::string& bytes);

// Everything below the folder by its path relative to it: a file's bytes, a
// folder's path with a '/' after it and no bytes. Two calls compare equal
// when nothing under the folder was made, removed or changed in between.
std::map<std::string, std::string> FolderContents(const std::string& folder);

}  // namespace skx::support
