// Helpers of the table tests: a scratch folder, the reference tables, and
// whole files as bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace skx::xbase::testing {

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "skx-dbf-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// The folder of reference tables; empty when it is missing (the caller
// skips; under CI the test fails instead).
inline std::string ReferenceFolder() {
  std::string dir = std::string(SKX_SHARED_FIXTURES) + "/xbase";
  if (std::filesystem::is_directory(dir)) return dir;
  if (std::getenv("CI")) ADD_FAILURE() << "reference tables missing: " << dir;
  return std::string();
}

#define SKX_NEED_REFERENCE(dir)                               \
  std::string dir = ::skx::xbase::testing::ReferenceFolder(); \
  if (dir.empty()) GTEST_SKIP() << "reference tables not found beside the checkout"

inline std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace skx::xbase::testing
