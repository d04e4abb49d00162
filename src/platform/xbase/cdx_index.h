// A compound index file: the tag directory and every tag's header and tree.
// Each CdxIndex is one context with its own file description, so the index
// lock keeps contexts of one process apart as well as processes.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xbase/cdx_file.h"
#include "platform/xbase/cdx_key.h"
#include "platform/xbase/cdx_tree.h"

namespace skx::xbase {

struct CdxTagSpec {
  std::string name;      // at most 10 characters, stored upper case
  std::string key_expr;  // kept verbatim
  std::string for_expr;  // empty: every row
  int key_length = 0;
  CdxKeyType type = CdxKeyType::Character;
  bool unique = false;
  bool descending = false;
};

struct CdxTagInfo {
  CdxTagSpec spec;
  uint32_t header = 0;  // file offset of the tag's header
  uint32_t root = 0;
};

// Keys of one tag for a build, in any order.
using CdxKeyList = std::vector<CdxEntry>;

// Keys of one tag for a build, packed: every key exactly key_length bytes,
// one after the other, with its record number beside it.
struct CdxPackedKeys {
  int key_length = 0;
  std::vector<uint32_t> recnos;

  size_t size() const { return recnos.size(); }
  const char* data() const { return bytes_.get(); }
  std::string_view Key(size_t i) const {
    const size_t kl = static_cast<size_t>(key_length);
    return std::string_view(bytes_.get() + i * kl, kl);
  }
  // Room for the next key, whose bytes the caller writes.
  char* Append(uint32_t recno) {
    const size_t kl = static_cast<size_t>(key_length);
    const size_t at = recnos.size() * kl;
    if (capacity_ < at + kl) Grow(2 * (at + kl));
    recnos.push_back(recno);
    return bytes_.get() + at;
  }
  void Reserve(size_t count) {
    recnos.reserve(count);
    if (capacity_ < count * static_cast<size_t>(key_length))
      Grow(count * static_cast<size_t>(key_length));
  }
  void Clear(int length) {
    key_length = length;
    recnos.clear();
  }

 private:
  // The room is not cleared first: every key is written before it is read.
  void Grow(size_t bytes) {
    std::unique_ptr<char[]> fresh = std::make_unique_for_overwrite<char[]>(bytes);
    if (!recnos.empty())
      std::memcpy(fresh.get(), bytes_.get(), recnos.size() * static_cast<size_t>(key_length));
    bytes_ = std::move(fresh);
    capacity_ = bytes;
  }
  std::unique_ptr<char[]> bytes_;
  size_t capacity_ = 0;
};

// Entries of a key list packed at the key length, short keys filled.
void CdxPack(const CdxKeyList& keys, char filler, CdxPackedKeys* out);

// Puts the keys of tag number `tag` into `out` (empty, its key length set),
// in any order. A build asks for one tag at a time, so that the memory of
// one tag's keys serves the next.
using CdxKeySource = std::function<void(size_t tag, CdxPackedKeys& out)>;

class CdxIndex {
 public:
  // Writes a new file (never replaces one) with these tags, each built from
  // its keys; max_recno sizes the leaves.
  void Create(const std::string& path, const std::vector<CdxTagSpec>& tags,
              std::vector<CdxKeyList> keys, uint32_t max_recno);
  void Create(const std::string& path, const std::vector<CdxTagSpec>& tags,
              const CdxKeySource& keys, uint32_t max_recno);
  // Throws CdxError when the file is missing or unusable.
  // `sole`: see CdxFile::Open.
  // keep_read_lock: the read lock the tags were read under stays held (the
  // caller lets go with Unlock).
  void Open(const std::string& path, bool writable, bool sole = false, bool keep_read_lock = false);
  // The same with the file opened already (with O_RDWR when `writable`).
  void Open(os::File file, const std::string& path, bool writable, bool sole = false,
            bool keep_read_lock = false);
  // Opens a file only to write it anew with Rebuild, whatever it holds now.
  void OpenForRebuild(const std::string& path);
  void Close() {
    file_.Close();
    tags_.clear();
  }
  bool IsOpen() const { return file_.IsOpen(); }

  // Writes the whole file anew in place, under the write lock: other
  // contexts see the change counter move and read the new tags.
  void Rebuild(const std::vector<CdxTagSpec>& tags, const CdxKeySource& keys, uint32_t max_recno);

  // Tags in the order of their headers in the file (creation order).
  const std::vector<CdxTagInfo>& tags() const { return tags_; }
  // The file carried the mark of a change under way when it was opened: a
  // writer stopped before all of a change was in it (CdxFile::MarkUnfinished).
  bool UnfinishedAtOpen() const { return unfinished_at_open_; }
  int TagCount() const { return static_cast<int>(tags_.size()); }
  int FindTag(std::string_view name) const;
  // The key type comes from the key expression, which the index cannot
  // evaluate; openers set it before reading numeric, date or logical tags.
  void SetKeyType(int tag, CdxKeyType type);
  CdxTree Tree(int tag) const;

  CdxFile& file() { return file_; }
  const CdxFile& file() const { return file_; }

  // Takes the index lock; when another context changed the file, the tag
  // list is read again.
  bool Lock(bool write);
  void Unlock() { file_.End(); }

  // Key maintenance, each under the write lock.
  CdxInsertResult Insert(int tag, const std::string& key, uint32_t recno);
  bool Remove(int tag, const std::string& key, uint32_t recno);

 private:
  void ReadTags();
  // ReadTags of a file just opened, under a read lock that stays held with
  // keep_read_lock.
  void ReadTagsOfOpened(bool keep_read_lock);
  void RememberTypes(const std::vector<CdxTagSpec>& specs);
  void WriteAll(const std::vector<CdxTagSpec>& tags, const CdxKeySource& keys, uint32_t max_recno);

  CdxFile file_;
  std::vector<CdxTagInfo> tags_;
  bool marked_ = false;  // the compound header's mark as ReadTags saw it
  bool unfinished_at_open_ = false;
};

// RAII form of CdxIndex::Lock / Unlock.
class CdxIndexLock {
 public:
  CdxIndexLock(CdxIndex& index, bool write) : index_(index) { index_.Lock(write); }
  ~CdxIndexLock() {
    try {
      index_.Unlock();
    } catch (const CdxError&) {
    }
  }
  CdxIndexLock(const CdxIndexLock&) = delete;
  CdxIndexLock& operator=(const CdxIndexLock&) = delete;

 private:
  CdxIndex& index_;
};

// Every entry of a tree in key order, along the leaf chain.
std::vector<CdxEntry> CdxAllEntries(const CdxFile& file, const CdxTree& tree);

// Checks a tag specification before it goes into a file; empty when fine.
std::string CdxCheckSpec(const CdxTagSpec& spec);

// Sorts a build's keys by (key, record number) and, for unique tags, keeps
// the first record of each key.
void CdxSortKeys(CdxKeyList& keys, bool unique);
// A key's place while packed keys are sorted.
struct CdxSortSlot {
  uint64_t chunk;  // the key's eight bytes at the depth being sorted
  uint32_t recno;
  uint32_t at;  // position in the packed keys
};
// The same order for packed keys, as positions in `keys`, into *order;
// `slots` is room the sort may keep for the next call.
void CdxSortedOrder(const CdxPackedKeys& keys, bool unique, std::vector<uint32_t>* order,
                    std::vector<CdxSortSlot>* slots = nullptr);

}  // namespace skx::xbase
