#include "platform/os/runtime_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace skx::os {
namespace {

// A folder counts as private when it is a real folder (no link), owned by
// this user, and neither group nor others have any right on it.
bool IsPrivateFolder(const std::string& path, std::string* why) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) {
    *why = path + ": " + std::strerror(errno);
    return false;
  }
  if (!S_ISDIR(info.st_mode)) {
    *why = path + ": not a folder";
    return false;
  }
  if (info.st_uid != geteuid()) {
    *why = path + ": belongs to another user";
    return false;
  }
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    *why = path + ": open to other users";
    return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> PrivateRuntimeFolder(std::string* error) {
  std::string why;
  const char* xdg = std::getenv("XDG_RUNTIME_DIR");
  if (xdg != nullptr && xdg[0] == '/' && IsPrivateFolder(xdg, &why)) return std::string(xdg);
  const char* tmp = std::getenv("TMPDIR");
  std::string base = (tmp != nullptr && tmp[0] == '/') ? tmp : "/tmp";
  const std::string own = base + "/skx-runtime-" + std::to_string(geteuid());
  if (mkdir(own.c_str(), 0700) != 0 && errno != EEXIST) {
    if (error != nullptr) *error = own + ": " + std::strerror(errno);
    return std::nullopt;
  }
  if (!IsPrivateFolder(own, &why)) {
    if (error != nullptr) *error = why;
    return std::nullopt;
  }
  return own;
}

}  // namespace skx::os
