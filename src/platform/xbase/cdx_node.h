// One 512-byte page of a compound index tree, decoded into full keys and
// encoded back: interior pages hold whole keys with big-endian record numbers
// and child offsets, leaves hold prefix- and suffix-compressed keys packed
// backwards from the end of the page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace skx::xbase {

constexpr uint32_t kCdxPageSize = 512;
constexpr uint32_t kCdxNoPage = 0xFFFFFFFFu;
constexpr uint32_t kCdxLeafHeaderSize = 24;
constexpr uint16_t kCdxAttrRoot = 1;
constexpr uint16_t kCdxAttrLeaf = 2;

// A key as a page holds it. Keys up to kInline bytes are held in the key
// itself, so that the keys of a page lie together with its entries and a
// decoded page costs one allocation; longer keys are held apart.
class CdxKey {
 public:
  static constexpr size_t kInline = 32;

  CdxKey() noexcept : inline_{} {}
  CdxKey(std::string_view text) : inline_{} { Assign(text.data(), text.size()); }
  CdxKey(const std::string& text) : CdxKey(std::string_view(text)) {}
  CdxKey(const char* text) : CdxKey(std::string_view(text)) {}
  CdxKey(const CdxKey& other) : inline_{} { Assign(other.data(), other.size_); }
  CdxKey(CdxKey&& other) noexcept : inline_{} { Take(other); }
  CdxKey& operator=(const CdxKey& other) {
    if (this != &other) Assign(other.data(), other.size_);
    return *this;
  }
  CdxKey& operator=(CdxKey&& other) noexcept {
    if (this != &other) {
      Free();
      Take(other);
    }
    return *this;
  }
  CdxKey& operator=(std::string_view text) {
    Assign(text.data(), text.size());
    return *this;
  }
  CdxKey& operator=(const std::string& text) { return *this = std::string_view(text); }
  ~CdxKey() { Free(); }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const char* data() const { return size_ > kInline ? heap_ : inline_; }
  char* data() { return size_ > kInline ? heap_ : inline_; }
  std::string_view view() const { return {data(), size_}; }
  operator std::string_view() const { return view(); }
  std::string str() const { return std::string(view()); }

  void assign(const char* bytes, size_t n) { Assign(bytes, n); }
  // n bytes of c.
  void assign(size_t n, char c);
  int compare(std::string_view other) const { return view().compare(other); }
  int compare(size_t pos, size_t n, std::string_view other) const {
    return view().compare(pos, n, other);
  }

  friend bool operator==(const CdxKey& a, const CdxKey& b) { return a.view() == b.view(); }
  friend bool operator==(const CdxKey& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const CdxKey& a, const std::string& b) { return a.view() == b; }

 private:
  void Assign(const char* bytes, size_t n);
  void Free() {
    if (size_ > kInline) delete[] heap_;
    size_ = 0;
  }
  void Take(CdxKey& other) {
    size_ = other.size_;
    if (size_ > kInline) {
      heap_ = other.heap_;
    } else {
      __builtin_memcpy(inline_, other.inline_, kInline);
    }
    other.size_ = 0;
  }

  uint32_t size_ = 0;
  union {
    char inline_[kInline];
    char* heap_;
  };
};

struct CdxEntry {
  CdxKey key;          // always the full key length
  uint32_t recno = 0;  // record number (tag directory: tag header offset)
  uint32_t child = 0;  // interior pages only
};

// Bit layout of a leaf's entries. The widths always add up to 8 * bytes.
struct CdxLeafLayout {
  int rec_bits = 16;
  int dup_bits = 4;
  int trail_bits = 4;
  int bytes = 3;
  uint32_t RecMask() const;
};

// The narrowest layout for the key length that still holds max_recno.
CdxLeafLayout CdxLayoutFor(int key_length, uint32_t max_recno);

struct CdxNode {
  uint16_t attributes = 0;
  uint32_t left = kCdxNoPage;
  uint32_t right = kCdxNoPage;
  CdxLeafLayout layout;   // leaves only
  int stored_free = 0;    // leaves: the free-space field as read
  int computed_free = 0;  // leaves: the free space the entries leave
  int first_dup = 0;      // leaves: duplicate count stored on the first key
  std::vector<CdxEntry> entries;

  bool IsLeaf() const { return (attributes & kCdxAttrLeaf) != 0; }
  bool IsRoot() const { return (attributes & kCdxAttrRoot) != 0; }
};

// Entries an interior page can hold for the key length.
int CdxInteriorCapacity(int key_length);

// Decodes a page. Returns an empty text, or what makes the page unreadable.
std::string CdxDecodeNode(const unsigned char* page, int key_length, char filler, CdxNode& node);

// Bytes a leaf holding entries[begin, end) needs, header included.
size_t CdxLeafBytes(const std::vector<CdxEntry>& entries, size_t begin, size_t end, int key_length,
                    char filler, int entry_bytes);

// The layout a leaf needs for its entries: at least `at_least`, widened
// until the largest record number fits.
CdxLeafLayout CdxLeafLayoutFor(const std::vector<CdxEntry>& entries, size_t begin, size_t end,
                               int key_length, const CdxLeafLayout& at_least);

// Whether the node fits one page in its own layout (leaves) or capacity.
bool CdxNodeFits(const CdxNode& node, int key_length, char filler);

// Encodes a node into 512 bytes; the node must fit.
void CdxEncodeNode(const CdxNode& node, int key_length, char filler, unsigned char* page);
// Encodes a node when it fits (as CdxNodeFits) and returns true; false, with
// the page's bytes of no use, when it does not. One pass over the keys.
bool CdxEncodeNodeIfFits(const CdxNode& node, int key_length, char filler, unsigned char* page);

// Trailing filler bytes of a key, and the leading bytes a leaf may share
// with the previous key: the common prefix, kept out of both keys' trimmed
// tails so that every reader rebuilds the same bytes.
int CdxTrailCount(std::string_view key, char filler);
int CdxDupCount(std::string_view previous, int previous_trail, std::string_view key, int trail);

// Writes a leaf page entry by entry, from keys whose trail and duplicate
// counts are known: the caller keeps the entries within one page and their
// record numbers within the layout.
class CdxLeafEncoder {
 public:
  CdxLeafEncoder(unsigned char* page, uint16_t attributes, uint32_t left, uint32_t right,
                 const CdxLeafLayout& layout, int key_length);
  void Put(std::string_view key, uint32_t recno, int dup, int trail);
  // Writes the entry count and the free space.
  void Finish();

 private:
  unsigned char* page_;
  CdxLeafLayout layout_;
  size_t key_length_;
  size_t count_ = 0;
  size_t cursor_ = kCdxPageSize;
};

// Order of entries: key bytes, then record number.
int CdxCompareEntry(const CdxEntry& entry, std::string_view key, uint32_t recno);

}  // namespace skx::xbase
