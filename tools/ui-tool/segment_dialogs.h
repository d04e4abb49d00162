// Test only: the dialogs of a segment's edit dialog opened on their own,
// over the segment's row, with the browse ids set as the segment browser
// sets them.
#pragma once

#include <cstdint>
#include <string>

namespace ui_tool {

// which: "judges", "parameters" or "time-data". Runs the dialog (its lines
// follow in the script); an OK of the judges' panel or the parameters
// writes the segment row as the browser writes it after its edit dialog.
// Empty, or why nothing was opened.
std::string OpenSegmentDialog(int32_t segmentId, const std::string& which);

}  // namespace ui_tool
