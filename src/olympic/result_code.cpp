/*
 * Makes the result codes that name files and messages, and answers questions about medals from the
 * store. MakeResultFileCode joins fixed-width parts chosen by the small helpers above it.
 * LoadMedalStandings fills the shared MedalStandingRows, which hold one event at a time, and
 * DecidedMedalEvents counts from the schedule without touching them.
 */
#include "olympic/result_code.h"

#include <cctype>

#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/store/table_handles.h"
#include "platform/xbase/table.h"

namespace skx::olympic {

namespace {

// The unit digits of a team competition's segment by the category's type.
const char* TeamUnit(const store::CatRecord& category) {
  // Gender counts for singles alone: 'S' with 'F' gives "02", while 'S' with any other gender
  // leaves the switch and gets "01".
  switch (category.CAT_TYPE) {
    case 'P':
      return "03";
    case 'D':
      return "04";
    case 'T':
      return "05";
    case 'S':
      if (category.CAT_GENDER == 'F') return "02";
      break;
    default:
      break;
  }
  return "01";
}

const char* Discipline(char categoryType) {
  switch (categoryType) {
    case 'P':
      return "020";
    case 'D':
      return "030";
    case 'T':
      return "400";
    default:
      return "010";
  }
}

// A category without a gender letter gets '-': the code names files, and a
// NUL or a separator in it would cut or move every file name.
char GenderLetter(char gender) {
  if (gender == 'F') return 'W';
  if (gender == 'T') return 'X';
  // The cast is needed because isalnum is undefined for negative values, which a plain char beyond
  // ASCII may have.
  if (!std::isalnum(static_cast<unsigned char>(gender))) return '-';
  return gender;
}

char Phase(char segmentType) {
  if (segmentType == 'S' || segmentType == 'O') return '2';
  if (segmentType == 'C') return '3';
  return '1';
}

}  // namespace

// Example: gender 'F', type 'S' and segment type 'S' give "FS" + "W" + "010" + "2" + "01", so
// "FSW010201". Level 'T' ends it in "00" (FSW010200), and level 'C' gives FSW010000.
std::string MakeResultFileCode(const store::CatRecord& category, const store::ScpRecord* segment,
                               char level) {
  if (level == 'E') return "FS0000000";
  // A null segment is treated like level 'C', which keeps the segment reads further down from
  // being reached without one.
  const bool wholeCategory = level == 'C' || segment == nullptr;
  // Team competitions have a fixed head, and the category's type moves into the last two digits: a
  // pairs segment of type 'F' gives FSX400103.
  if (category.TEC_ID > 0) {
    std::string code = "FSX400";
    if (wholeCategory) return code + "000";
    code += segment->SCP_TYPE == 'S' ? '2' : '1';
    code += level == 'T' ? "00" : TeamUnit(category);
    return code;
  }
  std::string code = "FS";
  code += GenderLetter(category.CAT_GENDER);
  code += Discipline(category.CAT_TYPE);
  if (wholeCategory) return code + "000";
  code += Phase(segment->SCP_TYPE);
  code += level == 'T' ? "00" : "01";
  return code;
}

const char* MedalTypeCode(int place) {
  switch (place) {
    case 1:
      return "Gld";
    case 2:
      return "Slv";
    case 3:
      return "Brn";
    default:
      return "???";
  }
}

store::MesRecord MedalStandingRows[MEDAL_STANDING_ROWS];

int LoadMedalStandings(int32_t eventId) {
  for (store::MesRecord& row : MedalStandingRows) row = store::MesRecord{};
  xbase::Table* table = store::MesTable;
  if (table == nullptr) return 1;
  table->SelectTag(-1);
  store::MesRecord row{};
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    if (table->Deleted() || store::MesAccess(-1, store::ACCESS_READ, &row) != 0) continue;
    if (row.EVT_ID != eventId) continue;
    // Finds the insertion place; rank 0 marks a free slot. Equal ranks are stepped over, so ties
    // keep the table's order: with 1, 2, 2 stored, another 2 goes to index 3.
    int at = 0;
    while (at < MEDAL_STANDING_ROWS && MedalStandingRows[at].MES_RANK != 0 &&
           MedalStandingRows[at].MES_RANK <= row.MES_RANK)
      ++at;
    if (at == MEDAL_STANDING_ROWS) continue;
    // Moves from the end backwards so that no row is overwritten before it is copied. When the
    // array is full, the last row drops out.
    for (int i = MEDAL_STANDING_ROWS - 1; i > at; --i)
      MedalStandingRows[i] = MedalStandingRows[i - 1];
    MedalStandingRows[at] = row;
  }
  return 1;
}

int DecidedMedalEvents(int32_t eventId) {
  xbase::Table* table = store::TimTable;
  if (table == nullptr) return 0;
  table->SelectTag(-1);
  int decided = 0;
  store::TimRecord row{};
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    if (table->Deleted() || store::TimAccess(-1, store::ACCESS_READ, &row) != 0) continue;
    if (row.EVT_ID != eventId) continue;
    store::ScpRecord segment{};
    store::CatRecord category{};
    // The schedule's position is kept and restored around the two lookups, so the loop's Skip
    // continues from this row wherever they leave the table.
    const int32_t current = table->RecNo();
    const bool found = store::ScpAccess(row.SCP_ID, store::ACCESS_READ, &segment) == 0 &&
                       store::CatAccess(segment.CAT_ID, store::ACCESS_READ, &category) == 0;
    table->Go(current);
    // A schedule row counts when its segment has type 'F' and that segment's category has status
    // 'D'; a failed lookup counts as not decided.
    if (found && category.CAT_STAT == 'D' && segment.SCP_TYPE == 'F') ++decided;
  }
  return decided;
}

}  // namespace skx::olympic
