// The code texts of the CRS messages: accreditation status names, the
// discipline code of a category type, the IRM names of the entry statuses
// and the pieces of a result code.
#pragma once

#include <cstdint>
#include <string>

namespace skx::olympic {

// 'A' "ACTIVE", 'B' "ABTOAC", 'C' "CANCEL", 'D' "DUB", 'R' "RENOAC", any
// other letter "". The texts are constants.
const char* GetAccreditationStatusName(char status);

// 'S' "010", 'P' "020", 'D' "030", 'T' "400", any other "???".
const char* GetCrsDisciplineCode(char categoryType);

// 'D' "DSQ", 'N' "FNR", 'R' "WD", 'U' "DQB", any other letter "???".
const char* GetCrsIrmName(char status);

// The pieces of a 9-character result code: discipline (characters 1-2),
// gender (3), event (4-6), phase (7), unit (8-9). A code too short for the
// piece gives what it has of it.
enum class ResultCodePiece { kDiscipline, kGender, kEvent, kPhase, kUnit };
std::string ResultCodePart(const std::string& code, ResultCodePiece piece);

// The category type letter of the person's first season-best row in the
// order of the BST index on PCT_ID; ' ' when the index is missing or the
// person has none.
char GetBestCategoryType(int32_t personId);

}  // namespace skx::olympic
