// The reference tables of the table tests, found beside the checkout.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace skx::xbase::testing {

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

}  // namespace skx::xbase::testing
