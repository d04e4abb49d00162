// exchange-tool DATADIR import-odf KIND FILE [--recalc yes|no]
//               DATADIR import-crs FILE
// The initial-download and CRS imports of the menu on a file, without the
// file dialog; --recalc answers "Re-calculate time schedule?" after a
// schedule (No when not given). A refused file exits 2 with the box's text
// on standard error.
#include <map>
#include <string>
#include <vector>

#include "common/harness.h"
#include "exchange/import/crs_import.h"
#include "exchange/import/odf_import.h"
#include "tool_commands.h"

namespace exchange_tool {

namespace {

using skx::exchange::ImportOutcome;

struct OdfKind {
  const char* documentType;
  const char* function;
};

const std::map<std::string, OdfKind>& OdfKinds() {
  static const std::map<std::string, OdfKind> kinds = {
      {"competitors", {"DT_PARTIC", "CMP"}},
      {"officials", {"DT_PARTIC", "JDG"}},
      {"teams", {"DT_PARTIC_TEAMS", ""}},
      {"schedule", {"DT_SCHEDULE", ""}},
  };
  return kinds;
}

int ExitOf(const skx::harness::Harness& harness, ImportOutcome outcome, const std::string& file) {
  switch (outcome) {
    case ImportOutcome::kImported:
      return skx::harness::EXIT_DONE;
    case ImportOutcome::kRefused:
      return skx::harness::EXIT_USAGE;  // the box's text is on standard error
    case ImportOutcome::kFailed:
      return harness.Fail("the import failed and was taken back");  // the box says why
    case ImportOutcome::kUnreadable:
      break;
  }
  return harness.Fail("cannot read " + file);
}

int ImportOdf(const skx::harness::Harness& harness, const std::vector<std::string>& args) {
  if (args.size() != 2) return harness.Usage();
  const auto kind = OdfKinds().find(args[0]);
  if (kind == OdfKinds().end()) return harness.Usage();
  const auto answer = harness.options().extra.find("--recalc");
  const bool given = answer != harness.options().extra.end();
  if (given && answer->second != "yes" && answer->second != "no") return harness.Usage();
  const bool recalculate = given && answer->second == "yes";
  const std::string file = harness.InWorkdir(args[1]);
  const ImportOutcome outcome =
      skx::exchange::ImportOdfPath(file.c_str(), kind->second.documentType, kind->second.function,
                                   [recalculate] { return recalculate; });
  return ExitOf(harness, outcome, args[1]);
}

int ImportCrs(const skx::harness::Harness& harness, const std::vector<std::string>& args) {
  if (args.size() != 1) return harness.Usage();
  const std::string file = harness.InWorkdir(args[0]);
  return ExitOf(harness, skx::exchange::ImportCrsPath(file.c_str()), args[0]);
}

const CommandRegistration kImportOdf("import-odf", ImportOdf);
const CommandRegistration kImportCrs("import-crs", ImportCrs);

}  // namespace

}  // namespace exchange_tool
