/*
 * Turns stored status, category and result-code values into the texts CRS messages carry. The
 * switch functions return string constants, so no caller frees them, and their fallbacks mean a
 * null never comes back. GetBestCategoryType alone touches the store.
 */
#include "shared/codes/crs_codes.h"

#include <cstdio>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"

namespace skx::olympic {

const char* GetAccreditationStatusName(char status) {
  switch (status) {
    case 'A':
      return "ACTIVE";
    case 'B':
      return "ABTOAC";
    case 'C':
      return "CANCEL";
    case 'D':
      return "DUB";
    case 'R':
      return "RENOAC";
    default:
      return "";
  }
}

const char* GetCrsDisciplineCode(char categoryType) {
  switch (categoryType) {
    case 'S':
      return "010";
    case 'P':
      return "020";
    case 'D':
      return "030";
    case 'T':
      return "400";
    default:
      return "???";
  }
}

const char* GetCrsIrmName(char status) {
  switch (status) {
    case 'D':
      return "DSQ";
    case 'N':
      return "FNR";
    case 'R':
      return "WD";
    case 'U':
      return "DQB";
    default:
      return "???";
  }
}

std::string ResultCodePart(const std::string& code, ResultCodePiece piece) {
  struct Span {
    size_t first;
    size_t length;
  };
  // Rows follow the order of ResultCodePiece, whose value is the index: "FSM010101" splits into
  // "FS", "M", "010", "1" and "01".
  static constexpr Span kSpans[] = {{0, 2}, {2, 1}, {3, 3}, {6, 1}, {7, 2}};
  const Span span = kSpans[static_cast<int>(piece)];
  // substr throws when the start lies past the end; a piece that starts inside is merely cut, so
  // kEvent of "FSM01" is "01".
  if (span.first >= code.size()) return "";
  return code.substr(span.first, span.length);
}

char GetBestCategoryType(int32_t personId) {
  xbase::Table* table = store::BstTable;
  if (table == nullptr) return ' ';
  char key[16];
  // The key is right-aligned to eight characters: 123 becomes five spaces and "123".
  std::snprintf(key, sizeof key, "%8ld", static_cast<long>(personId));
  if (store::SeekByTagKey(table, "PCT_ID", "PCT_ID", "=", key, nullptr, nullptr, nullptr) != 0)
    return ' ';
  store::BstRecord row{};
  if (store::BstAccess(-1, store::ACCESS_READ, &row) != 0 || row.PCT_ID != personId) return ' ';
  return row.BST_CATTYP == 0 ? ' ' : row.BST_CATTYP;
}

}  // namespace skx::olympic
