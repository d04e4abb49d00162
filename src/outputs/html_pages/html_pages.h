// The pages of "Export to HTML" for one category or segment: entries,
// result, starting order, panel of officials and detailed classification.
// Each is written from the loaded competition into the HTML export folder
// (or the file the operator chose) and replaces the old page in one step.
#pragma once

#include <string>

namespace skx::ui {
struct Window;
}

namespace skx::outputs {

enum class HtmlPage { Entries, Results, StartingOrder, Officials, ResultDetails };

// "CAT%3.3dEN.HTM", "CAT%3.3dRS.HTM", "SEG%3.3d.HTM" or "SEG%3.3dOF.HTM" of
// the live record's category or segment.
std::string HtmlPageFileName(HtmlPage kind);

// Writes the page of the loaded level to path. 0, or -1 when the file
// cannot be written.
[[nodiscard]] int WriteHtmlPage(HtmlPage kind, const std::string& path);

// The menu commands. With interactive 1 the segment is chosen starting from
// the loaded one (the choice becomes the live record's), the file is chosen
// in the save dialog, and the segment is loaded; with 0 the loaded level is
// written to its file in the export folder. 0 when written, -1 when a
// dialog was cancelled or the file cannot be written; a level that cannot be
// loaded writes nothing (-1 for the detailed classification, 0 otherwise).
int ExportHtmlEntries(ui::Window* owner, int interactive);
int ExportHtmlResults(ui::Window* owner, int interactive);
int ExportHtmlStartingOrder(ui::Window* owner, int interactive);
int ExportHtmlOfficials(ui::Window* owner, int interactive);
int ExportHtmlResultDetails(ui::Window* owner, int interactive);

// The interactive choice the pages share: the segment (SelectSegment on the
// live ids), then the file proposed under the page's name in the export
// folder. False when a dialog was cancelled; on true path holds the file.
[[nodiscard]] bool ChooseHtmlSegmentAndFile(ui::Window* owner, HtmlPage kind, std::string* path);

}  // namespace skx::outputs
