#include "platform/os/file_lock.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/os/paths.h"

namespace skx::os {

FileLock::~FileLock() { Close(); }

bool FileLock::Open(std::string_view path, Mode mode) { return OpenImpl(path, mode, true); }

bool FileLock::TryOpen(std::string_view path, Mode mode) { return OpenImpl(path, mode, false); }

bool FileLock::OpenImpl(std::string_view path, Mode mode, bool wait) {
  Close();
  error_.clear();
  const int flags = O_CREAT | O_CLOEXEC | (mode == Mode::kAppend ? O_WRONLY | O_APPEND : O_RDWR);
  const std::string native = NativePath(path);
  const int fd = ::open(native.c_str(), flags, 0666);
  if (fd < 0) {
    error_ = std::string(path) + ": " + std::strerror(errno);
    return false;
  }
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = 0;
  fl.l_len = 0;  // the whole file, however long it grows
  int rc;
  do {
    rc = ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl);
  } while (rc < 0 && errno == EINTR);
  if (rc < 0) {
    error_ = std::string(path) + ": " + std::strerror(errno);
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

bool FileLock::Append(std::string_view bytes) {
  if (fd_ < 0) return false;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      error_ = std::strerror(errno);
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

void FileLock::Close() {
  if (fd_ >= 0) ::close(fd_);  // closing the description drops its lock
  fd_ = -1;
}

}  // namespace skx::os
