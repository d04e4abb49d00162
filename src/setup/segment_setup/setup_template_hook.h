// The reader and writer of segment-setup template files belong to the XML
// exchange, a floor above; the segment setup and the segment dialog reach
// them through these hooks. Start-up registers both; tests register their
// own.
#pragma once

#include <functional>

#include "core/store/records.h"

namespace skx::ui {
struct Window;
}

namespace skx::setup {

// Fills setup (prepared by the caller) from the template of the file that
// matches the category's type, level and gender and the segment's type. An
// empty file name asks the user for the file. 1 when a template with segment
// parameters was found, 0 when none was, -1 when the user cancelled the file
// choice.
using ImportSegmentSetupHook = std::function<int(
    ui::Window* owner, const store::CatRecord& category, const store::ScpRecord& segment,
    store::ScpRecord& setup, const char* fileName)>;

// Returns the previous hook; an empty hook finds no template.
ImportSegmentSetupHook SetImportSegmentSetupHook(ImportSegmentSetupHook hook);

// Calls the hook; 0 without one.
int ImportSegmentSetup(ui::Window* owner, const store::CatRecord& category,
                       const store::ScpRecord& segment, store::ScpRecord& setup,
                       const char* fileName);

// Writes the segment as the template of a file the user chooses. 0 when
// written, -1 when not (the choice cancelled, the file not written).
using ExportSegmentSetupHook = std::function<int(
    ui::Window* owner, const store::CatRecord& category, const store::ScpRecord& segment)>;

// Returns the previous hook.
ExportSegmentSetupHook SetExportSegmentSetupHook(ExportSegmentSetupHook hook);

// Calls the hook; -1 without one.
int ExportSegmentSetup(ui::Window* owner, const store::CatRecord& category,
                       const store::ScpRecord& segment);

}  // namespace skx::setup
