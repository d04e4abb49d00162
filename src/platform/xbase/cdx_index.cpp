#include "platform/xbase/cdx_index.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <map>
#include <set>

#include "platform/os/cp1252.h"
#include "platform/os/cp1252_text.h"
#include "platform/xbase/cdx_header.h"
#include "platform/xbase/cdx_node.h"
#include "platform/xbase/cdx_tree.h"

namespace skx::xbase {
namespace {

// Tag names are stored and compared folded in ASCII only, as other xBase
// programs write them.
std::string UpperName(std::string_view name) { return os::UpperAscii(name); }

// The start of the file read at once when the tags are read: the compound
// header, the tag directory and the headers of the first few tags, which a
// file the kit wrote keeps right after them.
constexpr uint32_t kPrefetchBytes = 8192;

CdxTree DirectoryTree(uint32_t root) { return CdxTree{root, kCdxTagNameLength, ' ', false, 0}; }

}  // namespace

std::vector<CdxEntry> CdxAllEntries(const CdxFile& file, const CdxTree& tree) {
  std::vector<CdxEntry> out;
  CdxForEachLeaf(file, tree, [&](uint32_t, const CdxNode& leaf) {
    out.insert(out.end(), leaf.entries.begin(), leaf.entries.end());
  });
  return out;
}

std::string CdxCheckSpec(const CdxTagSpec& spec) {
  if (spec.name.empty() || spec.name.size() > static_cast<size_t>(kCdxTagNameLength)) {
    return "tag name \"" + spec.name + "\" must have 1 to 10 characters";
  }
  if (spec.key_expr.empty()) return "tag " + spec.name + " has no key expression";
  if (spec.key_expr.size() + spec.for_expr.size() > kCdxMaxExpressionText) {
    return "expressions of tag " + spec.name + " are too long";
  }
  if (spec.key_length < 1 || spec.key_length > kCdxMaxKeyLength) {
    return "key of tag " + spec.name + " must have 1 to 240 bytes";
  }
  return "";
}

void CdxSortKeys(CdxKeyList& keys, bool unique) {
  std::sort(keys.begin(), keys.end(), [](const CdxEntry& a, const CdxEntry& b) {
    const int c = a.key.compare(b.key);
    if (c != 0) return c < 0;
    return a.recno < b.recno;
  });
  if (unique) {
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const CdxEntry& a, const CdxEntry& b) { return a.key == b.key; }),
               keys.end());
  }
}

void CdxPack(const CdxKeyList& keys, char filler, CdxPackedKeys* out) {
  out->Reserve(keys.size());
  const size_t kl = static_cast<size_t>(out->key_length);
  for (const CdxEntry& e : keys) {
    char* key = out->Append(e.recno);
    const size_t n = std::min(kl, e.key.size());
    std::memcpy(key, e.key.data(), n);
    std::memset(key + n, filler, kl - n);
  }
}

namespace {

// Eight key bytes from `from` on as one number that sorts as they do
// (zero bytes past the key's end).
uint64_t KeyChunk(const char* key, size_t key_length, size_t from) {
  if (from + 8 <= key_length) {
    uint64_t word;
    std::memcpy(&word, key + from, 8);
    return std::endian::native == std::endian::little ? __builtin_bswap64(word) : word;
  }
  unsigned char bytes[8] = {};
  if (from < key_length) std::memcpy(bytes, key + from, std::min<size_t>(8, key_length - from));
  uint64_t chunk = 0;
  for (unsigned char b : bytes) chunk = (chunk << 8) | b;
  return chunk;
}

using SortSlot = CdxSortSlot;

// Runs at least this long are sorted by their bytes rather than compared.
constexpr ptrdiff_t kRadixRun = 256;

// Sorts slots by their chunk, keeping slots of equal chunks in the order
// they come in; `room` holds as many slots as the run.
void RadixByChunk(SortSlot* run, SortSlot* room, size_t n) {
  std::array<std::array<uint32_t, 256>, 8> counts{};
  for (size_t i = 0; i < n; ++i) {
    const uint64_t c = run[i].chunk;
    for (int b = 0; b < 8; ++b) ++counts[static_cast<size_t>(b)][(c >> (8 * b)) & 0xFF];
  }
  SortSlot* from = run;
  SortSlot* to = room;
  for (int b = 0; b < 8; ++b) {  // the lowest byte first
    const std::array<uint32_t, 256>& count = counts[static_cast<size_t>(b)];
    if (count[(from[0].chunk >> (8 * b)) & 0xFF] == n) continue;  // one byte value: nothing moves
    std::array<uint32_t, 256> next;
    uint32_t sum = 0;
    for (size_t v = 0; v < 256; ++v) {
      next[v] = sum;
      sum += count[v];
    }
    for (size_t i = 0; i < n; ++i) to[next[(from[i].chunk >> (8 * b)) & 0xFF]++] = from[i];
    std::swap(from, to);
  }
  if (from != run) std::copy(from, from + n, run);
}

// Sorts slots by their keys from `depth` on, then by record number: by the
// chunk at this depth, then each run of equal chunks by the next eight bytes,
// so that every comparison is one of numbers. Long runs, which come in
// record-number order, are sorted by the chunk's bytes, which keeps that
// order among equal chunks.
void SortByKey(SortSlot* begin, SortSlot* end, SortSlot* room, const CdxPackedKeys& keys,
               size_t depth) {
  if (end - begin >= kRadixRun) {
    RadixByChunk(begin, room, static_cast<size_t>(end - begin));
  } else {
    std::sort(begin, end, [](const SortSlot& a, const SortSlot& b) {
      return a.chunk != b.chunk ? a.chunk < b.chunk : a.recno < b.recno;
    });
  }
  const size_t kl = static_cast<size_t>(keys.key_length);
  const size_t next = depth + 8;
  if (next >= kl) return;
  for (SortSlot* run = begin; run != end;) {
    SortSlot* run_end = run + 1;
    while (run_end != end && run_end->chunk == run->chunk) ++run_end;
    if (run_end - run > 1) {
      for (SortSlot* s = run; s != run_end; ++s)
        s->chunk = KeyChunk(keys.data() + s->at * kl, kl, next);
      SortByKey(run, run_end, room, keys, next);
    }
    run = run_end;
  }
}

}  // namespace

void CdxSortedOrder(const CdxPackedKeys& keys, bool unique, std::vector<uint32_t>* order,
                    std::vector<CdxSortSlot>* room) {
  const size_t kl = static_cast<size_t>(keys.key_length);
  std::vector<SortSlot> own;
  std::vector<SortSlot>& both = room ? *room : own;
  // The slots, then as many again for the sort to move them through.
  const size_t n = keys.size();
  both.resize(2 * n);
  SortSlot* slots = both.data();
  bool in_recno_order = true;
  for (size_t i = 0; i < n; ++i) {
    slots[i] =
        SortSlot{KeyChunk(keys.data() + i * kl, kl, 0), keys.recnos[i], static_cast<uint32_t>(i)};
    in_recno_order = in_recno_order && (i == 0 || keys.recnos[i - 1] <= keys.recnos[i]);
  }
  if (!in_recno_order) {
    std::stable_sort(slots, slots + n,
                     [](const SortSlot& a, const SortSlot& b) { return a.recno < b.recno; });
  }
  SortByKey(slots, slots + n, slots + n, keys, 0);
  order->clear();
  for (size_t i = 0; i < n; ++i) {
    if (unique && i > 0 && keys.Key(slots[i].at) == keys.Key(slots[i - 1].at)) continue;
    order->push_back(slots[i].at);
  }
}

void CdxIndex::WriteAll(const std::vector<CdxTagSpec>& specs, const CdxKeySource& keys,
                        uint32_t max_recno) {
  std::map<std::string, bool> names;
  for (const CdxTagSpec& spec : specs) {
    const std::string error = CdxCheckSpec(spec);
    if (!error.empty()) throw CdxError(error);
    if (!names.emplace(UpperName(spec.name), true).second) {
      throw CdxError("tag " + spec.name + " appears twice");
    }
  }
  // The pages of each tag go out in one write once the tag is built.
  CdxBatch batch(file_);
  CdxPackedKeys packed;
  std::vector<uint32_t> order;
  std::vector<CdxSortSlot> slots;
  const uint32_t compound = file_.AllocateHeader();
  const uint32_t directory = file_.AllocatePage();
  std::vector<CdxEntry> directory_entries;
  uint32_t max_header = 0;
  for (size_t i = 0; i < specs.size(); ++i) {
    const CdxTagSpec& spec = specs[i];
    const uint32_t header_offset = file_.AllocateHeader();
    packed.Clear(spec.key_length);
    keys(i, packed);
    CdxSortedOrder(packed, spec.unique, &order, &slots);
    CdxBulkBuilder builder(file_, spec.key_length, CdxKeyFiller(spec.type), max_recno);
    // Keys are taken in sorted order, all over the packed keys: the ones a
    // few steps ahead are fetched meanwhile.
    constexpr size_t kAhead = 16;
    for (size_t k = 0; k < order.size(); ++k) {
      if (k + kAhead < order.size()) __builtin_prefetch(packed.Key(order[k + kAhead]).data());
      builder.Add(packed.Key(order[k]), packed.recnos[order[k]]);
    }
    CdxHeader header;
    header.root = builder.Finish();
    header.key_length = spec.key_length;
    header.options = kCdxOptCompact | kCdxOptCompound | (spec.unique ? kCdxOptUnique : 0) |
                     (spec.for_expr.empty() ? 0 : kCdxOptFor);
    header.descending = spec.descending;
    header.key_expr = spec.key_expr;
    header.for_expr = spec.for_expr;
    unsigned char bytes[kCdxHeaderSize];
    CdxEncodeHeader(header, bytes);
    file_.Write(header_offset, bytes, sizeof bytes);
    directory_entries.push_back(
        CdxEntry{CdxCharacterKey(UpperName(spec.name), kCdxTagNameLength), header_offset, 0});
    max_header = std::max(max_header, header_offset);
    file_.FlushBatch();
  }
  CdxSortKeys(directory_entries, false);
  // The directory's keys stay in directory_entries until the builder is done.
  CdxBulkBuilder builder(file_, kCdxTagNameLength, ' ', max_header, directory);
  for (const CdxEntry& e : directory_entries) builder.Add(e.key, e.recno);
  CdxHeader header;
  header.root = builder.Finish();
  header.free_list = 0;
  header.version = file_.version();
  header.key_length = kCdxTagNameLength;
  header.options = kCdxOptCompact | kCdxOptCompound | kCdxOptStructural;
  unsigned char bytes[kCdxHeaderSize];
  CdxEncodeHeader(header, bytes);
  file_.Write(compound, bytes, sizeof bytes);
  batch.Finish();
}

void CdxIndex::Create(const std::string& path, const std::vector<CdxTagSpec>& specs,
                      std::vector<CdxKeyList> keys, uint32_t max_recno) {
  if (keys.size() != specs.size()) throw CdxError("keys for every tag are needed");
  Create(
      path, specs,
      [&](size_t tag, CdxPackedKeys& out) {
        CdxPack(keys[tag], CdxKeyFiller(specs[tag].type), &out);
      },
      max_recno);
}

void CdxIndex::Create(const std::string& path, const std::vector<CdxTagSpec>& specs,
                      const CdxKeySource& keys, uint32_t max_recno) {
  tags_.clear();
  file_.Create(path);
  file_.set_count_changes(false);
  try {
    CdxLock lock(file_, true);
    WriteAll(specs, keys, max_recno);
  } catch (...) {
    file_.set_count_changes(true);
    throw;
  }
  file_.set_count_changes(true);
  RememberTypes(specs);
  CdxLock lock(file_, false);
  ReadTags();
}

void CdxIndex::Open(const std::string& path, bool writable, bool sole, bool keep_read_lock) {
  tags_.clear();
  file_.Open(path, writable, sole);
  ReadTagsOfOpened(keep_read_lock);
}

void CdxIndex::Open(os::File file, const std::string& path, bool writable, bool sole,
                    bool keep_read_lock) {
  tags_.clear();
  file_.Open(std::move(file), path, writable, sole);
  ReadTagsOfOpened(keep_read_lock);
}

void CdxIndex::ReadTagsOfOpened(bool keep_read_lock) {
  CdxLock lock(file_, false, kPrefetchBytes);
  ReadTags();
  unfinished_at_open_ = marked_;
  if (keep_read_lock) file_.Begin(false);  // one level more than the scope lets go
}

void CdxIndex::OpenForRebuild(const std::string& path) {
  tags_.clear();
  file_.Open(path, true);
}

void CdxIndex::Rebuild(const std::vector<CdxTagSpec>& specs, const CdxKeySource& keys,
                       uint32_t max_recno) {
  CdxLock lock(file_, true);
  file_.Truncate();
  WriteAll(specs, keys, max_recno);
  RememberTypes(specs);
  ReadTags();
}

void CdxIndex::RememberTypes(const std::vector<CdxTagSpec>& specs) {
  tags_.clear();
  for (const CdxTagSpec& spec : specs) {
    CdxTagInfo info;
    info.spec = spec;
    info.spec.name = UpperName(spec.name);
    tags_.push_back(info);
  }
}

namespace {

// Pages on the free list, counted without following a list that loops or
// leaves the file.
uint32_t FreePages(const CdxFile& file, uint32_t size) {
  uint32_t count = 0;
  for (uint32_t page = file.free_head(); page != 0 && page != kCdxNoPage;) {
    if (page % kCdxPageSize != 0 || page < kCdxHeaderSize || page >= size ||
        ++count > size / kCdxPageSize)
      break;
    unsigned char next[4];
    file.Read(page, next, sizeof next);
    page = uint32_t(next[0]) | (uint32_t(next[1]) << 8) | (uint32_t(next[2]) << 16) |
           (uint32_t(next[3]) << 24);
  }
  return count;
}

}  // namespace

void CdxIndex::ReadTags() {
  std::map<std::string, CdxKeyType> known;
  for (const CdxTagInfo& t : tags_) known[t.spec.name] = t.spec.type;
  tags_.clear();
  unsigned char bytes[kCdxHeaderSize];
  const uint32_t size = file_.Size();
  if (size < 1536) throw CdxError("index " + file_.path() + " is too short");
  // The compound header, the directory and the first tag's header in one
  // read.
  struct PrefetchScope {
    CdxFile& file;
    ~PrefetchScope() { file.DropPrefetch(); }
  } prefetched{file_};
  if (!file_.Prefetched()) file_.Prefetch(std::min<uint32_t>(size, kPrefetchBytes));
  const auto damaged = [&](const std::string& what) {
    return CdxError("index " + file_.path() + ": " + what);
  };
  file_.Read(0, bytes, sizeof bytes);
  marked_ = bytes[CdxFile::kUnfinishedOffset] == CdxFile::kUnfinishedMark;
  CdxHeader compound;
  std::string error = CdxDecodeHeader(bytes, compound);
  if (!error.empty() || compound.key_length != kCdxTagNameLength) {
    throw damaged("compound header unusable" + (error.empty() ? "" : ": " + error));
  }
  // The pages every tag starts from are checked against each other before
  // any of them is trusted: a tag header or root that lies on the tag
  // directory, on another tag's header or on another tag's root would have
  // one page read (and written) as two things.
  std::set<uint32_t> directory_pages{compound.root};
  std::vector<CdxEntry> directory;
  CdxForEachLeaf(file_, DirectoryTree(compound.root), [&](uint32_t offset, const CdxNode& leaf) {
    directory_pages.insert(offset);
    directory.insert(directory.end(), leaf.entries.begin(), leaf.entries.end());
  });
  if (directory.empty() && size / kCdxPageSize > 3 + FreePages(file_, size))
    throw damaged("the tag directory is empty, yet the file holds pages in use");
  std::set<uint32_t> headers;
  for (const CdxEntry& e : directory) {
    const uint32_t h = e.recno;
    if (h % kCdxPageSize != 0 || h < kCdxHeaderSize || uint64_t(h) + kCdxHeaderSize > size)
      throw damaged("tag header offset out of range");
    if (directory_pages.count(h) || directory_pages.count(h + kCdxPageSize) ||
        !headers.insert(h).second || headers.count(h + kCdxPageSize) ||
        headers.count(h - kCdxPageSize))
      throw damaged("a tag header shares its pages with another part of the file");
  }
  std::set<uint32_t> roots;
  for (const CdxEntry& e : directory) {
    file_.Read(e.recno, bytes, sizeof bytes);
    CdxHeader header;
    error = CdxDecodeHeader(bytes, header);
    const std::string name(os::TrimRight(e.key, std::string_view(" \0", 2)));
    if (!error.empty()) throw damaged("tag " + name + ": " + error);
    if (header.root >= size) throw damaged("tag " + name + ": root beyond the end of the file");
    if (directory_pages.count(header.root) || headers.count(header.root) ||
        headers.count(header.root - kCdxPageSize) || !roots.insert(header.root).second)
      throw damaged("tag " + name + ": its root page belongs to another part of the file");
    CdxTagInfo info;
    info.spec.name = name;
    info.spec.key_expr = header.key_expr;
    info.spec.for_expr = header.for_expr;
    info.spec.key_length = header.key_length;
    info.spec.unique = (header.options & kCdxOptUnique) != 0;
    info.spec.descending = header.descending;
    auto it = known.find(name);
    info.spec.type = it != known.end() ? it->second : CdxKeyType::Character;
    info.header = e.recno;
    info.root = header.root;
    tags_.push_back(std::move(info));
  }
  std::sort(tags_.begin(), tags_.end(),
            [](const CdxTagInfo& a, const CdxTagInfo& b) { return a.header < b.header; });
}

int CdxIndex::FindTag(std::string_view name) const {
  const std::string upper = UpperName(name);
  for (size_t i = 0; i < tags_.size(); ++i) {
    if (tags_[i].spec.name == upper) return static_cast<int>(i);
  }
  return -1;
}

void CdxIndex::SetKeyType(int tag, CdxKeyType type) {
  CdxTagInfo& info = tags_.at(static_cast<size_t>(tag));
  if (info.spec.type != type) file_.Invalidate();
  info.spec.type = type;
}

CdxTree CdxIndex::Tree(int tag) const {
  if (tag < 0 || tag >= TagCount()) {
    throw CdxError("index " + file_.path() + " has no tag number " + std::to_string(tag) +
                   " (another program changed its tags)");
  }
  const CdxTagInfo& info = tags_[static_cast<size_t>(tag)];
  CdxTree tree;
  tree.root = info.root;
  tree.key_length = info.spec.key_length;
  tree.filler = CdxKeyFiller(info.spec.type);
  tree.unique = info.spec.unique;
  tree.layout_recno = 0;
  return tree;
}

bool CdxIndex::Lock(bool write) {
  const bool changed = file_.Begin(write);
  if (changed) {
    try {
      ReadTags();
    } catch (...) {
      file_.End();
      throw;
    }
  }
  return changed;
}

CdxInsertResult CdxIndex::Insert(int tag, const std::string& key, uint32_t recno) {
  CdxIndexLock lock(*this, true);
  return CdxInsert(file_, Tree(tag), key, recno);
}

bool CdxIndex::Remove(int tag, const std::string& key, uint32_t recno) {
  CdxIndexLock lock(*this, true);
  return CdxRemove(file_, Tree(tag), key, recno);
}

}  // namespace skx::xbase
