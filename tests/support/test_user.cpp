#include "support/test_user.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>
#include <stdexcept>

namespace skx::support {

namespace {

// A fresh empty folder with only the owner's rights, as a runtime folder
// must be for the program and Qt to take it.
void MakeEmptyFolder(const std::string& native) {
  std::error_code error;
  std::filesystem::remove_all(native, error);
  if (::mkdir(native.c_str(), 0700) != 0 || ::chmod(native.c_str(), 0700) != 0)
    throw std::runtime_error("no folder for the test's user " + native + ": " +
                             std::strerror(errno));
}

}  // namespace

TestUser::TestUser() { Reset(); }

TestUser::~TestUser() = default;

void TestUser::Reset() {
  const std::string home = Home();
  MakeEmptyFolder(home);
  MakeEmptyFolder(Runtime());
  const std::pair<const char*, std::string> names[] = {
      {"HOME", home},
      {"XDG_CONFIG_HOME", home + "/.config"},
      {"XDG_CACHE_HOME", home + "/.cache"},
      {"XDG_DATA_HOME", home + "/.local/share"},
      {"XDG_STATE_HOME", home + "/.local/state"},
      {"XDG_RUNTIME_DIR", Runtime()},
  };
  for (const auto& [name, value] : names) setenv(name, value.c_str(), 1);
}

}  // namespace skx::support
