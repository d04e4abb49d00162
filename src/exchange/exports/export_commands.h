// The export commands of the main menu: each asks what to export and where,
// then writes the file. 0 when a file was written, -1 when a dialog was
// cancelled (nothing written) or the file could not be written.
#pragma once

#include <cstdint>

namespace skx::ui {
struct Window;
}

namespace skx::exchange {

int32_t ExportEventToXml(ui::Window* owner);
int32_t ExportCategoryToXml(ui::Window* owner);
int32_t ExportSegmentToXml(ui::Window* owner);
// kind: 'A' athletes, 'O' officials, 'C' clubs, 'P' couples, 'T' teams.
int32_t ExportPersonsToXml(ui::Window* owner, char kind);
int32_t ExportNationsToXml(ui::Window* owner);
int32_t ExportElementListToXml(ui::Window* owner);
int32_t ExportVerificationRules(ui::Window* owner);
// Also loads again the segment that was loaded before; -1 when that fails.
int32_t ExportSkatingArchive(ui::Window* owner);

}  // namespace skx::exchange
