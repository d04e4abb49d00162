/*
 * Holds one exclusive whole-file lock through a File, with Open and TryOpen sharing OpenImpl and
 * differing in whether they wait. The File becomes a member only once locked, so an open FileLock
 * is a locked one.
 */
#include "platform/os/file_lock.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/os/paths.h"

namespace skx::os {

bool FileLock::Open(std::string_view path, Mode mode) { return OpenImpl(path, mode, true); }

bool FileLock::TryOpen(std::string_view path, Mode mode) { return OpenImpl(path, mode, false); }

bool FileLock::OpenImpl(std::string_view path, Mode mode, bool wait) {
  // A lock still held on the same path would conflict with the new descriptor, and a waiting Open
  // would never return.
  Close();
  error_.clear();
  held_elsewhere_ = false;
  const int flags = O_CREAT | (mode == Mode::kAppend ? O_WRONLY | O_APPEND : O_RDWR);
  File file = File::Open(NativePath(path), flags, 0666);
  const auto kind = File::LockKind::kExclusive;
  if (!file.is_open() ||
      !(wait ? file.Lock(0, File::kToEnd, kind) : file.TryLock(0, File::kToEnd, kind))) {
    const int error = errno;
    // EACCES can also come from open itself, so it counts as a conflict only once the file is
    // open.
    held_elsewhere_ = file.is_open() && (error == EAGAIN || error == EACCES);
    error_ = std::string(path) + ": " + std::strerror(error);
    return false;
  }
  file_ = std::move(file);
  return true;
}

bool FileLock::Append(std::string_view bytes) {
  if (!file_.is_open()) return false;
  if (file_.Append(bytes)) return true;
  error_ = std::strerror(errno);
  return false;
}

void FileLock::Close() { (void)file_.Close(); }  // closing the description drops its lock

}  // namespace skx::os
