/*
 * Decides where a PDF may be written and clears that place: OutputTarget builds the path, and
 * ClearTarget runs on it before writing.
 */
#include "viewer/app/output_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/os/paths.h"

namespace skx::viewer {

bool IsPlainFileName(const std::string& title) {
  if (title.empty() || title == "." || title == "..") return false;
  for (const char c : title) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and accented
    // titles would be refused.
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
  }
  return true;
}

std::string OutputTarget(const std::string& outputFolder, const std::string& title) {
  if (outputFolder.empty() || !IsPlainFileName(title)) return {};
  struct stat info {};
  if (stat(os::NativePath(outputFolder).c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return {};
  return os::JoinPath(outputFolder, title);
}

bool ClearTarget(const std::string& target) {
  const std::string native = os::NativePath(target);
  struct stat info {};
  // lstat examines a link itself, not the file it points to.
  if (lstat(native.c_str(), &info) != 0) return errno == ENOENT;
  if (!S_ISREG(info.st_mode)) return false;
  return unlink(native.c_str()) == 0;
}

}  // namespace skx::viewer
