// Whole files as bytes, for tests that write inputs and compare outputs.
#pragma once

#include <string>

namespace skx::support {

// Empty when the file cannot be read.
std::string ReadFileBytes(const std::string& path);

// Replaces the file; throws when it cannot be written, so the test fails
// with the path instead of checking a file that was never there.
void WriteFileBytes(const std::string& path, const std::string& bytes);

}  // namespace skx::support
