/*
 * Searches, walks, changes and builds the page tree of one tag, where an interior entry repeats
 * the last key and row of the child it points to and neighbouring leaves are chained. Searches go
 * down from the root through CdxPeekNode, which shares decoded pages through the file's node
 * cache. A change keeps the pages of its descent as a Path and edits the leaf; Store or RemoveFrom
 * then works back up, splitting overfull pages, folding sparse ones and correcting the parents'
 * entries. CdxBulkBuilder writes a tree from sorted entries, leaves first and the interior pages
 * in Finish.
 */
#include "platform/xbase/cdx_tree.h"

#include <cmath>
#include <cstring>

#include "platform/xbase/cdx_key.h"

namespace skx::xbase {
namespace {

// Bounds the descents, so child pointers that lead round in a circle end in an error instead of an
// endless loop.
constexpr int kMaxDepth = 32;

[[noreturn]] void Damaged(const CdxFile& file, uint32_t page, const std::string& what) {
  throw CdxError("index " + file.path() + ", page " + std::to_string(page) + ": " + what);
}

// A page read on the way down from the root: the root carries the root bit
// and no siblings, every page below it carries no root bit. A page that
// breaks this belongs to something else (another tag, the tag directory).
void CheckPlace(const CdxFile& file, uint32_t offset, const CdxNode& node, int depth) {
  if (depth == 0) {
    if (!node.IsRoot() || node.left != kCdxNoPage || node.right != kCdxNoPage)
      Damaged(file, offset, "the root of the tree is no root page");
  } else if (node.IsRoot()) {
    Damaged(file, offset, "a root page below the root");
  }
}

// Pages of the file: the most pages any chain can pass through.
uint32_t PageCount(const CdxFile& file) { return file.Size() / kCdxPageSize + 1; }

// The leaf beside `node` (the leaf at `offset`), read and checked: a leaf
// that points back to `offset` and whose keys follow node's in that
// direction. A chain that breaks this is damaged; with the check, and with
// runs of empty leaves bounded by the pages of the file, every walk along
// a chain ends.
CdxNodeRef SiblingLeaf(const CdxFile& file, const CdxTree& tree, uint32_t offset,
                       const CdxNode& node, uint32_t sibling, bool forward) {
  if (sibling == offset) Damaged(file, offset, "the leaf chain points back to the page itself");
  CdxNodeRef next_ref = CdxPeekNode(file, tree, sibling);
  const CdxNode& next = *next_ref;
  if (!next.IsLeaf() || next.IsRoot())
    Damaged(file, sibling, "the leaf chain reaches a page that is no leaf of the tag");
  if ((forward ? next.left : next.right) != offset)
    Damaged(file, sibling, "the leaf chain's pointers disagree");
  if (!node.entries.empty() && !next.entries.empty()) {
    const CdxEntry& before = forward ? node.entries.back() : next.entries.back();
    const CdxEntry& after = forward ? next.entries.front() : node.entries.front();
    if (CdxCompareEntry(before, after.key, after.recno) >= 0)
      Damaged(file, sibling, "the leaf chain runs out of key order");
  }
  return next_ref;
}

// Walks the chain from the leaf at `offset` (holding `node`) to its end in
// one direction, calling stop(offset, leaf) for each leaf after it until
// that returns true. Returns whether it did.
template <typename Stop>
bool WalkChain(const CdxFile& file, const CdxTree& tree, uint32_t offset, CdxNodeRef node,
               bool forward, Stop stop) {
  uint32_t limit = PageCount(file);
  for (uint32_t next = forward ? node->right : node->left; next != kCdxNoPage;
       next = forward ? node->right : node->left) {
    if (--limit == 0) Damaged(file, offset, "the leaf chain does not end");
    node = SiblingLeaf(file, tree, offset, *node, next, forward);
    offset = next;
    if (stop(offset, *node)) return true;
  }
  return false;
}

// The nearest leaf with entries beside the leaf at `offset`, in one
// direction: its first entry going forward, its last going back; at end
// when there is none.
CdxLeafPos NearestEntry(const CdxFile& file, const CdxTree& tree, uint32_t offset,
                        const CdxNodeRef& node, bool forward) {
  CdxLeafPos found;
  WalkChain(file, tree, offset, node, forward, [&](uint32_t at, const CdxNode& leaf) {
    if (leaf.entries.empty()) return false;
    found = {at, forward ? 0 : leaf.entries.size() - 1};
    return true;
  });
  return found;
}

// A page on the path of a change: shared as read until the change edits
// it, so that a descent copies only the pages it changes.
struct Step {
  uint32_t offset = 0;
  CdxNodeRef read;
  CdxNode own;
  bool owned = false;
  size_t index = 0;

  const CdxNode& node() const { return owned ? own : *read; }
  // After the first edit the page lives in `own` and `read` is let go, so references taken from
  // node() before it must not be used again. The change stays in memory until the page is written.
  CdxNode& edit(const CdxFile& file) {
    if (owned) return own;
    // A page only the cache and this step hold leaves the cache (the change
    // writes it back) and is taken over rather than copied.
    auto& cache = file.NodeCache();
    auto held = cache.find(offset);
    // A count of 2 means the cache and `read` alone. With a third holder, such as a walk still
    // reading the page, moving the contents would empty the page under that holder.
    if (held != cache.end() && held->second == read && held->second.use_count() == 2) {
      own = std::move(*held->second);
      cache.erase(held);
    } else {
      own = *read;
    }
    read.reset();
    owned = true;
    return own;
  }
};

// CdxWriteNode; `encoded`: the node's page as the caller has just encoded
// it (and so seen that it fits), or null.
void CheckKeyLengths(const CdxFile& file, const CdxTree& tree, uint32_t offset,
                     const CdxNode& node);
void WriteNodeThatFits(CdxFile& file, const CdxTree& tree, uint32_t offset, const CdxNode& node,
                       const unsigned char* encoded);

// Writes the page a step edited and hands it to the cache as it now is
// (`encoded`: its page, encoded by the caller).
void WriteStep(CdxFile& file, const CdxTree& tree, Step& step,
               const unsigned char* encoded = nullptr) {
  WriteNodeThatFits(file, tree, step.offset, step.own, encoded);
  auto shared = std::make_shared<CdxNode>(std::move(step.own));
  if (file.CachesWrites()) file.NodeCache()[step.offset] = shared;
  step.read = std::move(shared);
  step.own = CdxNode();
  step.owned = false;
}

using Path = std::vector<Step>;

// Tells whether an entry lies at or past the target, in order of key and then row. A target
// shorter than the key length is a prefix: with keys of 4 bytes, "AB" compares 2 bytes, so "ABCD"
// counts as reached, or as still before the target when after_equal is set, which moves a search
// past the whole run of matches. The row decides only for a key of full length.
bool AtOrAfter(const CdxEntry& entry, const CdxTarget& target, size_t key_length) {
  const size_t len = target.key.size() < key_length ? target.key.size() : key_length;
  const int c = len ? std::memcmp(entry.key.data(), target.key.data(), len) : 0;
  if (c != 0) return c > 0;
  if (target.after_equal) return false;
  if (len < key_length) return true;
  return entry.recno >= target.recno;
}

size_t FirstAtOrAfter(const std::vector<CdxEntry>& entries, const CdxTarget& target,
                      size_t key_length) {
  size_t lo = 0, hi = entries.size();
  while (lo < hi) {
    const size_t mid = lo + (hi - lo) / 2;
    if (AtOrAfter(entries[mid], target, key_length)) {
      hi = mid;
    } else {
      lo = mid + 1;
    }
  }
  return lo;
}

// On interior pages a step's index is the child taken; on the leaf it is the place where the
// target is or would go, which can be one past the last entry.
Path Descend(const CdxFile& file, const CdxTree& tree, const CdxTarget& target) {
  Path path;
  uint32_t offset = tree.root;
  for (int depth = 0; depth < kMaxDepth; ++depth) {
    Step step;
    step.offset = offset;
    step.read = CdxPeekNode(file, tree, offset);
    CheckPlace(file, offset, step.node(), depth);
    const size_t n = step.node().entries.size();
    step.index = FirstAtOrAfter(step.node().entries, target, static_cast<size_t>(tree.key_length));
    if (step.node().IsLeaf()) {
      path.push_back(std::move(step));
      return path;
    }
    if (n == 0)
      throw CdxError("index " + file.path() + ": empty interior page " + std::to_string(offset));
    // A target beyond the last separator belongs under the last child; an insert there raises the
    // separators afterwards through UpdateSeparators.
    if (step.index == n) step.index = n - 1;
    offset = step.node().entries[step.index].child;
    path.push_back(std::move(step));
  }
  throw CdxError("index " + file.path() + ": tree deeper than 32 levels");
}

// The leaf a search for the target ends in, without copying the pages on
// the way (searches that change nothing).
struct LeafStep {
  uint32_t offset = 0;
  CdxNodeRef node;
  size_t index = 0;
};

LeafStep DescendToLeaf(const CdxFile& file, const CdxTree& tree, const CdxTarget& target) {
  uint32_t offset = tree.root;
  for (int depth = 0; depth < kMaxDepth; ++depth) {
    CdxNodeRef node = CdxPeekNode(file, tree, offset);
    CheckPlace(file, offset, *node, depth);
    const size_t n = node->entries.size();
    size_t index = FirstAtOrAfter(node->entries, target, static_cast<size_t>(tree.key_length));
    if (node->IsLeaf()) return {offset, std::move(node), index};
    if (n == 0)
      throw CdxError("index " + file.path() + ": empty interior page " + std::to_string(offset));
    if (index == n) index = n - 1;
    offset = node->entries[index].child;
  }
  throw CdxError("index " + file.path() + ": tree deeper than 32 levels");
}

// Rewrites one link in a neighbour's page header without decoding the page: the field at 4 is the
// left link, the one at 8 the right. The value goes low byte first, so 0x0600 becomes 00 06 00 00.
void PatchSibling(CdxFile& file, uint32_t page, size_t field_offset, uint32_t value) {
  unsigned char bytes[4];
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
  file.Write(page + static_cast<uint32_t>(field_offset), bytes, 4);
}

// Carries the last entry of path[level] into its parent's separator. A separator repeats the last
// entry of the page below, so the climb ends at one that is already right or that is not the last
// of its page. The page at `level` must not be empty, since its back() is read.
void UpdateSeparators(CdxFile& file, const CdxTree& tree, Path& path, size_t level) {
  for (size_t lv = level; lv > 0; --lv) {
    Step& parent = path[lv - 1];
    const CdxEntry& last = path[lv].node().entries.back();
    const CdxEntry& held = parent.node().entries[parent.index];
    if (held.key == last.key && held.recno == last.recno) return;
    // The edit may move the page out from under `held`, which is not touched after it; `last`
    // belongs to the child and stays valid.
    CdxEntry& separator = parent.edit(file).entries[parent.index];
    separator.key = last.key;
    separator.recno = last.recno;
    WriteStep(file, tree, parent);
    if (parent.index + 1 != parent.node().entries.size()) return;
  }
}

// Where to cut an overfull node: the left part keeps entries [0, k).
size_t SplitPoint(const CdxNode& node, const CdxTree& tree, bool appending) {
  const size_t n = node.entries.size();
  if (!node.IsLeaf()) {
    const size_t cap = static_cast<size_t>(CdxInteriorCapacity(tree.key_length));
    // Keys arriving in ascending order leave full pages behind this way instead of half-full ones.
    // Otherwise the cut is in the middle, 5 entries giving 3 and 2.
    if (appending && n > cap) return cap;
    return (n + 1) / 2;
  }
  // Bytes of entry i as the first of its page and after its predecessor.
  const size_t kl = static_cast<size_t>(tree.key_length);
  // b is the fixed part of a leaf entry; the key adds only the bytes that are neither trailing
  // filler nor shared with the entry before. With b 3, a key of 10, 4 trailing and 2 shared bytes,
  // the entry takes 7, or 9 as the first of its page.
  const size_t b = static_cast<size_t>(node.layout.bytes);
  std::vector<size_t> first(n), follow(n), trail(n);
  for (size_t i = 0; i < n; ++i) {
    trail[i] = static_cast<size_t>(CdxTrailCount(node.entries[i].key, tree.filler));
    first[i] = b + kl - trail[i];
    follow[i] = i == 0 ? first[i]
                       : b + kl - trail[i] -
                             static_cast<size_t>(CdxDupCount(
                                 node.entries[i - 1].key, static_cast<int>(trail[i - 1]),
                                 node.entries[i].key, static_cast<int>(trail[i])));
  }
  std::vector<size_t> sum(n + 1, 0);  // sum[i] = follow[0..i)
  for (size_t i = 0; i < n; ++i) sum[i + 1] = sum[i] + follow[i];
  size_t best = 0;
  size_t best_gap = SIZE_MAX;
  for (size_t k = 1; k < n; ++k) {
    // The first entry of a page shares nothing, so the right part counts first[k] in place of
    // follow[k]. With 4 entries and k = 2, left is first[0] + follow[1] and right is first[2] +
    // follow[3], plus a header for each.
    const size_t left = kCdxLeafHeaderSize + first[0] + sum[k] - sum[1];
    const size_t right = kCdxLeafHeaderSize + first[k] + sum[n] - sum[k + 1];
    if (left > kCdxPageSize || right > kCdxPageSize) continue;
    if (appending) {
      best = k;  // the last k that fits leaves the left page fullest
      continue;
    }
    const size_t gap = left > right ? left - right : right - left;
    if (gap < best_gap) {
      best_gap = gap;
      best = k;
    }
  }
  // k starts at 1, so 0 can stand for no cut found, and either part keeps at least one entry.
  if (best == 0) throw CdxError("leaf entries cannot be split into two pages");
  return best;
}

void Store(CdxFile& file, const CdxTree& tree, Path& path, size_t level, bool appending);

// Cuts the page at `level`, whose entries no longer fit. Below the root the left part keeps its
// offset and the right part moves to a new page, which gives the parent one more entry; the parent
// then goes through Store and may be cut in turn, up to the root.
void Split(CdxFile& file, const CdxTree& tree, Path& path, size_t level, bool appending) {
  Step& step = path[level];
  CdxNode& node = step.edit(file);
  const size_t k = SplitPoint(node, tree, appending);
  const bool leaf = node.IsLeaf();
  CdxNode right;
  right.attributes = leaf ? kCdxAttrLeaf : 0;
  right.layout = node.layout;
  right.entries.assign(node.entries.begin() + static_cast<long>(k), node.entries.end());
  node.entries.resize(k);
  if (leaf) {
    node.layout =
        CdxLeafLayoutFor(node.entries, 0, node.entries.size(), tree.key_length, node.layout);
    right.layout =
        CdxLeafLayoutFor(right.entries, 0, right.entries.size(), tree.key_length, right.layout);
  }
  if (level == 0) {
    // The root keeps its offset, so the tag header never changes: both halves
    // move to new pages and the root becomes their parent.
    CdxNode left;
    left.attributes = right.attributes;
    left.layout = node.layout;
    left.entries = std::move(node.entries);
    const uint32_t left_offset = file.AllocatePage();
    const uint32_t right_offset = file.AllocatePage();
    left.right = right_offset;
    right.left = left_offset;
    CdxWriteNode(file, tree, left_offset, left);
    CdxWriteNode(file, tree, right_offset, right);
    CdxNode root;
    root.attributes = kCdxAttrRoot;
    root.entries.push_back({left.entries.back().key, left.entries.back().recno, left_offset});
    root.entries.push_back({right.entries.back().key, right.entries.back().recno, right_offset});
    CdxWriteNode(file, tree, step.offset, root);
    return;
  }
  const uint32_t right_offset = file.AllocatePage();
  right.left = step.offset;
  right.right = node.right;
  node.right = right_offset;
  // The page after the cut one has a new left neighbour; without this, SiblingLeaf would find that
  // the links disagree.
  if (right.right != kCdxNoPage) PatchSibling(file, right.right, 4, right_offset);
  CdxWriteNode(file, tree, step.offset, node);
  CdxWriteNode(file, tree, right_offset, right);
  Step& parent = path[level - 1];
  CdxNode& parent_node = parent.edit(file);
  // If a page ending in 60 is cut after 30, its separator drops from 60 to 30 and a new one for 60
  // follows it.
  CdxEntry& separator = parent_node.entries[parent.index];
  separator.key = node.entries.back().key;
  separator.recno = node.entries.back().recno;
  parent_node.entries.insert(
      parent_node.entries.begin() + static_cast<long>(parent.index) + 1,
      CdxEntry{right.entries.back().key, right.entries.back().recno, right_offset});
  // The entry just inserted is at index + 1, so it is the last one when index + 2 equals the size;
  // only then is the parent growing at its end as well.
  const bool parent_appending = appending && parent.index + 2 == parent_node.entries.size();
  Store(file, tree, path, level - 1, parent_appending);
}

// Finishes a change of one page: encodes it, then either writes it and corrects the separators
// above or hands it to Split. Callers need not know beforehand whether the entries fit.
void Store(CdxFile& file, const CdxTree& tree, Path& path, size_t level, bool appending) {
  CdxNode& node = path[level].edit(file);
  if (node.IsLeaf()) {
    node.layout =
        CdxLeafLayoutFor(node.entries, 0, node.entries.size(), tree.key_length, node.layout);
  }
  CheckKeyLengths(file, tree, path[level].offset, node);
  unsigned char page[kCdxPageSize];
  if (CdxEncodeNodeIfFits(node, tree.key_length, tree.filler, page)) {
    // Asked before WriteStep, which moves the node out of the step and leaves `node` without
    // entries.
    const bool empty = node.entries.empty();
    WriteStep(file, tree, path[level], page);
    if (!empty) UpdateSeparators(file, tree, path, level);
    return;
  }
  Split(file, tree, path, level, appending);
}

void RemoveFrom(CdxFile& file, const CdxTree& tree, Path& path, size_t level);

// Folds a sparse page into a neighbour under the same parent when both fit
// one page. Returns true when it did (and stored everything).
bool TryMerge(CdxFile& file, const CdxTree& tree, Path& path, size_t level) {
  Step& step = path[level];
  if (level == 0) return false;
  const CdxNode& node = step.node();
  const bool leaf = node.IsLeaf();
  if (leaf) {
    // Only a page at most half full is considered, which keeps well-filled neighbours from being
    // joined and soon cut again.
    if (CdxLeafBytes(node.entries, 0, node.entries.size(), tree.key_length, tree.filler,
                     node.layout.bytes) > kCdxPageSize / 2) {
      return false;
    }
  } else if (static_cast<int>(node.entries.size()) > CdxInteriorCapacity(tree.key_length) / 2) {
    return false;
  }
  Step& parent = path[level - 1];
  for (int side = 0; side < 2; ++side) {
    // side 0: this page absorbs its right neighbour; side 1: the left one absorbs this.
    const bool absorb_right = side == 0;
    if (absorb_right && parent.index + 1 >= parent.node().entries.size()) continue;
    if (!absorb_right && parent.index == 0) continue;
    const size_t keep_index = absorb_right ? parent.index : parent.index - 1;
    const uint32_t other_offset =
        parent.node().entries[absorb_right ? parent.index + 1 : parent.index - 1].child;
    const CdxNodeRef other_ref = CdxPeekNode(file, tree, other_offset);
    const CdxNode& other = *other_ref;
    if (other.IsLeaf() != leaf) return false;
    CdxNode merged;
    merged.attributes = leaf ? kCdxAttrLeaf : 0;
    const CdxNode& first = absorb_right ? node : other;
    const CdxNode& second = absorb_right ? other : node;
    merged.entries = first.entries;
    merged.entries.insert(merged.entries.end(), second.entries.begin(), second.entries.end());
    if (leaf) {
      merged.layout = CdxLeafLayoutFor(
          merged.entries, 0, merged.entries.size(), tree.key_length,
          first.layout.bytes >= second.layout.bytes ? first.layout : second.layout);
    }
    if (!CdxNodeFits(merged, tree.key_length, tree.filler)) continue;
    const uint32_t keep_offset = absorb_right ? step.offset : other_offset;
    const uint32_t drop_offset = absorb_right ? other_offset : step.offset;
    merged.left = first.left;
    // The kept offset is that of the left page, so the link from its own left neighbour still
    // holds; only the page on the right has to be pointed at it.
    merged.right = second.right;
    if (merged.right != kCdxNoPage) PatchSibling(file, merged.right, 4, keep_offset);
    CdxWriteNode(file, tree, keep_offset, merged);
    file.FreePage(drop_offset);
    CdxNode& parent_node = parent.edit(file);
    // The kept page's separator takes the last entry of the merged page, and the entry after it,
    // which named the freed page, goes. For parent.index 2, absorbing the right neighbour keeps
    // entry 2 and erases 3; being absorbed by the left one keeps 1 and erases 2.
    CdxEntry& separator = parent_node.entries[keep_index];
    separator.key = merged.entries.back().key;
    separator.recno = merged.entries.back().recno;
    parent_node.entries.erase(parent_node.entries.begin() + static_cast<long>(keep_index) + 1);
    parent.index = keep_index;
    RemoveFrom(file, tree, path, level - 1);
    return true;
  }
  return false;
}

// Completes a removal at `level` after the step's entries were edited. A page with entries left is
// merged or stored; an emptied one is unlinked from its neighbours and freed, and its parent is
// handled the same way. A root left with a single child stays as it is, so the tree loses levels
// only when it becomes empty.
void RemoveFrom(CdxFile& file, const CdxTree& tree, Path& path, size_t level) {
  Step& step = path[level];
  if (!step.node().entries.empty()) {
    // Tried before storing, as the merged page takes in this step's unwritten edits.
    if (TryMerge(file, tree, path, level)) return;
    Store(file, tree, path, level, false);
    return;
  }
  if (level == 0) {
    // The emptied root becomes a leaf at its old offset, so later searches find an empty tree
    // instead of an empty interior page, which Descend refuses.
    CdxNode empty;
    empty.attributes = kCdxAttrRoot | kCdxAttrLeaf;
    empty.layout = CdxLayoutFor(tree.key_length, tree.layout_recno);
    CdxWriteNode(file, tree, step.offset, empty);
    return;
  }
  const CdxNode& node = step.node();
  if (node.left != kCdxNoPage) PatchSibling(file, node.left, 8, node.right);
  if (node.right != kCdxNoPage) PatchSibling(file, node.right, 4, node.left);
  file.FreePage(step.offset);
  Step& parent = path[level - 1];
  CdxNode& parent_node = parent.edit(file);
  parent_node.entries.erase(parent_node.entries.begin() + static_cast<long>(parent.index));
  if (parent.index > 0 && parent.index == parent_node.entries.size()) --parent.index;
  RemoveFrom(file, tree, path, level - 1);
}

}  // namespace

CdxNode CdxReadNode(const CdxFile& file, const CdxTree& tree, uint32_t offset) {
  return *CdxPeekNode(file, tree, offset);
}

// Returns the page as the cache shares it, decoding it on first use, so a caller must not change
// what it gets; Step::edit takes a private version for that. A page enters the cache here only
// after it decoded without error.
CdxNodeRef CdxPeekNode(const CdxFile& file, const CdxTree& tree, uint32_t offset) {
  if (offset % kCdxPageSize != 0 || offset < 1024) {
    throw CdxError("index " + file.path() + ": page offset " + std::to_string(offset) +
                   " is not a page");
  }
  auto& cache = file.NodeCache();
  auto it = cache.find(offset);
  if (it != cache.end()) {
    // A page decoded with another key length is reached from two tags.
    const std::vector<CdxEntry>& held = it->second->entries;
    if (!held.empty() && held.front().key.size() != static_cast<size_t>(tree.key_length))
      Damaged(file, offset, "the page is reached from two tags");
    return it->second;
  }
  unsigned char page[kCdxPageSize];
  file.Read(offset, page, sizeof page);
  CdxNode node;
  const std::string error = CdxDecodeNode(page, tree.key_length, tree.filler, node);
  if (!error.empty()) {
    throw CdxError("index " + file.path() + ", page " + std::to_string(offset) + ": " + error);
  }
  auto shared = std::make_shared<CdxNode>(std::move(node));
  cache.emplace(offset, shared);
  return shared;
}

void CdxWriteNode(CdxFile& file, const CdxTree& tree, uint32_t offset, const CdxNode& node) {
  WriteNodeThatFits(file, tree, offset, node, nullptr);
}

namespace {

void CheckKeyLengths(const CdxFile& file, const CdxTree& tree, uint32_t offset,
                     const CdxNode& node) {
  // Entries read from a damaged file (a page of another tag, another key
  // length) never reach the encoder, which trusts their sizes.
  for (const CdxEntry& e : node.entries) {
    if (e.key.size() != static_cast<size_t>(tree.key_length))
      Damaged(file, offset, "a key of another length would be written");
  }
}

void WriteNodeThatFits(CdxFile& file, const CdxTree& tree, uint32_t offset, const CdxNode& node,
                       const unsigned char* encoded) {
  // Store has checked the key lengths and the fit before it passes an encoded page, so neither is
  // checked again.
  if (encoded) {
    file.Write(offset, encoded, kCdxPageSize);
    return;
  }
  CheckKeyLengths(file, tree, offset, node);
  unsigned char page[kCdxPageSize];
  if (!CdxEncodeNodeIfFits(node, tree.key_length, tree.filler, page))
    Damaged(file, offset, "the entries do not fit the page");
  file.Write(offset, page, sizeof page);
}

}  // namespace

CdxLeafPos CdxLowerBound(const CdxFile& file, const CdxTree& tree, const CdxTarget& target) {
  const LeafStep leaf = DescendToLeaf(file, tree, target);
  if (leaf.index < leaf.node->entries.size()) return {leaf.offset, leaf.index};
  // Only a stale separator sends a search past a leaf's end; the next leaf
  // then holds the answer.
  CdxLeafPos found;
  WalkChain(file, tree, leaf.offset, leaf.node, true, [&](uint32_t at, const CdxNode& node) {
    const size_t i = FirstAtOrAfter(node.entries, target, static_cast<size_t>(tree.key_length));
    if (i < node.entries.size()) found = {at, i};
    return !found.AtEnd();
  });
  return found;
}

CdxLeafPos CdxFirst(const CdxFile& file, const CdxTree& tree) {
  uint32_t offset = tree.root;
  for (int depth = 0; depth < kMaxDepth; ++depth) {
    const CdxNodeRef node = CdxPeekNode(file, tree, offset);
    CheckPlace(file, offset, *node, depth);
    if (node->entries.empty()) return {};
    if (node->IsLeaf()) return {offset, 0};
    offset = node->entries.front().child;
  }
  throw CdxError("index " + file.path() + ": tree deeper than 32 levels");
}

CdxLeafPos CdxLast(const CdxFile& file, const CdxTree& tree) {
  uint32_t offset = tree.root;
  for (int depth = 0; depth < kMaxDepth; ++depth) {
    const CdxNodeRef node = CdxPeekNode(file, tree, offset);
    CheckPlace(file, offset, *node, depth);
    if (node->entries.empty()) return {};
    if (node->IsLeaf()) return {offset, node->entries.size() - 1};
    offset = node->entries.back().child;
  }
  throw CdxError("index " + file.path() + ": tree deeper than 32 levels");
}

// Copies the entry, so it outlives the cached page. An index the page does not have, as can happen
// after a removal, throws: with 5 entries, 4 is the last that works.
CdxEntry CdxEntryAt(const CdxFile& file, const CdxTree& tree, const CdxLeafPos& pos) {
  const CdxNodeRef node = CdxPeekNode(file, tree, pos.leaf);
  if (pos.index >= node->entries.size())
    throw CdxError("index " + file.path() + ": position beyond its page");
  return node->entries[pos.index];
}

CdxLeafPos CdxNextPos(const CdxFile& file, const CdxTree& tree, const CdxLeafPos& pos) {
  if (pos.AtEnd()) return pos;
  const CdxNodeRef node = CdxPeekNode(file, tree, pos.leaf);
  if (pos.index + 1 < node->entries.size()) return {pos.leaf, pos.index + 1};
  return NearestEntry(file, tree, pos.leaf, node, true);
}

// Back from the end is the last entry, but back from the first entry is the end as well, so a
// caller must stop there or it starts again from the last.
CdxLeafPos CdxPrevPos(const CdxFile& file, const CdxTree& tree, const CdxLeafPos& pos) {
  if (pos.AtEnd()) return CdxLast(file, tree);
  if (pos.index > 0) return {pos.leaf, pos.index - 1};
  return NearestEntry(file, tree, pos.leaf, CdxPeekNode(file, tree, pos.leaf), false);
}

// Visits the leaves from left to right, beginning with the one that holds the first entry; empty
// leaves further along are visited too, and an empty tree gives no call.
void CdxForEachLeaf(const CdxFile& file, const CdxTree& tree,
                    const std::function<void(uint32_t offset, const CdxNode& leaf)>& visit) {
  const CdxLeafPos first = CdxFirst(file, tree);
  if (first.AtEnd()) return;
  const CdxNodeRef node = CdxPeekNode(file, tree, first.leaf);
  visit(first.leaf, *node);
  WalkChain(file, tree, first.leaf, node, true, [&](uint32_t at, const CdxNode& leaf) {
    visit(at, leaf);
    return false;
  });
}

CdxInsertResult CdxInsert(CdxFile& file, const CdxTree& tree, const std::string& key,
                          uint32_t recno) {
  // A unique tag searches with row 0, which lands on the first entry of the key whatever its row:
  // if row 7 holds the key, inserting row 3 finds it and is a duplicate. In other tags key and row
  // must both match.
  CdxTarget target{key, tree.unique ? 0 : recno, false};
  Path path = Descend(file, tree, target);
  Step& leaf = path.back();
  std::vector<CdxEntry>& entries = leaf.edit(file).entries;
  if (leaf.index < entries.size()) {
    const CdxEntry& at = entries[leaf.index];
    // Nothing has been written yet. The edit may have taken the page out of the cache, in which
    // case the next search decodes it again from the file.
    if (tree.unique && at.key == key) return CdxInsertResult::Duplicate;
    if (at.key == key && at.recno == recno) return CdxInsertResult::Duplicate;
  }
  // Set when the new entry goes after the last one of the last leaf; a split then fills the left
  // page, as suits keys that arrive in order.
  const bool appending = leaf.index == entries.size() && leaf.node().right == kCdxNoPage;
  entries.insert(entries.begin() + static_cast<long>(leaf.index), CdxEntry{key, recno, 0});
  Store(file, tree, path, path.size() - 1, appending);
  return CdxInsertResult::Inserted;
}

// Removes the entry with exactly this key and row; the key has to be of full length, as a prefix
// does not equal a stored key. Returns false, with the file unchanged, when the leaf reached does
// not hold it at the place found.
bool CdxRemove(CdxFile& file, const CdxTree& tree, std::string_view key, uint32_t recno) {
  Path path = Descend(file, tree, CdxTarget{std::string(key), recno, false});
  Step& leaf = path.back();
  std::vector<CdxEntry>& entries = leaf.edit(file).entries;
  if (leaf.index >= entries.size()) return false;
  if (entries[leaf.index].key != key || entries[leaf.index].recno != recno) return false;
  entries.erase(entries.begin() + static_cast<long>(leaf.index));
  if (leaf.index > 0 && leaf.index == entries.size()) --leaf.index;
  RemoveFrom(file, tree, path, path.size() - 1);
  return true;
}

// Each entry stands for the middle of its slot in every page of its path,
// so that the fraction of an entry leads back to exactly that entry; the
// first and the last entry of the tree are 0 and 1.
double CdxFractionOf(const CdxFile& file, const CdxTree& tree, const std::string& key,
                     uint32_t recno) {
  Path path = Descend(file, tree, CdxTarget{key, recno, false});
  bool first = true, last = true;
  for (const Step& step : path) {
    const size_t n = step.node().entries.size();
    if (n == 0) return 0;
    const size_t i = step.index < n ? step.index : n - 1;
    first = first && i == 0;
    last = last && i + 1 == n;
  }
  if (first) return 0;
  if (last) return 1;
  double fraction = 0.5;
  // Works from the leaf up. For entry 1 of 5 in child 2 of 4, the leaf gives (1 + 0.5) / 5 = 0.3
  // and the root (2 + 0.3) / 4 = 0.575.
  for (size_t lv = path.size(); lv > 0; --lv) {
    const Step& step = path[lv - 1];
    const size_t n = step.node().entries.size();
    const size_t i = step.index < n ? step.index : n - 1;
    fraction = (static_cast<double>(i) + fraction) / static_cast<double>(n);
  }
  return fraction;
}

CdxLeafPos CdxAtFraction(const CdxFile& file, const CdxTree& tree, double fraction) {
  // Written as a negation, the test also sends a NaN to the first entry.
  if (!(fraction > 0)) return CdxFirst(file, tree);
  if (fraction >= 1) return CdxLast(file, tree);
  uint32_t offset = tree.root;
  for (int depth = 0; depth < kMaxDepth; ++depth) {
    const CdxNodeRef node = CdxPeekNode(file, tree, offset);
    CheckPlace(file, offset, *node, depth);
    const size_t n = node->entries.size();
    if (n == 0) return {};
    // The whole part picks the entry and the rest is the fraction within its child: 0.575 of 4 is
    // 2.3, so child 2 with 0.3; there 0.3 of 5 is 1.5, so entry 1.
    const double x = fraction * static_cast<double>(n);
    size_t i = static_cast<size_t>(std::floor(x));
    if (i >= n) i = n - 1;
    if (node->IsLeaf()) return {offset, i};
    fraction = x - static_cast<double>(i);
    offset = node->entries[i].child;
  }
  throw CdxError("index " + file.path() + ": tree deeper than 32 levels");
}

// ---------------------------------------------------------------------------

CdxBulkBuilder::CdxBulkBuilder(CdxFile& file, int key_length, char filler, uint32_t max_recno,
                               uint32_t first_page)
    : file_(file),
      key_length_(key_length),
      filler_(filler),
      layout_(CdxLayoutFor(key_length, max_recno)),
      first_page_(first_page) {}

// Takes entries in ascending order of key and row, which it does not check. Space is counted entry
// by entry, and a leaf is written as soon as the next entry does not fit, so only one leaf is
// gathered at a time.
void CdxBulkBuilder::Add(std::string_view key, uint32_t recno) {
  if (leaf_.offset == 0) {
    // The first leaf goes to the page named by the caller, if any; when the tree stays a single
    // leaf, that page is its root.
    leaf_.offset = first_page_ ? first_page_ : file_.AllocatePage();
    leaf_.used = kCdxLeafHeaderSize;
  }
  // Entries of a damaged file (a page of another tag, a row beyond the
  // table) never reach the page, whose encoding trusts their sizes.
  if (key.size() != static_cast<size_t>(key_length_))
    Damaged(file_, leaf_.offset, "a key of another length would be written");
  if (recno > layout_.RecMask()) Damaged(file_, leaf_.offset, "the entries do not fit the page");
  const int t = CdxTrailCount(key, filler_);
  int d = leaf_.items.empty()
              ? 0
              : CdxDupCount(leaf_.items.back().key, leaf_.items.back().trail, key, t);
  size_t need = static_cast<size_t>(layout_.bytes + key_length_ - d - t);
  if (leaf_.used + need > kCdxPageSize) {
    // The next page is allocated before this leaf is closed, because the leaf is written with its
    // right link.
    const uint32_t next = file_.AllocatePage();
    const uint32_t current = leaf_.offset;
    CloseLeaf(next);
    leaf_.items.clear();  // keeps its room for the next leaf
    leaf_.offset = next;
    leaf_.left = current;
    leaf_.used = kCdxLeafHeaderSize;
    // As the first of its leaf the entry shares nothing: with 3 fixed bytes, a key of 10, 4 shared
    // and 2 trailing, it needs 11 where 7 were counted.
    d = 0;
    need = static_cast<size_t>(layout_.bytes + key_length_ - t);
  }
  leaf_.items.push_back(LeafItem{key, recno, d, t});
  leaf_.used += need;
}

void CdxBulkBuilder::WriteLeaf(uint16_t attributes, uint32_t right) {
  unsigned char page[kCdxPageSize];
  CdxLeafEncoder encoder(page, attributes, leaf_.left, right, layout_, key_length_);
  for (const LeafItem& item : leaf_.items) encoder.Put(item.key, item.recno, item.dup, item.trail);
  encoder.Finish();
  file_.Write(leaf_.offset, page, sizeof page);
}

void CdxBulkBuilder::CloseLeaf(uint32_t right) {
  WriteLeaf(kCdxAttrLeaf, right);
  const LeafItem& last = leaf_.items.back();
  PushUp(0, CdxEntry{std::string(last.key), last.recno, leaf_.offset});
}

// Adds a separator to the interior pages of `level`, where 0 is the level above the leaves. A full
// page is passed up only when another entry arrives, so the last page of a level is not yet known
// to the level above; Finish sees to that.
void CdxBulkBuilder::PushUp(size_t level, const CdxEntry& entry) {
  if (levels_.size() <= level) {
    levels_.emplace_back();
    levels_[level].push_back(InteriorPage{file_.AllocatePage(), {}});
  }
  const size_t cap = static_cast<size_t>(CdxInteriorCapacity(key_length_));
  if (levels_[level].back().entries.size() == cap) {
    const uint32_t next = file_.AllocatePage();
    const CdxEntry& last = levels_[level].back().entries.back();
    PushUp(level + 1, CdxEntry{last.key, last.recno, levels_[level].back().offset});
    levels_[level].push_back(InteriorPage{next, {}});
  }
  levels_[level].back().entries.push_back(entry);
}

uint32_t CdxBulkBuilder::Finish() {
  CdxTree tree{0, key_length_, filler_, false, 0};
  // No level exists until a leaf has been closed, so here the entries are all in one leaf, or
  // there are none; that leaf is written as the root.
  if (leaf_.offset == 0 || levels_.empty()) {
    if (leaf_.offset == 0) leaf_.offset = first_page_ ? first_page_ : file_.AllocatePage();
    WriteLeaf(kCdxAttrRoot | kCdxAttrLeaf, kCdxNoPage);
    return leaf_.offset;
  }
  CloseLeaf(kCdxNoPage);
  uint32_t root = 0;
  // PushUp below can fill the level above and add yet another, so the size is read again on each
  // round. The top level, once it is reached with a single page, holds the root.
  for (size_t lv = 0; lv < levels_.size(); ++lv) {
    std::vector<InteriorPage>& pages = levels_[lv];
    const bool top = lv + 1 == levels_.size();
    if (top && pages.size() == 1) {
      root = pages.front().offset;
      break;
    }
    // Keeps the last interior page from having a single child. With room for 10, 21 entries lie as
    // 10, 10 and 1 and become 10, 9 and 2. The page before now ends one entry earlier, so its
    // separator, still the newest on the level above, is corrected.
    if (pages.size() >= 2 && pages.back().entries.size() == 1) {
      InteriorPage& before = pages[pages.size() - 2];
      pages.back().entries.insert(pages.back().entries.begin(), before.entries.back());
      before.entries.pop_back();
      CdxEntry& separator = levels_[lv + 1].back().entries.back();
      separator.key = before.entries.back().key;
      separator.recno = before.entries.back().recno;
    }
    const CdxEntry& last = pages.back().entries.back();
    PushUp(lv + 1, CdxEntry{last.key, last.recno, pages.back().offset});
  }
  // Interior pages are written only now, when their entries and their neighbours on the level are
  // settled.
  for (size_t lv = 0; lv < levels_.size(); ++lv) {
    const std::vector<InteriorPage>& pages = levels_[lv];
    for (size_t i = 0; i < pages.size(); ++i) {
      CdxNode node;
      node.attributes = pages[i].offset == root ? kCdxAttrRoot : 0;
      node.left = i == 0 ? kCdxNoPage : pages[i - 1].offset;
      node.right = i + 1 == pages.size() ? kCdxNoPage : pages[i + 1].offset;
      node.entries = pages[i].entries;
      CdxWriteNode(file_, tree, pages[i].offset, node);
    }
  }
  return root;
}

}  // namespace skx::xbase
