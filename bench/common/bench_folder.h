// The data folder a benchmark builds its tables in, rows appended to it
// without change records, and the milliseconds and medians it prints.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/store/field_transfer.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::bench {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d);
double Median(std::vector<double> values);
// The value below which the share (0..1) of the values lie.
double Percentile(std::vector<double> values, double share);

// A folder as the command line or the system names it (native), as program
// text, which the tables take. Empty, with the reason on standard error, when
// the program cannot hold its name.
std::string ProgramFolder(const std::string& native);

// The working folder (keep, a folder as the command line names it, or a new
// temporary one named after prefix) with an empty folder "data" as the
// program's data folder, as program text; message boxes are swallowed. Empty
// when it cannot be made or the program cannot hold its name.
std::string MakeBenchFolder(const std::string& keep, const char* prefix);
// Removes the folder (program text) unless it was given to be kept.
void RemoveBenchFolder(const std::string& folder, const std::string& keep);

// A row appended with the id counted here, without the highest-id scan and
// without a change record: only the folder's content matters.
template <typename R>
void Put(xbase::Table* table, int32_t id, int32_t (*access)(int32_t, char, R*), R& record) {
  if (table->AppendBlank() != xbase::kOk) std::fprintf(stderr, "a table write failed\n");
  std::memcpy(&record, &id, sizeof id);
  access(-1, store::ACCESS_WRITE_NO_SYNC, &record);
}

}  // namespace skx::bench
