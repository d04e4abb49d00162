/*
 * Reads Linux's /proc/self/exe link, cuts off the file name and converts the remaining folder with
 * ProgramPath.
 */
#include "platform/os/program_folder.h"

#include <unistd.h>

#include "platform/os/paths.h"

namespace skx::os {

std::string ProgramFolder() {
  char path[4096];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  std::string native(path, static_cast<size_t>(length));
  const size_t slash = native.rfind('/');
  if (slash == std::string::npos) return {};
  // An executable directly under the root keeps "/" rather than an empty path.
  native.resize(slash == 0 ? 1 : slash);
  return ProgramPath(native);
}

}  // namespace skx::os
