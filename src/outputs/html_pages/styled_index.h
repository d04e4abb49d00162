// The index page of a page section: the event, its categories and segments
// with links to their pages, and the time schedule, laid out with the
// section's style sheets.
#pragma once

#include <cstdint>
#include <string>

namespace skx::outputs {

// Writes the index page of the event for section S ("Html1", "Html2") to
// path; the default file is [HTML1] EVENT-HOME in the section's folder. In a
// type "E" team event with placed teams the page shows their standing,
// captioned with the segment being run, or, with finalRanking, as the final
// ranking after the event's last scheduled segment (else "After ..."). 0,
// or -1 when the event is not found, an index is missing or the file cannot
// be written.
[[nodiscard]] int WriteStyledIndexPage(int32_t eventId, const char* section, bool finalRanking,
                                       const std::string& path);

// [HTML1] EVENT-HOME in the section's folder.
std::string StyledIndexPagePath(const char* section);

}  // namespace skx::outputs
