// Six operations on one table of N rows (ID N(8), NAME C(30), CODE C(10),
// SCORE N(7,2), BORN D) with the tags STR(ID,8), UPPER(NAME) and
// CODE+STR(SCORE,7,2), in exclusive and in shared mode: append N rows with
// the index kept, reindex, N seeks, a walk of the NAME tag, N/10 updates of
// NAME, and 1,000 opens and closes. Every run builds the same rows from a
// fixed seed. Per operation it prints the median time of the runs and the
// reads, writes and lock calls the kit made (the counts of the median run),
// with the median processor time beside it (less bent by a busy machine).
//
//   xbase_six_bench [--rows N] [--runs R] [--opens K] [--mode exclusive|shared|both] [--dir DIR]
#include <optional>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/bench_folder.h"
#include "platform/os/paths.h"
#include "platform/xbase/field.h"
#include "platform/xbase/io_count.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace {

using Clock = std::chrono::steady_clock;
using skx::xbase::AccessMode;
using skx::xbase::IoCount;
using skx::xbase::KitIoCount;
using skx::xbase::kOk;
using skx::xbase::Table;

// RunOnce's samples, kOperationNames and the runs vectors in main are all indexed in this one
// order, so slot 3 is the NAME walk in each of them. A new operation needs its name, its slot and
// its Stop() at the same position.
constexpr int kOperations = 6;
const char* const kOperationNames[kOperations] = {"append+index", "reindex", "seeks",
                                                  "walk NAME",    "updates", "open+close"};

// An empty dir makes main create a temporary folder, which it removes at the end.
struct Settings {
  int rows = 100000;
  int runs = 5;
  int opens = 1000;
  std::vector<AccessMode> modes = {AccessMode::kExclusive, AccessMode::kShared};
  std::string dir;
};

struct Sample {
  double ms = 0;
  double cpu_ms = 0;  // this process's processor time: less bent by a busy machine
  IoCount io;
};

// A fixed-seed generator, the same on every machine and every run.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  // A linear congruential step, taken modulo 2^64 by unsigned wraparound. The top 31 bits are
  // returned because the low bits of such a generator repeat with short periods.
  uint32_t Next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<uint32_t>(state_ >> 33);
  }
  // Gives 0 to n - 1; n must not be 0, as the remainder would be undefined. The row count passed
  // here is at least 10, see ParseArgs.
  uint32_t Below(uint32_t n) { return Next() % n; }

 private:
  uint64_t state_;
};

const char* const kFamily[] = {"Novak", "Horvath", "Kovacs", "Szabo",    "Toth",     "Nagy",
                               "Varga", "Kiss",    "Molnar", "Nemeth",   "Farkas",   "Balogh",
                               "Papp",  "Lakatos", "Takacs", "Juhasz",   "Meszaros", "Olah",
                               "Simon", "Racz",    "Fekete", "Szilagyi", "Torok",    "Feher"};
const char* const kGiven[] = {"Anna",  "Eva",   "Zsofia",  "Petra", "Laura",  "Dora",
                              "Bence", "Mate",  "Levente", "Adam",  "Daniel", "Marton",
                              "Lili",  "Hanna", "Reka",    "Kata",  "Noemi",  "Gergo"};

// Each part is drawn in its own statement, which fixes the order of the draws. The longest result
// has 22 characters (8 + 1 + 7 + 1 + 5) and fits the 30 of NAME.
std::string NameText(Rng& rng) {
  std::string name = kFamily[rng.Below(std::size(kFamily))];
  name += ' ';
  name += kGiven[rng.Below(std::size(kGiven))];
  name += ' ';
  name += std::to_string(rng.Below(100000));
  return name;
}

// Looked up once per run, so that the timed loops do not pay for a search by name on each row.
// RunOnce uses the pointers only until it closes the table.
struct Fields {
  skx::xbase::Field* id;
  skx::xbase::Field* name;
  skx::xbase::Field* code;
  skx::xbase::Field* score;
  skx::xbase::Field* born;
};

Fields FieldsOf(Table& table) {
  return {table.FieldByName("ID"), table.FieldByName("NAME"), table.FieldByName("CODE"),
          table.FieldByName("SCORE"), table.FieldByName("BORN")};
}

bool Fill(const Fields& f, int id, Rng& rng) {
  char code[16];
  std::snprintf(code, sizeof code, "CLB%04u", rng.Below(600));
  char born[16];
  // Days stop at 28 so that the date exists in every month; years run from 1985 to 2009.
  std::snprintf(born, sizeof born, "%04u%02u%02u", 1985 + rng.Below(25), 1 + rng.Below(12),
                1 + rng.Below(28));
  return f.id->AssignInt(id) == kOk && f.name->Assign(NameText(rng)) == kOk &&
         f.code->Assign(code) == kOk &&
         f.score->AssignDouble(static_cast<double>(rng.Below(30000)) / 100.0) == kOk &&
         f.born->Assign(born) == kOk;
}

std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string a, b, c;
  in >> a >> b >> c;
  // When the file cannot be read, the three parts stay empty and only the two blanks are returned.
  return a + " " + b + " " + c;
}

// Processor time of the whole process, all threads included: 2 s and 500,000,000 ns give 2500 ms.
double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

class Timer {
 public:
  Timer() : io_(KitIoCount()), cpu_(CpuMs()), start_(Clock::now()) {}
  // The wall clock is read first, so that reading the other two counters does not add to the
  // measured time.
  Sample Stop() const {
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
    return {ms, CpuMs() - cpu_, KitIoCount() - io_};
  }

 private:
  // Members are initialised in the order declared here, so the wall clock must stay last: the time
  // then starts after the other two readings.
  IoCount io_;
  double cpu_;
  Clock::time_point start_;
};

// The result is false in every case, so a caller can report and leave in one return statement.
bool Fail(const char* what, int result) {
  std::fprintf(stderr, "xbase_six_bench: %s failed: %s\n", what, skx::xbase::ResultText(result));
  return false;
}

// One run of the six operations on a fresh table; false on a failure.
bool RunOnce(const Settings& s, AccessMode mode, const std::string& dir,
             Sample (&samples)[kOperations]) {
  // A missing file is no error for remove, so the first run passes here too.
  const std::string path = dir + "/SIX.DBF";
  std::filesystem::remove(skx::os::NativePath(path));
  std::filesystem::remove(skx::os::NativePath(dir + "/SIX.CDX"));
  int r = skx::xbase::kError;
  {
    // The tags exist before the first row, so the append loop bears the cost of keeping them. The
    // inner scope ends this handle before the table is opened in the mode to be measured.
    auto created = Table::Create(path,
                                 {{"ID", 'N', 8, 0},
                                  {"NAME", 'C', 30, 0},
                                  {"CODE", 'C', 10, 0},
                                  {"SCORE", 'N', 7, 2},
                                  {"BORN", 'D', 8, 0}},
                                 {{"ID", "STR(ID,8)", "", false, false},
                                  {"NAME", "UPPER(NAME)", "", false, false},
                                  {"CODESCORE", "CODE+STR(SCORE,7,2)", "", false, false}},
                                 &r);
    if (!created) return Fail("create", r);
    if ((r = created->Close()) != kOk) return Fail("close after create", r);
  }
  skx::xbase::OpenOptions options;
  options.mode = mode;
  auto table = Table::Open(path, options, &r);
  if (!table) return Fail("open", r);
  const Fields f = FieldsOf(*table);

  // The same seed for every run and both modes, so that their figures compare equal work.
  Rng rng(20260101);
  Timer append;
  for (int id = 1; id <= s.rows; ++id) {
    if ((r = table->AppendBlank()) != kOk) return Fail("append", r);
    // Fill tells only success or failure, so a general code stands for the field's own result.
    if (!Fill(f, id, rng)) return Fail("field write", skx::xbase::kBadValue);
  }
  // Flushed before Stop(), so that writes held back until now count towards the appends.
  if ((r = table->Flush()) != kOk) return Fail("flush after append", r);
  samples[0] = append.Stop();

  Timer reindex;
  if ((r = table->Reindex()) != kOk) return Fail("reindex", r);
  samples[1] = reindex.Stop();

  if ((r = table->SelectTag("ID")) != kOk) return Fail("select ID", r);
  Rng seek_rng(7);
  int found = 0;
  Timer seeks;
  for (int i = 0; i < s.rows; ++i) {
    char key[16];
    // STR(ID,8) pads on the left to eight characters, and the key must match it: 42 becomes six
    // blanks and "42".
    std::snprintf(key, sizeof key, "%8u", 1 + seek_rng.Below(static_cast<uint32_t>(s.rows)));
    found += table->Seek(key) == kOk;
  }
  samples[2] = seeks.Stop();
  // Every key drawn lies in 1 to rows and each of those IDs was appended, so a single miss means a
  // failed run.
  if (found != s.rows) return Fail("seek (a key was not found)", skx::xbase::kNotFound);

  if ((r = table->SelectTag("NAME")) != kOk) return Fail("select NAME", r);
  int walked = 0;
  Timer walk;
  // The loop ends on any result but kOk, be it the end of the table or an error; the count below
  // tells them apart.
  for (r = table->Top(); r == kOk; r = table->Skip(1)) ++walked;
  samples[3] = walk.Stop();
  if (walked != s.rows) return Fail("walk (rows missing)", r);

  if ((r = table->SelectTag(-1)) != kOk) return Fail("select record order", r);
  Rng update_rng(11);
  Timer updates;
  // A row may be drawn more than once. Only NAME changes, so the keys of the other two tags keep
  // their values.
  for (int i = 0; i < s.rows / 10; ++i) {
    const int32_t recno = 1 + static_cast<int32_t>(update_rng.Below(static_cast<uint32_t>(s.rows)));
    if ((r = table->Go(recno)) != kOk) return Fail("go", r);
    if ((r = f.name->Assign(NameText(update_rng))) != kOk) return Fail("name write", r);
  }
  if ((r = table->Flush()) != kOk) return Fail("flush after updates", r);
  samples[4] = updates.Stop();
  if ((r = table->Close()) != kOk) return Fail("close", r);
  table.reset();

  Timer opens;
  for (int i = 0; i < s.opens; ++i) {
    auto again = Table::Open(path, options, &r);
    if (!again) return Fail("reopen", r);
    if ((r = again->Close()) != kOk) return Fail("close after reopen", r);
  }
  samples[5] = opens.Stop();
  return true;
}

// The median run by time, and the median processor time on its own.
Sample Median(std::vector<Sample> runs) {
  std::sort(runs.begin(), runs.end(),
            [](const Sample& a, const Sample& b) { return a.cpu_ms < b.cpu_ms; });
  const double cpu_ms = runs[runs.size() / 2].cpu_ms;
  std::sort(runs.begin(), runs.end(), [](const Sample& a, const Sample& b) { return a.ms < b.ms; });
  Sample median = runs[runs.size() / 2];
  median.cpu_ms = cpu_ms;
  return median;
}

bool ParseArgs(int argc, char** argv, Settings* s) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool has_value = i + 1 < argc;
    if (a == "--rows" && has_value) {
      // Text that is no number reads as 0 and is raised to the minimum. Ten rows are the least
      // that still give one update, as RunOnce makes rows / 10 of them.
      s->rows = std::max(10, std::atoi(argv[++i]));
    } else if (a == "--runs" && has_value) {
      s->runs = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--opens" && has_value) {
      s->opens = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--dir" && has_value) {
      s->dir = argv[++i];
    } else if (a == "--mode" && has_value) {
      const std::string m = argv[++i];
      if (m == "exclusive")
        s->modes = {AccessMode::kExclusive};
      else if (m == "shared")
        s->modes = {AccessMode::kShared};
      else if (m != "both")
        return false;
    } else {
      // Also reached when a known option comes last without its value.
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Settings s;
  if (!ParseArgs(argc, argv, &s)) {
    std::fprintf(stderr,
                 "usage: xbase_six_bench [--rows N] [--runs R] [--opens K] "
                 "[--mode exclusive|shared|both] [--dir DIR]\n");
    return 2;
  }
  const bool own_dir = s.dir.empty();
  if (own_dir) {
    std::string pattern = (std::filesystem::temp_directory_path() / "skx-six-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs the string's own buffer.
    if (!::mkdtemp(pattern.data())) return 2;
    s.dir = pattern;
  }
  s.dir = skx::bench::ProgramFolder(s.dir);
  if (s.dir.empty()) return 2;
  std::printf("rows %d, runs %d, opens %d; load average at start %s\n", s.rows, s.runs, s.opens,
              LoadAverage().c_str());
  std::printf("%-10s %-13s %11s %11s %10s %10s %10s\n", "mode", "operation", "median ms", "cpu ms",
              "reads", "writes", "locks");
  int status = 0;
  for (const AccessMode mode : s.modes) {
    std::vector<Sample> runs[kOperations];
    for (int run = 0; run < s.runs && status == 0; ++run) {
      Sample samples[kOperations];
      if (!RunOnce(s, mode, s.dir, samples)) status = 1;
      // A failed run adds its incomplete samples too, but the break below leaves before they could
      // be printed.
      for (int op = 0; op < kOperations; ++op) runs[op].push_back(samples[op]);
    }
    // Leaves only the loop over the modes, so the temporary folder is still removed and the exit
    // code is 1.
    if (status != 0) break;
    for (int op = 0; op < kOperations; ++op) {
      const Sample m = Median(runs[op]);
      std::printf("%-10s %-13s %11.1f %11.1f %10ju %10ju %10ju\n",
                  mode == AccessMode::kExclusive ? "exclusive" : "shared", kOperationNames[op],
                  m.ms, m.cpu_ms, static_cast<uintmax_t>(m.io.reads),
                  static_cast<uintmax_t>(m.io.writes), static_cast<uintmax_t>(m.io.locks));
    }
  }
  std::printf("load average at end %s\n", LoadAverage().c_str());
  // A folder given with --dir stays, with the SIX table of the last run in it.
  if (own_dir) std::filesystem::remove_all(skx::os::NativePath(s.dir));
  return status;
}
