// Wiping what imports of outside messages wrote into the person table and
// the bests table, for all persons of one kind at once: the registration and
// accreditation data, the report names and function codes of the result
// messages, the TV names of the participant download, and world standings.
#pragma once

namespace skx::setup {

// Empties the registration number, report and initial names, the WNPA names,
// residence and birth places, the university names, passport name,
// organisation, federation and function codes of every person whose PCT_TYPE
// and PCT_AFUNCT equal the texts; PCT_COMPOF becomes 'a' and PCT_ACCSTA ' '.
// 0, or -1 when PCT has no tag "PCT_ID".
[[nodiscard]] int ClearCrsPersonData(const char* type, const char* function);

// As ClearCrsPersonData, and also empties the TV names (marks 0) and sets
// PCT_CURFLG to 1; logged before and after ("Starting delete %s %s",
// "Delete %s %s completed").
[[nodiscard]] int ClearOdfPersonData(const char* type, const char* function);

// Sets the world standing rank and points to 0 in the bests rows of the
// category type whose owner has the gender (' ' for any). A row whose owner
// is missing is logged and kept. 0, or -1 when BST has no tag "BST_ID".
[[nodiscard]] int ClearWorldStandings(char categoryType, char gender);

}  // namespace skx::setup
