// test-viewer: stands in for Lomix in tests. Started without arguments, as
// the results program starts its viewer, it opens the job record, appends
// the fields it finds to "viewer-dump.tsv" in its current folder (report
// path, selection formula, title, formula slots 1-19 as NAME=VALUE, mode),
// and writes the print status given by SKX_TEST_VIEWER_STATUS (default 3;
// "none" ends without writing one). SKX_TEST_VIEWER_WAIT_MS keeps it open
// that long first; SKX_TEST_VIEWER_HOLD=FILE keeps it open after the status
// while FILE exists (ten minutes at most), as a viewer window left open.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "viewer/job/viewer_job_mapping.h"

namespace {

std::string Field(const char* begin, const char* end) { return std::string(begin, end); }

template <size_t N>
std::string Text(const char (&field)[N]) {
  return Field(field, skx::viewer::FieldEnd(field));
}

}  // namespace

int main() {
  skx::viewer::ViewerJobMapping mapping;
  if (!mapping.Open()) {
    std::fprintf(stderr, "test-viewer: no job record\n");
    return 2;
  }
  const skx::viewer::ViewerJob& job = *mapping.job();
  std::string line =
      Text(job.ReportPath) + "\t" + Text(job.SelectionFormula) + "\t" + Text(job.Title);
  for (int i = 0; i < skx::viewer::kFormulaSlots - 1; ++i) {
    const skx::viewer::FormulaSlot& slot = job.Formulas[i];
    line += "\t";
    if (slot.Name[0] != '\0') line += Text(slot.Name) + "=" + Text(slot.Value);
  }
  line += "\t";
  line += job.Mode != 0 ? job.Mode : ' ';
  if (std::FILE* dump = std::fopen("viewer-dump.tsv", "ab")) {
    std::fprintf(dump, "%s\n", line.c_str());
    std::fclose(dump);
  }
  if (const char* wait = std::getenv("SKX_TEST_VIEWER_WAIT_MS")) usleep(std::atoi(wait) * 1000);
  const char* status = std::getenv("SKX_TEST_VIEWER_STATUS");
  if (status == nullptr || std::string(status) != "none")
    skx::viewer::WritePrintStatus(mapping.job(), status != nullptr ? std::atoi(status) : 3);
  if (const char* hold = std::getenv("SKX_TEST_VIEWER_HOLD")) {
    constexpr int kPollMs = 20;
    constexpr int kMostMs = 10 * 60 * 1000;
    for (int waited = 0; access(hold, F_OK) == 0 && waited < kMostMs; waited += kPollMs)
      usleep(kPollMs * 1000);
  }
  return 0;
}
