/*
 * Converts tree pages between their 512 bytes and a CdxNode, and measures whether a node fits a
 * page. In a leaf the entry table grows up from the header while the key bytes grow down from the
 * page end, and a page is full when the two meet. Measuring, encoding and decoding share the same
 * trail and duplicate counts, so a change to one of them has to be made in the others too.
 * Decoding checks each count and width before it relies on it, and reports a bad page as text.
 */
#include "platform/xbase/cdx_node.h"

#include <bit>
#include <cstring>

#include "platform/xbase/cdx_key.h"

namespace skx::xbase {
namespace {

uint16_t GetU16(const unsigned char* p) { return uint16_t(p[0] | (p[1] << 8)); }
// Numbers are put together byte by byte because page fields need not be aligned; a leaf's record
// mask, for one, starts at offset 14.
uint32_t GetU32(const unsigned char* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint32_t GetU32Be(const unsigned char* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
void PutU16(unsigned char* p, uint32_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}
void PutU32(unsigned char* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
void PutU32Be(unsigned char* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

// Bits needed to hold the value: 10 gives 4, 240 gives 8, and 0 gives 0.
int BitsFor(int value) {
  int bits = 0;
  while (value >> bits) ++bits;
  return bits;
}

}  // namespace

void CdxKey::Assign(const char* bytes, size_t n) {
  // `bytes` may lie in this key.
  if (n <= kInline) {
    // The inline bytes and the heap pointer share one union, so the pointer is saved before the
    // copy overwrites it. The old block is freed only afterwards, as the source may lie in it.
    if (size_ > kInline) {
      char* held = heap_;
      std::memmove(inline_, bytes, n);
      delete[] held;
    } else {
      std::memmove(inline_, bytes, n);
    }
  } else if (size_ == n) {
    std::memmove(heap_, bytes, n);
  } else {
    // The new block is allocated and filled before the old one goes: the source may be in the old
    // block, and if the allocation throws, the key is still whole.
    char* fresh = new char[n];
    std::memcpy(fresh, bytes, n);
    if (size_ > kInline) delete[] heap_;
    heap_ = fresh;
  }
  // The size also tells which union member is live, so it changes only after the bytes are in
  // place.
  size_ = static_cast<uint32_t>(n);
}

void CdxKey::assign(size_t n, char c) {
  if (n != size_) {
    if (size_ > kInline) delete[] heap_;
    // With size 0 the key counts as inline, so a throwing allocation does not leave the destructor
    // a freed pointer.
    size_ = 0;
    if (n > kInline) heap_ = new char[n];
    size_ = static_cast<uint32_t>(n);
  }
  std::memset(data(), c, n);
}

uint32_t CdxLeafLayout::RecMask() const {
  // Shifting a 32-bit value by 32 is undefined, so the full mask is a case of its own.
  return rec_bits >= 32 ? 0xFFFFFFFFu : (uint32_t{1} << rec_bits) - 1;
}

CdxLeafLayout CdxLayoutFor(int key_length, uint32_t max_recno) {
  CdxLeafLayout layout;
  // Duplicate and trail counts can each reach the key length, so both get the bits for that
  // number. Key length 10 takes 4 + 4 bits, which leaves 16 of 3 bytes for the record number.
  const int bits = BitsFor(key_length);
  layout.dup_bits = bits;
  layout.trail_bits = bits;
  layout.bytes = bits <= 8 ? 3 : (bits <= 12 ? 4 : 5);
  layout.rec_bits = 8 * layout.bytes - 2 * bits;
  // Entries grow by whole bytes, and the added bits all go to the record number. With key length
  // 10, record 70000 exceeds 65535, so the entry becomes 4 bytes with 24 record bits.
  while (layout.rec_bits < 32 && max_recno > layout.RecMask()) {
    layout.bytes += 1;
    layout.rec_bits += 8;
  }
  return layout;
}

// The 500 bytes are the page less its 12-byte interior header; each entry adds a 4-byte record
// number and a 4-byte child offset to its key. Key length 10 gives 500 / 18 = 27 entries.
int CdxInteriorCapacity(int key_length) { return 500 / (key_length + 8); }

static_assert(std::endian::native == std::endian::little,
              "the key byte counts read eight bytes as one little-endian word");

// Both counts run over keys eight bytes at a time: they are taken for every
// entry each time a page is encoded or measured.
int CdxTrailCount(std::string_view key, char filler) {
  // The multiplication repeats the filler in all eight bytes, so the XOR below is zero wherever
  // the key holds filler. For "AB" and six blanks, the top six bytes are zero and the count is 6.
  const uint64_t fill = 0x0101010101010101ULL * static_cast<unsigned char>(filler);
  size_t end = key.size();
  while (end >= 8) {
    uint64_t word;
    std::memcpy(&word, key.data() + end - 8, 8);
    const uint64_t diff = word ^ fill;
    if (diff != 0) {
      // The highest differing byte is the last one that is no filler.
      return static_cast<int>(key.size() - end) + (std::countl_zero(diff) >> 3);
    }
    end -= 8;
  }
  while (end > 0 && key[end - 1] == filler) --end;
  return static_cast<int>(key.size() - end);
}

int CdxDupCount(std::string_view previous, int previous_trail, std::string_view key, int trail) {
  const int kl = static_cast<int>(key.size());
  // The shared prefix stops before either key's trimmed tail, so duplicate and trail counts
  // together stay within the key length. "AB  " and "AB C" have three leading bytes in common, but
  // the first key's trail of 2 limits the count to 2. Both keys must have the same length.
  const int cap = kl - (trail > previous_trail ? trail : previous_trail);
  int d = 0;
  while (d + 8 <= cap) {
    uint64_t a, b;
    std::memcpy(&a, previous.data() + d, 8);
    std::memcpy(&b, key.data() + d, 8);
    // In a little-endian word the lowest differing byte is the first one in the key, so trailing
    // zero bits divided by 8 give the equal bytes before it.
    if (a != b) return d + (std::countr_zero(a ^ b) >> 3);
    d += 8;
  }
  while (d < cap && previous[d] == key[d]) ++d;
  return d;
}

int CdxCompareEntry(const CdxEntry& entry, std::string_view key, uint32_t recno) {
  const int c = CdxCompareKeys(entry.key, key);
  if (c != 0) return c;
  // Equal keys are ordered by record number, which gives duplicates a definite place; the child
  // offset plays no part.
  if (entry.recno == recno) return 0;
  return entry.recno < recno ? -1 : 1;
}

size_t CdxLeafBytes(const std::vector<CdxEntry>& entries, size_t begin, size_t end, int key_length,
                    char filler, int entry_bytes) {
  size_t used = kCdxLeafHeaderSize;
  int previous_trail = 0;
  for (size_t i = begin; i < end; ++i) {
    const int t = CdxTrailCount(entries[i].key, filler);
    // The first entry of the range shares nothing, even if entries precede it in the vector,
    // because on its own page it has no predecessor. With key length 4 and 3-byte entries, "AB  "
    // and "AC  " need 24 + 5 + 4 = 33 bytes.
    const int d =
        i == begin ? 0 : CdxDupCount(entries[i - 1].key, previous_trail, entries[i].key, t);
    used += static_cast<size_t>(entry_bytes + key_length - d - t);
    previous_trail = t;
  }
  return used;
}

CdxLeafLayout CdxLeafLayoutFor(const std::vector<CdxEntry>& entries, size_t begin, size_t end,
                               int key_length, const CdxLeafLayout& at_least) {
  uint32_t max_recno = 0;
  for (size_t i = begin; i < end; ++i) {
    if (entries[i].recno > max_recno) max_recno = entries[i].recno;
  }
  CdxLeafLayout layout = CdxLayoutFor(key_length, max_recno);
  // For one key length the count widths are the same, so comparing entry bytes is enough to find
  // the layout with more record bits. An empty range yields the narrowest layout or at_least.
  return layout.bytes >= at_least.bytes ? layout : at_least;
}

bool CdxNodeFits(const CdxNode& node, int key_length, char filler) {
  if (!node.IsLeaf()) {
    return static_cast<int>(node.entries.size()) <= CdxInteriorCapacity(key_length);
  }
  for (const auto& e : node.entries) {
    // A record number wider than its field would spill into the duplicate count, so such a leaf
    // does not fit however much room it has.
    if (e.recno > node.layout.RecMask()) return false;
  }
  return CdxLeafBytes(node.entries, 0, node.entries.size(), key_length, filler,
                      node.layout.bytes) <= kCdxPageSize;
}

std::string CdxDecodeNode(const unsigned char* page, int key_length, char filler, CdxNode& node) {
  node = CdxNode();
  node.attributes = GetU16(page);
  const int count = GetU16(page + 2);
  node.left = GetU32(page + 4);
  node.right = GetU32(page + 8);
  const size_t kl = static_cast<size_t>(key_length);
  if (node.attributes > 3) return "node attribute above 3";
  if (!node.IsLeaf()) {
    // The capacity check comes before the loop so that a bad count cannot lead reads beyond the
    // page.
    if (count > CdxInteriorCapacity(key_length)) return "too many interior entries";
    node.entries.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      const unsigned char* e = page + 12 + static_cast<size_t>(i) * (kl + 8);
      CdxEntry& entry = node.entries[static_cast<size_t>(i)];
      entry.key.assign(reinterpret_cast<const char*>(e), kl);
      entry.recno = GetU32Be(e + kl);
      entry.child = GetU32Be(e + kl + 4);
    }
    return "";
  }
  node.stored_free = GetU16(page + 12);
  const uint32_t rec_mask = GetU32(page + 14);
  const int dup_mask = page[18];
  const int trail_mask = page[19];
  CdxLeafLayout& layout = node.layout;
  layout.rec_bits = page[20];
  layout.dup_bits = page[21];
  layout.trail_bits = page[22];
  layout.bytes = page[23];
  // These limits keep the later shifts defined and let a whole entry fit the 64-bit value it is
  // gathered in. They have to be checked before the masks are computed from the widths.
  if (layout.bytes < 3 || layout.bytes > 8 || layout.rec_bits < 1 || layout.rec_bits > 32 ||
      layout.dup_bits + layout.trail_bits > 24 ||
      layout.rec_bits + layout.dup_bits + layout.trail_bits > 8 * layout.bytes) {
    return "leaf bit widths out of range";
  }
  if (rec_mask != layout.RecMask() || dup_mask != (1 << layout.dup_bits) - 1 ||
      trail_mask != (1 << layout.trail_bits) - 1) {
    return "leaf masks do not match their bit counts";
  }
  const size_t table_end = kCdxLeafHeaderSize + static_cast<size_t>(count) * layout.bytes;
  if (table_end > kCdxPageSize) return "leaf entry table does not fit";
  node.entries.resize(static_cast<size_t>(count));
  size_t cursor = kCdxPageSize;
  for (int i = 0; i < count; ++i) {
    const unsigned char* e = page + kCdxLeafHeaderSize + static_cast<size_t>(i) * layout.bytes;
    uint64_t v = 0;
    // Entries are little-endian, with the record number lowest, then the duplicate count, then the
    // trail count. In a 16/4/4 layout the bytes 05 00 63 form 0x630005: record 5, duplicate 3,
    // trail 6.
    for (int b = layout.bytes - 1; b >= 0; --b) v = (v << 8) | e[b];
    const uint32_t recno = static_cast<uint32_t>(v) & rec_mask;
    int d = static_cast<int>((v >> layout.rec_bits) & static_cast<uint64_t>(dup_mask));
    const int t = static_cast<int>((v >> (layout.rec_bits + layout.dup_bits)) &
                                   static_cast<uint64_t>(trail_mask));
    // The first key has no predecessor to copy from, so a stored count is only kept in first_dup
    // and the key is read as sharing nothing.
    if (i == 0) {
      node.first_dup = d;
      d = 0;
    }
    // Checked before the subtraction below, which would wrap around as an unsigned number.
    if (d + t > key_length) return "leaf key with duplicate and trail counts above the key length";
    const size_t stored = kl - static_cast<size_t>(d + t);
    // Written as a sum because cursor - stored could wrap; it stops the key bytes from reaching
    // into the entry table.
    if (cursor < table_end + stored) return "leaf key data overlaps the entry table";
    cursor -= stored;
    CdxEntry& entry = node.entries[static_cast<size_t>(i)];
    entry.recno = recno;
    // The shared head comes from the entry before (the first has none).
    entry.key.assign(kl, filler);
    if (d > 0)
      std::memcpy(entry.key.data(), node.entries[static_cast<size_t>(i) - 1].key.data(),
                  static_cast<size_t>(d));
    // Only the middle of the key is on the page; the tail already holds the filler set above.
    std::memcpy(entry.key.data() + d, page + cursor, stored);
  }
  node.computed_free = static_cast<int>(cursor - table_end);
  return "";
}

namespace {

// The encoding of CdxEncodeNode; with `check`, false as soon as the node
// turns out not to fit (as CdxNodeFits measures it).
bool EncodeNode(const CdxNode& node, int key_length, char filler, unsigned char* page, bool check) {
  if (!node.IsLeaf()) {
    if (check && !CdxNodeFits(node, key_length, filler)) return false;
    std::memset(page, 0, kCdxPageSize);
    PutU16(page, node.attributes);
    PutU16(page + 2, static_cast<uint32_t>(node.entries.size()));
    PutU32(page + 4, node.left);
    PutU32(page + 8, node.right);
    const size_t kl = static_cast<size_t>(key_length);
    for (size_t i = 0; i < node.entries.size(); ++i) {
      unsigned char* e = page + 12 + i * (kl + 8);
      std::memcpy(e, node.entries[i].key.data(), kl);
      PutU32Be(e + kl, node.entries[i].recno);
      PutU32Be(e + kl + 4, node.entries[i].child);
    }
    return true;
  }
  if (check) {
    // Record numbers are checked for the whole leaf before any page byte is written.
    for (const auto& e : node.entries) {
      if (e.recno > node.layout.RecMask()) return false;
    }
  }
  CdxLeafEncoder leaf(page, node.attributes, node.left, node.right, node.layout, key_length);
  size_t used = kCdxLeafHeaderSize;
  int previous_trail = 0;
  for (size_t i = 0; i < node.entries.size(); ++i) {
    const std::string_view key = node.entries[i].key;
    const int t = CdxTrailCount(key, filler);
    const int d = i == 0 ? 0 : CdxDupCount(node.entries[i - 1].key, previous_trail, key, t);
    previous_trail = t;
    used += static_cast<size_t>(node.layout.bytes + key_length - d - t);
    // The test comes before Put, so a key that does not fit is never written over the table.
    // Without `check` that is left to the caller.
    if (check && used > kCdxPageSize) return false;
    leaf.Put(key, node.entries[i].recno, d, t);
  }
  leaf.Finish();
  return true;
}

}  // namespace

void CdxEncodeNode(const CdxNode& node, int key_length, char filler, unsigned char* page) {
  (void)EncodeNode(node, key_length, filler, page, false);
}

bool CdxEncodeNodeIfFits(const CdxNode& node, int key_length, char filler, unsigned char* page) {
  return EncodeNode(node, key_length, filler, page, true);
}

CdxLeafEncoder::CdxLeafEncoder(unsigned char* page, uint16_t attributes, uint32_t left,
                               uint32_t right, const CdxLeafLayout& layout, int key_length)
    : page_(page), layout_(layout), key_length_(static_cast<size_t>(key_length)) {
  // Clearing the page leaves zeros in the gap between table and keys. The entry count and free
  // space also stay zero until Finish writes them.
  std::memset(page, 0, kCdxPageSize);
  PutU16(page, attributes);
  PutU32(page + 4, left);
  PutU32(page + 8, right);
  PutU32(page + 14, layout.RecMask());
  page[18] = static_cast<unsigned char>((1 << layout.dup_bits) - 1);
  page[19] = static_cast<unsigned char>((1 << layout.trail_bits) - 1);
  page[20] = static_cast<unsigned char>(layout.rec_bits);
  page[21] = static_cast<unsigned char>(layout.dup_bits);
  page[22] = static_cast<unsigned char>(layout.trail_bits);
  page[23] = static_cast<unsigned char>(layout.bytes);
}

void CdxLeafEncoder::Put(std::string_view key, uint32_t recno, int dup, int trail) {
  const size_t stored = key_length_ - static_cast<size_t>(dup + trail);
  // The cursor moves down before the entry is written, so the room test below already counts this
  // key's bytes. With 4 stored bytes, the first key lands at offsets 508 to 511.
  cursor_ -= stored;
  std::memcpy(page_ + cursor_, key.data() + dup, stored);
  const uint64_t v = uint64_t{recno} | (uint64_t(dup) << layout_.rec_bits) |
                     (uint64_t(trail) << (layout_.rec_bits + layout_.dup_bits));
  unsigned char* e = page_ + kCdxLeafHeaderSize + count_ * static_cast<size_t>(layout_.bytes);
  if (e + 8 <= page_ + cursor_) {
    // All eight bytes at once where they reach no key: the bytes past the
    // entry are the next entry's or free room.
    std::memcpy(e, &v, 8);
  } else {
    for (int b = 0; b < layout_.bytes; ++b) e[b] = static_cast<unsigned char>(v >> (8 * b));
  }
  ++count_;
}

void CdxLeafEncoder::Finish() {
  PutU16(page_ + 2, static_cast<uint32_t>(count_));
  const size_t table_end = kCdxLeafHeaderSize + count_ * static_cast<size_t>(layout_.bytes);
  // Free space is the gap between table and lowest key byte: three 3-byte entries end at 33, so a
  // cursor at 500 leaves 467. Decoding computes the same figure for computed_free.
  PutU16(page_ + 12, static_cast<uint32_t>(cursor_ - table_end));
}

}  // namespace skx::xbase
