// Tables with their structural index: the reference tables walk and seek
// through the table's own moves, the kit's builds match the reference
// file, and long random sequences of changes keep every tag in step with a
// plain model of the rows. SKX_CDX_TABLE_STEPS=<n> runs the model longer by
// hand (250000 steps leave about 100,000 rows).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include "dbf_test_support.h"
#include "platform/os/paths.h"
#include "platform/xbase/cdx_table_check.h"
#include "platform/xbase/cdx_table_keys.h"
#include "platform/xbase/field.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace skx::xbase {
namespace {

using support::ReadFileBytes;
using support::TempFolder;
namespace fs = std::filesystem;

// Checks an indexed table from two sides. Reference tables come with listings of record numbers
// for each tag, and walks, seeks, rebuilds and updates are compared with these or with the
// reference index file. The generated tables share kFields and kTags; Row keeps a plain copy of
// each record, WriteRow puts it into the table, and ExpectedOrder and TagOrder give the two lists
// that must be equal. CdxCheckTable then judges the files by path, so tests close or flush the
// table before calling it.
std::vector<int32_t> ListedRecnos(const std::string& dir, const std::string& table,
                                  const std::string& tag) {
  std::ifstream in(os::NativePath(dir + "/" + table + "." + tag + ".keys.csv"), std::ios::binary);
  std::vector<int32_t> out;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    // The record number follows the first comma. std::stoi stops at the first character that is no
    // digit, so a carriage return after the number does no harm: "x,17\r" gives 17. A line without
    // a comma is skipped.
    const size_t a = line.find(',');
    if (a == std::string::npos) continue;
    out.push_back(std::stoi(line.substr(a + 1)));
  }
  return out;
}

// A failed open is recorded without ending the test and gives back null, so callers assert on the
// pointer before they use it. Read-only mode keeps the reference files as they are.
std::unique_ptr<Table> OpenReadOnly(const std::string& path) {
  OpenOptions options;
  options.read_only = true;
  int r = kError;
  auto table = Table::Open(path, options, &r);
  EXPECT_TRUE(table) << path;
  return table;
}

// from_dir: a fixture folder (native); to_dir: a test folder (program path).
void CopyTable(const std::string& from_dir, const std::string& name, const std::string& to_dir) {
  // Index and table are copied as a pair. The copy takes over the fixture's permissions, which may
  // be read-only, so owner write is added for the tests that change it. copy_file throws if the
  // target is already there.
  for (const char* extension : {".DBF", ".CDX"}) {
    const std::string target = os::NativePath(to_dir + "/" + name + extension);
    fs::copy_file(os::NativePath(from_dir + "/" + name + extension), target);
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
  }
}

TEST(CdxTable, ReferenceTablesMoveInTagOrderBothWays) {
  SKX_NEED_REFERENCE(dir);
  for (const char* name : {"CATS", "EVENTS", "PEOPLE", "EMPTY"}) {
    auto table = OpenReadOnly(dir + "/" + name + ".DBF");
    ASSERT_TRUE(table && table->HasIndex()) << name;
    for (int t = 0; t < table->TagCount(); ++t) {
      const std::vector<int32_t> want = ListedRecnos(dir, name, table->TagAt(t)->name);
      ASSERT_EQ(table->SelectTag(t), kOk);
      std::vector<int32_t> got;
      for (int r = table->Top(); r == kOk && !table->Eof(); r = table->Skip(1))
        got.push_back(table->RecNo());
      EXPECT_EQ(got, want) << name << "." << table->TagAt(t)->name;
      std::vector<int32_t> back;
      // The backward walk is collected last row first and reversed below, so both directions are
      // held against one listing: 3, 1, 2 walked backwards becomes 2, 1, 3.
      for (int r = table->Bottom(); r == kOk && !table->Eof(); r = table->Skip(-1)) {
        back.push_back(table->RecNo());
        if (table->Bof()) break;
      }
      std::reverse(back.begin(), back.end());
      EXPECT_EQ(back, want) << name << "." << table->TagAt(t)->name << " backwards";
    }
    EXPECT_TRUE(CdxCheckTable(dir + "/" + name + ".DBF").ok()) << name;
  }
}

TEST(CdxTable, ReindexOfPeopleGivesItsReferenceIndex) {
  SKX_NEED_REFERENCE(dir);
  TempFolder folder;
  CopyTable(dir, "PEOPLE", folder.path());
  {
    // The inner scope destroys the table before the rebuilt index file is read back from disk.
    int r = kError;
    auto table = Table::Open(folder.File("PEOPLE.DBF"), OpenOptions(), &r);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->Reindex(), kOk);
  }
  std::string mine = ReadFileBytes(folder.File("PEOPLE.CDX"));
  std::string theirs = ReadFileBytes(dir + "/PEOPLE.CDX");
  ASSERT_EQ(mine.size(), theirs.size());
  // Bytes 8-11 count the changes (the rebuild is one); 20-23 sign the
  // other writer's files.
  for (size_t i : {8, 9, 10, 11, 20, 21, 22, 23}) mine[i] = theirs[i] = 0;
  // Compared as a plain truth value, so that a difference does not print two binary files into the
  // test log.
  EXPECT_TRUE(mine == theirs);
}

TEST(CdxTable, TablesWrittenByOthersTakeUpdatesAndStayConsistent) {
  SKX_NEED_REFERENCE(dir);
  TempFolder folder;
  for (const char* name : {"EVENTS", "CATS"}) CopyTable(dir, name, folder.path());
  // A fixed seed repeats the same stream of numbers in every run. Both tables draw from one
  // generator, so the changes made to CATS depend on how many numbers EVENTS used up.
  std::mt19937 rng(99);
  for (const char* name : {"EVENTS", "CATS"}) {
    SCOPED_TRACE(name);
    int r = kError;
    auto table = Table::Open(folder.File(std::string(name) + ".DBF"), OpenOptions(), &r);
    ASSERT_TRUE(table && table->HasIndex());
    Field* text = table->FieldAt(2);  // TITLE / PARENT: keyed in several tags
    Field* first = table->FieldAt(0);
    for (int i = 0; i < 400; ++i) {
      // Taken before this step's change, so 1 + rng() % count names an existing record: a count of
      // 27 gives 1 to 27. The table must hold rows, as a count of 0 would divide by zero.
      const int32_t count = table->RecordCount();
      switch (rng() % 4) {
        case 0:
          ASSERT_EQ(table->AppendBlank(), kOk);
          first->AssignInt(static_cast<int32_t>(rng() % 5000));
          text->Assign("New " + std::to_string(rng() % 100));
          break;
        case 1:
          ASSERT_EQ(table->Go(static_cast<int32_t>(1 + rng() % static_cast<unsigned>(count))), kOk);
          text->Assign("Changed " + std::to_string(rng() % 100));
          // Gives -100 to 4899, so negative numbers also pass through the index.
          first->AssignInt(static_cast<int32_t>(rng() % 5000) - 100);
          break;
        case 2:
          ASSERT_EQ(table->Go(static_cast<int32_t>(1 + rng() % static_cast<unsigned>(count))), kOk);
          EXPECT_EQ(table->Delete(), skx::xbase::kOk);
          break;
        default:
          ASSERT_EQ(table->Go(static_cast<int32_t>(1 + rng() % static_cast<unsigned>(count))), kOk);
          text->Assign("");
          break;
      }
      const int w = table->Flush();
      // Random values can repeat a key that a unique tag already holds. Such a refusal is a valid
      // outcome here; what matters is that the index still agrees with the rows afterwards.
      ASSERT_TRUE(w == kOk || w == kUnique) << ResultText(w);
    }
    table.reset();
    const CdxCheckReport report = CdxCheckTable(folder.File(std::string(name) + ".DBF"));
    for (const std::string& e : report.errors) ADD_FAILURE() << e;
  }
}

TEST(CdxTable, SeeksOnCharacterAndNumericTags) {
  SKX_NEED_REFERENCE(dir);
  auto table = OpenReadOnly(dir + "/PEOPLE.DBF");
  ASSERT_TRUE(table);
  // A "%8d" text on a numeric tag is read as the number.
  ASSERT_EQ(table->SelectTag("pers_id"), kOk);
  EXPECT_EQ(table->Seek("       3"), kOk);
  EXPECT_EQ(table->RecNo(), 1);
  EXPECT_EQ(table->SeekNumber(6), kOk);
  EXPECT_EQ(table->RecNo(), 2);
  // Beyond the last key the answer is kEof and no row is current. A gap between keys answers
  // kNotFound instead and stops on the next key, as the seek for 4 below does on 6.
  EXPECT_EQ(table->SeekNumber(1e9), kEof);
  EXPECT_TRUE(table->Eof());
  // A key that is not there: the row with the next key.
  EXPECT_EQ(table->SeekNumber(4), kNotFound);
  EXPECT_EQ(table->FieldByName("PERS_ID")->Int(), 6);
  // Partial character keys, and seek-next through the rows of one key.
  ASSERT_EQ(table->SelectTag("NAME"), kOk);
  EXPECT_EQ(table->Seek("DVOR"), kOk);
  EXPECT_EQ(table->RecNo(), 50);
  // The run begins with the row Seek found, and SeekNext adds one row per call. The call that ends
  // the loop has already moved on to the following key, which is why the current row is later
  // compared with listed[run.size()].
  std::vector<int32_t> run{table->RecNo()};
  while (table->SeekNext("DVOR") == kOk) run.push_back(table->RecNo());
  const std::vector<int32_t> listed = ListedRecnos(dir, "PEOPLE", "NAME");
  // The listing starts with the "DVOR\xC1K" rows.
  ASSERT_GT(run.size(), 4u);
  EXPECT_TRUE(std::equal(run.begin(), run.end(), listed.begin()));
  EXPECT_EQ(table->RecNo(), listed[run.size()]) << "the next key's row after the last match";
  // A number cannot be sought on a character tag; this is an error, not a missing key.
  EXPECT_EQ(table->SeekNumber(3), kError);
  // Position and position-set lead back to the same row.
  EXPECT_EQ(table->Seek("DVOR"), kOk);
  for (int i = 0; i < 150; ++i) table->Skip(1);
  const int32_t here = table->RecNo();
  // The place is noted about 150 rows into the tag. Going to the top first makes sure that
  // PositionSet has to move the table back rather than find it already there.
  const double place = table->Position();
  EXPECT_GT(place, 0.3);
  EXPECT_LT(place, 0.5);
  table->Top();
  EXPECT_EQ(table->Position(), 0.0);
  EXPECT_EQ(table->PositionSet(place), kOk);
  EXPECT_EQ(table->RecNo(), here);
}

TEST(CdxTable, MissingOrDamagedIndexIsReportedAndBuiltAnew) {
  SKX_NEED_REFERENCE(dir);
  TempFolder folder;
  CopyTable(dir, "CATS", folder.path());
  {
    // "r+b" changes bytes in place, so the file keeps its length and only the directory text is
    // destroyed.
    FILE* f = std::fopen(folder.Native("CATS.CDX").c_str(), "r+b");
    std::fseek(f, 1024, SEEK_SET);  // the tag directory
    std::fputs("garbage garbage garbage", f);
    std::fclose(f);
  }
  int r = kError;
  auto table = Table::Open(folder.File("CATS.DBF"), OpenOptions(), &r);
  // A damaged index does not stop the table from opening; it opens without one, and only the
  // explicit OpenIndex reports the failure.
  ASSERT_TRUE(table);
  EXPECT_FALSE(table->HasIndex());
  EXPECT_NE(table->OpenIndex(), kOk);
  std::vector<TagDef> tags = {{"CAT_ID", "CAT_ID", "", false, false},
                              {"CATNAME", "UPPER(CAT_NAME)", ".NOT. DELETED()", false, false}};
  ASSERT_EQ(table->CreateIndex(tags), kOk);
  EXPECT_TRUE(table->HasIndex());
  table.reset();
  EXPECT_TRUE(CdxCheckTable(folder.File("CATS.DBF")).ok());
  // A tag that names a field the table lacks makes the index unusable.
  fs::remove(folder.Native("CATS.CDX"));
  table = Table::Open(folder.File("CATS.DBF"), OpenOptions(), &r);
  ASSERT_TRUE(table);
  // With the file gone the result is exactly kNoIndex, while for the damaged file above any
  // failure is accepted.
  EXPECT_EQ(table->OpenIndex(), kNoIndex);
  EXPECT_NE(table->CreateIndex({{"BAD", "NO_FIELD", "", false, false}}), kOk);
}

// --- A table shaped like the program's, against a model of its rows ------

const std::vector<FieldDef> kFields = {{"ROW_ID", kNumericField, 8, 0},
                                       {"CAT_ID", kNumericField, 6, 0},
                                       {"ROW_NAME", kCharacterField, 12, 0},
                                       {"ROW_DATE", kDateField, 8, 0},
                                       {"ROW_PTS", kNumericField, 6, 2}};

// A tag's place in this list is its number in ExpectedOrder and TagOrder, so a reordering must be
// carried over to the switch there. The first flag makes a tag unique, the second descending.
// Leading blanks and mixed upper and lower case in the expressions make the parser cope with both.
const std::vector<TagDef> kTags = {
    {"ROW_ID", "ROW_ID", " .not. deleted()", true, false, true},
    {"ROW_IDX", "                ROW_ID", "", false, false},
    {"CATNAME", "str(CAT_ID,8)+ROW_NAME+str(row_id,8)", ".not. deleted()", false, false},
    {"DATETI", "str(cat_id,8)+DTOS(ROW_DATE)+ROW_NAME", " .not. deleted()", false, false},
    {"ROW_NAME", "ROW_NAME", "", false, false},
    {"PTS", "ROW_PTS", "", false, true}};

// The row at index i stands for record i + 1. Appends go to the end and a pack removes deleted
// rows without changing the order, which keeps this true.
struct Row {
  int32_t id = 0;
  int32_t cat = 0;
  std::string name;
  std::string date;  // yyyyMMdd or 8 blanks
  double points = 0;
  bool deleted = false;
};

// Right-aligned in eight places like str(x,8): 3 becomes seven blanks and "3". As text, -1 still
// sorts before 0, because '-' comes before the digits.
std::string Str8(int32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "%8d", v);
  return text;
}

// Cuts or fills to exactly n characters, as a fixed-width character field holds its value.
std::string Pad(const std::string& s, size_t n) {
  std::string out = s.substr(0, n);
  out.resize(n, ' ');
  return out;
}

// Expected order of each tag, built from the model with plain text
// formatting (independent of the kit's expression evaluator).
std::vector<int32_t> ExpectedOrder(const std::vector<Row>& rows, int tag) {
  // Sorting pairs of key and record number puts rows with equal keys in record order.
  std::vector<std::pair<std::string, int32_t>> keyed;
  std::set<std::string> seen;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    const int32_t recno = static_cast<int32_t>(i + 1);
    std::string key;
    switch (tag) {
      case 0:
      case 1: {
        char text[32];
        // Adding 1e12 makes every number positive, and the zero-filled width of 20 makes text
        // order equal number order: 5 becomes 1000000000005.000000 and -1.5 would become
        // 0999999999998.500000.
        std::snprintf(text, sizeof text, "%020.6f", r.id + 1e12);  // numeric order
        key = text;
        break;
      }
      case 2:
        key = Str8(r.cat) + Pad(r.name, 12) + Str8(r.id);
        break;
      case 3:
        // A blank date sorts before every real one, since a blank is less than a digit.
        key = Str8(r.cat) + r.date + Pad(r.name, 12);
        break;
      case 4:
        key = Pad(r.name, 12);
        break;
      default: {
        char text[32];
        std::snprintf(text, sizeof text, "%020.6f", r.points + 1e12);
        key = text;
        break;
      }
    }
    // These three tags are filtered on deleted(); the other three keep their keys for deleted
    // rows.
    if ((tag == 0 || tag == 2 || tag == 3) && r.deleted) continue;
    keyed.push_back({key, recno});
  }
  std::sort(keyed.begin(), keyed.end());
  // The whole list is turned round, equal keys included: records 2 and 7 with the same points come
  // as 7, then 2.
  if (tag == 5) std::reverse(keyed.begin(), keyed.end());
  std::vector<int32_t> out;
  for (const auto& k : keyed) out.push_back(k.second);
  return out;
}

// Walks the tag from top to end and then selects -1, so the caller goes on without a chosen tag.
// The current row is lost, and callers must position the table again.
std::vector<int32_t> TagOrder(Table& table, int tag) {
  table.SelectTag(tag);
  std::vector<int32_t> out;
  for (int r = table.Top(); r == kOk && !table.Eof(); r = table.Skip(1))
    out.push_back(table.RecNo());
  table.SelectTag(-1);
  return out;
}

// Text that is no number counts as 0 steps, and the random test then runs no change at all.
long StepsFromEnv(long fallback) {
  const char* text = std::getenv("SKX_CDX_TABLE_STEPS");
  return text ? std::atol(text) : fallback;
}

// Fills the current record only. The caller positions the table first and flushes afterwards. The
// deleted mark is not touched.
void WriteRow(Table& table, const Row& row) {
  table.FieldByName("ROW_ID")->AssignInt(row.id);
  table.FieldByName("CAT_ID")->AssignInt(row.cat);
  table.FieldByName("ROW_NAME")->Assign(row.name);
  table.FieldByName("ROW_DATE")->Assign(row.date);
  table.FieldByName("ROW_PTS")->AssignDouble(row.points);
}

TEST(CdxTable, RandomChangesKeepEveryTagInStepWithTheRows) {
  TempFolder folder;
  const std::string path = folder.File("ROWS.DBF");
  int result = kError;
  auto table = Table::Create(path, kFields, kTags, &result);
  ASSERT_TRUE(table) << ResultText(result);
  std::vector<Row> rows;
  std::mt19937 rng(4242);
  const long steps = StepsFromEnv(1500);
  // The default 1500 steps give max(300, 75), so the full comparison runs every 300 steps; 250000
  // steps give one every 12500.
  const long every = std::max(300L, steps / 20);
  // A pack rewrites the whole table; long runs pack about as often as a
  // short one does in all.
  const unsigned pack_rarity = static_cast<unsigned>(std::max(1L, steps / 1500));
  // Chosen to strain key comparison: an empty name, names that begin with one another, a pair
  // differing only in case, and a byte above 127.
  static const char* names[] = {"", "Ann", "Anna", "B\xC4R", "Zoe", "anna", "Ann Lee"};
  // Ids are never handed out twice, even after a pack, so an append cannot clash in the unique
  // ROW_ID tag.
  int32_t next_id = 1;
  auto random_row = [&](int32_t id) {
    Row row;
    row.id = id;
    // Gives -1 to 2: few categories, hence many rows sharing a key prefix, and one negative value.
    row.cat = static_cast<int32_t>(rng() % 4) - 1;
    row.name = names[rng() % 7];
    // One date in five is blank. The others run over 2010 to 2029, months 01 to 09 and days 10 to
    // 19, so each is a real calendar date.
    row.date = rng() % 5 == 0
                   ? "        "
                   : "20" + std::to_string(10 + rng() % 20) + "0" + std::to_string(1 + rng() % 9) +
                         "1" + std::to_string(rng() % 10);
    row.points = static_cast<double>(static_cast<int>(rng() % 19999) - 9999) / 100;  // fits N(6,2)
    return row;
  };
  for (long step = 0; step < steps; ++step) {
    const unsigned op = rng() % 100;
    // Of 100 draws, 40 append, 30 rewrite, 12 delete, 3 may pack, 3 reopen, 4 try a duplicate id
    // and 8 seek. An empty table always appends, which keeps rng() % rows.size() below from
    // dividing by zero.
    if (op < 40 || rows.empty()) {
      ASSERT_EQ(table->AppendBlank(), kOk);
      rows.push_back(random_row(next_id++));
      WriteRow(*table, rows.back());
      ASSERT_EQ(table->Flush(), kOk);
    } else if (op < 70) {
      const size_t i = rng() % rows.size();
      ASSERT_EQ(table->Go(static_cast<int32_t>(i + 1)), kOk);
      // The row keeps its id, so the unique tag has no reason to refuse the flush. The new Row
      // starts as not deleted, so the old mark is carried over below.
      const Row row = random_row(rows[i].id);
      WriteRow(*table, row);
      ASSERT_EQ(table->Flush(), kOk);
      const bool deleted = rows[i].deleted;
      rows[i] = row;
      rows[i].deleted = deleted;
    } else if (op < 82) {
      // The row may be deleted already; a second Delete must succeed as well.
      const size_t i = rng() % rows.size();
      ASSERT_EQ(table->Go(static_cast<int32_t>(i + 1)), kOk);
      ASSERT_EQ(table->Delete(), kOk);
      rows[i].deleted = true;
    } else if (op < 85) {
      if (rng() % pack_rarity == 0) {
        ASSERT_EQ(table->Pack(), kOk);
        // remove_if keeps the order of the remaining rows, matching the record numbers after the
        // pack.
        rows.erase(std::remove_if(rows.begin(), rows.end(), [](const Row& r) { return r.deleted; }),
                   rows.end());
      }
    } else if (op < 88) {
      // The old table is closed before the same path is opened again, so the index is taken up
      // from disk.
      table.reset();
      OpenOptions options;
      options.id_tags = {"row_id"};
      table = Table::Open(path, options, &result);
      ASSERT_TRUE(table && table->HasIndex());
    } else if (op < 92) {
      // A unique id another live row holds is refused; the row keeps its values.
      const size_t i = rng() % rows.size();
      const size_t j = rng() % rows.size();
      // Both rows must be live: the ROW_ID tag leaves deleted rows out, so an id held by one of
      // them would cause no clash.
      if (i != j && !rows[i].deleted && !rows[j].deleted) {
        ASSERT_EQ(table->Go(static_cast<int32_t>(i + 1)), kOk);
        table->FieldByName("ROW_ID")->AssignInt(rows[j].id);
        ASSERT_EQ(table->Flush(), kUnique);
        ASSERT_EQ(table->FieldByName("ROW_ID")->Int(), rows[i].id);
      }
    } else {
      // Seek an id and a category prefix the way the program's lookups do.
      const Row& row = rows[rng() % rows.size()];
      ASSERT_EQ(table->SelectTag("ROW_ID"), kOk);
      const int r = table->Seek(Str8(row.id));
      if (row.deleted) {
        // Any result but kOk will do, since a missing id ends in kEof or kNotFound depending on
        // whether a higher key exists.
        ASSERT_NE(r, kOk);
      } else {
        ASSERT_EQ(r, kOk);
        ASSERT_EQ(table->FieldByName("ROW_ID")->Int(), row.id);
      }
      ASSERT_EQ(table->SelectTag("CATNAME"), kOk);
      // The eight characters are only the start of the 28-character key, so any live row of the
      // category is a match.
      const int c = table->Seek(Str8(row.cat));
      const bool any = std::any_of(rows.begin(), rows.end(),
                                   [&](const Row& x) { return !x.deleted && x.cat == row.cat; });
      ASSERT_EQ(c == kOk, any);
      table->SelectTag(-1);
    }
    // True after steps 299, 599 and so on by default, and always after the last one.
    if (step % every == every - 1 || step + 1 == steps) {
      for (int t = 0; t < static_cast<int>(kTags.size()); ++t) {
        std::vector<int32_t> want = ExpectedOrder(rows, t);
        ASSERT_EQ(TagOrder(*table, t), want)
            << "tag " << kTags[static_cast<size_t>(t)].name << " step " << step;
      }
      // The checker opens the files by path while this table stays open, so pending changes are
      // written first.
      EXPECT_EQ(table->Flush(), skx::xbase::kOk);
      const CdxCheckReport report = CdxCheckTable(path);
      for (const std::string& e : report.errors) ADD_FAILURE() << "step " << step << ": " << e;
      ASSERT_TRUE(report.ok());
    }
  }
}

TEST(CdxTable, DeletingWhileWalkingAFilteredTagVisitsEveryRowOnce) {
  TempFolder folder;
  int result = kError;
  auto table = Table::Create(folder.File("WALK.DBF"), kFields, kTags, &result);
  ASSERT_TRUE(table);
  // Only the last row is flushed by hand; each AppendBlank must write the row before it. The
  // categories 0, 1 and 2 get 100 rows each.
  for (int32_t id = 1; id <= 300; ++id) {
    EXPECT_EQ(table->AppendBlank(), skx::xbase::kOk);
    table->FieldByName("ROW_ID")->AssignInt(id);
    table->FieldByName("CAT_ID")->AssignInt(id % 3);
  }
  EXPECT_EQ(table->Flush(), skx::xbase::kOk);
  ASSERT_EQ(table->SelectTag("CATNAME"), kOk);
  std::set<int32_t> visited;
  // Delete takes the current key out of the filtered tag, so Skip(1) must go on from the place
  // where it stood, neither repeating nor passing over a row.
  for (int r = table->Top(); r == kOk && !table->Eof(); r = table->Skip(1)) {
    ASSERT_TRUE(visited.insert(table->RecNo()).second);
    ASSERT_EQ(table->Delete(), kOk);
  }
  EXPECT_EQ(visited.size(), 300u);
  EXPECT_EQ(table->Top(), kEof);
}

TEST(CdxTable, TwoProcessesAppendingKeepOneIndex) {
  TempFolder folder;
  const std::string path = folder.File("QUEUE.DBF");
  int result = kError;
  // The table is created and closed before the fork, so each child opens its own and shares no
  // file handle.
  Table::Create(path, kFields, kTags, &result).reset();
  ASSERT_EQ(result, kOk);
  const int per_process = 300;
  pid_t children[2];
  for (pid_t& child : children) {
    // A child leaves through _exit, so it neither runs the remaining tests nor removes the folder
    // the parent still uses. The codes 3, 4 and 5 tell whether opening, appending or flushing
    // failed.
    child = fork();
    if (child == 0) {
      int r = kError;
      auto table = Table::Open(path, OpenOptions(), &r);
      if (!table) _exit(3);
      for (int i = 0; i < per_process; ++i) {
        // The lock is held from reading the highest id until the new row is flushed. Otherwise
        // both processes could read 41 and both write 42, which the unique tag would refuse to one
        // of them.
        EXPECT_EQ(table->LockAppend(), skx::xbase::kOk);
        double highest = 0;
        EXPECT_EQ(table->MaxValue("ROW_ID", &highest), skx::xbase::kOk);
        if (table->AppendBlank() != kOk) _exit(4);
        table->FieldByName("ROW_ID")->AssignInt(static_cast<int32_t>(highest) + 1);
        table->FieldByName("ROW_NAME")->Assign(i % 2 ? "odd" : "even");
        const int w = table->Flush();
        EXPECT_EQ(table->UnlockAppend(), skx::xbase::kOk);
        if (w != kOk) _exit(5);
      }
      // _exit runs no destructors, so the table is closed by hand first.
      table.reset();
      _exit(0);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  const CdxCheckReport report = CdxCheckTable(path);
  for (const std::string& e : report.errors) ADD_FAILURE() << e;
  auto table = Table::Open(path, OpenOptions(), &result);
  ASSERT_TRUE(table);
  EXPECT_EQ(TagOrder(*table, 0).size(), static_cast<size_t>(2 * per_process));
  ASSERT_EQ(table->SelectTag("ROW_ID"), kOk);
  // With 300 rows from each process and no id used twice, the ids run from 1 to 600 and the last
  // must be found.
  EXPECT_EQ(table->SeekNumber(2 * per_process), kOk);
}

}  // namespace
}  // namespace skx::xbase
