/*
 * Gives paged access to one index file under a byte lock, with Begin and End around each piece of
 * work. Begin takes the lock and compares the free-list head and change counter on disk with the
 * remembered ones; a difference moves generation_, which empties the cache of decoded nodes. Write
 * sends bytes to an open batch, to pages held in memory or straight to the file, and Read puts the
 * same sources together again. End writes what is held, then the counter, clears the unfinished
 * mark and unlocks.
 */
#include "platform/xbase/cdx_file.h"

#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/xbase/cdx_node.h"
#include "platform/xbase/file_change_watch.h"
#include "platform/xbase/fork_count.h"
#include "platform/xbase/io_count.h"

namespace skx::xbase {
namespace {

// The byte other xBase programs lock for the index.
constexpr off_t kLockOffset = 0x7FFFFFFE;

// Pages kept back from the file before they go out anyway (4 MB).
constexpr size_t kMaxDeferredPages = 8192;

std::atomic<uint64_t> g_page_reads{0};
// Source of a new number for each outermost Begin, shared by all CdxFile objects of the process so
// that no two locks get the same mark.
std::atomic<uint64_t> g_lock_marks{0};

// Reads errno, so it has to run before any other call that could change it.
std::string Describe(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

}  // namespace

CdxFile::~CdxFile() { Close(); }

// O_EXCL makes this fail on a file that already exists instead of emptying it.
void CdxFile::Create(const std::string& path) {
  Close();
  watch_seen_ = 0;
  if (!MayChangeFile(path, &watch_seen_)) throw CdxError("cannot create " + path + ": refused");
  file_ = os::File::Open(path, O_RDWR | O_CREAT | O_EXCL, 0644);
  if (!file_.is_open()) throw CdxError(Describe("cannot create", path));
  forks_at_open_ = ForkCount();
  path_ = path;
  writable_ = true;
  free_head_ = 0;
  version_ = 0;
  size_at_end_ = -1;
  ++generation_;
}

void CdxFile::Open(const std::string& path, bool writable, bool sole) {
  os::File file = os::File::Open(path, writable ? O_RDWR : O_RDONLY);
  if (!file.is_open()) throw CdxError(Describe("cannot open", path));
  Open(std::move(file), path, writable, sole);
}

void CdxFile::Open(os::File file, const std::string& path, bool writable, bool sole) {
  Close();
  file_ = std::move(file);
  watch_seen_ = 0;
  forks_at_open_ = ForkCount();
  path_ = path;
  writable_ = writable;
  // The free-list head and the counter are read under the first lock.
  free_head_ = 0;
  version_ = 0;
  size_at_end_ = -1;
  ++generation_;
  // A sole writer keeps the exclusive lock until Close. sole_ is set only after Lock, because Lock
  // and Unlock return at once when it is set.
  if (sole && writable) {
    Lock(true);
    sole_ = true;
  }
}

void CdxFile::Close() {
  if (depth_ > 0 && write_lock_) {
    // A lock still held (an owner that let go without End): its pages go
    // out, the counter moves, and the lock goes with the file.
    try {
      // However deeply Begin was nested, a depth of 1 lets this single End reach zero and do the
      // real work. Its error is swallowed, since the destructor also comes through here.
      depth_ = 1;
      End();
    } catch (const CdxError&) {
    }
  }
  deferred_.clear();
  deferred_end_ = 0;
  in_change_ = false;
  undo_.clear();
  ForgetSize();
  size_at_end_ = -1;
  prefetch_.clear();
  // A lock on a shared file description outlives our close while a child still holds it, hence the
  // explicit Unlock. sole_ must be cleared first or Unlock would do nothing.
  if (sole_ && file_.is_open() && ForkCount() != forks_at_open_) {
    // Let go before the close, as a child process may share the file.
    sole_ = false;
    Unlock();
  }
  sole_ = false;
  state_known_ = false;
  unfinished_on_disk_ = false;  // a mark left set stays for the next opener
  write_failed_ = false;
  (void)file_.Close();  // closing drops this description's locks
  ++generation_;
  depth_ = 0;
  write_lock_ = false;
  modified_ = false;
}

uint64_t CdxFile::TotalPageReads() { return g_page_reads.load(); }

void CdxFile::Prefetch(uint32_t size) {
  prefetch_.assign(size, '\0');
  CountKitRead();
  const ssize_t n = file_.ReadAt(0, prefetch_.data(), size);
  // A failed or empty read leaves the buffer empty, and later reads then go to the file, where an
  // error is reported.
  prefetch_.resize(n > 0 ? static_cast<size_t>(n) : 0);
}

void CdxFile::Read(uint32_t offset, unsigned char* bytes, size_t size) const {
  // The prefetched bytes serve only while nothing newer is held in a batch or in deferred pages.
  if (!prefetch_.empty() && !batching_ && deferred_.empty() &&
      uint64_t(offset) + size <= prefetch_.size()) {
    std::memcpy(bytes, prefetch_.data() + offset, size);
    return;
  }
  if (batching_ && offset >= batch_start_) {
    if (uint64_t(offset) + size > uint64_t(batch_start_) + batch_.size())
      throw CdxError("index " + path_ + ": page " + std::to_string(offset) +
                     " lies beyond the end of the file");
    std::memcpy(bytes, batch_.data() + (offset - batch_start_), size);
    return;
  }
  const uint64_t end = uint64_t(offset) + size;
  // With pages held back, a short read from the file is no proof of a missing page, so the range
  // is first checked against the size that includes them.
  if (!deferred_.empty() && end > Size())
    throw CdxError("index " + path_ + ": page " + std::to_string(offset) +
                   " lies beyond the end of the file");
  const uint32_t first_page = offset / kCdxPageSize * kCdxPageSize;
  auto page = deferred_.lower_bound(first_page);
  // Reading 4 bytes at 1024 with page 1024 held needs no file access. A read at 1028 does go to
  // the file and is then overlaid from the held page.
  const bool whole_page_held =
      page != deferred_.end() && page->first == offset && size <= kCdxPageSize;
  if (!whole_page_held) {
    if (size >= kCdxPageSize) g_page_reads.fetch_add(1, std::memory_order_relaxed);
    CountKitRead();
    const ssize_t n = file_.ReadAt(offset, bytes, size);
    if (n < 0) throw CdxError(Describe("cannot read", path_));
    // Example: the file ends at 2048 and pages 2048 and 2560 are held. Reading 1024 bytes from
    // 1536 returns 512, which reaches the first held page, so the loop below supplies the rest.
    if (static_cast<size_t>(n) < size) {
      // Bytes past the file's end are pages kept back; anything else is
      // missing.
      if (deferred_.empty() || offset + static_cast<uint64_t>(n) < deferred_.begin()->first)
        throw CdxError("index " + path_ + ": page " + std::to_string(offset) +
                       " lies beyond the end of the file");
    }
  }
  // Held pages are newer than the file, so they are copied over what was read, each cut to the
  // part that overlaps the request.
  for (; page != deferred_.end() && page->first < end; ++page) {
    const uint64_t lo = std::max<uint64_t>(offset, page->first);
    const uint64_t hi = std::min<uint64_t>(end, uint64_t(page->first) + kCdxPageSize);
    std::memcpy(bytes + (lo - offset), page->second.data() + (lo - page->first), hi - lo);
  }
}

void CdxFile::AskToChange() {
  if (!MayChangeFile(path_, &watch_seen_)) throw CdxError("cannot write " + path_ + ": refused");
}

// The text is built first, while errno still belongs to the failed call. write_failed_ then keeps
// ClearUnfinished from removing the mark, so the file goes on showing that a write was cut short.
void CdxFile::WriteFailed(const char* what) {
  const std::string text = Describe(what, path_);
  CountFailedKitWrite(path_);
  write_failed_ = true;
  throw CdxError(text);
}

// Puts the mark on disk before the first changed byte, so a process that dies midway leaves it
// behind. Later writes skip this until the mark is cleared.
void CdxFile::MarkUnfinished() {
  if (unfinished_on_disk_ || !writable_) return;
  CountKitWrite();
  AskToChange();
  if (!file_.WriteAt(kUnfinishedOffset, &kUnfinishedMark, 1)) WriteFailed("cannot write");
  unfinished_on_disk_ = true;
  if (known_size_ >= 0) known_size_ = std::max<off_t>(known_size_, kUnfinishedOffset + 1);
}

void CdxFile::ClearUnfinished() {
  if (!unfinished_on_disk_ || write_failed_) return;
  const unsigned char clear = 0;
  CountKitWrite();
  AskToChange();
  if (!file_.WriteAt(kUnfinishedOffset, &clear, 1)) WriteFailed("cannot write");
  unfinished_on_disk_ = false;
}

// Any write that covers the mark's byte goes out from a patched copy, because the caller's bytes
// would otherwise clear the mark too early.
void CdxFile::WriteToFile(uint32_t offset, const unsigned char* bytes, size_t size) {
  MarkUnfinished();
  std::string patched;
  if (offset <= kUnfinishedOffset && uint64_t(offset) + size > kUnfinishedOffset) {
    // A compound header written whole keeps the mark until the end.
    patched.assign(reinterpret_cast<const char*>(bytes), size);
    patched[kUnfinishedOffset - offset] = static_cast<char>(kUnfinishedMark);
    bytes = reinterpret_cast<const unsigned char*>(patched.data());
  }
  CountKitWrite();
  AskToChange();
  if (!file_.WriteAt(offset, bytes, size)) WriteFailed("cannot write");
  if (known_size_ >= 0) known_size_ = std::max<off_t>(known_size_, off_t(offset) + off_t(size));
}

// Saves what RollBack needs. Page contents are not copied here; DeferWrite saves each page when
// the change first touches it.
void CdxFile::BeginChange() {
  in_change_ = true;
  undo_.clear();
  undo_free_head_ = free_head_;
  undo_deferred_end_ = deferred_end_;
  undo_modified_ = modified_;
}

void CdxFile::EndChange() {
  in_change_ = false;
  undo_.clear();
}

void CdxFile::RollBack() {
  if (!in_change_) return;
  for (auto& [page, before] : undo_) {
    // No saved copy means the page was not held before the change, so dropping it brings the
    // file's own bytes back into view.
    if (before)
      deferred_[page] = *before;
    else
      deferred_.erase(page);
  }
  free_head_ = undo_free_head_;
  deferred_end_ = undo_deferred_end_;
  modified_ = undo_modified_;
  prefetch_.clear();
  Invalidate();  // decoded pages may hold what was taken back
  EndChange();
}

// Splits the write by page: 8 bytes at 1020 put 4 bytes at the end of page 512 and 4 at the start
// of page 1024.
void CdxFile::DeferWrite(uint32_t offset, const unsigned char* bytes, size_t size) {
  const uint64_t end = uint64_t(offset) + size;
  for (uint64_t page = offset / kCdxPageSize * kCdxPageSize; page < end; page += kCdxPageSize) {
    auto held = deferred_.find(static_cast<uint32_t>(page));
    // Only the first touch is saved, so repeated writes to a page within a change still roll back
    // to its state before the change.
    if (in_change_ && !undo_.count(static_cast<uint32_t>(page))) {
      undo_[static_cast<uint32_t>(page)] =
          held == deferred_.end() ? std::nullopt : std::optional<Page>(held->second);
    }
    if (held == deferred_.end()) {
      Page fresh{};
      const uint64_t lo = std::max<uint64_t>(offset, page);
      const uint64_t hi = std::min<uint64_t>(end, page + kCdxPageSize);
      // A page only partly written keeps the rest of what the file holds.
      if ((lo > page || hi < page + kCdxPageSize) && page < Size()) {
        CountKitRead();
        if (file_.ReadAt(static_cast<off_t>(page), fresh.data(), kCdxPageSize) < 0)
          throw CdxError(Describe("cannot read", path_));
      }
      held = deferred_.emplace(static_cast<uint32_t>(page), fresh).first;
    }
    const uint64_t lo = std::max<uint64_t>(offset, page);
    const uint64_t hi = std::min<uint64_t>(end, page + kCdxPageSize);
    std::memcpy(held->second.data() + (lo - page), bytes + (lo - offset), hi - lo);
  }
  deferred_end_ = std::max<uint32_t>(deferred_end_, static_cast<uint32_t>(end));
}

// The map is ordered by offset, so neighbouring pages join into one write: pages 1024, 1536 and
// 3072 take two writes.
void CdxFile::WriteDeferred() {
  if (deferred_.empty()) return;
  const uint64_t size = Size();
  std::string run;
  uint32_t run_start = 0;
  const auto write_run = [&] {
    if (run.empty()) return;
    // Held pages are always full, but the index may end inside the last one. With a size of 1544
    // and a run of 1024 bytes from 1024, only 520 bytes are written.
    const size_t length = static_cast<size_t>(std::min<uint64_t>(run.size(), size - run_start));
    WriteToFile(run_start, reinterpret_cast<const unsigned char*>(run.data()), length);
    run.clear();
  };
  for (const auto& [page, bytes] : deferred_) {
    if (!run.empty() && run_start + run.size() != page) write_run();
    if (run.empty()) run_start = page;
    run.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  write_run();
  deferred_.clear();
  deferred_end_ = 0;
}

void CdxFile::FlushWrites() {
  if (!Deferring()) return;
  WriteOut();
}

void CdxFile::WriteOut() {
  WriteDeferred();
  // The free-list head and counter occupy bytes 4 to 11, so a shorter file has no place for them.
  if (modified_ && Size() >= 12) WriteState();
  ClearUnfinished();
}

void CdxFile::Write(uint32_t offset, const unsigned char* bytes, size_t size) {
  if (!writable_) throw CdxError("index " + path_ + " is open for reading only");
  prefetch_.clear();
  if (batching_ && offset >= batch_start_) {
    const size_t at = offset - batch_start_;
    if (batch_.size() < at + size) batch_.resize(at + size, '\0');
    std::memcpy(batch_.data() + at, bytes, size);
  } else if (Deferring()) {
    DeferWrite(offset, bytes, size);
    // During a change the limit is ignored, as pages already in the file could not be rolled back.
    if (deferred_.size() > kMaxDeferredPages && !in_change_) WriteDeferred();
  } else {
    WriteToFile(offset, bytes, size);
  }
  modified_ = true;
  // Decoded nodes of the pages just written are stale and must be decoded again.
  if (!node_cache_.empty()) {
    const uint32_t first = offset / kCdxPageSize * kCdxPageSize;
    for (uint64_t page = first; page < uint64_t(offset) + size; page += kCdxPageSize) {
      node_cache_.erase(static_cast<uint32_t>(page));
    }
  }
}

// The size is remembered only while the lock is held, as others may grow the file afterwards.
// ending_ covers the stretch in End where depth_ is already 0 but the lock is not yet released.
uint32_t CdxFile::Size() const {
  if (batching_) return batch_start_ + static_cast<uint32_t>(batch_.size());
  off_t size = known_size_;
  if (size < 0) {
    size = file_.Size();
    if (size < 0) throw CdxError(Describe("cannot stat", path_));
    if (depth_ > 0 || ending_) known_size_ = size;
  }
  return std::max(static_cast<uint32_t>(size), deferred_end_);
}

void CdxFile::Truncate() {
  if (batching_) throw CdxError("index " + path_ + ": truncated while a batch is written");
  CountKitWrite();
  deferred_.clear();
  deferred_end_ = 0;
  AskToChange();
  if (!file_.Truncate(0)) WriteFailed("cannot truncate");
  if (known_size_ >= 0) known_size_ = 0;
  unfinished_on_disk_ = false;  // went with the bytes; set again by the next write
  write_failed_ = false;        // what it left went with them too
  free_head_ = 0;
  modified_ = true;
  ++generation_;
}

// Takes the head of the free list if there is one, else appends a page. An appended page is all
// zeros, while a reused one still holds its old link in the first four bytes.
uint32_t CdxFile::AllocatePage() {
  // A head that is no page of the file (a damaged list) is dropped: pages
  // then come from the end of the file.
  if (free_head_ != 0 && free_head_ != kCdxNoPage &&
      (free_head_ % kCdxPageSize != 0 || free_head_ < 3 * kCdxPageSize ||
       free_head_ + kCdxPageSize > Size()))
    free_head_ = 0;
  if (free_head_ != 0 && free_head_ != kCdxNoPage) {
    const uint32_t page = free_head_;
    unsigned char next[4];
    Read(page, next, 4);
    free_head_ = uint32_t(next[0]) | (uint32_t(next[1]) << 8) | (uint32_t(next[2]) << 16) |
                 (uint32_t(next[3]) << 24);
    if (free_head_ % kCdxPageSize != 0) free_head_ = 0;  // a broken list is dropped, not followed
    modified_ = true;
    return page;
  }
  uint32_t size = Size();
  // Rounds up to a page border: 1300 becomes 1536.
  size = (size + kCdxPageSize - 1) / kCdxPageSize * kCdxPageSize;
  const unsigned char zero[kCdxPageSize] = {};
  Write(size, zero, kCdxPageSize);
  return size;
}

// A header needs two adjacent pages, so it comes from the end of the file and not from the free
// list, which hands out single pages.
uint32_t CdxFile::AllocateHeader() {
  uint32_t size = Size();
  size = (size + kCdxPageSize - 1) / kCdxPageSize * kCdxPageSize;
  const unsigned char zero[2 * kCdxPageSize] = {};
  Write(size, zero, sizeof zero);
  return size;
}

// Pushes the page on the free list with its link in the byte order AllocatePage reads. The head
// moves only after the write, so if that throws the list is unchanged.
void CdxFile::FreePage(uint32_t offset) {
  unsigned char page[kCdxPageSize] = {};
  const uint32_t next = free_head_ == kCdxNoPage ? 0 : free_head_;
  for (int i = 0; i < 4; ++i) page[i] = static_cast<unsigned char>(next >> (8 * i));
  Write(offset, page, kCdxPageSize);
  free_head_ = offset;
}

// From here on, bytes at or past the present end collect in memory, while offsets below
// batch_start_ are handled as usual.
void CdxFile::BeginBatch() {
  batch_start_ = Size();
  batch_.clear();
  batching_ = true;
}

void CdxFile::FlushBatch() {
  if (!batching_ || batch_.empty()) return;
  WriteToFile(batch_start_, reinterpret_cast<const unsigned char*>(batch_.data()), batch_.size());
  // The batch stays open with its start moved on, so the pages just written are from now on read
  // from the file.
  batch_start_ += static_cast<uint32_t>(batch_.size());
  batch_.clear();
}

void CdxFile::EndBatch() {
  if (!batching_) return;
  // Closed before the write, so that no batch is left open if the write throws.
  batching_ = false;
  std::string bytes;
  bytes.swap(batch_);
  if (!bytes.empty())
    WriteToFile(batch_start_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

void CdxFile::DropBatch() {
  batching_ = false;
  batch_.clear();
}

CdxFile::NodeMap& CdxFile::NodeCache() const {
  // Enough for every page a walk or a run of seeks on a large tag touches;
  // a full cache starts again rather than keep track of use.
  constexpr size_t kMaxCachedNodes = 8192;
  // Moving generation_ is enough to drop all decoded nodes; the clearing itself happens here at
  // the next use.
  if (cache_generation_ != generation_ || node_cache_.size() > kMaxCachedNodes) {
    node_cache_.clear();
    cache_generation_ = generation_;
  }
  return node_cache_;
}

void CdxFile::ReadState(uint32_t& free_head, uint32_t& version) const {
  // A file too short for the compound header reads as a fresh one; the read
  // itself tells, so no size query is needed on every lock.
  unsigned char bytes[12] = {};
  CountKitRead();
  const ssize_t done = file_.ReadAt(0, bytes, sizeof bytes);
  if (done < 0) throw CdxError(Describe("cannot read", path_));
  if (static_cast<size_t>(done) < sizeof bytes) {
    free_head = 0;
    version = 0;
    return;
  }
  DecodeState(bytes, free_head, version);
}

// The two fields differ in byte order: the head has its low byte first (00 06 00 00 is 1536), the
// counter its high byte first (00 00 01 02 is 258). WriteState must match this.
void CdxFile::DecodeState(const unsigned char* bytes, uint32_t& free_head, uint32_t& version) {
  free_head = uint32_t(bytes[4]) | (uint32_t(bytes[5]) << 8) | (uint32_t(bytes[6]) << 16) |
              (uint32_t(bytes[7]) << 24);
  version = (uint32_t(bytes[8]) << 24) | (uint32_t(bytes[9]) << 16) | (uint32_t(bytes[10]) << 8) |
            uint32_t(bytes[11]);
}

void CdxFile::Lock(bool write) {
  if (sole_) return;
  const auto kind = write ? os::File::LockKind::kExclusive : os::File::LockKind::kShared;
  CountKitLock();
  if (!file_.Lock(kLockOffset, 1, kind)) throw CdxError(Describe("cannot lock", path_));
}

void CdxFile::Unlock() {
  if (sole_) return;
  CountKitLock();
  file_.Unlock(kLockOffset, 1);
}

// Returns true when the file was changed since this object last knew its state. A nested call
// takes no lock and returns false, but needs its own End.
bool CdxFile::Begin(bool write, uint32_t prefetch) {
  if (!file_.is_open()) throw CdxError("index is not open");
  if (write && !writable_) throw CdxError("index " + path_ + " is open for reading only");
  if (depth_ > 0) {
    // A shared lock is not raised to an exclusive one, so work that may write has to begin as a
    // write.
    if (write && !write_lock_) throw CdxError("index " + path_ + ": write inside a read");
    ++depth_;
    return false;
  }
  Lock(write);
  depth_ = 1;
  previous_lock_mark_ = lock_mark_;
  lock_mark_ = ++g_lock_marks;
  write_lock_ = write;
  modified_ = false;
  ForgetSize();
  uint32_t free_head = 0, version = 0;
  try {
    // The size is learnt under the lock anyway; the read asks for no byte
    // beyond it.
    if (prefetch > 0) Prefetch(std::min(Size(), prefetch));
    // A sole owner has nobody else to hear from, so after the first Begin the values in memory
    // stand and the header is not read again.
    if (sole_ && state_known_) {
      if (size_at_end_ >= 0) known_size_ = size_at_end_;
      size_at_end_ = -1;
      return false;
    }
    if (prefetch_.size() >= 12)
      DecodeState(reinterpret_cast<const unsigned char*>(prefetch_.data()), free_head, version);
    else
      ReadState(free_head, version);
  } catch (...) {
    // A Begin that throws leaves no lock and no depth behind, so it must not be paired with an
    // End.
    depth_ = 0;
    prefetch_.clear();
    Unlock();
    throw;
  }
  state_known_ = sole_;
  // If 7 was remembered and the file says 8, another writer was here and the decoded pages are
  // dropped. Open already moved generation_, so a first Begin that finds zeros loses nothing.
  const bool changed = free_head != free_head_ || version != version_;
  free_head_ = free_head;
  version_ = version;
  if (changed) ++generation_;
  // Unchanged since this context let go: the size it left is the file's.
  if (!changed && size_at_end_ >= 0) known_size_ = size_at_end_;
  size_at_end_ = -1;
  return changed;
}

void CdxFile::WriteState() {
  unsigned char bytes[8];
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(free_head_ >> (8 * i));
  for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<unsigned char>(version_ >> (24 - 8 * i));
  // Straight to the file, after the pages it announces.
  prefetch_.clear();
  WriteToFile(4, bytes, sizeof bytes);
}

// Only the outermost End writes and unlocks. The counter goes up once per lock under which
// something was modified, and not at all when count_changes_ is off.
void CdxFile::End() {
  if (depth_ == 0) return;
  if (--depth_ > 0) return;
  ending_ = true;
  try {
    // The pages first, then the counter that tells others to read them,
    // then the mark cleared.
    if (write_lock_ && modified_ && Size() >= 12 && count_changes_) ++version_;
    WriteOut();
  } catch (...) {
    // On failure the held pages are given up and the lock is still released before the error goes
    // on to the caller.
    ending_ = false;
    prefetch_.clear();
    Invalidate();  // decoded pages may hold what never reached the file
    deferred_.clear();
    deferred_end_ = 0;
    ForgetSize();
    Unlock();
    write_lock_ = false;
    modified_ = false;
    throw;
  }
  ending_ = false;
  prefetch_.clear();
  // Kept for the next Begin, which uses it in place of a size query if head and counter have not
  // moved.
  size_at_end_ = known_size_;
  ForgetSize();
  Unlock();
  write_lock_ = false;
  modified_ = false;
}

}  // namespace skx::xbase
