// One tag's B+tree inside a compound index: descent, insert with page
// splits, delete with merges of neighbouring pages, and the leaf chain.
// Every function reads only the pages on its path, so its cost grows with
// the depth of the tree, not with the number of keys.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/xbase/cdx_file.h"
#include "platform/xbase/cdx_node.h"

namespace skx::xbase {

struct CdxTree {
  uint32_t root = 0;
  int key_length = 0;
  char filler = ' ';
  bool unique = false;
  // Layout of the leaves of a tree that starts empty.
  uint32_t layout_recno = 0;
};

// Where a search ends: an entry of a leaf, or past the last entry
// (leaf == kCdxNoPage).
struct CdxLeafPos {
  uint32_t leaf = kCdxNoPage;
  size_t index = 0;
  bool AtEnd() const { return leaf == kCdxNoPage; }
};

// What a search looks for. A key shorter than the key length is a prefix:
// only its bytes are compared. `after_equal` finds the first entry past
// every entry that matches; otherwise the record number orders equal keys.
struct CdxTarget {
  std::string key;
  uint32_t recno = 0;
  bool after_equal = false;
};

// A page as decoded (shared with the file's cache; never changed in place),
// and a copy of it to change and write back.
using CdxNodeRef = std::shared_ptr<const CdxNode>;
CdxNodeRef CdxPeekNode(const CdxFile& file, const CdxTree& tree, uint32_t offset);
CdxNode CdxReadNode(const CdxFile& file, const CdxTree& tree, uint32_t offset);
void CdxWriteNode(CdxFile& file, const CdxTree& tree, uint32_t offset, const CdxNode& node);

// The first entry at or after the target, in key order.
CdxLeafPos CdxLowerBound(const CdxFile& file, const CdxTree& tree, const CdxTarget& target);
CdxLeafPos CdxFirst(const CdxFile& file, const CdxTree& tree);
// The last entry; at end for an empty tree.
CdxLeafPos CdxLast(const CdxFile& file, const CdxTree& tree);

// The entry at a position that is not at end.
CdxEntry CdxEntryAt(const CdxFile& file, const CdxTree& tree, const CdxLeafPos& pos);
// The neighbours of a position in key order; at end when there is none.
CdxLeafPos CdxNextPos(const CdxFile& file, const CdxTree& tree, const CdxLeafPos& pos);
CdxLeafPos CdxPrevPos(const CdxFile& file, const CdxTree& tree, const CdxLeafPos& pos);

// Every leaf from the first along the chain, checked at each step as the
// moves above check it, so that a damaged chain ends in a CdxError.
void CdxForEachLeaf(const CdxFile& file, const CdxTree& tree,
                    const std::function<void(uint32_t offset, const CdxNode& leaf)>& visit);

enum class CdxInsertResult { Inserted, Duplicate };

// Adds (key, recno). A unique tree refuses a key it already holds.
CdxInsertResult CdxInsert(CdxFile& file, const CdxTree& tree, const std::string& key,
                          uint32_t recno);
// Removes exactly (key, recno); false when the tree does not hold it.
bool CdxRemove(CdxFile& file, const CdxTree& tree, std::string_view key, uint32_t recno);

// Fraction 0..1 of an entry's place in the tree, found from the path to
// it (0 for the first, 1 for the last), and the entry at a fraction: the
// fraction of an entry leads back to it.
double CdxFractionOf(const CdxFile& file, const CdxTree& tree, const std::string& key,
                     uint32_t recno);
CdxLeafPos CdxAtFraction(const CdxFile& file, const CdxTree& tree, double fraction);

// Writes a whole tree in one pass from entries sorted by (key, recno): full
// leaves, then the levels above. Pages are taken from the end of the file,
// the first leaf at `first_page` when given. Returns the root. The bytes of
// added keys must stay in place until Finish.
class CdxBulkBuilder {
 public:
  CdxBulkBuilder(CdxFile& file, int key_length, char filler, uint32_t max_recno,
                 uint32_t first_page = 0);
  void Add(std::string_view key, uint32_t recno);
  uint32_t Finish();

 private:
  struct LeafItem {
    std::string_view key;
    uint32_t recno = 0;
    int dup = 0;
    int trail = 0;
  };
  struct Leaf {
    uint32_t offset = 0;
    uint32_t left = kCdxNoPage;
    std::vector<LeafItem> items;
    size_t used = 0;
  };
  void PushUp(size_t level, const CdxEntry& entry);
  void WriteLeaf(uint16_t attributes, uint32_t right);
  void CloseLeaf(uint32_t right);

  CdxFile& file_;
  int key_length_;
  char filler_;
  CdxLeafLayout layout_;
  uint32_t first_page_;
  Leaf leaf_;
  // Interior levels stay in memory until Finish, so that a level's last page
  // can borrow an entry instead of standing with a single one.
  struct InteriorPage {
    uint32_t offset = 0;
    std::vector<CdxEntry> entries;
  };
  std::vector<std::vector<InteriorPage>> levels_;
};

}  // namespace skx::xbase
