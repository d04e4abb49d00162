/*
 * Moves bytes between memory and one owned descriptor, and takes byte-range locks on it. Reads and
 * writes run through TransferAll, so short counts and interrupted calls are resumed. A write first
 * asks RoomFor how many bytes may go out, which charges file growth to a process-wide budget that
 * LimitFreeSpace sets and Truncate refunds. The three lock calls differ just in what they pass to
 * SetLock.
 */
#include "platform/os/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>

namespace skx::os {
namespace {

constexpr size_t kReadAllChunk = 65536;

// Lets a write without a limit skip the fstat and the mutex.
std::atomic<bool> g_space_limited{false};
std::mutex g_space_lock;
// Guarded by g_space_lock; it has meaning only while g_space_limited is set.
long long g_space_left = 0;

// The bytes of a write of `length` at `offset` that the limited room takes
// (all of them without a limit); what the file gains is taken from it.
size_t RoomFor(int fd, off_t offset, size_t length) {
  if (!g_space_limited.load(std::memory_order_relaxed)) return length;
  struct stat st {};
  if (::fstat(fd, &st) != 0) return length;
  std::lock_guard<std::mutex> guard(g_space_lock);
  const long long end = static_cast<long long>(offset) + static_cast<long long>(length);
  const long long growth = end - std::max<long long>(st.st_size, offset);
  // A write starting past the end also pays for the hole before it: size 100, offset 150, length
  // 10 costs 50 + 10.
  const long long gap = std::max<long long>(0, offset - st.st_size);
  if (growth <= 0) return length;
  if (growth + gap <= g_space_left) {
    g_space_left -= growth + gap;
    return length;
  }
  const long long fits = std::max<long long>(0, g_space_left - gap);
  g_space_left = std::max<long long>(0, g_space_left - gap - fits);
  // Bytes over existing content are free and come first: size 100, offset 90, length 30 with 5
  // left gives 10 + 5 = 15, and the budget ends at 0.
  return static_cast<size_t>(std::max<long long>(0, st.st_size - offset) + fits);
}

// Where the next write(2) on the descriptor goes.
off_t WritePosition(int fd) {
  // With O_APPEND the kernel writes at the end whatever the current position is, so the size is
  // the answer.
  if ((::fcntl(fd, F_GETFL) & O_APPEND) != 0) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? st.st_size : 0;
  }
  return ::lseek(fd, 0, SEEK_CUR);
}

}  // namespace

// The source is left with -1, so its destructor does not close the descriptor taken over here.
File::File(File&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

File& File::operator=(File&& other) noexcept {
  // Without this test a self-move would close the file it is meant to keep.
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

void LimitFreeSpace(long long bytes) {
  std::lock_guard<std::mutex> guard(g_space_lock);
  g_space_left = bytes;
  g_space_limited.store(bytes >= 0, std::memory_order_relaxed);
}

bool File::WriteAt(off_t offset, const void* buffer, size_t length) {
  const char* bytes = static_cast<const char*>(buffer);
  const size_t room = RoomFor(fd_, offset, length);
  if (TransferAll(room, [&](size_t done) {
        return ::pwrite(fd_, bytes + done, room - done, offset + static_cast<off_t>(done));
      }) != static_cast<ssize_t>(room))
    return false;
  if (room == length) return true;
  // No system call failed here, the bytes that fit are written, so errno has to be set by hand.
  errno = ENOSPC;
  return false;
}

bool File::Append(std::string_view bytes) {
  const size_t room = RoomFor(fd_, WritePosition(fd_), bytes.size());
  if (TransferAll(room, [&](size_t done) {
        return ::write(fd_, bytes.data() + done, room - done);
      }) != static_cast<ssize_t>(room))
    return false;
  if (room == bytes.size()) return true;
  errno = ENOSPC;
  return false;
}

std::optional<std::string> File::ReadAll() const {
  std::string out;
  char chunk[kReadAllChunk];
  for (;;) {
    const ssize_t n = ReadAt(static_cast<off_t>(out.size()), chunk, sizeof chunk);
    if (n < 0) return std::nullopt;
    out.append(chunk, static_cast<size_t>(n));
    // ReadAt comes back short only at the end of the file. A file of exactly 65536 bytes takes a
    // second read, which returns 0.
    if (static_cast<size_t>(n) < sizeof chunk) return out;
  }
}

off_t File::Size() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return -1;
  return st.st_size;
}

bool File::Truncate(off_t length) {
  // Taken before the cut, since the old size is lost afterwards; -1 without a limit skips the
  // refund.
  const off_t before = g_space_limited.load(std::memory_order_relaxed) ? Size() : -1;
  if (::ftruncate(fd_, length) != 0) return false;
  if (before > length) {  // the room a file gives back is free again
    std::lock_guard<std::mutex> guard(g_space_lock);
    g_space_left += before - length;
  }
  return true;
}

bool File::Sync() { return ::fsync(fd_) == 0; }

bool File::SetLock(off_t start, off_t length, short type, bool wait) {
  // Zeroing matters: open-file-description locks require l_pid to be 0.
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = start;
  fl.l_len = length;
  const int cmd = wait ? F_OFD_SETLKW : F_OFD_SETLK;
  // A signal can interrupt the wait, which then starts again; a conflict under F_OFD_SETLK ends
  // the loop with false.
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
