// Costs of a table's structural index as the table grows: opening the
// table with its index, seeking an id and a text prefix, walking a tag
// from its first row to its last, and appending a row (every tag updated),
// in time and in index pages read from disk, plus the one-pass build of
// every tag. Seeks and inserts should grow with the depth of the trees
// (logarithmically), opening not at all, a walk with the rows.
//
//   xbase_cdx_bench [--rows N]... [--dir DIR]     (default: 10000 and 100000)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/xbase/cdx_file.h"
#include "platform/xbase/cdx_index.h"
#include "platform/xbase/cdx_order.h"
#include "platform/xbase/field.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace {

using Clock = std::chrono::steady_clock;
using skx::xbase::CdxFile;
using skx::xbase::Table;

double Micros(Clock::time_point from) {
  return std::chrono::duration<double, std::micro>(Clock::now() - from).count();
}

const std::vector<skx::xbase::FieldDef> kFields = {{"ROW_ID", 'N', 8, 0},
                                                   {"CAT_ID", 'N', 8, 0},
                                                   {"ROW_NAME", 'C', 20, 0},
                                                   {"ROW_DATE", 'D', 8, 0}};
const std::vector<skx::xbase::TagDef> kTags = {
    {"ROW_ID", "ROW_ID", " .not. deleted()", true, false},
    {"CATNAME", "str(CAT_ID,8)+ROW_NAME+str(ROW_ID,8)", " .not. deleted()", false, false},
    {"DATETI", "str(CAT_ID,8)+DTOS(ROW_DATE)+ROW_NAME", "", false, false}};

std::string Name(std::mt19937& rng) {
  static const char* parts[] = {"Berg", "Dvor\xE1k", "Meier", "Smith", "Zhou", "Ortega", "Lind"};
  return std::string(parts[rng() % 7]) + " " + std::to_string(rng() % 1000);
}

void Fill(Table& table, int32_t id, std::mt19937& rng) {
  table.FieldByName("ROW_ID")->AssignInt(id);
  table.FieldByName("CAT_ID")->AssignInt(static_cast<int32_t>(rng() % 50));
  table.FieldByName("ROW_NAME")->Assign(Name(rng));
  table.FieldByName("ROW_DATE")
      ->Assign("2026" + std::to_string(10 + rng() % 3) + std::to_string(10 + rng() % 18));
}

int Run(const std::string& dir, int rows) {
  const std::string path = dir + "/BENCH" + std::to_string(rows) + ".DBF";
  std::filesystem::remove(path);
  std::filesystem::remove(dir + "/BENCH" + std::to_string(rows) + ".CDX");
  std::mt19937 rng(7);
  int result = skx::xbase::kError;
  auto table = Table::Create(path, kFields, {}, &result);
  if (!table) return 2;
  for (int32_t id = 1; id <= rows; ++id) {
    if (table->AppendBlank() != skx::xbase::kOk) std::fprintf(stderr, "a table write failed\n");
    Fill(*table, id, rng);
  }
  if (table->Flush() != skx::xbase::kOk) std::fprintf(stderr, "a table write failed\n");
  auto start = Clock::now();
  if (table->CreateIndex(kTags) != skx::xbase::kOk) return 2;
  const double build_ms = Micros(start) / 1000;
  table.reset();

  const int opens = 50;
  uint64_t pages = CdxFile::TotalPageReads();
  start = Clock::now();
  for (int i = 0; i < opens; ++i) {
    table = Table::Open(path, skx::xbase::OpenOptions(), &result);
    if (!table || !table->HasIndex()) return 2;
  }
  const double open_us = Micros(start) / opens;
  const double open_pages = double(CdxFile::TotalPageReads() - pages) / opens;

  // Seeks alternate between two tags and jump around, so that few of the
  // pages they need are still decoded from the seek before.
  const int seeks = 4000;
  pages = CdxFile::TotalPageReads();
  start = Clock::now();
  int found = 0;
  for (int i = 0; i < seeks; ++i) {
    if (i % 2 == 0) {
      table->SelectTag("ROW_ID");
      found += table->SeekNumber(static_cast<double>(1 + rng() % static_cast<unsigned>(rows))) ==
               skx::xbase::kOk;
    } else {
      table->SelectTag("CATNAME");
      char key[16];
      std::snprintf(key, sizeof key, "%8d", static_cast<int>(rng() % 50));
      found += table->Seek(key) == skx::xbase::kOk;
    }
  }
  const double seek_us = Micros(start) / seeks;
  const double seek_pages = double(CdxFile::TotalPageReads() - pages) / seeks;
  // A whole walk of a tag in its order, row by row, as a list fills.
  table->SelectTag("CATNAME");
  pages = CdxFile::TotalPageReads();
  start = Clock::now();
  int walked = 0;
  for (int r = table->Top(); r == skx::xbase::kOk; r = table->Skip(1)) ++walked;
  const double walk_ms = Micros(start) / 1000;
  const double walk_pages = double(CdxFile::TotalPageReads() - pages);
  if (walked != rows) std::fprintf(stderr, "the walk reached %d of %d rows\n", walked, rows);
  table->SelectTag(-1);

  const int inserts = 2000;
  pages = CdxFile::TotalPageReads();
  start = Clock::now();
  for (int i = 0; i < inserts; ++i) {
    if (table->AppendBlank() != skx::xbase::kOk) std::fprintf(stderr, "a table write failed\n");
    Fill(*table, rows + 1 + i, rng);
    if (table->Flush() != skx::xbase::kOk) std::fprintf(stderr, "a table write failed\n");
  }
  const double insert_us = Micros(start) / inserts;
  const double insert_pages = double(CdxFile::TotalPageReads() - pages) / inserts;
  table.reset();

  // The same seeks with nothing decoded beforehand: the pages a seek reads
  // from disk are the depth of the tree.
  skx::xbase::CdxIndex index;
  index.Open(dir + "/BENCH" + std::to_string(rows) + ".CDX", false);
  index.SetKeyType(0, skx::xbase::CdxKeyType::Numeric);
  const int cold = 1000;
  pages = CdxFile::TotalPageReads();
  start = Clock::now();
  for (int i = 0; i < cold; ++i) {
    index.file().Invalidate();
    skx::xbase::CdxIndexLock lock(index, false);
    bool hit = false;
    skx::xbase::CdxOrderSeek(index.file(), skx::xbase::CdxOrder{index.Tree(0), false},
                             skx::xbase::CdxNumericKey(1 + rng() % static_cast<unsigned>(rows)),
                             &hit);
  }
  const double cold_us = Micros(start) / cold;
  const double cold_pages = double(CdxFile::TotalPageReads() - pages) / cold;
  index.Close();
  const auto cdx_size = std::filesystem::file_size(dir + "/BENCH" + std::to_string(rows) + ".CDX");
  std::printf("%d\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\t%.1f\t%.0f\t%.1f\t%.1f\t%.1f\t%ju\t%d\n",
              rows, open_us, open_pages, seek_us, seek_pages, cold_us, cold_pages, walk_ms,
              walk_pages, insert_us, insert_pages, build_ms, static_cast<uintmax_t>(cdx_size),
              found);
  std::filesystem::remove(path);
  std::filesystem::remove(dir + "/BENCH" + std::to_string(rows) + ".CDX");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes;
  std::string dir;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--rows" && i + 1 < argc) {
      sizes.push_back(std::atoi(argv[++i]));
    } else if (a == "--dir" && i + 1 < argc) {
      dir = argv[++i];
    } else {
      std::fprintf(stderr, "usage: xbase_cdx_bench [--rows N]... [--dir DIR]\n");
      return 2;
    }
  }
  if (sizes.empty()) sizes = {10000, 100000};
  bool own_dir = dir.empty();
  if (own_dir) {
    char pattern[] = "/tmp/skx-cdx-bench-XXXXXX";
    if (!::mkdtemp(pattern)) return 2;
    dir = pattern;
  }
  std::printf(
      "ROWS\tOPEN_US\tOPEN_PAGES\tSEEK_US\tSEEK_PAGES\tCOLD_SEEK_US\tCOLD_SEEK_PAGES\tWALK_MS\t"
      "WALK_PAGES\tINSERT_US\tINSERT_PAGES\tBUILD_MS\tCDX_BYTES\tFOUND\n");
  int status = 0;
  for (int rows : sizes) {
    if (Run(dir, rows) != 0) {
      std::fprintf(stderr, "xbase_cdx_bench: run with %d rows failed\n", rows);
      status = 2;
    }
  }
  if (own_dir) std::filesystem::remove_all(dir);
  return status;
}
