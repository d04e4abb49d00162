// The operator's wait at each "1st Score" through the real program: a
// championship-sized folder (made by run_tick_bench: 4,000 elements, 100
// entries marked by 14 judges and the referee) is opened with ui-tool, the
// run window goes through the first entries scoring each, and the program's
// own log gives the wait of every score, from "1st Score issued" to the
// scoreboard's "SB Cmd = 1". Each run starts the program anew, so its first
// score is the first after the run window opened. Printed in milliseconds:
// the first score's median and maximum over the runs, and those of the
// later scores.
//
//   first_score_bench [--elements N] [--persons N] [--entries N] [--runs R]
//                     [--scores S] [--keep DIR]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/bench_folder.h"
#include "platform/os/paths.h"

namespace {

namespace fs = std::filesystem;

struct Options {
  std::string elements = "4000", persons = "5000", entries = "100";
  int runs = 7;
  int scores = 10;
  std::string keep;
};

bool ParseOptions(int argc, char** argv, Options* o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--elements")
      o->elements = value;
    else if (name == "--persons")
      o->persons = value;
    else if (name == "--entries")
      o->entries = value;
    else if (name == "--runs")
      o->runs = std::max(1, std::atoi(value.c_str()));
    else if (name == "--scores")
      o->scores = std::max(1, std::atoi(value.c_str()));
    else if (name == "--keep")
      o->keep = value;
    else
      return false;
  }
  return argc % 2 == 1;
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// Milliseconds since midnight of a log line's time stamp
// ("yyyy.MM.dd hh:mm:ss.mmm"), -1 when the line has none.
double StampMs(const std::string& line) {
  int y, mo, d, h, mi, s, ms;
  if (std::sscanf(line.c_str(), "%d.%d.%d %d:%d:%d.%d", &y, &mo, &d, &h, &mi, &s, &ms) != 7)
    return -1;
  return ((h * 60.0 + mi) * 60.0 + s) * 1000.0 + ms;
}

// The wait of every score in the log, in order.
std::vector<double> ScoreWaits(const fs::path& logs) {
  std::vector<double> waits;
  for (const fs::directory_entry& file : fs::directory_iterator(logs)) {
    std::ifstream in(file.path());
    std::string line;
    double issued = -1;
    while (std::getline(in, line)) {
      if (line.find("EMarks: 1st Score issued") != std::string::npos) {
        issued = StampMs(line);
      } else if (issued >= 0 && line.find("EMarks: SB Cmd = 1") != std::string::npos) {
        double end = StampMs(line);
        if (end < issued) end += 24 * 3600 * 1000.0;  // past midnight
        waits.push_back(end - issued);
        issued = -1;
      }
    }
  }
  return waits;
}

double Max(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, &options)) {
    std::fprintf(stderr,
                 "usage: first_score_bench [--elements N] [--persons N] [--entries N] [--runs R] "
                 "[--scores S] [--keep DIR]\n");
    return 2;
  }
  // The tools are built beside this benchmark: bench/first_score, bench/run_tick, tools/ui-tool.
  const fs::path here = fs::absolute(fs::path(argv[0])).parent_path();
  const fs::path maker = here.parent_path() / "run_tick" / "run_tick_bench";
  const fs::path uiTool = here.parent_path().parent_path() / "tools" / "ui-tool" / "ui-tool";
  const std::string made = skx::bench::MakeBenchFolder(options.keep, "first-score-bench");
  if (made.empty()) return 2;
  // Handed to the tools and the file system only: its native spelling.
  const std::string folder = skx::os::NativePath(made);
  const std::string work = folder + "/work";
  if (std::system((Quoted(maker.string()) + " --ticks 1 --elements " + options.elements +
                   " --persons " + options.persons + " --entries " + options.entries + " --keep " +
                   Quoted(work) + " >/dev/null 2>&1")
                      .c_str()) != 0) {
    std::fprintf(stderr, "first_score_bench: the folder could not be made\n");
    return 2;
  }
  // Manual entry (no question before a score) on the first segment, each
  // entry scored and left with Next; the segment is closed at the end.
  std::ostringstream script;
  script << "menu 40009\nselect 1094 0\npress 1\nselect 1090 0\npress 1\nwait-window RUNEVENT\n";
  const int scores = std::min(options.scores, std::atoi(options.entries.c_str()));
  for (int s = 0; s < scores; ++s) script << "press 2001\nwait 100\npress 1110\nwait 100\n";
  script << "press 2\nbox \"Close Competition\" Yes\n";
  const std::string scriptPath = folder + "/scores.script";
  std::ofstream(scriptPath) << script.str();

  std::vector<double> first, later;
  for (int run = 0; run < options.runs; ++run) {
    std::error_code ignored;
    fs::remove_all(work + "/Logs", ignored);
    const std::string command = Quoted(uiTool.string()) + " --timeout 300 --workdir " +
                                Quoted(work) + " --switch /datadir:data " + Quoted(scriptPath) +
                                " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) {
      std::fprintf(stderr, "first_score_bench: ui-tool failed on run %d\n", run + 1);
      return 2;
    }
    const std::vector<double> waits = ScoreWaits(work + "/Logs");
    if (waits.size() != static_cast<size_t>(scores)) {
      std::fprintf(stderr, "first_score_bench: %zu scores in the log of run %d, %d expected\n",
                   waits.size(), run + 1, scores);
      return 2;
    }
    first.push_back(waits[0]);
    later.insert(later.end(), waits.begin() + 1, waits.end());
  }
  std::printf("score\tmedian_ms\tmax_ms\tcount\n");
  std::printf("first\t%.0f\t%.0f\t%zu\n", skx::bench::Median(first), Max(first), first.size());
  if (!later.empty())
    std::printf("later\t%.0f\t%.0f\t%zu\n", skx::bench::Median(later), Max(later), later.size());
  skx::bench::RemoveBenchFolder(made, options.keep);
  return 0;
}
