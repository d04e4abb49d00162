/*
 * Derives the height and club name texts of a person and keeps its roster rows in the MOT table.
 * Club names are read from the PCT rows of the linked clubs. Roster rows are added after a check
 * for the same pair, so saving a person again adds no second row. PCT_ID has to be assigned before
 * the roster rows are written, as it is their team key.
 */
#include "setup/persons/person_rows.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/row_delete.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "setup/rows/rows_by_key.h"

namespace skx::setup {
namespace {

constexpr int kCentimetresPerMetre = 100;
constexpr int kInchScale = 10000;
constexpr int kInchesPerTenThousandCm = 3937;
constexpr int kInchesPerFoot = 12;
constexpr int kPairKeySize = 24;
constexpr int kNumberTextSize = 32;

bool PairExists(int32_t teamId, int32_t personId) {
  if (store::MotTable == nullptr || store::MotTable->SelectTag("TEAMPCT") < 0) return false;
  char key[kPairKeySize];
  // Both ids are right-aligned to 8 places: team 5 with person 12 gives 7 blanks, "5", 6 blanks
  // and "12".
  std::snprintf(key, sizeof key, "%8ld%8ld", static_cast<long>(teamId),
                static_cast<long>(personId));
  return store::MotTable->Seek(key) == xbase::kOk;
}

void AddRosterRow(int32_t teamId, int32_t personId) {
  if (PairExists(teamId, personId) || store::MotTable == nullptr) return;
  store::MotRecord row{};
  row.MOT_ID = store::LastMotId() + 1;
  row.TEAM_ID = teamId;
  row.PCT_ID = personId;
  // Writing to -1 fills the row the table stands on, so the blank row must be appended first or
  // another row would be overwritten.
  if (store::MotTable->AppendBlank() == xbase::kOk) store::MotAccess(-1, store::ACCESS_WRITE, &row);
}

}  // namespace

void ConvertPersonHeight(const char* typed, char meters[HEIGHT_TEXT_SIZE],
                         char feet[HEIGHT_TEXT_SIZE]) {
  int whole = 0;
  int part = 0;
  if (std::sscanf(typed, "%d.%d", &whole, &part) < 1) whole = 0;
  // "1.75" gives 1 and 75, so 175. "175" gives 175 and 0, so 17500, which is above the limit, is
  // divided back to 175 and is shown as "1.75".
  int centimetres = kCentimetresPerMetre * whole + part;
  CopyText(meters, HEIGHT_TEXT_SIZE, typed);
  if (centimetres > HEIGHT_CENTIMETRE_LIMIT) {
    centimetres /= kCentimetresPerMetre;
    char text[kNumberTextSize];
    std::snprintf(text, sizeof text, "%d.%02d", centimetres / kCentimetresPerMetre,
                  centimetres % kCentimetresPerMetre);
    CopyText(meters, HEIGHT_TEXT_SIZE, text);
  }
  if (centimetres < 1) {
    feet[0] = '\0';
    return;
  }
  // Adding half the scale rounds to the nearest inch: 175 * 3937 + 5000 = 693975 gives 69, shown
  // as 5'9".
  const int inches = (centimetres * kInchesPerTenThousandCm + kInchScale / 2) / kInchScale;
  char text[kNumberTextSize];
  std::snprintf(text, sizeof text, "%d'%d\"", inches / kInchesPerFoot, inches % kInchesPerFoot);
  CopyText(feet, HEIGHT_TEXT_SIZE, text);
}

void ClubShortNamePart(int32_t clubId, char part[CLUB_SHORT_PART_CHARS + 1]) {
  part[0] = '\0';
  if (clubId == 0) return;
  store::PctRecord club{};
  if (store::PctAccess(clubId, store::ACCESS_READ, &club) != 0) return;
  std::snprintf(part, CLUB_SHORT_PART_CHARS + 1, "%.5s", club.PCT_CSNAM);
}

void SetPersonClubShortName(store::PctRecord* person) {
  if (std::strcmp(person->PCT_TYPE, "CLU") != 0)
    ClubShortNamePart(person->PCT_CLBID, person->PCT_CSNAM);
  if (person->PCT_PCLBID == 0) return;
  char second[CLUB_SHORT_PART_CHARS + 1];
  ClubShortNamePart(person->PCT_PCLBID, second);
  // Built in a separate buffer because snprintf must not read from the text it writes. "ABCDE" and
  // "FGHIJ" give "ABCDE/FGHIJ".
  char joined[sizeof person->PCT_CSNAM];
  std::snprintf(joined, sizeof joined, "%.5s/%s", person->PCT_CSNAM, second);
  CopyText(person->PCT_CSNAM, joined);
}

void WritePersonRosterRows(const store::PctRecord& person) {
  if (std::strcmp(person.PCT_TYPE, "PER") == 0) {
    AddRosterRow(person.PCT_ID, person.PCT_ID);
    return;
  }
  if (std::strcmp(person.PCT_TYPE, "COU") != 0) return;
  AddRosterRow(person.PCT_ID, person.PCT_PCTID);
  AddRosterRow(person.PCT_ID, person.PCT_PPCTID);
  // The rows are collected before the first one is deleted, so the deletes do not disturb the walk
  // through the table.
  std::vector<store::MotRecord> rows;
  if (ReadRowsByNumber(store::MotTable, "TEAM_ID", &store::MotRecord::TEAM_ID, person.PCT_ID,
                       store::MotAccess, rows) != 0)
    return;
  for (const store::MotRecord& row : rows) {
    if (row.PCT_ID == person.PCT_PCTID || row.PCT_ID == person.PCT_PPCTID) continue;
    (void)store::DeleteCurrentRecord(store::MotTable, 1, row.MOT_ID, 0);
  }
}

}  // namespace skx::setup
