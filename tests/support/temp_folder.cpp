#include "support/temp_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "platform/os/paths.h"
#include "support/file_bytes.h"

namespace skx::support {

namespace {

// Every test folder lies in a folder whose name holds a letter beyond ASCII,
// as a user's home folder does ("/home/andré"), so that every run tries each
// door with such a name. The folder is shared by the test programs of a run
// and stays; SKX_TEST_ROOT names another one (it is made when missing).
std::string TestRoot() {
  std::string native;
  if (const char* root = std::getenv("SKX_TEST_ROOT"); root != nullptr && *root != '\0')
    native = root;
  else
    native = (std::filesystem::temp_directory_path() / "skx-tests-\xC3\xA9").string();
  if (::mkdir(native.c_str(), 0777) != 0 && errno != EEXIST)
    throw std::runtime_error("no folder for the tests " + native + ": " + std::strerror(errno));
  std::string refusal;
  const std::optional<std::string> root = os::ProgramPathOf(native, &refusal);
  if (!root) throw std::runtime_error("no folder for the tests " + native + ": " + refusal);
  return *root;
}

}  // namespace

TempFolder::TempFolder() {
  static const std::string root = TestRoot();
  std::string pattern = os::NativePath(root + "/skx-test-XXXXXX");
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("no temporary folder " + pattern + ": " + std::strerror(errno));
  path_ = os::ProgramPath(pattern);
}

TempFolder::~TempFolder() {
  std::error_code error;
  std::filesystem::remove_all(os::NativePath(path_), error);
}

std::string TempFolder::File(const std::string& name) const { return path_ + "/" + name; }

std::string TempFolder::Native(const std::string& name) const {
  return os::NativePath(name.empty() ? path_ : File(name));
}

void TempFolder::Write(const std::string& name, const std::string& bytes) const {
  WriteFileBytes(File(name), bytes);
}

std::string TempFolder::Read(const std::string& name) const { return ReadFileBytes(File(name)); }

}  // namespace skx::support
