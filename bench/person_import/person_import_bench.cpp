// Cost of the person text import for a federation's list: a file of N lines
// (singles with their clubs of 300, couples of an F and an M line, judges,
// and some persons found by their key) imported into an
// event of a folder that already holds thousands of persons. Prints the
// milliseconds of each size, so that the growth with the lines shows, for
// a clean file, one whose every line is named in the end box (a given name
// with a letter the tables lack) and one whose every line is refused (a
// control character in the given name).
//
// With --log-window the log's lines also go to the program's log window, as
// they do in the program (run it with QT_QPA_PLATFORM=offscreen).
//
//   person_import_bench [--lines 1000,4000,10000] [--persons 5000]
//                       [--kinds clean,named,refused] [--log-window] [--keep DIR]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "common/bench_folder.h"
#include "common/championship.h"
#include "core/log/log.h"
#include "core/logui/log_ui.h"
#include "core/util/message_box.h"
#include "core/store/database_open.h"
#include "core/store/last_ids.h"
#include "platform/ui/app.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "setup/text_files/person_import.h"

namespace {

using skx::bench::Clock;

const char* const kCategories[] = {"Senior Men",  "Senior Women", "Junior Men",   "Junior Women",
                                   "Novice Boys", "Novice Girls", "Senior Pairs", "Ice Dance"};

// The given name of every line of a file of the kind.
const char* GivenName(const std::string& kind) {
  if (kind == "named") return "Ska\xC5\x82ter";  // UTF-8 "Skałer"
  if (kind == "refused") return "Ska\x01ter";
  return "Skater";
}

// The file's lines: every tenth a judge, every fifth and sixth a couple's
// two partners, every twentieth a skater that an earlier line made.
std::string PersonFile(int lines, const char* given) {
  std::string text;
  char line[512];
  for (int i = 0; i < lines; ++i) {
    const int club = i % 300;
    if (i % 10 == 9) {
      std::snprintf(line, sizeof line,
                    "J%06d|JDG|JUDGE%d||F|Dr.|%s|J.|Judge%d|JUDGE%d|19700101|AUT|C%03d|"
                    "Club %03d|AUT|||||||||||\r\n",
                    i, i, given, i, i, club, club);
    } else if (i % 10 == 4 || i % 10 == 5) {
      const int pair = i / 10;
      std::snprintf(line, sizeof line,
                    "P%06d|CMP|PART%d||%c||%s|P.|Part%d|PART%d|20000101|GER|C%03d|Club %03d|"
                    "GER|CP%05d|COU|CP%05d|Couple %05d|C%03d|Club %03d|GER|GER|A|%s\r\n",
                    i, i, i % 10 == 4 ? 'F' : 'M', given, i, i, club, club, pair, pair, pair, club,
                    club, kCategories[6 + pair % 2]);
    } else {
      // Every twentieth gives the key of a skater of an earlier line.
      std::snprintf(line, sizeof line,
                    "S%06d|CMP|SK%d||%c||%s|S.|Skater%d|SKATER%d|20050505|FRA|C%03d|Club %03d|"
                    "FRA|||||||||A|%s\r\n",
                    i % 20 == 0 && i > 0 ? i - 19 : i, i, i % 2 ? 'F' : 'M', given, i, i, club,
                    club, kCategories[i % 6]);
    }
    text += line;
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes = {1000, 4000, 10000};
  std::vector<std::string> kinds = {"clean", "named", "refused"};
  int persons = 5000;
  std::string keep;
  bool logWindow = false;
  for (int i = 1; i < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--log-window") {
      logWindow = true;
      --i;
    } else if (i + 1 == argc) {
      std::fprintf(stderr, "person_import_bench: %s needs a value\n", option.c_str());
      return 2;
    } else if (option == "--lines") {
      sizes.clear();
      std::stringstream list(argv[i + 1]);
      for (std::string size; std::getline(list, size, ',');)
        sizes.push_back(std::atoi(size.c_str()));
    } else if (option == "--kinds") {
      kinds.clear();
      std::stringstream list(argv[i + 1]);
      for (std::string kind; std::getline(list, kind, ',');) kinds.push_back(kind);
    } else if (option == "--persons") {
      persons = std::atoi(argv[i + 1]);
    } else if (option == "--keep") {
      keep = argv[i + 1];
    } else {
      std::fprintf(stderr, "person_import_bench: unknown option %s\n", option.c_str());
      return 2;
    }
  }
  if (logWindow) {
    // The program's main window with the log window in it; the end box is
    // not waited for.
    skx::ui::StartUiDefault();
    skx::ui::MainWindowSpec spec;
    spec.title = "person_import_bench";
    spec.proc = skx::ui::DefaultWindowProc;
    skx::ui::Window* main = skx::ui::CreateMainWindow(spec);
    skx::ui::ShowWindow(main, true);
    skx::InstallLogUi(main);
    skx::SetMessageBoxHook([](const char*, const char*, skx::BoxIcon) {});
    skx::SetLogFile(0, "QevSkorix.log");
  }
  std::printf("lines\tkind\tms\tms per 1,000 lines\n");
  for (const int lines : sizes) {
    for (const std::string& kind : kinds) {
      const std::string folder = skx::bench::MakeBenchFolder(keep, "skx-person-import-bench");
      if (folder.empty() || skx::store::OpenCfgTable() != 0 || skx::store::OpenDatabase() != 0) {
        std::fprintf(stderr, "person_import_bench: cannot make the data folder\n");
        return 2;
      }
      const skx::bench::Ids ids = skx::bench::BuildChampionship(24, persons);
      const std::string text = PersonFile(lines, GivenName(kind));
      std::FILE* file = std::tmpfile();
      if (file == nullptr) return 2;
      std::fwrite(text.data(), 1, text.size(), file);
      std::rewind(file);
      const int32_t before = skx::store::LastPctId();
      const Clock::time_point start = Clock::now();
      const int imported = skx::setup::ImportPersonLines(file, ids.event);
      const double ms = skx::bench::Ms(Clock::now() - start);
      std::fclose(file);
      std::printf("%d\t%s\t%.0f\t%.0f\t(%d imported, %d persons made)\n", lines, kind.c_str(), ms,
                  ms * 1000.0 / lines, imported, skx::store::LastPctId() - before);
      std::fflush(stdout);
      skx::store::CloseDatabase();
      skx::bench::RemoveBenchFolder(folder, keep);
      if (imported != (kind == "refused" ? 0 : lines)) return 1;
    }
  }
  return 0;
}
