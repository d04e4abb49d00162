#include "platform/xbase/table_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace skx::xbase {

namespace {

// Tables with a structural index lock far beyond any data, as other
// programs do for such tables; the others use the older layout.
constexpr off_t kIndexLayoutHeader = 0x7FFFFFFE;
constexpr off_t kIndexLayoutFileStart = 0x77FFFFFF;
constexpr off_t kIndexLayoutFileLength = 0x07FFFFFF;
constexpr off_t kPlainLayoutBase = 0x40000000;
constexpr off_t kPlainLayoutFileStart = 0x40000001;
constexpr off_t kPlainLayoutFileLength = 0x3FFFFFFD;

}  // namespace

bool LockBytes(int fd, off_t start, off_t length, short type) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = start;
  fl.l_len = length;
  fl.l_pid = 0;
  int cmd = type == F_UNLCK ? F_OFD_SETLK : F_OFD_SETLKW;
  while (fcntl(fd, cmd, &fl) == -1) {
    if (errno != EINTR) return false;
  }
  return true;
}

TableFile::~TableFile() {
  if (fd >= 0) close(fd);
}

off_t TableFile::HeaderLockOffset() const {
  return index_layout ? kIndexLayoutHeader : kPlainLayoutBase;
}

off_t TableFile::RecordLockOffset(int32_t recno) const {
  if (index_layout) return kIndexLayoutHeader - recno;
  return kPlainLayoutBase + RecordOffset(recno);
}

void TableFile::FileLockRange(off_t* start, off_t* length) const {
  *start = index_layout ? kIndexLayoutFileStart : kPlainLayoutFileStart;
  *length = index_layout ? kIndexLayoutFileLength : kPlainLayoutFileLength;
}

bool TableFile::LockHeader() {
  if (mode_lock || header_lock_depth > 0) {
    ++header_lock_depth;
    return true;
  }
  short type = writable ? F_WRLCK : F_RDLCK;
  if (!LockBytes(fd, HeaderLockOffset(), 1, type)) return false;
  ++header_lock_depth;
  return true;
}

void TableFile::UnlockHeader() {
  if (header_lock_depth <= 0) return;
  if (--header_lock_depth == 0 && !mode_lock) LockBytes(fd, HeaderLockOffset(), 1, F_UNLCK);
}

bool TableFile::LockRecord(int32_t recno, bool exclusive) {
  if (mode_lock) return true;
  return LockBytes(fd, RecordLockOffset(recno), 1, exclusive && writable ? F_WRLCK : F_RDLCK);
}

void TableFile::UnlockRecord(int32_t recno) {
  if (mode_lock) return;
  LockBytes(fd, RecordLockOffset(recno), 1, F_UNLCK);
}

bool TableFile::LockWholeFile(bool exclusive) {
  short type = exclusive && writable ? F_WRLCK : F_RDLCK;
  off_t start, length;
  FileLockRange(&start, &length);
  if (!LockBytes(fd, HeaderLockOffset(), 1, type)) return false;
  if (!LockBytes(fd, start, length, type)) {
    LockBytes(fd, HeaderLockOffset(), 1, F_UNLCK);
    return false;
  }
  mode_lock = true;
  return true;
}

void TableFile::UnlockWholeFile() {
  if (!mode_lock) return;
  off_t start, length;
  FileLockRange(&start, &length);
  LockBytes(fd, start, length, F_UNLCK);
  LockBytes(fd, HeaderLockOffset(), 1, F_UNLCK);
  mode_lock = false;
}

int32_t TableFile::CountBySize() {
  struct stat st {};
  if (fstat(fd, &st) != 0) return 0;
  off_t data = st.st_size - header.header_length;
  if (data <= 0) return 0;
  off_t n = data / header.record_length;
  return n > INT32_MAX ? INT32_MAX : static_cast<int32_t>(n);
}

int32_t TableFile::HeaderCount() {
  unsigned char bytes[4];
  if (!ReadAt(kCountOffset, reinterpret_cast<char*>(bytes), 4)) return -1;
  return static_cast<int32_t>(GetU32(bytes));
}

int32_t TableFile::CountForReading() {
  unsigned char bytes[4];
  if (!ReadAt(kCountOffset, reinterpret_cast<char*>(bytes), 4)) return 0;
  int32_t count = static_cast<int32_t>(GetU32(bytes));
  int32_t by_size = CountBySize();
  if (count < 0 || count > by_size) count = by_size;
  header.record_count = count;
  return count;
}

bool TableFile::WriteCount(int32_t count) {
  unsigned char bytes[7];
  PutUpdateDate(header.version, bytes);
  PutU32(bytes + 3, static_cast<uint32_t>(count));
  header.record_count = count;
  return WriteAt(1, reinterpret_cast<const char*>(bytes), sizeof bytes);
}

bool TableFile::ReadAt(off_t offset, char* buffer, size_t length) {
  size_t done = 0;
  while (done < length) {
    ssize_t n = pread(fd, buffer + done, length - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

TableFile::ReadResult TableFile::ReadWhole(off_t offset, char* buffer, size_t length) {
  size_t done = 0;
  while (done < length) {
    ssize_t n = pread(fd, buffer + done, length - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ReadResult::kFailed;
    if (n == 0) return ReadResult::kShort;
    done += static_cast<size_t>(n);
  }
  return ReadResult::kOk;
}

bool TableFile::WriteAt(off_t offset, const char* buffer, size_t length) {
  size_t done = 0;
  while (done < length) {
    ssize_t n = pwrite(fd, buffer + done, length - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace skx::xbase
