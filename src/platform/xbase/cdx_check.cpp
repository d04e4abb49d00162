/*
 * Walks the index from the compound header to the tag directory, then each tag's header and tree,
 * and last the free list. The checks share one set of claimed pages, so a page reached by two
 * routes shows up wherever they meet. Findings are collected in the report rather than thrown, and
 * a tree is abandoned only when a page cannot be claimed or decoded or the depth limit is hit. A
 * CdxError thrown on the way ends the walk and becomes the last error.
 */
#include "platform/xbase/cdx_check.h"

#include <map>
#include <set>

#include "platform/xbase/cdx_header.h"
#include "platform/xbase/cdx_key.h"
#include "platform/xbase/cdx_node.h"

namespace skx::xbase {
namespace {

class Checker {
 public:
  Checker(const CdxFile& file, CdxCheckReport& report)
      : file_(file), report_(report), size_(file.Size()) {}

  // Takes pages for one owner, or reports why it can't. In a file of 4096 bytes, a claim of 2
  // pages at 3584 fails because 3584 + 1024 is past the end. The sum is made in 64 bits so that an
  // offset near 4 GB cannot wrap and pass.
  bool Claim(uint32_t offset, uint32_t pages, const std::string& what) {
    if (offset % kCdxPageSize != 0 || offset < 1024 ||
        uint64_t(offset) + uint64_t(pages) * kCdxPageSize > size_) {
      Error(what + ": page offset " + std::to_string(offset) + " is not a page of the file");
      return false;
    }
    for (uint32_t i = 0; i < pages; ++i) {
      // Since a second claim fails, this also ends walks that run in a circle, both in a tree and
      // in the free list.
      if (!used_.insert(offset + i * kCdxPageSize).second) {
        Error(what + ": page " + std::to_string(offset + i * kCdxPageSize) + " is used twice");
        return false;
      }
    }
    return true;
  }

  // Goes breadth first: the children of one level, in entry order, form the next level, until a
  // level of leaves ends the walk. When it gives up early, out is left as it was.
  void Tree(const std::string& name, const CdxTree& tree, uint32_t max_recno,
            std::vector<CdxEntry>* out) {
    const std::string what = "tag " + name;
    std::vector<uint32_t> level{tree.root};
    std::map<uint32_t, CdxEntry> separators;  // child -> its parent's entry
    const int cap = CdxInteriorCapacity(tree.key_length);
    for (int depth = 0; !level.empty(); ++depth) {
      if (depth >= 32) {
        Error(what + ": tree deeper than 32 levels");
        return;
      }
      std::vector<uint32_t> next;
      std::vector<CdxEntry> all;
      bool leaves = false;
      for (size_t i = 0; i < level.size(); ++i) {
        const uint32_t offset = level[i];
        const std::string at = what + ", page " + std::to_string(offset);
        if (!Claim(offset, 1, what)) return;
        unsigned char page[kCdxPageSize];
        file_.Read(offset, page, sizeof page);
        CdxNode node;
        const std::string error = CdxDecodeNode(page, tree.key_length, tree.filler, node);
        if (!error.empty()) {
          Error(at + ": " + error);
          return;
        }
        // The first page decides whether the whole level counts as leaves; a page of the other
        // kind is then reported.
        if (i == 0) leaves = node.IsLeaf();
        if (node.IsLeaf() != leaves) Error(at + ": leaves at unequal depths");
        if (node.IsRoot() != (depth == 0)) Error(at + ": root bit wrong");
        // For a level of 1024, 2048 and 3072 the middle page must point to 1024 and 3072, and the
        // outer ends must hold kCdxNoPage.
        const uint32_t want_left = i == 0 ? kCdxNoPage : level[i - 1];
        const uint32_t want_right = i + 1 == level.size() ? kCdxNoPage : level[i + 1];
        if (node.left != want_left || node.right != want_right) {
          Error(at + ": sibling pointers do not match the level's order");
        }
        if (node.IsLeaf()) {
          if (node.entries.empty() && depth > 0) Error(at + ": empty leaf");
          if (node.stored_free != node.computed_free) {
            Error(at + ": free space field " + std::to_string(node.stored_free) + " instead of " +
                  std::to_string(node.computed_free));
          }
          if (node.first_dup != 0) Warn(at + ": first key has a duplicate count");
          for (const CdxEntry& e : node.entries) {
            if (e.recno < 1 || e.recno > max_recno) {
              Error(at + ": record number " + std::to_string(e.recno) + " out of range");
            }
          }
        } else {
          if (node.entries.empty() || static_cast<int>(node.entries.size()) > cap) {
            Error(at + ": interior page with " + std::to_string(node.entries.size()) + " entries");
          }
          for (const CdxEntry& e : node.entries) {
            next.push_back(e.child);
            separators[e.child] = e;
          }
        }
        if (depth > 0 && !node.entries.empty()) {
          auto it = separators.find(offset);
          const CdxEntry& last = node.entries.back();
          if (it != separators.end() &&
              (it->second.key != last.key || it->second.recno != last.recno)) {
            Error(at + ": parent entry differs from the page's last key");
          }
        }
        all.insert(all.end(), node.entries.begin(), node.entries.end());
      }
      // Entries of all pages of the level are compared as one run, so the order across page
      // borders is covered too. An entry equal to the one before it is also an error, and one
      // message per level is enough.
      for (size_t i = 1; i < all.size(); ++i) {
        if (CdxCompareEntry(all[i - 1], all[i].key, all[i].recno) >= 0) {
          Error(what + ": entries out of order at depth " + std::to_string(depth));
          break;
        }
      }
      if (leaves) {
        if (!next.empty()) Error(what + ": leaves with children");
        if (out) *out = std::move(all);
        return;
      }
      level = std::move(next);
    }
  }

  // Each free page holds the offset of the next in its first four bytes, low byte first; 0 or
  // kCdxNoPage ends the chain.
  void FreeList(uint32_t head) {
    for (int guard = 0; head != 0 && head != kCdxNoPage; ++guard) {
      if (!Claim(head, 1, "free list")) return;
      unsigned char bytes[4];
      file_.Read(head, bytes, 4);
      head = uint32_t(bytes[0]) | (uint32_t(bytes[1]) << 8) | (uint32_t(bytes[2]) << 16) |
             (uint32_t(bytes[3]) << 24);
    }
  }

  void Error(const std::string& text) { report_.errors.push_back(text); }
  void Warn(const std::string& text) { report_.warnings.push_back(text); }

 private:
  const CdxFile& file_;
  CdxCheckReport& report_;
  uint32_t size_;
  std::set<uint32_t> used_;
};

}  // namespace

CdxCheckReport CdxCheckIndex(CdxIndex& index, uint32_t record_count,
                             std::vector<std::vector<CdxEntry>>* entries) {
  CdxCheckReport report;
  try {
    CdxIndexLock lock(index, false);
    const CdxFile& file = index.file();
    // Built after the lock is taken, because it reads the file size once and measures every claim
    // against it.
    Checker checker(file, report);
    if (file.Size() % kCdxPageSize != 0)
      report.warnings.push_back("file size is not a multiple of 512");
    unsigned char bytes[kCdxHeaderSize];
    file.Read(0, bytes, sizeof bytes);
    CdxHeader compound;
    CdxDecodeHeader(bytes, compound);
    if (compound.options != (kCdxOptCompact | kCdxOptCompound | kCdxOptStructural)) {
      report.warnings.push_back("compound header options are not those of a structural index");
    }
    // With this limit only 0 is out of range for a directory entry; record_count bounds the
    // entries of the tags alone.
    checker.Tree("directory", CdxTree{compound.root, kCdxTagNameLength, ' ', false, 0}, 0xFFFFFFFFu,
                 nullptr);
    if (entries) entries->assign(index.tags().size(), {});
    for (size_t i = 0; i < index.tags().size(); ++i) {
      const CdxTagInfo& tag = index.tags()[i];
      // A header that can't be claimed is reported, but the tag's tree is still walked.
      checker.Claim(tag.header, 2, "tag " + tag.spec.name + " header");
      checker.Tree(tag.spec.name, index.Tree(static_cast<int>(i)), record_count,
                   entries ? &(*entries)[i] : nullptr);
    }
    checker.FreeList(file.free_head());
  } catch (const CdxError& e) {
    // Errors found before the throw are kept; tags not yet reached keep their empty entry lists.
    report.errors.push_back(e.what());
  }
  return report;
}

}  // namespace skx::xbase
