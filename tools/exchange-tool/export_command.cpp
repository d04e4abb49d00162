// exchange-tool DATADIR export KIND [ID...] FILE: the export of the menu
// command with the ids the dialogs would ask for.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/harness.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/xml/xml_document.h"
#include "exchange/exports/export_files.h"
#include "exchange/setup_file/setup_file.h"
#include "tool_commands.h"

namespace exchange_tool {

namespace {

using skx::exchange::ExportKind;
using skx::exchange::ExportTarget;
using skx::harness::EXIT_DONE;
using skx::harness::EXIT_USAGE;
using skx::store::ACCESS_READ;

// What the id arguments of a kind name.
enum class Ids { kNone, kEvent, kCategory, kSegment, kCategoryAndSegment };

// One row of the command table: which export to write, and which ids the command line must supply
// for it.
struct KindSpec {
  ExportKind kind;
  Ids ids;
};

// "setup" has no entry here, because RunExport sends it to ExportSetup instead of WriteExport.
const std::map<std::string, KindSpec>& Kinds() {
  static const std::map<std::string, KindSpec> kinds = {
      {"event", {ExportKind::kEvent, Ids::kEvent}},
      {"category", {ExportKind::kCategory, Ids::kCategory}},
      {"segment", {ExportKind::kSegment, Ids::kSegment}},
      {"athletes", {ExportKind::kAthletes, Ids::kNone}},
      {"officials", {ExportKind::kOfficials, Ids::kNone}},
      {"clubs", {ExportKind::kClubs, Ids::kNone}},
      {"couples", {ExportKind::kCouples, Ids::kNone}},
      {"teams", {ExportKind::kTeams, Ids::kNone}},
      {"nations", {ExportKind::kNations, Ids::kNone}},
      {"elements", {ExportKind::kElements, Ids::kNone}},
      {"rules", {ExportKind::kRules, Ids::kNone}},
      {"archive", {ExportKind::kArchive, Ids::kCategory}},
  };
  return kinds;
}

// RunExport uses this both to check the argument count and to size the id list. A new Ids value
// counts as one id unless it gets its own case.
size_t IdCount(Ids ids) {
  switch (ids) {
    case Ids::kNone:
      return 0;
    case Ids::kCategoryAndSegment:
      return 2;
    default:
      return 1;
  }
}

// Fills the target's parents from the tables; false with the reason when a
// row is missing.
bool ResolveTarget(Ids ids, const std::vector<int32_t>& values, ExportTarget& target,
                   std::string& reason) {
  // Kinds without ids leave the target at its defaults and read no table; values is empty for
  // them.
  if (ids == Ids::kNone) return true;
  auto category = std::make_unique<skx::store::CatRecord>();
  auto segment = std::make_unique<skx::store::ScpRecord>();
  auto event = std::make_unique<skx::store::EvtRecord>();
  // Works upwards from the one id given. Segment 12 with CAT_ID 5, whose category has EVT_ID 3,
  // ends as segment 12, category 5, event 3. kCategoryAndSegment needs no branch, since the setup
  // command returns before this method is called.
  if (ids == Ids::kSegment) {
    target.segmentId = values[0];
    if (skx::store::ScpAccess(target.segmentId, ACCESS_READ, segment.get()) != 0) {
      reason = "no segment " + std::to_string(target.segmentId);
      return false;
    }
    target.categoryId = segment->CAT_ID;
  } else if (ids == Ids::kCategory) {
    target.categoryId = values[0];
  } else if (ids == Ids::kEvent) {
    target.eventId = values[0];
  }
  // For a segment, categoryId was taken from its row just above, so this read also catches a
  // segment whose category is gone.
  if (ids != Ids::kEvent) {
    if (skx::store::CatAccess(target.categoryId, ACCESS_READ, category.get()) != 0) {
      reason = "no category " + std::to_string(target.categoryId);
      return false;
    }
    target.eventId = category->EVT_ID;
  }
  // Reached for event, category and segment ids alike, so a category pointing to a missing event
  // is reported before any file is written.
  if (skx::store::EvtAccess(target.eventId, ACCESS_READ, event.get()) != 0) {
    reason = "no event " + std::to_string(target.eventId);
    return false;
  }
  return true;
}

// Reads both rows itself, because the setup writer takes the full records and not an ExportTarget.
// The first missing row ends the command with its own message.
int ExportSetup(const skx::harness::Harness& harness, int32_t categoryId, int32_t segmentId,
                const std::string& path) {
  auto category = std::make_unique<skx::store::CatRecord>();
  auto segment = std::make_unique<skx::store::ScpRecord>();
  if (skx::store::CatAccess(categoryId, ACCESS_READ, category.get()) != 0)
    return harness.Fail("no category " + std::to_string(categoryId));
  if (skx::store::ScpAccess(segmentId, ACCESS_READ, segment.get()) != 0)
    return harness.Fail("no segment " + std::to_string(segmentId));
  skx::xml::XmlDocument document;
  std::string reason;
  if (!skx::exchange::WriteSegmentSetupFile(document, *category, *segment, path, reason))
    return harness.Fail(reason);
  return EXIT_DONE;
}

// Checks the kind, the argument count and the ids in that order, answering mistakes with the usage
// text. Tables are read only after that, and failures from there on are reported with a reason.
int RunExport(const skx::harness::Harness& harness, const std::vector<std::string>& args) {
  if (args.empty()) return harness.Usage();
  const bool setup = args[0] == "setup";
  const auto found = Kinds().find(args[0]);
  if (!setup && found == Kinds().end()) return harness.Usage();
  // For "setup" the lookup found nothing, so found must not be dereferenced; its ids are named
  // here directly.
  const Ids ids = setup ? Ids::kCategoryAndSegment : found->second.ids;
  // The two extra arguments are the kind in front and the file at the end: "segment 12 out.xml"
  // has 1 + 2 = 3, "athletes out.xml" has 0 + 2 = 2. The exact match also ensures that the last
  // argument is the file.
  if (args.size() != IdCount(ids) + 2) return harness.Usage();
  std::vector<int32_t> values(IdCount(ids));
  for (size_t i = 0; i < values.size(); ++i) {
    // The ids start after the kind, so values[0] comes from args[1].
    if (!ParseId(args[i + 1], &values[i])) return harness.Usage();
  }
  const std::string path = harness.InWorkdir(args.back());
  if (setup) return ExportSetup(harness, values[0], values[1], path);

  ExportTarget target;
  std::string reason;
  if (!ResolveTarget(ids, values, target, reason)) return harness.Fail(reason);
  skx::xml::XmlDocument document;
  if (skx::exchange::WriteExport(document, found->second.kind, target, path, reason) != 0)
    return harness.Fail(reason);
  return EXIT_DONE;
}

// Constructing this static object is what enters the command under its name; nothing calls
// RunExport directly.
const CommandRegistration kExport("export", RunExport);

}  // namespace

}  // namespace exchange_tool
