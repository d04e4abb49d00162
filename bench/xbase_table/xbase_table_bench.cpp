// Cost of appending rows to a table shaped like the performance table (1089
// fields, 11,872-byte rows) with every field written, and of reading them
// back field by field. Each quarter of the rows is timed on its own: equal
// quarters mean the cost grows linearly with the table.
//
//   xbase_table_bench [--rows N] [--tags] [--dir DIR]
#include <optional>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/bench_folder.h"
#include "platform/os/paths.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace {

using Clock = std::chrono::steady_clock;
using skx::xbase::FieldDef;
using skx::xbase::Table;

// The widths add up to 3 * 8 + 987 * 11 + 99 * 10 = 11,871 bytes; the deletion flag byte that
// xBase keeps in front of each row makes it 11,872.
std::vector<FieldDef> PerformanceShape() {
  std::vector<FieldDef> fields = {
      {"PRF_ID", 'N', 8, 0}, {"PAR_ID", 'N', 8, 0}, {"SCP_ID", 'N', 8, 0}};
  for (int i = 0; i < 1086; ++i) {
    std::string name = "F" + std::to_string(i);
    int length = i < 987 ? 11 : 10;
    // Every fourth filler field is text: i = 3, 7, 11 and so on give 'C', the others are whole
    // numbers.
    fields.push_back({name, i % 4 == 3 ? 'C' : 'N', length, 0});
  }
  return fields;
}

double Seconds(Clock::time_point from) {
  return std::chrono::duration<double>(Clock::now() - from).count();
}

}  // namespace

int main(int argc, char** argv) {
  int rows = 10000;
  bool tags = false;
  std::string dir;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // An option without its value fails the i + 1 test and falls through to the usage message.
    if (a == "--rows" && i + 1 < argc)
      rows = std::atoi(argv[++i]);
    else if (a == "--tags")
      tags = true;
    else if (a == "--dir" && i + 1 < argc)
      dir = argv[++i];
    else {
      std::fprintf(stderr, "usage: xbase_table_bench [--rows N] [--tags] [--dir DIR]\n");
      return 2;
    }
  }
  // Four rows give each quarter at least one, so the per-row divisions below never divide by zero.
  // atoi turns text that is no number into 0, which also becomes 4.
  if (rows < 4) rows = 4;
  bool own_dir = dir.empty();
  if (own_dir) {
    std::string pattern = (std::filesystem::temp_directory_path() / "skx-bench-XXXXXX").string();
    // mkdtemp replaces the six X in place, so pattern must be writable and holds the real folder
    // name afterwards.
    if (!mkdtemp(pattern.data())) return 2;
    dir = pattern;
  }
  dir = skx::bench::ProgramFolder(dir);
  if (dir.empty()) return 2;
  std::string path = dir + "/PRF.DBF";
  std::vector<FieldDef> fields = PerformanceShape();
  std::vector<skx::xbase::TagDef> tag_list;
  if (tags) {
    tag_list = {{"PRF_ID", "PRF_ID", " .not. deleted()", true, false},
                {"PAR_SCP", "str(PAR_ID,8)+str(SCP_ID,8)", " .not. deleted()", false, false}};
  }
  int result = skx::xbase::kError;
  auto table = Table::Create(path, fields, tag_list, &result);
  if (!table) {
    std::fprintf(stderr, "cannot create %s: %s\n", path.c_str(), skx::xbase::ResultText(result));
    return 2;
  }
  std::printf("table: %d fields, %d-byte rows, %d rows%s\n", table->FieldCount(),
              table->Layout().record_length, rows, tags ? ", 2 tags" : "");
  std::printf("%-10s %12s %12s %12s %12s\n", "rows", "append s", "us/row", "read s", "us/row");

  const int quarter = rows / 4;
  int appended = 0;
  long checksum = 0;
  for (int q = 1; q <= 4; ++q) {
    // The last quarter takes the remainder: 10 rows give a quarter of 2 and the ends 2, 4, 6 and
    // 10.
    int until = q == 4 ? rows : q * quarter;
    int count = until - appended;
    auto start = Clock::now();
    for (; appended < until; ++appended) {
      if (table->AppendBlank() != skx::xbase::kOk) return 2;
      // Ids count from 1. Row 20, for example, gets PAR_ID 2 and SCP_ID 7.
      int id = appended + 1;
      table->FieldAt(0)->AssignInt(id);
      table->FieldAt(1)->AssignInt(id / 7);
      table->FieldAt(2)->AssignInt(id % 13);
      for (int f = 3; f < table->FieldCount(); ++f) {
        skx::xbase::Field* field = table->FieldAt(f);
        if (field->Type() == 'C')
          field->Assign("text " + std::to_string(f));
        else
          field->AssignInt(id + f);
      }
    }
    // The flush lies inside the timed span, so its writes count as append cost. A failure is
    // reported but does not end the run.
    if (table->Flush() != skx::xbase::kOk) std::fprintf(stderr, "a table write failed\n");
    double append_s = Seconds(start);

    // Read back this quarter's rows, every field.
    start = Clock::now();
    table->SelectTag(-1);
    // until - count rows came before this quarter. With 10 rows the last quarter starts at 10 - 4
    // + 1 = 7.
    table->Go(until - count + 1);
    for (int i = 0; i < count && !table->Eof(); ++i, table->Skip()) {
      for (int f = 0; f < table->FieldCount(); ++f) {
        skx::xbase::Field* field = table->FieldAt(f);
        // Text adds its length and a number its value, so every field read has a use and the sum
        // can be compared between runs of equal row count.
        checksum += field->Type() == 'C' ? field->Str().size() : field->Int();
      }
    }
    double read_s = Seconds(start);
    std::printf("%-10d %12.3f %12.1f %12.3f %12.1f\n", until, append_s, 1e6 * append_s / count,
                read_s, 1e6 * read_s / count);
  }
  if (table->Close() != skx::xbase::kOk) std::fprintf(stderr, "a table write failed\n");
  std::printf("checksum %ld\n", checksum);
  // Only a temporary folder made by this run is removed; one given with --dir keeps its table.
  if (own_dir) std::filesystem::remove_all(skx::os::NativePath(dir));
  return 0;
}
