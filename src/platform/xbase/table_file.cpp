/*
 * Takes the byte-range locks of one open table file, keeps its record count and reads its rows.
 * The header states the count, but the file's size caps it, so a row not wholly written stays out
 * of sight. While the access-mode lock is held, header and row locks make no system call, since
 * that range covers them. A sole context also puts off writing its count and keeps rows in blocks;
 * writes through WriteAt patch those copies by PatchRowBlocks.
 */
#include "platform/xbase/table_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace skx::xbase {

namespace {

// Tables with a structural index lock far beyond any data, as other
// programs do for such tables; the others use the older layout.
constexpr off_t kIndexLayoutHeader = 0x7FFFFFFE;
// The range stops right below the header byte: 0x77FFFFFF + 0x07FFFFFF = 0x7FFFFFFE.
constexpr off_t kIndexLayoutFileStart = 0x77FFFFFF;
constexpr off_t kIndexLayoutFileLength = 0x07FFFFFF;
constexpr off_t kPlainLayoutBase = 0x40000000;
constexpr off_t kPlainLayoutFileStart = 0x40000001;
// Ends before 0x7FFFFFFE, which keeps the in-use byte outside this layout too.
constexpr off_t kPlainLayoutFileLength = 0x3FFFFFFD;
// Past both layouts' header and file locks.
constexpr off_t kInUseOffset = 0x7FFFFFFF;

// Rows a sole context keeps: blocks of about this many bytes, and at most
// this many bytes in all (then it starts again).
constexpr size_t kRowBlockBytes = 32 * 1024;
constexpr size_t kMaxRowCacheBytes = 32 * 1024 * 1024;

using os::File;

File::LockKind KindFor(bool exclusive) {
  return exclusive ? File::LockKind::kExclusive : File::LockKind::kShared;
}

}  // namespace

off_t TableFile::HeaderLockOffset() const {
  return index_layout ? kIndexLayoutHeader : kPlainLayoutBase;
}

// With the index layout rows count down from the header byte, so row 1 locks 0x7FFFFFFD. In the
// plain layout the lock mirrors the row's place in the file: with a 97-byte header and 20-byte
// rows, row 3 locks the base + 137.
off_t TableFile::RecordLockOffset(int32_t recno) const {
  if (index_layout) return kIndexLayoutHeader - recno;
  return kPlainLayoutBase + RecordOffset(recno);
}

void TableFile::FileLockRange(off_t* start, off_t* length) const {
  *start = index_layout ? kIndexLayoutFileStart : kPlainLayoutFileStart;
  *length = index_layout ? kIndexLayoutFileLength : kPlainLayoutFileLength;
}

bool TableFile::LockHeader() {
  // The depth rises under the mode lock too, so that each UnlockHeader finds its matching
  // LockHeader.
  if (mode_lock || header_lock_depth > 0) {
    ++header_lock_depth;
    return true;
  }
  // An exclusive lock needs a descriptor open for writing, so a read-only context takes a shared
  // one.
  if (!LockRange(HeaderLockOffset(), 1, KindFor(writable))) return false;
  ++header_lock_depth;
  return true;
}

void TableFile::UnlockHeader() {
  if (header_lock_depth <= 0) return;
  if (--header_lock_depth == 0 && !mode_lock) UnlockRange(HeaderLockOffset(), 1);
}

bool TableFile::LockRecord(int32_t recno, bool exclusive) {
  if (mode_lock) return true;
  return LockRange(RecordLockOffset(recno), 1, KindFor(exclusive && writable));
}

void TableFile::UnlockRecord(int32_t recno) {
  // Unlocking one byte here would cut a hole in the whole-file range that the mode lock holds.
  if (mode_lock) return;
  UnlockRange(RecordLockOffset(recno), 1);
}

void TableFile::WholeFileRange(off_t* start, off_t* length) const {
  off_t records_start, records_length;
  FileLockRange(&records_start, &records_length);
  const off_t header = HeaderLockOffset();
  // The header byte sits right before or right after the record bytes.
  *start = std::min(header, records_start);
  *length = records_length + 1;
}

bool TableFile::HoldInUse() { return LockRange(kInUseOffset, 1, File::LockKind::kShared); }

// Tries instead of waiting: two contexts that both hold the byte shared and wait to have it
// exclusively would block each other for good.
bool TableFile::TryAlone() {
  CountKitLock();
  return file.TryLock(kInUseOffset, 1, File::LockKind::kExclusive);
}

void TableFile::BackToShared() { (void)LockRange(kInUseOffset, 1, File::LockKind::kShared); }

void TableFile::DropInUse() { UnlockRange(kInUseOffset, 1); }

bool TableFile::LockWholeFile(bool exclusive) {
  off_t start, length;
  WholeFileRange(&start, &length);
  if (!LockRange(start, length, KindFor(exclusive && writable))) return false;
  mode_lock = true;
  return true;
}

void TableFile::UnlockWholeFile() {
  if (!mode_lock) return;
  off_t start, length;
  WholeFileRange(&start, &length);
  UnlockRange(start, length);
  mode_lock = false;
}

int32_t TableFile::CountBySize() {
  const off_t size = file.Size();
  if (size < 0) return 0;
  off_t data = size - header.header_length;
  if (data <= 0) return 0;
  // The division drops an incomplete last row and a trailing end mark: a 97-byte header, 20-byte
  // rows and a size of 158 leave 61 bytes, so 3 rows. The record length must be above zero.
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
  return TakeCount(bytes);
}

// A count with its top bit set turns negative here and, like one beyond the file's size, gives way
// to the count by size.
int32_t TableFile::TakeCount(const unsigned char* count_bytes) {
  int32_t count = static_cast<int32_t>(GetU32(count_bytes));
  int32_t by_size = CountBySize();
  if (count < 0 || count > by_size) count = by_size;
  header.record_count = count;
  return count;
}

void TableFile::BecomeSole() {
  sole = true;
  const size_t hl = static_cast<size_t>(header.header_length);
  const size_t rl = static_cast<size_t>(header.record_length);
  std::string bytes(hl + rl, '\0');
  const ssize_t got = ReadOnce(0, bytes.data(), bytes.size());
  if (got < static_cast<ssize_t>(kCountOffset + 4)) {
    (void)CountForReading();
    return;
  }
  const int32_t count =
      TakeCount(reinterpret_cast<const unsigned char*>(bytes.data()) + kCountOffset);
  // An empty table or a short read leaves no whole first row to keep; the count taken above still
  // stands.
  if (count < 1 || static_cast<size_t>(got) < bytes.size()) return;
  bytes.erase(0, hl);
  RowBlock& first = row_blocks_[0];
  first.rows = 1;
  first.bytes = std::move(bytes);
  row_block_bytes_ += rl;
}

bool TableFile::WriteCount(int32_t count) {
  count_pending = false;
  unsigned char bytes[7];
  PutUpdateDate(header.version, bytes);
  PutU32(bytes + 3, static_cast<uint32_t>(count));
  header.record_count = count;
  // A lower count, as after a pack, must lower this mark too, or rows that are gone would pass as
  // counted.
  counted_before = std::min(counted_before, count);
  return WriteAt(1, reinterpret_cast<const char*>(bytes), sizeof bytes);
}

bool TableFile::SetCount(int32_t count) {
  if (!sole) return WriteCount(count);
  // A run of appends so costs one header write, made when WritePendingCount is called.
  header.record_count = count;
  count_pending = true;
  return true;
}

bool TableFile::WritePendingCount() {
  if (!count_pending) return true;
  count_pending = false;
  return WriteCount(header.record_count);
}

ssize_t TableFile::ReadOnce(off_t offset, char* buffer, size_t length) const {
  CountKitRead();
  ssize_t n;
  do {
    n = ::pread(file.fd(), buffer, length, offset);
  } while (n < 0 && errno == EINTR);
  return n;
}

TableFile::ReadResult TableFile::ReadWhole(off_t offset, char* buffer, size_t length) const {
  CountKitRead();
  const ssize_t n = file.ReadAt(offset, buffer, length);
  if (n < 0) return ReadResult::kFailed;
  return static_cast<size_t>(n) < length ? ReadResult::kShort : ReadResult::kOk;
}

int32_t TableFile::RowsPerBlock() const {
  return std::max<int32_t>(1, static_cast<int32_t>(kRowBlockBytes / header.record_length));
}

// Row numbers start at 1. With 100-byte rows a block has 32768 / 100 = 327 rows, so row 330 is in
// block 1, which starts at row 328, at index 2.
TableFile::ReadResult TableFile::ReadRow(int32_t recno, char* row, bool under_run_hold) {
  const size_t rl = static_cast<size_t>(header.record_length);
  if (!sole && !(keep_rows_ && under_run_hold)) return ReadWhole(RecordOffset(recno), row, rl);
  const int32_t per_block = RowsPerBlock();
  const int32_t block = (recno - 1) / per_block;
  const int32_t first = block * per_block + 1;
  auto it = row_blocks_.find(block);
  // A kept block may hold fewer rows than now exist, such as the single row from BecomeSole or a
  // block read before an append; it is then read again.
  if (it == row_blocks_.end() || recno >= first + it->second.rows) {
    // A sole context knows the count; a shared one reads what the file
    // holds (rows beyond its count are never reached through the index).
    const int32_t wanted =
        sole ? std::max(1, std::min(per_block, header.record_count - first + 1)) : per_block;
    std::string bytes(static_cast<size_t>(wanted) * rl, '\0');
    const ssize_t got = ReadSome(RecordOffset(first), bytes.data(), bytes.size());
    if (got < 0) return ReadResult::kFailed;
    const int32_t rows = static_cast<int32_t>(static_cast<size_t>(got) / rl);
    bytes.resize(static_cast<size_t>(rows) * rl);
    // The whole cache goes, which also invalidates iterators, so the block is entered afresh below
    // and looked up again.
    if (row_block_bytes_ + bytes.size() > kMaxRowCacheBytes) DropRowBlocks();
    RowBlock& held = row_blocks_[block];
    // When the new block is smaller the unsigned difference wraps, and the addition wraps it back
    // to the right total.
    row_block_bytes_ += bytes.size() - held.bytes.size();
    held.rows = rows;
    held.bytes = std::move(bytes);
    it = row_blocks_.find(block);
    if (recno >= first + rows) return ReadResult::kShort;
  }
  std::memcpy(row, it->second.bytes.data() + static_cast<size_t>(recno - first) * rl, rl);
  return ReadResult::kOk;
}

// Overwrites the kept bytes that a write touches and never lengthens a block. WriteAt calls it
// before the file is written and drops the blocks if that write fails.
void TableFile::PatchRowBlocks(off_t offset, const char* buffer, size_t length) {
  const off_t rows_start = header.header_length;
  const off_t end = offset + static_cast<off_t>(length);
  if (end <= rows_start) return;
  const off_t rl = header.record_length;
  const int32_t per_block = RowsPerBlock();
  const off_t block_bytes = rl * per_block;
  const off_t from = std::max(offset, rows_start) - rows_start;
  // A write may span several blocks. With a 97-byte header and 100-byte rows, writing row 330
  // starts 32900 bytes into the rows; 32900 / 32700 gives block 1, patched from its byte 200.
  for (off_t b = from / block_bytes; b * block_bytes < end - rows_start; ++b) {
    auto it = row_blocks_.find(static_cast<int32_t>(b));
    if (it == row_blocks_.end()) continue;
    const off_t block_start = rows_start + b * block_bytes;
    const off_t lo = std::max(offset, block_start);
    const off_t hi = std::min(end, block_start + static_cast<off_t>(it->second.bytes.size()));
    // Nothing overlaps when the write lies past the rows this block holds, as an append can.
    if (lo < hi)
      std::memcpy(it->second.bytes.data() + (lo - block_start), buffer + (lo - offset),
                  static_cast<size_t>(hi - lo));
  }
}

}  // namespace skx::xbase
