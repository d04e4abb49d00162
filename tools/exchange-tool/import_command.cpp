// exchange-tool DATADIR import FILE [EVENT_ID [CATEGORY_ID [SEGMENT_ID]]]
// The file imported as the menu command "Import" does. The ids answer the
// choices a dialog would ask (the event of a segment without one, event and
// category of a segment without its category, the segment of a sort order);
// a choice whose id is not given counts as cancelled.
#include <cstdint>
#include <string>
#include <vector>

#include "common/harness.h"
#include "exchange/import/import_choices.h"
#include "exchange/import/import_command.h"
#include "tool_commands.h"

namespace exchange_tool {

namespace {

constexpr size_t kMostIds = 3;

int Import(const skx::harness::Harness& harness, const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 1 + kMostIds) return harness.Usage();
  int32_t ids[kMostIds] = {};
  for (size_t i = 1; i < args.size(); ++i) {
    if (!ParseId(args[i], &ids[i - 1])) return harness.Usage();
  }
  const std::string file = harness.InWorkdir(args[0]);
  switch (skx::exchange::ImportXmlPath(file.c_str(),
                                       skx::exchange::FixedImportChoices(ids[0], ids[1], ids[2]))) {
    case skx::exchange::ImportOutcome::kImported:
      return skx::harness::EXIT_DONE;
    case skx::exchange::ImportOutcome::kRefused:
      return skx::harness::EXIT_USAGE;  // the box's text is on standard error
    case skx::exchange::ImportOutcome::kFailed:
      return harness.Fail("the import failed and was taken back");  // the box says why
    case skx::exchange::ImportOutcome::kUnreadable:
      break;
  }
  return harness.Fail("cannot read " + args[0]);
}

const CommandRegistration kImport("import", Import);

}  // namespace

}  // namespace exchange_tool
