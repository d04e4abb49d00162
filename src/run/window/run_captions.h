// The three captions at the top of the run window.
#pragma once

#include <string>

namespace skx::run {

// The loaded segment's title; for a pattern dance with the dance's code and name.
std::string SegmentCaption();
// "<position> - <name>   <nation>", then the places the entry has in the
// category's other segments.
std::string CompetitorCaption();
// How the program is verified (at most 63 characters).
std::string VerificationModeText();

}  // namespace skx::run
