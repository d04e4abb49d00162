// The "Live Results" page of a page section: the last scored skater, the
// next one, the warm-up and ice-resurfacing notes, the overall standing,
// the segment result, the team standing and the starting order still to
// skate, laid out with the section's style sheets. It reads the loaded
// segment.
#pragma once

#include <cstdint>
#include <string>

namespace skx::outputs {

struct LiveResultsNotes {
  int32_t currentPersonId = 0;  // the skater just scored; 0: the last one with a result
  bool warmUp = false;          // "Warm-up group is on the ice."
  bool resurfacing = false;     // "Ice Resurfacing."
  bool next = false;            // the box of the next skater
};

// "SEG%3.3d.HTM" of the loaded segment in the section's folder.
std::string StyledLivePagePath(const char* section);

// Writes the page of the loaded segment to path. 0, or -1 when no segment
// is loaded or the file cannot be written.
[[nodiscard]] int WriteLiveResultsPage(const char* section, const LiveResultsNotes& notes,
                                       const std::string& path);

}  // namespace skx::outputs
