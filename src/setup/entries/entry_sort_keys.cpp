/*
 * Gathers one key per loaded entry, so that comparing entries needs no table look-up.
 * ReadEntrySortSettings puts two INI values into global flags, and TakeEntrySortKeys copies those
 * flags into the key set together with the fields of the entries and their persons. The keys are
 * copies: take them after the category is loaded, and again when entries or flags change.
 */
#include "setup/entries/entry_sort_keys.h"

#include <algorithm>
#include <memory>

#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "platform/os/cp1252.h"
#include "platform/os/ini.h"
#include "platform/xbase/field.h"
#include "platform/xbase/table.h"

namespace skx::setup {

int16_t SortEntriesByNationFlag = 1;
int16_t SortEntriesByClubFlag = 0;

namespace {

constexpr char kSynchronizedType = 'T';

// NAT_SORT of the nation whose NAT_QEV is the code (sought at the field's
// full width, so "CH" never finds "CHN"); the code itself when there is none.
std::string NationSortKey(const char* code) {
  xbase::Table* table = store::NatTable;
  if (table == nullptr) return code;
  xbase::Field* field = table->FieldByName("NAT_QEV");
  std::string key = code;
  // Pads with spaces to the field's length: in a field three wide, "CH" is sought as "CH" and one
  // space.
  if (field != nullptr) key.resize(static_cast<size_t>(field->Length()), ' ');
  if (store::SeekByTagKey(table, "NAT_QEV", "NAT_QEV", "=", key.c_str(), nullptr, nullptr,
                          nullptr) != 0)
    return code;
  auto nation = std::make_unique<store::NatRecord>();
  if (store::NatAccess(-1, store::ACCESS_READ, nation.get()) < 0) return code;
  return nation->NAT_SORT;
}

}  // namespace

void ReadEntrySortSettings() {
  SortEntriesByClubFlag =
      static_cast<int16_t>(os::IniReadInt(IniFilePath, "General", "SortEntriesByClub", 0));
  SortEntriesByNationFlag =
      static_cast<int16_t>(os::IniReadInt(IniFilePath, "General", "SortEntriesByNation", 1));
}

void TakeEntrySortKeys(EntrySortKeys& keys) {
  // Only the value 1 switches an order on; any other number in the INI file counts as off.
  keys.byNation = SortEntriesByNationFlag == 1;
  keys.byClub = SortEntriesByClubFlag == 1;
  keys.synchronized = block::LoadedCategory->CAT_TYPE == kSynchronizedType;
  const int count = std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES);
  // Rows from count upwards are not written, so a comparator must not be given items that name
  // them.
  for (int row = 0; row < count; ++row) {
    const store::ParRecord& entry = block::Entries[row];
    const store::PctRecord& person = block::EntryPersons[row];
    EntrySortKey& key = keys.entries[row];
    key.entryId = entry.PAR_ID;
    key.status = entry.PAR_STAT;
    key.entryNumber = entry.PAR_ENTNUM;
    key.worldRank = entry.PAR_WRANK;
    key.randomWorldRank = entry.PAR_WRANKR;
    key.drawGroup = entry.PAR_DGROUP;
    key.nation = NationSortKey(entry.PAR_NAT);
    key.club = entry.PAR_CSNAM;
    // Upper case makes the byte-wise comparison of family names ignore case; the given name below
    // is kept as stored, so its case still counts.
    key.family =
        os::UpperCase1252(person.PCT_FNAMEC[0] != '\0' ? person.PCT_FNAMEC : person.PCT_FNAME);
    key.given = person.PCT_GNAME;
    key.team = os::UpperCase1252(person.PCT_CNAME);
  }
}

}  // namespace skx::setup
