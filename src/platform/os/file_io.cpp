#include "platform/os/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace skx::os {
namespace {

// Follows a symbolic link so that replacing the file keeps the link.
std::string RealTarget(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char* real = realpath(path.c_str(), nullptr);
  if (real == nullptr) return path;
  std::string out(real);
  std::free(real);
  return out;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool LockWhole(int fd) {
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  int rc;
  do {
    rc = ::fcntl(fd, F_OFD_SETLKW, &fl);
  } while (rc < 0 && errno == EINTR);
  return rc == 0;
}

}  // namespace

std::optional<std::string> ReadWholeFd(int fd) {
  std::string out;
  char buf[65536];
  off_t offset = 0;
  for (;;) {
    const ssize_t n = ::pread(fd, buf, sizeof buf, offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (n == 0) return out;
    out.append(buf, static_cast<size_t>(n));
    offset += n;
  }
}

std::optional<std::string> ReadWholeFile(const std::string& native_path) {
  const int fd = ::open(native_path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  auto text = ReadWholeFd(fd);
  ::close(fd);
  return text;
}

bool ReplaceFile(const std::string& native_path, std::string_view bytes) {
  static std::atomic<unsigned> counter{0};
  const std::string target = RealTarget(native_path);
  const std::string temp =
      target + ".~" + std::to_string(getpid()) + "-" + std::to_string(counter.fetch_add(1));
  struct stat st;
  const bool existed = stat(target.c_str(), &st) == 0;
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  if (existed) (void)::fchmod(fd, st.st_mode & 07777);
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

LockedFileChange::LockedFileChange(const std::string& native_path,
                                   const std::string& native_lock_file)
    : target_(RealTarget(native_path)) {
  if (!native_lock_file.empty()) {
    lock_fd_ = ::open(native_lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lock_fd_ < 0) return;
    if (!LockWhole(lock_fd_)) return;
    const int fd = ::open(target_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return;
    auto text = ReadWholeFd(fd);
    if (!text) {
      ::close(fd);
      return;
    }
    text_ = std::move(*text);
    fd_ = fd;
    return;
  }
  // The file may be replaced by another writer between our open and our
  // lock; then the lock is on a file nobody reads any more, so start over.
  for (;;) {
    const int fd = ::open(target_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return;
    struct stat held, now;
    if (!LockWhole(fd) || fstat(fd, &held) != 0) {
      ::close(fd);
      return;
    }
    if (stat(target_.c_str(), &now) == 0 && now.st_ino == held.st_ino &&
        now.st_dev == held.st_dev) {
      auto text = ReadWholeFd(fd);
      if (!text) {
        ::close(fd);
        return;
      }
      text_ = std::move(*text);
      fd_ = fd;
      return;
    }
    ::close(fd);
  }
}

LockedFileChange::~LockedFileChange() {
  if (fd_ >= 0) ::close(fd_);
  if (lock_fd_ >= 0) ::close(lock_fd_);
}

bool LockedFileChange::Commit(std::string_view bytes) {
  if (fd_ < 0) return false;
  return ReplaceFile(target_, bytes);
}

}  // namespace skx::os
