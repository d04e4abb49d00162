#include "platform/xbase/cdx_order.h"

namespace skx::xbase {

CdxLeafPos CdxOrderFirst(const CdxFile& file, const CdxOrder& order) {
  return order.descending ? CdxLast(file, order.tree) : CdxFirst(file, order.tree);
}

CdxLeafPos CdxOrderLast(const CdxFile& file, const CdxOrder& order) {
  return order.descending ? CdxFirst(file, order.tree) : CdxLast(file, order.tree);
}

CdxLeafPos CdxOrderStep(const CdxFile& file, const CdxOrder& order, const CdxLeafPos& pos,
                        int direction) {
  if (pos.AtEnd()) return pos;
  const bool forward = (direction > 0) != order.descending;
  return forward ? CdxNextPos(file, order.tree, pos) : CdxPrevPos(file, order.tree, pos);
}

CdxLeafPos CdxOrderSeek(const CdxFile& file, const CdxOrder& order, std::string_view key,
                        bool* found) {
  std::string target(key.substr(0, static_cast<size_t>(order.tree.key_length)));
  CdxLeafPos pos;
  if (!order.descending) {
    pos = CdxLowerBound(file, order.tree, CdxTarget{target, 0, false});
  } else {
    // The logically first match is the file's last entry with the key; when
    // there is none, the entry before the key's place follows it logically.
    const CdxLeafPos after = CdxLowerBound(file, order.tree, CdxTarget{target, 0, true});
    pos = after.AtEnd() ? CdxLast(file, order.tree) : CdxPrevPos(file, order.tree, after);
  }
  *found = false;
  if (!pos.AtEnd()) {
    const CdxEntry entry = CdxEntryAt(file, order.tree, pos);
    *found = entry.key.compare(0, target.size(), target) == 0;
  }
  return pos;
}

CdxLeafPos CdxOrderNextTo(const CdxFile& file, const CdxOrder& order, const std::string& key,
                          uint32_t recno, int direction) {
  const CdxLeafPos at = CdxLowerBound(file, order.tree, CdxTarget{key, recno, false});
  bool exact = false;
  if (!at.AtEnd()) {
    const CdxEntry entry = CdxEntryAt(file, order.tree, at);
    exact = entry.key == key && entry.recno == recno;
  }
  const bool forward = (direction > 0) != order.descending;
  if (forward) return exact ? CdxNextPos(file, order.tree, at) : at;
  // Backwards in the file: the entry before the place, which is the entry
  // before `at` whether or not `at` is (key, recno) itself.
  if (at.AtEnd()) return CdxLast(file, order.tree);
  return CdxPrevPos(file, order.tree, at);
}

bool CdxOrderFind(const CdxFile& file, const CdxOrder& order, const std::string& key,
                  uint32_t recno, CdxLeafPos* pos) {
  *pos = CdxLowerBound(file, order.tree, CdxTarget{key, recno, false});
  if (pos->AtEnd()) return false;
  const CdxEntry entry = CdxEntryAt(file, order.tree, *pos);
  return entry.key == key && entry.recno == recno;
}

}  // namespace skx::xbase
