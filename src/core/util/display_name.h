// The display name of a person, couple or team, fitted to a column.
#pragma once

namespace skx {

// The name fields of a PCT row that the display name uses.
struct DisplayNameFields {
  const char* type;           // PCT_TYPE: "PER", "COU", "TEA" ...
  const char* givenName;      // PCT_GNAME
  const char* familyName;     // PCT_FNAMEC
  const char* partnerGiven;   // PCT_PGNAME
  const char* partnerFamily;  // PCT_PFNAMC
  const char* compoundName;   // PCT_CNAME
};

inline constexpr int DISPLAY_NAME_SIZE = 128;

// Exactly width characters (width below 128): a person "Given Family", or
// "G. Family" when that is too long; a couple "G F / G F", then "G. F / G. F",
// "G.F/G.F", "F/F"; a team its name in upper case; any other type its
// compound name. Blanks fill up to width; a longer text is cut. Own buffer,
// valid until the next call.
const char* ParticipantDisplayName(const DisplayNameFields& fields, int width);

}  // namespace skx
