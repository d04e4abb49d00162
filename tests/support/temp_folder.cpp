#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "support/file_bytes.h"

namespace skx::support {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "skx-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("no temporary folder " + pattern + ": " + std::strerror(errno));
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

std::string TempFolder::File(const std::string& name) const { return path_ + "/" + name; }

void TempFolder::Write(const std::string& name, const std::string& bytes) const {
  WriteFileBytes(File(name), bytes);
}

std::string TempFolder::Read(const std::string& name) const { return ReadFileBytes(File(name)); }

}  // namespace skx::support
