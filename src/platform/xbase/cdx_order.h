// Moves and seeks in a tag's logical order. A descending tag keeps its keys
// ascending in the file, so its logical order is the file order reversed:
// its first row holds the highest key, and equal keys come out by falling
// record number.
#pragma once

#include <cstdint>
#include <string>

#include "platform/xbase/cdx_tree.h"

namespace skx::xbase {

struct CdxOrder {
  CdxTree tree;
  bool descending = false;
};

CdxLeafPos CdxOrderFirst(const CdxFile& file, const CdxOrder& order);
CdxLeafPos CdxOrderLast(const CdxFile& file, const CdxOrder& order);
// One entry on (direction > 0) or back (direction < 0); at end off either side.
CdxLeafPos CdxOrderStep(const CdxFile& file, const CdxOrder& order, const CdxLeafPos& pos,
                        int direction);

// The logically first entry whose key begins with `key` (all of a key as
// long as the tag's keys), *found = true; else the entry that follows the
// key's place in logical order (at end when none), *found = false.
CdxLeafPos CdxOrderSeek(const CdxFile& file, const CdxOrder& order, std::string_view key,
                        bool* found);

// The entry next to the place (key, recno) has in logical order, whether or
// not the tag holds it: the one after it (direction > 0) or before it.
CdxLeafPos CdxOrderNextTo(const CdxFile& file, const CdxOrder& order, const std::string& key,
                          uint32_t recno, int direction);

// Whether the tag holds exactly (key, recno); its position in *pos.
bool CdxOrderFind(const CdxFile& file, const CdxOrder& order, const std::string& key,
                  uint32_t recno, CdxLeafPos* pos);

}  // namespace skx::xbase
