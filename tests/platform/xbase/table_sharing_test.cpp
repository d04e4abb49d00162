// Several contexts on one table: writers in other processes and threads
// appending with ids from the highest id, and a reader watching them.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <set>
#include <thread>

#include "dbf_test_support.h"
#include "platform/xbase/cdx_table_check.h"
#include "platform/xbase/io_count.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "support/temp_folder.h"

namespace skx::xbase {
namespace {

using support::TempFolder;

constexpr int kTextWidth = 200;

std::unique_ptr<Table> Open(const std::string& path) {
  int result = kError;
  return Table::Open(path, {}, &result);
}

void CreateQueue(const std::string& path) {
  int result = kError;
  auto table = Table::Create(
      path, {{"ID", 'N', 8, 0}, {"TEXT", 'C', kTextWidth, 0}, {"CHECK", 'N', 8, 0}}, {}, &result);
  ASSERT_EQ(result, kOk);
}

// What a row holds once written: every byte of TEXT and CHECK follow the id.
std::string TextOf(int id) { return std::string(kTextWidth, static_cast<char>('A' + id % 26)); }

// Appends `rows` rows, each with the next id. 0 when all went well.
int AppendRows(const std::string& path, int rows) {
  auto table = Open(path);
  if (!table) return 10;
  for (int i = 0; i < rows; ++i) {
    if (table->LockAppend() != kOk) return 11;
    double last = 0;
    int r = table->MaxValue("ID", &last);
    if (r != kOk && r != kEof) return 12;
    int id = static_cast<int>(last) + 1;
    if (table->AppendBlank() != kOk) return 13;
    table->FieldByName("ID")->AssignInt(id);
    table->FieldByName("TEXT")->Assign(TextOf(id));
    table->FieldByName("CHECK")->AssignInt(id * 3);
    if (table->Flush() != kOk) return 14;
    if (table->UnlockAppend() != kOk) return 15;
  }
  return table->Close() == kOk ? 0 : 16;
}

// Reads while others write, until `expected` rows are there. A row is
// either still blank (appended, not yet written) or whole; the count never
// names a row that cannot be read, and never shrinks.
int WatchRows(const std::string& path, int expected) {
  auto table = Open(path);
  if (!table) return 20;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int32_t last_count = 0;
  int32_t checked = 0;
  while (checked < expected) {
    if (std::chrono::steady_clock::now() > deadline) return 21;
    int32_t count = table->RecordCount();
    if (count < last_count) return 22;
    last_count = count;
    for (int32_t recno = std::max<int32_t>(1, checked - 5); recno <= count; ++recno) {
      if (table->Go(recno) != kOk) return 23;
      std::string text = table->FieldByName("TEXT")->Str();
      int id = table->FieldByName("ID")->Int();
      std::string check = table->FieldByName("CHECK")->Str();
      if (id == 0) {
        if (text != std::string(kTextWidth, ' ') || check != "        ") return 24;
        break;  // not written yet: look again later
      }
      if (text != TextOf(id) || table->FieldByName("CHECK")->Int() != id * 3) return 25;
      checked = std::max(checked, recno);
    }
  }
  return 0;
}

void ExpectDistinctIds(const std::string& path, int rows) {
  auto table = Open(path);
  ASSERT_TRUE(table);
  ASSERT_EQ(table->RecordCount(), rows);
  std::set<int> ids;
  for (int r = table->Top(); r == kOk; r = table->Skip()) {
    int id = table->FieldByName("ID")->Int();
    ids.insert(id);
    EXPECT_EQ(table->FieldByName("TEXT")->Str(), TextOf(id));
  }
  EXPECT_EQ(static_cast<int>(ids.size()), rows);
  EXPECT_EQ(*ids.begin(), 1);
  EXPECT_EQ(*ids.rbegin(), rows);
}

pid_t Spawn(const std::function<int()>& work) {
  pid_t pid = fork();
  if (pid == 0) _exit(work());
  return pid;
}

int ExitCode(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST(TableSharing, TwoProcessesAppendWhileAThirdReads) {
  TempFolder folder;
  std::string path = folder.File("OQU.DBF");
  CreateQueue(path);
  const int rows = 1000;
  pid_t reader = Spawn([&] { return WatchRows(path, 2 * rows); });
  pid_t first = Spawn([&] { return AppendRows(path, rows); });
  pid_t second = Spawn([&] { return AppendRows(path, rows); });
  EXPECT_EQ(ExitCode(first), 0);
  EXPECT_EQ(ExitCode(second), 0);
  EXPECT_EQ(ExitCode(reader), 0);
  ExpectDistinctIds(path, 2 * rows);
}

TEST(TableSharing, TwoThreadsWithContextsOfTheirOwn) {
  TempFolder folder;
  std::string path = folder.File("OQUS.DBF");
  CreateQueue(path);
  const int rows = 300;
  int a = -1, b = -1;
  std::thread first([&] { a = AppendRows(path, rows); });
  std::thread second([&] { b = AppendRows(path, rows); });
  first.join();
  second.join();
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  ExpectDistinctIds(path, 2 * rows);
}

TEST(TableSharing, ExclusiveAndDenyWriteModesKeepWritersOut) {
  TempFolder folder;
  std::string path = folder.File("T.DBF");
  CreateQueue(path);
  ASSERT_EQ(AppendRows(path, 2), 0);

  // While one context denies writing, another still reads; its write waits
  // until the first context is closed.
  OpenOptions deny;
  deny.mode = AccessMode::kDenyWrite;
  int result = kError;
  auto holder = Table::Open(path, deny, &result);
  ASSERT_TRUE(holder);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t writer = Spawn([&] {
    auto t = Open(path);
    if (!t || t->Go(2) != kOk || t->FieldByName("TEXT")->Str() != TextOf(2)) return 1;
    t->FieldByName("CHECK")->AssignInt(-1);
    char go = 1;
    if (write(ready[1], &go, 1) != 1) return 3;
    return t->Flush() == kOk ? 0 : 2;
  });
  // The writer has read the row and is about to write it.
  char go = 0;
  ASSERT_EQ(read(ready[0], &go, 1), 1);
  close(ready[0]);
  close(ready[1]);
  ASSERT_EQ(holder->Go(2), kOk);
  EXPECT_EQ(holder->FieldByName("CHECK")->Int(), 6) << "the writer must still wait";
  EXPECT_EQ(holder->Close(), skx::xbase::kOk);
  EXPECT_EQ(ExitCode(writer), 0);
  auto check = Open(path);
  check->Go(2);
  EXPECT_EQ(check->FieldByName("CHECK")->Int(), -1);
}

// A queue table with a tag in descending id order, so that a walk through
// the tag reaches the rows out of record order.
std::string CreateIndexedQueue(const TempFolder& folder, int rows) {
  const std::string path = folder.File("IQU.DBF");
  int result = kError;
  auto table = Table::Create(path, {{"ID", 'N', 8, 0}, {"TEXT", 'C', kTextWidth, 0}},
                             {{"BYID", "ID", "", false, true}}, &result);
  EXPECT_EQ(result, kOk);
  for (int id = 1; table && id <= rows; ++id) {
    EXPECT_EQ(table->AppendBlank(), kOk);
    table->FieldByName("ID")->AssignInt(id);
    table->FieldByName("TEXT")->Assign(TextOf(id));
  }
  EXPECT_EQ(table->Close(), kOk);
  return path;
}

// The ids and texts a walk through the tag finds, "id:letter" each.
std::string WalkTag(Table& table) {
  std::string seen;
  for (int r = table.Top(); r == kOk; r = table.Skip()) {
    const int id = table.FieldByName("ID")->Int();
    seen += std::to_string(id) + ":" + table.FieldByName("TEXT")->Str().substr(0, 1) + " ";
  }
  return seen;
}

TEST(TableSharing, AReadRunLocksTheIndexOnceAndReadsRowsInBlocks) {
  TempFolder folder;
  const int rows = 500;
  const std::string path = CreateIndexedQueue(folder, rows);
  auto reader = Open(path);
  ASSERT_TRUE(reader);
  ASSERT_EQ(reader->SelectTag("BYID"), kOk);
  const std::string row_by_row = WalkTag(*reader);
  const IoCount before = KitIoCount();
  std::string in_run;
  {
    ReadRun run(*reader);
    ReadRun nested(*reader);
    in_run = WalkTag(*reader);
  }
  const IoCount cost = KitIoCount() - before;
  EXPECT_EQ(in_run, row_by_row);
  EXPECT_EQ(in_run.substr(0, 6), "500:G ");
  EXPECT_EQ(cost.locks, 2u) << "one lock and one unlock for the whole walk";
  EXPECT_LT(cost.reads, 20u) << "rows come in blocks, not one by one";
  EXPECT_EQ(cost.writes, 0u);
}

TEST(TableSharing, AReadRunSeesEarlierChangesAndKeepsWritersWaiting) {
  TempFolder folder;
  const std::string path = CreateIndexedQueue(folder, 40);
  auto reader = Open(path);
  ASSERT_TRUE(reader);
  ASSERT_EQ(reader->SelectTag("BYID"), kOk);
  {
    ReadRun run(*reader);  // the rows go into the run's blocks
    WalkTag(*reader);
  }
  // Another context changes a row's text and another row's key between two
  // runs: the next run reads both.
  auto writer = Open(path);
  ASSERT_TRUE(writer);
  ASSERT_EQ(writer->Go(7), kOk);
  writer->FieldByName("TEXT")->Assign("changed");
  ASSERT_EQ(writer->Go(8), kOk);
  writer->FieldByName("ID")->AssignInt(99);
  ASSERT_EQ(writer->Flush(), kOk);
  {
    ReadRun run(*reader);
    const std::string seen = WalkTag(*reader);
    EXPECT_EQ(seen.substr(0, 5), "99:I ");
    EXPECT_NE(seen.find("7:c "), std::string::npos) << seen;
    EXPECT_EQ(seen.find(" 8:"), std::string::npos) << seen;
  }

  // While a run lasts, a writer of another context waits for its end, and
  // this context's own writes are refused.
  std::atomic<bool> writing{false}, written{false};
  std::thread other;
  {
    ReadRun run(*reader);
    EXPECT_EQ(reader->Top(), kOk);
    other = std::thread([&] {
      auto t = Open(path);
      writing = true;  // (also when it fails, so that the walk goes on)
      if (!t || t->Go(9) != kOk) return;
      t->FieldByName("TEXT")->Assign("late");
      if (t->Flush() == kOk) written = true;
    });
    while (!writing) std::this_thread::yield();
    const std::string during = WalkTag(*reader);
    EXPECT_FALSE(written) << "the writer must wait for the run";
    EXPECT_NE(during.find("9:J "), std::string::npos) << during;
    EXPECT_EQ(reader->Go(10), kOk);
    reader->FieldByName("TEXT")->Assign("mine");
    EXPECT_EQ(reader->Flush(), kError);
    EXPECT_FALSE(written);
  }
  other.join();
  EXPECT_TRUE(written);
  const std::string after = WalkTag(*reader);
  EXPECT_NE(after.find("9:l "), std::string::npos) << after;
  EXPECT_NE(after.find("10:K "), std::string::npos) << after;
}

// A shared append writes the row and the count under the header's lock
// alone; its keys go in once, with its values, when it is written. Others
// count the row at once and find it through the tag from then on.
TEST(TableSharing, AnAppendedRowsKeysGoInOnceWithItsValues) {
  TempFolder folder;
  const std::string path = CreateIndexedQueue(folder, 10);
  auto writer = Open(path);
  auto other = Open(path);
  ASSERT_TRUE(writer && other);
  ASSERT_EQ(other->SelectTag("BYID"), kOk);
  IoCount before = KitIoCount();
  ASSERT_EQ(writer->AppendBlank(), kOk);
  IoCount cost = KitIoCount() - before;
  EXPECT_EQ(cost.locks, 2u);
  EXPECT_EQ(cost.writes, 2u) << "the row with the end-of-file mark, and the count";
  EXPECT_EQ(other->RecordCount(), 11);
  writer->FieldByName("ID")->AssignInt(42);
  writer->FieldByName("TEXT")->Assign("xyz");
  before = KitIoCount();
  ASSERT_EQ(writer->Flush(), kOk);
  cost = KitIoCount() - before;
  EXPECT_EQ(cost.locks, 4u) << "the row's lock and the index's, once each";
  EXPECT_EQ(WalkTag(*other).substr(0, 8), "42:x 10:");

  // Another context writes the row before its appender does: the
  // appender's values replace the other's keys.
  ASSERT_EQ(writer->AppendBlank(), kOk);
  ASSERT_EQ(writer->RecNo(), 12);
  ASSERT_EQ(other->SelectTag(-1), kOk);
  ASSERT_EQ(other->Go(12), kOk);
  other->FieldByName("ID")->AssignInt(77);
  other->FieldByName("TEXT")->Assign("other");
  ASSERT_EQ(other->Flush(), kOk);
  writer->FieldByName("ID")->AssignInt(43);
  writer->FieldByName("TEXT")->Assign("mine");
  ASSERT_EQ(writer->Flush(), kOk);
  ASSERT_EQ(other->SelectTag("BYID"), kOk);
  EXPECT_EQ(WalkTag(*other).substr(0, 13), "43:m 42:x 10:");

  // While a read run of its own holds the index, an append is refused
  // before anything is written; an append left pending when a run begins
  // gets its keys first.
  {
    ReadRun run(*writer);
    EXPECT_EQ(writer->AppendBlank(), kError);
  }
  EXPECT_EQ(other->RecordCount(), 12);
  ASSERT_EQ(writer->AppendBlank(), kOk);
  writer->FieldByName("ID")->AssignInt(44);
  ASSERT_EQ(writer->SelectTag("BYID"), kOk);
  {
    ReadRun run(*writer);
    EXPECT_EQ(WalkTag(*writer).substr(0, 8), "44:  43:") << "blank text, then row 12";
  }

  // An update reads the row again for its old keys only when another
  // context changed the index since the row was read.
  ASSERT_EQ(writer->SelectTag(-1), kOk);
  ASSERT_EQ(writer->Go(3), kOk);
  writer->FieldByName("TEXT")->Assign("quiet");
  before = KitIoCount();
  ASSERT_EQ(writer->Flush(), kOk);
  cost = KitIoCount() - before;
  EXPECT_EQ(cost.reads, 1u) << "the index's change counter, not the row";
  ASSERT_EQ(writer->Go(4), kOk);
  ASSERT_EQ(other->SelectTag(-1), kOk);
  ASSERT_EQ(other->Go(4), kOk);
  other->FieldByName("ID")->AssignInt(400);
  ASSERT_EQ(other->Flush(), kOk);
  // The writer locks the index once more (and learns of the change) before
  // it writes: the row it read is older than that lock.
  ASSERT_EQ(writer->SelectTag("BYID"), kOk);
  (void)writer->Position();
  writer->FieldByName("TEXT")->Assign("late");
  ASSERT_EQ(writer->Flush(), kOk);  // ID 4 as it read it, over the other's 400
  ASSERT_EQ(other->SelectTag("BYID"), kOk);
  const std::string walk = WalkTag(*other);
  EXPECT_EQ(walk.find("400:"), std::string::npos) << walk;
  EXPECT_NE(walk.find(" 4:l 3:q "), std::string::npos) << walk;

  ASSERT_EQ(writer->Close(), kOk);
  ASSERT_EQ(other->Close(), kOk);
  const CdxCheckReport report = CdxCheckTable(path);
  for (const std::string& e : report.errors) ADD_FAILURE() << e;
}

// A row another context's pack took away is gone for a context that counted
// it before, and rows appended after the pack are found again: moving to a
// row reads the count only beyond the highest count read so far.
TEST(TableSharing, MovesAfterAnotherContextsPackSeeTheNewCount) {
  TempFolder folder;
  const std::string path = CreateIndexedQueue(folder, 10);
  auto reader = Open(path);
  auto packer = Open(path);
  ASSERT_TRUE(reader && packer);
  ASSERT_EQ(reader->Go(10), kOk);
  IoCount before = KitIoCount();
  ASSERT_EQ(reader->Go(9), kOk);
  EXPECT_EQ((KitIoCount() - before).reads, 1u) << "the row, not the count";

  for (int32_t recno = 6; recno <= 10; ++recno) {
    ASSERT_EQ(packer->Go(recno), kOk);
    ASSERT_EQ(packer->Delete(), kOk);
  }
  ASSERT_EQ(packer->Pack(), kOk);
  EXPECT_EQ(reader->Go(8), kEof);
  EXPECT_EQ(reader->Go(5), kOk);
  EXPECT_EQ(reader->FieldByName("ID")->Int(), 5);

  ASSERT_EQ(packer->AppendBlank(), kOk);
  packer->FieldByName("ID")->AssignInt(60);
  ASSERT_EQ(packer->Flush(), kOk);
  ASSERT_EQ(reader->Go(6), kOk);
  EXPECT_EQ(reader->FieldByName("ID")->Int(), 60);
  EXPECT_EQ(reader->Go(7), kEof);

  // Opening reads the first row under the index's read lock it read the
  // tags under; the third lock call holds the table in use.
  before = KitIoCount();
  auto third = Open(path);
  ASSERT_TRUE(third);
  EXPECT_EQ((KitIoCount() - before).locks, 3u);
  EXPECT_EQ(third->FieldByName("ID")->Int(), 1);

  // A move that writes the row reads the next one under the index's lock
  // it wrote under: the row's lock and the index's, once each.
  ASSERT_EQ(third->Go(2), kOk);
  third->FieldByName("TEXT")->Assign("moved");
  before = KitIoCount();
  ASSERT_EQ(third->Go(3), kOk);
  EXPECT_EQ((KitIoCount() - before).locks, 4u);
  EXPECT_EQ(third->FieldByName("ID")->Int(), 3);
  EXPECT_EQ(third->Go(7), kEof) << "beyond the count, under the index's lock as well";
  ASSERT_EQ(reader->Go(2), kOk);
  EXPECT_EQ(reader->FieldByName("TEXT")->Str().substr(0, 5), "moved");
}

// A program that serves a table alone asks whether anybody else has it open
// (another process's context holds the same lock as a second one here).
TEST(TableSharing, OpenElsewhereSeesEveryOtherContext) {
  TempFolder dir;
  const std::string path = dir.File("q.dbf");
  CreateQueue(path);
  auto first = Open(path);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->OpenElsewhere());
  {
    auto second = Open(path);
    ASSERT_TRUE(second);
    EXPECT_TRUE(first->OpenElsewhere());
  }
  EXPECT_FALSE(first->OpenElsewhere());
}

}  // namespace
}  // namespace skx::xbase
