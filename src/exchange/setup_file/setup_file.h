// Segment setup files ("scp.xml"): under the root of the own exchange format,
// a "Segment_Setup_List" of setups, each chosen by the category's type, level
// and gender and the segment's type, holding the segment's names, factors,
// times, tie-break, verification rule set, qualification, components and
// deductions as attributes of their own.
#pragma once

#include <cstdint>
#include <string>

#include "core/store/records.h"

namespace skx::ui {
struct Window;
}
namespace skx::xml {
class XmlDocument;
}

namespace skx::exchange {

inline constexpr const char* SETUP_DEFAULT_FILE = "scp.xml";

// The setup of the segment as the only setup of the file at path. True when
// written; false with the reason otherwise.
[[nodiscard]] bool WriteSegmentSetupFile(xml::XmlDocument& document,
                                         const store::CatRecord& category,
                                         const store::ScpRecord& segment, const std::string& path,
                                         std::string& reason);

// Every setup of the loaded document that matches the category and segment
// is applied to setup in document order (a later one overwrites an earlier
// one). 1 when the last match had segment parameters, else 0. path names
// the file in the log.
int32_t ApplyMatchingSetups(xml::XmlDocument& document, const store::CatRecord& category,
                            const store::ScpRecord& segment, store::ScpRecord& setup,
                            const std::string& path);

// The menu item "Save to file" of the segment dialog: asks for the file
// ("scp.xml" proposed) and writes the setup. 0 when written, -1 when the
// dialog was cancelled, the shared document cannot be made or the file
// cannot be written.
int32_t ExportSegmentSetup(ui::Window* owner, const store::CatRecord& category,
                           const store::ScpRecord& segment);

// Fills setup (prepared by the caller) from the file's setups that match.
// An empty file name asks for the file. 1 when the last matching setup had
// segment parameters; 0 when none matched, the file is missing or is no
// sound document (logged); -1 when the file choice was cancelled or the
// shared document cannot be made.
int32_t ImportSegmentSetup(ui::Window* owner, const store::CatRecord& category,
                           const store::ScpRecord& segment, store::ScpRecord& setup,
                           const char* fileName);

}  // namespace skx::exchange
