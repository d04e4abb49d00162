// The compound index file as pages: reading and writing 512-byte pages,
// allocating and freeing them through the file-wide free list, and the
// index lock with its change counter that tells one process about the
// changes of another.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/os/file.h"
#include "platform/xbase/cdx_node.h"

namespace skx::xbase {

// Failures of the index file: I/O errors and pages that make no sense.
class CdxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CdxFile {
 public:
  CdxFile() = default;
  ~CdxFile();
  CdxFile(const CdxFile&) = delete;
  CdxFile& operator=(const CdxFile&) = delete;

  // Creates a new, empty file (never overwrites one) or opens an existing one.
  void Create(const std::string& path);
  // `sole`: the context has its table exclusively and holds the index's
  // write lock from here to Close, so that others wait; its own locks and
  // unlocks then take no lock calls, and the change counter is read once.
  void Open(const std::string& path, bool writable, bool sole = false);
  // The same with the file opened already (with O_RDWR when `writable`).
  void Open(os::File file, const std::string& path, bool writable, bool sole = false);
  void Close();
  bool IsOpen() const { return file_.is_open(); }
  bool IsWritable() const { return writable_; }
  const std::string& path() const { return path_; }

  void Read(uint32_t offset, unsigned char* bytes, size_t size) const;
  // Under the write lock, pages written are kept in memory and go to the
  // file together when the lock goes (or at FlushWrites): a change that
  // writes one page several times writes it once, and nobody can read the
  // file meanwhile. Reads see them.
  void Write(uint32_t offset, const unsigned char* bytes, size_t size);
  // One change (a row's keys in every tag) that is taken back whole when it
  // fails half way: from BeginChange on, pages written stay in memory
  // whatever their number, and RollBack puts them and the free list back
  // as they were, so the file never sees any of it; EndChange keeps it.
  // Under the write lock.
  void BeginChange();
  void EndChange();
  void RollBack();
  // Pages kept back, and the free-list head, to the file now (a lock held
  // for long: the file is complete on disk afterwards).
  void FlushWrites();
  uint32_t Size() const;
  // Drops every byte: the start of a rebuild in place.
  void Truncate();

  // A page from the free list, or a new one at the end of the file.
  uint32_t AllocatePage();
  // Two pages at the end of the file, for a tag header.
  uint32_t AllocateHeader();
  void FreePage(uint32_t offset);

  // The index lock (one byte far beyond the data, as other xBase programs
  // lock it). Calls nest; the outermost one locks. Returns true when another
  // context changed the file since this one last held the lock, in which case
  // everything read before is stale. `prefetch`: the outermost call reads
  // the file's first bytes under the lock in the same read as the change
  // counter, as Prefetch does.
  bool Begin(bool write, uint32_t prefetch = 0);
  // Releases the lock; after changes, the free-list head and the bumped
  // change counter go to the compound header first.
  void End();
  bool InWrite() const { return depth_ > 0 && write_lock_; }
  bool Held() const { return depth_ > 0; }
  // Every outermost Begin of any index of the process gets the next number:
  // that of this file's latest, and of the one before it.
  uint64_t lock_mark() const { return lock_mark_; }
  uint64_t previous_lock_mark() const { return previous_lock_mark_; }

  // The mark of a change under way (compound-header byte 24, which other
  // xBase programs leave at zero and never read): set before the first byte
  // of a change goes out (pages, or the table's rows it goes with) and
  // cleared once the pages and the counter are all in the file. Found set
  // by the next opener, it says that a writer stopped half way. Needs the
  // write lock.
  void MarkUnfinished();
  static constexpr uint32_t kUnfinishedOffset = 24;
  static constexpr unsigned char kUnfinishedMark = 0x57;

  uint32_t free_head() const { return free_head_; }
  uint32_t version() const { return version_; }
  void set_free_head(uint32_t head) { free_head_ = head; }
  // Moves whenever another context's change is seen (and on open, close and
  // truncation): caches keyed on it stay valid until then.
  uint64_t generation() const { return generation_; }
  // Pages (and headers) read from disk by every index of the process, for
  // measurements.
  static uint64_t TotalPageReads();
  // Forgets every decoded page (the way pages decode changed).
  void Invalidate() { ++generation_; }
  // Whether the change counter is bumped at End (off while building a new
  // file, so that a fresh file starts at 0).
  void set_count_changes(bool on) { count_changes_ = on; }

  // Decoded pages, so that walks, repeated seeks and the paths of inserts
  // do not read and decode the same page again. Emptied whenever the
  // generation moves; a page this context writes leaves it (the writer may
  // put the new form back). Entries are shared and never changed in place:
  // a reader holding one keeps the page as it was read.
  using NodeMap = std::unordered_map<uint32_t, std::shared_ptr<CdxNode>>;
  NodeMap& NodeCache() const;
  // Whether a written page may go into the cache (not while a whole file is
  // written in one batch: nothing reads those pages back soon). A change
  // may take a page out of the cache to edit it when nobody else holds it.
  bool CachesWrites() const { return !batching_; }

  // A whole file written in one go (a build or rebuild under the write
  // lock): pages allocated at the end and written meanwhile are kept in
  // memory and go to the file in one write at EndBatch (or FlushBatch, which
  // goes on from there with the same buffer, so that a build of many pages
  // touches little fresh memory). Reads of them are served from memory.
  void BeginBatch();
  void FlushBatch();
  // The first `size` bytes read in one go and served from memory until
  // DropPrefetch, the next write or the release of the lock: the headers
  // and the tag directory, which a new file keeps together at its start.
  void Prefetch(uint32_t size);
  bool Prefetched() const { return !prefetch_.empty(); }
  void DropPrefetch() { prefetch_.clear(); }
  void EndBatch();
  // Forgets a batch that failed half way.
  void DropBatch();

 private:
  void Lock(bool write);
  void Unlock();
  void ReadState(uint32_t& free_head, uint32_t& version) const;
  // The same from the compound header's first 12 bytes.
  static void DecodeState(const unsigned char* bytes, uint32_t& free_head, uint32_t& version);
  void WriteToFile(uint32_t offset, const unsigned char* bytes, size_t size);
  // The free-list head and the change counter into the compound header.
  void WriteState();
  // Pages kept back, then the counter, then the mark cleared: each step
  // goes out after the one before it.
  void WriteOut();
  void ClearUnfinished();
  bool Deferring() const { return depth_ > 0 && write_lock_; }
  void DeferWrite(uint32_t offset, const unsigned char* bytes, size_t size);
  // Pages kept back go to the file, runs of neighbouring pages in one write.
  void WriteDeferred();
  // Forgets the size learnt under the lock.
  void ForgetSize() const { known_size_ = -1; }

  os::File file_;
  bool writable_ = false;
  std::string path_;
  int depth_ = 0;
  bool write_lock_ = false;
  bool modified_ = false;
  bool count_changes_ = true;
  bool sole_ = false;
  uint64_t forks_at_open_ = 0;  // ForkCount() when the file was opened
  std::string prefetch_;        // the file's first bytes (Prefetch)
  bool state_known_ = false;    // sole: free_head_ and version_ are the file's
  uint32_t free_head_ = 0;
  uint32_t version_ = 0;
  uint64_t generation_ = 0;
  mutable NodeMap node_cache_;
  mutable uint64_t cache_generation_ = 0;
  using Page = std::array<unsigned char, kCdxPageSize>;
  std::map<uint32_t, Page> deferred_;  // by page offset
  uint32_t deferred_end_ = 0;          // the file's size with them
  // The file's size as learnt under the lock, which keeps other writers
  // out (-1: not known).
  mutable off_t known_size_ = -1;
  // The size as this context left the file at its last End (-1: not
  // known): nobody writes the file without moving the change counter, so
  // while the counter stands still the size does too.
  off_t size_at_end_ = -1;
  uint64_t lock_mark_ = 0;
  uint64_t previous_lock_mark_ = 0;
  bool unfinished_on_disk_ = false;  // this context set the mark
  // A write of this context failed: what the file holds may be any part of
  // a change, so the mark stays for the next opener, who builds the index
  // anew (unless this context builds it anew first).
  bool write_failed_ = false;
  uint64_t watch_seen_ = 0;  // MayChangeFile's note
  // Throws unless the watch lets the file change.
  void AskToChange();
  // Counts the failure and throws.
  [[noreturn]] void WriteFailed(const char* what);
  // A change under way (BeginChange): what each page it wrote held before
  // (nothing: not kept back then), and the state it started from.
  bool in_change_ = false;
  std::map<uint32_t, std::optional<Page>> undo_;
  uint32_t undo_free_head_ = 0;
  uint32_t undo_deferred_end_ = 0;
  bool undo_modified_ = false;
  bool ending_ = false;  // End is writing out: the size is still ours to know
  bool batching_ = false;
  uint32_t batch_start_ = 0;  // file offset of batch_[0]
  std::string batch_;         // the bytes from batch_start_ on
};

// A batch (CdxFile::BeginBatch) that is dropped unless finished.
class CdxBatch {
 public:
  explicit CdxBatch(CdxFile& file) : file_(file) { file_.BeginBatch(); }
  ~CdxBatch() { file_.DropBatch(); }
  CdxBatch(const CdxBatch&) = delete;
  CdxBatch& operator=(const CdxBatch&) = delete;
  void Finish() { file_.EndBatch(); }

 private:
  CdxFile& file_;
};

// A change (CdxFile::BeginChange) taken back unless kept.
class CdxChange {
 public:
  explicit CdxChange(CdxFile& file) : file_(file) { file_.BeginChange(); }
  ~CdxChange() { file_.RollBack(); }
  CdxChange(const CdxChange&) = delete;
  CdxChange& operator=(const CdxChange&) = delete;
  void Keep() { file_.EndChange(); }

 private:
  CdxFile& file_;
};

// RAII helper for CdxFile::Begin / End.
class CdxLock {
 public:
  CdxLock(CdxFile& file, bool write, uint32_t prefetch = 0) : file_(file) {
    changed_ = file_.Begin(write, prefetch);
  }
  // An error while releasing cannot leave a destructor; the lock itself is
  // released in any case.
  ~CdxLock() {
    try {
      file_.End();
    } catch (const CdxError&) {
    }
  }
  CdxLock(const CdxLock&) = delete;
  CdxLock& operator=(const CdxLock&) = delete;
  bool changed() const { return changed_; }

 private:
  CdxFile& file_;
  bool changed_ = false;
};

}  // namespace skx::xbase
