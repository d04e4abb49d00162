/*
 * Maps a document code to the report that prints it and to a level letter, by a linear search
 * through a constant table. The mapping runs one way only: C57A and C57B share report 73, so a
 * code cannot be told from its report number. The letters 'L' and 'T' are placeholders that the
 * caller resolves against what is loaded.
 */
#include "outputs/pdf_feed/pdf_codes.h"

#include <cstring>

namespace skx::outputs {

namespace {

// The time schedules go to the reports whose codes they are.
constexpr PdfCode kCodes[] = {
    {"C08", 77, 'E'},
    {"C30", 23, 'E'},
    {"C24", 89, PDF_LEVEL_TEAM},
    {"C26", 38, 'C'},
    {"C32E", 71, 'C'},
    {"C32E2", 139, 'C'},
    {"C45", 144, PDF_LEVEL_LOADED},
    {"C35", 8, 'E'},
    {"C38", 82, PDF_LEVEL_LOADED},
    {"C38B", 84, PDF_LEVEL_LOADED},
    {"C38C", 151, PDF_LEVEL_LOADED},
    {"C39", 83, PDF_LEVEL_LOADED},
    {"C51A2", 74, PDF_LEVEL_LOADED},
    {"C51B2", 75, PDF_LEVEL_LOADED},
    {"C51D2", 76, PDF_LEVEL_LOADED},
    {"C51E2", 80, PDF_LEVEL_LOADED},
    {"C51I", 141, PDF_LEVEL_LOADED},
    {"C51H", 109, PDF_LEVEL_LOADED},
    {"C57A", 73, 'S'},
    {"C57B", 73, 'S'},
    {"C63A", 69, 'C'},
    {"C63B", 69, 'C'},
    {"C63C", 142, 'C'},
    {"C73A1", 79, PDF_LEVEL_LOADED},
    {"C73A2", 134, PDF_LEVEL_LOADED},
    {"C73B", 78, 'C'},
    {"C73D2", 137, 'C'},
    {"C73D1", 136, 'C'},
    {"C73D", 136, 'C'},
    {"C77A", 105, PDF_LEVEL_LOADED},
    {"C77C", 105, PDF_LEVEL_LOADED},
    {"C77B", 104, PDF_LEVEL_LOADED},
    {"C81", 37, PDF_LEVEL_TEAM},
    {"C92A", 148, 'C'},
    {"C92B", 140, 'C'},
    {"C93", 60, PDF_LEVEL_LOADED},
    {"C95", 62, PDF_LEVEL_LOADED},
    {"C97", 150, PDF_LEVEL_LOADED},
    {"EHF", 152, PDF_LEVEL_LOADED},
    {"CHF", 153, PDF_LEVEL_LOADED},
    {"SHF", 154, PDF_LEVEL_LOADED},
};

}  // namespace

// The pointer leads into the constant table, so it stays valid and must not be freed. The first
// match wins, which makes a second row with the same code unreachable; otherwise row order has no
// effect.
const PdfCode* FindPdfCode(const char* code) {
  for (const PdfCode& row : kCodes)
    if (std::strcmp(row.code, code) == 0) return &row;
  return nullptr;
}

}  // namespace skx::outputs
