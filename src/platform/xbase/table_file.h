// The open file under a Table: its descriptor, header facts, and the byte
// range locks that other xBase programs use too, so that they see ours.
//
// Locks are open-file-description locks: each context opens the file for
// itself, so two contexts of one process exclude each other just as two
// processes do, and closing one context never drops another's locks.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/os/file.h"
#include "platform/xbase/dbf_header.h"
#include "platform/xbase/file_change_watch.h"
#include "platform/xbase/io_count.h"

namespace skx::xbase {

struct TableFile {
  os::File file;
  std::string native_path;
  uint64_t watch_seen = 0;  // MayChangeFile's note
  bool writable = false;
  DbfHeader header;
  // Lock layout follows the structural-index flag as read at open.
  bool index_layout = false;
  // Locks this context holds for its access mode (exclusive or deny-write):
  // with them, the per-row and header locks are already covered.
  bool mode_lock = false;
  int header_lock_depth = 0;
  bool wrote_date = false;
  uint64_t forks_at_open = 0;  // ForkCount() when the file was opened
  // Opened exclusively for writing: no other context reads or writes the
  // file while this one has it, so the count it keeps is the file's, a row
  // it read is the row on disk, and no row or header lock is needed.
  bool sole = false;
  // The count in `header` is newer than the file's (sole only): written by
  // Flush and Close.
  bool count_pending = false;
  // The highest count this context has read from the header. A row up to
  // it was counted then and stays so while others share the file (only a
  // pack takes rows away, and a row it took away reads short), so a read
  // of such a row needs no fresh count.
  int32_t counted_before = 0;

  off_t HeaderLockOffset() const;
  off_t RecordLockOffset(int32_t recno) const;
  void FileLockRange(off_t* start, off_t* length) const;
  // The header byte and the record bytes together.
  void WholeFileRange(off_t* start, off_t* length) const;

  // Waits for the lock. Returns false on a system error.
  bool LockHeader();
  void UnlockHeader();
  bool LockRecord(int32_t recno, bool exclusive);
  void UnlockRecord(int32_t recno);
  // Every context holds one byte beyond every lock other xBase programs
  // take, shared, from its open to its close. A context that gets it
  // exclusively (TryAlone) knows that no other context of ours has the
  // table open, and keeps others from opening it until BackToShared: what
  // a writer that stopped half way left can then be put right.
  bool HoldInUse();
  bool TryAlone();
  void BackToShared();
  void DropInUse();
  // The access-mode lock: header byte and every record byte (one range:
  // they adjoin).
  bool LockWholeFile(bool exclusive);
  void UnlockWholeFile();
  // One lock or unlock call on the file, counted.
  bool LockRange(off_t start, off_t length, os::File::LockKind kind) {
    CountKitLock();
    return file.Lock(start, length, kind);
  }
  void UnlockRange(off_t start, off_t length) {
    CountKitLock();
    file.Unlock(start, length);
  }

  // Rows as the file holds them: the header's count, never more than the
  // file's size holds complete (a writer updates the count last).
  int32_t CountForReading();
  // Takes the table as sole (under the exclusive access-mode lock): the
  // count as CountForReading gives it, read together with the first row,
  // which is kept, since an open goes to it next.
  void BecomeSole();
  // The header's count as written, without the size check (-1 when it
  // cannot be read).
  int32_t HeaderCount();
  // Rows by the file's size alone (under the header lock, before appending).
  int32_t CountBySize();
  // Writes the record count and today's date into the header.
  bool WriteCount(int32_t count);
  // The count after an append: written at once, or kept for later when
  // nobody else can read it meanwhile (sole).
  bool SetCount(int32_t count);
  // Writes a count kept for later.
  bool WritePendingCount();

  bool ReadAt(off_t offset, char* buffer, size_t length) const {
    CountKitRead();
    return file.ReadExactAt(offset, buffer, length);
  }
  // Up to `length` bytes: the count read, or -1 on failure.
  ssize_t ReadSome(off_t offset, char* buffer, size_t length) const {
    CountKitRead();
    return file.ReadAt(offset, buffer, length);
  }
  // One read call: fewer bytes than asked when the file ends first, with no
  // second call to learn that it does (callers read on where they must).
  ssize_t ReadOnce(off_t offset, char* buffer, size_t length) const;
  // Like ReadAt, but tells a read that ends at the end of the file (kShort)
  // from a failure.
  enum class ReadResult { kOk, kShort, kFailed };
  ReadResult ReadWhole(off_t offset, char* buffer, size_t length) const;
  bool WriteAt(off_t offset, const char* buffer, size_t length) {
    CountKitWrite();
    if (!MayChangeFile(native_path, &watch_seen)) return false;
    if (!row_blocks_.empty()) PatchRowBlocks(offset, buffer, length);
    if (file.WriteAt(offset, buffer, length)) return true;
    // The rows kept may now differ from the file's.
    DropRowBlocks();
    CountFailedKitWrite(native_path);
    return false;
  }
  bool Truncate(off_t length) {
    CountKitWrite();
    DropRowBlocks();
    if (!MayChangeFile(native_path, &watch_seen)) return false;
    if (file.Truncate(length)) return true;
    CountFailedKitWrite(native_path);
    return false;
  }
  // One row (record_length bytes). A sole context reads the rows around it
  // with it and keeps them: nobody else changes them, and its own writes go
  // through WriteAt, which keeps the copies in step. So does a context in a
  // read run (KeepRows) for the rows it reaches under the index lock it
  // holds for the run (`under_run_hold`): writers of keyed rows wait for
  // that lock, so the rows stay as read until the run ends.
  ReadResult ReadRow(int32_t recno, char* row, bool under_run_hold = false);
  // A read run starts and ends: rows read in blocks are kept from here on
  // and dropped at the end (a sole context keeps its own anyway).
  void KeepRows() { keep_rows_ = true; }
  void StopKeepingRows() {
    keep_rows_ = false;
    if (!sole) DropRowBlocks();
  }
  bool KeepsRows() const { return keep_rows_; }
  off_t RecordOffset(int32_t recno) const {
    return static_cast<off_t>(header.header_length) +
           static_cast<off_t>(recno - 1) * header.record_length;
  }

 private:
  struct RowBlock {
    int32_t rows = 0;  // rows held, from the block's first on
    std::string bytes;
  };
  int32_t RowsPerBlock() const;
  // The count from the header's four count bytes, as CountForReading.
  int32_t TakeCount(const unsigned char* count_bytes);
  void PatchRowBlocks(off_t offset, const char* buffer, size_t length);
  void DropRowBlocks() {
    row_blocks_.clear();
    row_block_bytes_ = 0;
  }

  std::unordered_map<int32_t, RowBlock> row_blocks_;  // by block number
  size_t row_block_bytes_ = 0;
  bool keep_rows_ = false;
};

}  // namespace skx::xbase
