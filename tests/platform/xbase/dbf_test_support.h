// The reference tables of the table tests, found beside the checkout.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/os/paths.h"
#include "support/build_folders.h"

namespace skx::xbase::testing {

// A folder of the shared fixtures, as program text; empty when it is missing (the caller
// skips; under CI the test fails instead).
inline std::string SharedFixtureFolder(const std::string& name) {
  std::string dir = support::SharedFixturePath(name);
  if (std::filesystem::is_directory(os::NativePath(dir))) return dir;
  if (std::getenv("CI")) ADD_FAILURE() << "shared fixtures missing: " << dir;
  return std::string();
}

// The folder of reference tables.
inline std::string ReferenceFolder() { return SharedFixtureFolder("xbase"); }

#define SKX_NEED_REFERENCE(dir)                               \
  std::string dir = ::skx::xbase::testing::ReferenceFolder(); \
  if (dir.empty()) GTEST_SKIP() << "reference tables not found beside the checkout"

}  // namespace skx::xbase::testing
