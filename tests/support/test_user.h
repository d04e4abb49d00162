// A test runs as a user of its own: the folders the system names for the user
// (HOME, XDG_CONFIG_HOME, where the program's settings store lies, the cache,
// data and state folders, and XDG_RUNTIME_DIR) are named into a temporary
// folder, whatever they named before, so that nothing under the user's own
// home is read or written, the user's settings change nothing a test sees,
// and what the programs make for the user goes with the folder. Every
// process a test starts afterwards (programs, tools, ui-tool, the report
// viewer) inherits them.
//
// Every test program's main has one for its whole run and begins each test
// with Reset; as-test-user gives one to a program run by ctest directly.
#pragma once

#include <string>

#include "support/temp_folder.h"

namespace skx::support {

class TestUser {
 public:
  TestUser();  // names the folders (see Reset)
  ~TestUser();
  TestUser(const TestUser&) = delete;
  TestUser& operator=(const TestUser&) = delete;

  // Empties the user's folders and names them again (a test may have named
  // others): the next test starts as a new user.
  void Reset();

  // The native paths of the home folder and of the runtime folder.
  std::string Home() const { return folder_.Native("home"); }
  std::string Runtime() const { return folder_.Native("runtime"); }

 private:
  TempFolder folder_;
};

}  // namespace skx::support
