// exchange-tool DATADIR export KIND [ID...] FILE
//               DATADIR import FILE [EVENT_ID [CATEGORY_ID [SEGMENT_ID]]]
//               DATADIR import-odf KIND FILE [--recalc yes|no]
//               DATADIR import-crs FILE
//               [--workdir DIR] [--set Section.Key=Value] [--switch /Name]
// Runs the program's XML exchange on the data folder without dialogs: the
// choices a dialog would ask are arguments. Exit 0 done, 2 usage, I/O error
// or a refused request (the reason on standard error).
#include <cstdint>

#include "common/harness.h"
#include "core/block/competition_block.h"
#include "core/store/database_open.h"
#include "scoring/elements/element_list_load.h"
#include "setup/entries/entry_number_order.h"
#include "tool_commands.h"

namespace {

constexpr const char* kUsage =
    "exchange-tool DATADIR export KIND [ID...] FILE\n"
    "                     KIND: event ID, category ID, segment ID, athletes, officials, clubs,\n"
    "                     couples, teams, nations, elements, rules, archive CAT_ID,\n"
    "                     setup CAT_ID SCP_ID\n"
    "       exchange-tool DATADIR import FILE [EVENT_ID [CATEGORY_ID [SEGMENT_ID]]]\n"
    "       exchange-tool DATADIR import-odf KIND FILE [--recalc yes|no]\n"
    "                     KIND: competitors, officials, teams, schedule\n"
    "       exchange-tool DATADIR import-crs FILE\n"
    "                     [--workdir DIR] [--set Section.Key=Value] [--switch /Name]\n";

}  // namespace

int main(int argc, char** argv) {
  skx::harness::Harness harness("exchange-tool", kUsage);
  const skx::harness::Options& options = harness.options();
  if (!harness.Parse(argc, argv, {{}, {"--recalc"}}) || options.args.size() < 2)
    return harness.Usage();
  const exchange_tool::ToolCommand command = exchange_tool::FindCommand(options.args[1]);
  if (command == nullptr) return harness.Usage();
  harness.ApplyCalculationSwitches();
  if (!harness.SetUpFolders(options.args[0])) return skx::harness::EXIT_USAGE;
  if (const std::string missing = skx::harness::MissingDataFolder(); !missing.empty())
    return harness.Fail(missing);

  skx::scoring::RegisterElementListLoaders();
  int result = skx::harness::EXIT_USAGE;
  if (skx::block::AllocateCompetitionBlock() != 0 || skx::store::OpenCfgTable() != 0 ||
      skx::store::OpenDatabase() != 0) {
    result = harness.Fail(skx::harness::DataFolderNotOpened());
  } else {
    skx::setup::RegisterEntryOrderServices();
    result = command(harness, {options.args.begin() + 2, options.args.end()});
  }
  skx::store::CloseDatabase();
  skx::store::CloseCfgTable();
  return result;
}
