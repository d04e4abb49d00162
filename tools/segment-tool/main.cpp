// segment-tool DATADIR EVT_ID CAT_ID SCP_ID [--no-save] [--judges REPORT] [--panel]
//              [--workdir DIR] [--set Section.Key=Value] [--switch /Name]
// Loads the segment as the program does (which scores and ranks it),
// recalculates it, saves it unless --no-save is given, and prints one line
// per performance in starting order (points in hundredths). With --judges,
// fills the judges' evaluation rows of that report number instead and
// prints the rows of their table (JE4 or JES). With --panel, also writes the
// segment's panel table (JPS) as the judges' panel dialog does.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/harness.h"
#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/database_open.h"
#include "judges_rows_output.h"
#include "outputs/report_tables/panel_tables.h"
#include "platform/os/cp1252.h"
#include "platform/os/cp1252_text.h"
#include "scoring/calc/category_ranking.h"
#include "scoring/calc/segment_calc.h"
#include "scoring/elements/element_list_load.h"
#include "scoring/segment/segment_load.h"
#include "scoring/segment/segment_save.h"
#include "setup/entries/entry_number_order.h"
#include "setup/level_lists/setup_lists_load.h"

namespace {

using skx::harness::EXIT_USAGE;

bool ParseId(const std::string& text, int32_t* id) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value < -1 || value > INT32_MAX) return false;
  *id = static_cast<int32_t>(value);
  return true;
}

std::string EntryName(int n) {
  const skx::store::PctRecord& person = skx::block::EntryPersons[n];
  std::string name = person.PCT_CNAME;
  if (name.empty()) {
    name = person.PCT_GNAME;
    if (!name.empty() && person.PCT_FNAME[0] != '\0') name += ' ';
    name += person.PCT_FNAME;
  }
  return skx::os::Cp1252ToUtf8(skx::os::TrimRight(name));
}

void PrintSegment() {
  using namespace skx::block;
  std::printf("STNUM\tPAR_ID\tNAME\tTES\tPCS\tDED\tPOINTS\tPLACE\tTPOINT\tTPLACE\n");
  for (int k = 0; k < Live->EntryCount; ++k) {
    const int n = StartOrder[k].row;
    const skx::store::PrfRecord& performance = Performances[n];
    const skx::store::ParRecord& entry = Entries[n];
    std::printf("%d\t%d\t%s\t%d\t%d\t%d\t%d\t%d\t%d\t%d\n", performance.PRF_STNUM, entry.PAR_ID,
                EntryName(n).c_str(), performance.PRF_M1RES, performance.PRF_M2RES,
                performance.DeductionTotal, performance.PRF_POINTS, performance.PRF_PLACE,
                entry.PAR_TPOINT, entry.PAR_TPLACE);
  }
}

}  // namespace

// The reports --judges takes, as its help and its refusal name them.
#define JUDGES_REPORTS "104, 116-118, 120-127 or 149"

int main(int argc, char** argv) {
  skx::harness::Harness harness(
      "segment-tool",
      "segment-tool DATADIR EVT_ID CAT_ID SCP_ID [--no-save] [--judges REPORT] [--panel]\n"
      "                    [--workdir DIR] [--set Section.Key=Value] [--switch /Name]\n"
      "Scores the segment as the program loads it, saves it (not with --no-save) and prints\n"
      "one line per performance in starting order, points in hundredths.\n"
      "--judges REPORT  the number of a judges' evaluation report (" JUDGES_REPORTS
      "),\n"
      "                 not a file: fills that report's rows and prints them instead\n"
      "--panel          also writes the segment's panel table (JPS)\n");
  const skx::harness::Options& options = harness.options();
  if (!harness.Parse(argc, argv, {{"--no-save", "--panel"}, {"--judges"}}) ||
      options.args.size() != 4)
    return harness.Usage();
  int32_t ids[3];
  for (int i = 0; i < 3; ++i) {
    if (!ParseId(options.args[i + 1], &ids[i])) return harness.Usage();
  }
  int32_t judgesReport = 0;
  if (options.Has("--judges") && (!ParseId(options.extra.at("--judges"), &judgesReport) ||
                                  !segment_tool::IsJudgesReport(judgesReport))) {
    return harness.Fail("--judges takes the number of a judges' evaluation report (" JUDGES_REPORTS
                        "), not a file: " +
                        options.extra.at("--judges"));
  }
  const bool save = !options.Has("--no-save");
  harness.ApplyCalculationSwitches();
  if (!harness.SetUpFolders(options.args[0])) return EXIT_USAGE;
  if (const std::string missing = skx::harness::MissingDataFolder(); !missing.empty())
    return harness.Fail(missing);

  skx::scoring::RegisterElementListLoaders();
  int result = 0;
  if (skx::block::AllocateCompetitionBlock() != 0 || skx::store::OpenCfgTable() != 0 ||
      skx::store::OpenDatabase() != 0) {
    result = harness.Fail(skx::harness::DataFolderNotOpened());
  } else {
    skx::setup::RegisterEntryOrderServices();
    // The pattern dances' letters, which select their elements, as the
    // program reads them at start-up.
    (void)skx::setup::LoadSetupLists();
    if (skx::scoring::LoadSegment(ids[0], ids[1], ids[2]) != 0) {
      result = harness.Fail("the segment cannot be loaded");
    } else {
      // The load scored the segment; a recalculation from scratch must agree.
      for (int n = 0; n < skx::block::Live->EntryCount; ++n)
        skx::block::Performances[n].Calculated = 0;
      skx::scoring::UpdateSegmentResult();
      skx::scoring::UpdateCategoryResult();
      if (save && skx::scoring::SaveSegment() != 0) {
        result = harness.Fail("the segment could not be saved");
      }
      if (result == 0 && options.Has("--panel")) (void)skx::outputs::FillSegmentPanelTable(ids[2]);
      if (judgesReport != 0) {
        if (result == 0) result = segment_tool::PrintJudgesRows(judgesReport);
      } else {
        PrintSegment();
      }
    }
  }
  skx::store::CloseDatabase();
  skx::store::CloseCfgTable();
  return result;
}
