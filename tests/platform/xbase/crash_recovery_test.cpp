// Writers killed before each of their file writes in turn, as kill -9 or a
// crash would stop them: the next open puts the table right, so that the
// check finds nothing, every row reported written is there once and no
// blank row is left.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/file.h"
#include "platform/xbase/cdx_table_check.h"
#include "platform/xbase/io_count.h"
#include "platform/xbase/notice.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "support/temp_folder.h"

namespace skx::xbase {
namespace {

namespace fs = std::filesystem;
using support::TempFolder;

const std::vector<FieldDef> kFields = {{"ID", 'N', 8, 0}, {"NAME", 'C', 12, 0}, {"PTS", 'N', 6, 0}};
// An id tag, a filtered and an unfiltered tag, as the program's tables and
// other programs' tables have them.
const std::vector<TagDef> kTags = {{"ID", "ID", ".not. deleted()", true, false, true},
                                   {"NAME", "NAME", ".not. deleted()", false, false},
                                   {"PTS", "PTS", "", false, true}};
constexpr int kSeedRows = 40;

std::vector<std::string>& Notices() {
  static std::vector<std::string> notices;
  return notices;
}

OpenOptions Options(AccessMode mode) {
  OpenOptions options;
  options.mode = mode;
  options.id_tags = {"ID"};
  return options;
}

void Seed(const std::string& path) {
  int result = kError;
  auto table = Table::Create(path, kFields, kTags, &result);
  ASSERT_TRUE(table);
  for (int id = 1; id <= kSeedRows; ++id) {
    ASSERT_EQ(table->AppendBlank(), kOk);
    ASSERT_EQ(table->FieldByName("ID")->AssignInt(id), kOk);
    ASSERT_EQ(table->FieldByName("NAME")->Assign("seed " + std::to_string(id)), kOk);
    ASSERT_EQ(table->FieldByName("PTS")->AssignInt(id * 7 % 13), kOk);
  }
  ASSERT_EQ(table->Close(), kOk);
}

// What the writer does: three rows appended and written, one row changed
// and one deleted, each flushed and then reported ("+id", "~id", "-id") on
// `report`.
[[noreturn]] void Writer(const std::string& path, AccessMode mode, uint64_t kill_before,
                         FILE* report) {
  KillBeforeKitWrite(kill_before);
  int result = kError;
  auto table = Table::Open(path, Options(mode), &result);
  if (!table) _exit(3);
  const auto done = [&](char what, int id) {
    std::fprintf(report, "%c%d\n", what, id);
    std::fflush(report);
  };
  for (int id = kSeedRows + 1; id <= kSeedRows + 3; ++id) {
    if (table->AppendBlank() != kOk) _exit(4);
    (void)table->FieldByName("ID")->AssignInt(id);
    (void)table->FieldByName("NAME")->Assign("new " + std::to_string(id));
    (void)table->FieldByName("PTS")->AssignInt(id % 5);
    if (table->Flush() != kOk) _exit(5);
    done('+', id);
  }
  if (table->SelectTag("ID") != kOk || table->SeekNumber(5) != kOk) _exit(6);
  (void)table->FieldByName("NAME")->Assign("changed");
  if (table->Flush() != kOk) _exit(7);
  done('~', 5);
  if (table->SeekNumber(9) != kOk || table->Delete() != kOk || table->Flush() != kOk) _exit(8);
  done('-', 9);
  if (table->Close() != kOk) _exit(9);
  _exit(0);
}

struct Outcome {
  bool finished = false;              // the writer ran to its end
  std::vector<std::string> reported;  // what it said it had written
};

Outcome RunWriter(const std::string& path, AccessMode mode, uint64_t kill_before) {
  int pipe_ends[2];
  EXPECT_EQ(pipe(pipe_ends), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    Writer(path, mode, kill_before, fdopen(pipe_ends[1], "w"));
  }
  close(pipe_ends[1]);
  Outcome outcome;
  FILE* in = fdopen(pipe_ends[0], "r");
  char line[64];
  while (std::fgets(line, sizeof line, in))
    outcome.reported.emplace_back(line, strcspn(line, "\n"));
  std::fclose(in);
  int status = 0;
  waitpid(child, &status, 0);
  outcome.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  EXPECT_TRUE(outcome.finished || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL))
      << "the writer failed by itself at write " << kill_before << ", status " << status;
  return outcome;
}

// Opens the table as the program does, then checks it against what the
// writer reported.
void ExpectSound(const std::string& path, const Outcome& outcome, const std::string& point) {
  SCOPED_TRACE(point);
  int result = kError;
  auto table = Table::Open(path, Options(AccessMode::kShared), &result);
  ASSERT_TRUE(table) << ResultText(result);
  ASSERT_TRUE(table->HasIndex());
  std::map<int, int> ids;  // id -> rows with it, deleted ones left out
  std::map<int, std::string> names;
  ASSERT_EQ(table->SelectTag(-1), kOk);
  for (int r = table->Top(); r == kOk && !table->Eof(); r = table->Skip(1)) {
    if (table->Deleted()) continue;
    const int id = table->FieldByName("ID")->Int();
    EXPECT_NE(id, 0) << "blank row " << table->RecNo();
    ++ids[id];
    names[id] = table->FieldByName("NAME")->Str();
  }
  for (const auto& [id, rows] : ids) EXPECT_EQ(rows, 1) << "id " << id;
  for (const std::string& done : outcome.reported) {
    const int id = std::stoi(done.substr(1));
    if (done[0] == '+') {
      EXPECT_EQ(ids.count(id), 1u) << "reported row " << id << " lost";
    } else if (done[0] == '~') {
      EXPECT_EQ(names[id].substr(0, 7), "changed");
    } else if (done[0] == '-') {
      EXPECT_EQ(ids.count(id), 0u) << "reported deletion of " << id;
    }
  }
  // Every seed row not deleted is found through the id tag.
  ASSERT_EQ(table->SelectTag("ID"), kOk);
  for (int id = 1; id <= kSeedRows; ++id) {
    if (ids.count(id)) {
      EXPECT_EQ(table->SeekNumber(id), kOk) << "id " << id;
    }
  }
  ASSERT_EQ(table->Close(), kOk);
  const CdxCheckReport report = CdxCheckTable(path);
  for (const std::string& e : report.errors) ADD_FAILURE() << e;
}

class CrashRecovery : public ::testing::TestWithParam<AccessMode> {
 protected:
  void SetUp() override {
    Notices().clear();
    SetNoticeHook([](const std::string& text) { Notices().push_back(text); });
  }
  void TearDown() override { SetNoticeHook(nullptr); }
};

TEST_P(CrashRecovery, KilledBeforeEachWriteTheNextOpenLeavesASoundTable) {
  TempFolder seed;
  Seed(seed.File("ROWS.DBF"));
  int recovered = 0;
  uint64_t point = 1;
  for (; point < 400; ++point) {
    TempFolder folder;
    for (const char* file : {"ROWS.DBF", "ROWS.CDX"})
      fs::copy_file(seed.Native(file), folder.Native(file));
    const std::string path = folder.File("ROWS.DBF");
    const Outcome outcome = RunWriter(path, GetParam(), point);
    const size_t notices = Notices().size();
    ExpectSound(path, outcome, "killed before write " + std::to_string(point));
    if (Notices().size() > notices) {
      ++recovered;
      // One line, naming the table.
      EXPECT_EQ(Notices().size(), notices + 1);
      EXPECT_NE(Notices().back().find("ROWS.DBF"), std::string::npos) << Notices().back();
    }
    if (outcome.finished) break;
    if (HasFailure()) break;
  }
  EXPECT_LT(point, 400u) << "the writer never finished";
  EXPECT_GT(recovered, 0) << "no kill left anything to put right";
}

// A writer that runs out of disk space part way through its appends, at
// each level of free space in turn, goes on once there is room again and
// ends: the next open puts the table and its index right, every row
// reported written is there once, and appending works.
TEST_P(CrashRecovery, AFullDiskAtEachLevelLeavesATableTheNextOpenPutsRight) {
  TempFolder seed;
  Seed(seed.File("ROWS.DBF"));
  int failed = 0;
  for (long long room = 0; room < 12000; room += 97) {
    TempFolder folder;
    for (const char* file : {"ROWS.DBF", "ROWS.CDX"})
      fs::copy_file(seed.Native(file), folder.Native(file));
    const std::string path = folder.File("ROWS.DBF");
    Outcome outcome;
    {
      int result = kError;
      auto table = Table::Open(path, Options(GetParam()), &result);
      ASSERT_TRUE(table);
      bool failing = false;
      os::LimitFreeSpace(room);
      for (int id = kSeedRows + 1; id <= kSeedRows + 320; ++id) {
        // The room comes back for the last rows.
        if (id == kSeedRows + 301) os::LimitFreeSpace(-1);
        if (table->AppendBlank() != kOk) {
          failing = true;
          continue;
        }
        (void)table->FieldByName("ID")->AssignInt(id);
        (void)table->FieldByName("NAME")->Assign("new " + std::to_string(id));
        if (table->Flush() != kOk) {
          failing = true;
          continue;
        }
        outcome.reported.push_back("+" + std::to_string(id));
      }
      os::LimitFreeSpace(-1);
      (void)table->Close();
      failed += failing;
    }
    ExpectSound(path, outcome, "room for " + std::to_string(room) + " bytes");
    int result = kError;
    auto table = Table::Open(path, Options(GetParam()), &result);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->AppendBlank(), kOk);
    ASSERT_EQ(table->FieldByName("ID")->AssignInt(999), kOk);
    ASSERT_EQ(table->Flush(), kOk) << "room for " << room;
    ASSERT_EQ(table->SelectTag("ID"), kOk);
    EXPECT_EQ(table->SeekNumber(999), kOk);
    ASSERT_EQ(table->Close(), kOk);
    if (HasFailure()) break;
  }
  EXPECT_GT(failed, 0) << "no level of room made a write fail";
}

INSTANTIATE_TEST_SUITE_P(Modes, CrashRecovery,
                         ::testing::Values(AccessMode::kShared, AccessMode::kExclusive),
                         [](const ::testing::TestParamInfo<AccessMode>& info) {
                           return info.param == AccessMode::kShared ? "Shared" : "Exclusive";
                         });

}  // namespace
}  // namespace skx::xbase
