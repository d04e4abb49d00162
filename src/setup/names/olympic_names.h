// The name forms of the Olympic results system: print, TV, scoreboard,
// news-agency, initial and reporting names in the fixed widths of that
// system, each with a mark when it had to be shortened, for officials, single
// skaters, couples and the teams of a team competition.
#pragma once

#include <cstdint>

namespace skx::store {
struct PctRecord;
}

namespace skx::setup {

// True for the nations that write the family name before the given name
// ("CHN", "TPE", "KOR", "HKG", "PRK").
bool WritesFamilyNameFirst(const char* nation);

// The first step for single persons: clears the twelve shortened marks and
// derives every name form at the ordinary widths. 1 when the person's nation
// writes the family name first, else 0.
int FormatOlympicNames(store::PctRecord* person);

// Derives the names for the function code ("CMP", "COU", "JDG", "COA", "TD",
// "TEA") and writes the person: officials with the codes "JDG", "COA" and
// "TD", single skaters with "CMP", couples with "COU" (whose partners are
// derived and written too), and teams of a team competition with any code.
// A person without registration number and without positive world standing
// rank, and any other combination, is left as it is. 0.
int CalcOlympicNames(const char* code, store::PctRecord* person);

// CalcOlympicNames(code, row) for every person in PCT_ID order. 0, or -1 when
// PCT has no tag "PCT_ID".
[[nodiscard]] int CalcNamesForFunction(const char* code);

}  // namespace skx::setup
