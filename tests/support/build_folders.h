// The folders the build hands the tests and the benchmarks: the checkout,
// its test fixtures, the shared fixtures beside it and the build folder.
//
// The build names them in the file system's spelling (UTF-8); here, and
// nowhere else, they become program text (Windows-1252; see
// platform/os/paths.h) like every other path of the tests: hand them to the
// program as they are, and to the file system, the shell or another process
// through their native spelling (os::NativePath, ShellPath). A checkout in a
// folder whose name the program cannot hold throws, naming the folder, so a
// test fails with the reason instead of working elsewhere.
#pragma once

#include <string>

namespace skx::support {

// The path of name ("reports/RpXiEn", "tests/scenarios/about_box.script")
// in the checkout; an empty name gives the checkout itself.
std::string SourcePath(const std::string& name = "");

// The path of name in the checkout's test fixtures (tests/fixtures).
std::string FixturePath(const std::string& name = "");

// The path of name in the fixtures shared beside the checkout
// (../shared/fixtures unless the build was told another folder).
std::string SharedFixturePath(const std::string& name = "");

// The path of name in the build folder ("app/lomix/Lomix").
std::string BuildPath(const std::string& name = "");

}  // namespace skx::support
