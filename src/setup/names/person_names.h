// The name forms of a person row derived from its entered names: initials,
// family name in capitals, complete and print names, search name, TV and
// scoreboard names, news-agency and reporting names.
#pragma once

#include <string>

namespace skx::store {
struct PctRecord;
}

namespace skx::setup {

// Widths of the TV and scoreboard names this derivation gives (the fields
// are wider, for names entered or set by the Olympic derivation).
inline constexpr int TV_LONG_NAME_WIDTH = 40;
inline constexpr int TV_SHORT_NAME_WIDTH = 25;
inline constexpr int SCOREBOARD_NAME_WIDTHS[4] = {28, 22, 19, 16};

// The composed name of a title, given and family names (and a partner's) is
// held in a working text of this many characters before it is cut to its
// fields.
inline constexpr int FULL_NAME_CHARS = 79;

// The complete name as CalcPersonNames composes it: "Title Given FAMILY /
// Given FAMILY", the title for officials, the partner's names for a couple,
// the family name in capitals made of PCT_FNAME where PCT_FNAMEC is empty,
// cut to FULL_NAME_CHARS. Empty without a given name (teams, clubs).
std::string ComposedCompleteName(const store::PctRecord& person);

// Derives the names in place. Empty initials, capitals or family name are
// filled from the others. Without a given name (teams, clubs) the print,
// search, TV and scoreboard names come from the complete name; otherwise the
// complete name is composed ("Title Given FAMILY / Given FAMILY") and every
// form is derived from the parts. A name longer than its field is cut to it.
// The news-agency names (PCT_R1NAME, PCT_R2NAME) stay as they are. 0.
int CalcPersonNames(store::PctRecord* person);

// The display name of the record at each TV and scoreboard width.
void SetDisplayNames(store::PctRecord* person);

}  // namespace skx::setup
