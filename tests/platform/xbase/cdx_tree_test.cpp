// The tree against a plain ordered set through long random sequences of
// inserts and removes, with the consistency walk after every batch.
// SKX_CDX_STEPS=<n> runs longer by hand.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "platform/xbase/cdx_check.h"
#include "platform/xbase/cdx_index.h"
#include "platform/xbase/cdx_order.h"
#include "support/temp_folder.h"

namespace skx::xbase {
namespace {

using support::TempFolder;

namespace fs = std::filesystem;

// Text that does not begin with a number comes back from atol as 0, and the step loop then runs no
// step.
long StepsFromEnv(long fallback) {
  const char* text = std::getenv("SKX_CDX_STEPS");
  return text ? std::atol(text) : fallback;
}

using Model = std::set<std::pair<std::string, uint32_t>>;

// Lists a tag's entries by stepping from one end to the other. The lock is taken before the tree
// is looked up and held until the return, so every step reads under the same lock. Direction 1
// means the tag's own order: on a descending tag it starts at the highest key.
std::vector<CdxEntry> Walk(CdxIndex& index, int tag, int direction) {
  CdxIndexLock lock(index, false);
  const CdxOrder order{index.Tree(tag), index.tags()[static_cast<size_t>(tag)].spec.descending};
  std::vector<CdxEntry> out;
  CdxLeafPos pos =
      direction > 0 ? CdxOrderFirst(index.file(), order) : CdxOrderLast(index.file(), order);
  for (; !pos.AtEnd(); pos = CdxOrderStep(index.file(), order, pos, direction)) {
    out.push_back(CdxEntryAt(index.file(), order.tree, pos));
  }
  return out;
}

// The set orders pairs by key bytes, compared as unsigned, and then by record number, so equal
// keys must come out with rising record numbers. For a descending tag the whole list is reversed,
// which makes those ties fall as well.
void ExpectSame(CdxIndex& index, int tag, const Model& model, bool descending) {
  std::vector<CdxEntry> got = Walk(index, tag, 1);
  std::vector<std::pair<std::string, uint32_t>> want(model.begin(), model.end());
  if (descending) std::reverse(want.begin(), want.end());
  ASSERT_EQ(got.size(), want.size()) << "tag " << tag;
  for (size_t i = 0; i < want.size(); ++i) {
    ASSERT_EQ(got[i].key, want[i].first) << "tag " << tag << " #" << i;
    ASSERT_EQ(got[i].recno, want[i].second) << "tag " << tag << " #" << i;
  }
  // The way back is compared by length alone; the order is checked on the forward walk.
  EXPECT_EQ(Walk(index, tag, -1).size(), want.size());
}

// Keys with long shared prefixes and trailing blanks, so that the leaf
// compression is exercised at its edges.
std::string RandomText(std::mt19937& rng, int length) {
  // The modulus 5 used below covers the five letters and leaves out the terminating zero.
  static const char alphabet[] = " AB\xC4Z";
  std::string key;
  // The + 1 lets the full length come up: for 24 the draw is 0 to 24 letters.
  const int used = static_cast<int>(rng() % static_cast<unsigned>(length + 1));
  for (int i = 0; i < used; ++i) key.push_back(alphabet[rng() % 5]);
  return CdxCharacterKey(key, length);
}

TEST(CdxTree, RandomInsertsAndRemovesAgreeWithAModel) {
  TempFolder dir;
  const std::vector<CdxTagSpec> specs = {
      {"TEXT", "NAME", "", 24, CdxKeyType::Character, false, false},
      {"NUM", "VALUE", "", 8, CdxKeyType::Numeric, false, false},
      {"UNIQ", "LEFT(NAME,3)", "", 3, CdxKeyType::Character, true, false},
      {"DOWN", "STR(VALUE,8)", ".NOT. DELETED()", 8, CdxKeyType::Character, false, true},
  };
  CdxIndex index;
  // One empty key list for each tag, so every tree starts without entries.
  index.Create(dir.Native("T.CDX"), specs, std::vector<CdxKeyList>(specs.size()), 0);
  std::vector<Model> model(specs.size());
  // The unique tag takes a key once, whatever the row: with a key held by row 7, the same key for
  // row 9 must be refused. The model's (key, row) pairs can't tell that, so the keys in use are
  // kept here too.
  std::map<std::string, uint32_t> unique_owner;
  // The fixed seed repeats the same sequence, so a step number in a failure message can be reached
  // again.
  std::mt19937 rng(12345);
  const long steps = StepsFromEnv(6000);
  // With 6000 steps, steps / 20 is only 300, so the checks come every 1500 steps; 60000 steps give
  // one every 3000.
  const long every = std::max(1500L, steps / 20);
  // The highest record number ever inserted. Removes don't lower it, so it remains an upper bound
  // for the check.
  uint32_t max_recno = 1;
  for (long step = 0; step < steps; ++step) {
    // Later on record numbers grow past what three-byte entries hold.
    const uint32_t recno_cap = step < steps / 2 ? 3000 : 300000;
    // About six inserts to four removes, so the trees grow. Only the first tag's model is looked
    // at here; another tag may still be empty when a remove is drawn, and that step then does
    // nothing.
    const bool insert = model[0].empty() || rng() % 100 < 60;
    const int tag = static_cast<int>(rng() % specs.size());
    Model& m = model[static_cast<size_t>(tag)];
    if (insert) {
      const uint32_t recno = 1 + rng() % recno_cap;
      std::string key;
      switch (tag) {
        case 0:
          key = RandomText(rng, 24);
          break;
        case 1:
          // Gives -125 to 125 in steps of 0.125, which a double holds exactly. The cast to int
          // comes before the subtraction, as an unsigned value would wrap instead of going
          // negative.
          key = CdxNumericKey(static_cast<double>(static_cast<int>(rng() % 2001) - 1000) / 8);
          break;
        case 2:
          key = RandomText(rng, 3);
          break;
        default:
          // These numbers sort as text, in the model as in the tree: "100" comes before "20".
          key = CdxCharacterKey(std::to_string(static_cast<int>(rng() % 500) - 250), 8);
          break;
      }
      const CdxInsertResult r = index.Insert(tag, key, recno);
      // Outside the unique tag a key may repeat with other rows; only the same key with the same
      // row is refused.
      const bool expect_new = tag == 2 ? unique_owner.count(key) == 0 : m.count({key, recno}) == 0;
      ASSERT_EQ(r == CdxInsertResult::Inserted, expect_new) << "step " << step;
      if (expect_new) {
        m.insert({key, recno});
        if (tag == 2) unique_owner[key] = recno;
        if (recno > max_recno) max_recno = recno;
      }
    } else if (!m.empty()) {
      auto it = m.begin();
      std::advance(it, rng() % m.size());
      ASSERT_TRUE(index.Remove(tag, it->first, it->second)) << "step " << step;
      // This must come before the erase from the model, which destroys the node that the iterator
      // reads the key from.
      if (tag == 2) unique_owner.erase(it->first);
      m.erase(it);
      // Seven bytes fit none of the key lengths 24, 8 and 3, so no entry can match: the answer
      // must be false, not an exception.
      ASSERT_FALSE(index.Remove(tag, "nothing", 1));
    }
    // The second condition checks the end state too when the steps are no multiple of the batch:
    // 7000 steps are checked after step 5999 and again after 6999.
    if (step % every == every - 1 || step + 1 == steps) {
      const CdxCheckReport report = CdxCheckIndex(index, max_recno, nullptr);
      for (const std::string& e : report.errors) ADD_FAILURE() << "step " << step << ": " << e;
      ASSERT_TRUE(report.ok());
      for (size_t t = 0; t < specs.size(); ++t) {
        ExpectSame(index, static_cast<int>(t), model[t], specs[t].descending);
      }
      // A second context opened now reads the same.
      index.Close();
      // Opened with true because later steps go on inserting and removing.
      index.Open(dir.Native("T.CDX"), true);
      index.SetKeyType(1, CdxKeyType::Numeric);
    }
  }
  // Thinning every tag merges sparse pages; emptying it leaves an empty
  // root leaf and reusable pages.
  for (size_t t = 0; t < specs.size(); ++t) {
    Model& m = model[t];
    for (auto it = m.begin(); it != m.end();) {
      ASSERT_TRUE(index.Remove(static_cast<int>(t), it->first, it->second));
      it = m.erase(it);
      // The erase already moved on to the next entry, and this skips it, so every second one
      // stays: of five, the first, third and fifth go. The guard keeps the iterator from passing
      // the end.
      if (it != m.end()) ++it;
    }
    ExpectSame(index, static_cast<int>(t), m, specs[t].descending);
  }
  const CdxCheckReport thinned = CdxCheckIndex(index, max_recno, nullptr);
  for (const std::string& e : thinned.errors) ADD_FAILURE() << "thinned: " << e;
  for (size_t t = 0; t < specs.size(); ++t) {
    // The model is left as it is, since erasing from it would upset this loop; only the index is
    // emptied.
    for (const auto& e : model[t])
      ASSERT_TRUE(index.Remove(static_cast<int>(t), e.first, e.second));
    EXPECT_TRUE(Walk(index, static_cast<int>(t), 1).empty());
  }
  EXPECT_TRUE(CdxCheckIndex(index, max_recno, nullptr).ok());
  EXPECT_NE(index.file().free_head(), 0u);
}

TEST(CdxTree, AscendingAppendsFillPagesAndSeeksStayShallow) {
  TempFolder dir;
  const std::vector<CdxTagSpec> specs = {{"ID", "ID", "", 8, CdxKeyType::Numeric, true, false}};
  CdxIndex index;
  index.Create(dir.Native("A.CDX"), specs, std::vector<CdxKeyList>(1), 0);
  const uint32_t n = 20000;
  for (uint32_t r = 1; r <= n; ++r) {
    ASSERT_EQ(index.Insert(0, CdxNumericKey(r), r), CdxInsertResult::Inserted);
  }
  // Key 5 is there already with row 5, so another row number doesn't make it new.
  EXPECT_EQ(index.Insert(0, CdxNumericKey(5), 77777), CdxInsertResult::Duplicate);
  EXPECT_TRUE(CdxCheckIndex(index, n, nullptr).ok());
  // Leaves left full by appends: the file stays close to a bulk build's size.
  EXPECT_LT(index.file().Size(), 512u * (n / 100 + 20));
  CdxIndexLock lock(index, false);
  const CdxOrder order{index.Tree(0), false};
  bool found = false;
  const CdxLeafPos pos = CdxOrderSeek(index.file(), order, CdxNumericKey(12345), &found);
  ASSERT_TRUE(found);
  EXPECT_EQ(CdxEntryAt(index.file(), order.tree, pos).recno, 12345u);
  // Positions: 0 and 1 at the ends, rising in between, and each leads back
  // to its own entry.
  EXPECT_EQ(CdxFractionOf(index.file(), order.tree, CdxNumericKey(1), 1), 0.0);
  EXPECT_EQ(CdxFractionOf(index.file(), order.tree, CdxNumericKey(n), n), 1.0);
  double previous = 0;
  // Starts at 2 and stops before n because both ends have exact values checked above; with
  // previous at 0, the first fraction must already lie above 0.
  for (uint32_t r = 2; r < n; r += 97) {
    const double f = CdxFractionOf(index.file(), order.tree, CdxNumericKey(r), r);
    EXPECT_GT(f, previous);
    previous = f;
    EXPECT_EQ(
        CdxEntryAt(index.file(), order.tree, CdxAtFraction(index.file(), order.tree, f)).recno, r);
  }
  EXPECT_EQ(
      CdxEntryAt(index.file(), order.tree, CdxAtFraction(index.file(), order.tree, 1.0)).recno, n);
}

TEST(CdxTree, ChangesOfOneContextReachAnother) {
  TempFolder dir;
  const std::vector<CdxTagSpec> specs = {{"K", "K", "", 4, CdxKeyType::Character, false, false}};
  CdxIndex writer, reader;
  writer.Create(dir.Native("S.CDX"), specs, {CdxKeyList{{"AAAA", 1, 0}}}, 1);
  reader.Open(dir.Native("S.CDX"), false);
  EXPECT_EQ(Walk(reader, 0, 1).size(), 1u);
  const uint32_t before = writer.file().version();
  for (uint32_t r = 2; r <= 400; ++r) writer.Insert(0, CdxCharacterKey(std::to_string(r), 4), r);
  EXPECT_GT(writer.file().version(), before);
  // The reader is not reopened in between, so its next walk has to notice the writer's pages by
  // itself.
  EXPECT_EQ(Walk(reader, 0, 1).size(), 400u);
  writer.Remove(0, "AAAA", 1);
  EXPECT_EQ(Walk(reader, 0, 1).size(), 399u);
  EXPECT_THROW(reader.Insert(0, "ZZZZ", 9), CdxError);
}

// Keys that tie over many bytes (3 to 21 bytes long, so that ties reach
// past every eight-byte step): two letters with rows in random order, and
// letters, digits and bytes above 127 with rows in record order, as a
// table's rows are read.
TEST(CdxTree, PackedKeysSortAsEntriesDo) {
  std::mt19937 rng(99);
  const std::string kWide = std::string("AZaz09 ") + "\xE9\xFF\x80";
  for (const bool record_order : {false, true}) {
    for (const int length : {3, 8, 9, 16, 21}) {
      for (const bool unique : {false, true}) {
        SCOPED_TRACE(std::to_string(length) + (unique ? " unique" : "") +
                     (record_order ? " record order" : ""));
        CdxKeyList entries;
        // In random order a three-byte key of A and B has only eight forms, so 3000 entries tie
        // heavily and the row number decides. In record order i / 3 + 1 gives three entries to
        // each row.
        for (int i = 0; i < 3000; ++i) {
          std::string key(static_cast<size_t>(length), 'A');
          for (char& c : key) {
            if (record_order)
              c = rng() % 4 == 0 ? kWide[rng() % kWide.size()] : 'A';
            else
              c = rng() % 8 == 0 ? 'B' : 'A';
          }
          const uint32_t recno = record_order ? static_cast<uint32_t>(i / 3 + 1)
                                              : 1 + static_cast<uint32_t>(rng() % 100000);
          entries.push_back(CdxEntry{key, recno, 0});
        }
        CdxPackedKeys packed;
        packed.key_length = length;
        // Packed before the entries are sorted in place: the order found below holds positions in
        // this unsorted list.
        CdxPack(entries, ' ', &packed);
        std::vector<uint32_t> order;
        CdxSortedOrder(packed, unique, &order);
        CdxSortKeys(entries, unique);
        ASSERT_EQ(order.size(), entries.size());
        for (size_t i = 0; i < order.size(); ++i) {
          ASSERT_EQ(packed.Key(order[i]), entries[i].key) << i;
          ASSERT_EQ(packed.recnos[order[i]], entries[i].recno) << i;
        }
      }
    }
  }
}

TEST(CdxTree, DamagedFilesAreRefusedWithAMessage) {
  TempFolder dir;
  CdxIndex index;
  EXPECT_THROW(index.Open(dir.Native("MISSING.CDX"), false), CdxError);
  {
    // This file stays in the folder; the last check needs it as the existing file that Create must
    // not replace.
    FILE* f = std::fopen(dir.Native("SHORT.CDX").c_str(), "wb");
    std::fputs("not an index", f);
    std::fclose(f);
  }
  EXPECT_THROW(index.Open(dir.Native("SHORT.CDX"), false), CdxError);
  const std::vector<CdxTagSpec> bad = {
      {"WAYTOOLONGNAME", "X", "", 8, CdxKeyType::Character, false, false}};
  EXPECT_THROW(index.Create(dir.Native("BAD.CDX"), bad, {CdxKeyList{}}, 0), CdxError);
  // A new file never replaces an existing one.
  const std::vector<CdxTagSpec> good = {{"X", "X", "", 8, CdxKeyType::Character, false, false}};
  EXPECT_THROW(index.Create(dir.Native("SHORT.CDX"), good, {CdxKeyList{}}, 0), CdxError);
}

}  // namespace
}  // namespace skx::xbase
