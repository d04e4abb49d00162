// The entry page of an event's web site: the event, its categories and
// segments with links to their pages (and on request to PDF files), and the
// time schedule; and "Entire Event", which writes it and every category and
// segment page of the event.
#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace skx::ui {
struct Window;
}

namespace skx::outputs {

// Writes the overview of the event, read from the tables, to path. With
// written, a page's link stands only when its file name is in it (the other
// cells keep their text). 0, or -1 when the event is not found, a needed
// index is missing or the file cannot be written.
[[nodiscard]] int WriteHtmlEventOverview(int32_t eventId, const std::string& path,
                                         const std::set<std::string>* written = nullptr);

// The menu command: with interactive 1 the event and the file are chosen
// (the event becomes the live record's); with 0 the live record's event and
// [HTML] EVENT-HOME in the export folder. 0 when written, -1 otherwise.
int ExportHtmlEventOverview(ui::Window* owner, int interactive);

// For every segment of the event its officials and detailed classification
// pages, and at each category's last segment (CAT_LSCPID, else its last in
// the walk) the entries page and, once somebody is placed, the result page;
// the overview before them and again after them, each time linking only to
// the pages written so far. The walk ends at the first segment that cannot
// be loaded (the pages so far stay). 0, or -1 when the segment index is
// missing or a page could not be written (the export stops at that page,
// which has logged why).
[[nodiscard]] int WriteHtmlEntireEvent(int32_t eventId);

// The menu command: the event is chosen first, and the window "WAIT" is
// shown while the pages are written; a box then names the folder they are
// in. -1 when the choice is cancelled.
int ExportHtmlEntireEvent(ui::Window* owner);

}  // namespace skx::outputs
