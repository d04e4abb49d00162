// The team standings of the styled pages: the tables of the three kinds of
// team competition (type "E" with both segments of each discipline, type
// "B" with one column per discipline, any other with the qualification
// mark), the legend of the status codes, and the team result page of a
// page section. They read the loaded team entries in the order the team
// result writers last left them.
#pragma once

#include <cstdint>
#include <string>

#include "outputs/page_pieces/html_page_writer.h"

namespace skx::store {
struct CteRecord;
struct PctRecord;
}  // namespace skx::store

namespace skx::outputs {

// The loaded team entry, or team person, with that id; null for an id of 0
// or less and for one that is not loaded.
const store::CteRecord* FindLoadedTeamEntry(int32_t teamEntryId);
const store::PctRecord* FindLoadedTeamPerson(int32_t personId);

// True when a loaded team entry has a place.
bool LoadedTeamsHavePlace();

// The standing table of a team competition of that type (and the legend
// box of the status codes it shows), in boxes of the section.
void WriteTeamStanding(HtmlPageWriter& page, const char* section, char teamType, char language);

// The team result page of the loaded team competition: "TEC%3.3dRS.HTM" in
// the section's folder.
std::string StyledTeamPagePath(const char* section);
// Writes it to path; with refresh the page reloads every [S] Refresh
// seconds. 0, or -1 when no team competition is loaded or the file cannot be
// written.
[[nodiscard]] int WriteLiveTeamResultPage(const char* section, bool refresh,
                                          const std::string& path);

}  // namespace skx::outputs
