#include "platform/os/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace skx::os {
namespace {

constexpr size_t kReadAllChunk = 65536;

}  // namespace

File::File(File&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    (void)Close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

File File::Open(const std::string& native_path, int flags, mode_t mode) {
  return File(::open(native_path.c_str(), flags | O_CLOEXEC, mode));
}

bool File::Close() {
  if (fd_ < 0) return true;
  const int fd = std::exchange(fd_, -1);
  // The descriptor is gone even when close reports an error: never retried.
  return ::close(fd) == 0;
}

ssize_t File::ReadAt(off_t offset, void* buffer, size_t length) const {
  char* bytes = static_cast<char*>(buffer);
  return TransferAll(length, [&](size_t done) {
    return ::pread(fd_, bytes + done, length - done, offset + static_cast<off_t>(done));
  });
}

bool File::ReadExactAt(off_t offset, void* buffer, size_t length) const {
  return ReadAt(offset, buffer, length) == static_cast<ssize_t>(length);
}

bool File::WriteAt(off_t offset, const void* buffer, size_t length) {
  const char* bytes = static_cast<const char*>(buffer);
  return TransferAll(length, [&](size_t done) {
           return ::pwrite(fd_, bytes + done, length - done, offset + static_cast<off_t>(done));
         }) == static_cast<ssize_t>(length);
}

bool File::Append(std::string_view bytes) {
  return TransferAll(bytes.size(), [&](size_t done) {
           return ::write(fd_, bytes.data() + done, bytes.size() - done);
         }) == static_cast<ssize_t>(bytes.size());
}

std::optional<std::string> File::ReadAll() const {
  std::string out;
  char chunk[kReadAllChunk];
  for (;;) {
    const ssize_t n = ReadAt(static_cast<off_t>(out.size()), chunk, sizeof chunk);
    if (n < 0) return std::nullopt;
    out.append(chunk, static_cast<size_t>(n));
    if (static_cast<size_t>(n) < sizeof chunk) return out;
  }
}

off_t File::Size() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return -1;
  return st.st_size;
}

bool File::Truncate(off_t length) { return ::ftruncate(fd_, length) == 0; }

bool File::Sync() { return ::fsync(fd_) == 0; }

bool File::SetLock(off_t start, off_t length, short type, bool wait) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = start;
  fl.l_len = length;
  const int cmd = wait ? F_OFD_SETLKW : F_OFD_SETLK;
  while (::fcntl(fd_, cmd, &fl) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

bool File::Lock(off_t start, off_t length, LockKind kind) {
  return SetLock(start, length, kind == LockKind::kExclusive ? F_WRLCK : F_RDLCK, true);
}

bool File::TryLock(off_t start, off_t length, LockKind kind) {
  return SetLock(start, length, kind == LockKind::kExclusive ? F_WRLCK : F_RDLCK, false);
}

bool File::Unlock(off_t start, off_t length) { return SetLock(start, length, F_UNLCK, false); }

}  // namespace skx::os
