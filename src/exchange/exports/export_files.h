// One export from the data folder to a file, without dialogs: the document
// of the kind is built in the given document and saved. The menu commands
// and the exchange tool both come here once the choices are made.
#pragma once

#include <cstdint>
#include <string>

namespace skx::xml {
class XmlDocument;
}

namespace skx::exchange {

enum class ExportKind : uint8_t {
  kEvent,
  kCategory,
  kSegment,
  kAthletes,
  kOfficials,
  kClubs,
  kCouples,
  kTeams,
  kNations,
  kElements,
  kRules,
  kArchive,
};

// The rows an export starts from: the event for an event export, event and
// category for a category or archive export, all three for a segment export.
struct ExportTarget {
  int32_t eventId = 0;
  int32_t categoryId = 0;
  int32_t segmentId = 0;
};

// 0 when the file was written; -1 with the reason when the verification
// rules lack a table tag (nothing written) or the file cannot be written. A
// missing event, category or segment has shown its box; the file is written
// with what could be built, as the menu commands do.
int32_t WriteExport(xml::XmlDocument& document, ExportKind kind, const ExportTarget& target,
                    const std::string& path, std::string& reason);

}  // namespace skx::exchange
