// The engine against index files written by an established xBase program:
// every tag reads in the listed order with the listed key bytes, seeks land
// on the listed rows, and a bulk build of the same keys gives the same pages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/os/paths.h"
#include "platform/xbase/cdx_check.h"
#include "platform/xbase/cdx_index.h"
#include "platform/xbase/cdx_order.h"
#include "support/build_folders.h"
#include "support/temp_folder.h"

namespace skx::xbase {
namespace {

using support::TempFolder;

namespace fs = std::filesystem;

std::string FixtureDir() { return support::SharedFixturePath("xbase"); }

// PEOPLE.CDX stands for the whole set. When it is missing, a run with the CI variable set fails,
// while any other run only skips the test.
bool HaveFixtures() {
  if (fs::exists(os::NativePath(FixtureDir() + "/PEOPLE.CDX"))) return true;
  if (std::getenv("CI")) ADD_FAILURE() << "reference files missing: " << FixtureDir();
  return false;
}

// A macro because GTEST_SKIP returns from the function it is written in: inside a helper it would
// leave only that helper and the test would run on. The do-while makes it a single statement.
#define REQUIRE_FIXTURES()                                                         \
  do {                                                                             \
    if (!HaveFixtures()) GTEST_SKIP() << "no reference files in " << FixtureDir(); \
  } while (0)

// Turns pairs of hex digits into bytes, "4142" into "AB"; a single digit left at the end is
// ignored.
std::string Unhex(const std::string& hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return out;
}

// POS,RECNO,KEY,KEY_HEX: the key text may hold commas, the hex never does.
std::vector<CdxEntry> ReadListing(const std::string& table, const std::string& tag) {
  std::ifstream in(os::NativePath(FixtureDir() + "/" + table + "." + tag + ".keys.csv"),
                   std::ios::binary);
  std::vector<CdxEntry> out;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    // getline cuts at the line feed only and the stream is binary, so a carriage return would stay
    // in the last hex field.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    // Counting two commas from the left and one from the right steps over the key text. In
    // 1,17,DOE, J,444F452C204A the record number 17 lies between a and b, and the hex follows z.
    const size_t a = line.find(',');
    const size_t b = line.find(',', a + 1);
    const size_t z = line.rfind(',');
    out.push_back(CdxEntry{Unhex(line.substr(z + 1)),
                           static_cast<uint32_t>(std::stoul(line.substr(a + 1, b - a - 1))), 0});
  }
  return out;
}

struct RefTag {
  const char* name;
  CdxKeyType type;
};

// records is the row count handed to the consistency walk; tags is compared by position with the
// tags the index reports.
struct RefTable {
  const char* name;
  uint32_t records;
  std::vector<RefTag> tags;  // creation order
};

// Built once and shared. Some tests pick a table by position, 0 for CATS and 2 for PEOPLE, so new
// tables belong at the end.
const std::vector<RefTable>& Tables() {
  static const std::vector<RefTable> tables = {
      {"CATS",
       30,
       {{"CAT_ID", CdxKeyType::Numeric},
        {"CATNAME", CdxKeyType::Character},
        {"PARENT", CdxKeyType::Character},
        {"VISIBLE", CdxKeyType::Logical},
        {"PREFIX3", CdxKeyType::Character},
        {"WEIGHTD", CdxKeyType::Numeric},
        {"CREATED", CdxKeyType::Character}}},
      {"EVENTS",
       900,
       {{"EVT_ID", CdxKeyType::Character},
        {"EVTCAT", CdxKeyType::Character},
        {"TITLE", CdxKeyType::Character},
        {"EDATE", CdxKeyType::Character},
        {"LIVE", CdxKeyType::Character},
        {"AMOUNT", CdxKeyType::Numeric},
        {"DATED", CdxKeyType::Date},
        {"CITY", CdxKeyType::Character},
        {"CATDATE", CdxKeyType::Character}}},
      {"PEOPLE",
       400,
       {{"NAME", CdxKeyType::Character},
        {"BIRTH", CdxKeyType::Character},
        {"EVTPERS", CdxKeyType::Character},
        {"SCORED", CdxKeyType::Numeric},
        {"LIVE", CdxKeyType::Character},
        {"LASTU", CdxKeyType::Character},
        {"PERS_ID", CdxKeyType::Numeric},
        {"SCORESTR", CdxKeyType::Character}}},
      {"EMPTY", 0, {{"ID", CdxKeyType::Character}, {"NAME", CdxKeyType::Character}}},
  };
  return tables;
}

// Opens a table's index and sets each tag's key type from the list before the tests read any key.
// It returns void because ASSERT_GE needs that; a missing tag stops it here rather than passing -1
// to SetKeyType.
void OpenTable(const RefTable& table, CdxIndex& index) {
  index.Open(os::NativePath(FixtureDir() + "/" + table.name + ".CDX"), false);
  for (const RefTag& tag : table.tags) {
    const int t = index.FindTag(tag.name);
    ASSERT_GE(t, 0) << table.name << "." << tag.name;
    index.SetKeyType(t, tag.type);
  }
}

// Joins a tag's tree with its direction, so first, last, step and seek follow the tag's own order
// even when it is descending. tag must be a position that exists: the cast would turn -1 from
// FindTag into a huge index.
CdxOrder OrderOf(const CdxIndex& index, int tag) {
  return CdxOrder{index.Tree(tag), index.tags()[static_cast<size_t>(tag)].spec.descending};
}

TEST(CdxReference, EveryTagReadsInListedOrderWithListedKeys) {
  REQUIRE_FIXTURES();
  for (const RefTable& table : Tables()) {
    CdxIndex index;
    OpenTable(table, index);
    ASSERT_EQ(index.TagCount(), static_cast<int>(table.tags.size())) << table.name;
    for (size_t i = 0; i < table.tags.size(); ++i) {
      // Tags come in creation order, not in the directory's name order.
      EXPECT_EQ(index.tags()[i].spec.name, table.tags[i].name) << table.name;
      const std::vector<CdxEntry> want = ReadListing(table.name, table.tags[i].name);
      // Held to the end of the loop body, so the lock covers both walks over the index pages.
      CdxIndexLock lock(index, false);
      const CdxOrder order = OrderOf(index, static_cast<int>(i));
      std::vector<CdxEntry> got;
      // Walks the entries in tag order. EMPTY has no records, so its first position must already
      // be at the end.
      for (CdxLeafPos pos = CdxOrderFirst(index.file(), order); !pos.AtEnd();
           pos = CdxOrderStep(index.file(), order, pos, 1)) {
        got.push_back(CdxEntryAt(index.file(), order.tree, pos));
      }
      ASSERT_EQ(got.size(), want.size()) << table.name << "." << table.tags[i].name;
      for (size_t k = 0; k < want.size(); ++k) {
        ASSERT_EQ(got[k].recno, want[k].recno)
            << table.name << "." << table.tags[i].name << " #" << k;
        ASSERT_EQ(got[k].key, want[k].key) << table.name << "." << table.tags[i].name << " #" << k;
      }
      // And backwards from the bottom.
      size_t k = want.size();
      for (CdxLeafPos pos = CdxOrderLast(index.file(), order); !pos.AtEnd();
           pos = CdxOrderStep(index.file(), order, pos, -1)) {
        // Guards the decrement: k is unsigned and would wrap below 0 if the walk returned more
        // rows than listed.
        ASSERT_GT(k, 0u);
        --k;
        ASSERT_EQ(CdxEntryAt(index.file(), order.tree, pos).recno, want[k].recno);
      }
      // Zero here means that the backward walk reached the first row and did not stop early.
      EXPECT_EQ(k, 0u);
    }
  }
}

TEST(CdxReference, TagHeadersCarryExpressionsAndFlags) {
  REQUIRE_FIXTURES();
  CdxIndex index;
  OpenTable(Tables()[0], index);
  // The lower-case name finds PREFIX3, so tag lookup ignores case.
  const CdxTagSpec& prefix = index.tags()[static_cast<size_t>(index.FindTag("prefix3"))].spec;
  EXPECT_EQ(prefix.key_expr, "UPPER(LEFT(CAT_NAME,3))");
  EXPECT_TRUE(prefix.unique);
  EXPECT_EQ(prefix.key_length, 3);
  const CdxTagSpec& weight = index.tags()[static_cast<size_t>(index.FindTag("WEIGHTD"))].spec;
  EXPECT_EQ(weight.key_expr, "WEIGHT");
  EXPECT_EQ(weight.for_expr, ".NOT. DELETED()");
  EXPECT_TRUE(weight.descending);
  EXPECT_FALSE(weight.unique);
  EXPECT_EQ(index.FindTag("NOPE"), -1);
}

TEST(CdxReference, SeekEveryDistinctKeyLandsOnItsFirstListedRow) {
  REQUIRE_FIXTURES();
  for (const RefTable& table : Tables()) {
    CdxIndex index;
    OpenTable(table, index);
    for (size_t i = 0; i < table.tags.size(); ++i) {
      const std::vector<CdxEntry> want = ReadListing(table.name, table.tags[i].name);
      CdxIndexLock lock(index, false);
      const CdxOrder order = OrderOf(index, static_cast<int>(i));
      for (size_t k = 0; k < want.size(); ++k) {
        // Equal keys are neighbours in the listing and a seek lands on the first of them. With
        // keys A, A, B only the rows k = 0 and k = 2 are sought; seeking the second A would return
        // row 0 and not match.
        if (k > 0 && want[k].key == want[k - 1].key) continue;
        bool found = false;
        const CdxLeafPos pos = CdxOrderSeek(index.file(), order, want[k].key, &found);
        ASSERT_TRUE(found) << table.name << "." << table.tags[i].name << " #" << k;
        EXPECT_EQ(CdxEntryAt(index.file(), order.tree, pos).recno, want[k].recno)
            << table.name << "." << table.tags[i].name << " #" << k;
      }
    }
  }
}

TEST(CdxReference, PartialAndMissingSeeks) {
  REQUIRE_FIXTURES();
  CdxIndex index;
  OpenTable(Tables()[2], index);  // PEOPLE
  CdxIndexLock lock(index, false);
  const std::vector<CdxEntry> names = ReadListing("PEOPLE", "NAME");
  const CdxOrder order = OrderOf(index, index.FindTag("NAME"));
  bool found = false;
  // A prefix finds the first key that begins with it.
  CdxLeafPos pos = CdxOrderSeek(index.file(), order, names[0].key.view().substr(0, 3), &found);
  EXPECT_TRUE(found);
  EXPECT_EQ(CdxEntryAt(index.file(), order.tree, pos).recno, names[0].recno);
  // A key that is not there stands on the next one, or at the end.
  pos = CdxOrderSeek(index.file(), order, std::string("A"), &found);
  // Since a prefix counts as a match, this also shows that no name begins with A; the position is
  // the first name above it.
  EXPECT_FALSE(found);
  EXPECT_EQ(CdxEntryAt(index.file(), order.tree, pos).recno, names[0].recno);
  pos = CdxOrderSeek(index.file(), order, std::string("\xFF"), &found);
  EXPECT_FALSE(found);
  EXPECT_TRUE(pos.AtEnd());
  // Numeric keys seek by value; a descending tag stands on the next lower value.
  const CdxOrder scored = OrderOf(index, index.FindTag("SCORED"));
  pos = CdxOrderSeek(index.file(), scored, CdxNumericKey(-982.999), &found);
  EXPECT_TRUE(found);
  EXPECT_EQ(CdxEntryAt(index.file(), scored.tree, pos).recno, 1u);
  pos = CdxOrderSeek(index.file(), scored, CdxNumericKey(100000), &found);
  EXPECT_FALSE(found);
  const std::vector<CdxEntry> scores = ReadListing("PEOPLE", "SCORED");
  // In descending order 100000 comes before every score, so the next lower value is the first
  // listed row.
  EXPECT_EQ(CdxEntryAt(index.file(), scored.tree, pos).recno, scores[0].recno);
}

TEST(CdxReference, ConsistencyWalkPassesOnEveryReferenceFile) {
  REQUIRE_FIXTURES();
  for (const RefTable& table : Tables()) {
    CdxIndex index;
    OpenTable(table, index);
    const CdxCheckReport report = CdxCheckIndex(index, table.records, nullptr);
    // Each error text becomes a failure of its own, so one run shows what is wrong in all tables.
    for (const std::string& e : report.errors) ADD_FAILURE() << table.name << ": " << e;
  }
}

TEST(CdxReference, BulkBuildGivesPeoplePagesByteForByte) {
  REQUIRE_FIXTURES();
  // Describes the tags of PEOPLE in creation order, as Tables() lists them; order, lengths and
  // flags end up in the file, so a change here breaks the byte comparison.
  struct Spec {
    const char* name;
    const char* key;
    const char* filter;
    int length;
    CdxKeyType type;
    bool unique, descending;
  };
  const Spec specs[] = {
      {"NAME", "UPPER(LASTNAME+FIRSTNAME)", "", 35, CdxKeyType::Character, false, false},
      {"BIRTH", "DTOS(BIRTH)+STR(PERS_ID,8)", "", 16, CdxKeyType::Character, false, false},
      {"EVTPERS", "STR(EVT_ID,8)+STR(PERS_ID,8)", "", 16, CdxKeyType::Character, false, false},
      {"SCORED", "SCORE", "", 8, CdxKeyType::Numeric, false, true},
      {"LIVE", "UPPER(LASTNAME)", ".NOT. DELETED()", 20, CdxKeyType::Character, false, false},
      {"LASTU", "UPPER(LASTNAME)", "", 20, CdxKeyType::Character, true, false},
      {"PERS_ID", "PERS_ID", "", 8, CdxKeyType::Numeric, false, false},
      {"SCORESTR", "STR(SCORE,8)", "", 8, CdxKeyType::Character, false, false},
  };
  std::vector<CdxTagSpec> tags;
  std::vector<CdxKeyList> keys;
  for (const Spec& s : specs) {
    tags.push_back(CdxTagSpec{s.name, s.key, s.filter, s.length, s.type, s.unique, s.descending});
    // The keys come from the listing, already in tag order, so no expression is evaluated; keys[i]
    // belongs to tags[i].
    keys.push_back(ReadListing("PEOPLE", s.name));
  }
  TempFolder dir;
  CdxIndex built;
  built.Create(dir.Native("PEOPLE.CDX"), tags, keys, 400);
  built.Close();
  std::ifstream a(dir.Native("PEOPLE.CDX"), std::ios::binary);
  std::ifstream b(os::NativePath(FixtureDir() + "/PEOPLE.CDX"), std::ios::binary);
  const std::string mine((std::istreambuf_iterator<char>(a)), std::istreambuf_iterator<char>());
  std::string theirs((std::istreambuf_iterator<char>(b)), std::istreambuf_iterator<char>());
  // Must stop on unequal sizes, because the loops below index theirs up to the size of mine.
  ASSERT_EQ(mine.size(), theirs.size());
  // The other writer signs its compound header; that is all that differs.
  for (size_t i = 20; i < 24; ++i) theirs[i] = 0;
  for (size_t i = 0; i < mine.size(); ++i) {
    // Goes through unsigned char to int so that a failure prints byte values from 0 to 255; the
    // first difference ends the test.
    ASSERT_EQ(static_cast<int>(static_cast<unsigned char>(mine[i])),
              static_cast<int>(static_cast<unsigned char>(theirs[i])))
        << "first difference at byte " << i;
  }
}

}  // namespace
}  // namespace skx::xbase
