// Cost of the ODF result messages of a championship-sized segment (96
// entries, 14 judges and the referee, 12 executed elements per
// performance): DT_RESULT and DT_CUMULATIVE_RESULT each built, saved and
// validated against the test schema beside the program as the writer does
// for one distribute, and the registration of every entry's person with its
// events (the participants' list walks every entry row once per person).
// The median and the 99th percentile are printed in milliseconds, with the
// bytes of a message.
//
//   odf_bench [--elements N] [--persons N] [--entries N] [--rounds N] [--keep DIR]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/bench_folder.h"
#include "common/championship.h"
#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/database_open.h"
#include "core/store/sync_link.h"
#include "core/util/text_copy.h"
#include "core/xml/xml_document.h"
#include "feeds/odf/odf_discipline.h"
#include "feeds/odf/odf_result_builders.h"
#include "feeds/odf/odf_writer.h"
#include "platform/os/paths.h"
#include "platform/os/program_folder.h"
#include "scoring/elements/element_list_load.h"
#include "scoring/segment/segment_load.h"
#include "setup/entries/entry_number_order.h"
#include "support/build_folders.h"

namespace {

using namespace skx;
using bench::Clock;
using bench::Ms;

// Builds and saves one message of the code; its bytes.
size_t SaveMessage(const std::string& code, const std::string& folder) {
  feeds::OdfMessageWriter writer("1", "P", "xml", folder, "", 3);
  const feeds::OdfUnit unit{block::LoadedEvent, block::LoadedCategory, block::CurrentSegment, 'S'};
  writer.CreateBuilder(feeds::MapOdfDocumentCode(code), "", unit);
  if (!writer.HasBuilder()) return 0;
  writer.Build();
  if (!writer.Save()) return 0;
  return std::filesystem::file_size(writer.FilePath());
}

void Report(const char* name, const std::vector<double>& times, size_t bytes) {
  std::printf("%s\t%.3f\t%.3f\t%zu\n", name, bench::Median(times), bench::Percentile(times, 0.99),
              bytes);
}

}  // namespace

int main(int argc, char** argv) {
  bench::ChampionshipOptions o;
  o.rounds = 51;
  if (!bench::ParseChampionshipOptions(argc, argv, "--rounds", &o)) {
    std::fprintf(stderr,
                 "usage: odf_bench [--elements N] [--persons N] [--entries N] [--rounds N] "
                 "[--keep DIR]\n");
    return 2;
  }
  const std::string folder = bench::MakeBenchFolder(o.keep, "odf-bench");
  if (folder.empty()) return 2;
  scoring::RegisterElementListLoaders();
  if (block::AllocateCompetitionBlock() != 0 || store::OpenCfgTable() != 0 ||
      store::OpenDatabase() != 0) {
    std::fprintf(stderr, "odf_bench: the data folder cannot be opened\n");
    return 2;
  }
  setup::RegisterEntryOrderServices();
  bench::FillElementTables(o.elements);
  bench::PlaceSegmentElements(bench::Place::kSpread, o.elements);
  const bench::Ids ids = bench::BuildChampionship(o.entries, o.persons);
  store::TakeQueuedSyncTexts();
  (void)scoring::LoadElementList();
  if (scoring::LoadSegment(ids.event, ids.category, ids.segment) != 0) {
    std::fprintf(stderr, "odf_bench: the segment cannot be loaded\n");
    return 2;
  }
  block::Live->SelectionLevel = 'S';
  // Registration numbers, without which the standing lists nobody.
  for (int i = 0; i < block::Live->EntryCount; ++i)
    CopyText(block::EntryPersons[i].PCT_REGNUM, std::to_string(100000 + i).c_str());
  CopyText(IniFilePath, (folder + "/QEVSkorix.INI").c_str());
  // The program validates against odf2.xsd beside itself.
  std::error_code ignored;
  std::filesystem::copy_file(os::NativePath(support::FixturePath("schemas/odf2-test.xsd")),
                             os::NativePath(os::ProgramFolder() + "/odf2.xsd"),
                             std::filesystem::copy_options::overwrite_existing, ignored);
  feeds::RegisterOdfResultBuilders();

  std::printf("segment: %d entries, 14 judges and the referee, %d persons; %d rounds\n", o.entries,
              o.persons, o.rounds);
  std::printf("message\tmedian_ms\tp99_ms\tbytes\n");
  for (const char* code : {"DT_RES", "DT_CUM_RES"}) {
    std::vector<double> times;
    size_t bytes = 0;
    for (int r = 0; r < o.rounds; ++r) {
      const auto start = Clock::now();
      bytes = SaveMessage(code, folder);
      times.push_back(Ms(Clock::now() - start));
    }
    Report(code, times, bytes);
  }
  // Every entry's person registered with its events, as a participants'
  // list does.
  std::vector<double> times;
  for (int r = 0; r < std::max(1, o.rounds / 10); ++r) {
    xml::XmlDocument document;
    const auto start = Clock::now();
    feeds::OdfDisciplineWriter writer(document);
    for (int i = 0; i < block::Live->EntryCount; ++i)
      (void)writer.CreateDisciplineWithEvents(block::EntryPersons[i]);
    times.push_back(Ms(Clock::now() - start));
  }
  Report("registrations", times, 0);

  store::TakeQueuedSyncTexts();
  store::CloseDatabase();
  store::CloseCfgTable();
  bench::RemoveBenchFolder(folder, o.keep);
  return 0;
}
