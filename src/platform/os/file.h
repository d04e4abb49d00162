// One open file: its descriptor, closed when the File goes; positioned reads
// and writes that always move every byte they can; and byte-range locks.
//
// Locks are open-file-description locks: they belong to this File, not to the
// process, so two Files on one path exclude each other even in one thread,
// and closing one never drops the locks of another. Closing drops them all.
#pragma once

#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace skx::os {

// Repeats one system call, step(bytes_done), until `length` bytes are moved:
// a call cut short by a signal (-1 with EINTR) is made again, and a short
// count goes on from where it stopped. Returns the bytes moved, fewer than
// `length` only when a call moved none (the end of the file), or -1 when a
// call failed (errno says why).
template <typename Step>
[[nodiscard]] ssize_t TransferAll(size_t length, Step&& step) {
  size_t done = 0;
  while (done < length) {
    const ssize_t n = step(done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

// For tests of what a full disk does to a writer: from now on the files of
// this process may grow by `bytes` more in all. A write that needs more
// moves the bytes that fit and fails with ENOSPC, as on a full disk;
// writes over bytes a file holds already need no room, and a file cut
// shorter gives its bytes back. Negative: no limit (the start).
void LimitFreeSpace(long long bytes);

class File {
 public:
  enum class LockKind { kShared, kExclusive };
  // A lock length that reaches to the end of the file, however long it grows.
  static constexpr off_t kToEnd = 0;

  File() = default;
  // Takes over a descriptor opened elsewhere; it is closed with the File.
  explicit File(int fd) : fd_(fd) {}
  ~File() { (void)Close(); }
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // Opens the file at a native (UTF-8) path with the flags of open(2); the
  // descriptor is never inherited by started programs. Not open on failure,
  // with errno saying why.
  [[nodiscard]] static File Open(const std::string& native_path, int flags, mode_t mode = 0666);

  bool is_open() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  // Closes the file (and drops its locks); false when the system reports a
  // late write error. Nothing happens when it is not open.
  bool Close();

  // Reads up to `length` bytes at `offset`: all of them unless the file ends
  // first. The count read, or -1 on failure.
  [[nodiscard]] ssize_t ReadAt(off_t offset, void* buffer, size_t length) const;
  // True only when all `length` bytes were there.
  [[nodiscard]] bool ReadExactAt(off_t offset, void* buffer, size_t length) const;
  // Writes all bytes at `offset`; false when any could not be written.
  [[nodiscard]] bool WriteAt(off_t offset, const void* buffer, size_t length);
  // Writes all bytes at the file's position: its end when opened for
  // appending.
  [[nodiscard]] bool Append(std::string_view bytes);
  // Every byte of the file from its start.
  [[nodiscard]] std::optional<std::string> ReadAll() const;

  // The size in bytes, or -1 when it cannot be learnt.
  [[nodiscard]] off_t Size() const;
  [[nodiscard]] bool Truncate(off_t length);
  // Flushes the data to the disk.
  [[nodiscard]] bool Sync();

  // Locks bytes [start, start + length) (kToEnd: to the end of the file),
  // waiting while another File holds a conflicting lock. A lock taken again
  // with the other kind converts the one held.
  [[nodiscard]] bool Lock(off_t start, off_t length, LockKind kind);
  // As Lock, but false at once while another File holds a conflicting lock.
  [[nodiscard]] bool TryLock(off_t start, off_t length, LockKind kind);
  bool Unlock(off_t start, off_t length);

 private:
  bool SetLock(off_t start, off_t length, short type, bool wait);

  int fd_ = -1;
};

}  // namespace skx::os
