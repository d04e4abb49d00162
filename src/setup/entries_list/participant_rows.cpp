/*
 * Turns a category's PAR entries into list rows and into the three counts kept in the category
 * record. Both go through ForEachCategoryEntry, which walks the tag CATNAT, hands each entry to a
 * visitor and puts the table back on PAR_ID. The column definitions, the capacities and the row
 * texts share one column order and must be changed together.
 */
#include "setup/entries_list/participant_rows.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/code_tables.h"
#include "platform/xbase/table.h"
#include "setup/browse/browse_context.h"

namespace skx::setup {
namespace {

constexpr char kWithdrawn = 'W';

// Capacity of each column's text, the terminator included.
constexpr size_t kCapacities[] = {3, 6, 12, 61, 32, 5, 5, 8, 31};

// A capacity includes the terminator, so column 0 with capacity 3 keeps two characters: "123"
// becomes "12".
std::string Cut(std::string text, size_t column) {
  if (text.size() >= kCapacities[column]) text.resize(kCapacities[column] - 1);
  return text;
}

std::string Number(const char* format, long value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Positions the PAR table on the category's first entry in the tag CATNAT;
// false when the tag is missing.
bool SeekCategory(xbase::Table* rows, int32_t categoryId) {
  char key[16];
  std::snprintf(key, sizeof key, "%8d", static_cast<int>(categoryId));
  // A seek that finds no entry of the category still succeeds here; the CAT_ID check in
  // ForEachCategoryEntry then ends the walk before the first visit.
  return rows != nullptr &&
         store::SeekByTagKey(rows, "CATNAT", "CAT_ID", "=", key, nullptr, nullptr, nullptr) >= 0;
}

// Calls visit for each entry of the category in CATNAT order, then selects the
// tag PAR_ID again; false when the tag CATNAT is missing.
template <typename Visit>
bool ForEachCategoryEntry(int32_t categoryId, Visit visit) {
  xbase::Table* rows = store::ParTable;
  if (!SeekCategory(rows, categoryId)) return false;
  auto entry = std::make_unique<store::ParRecord>();
  for (; !rows->Eof(); rows->Skip(1)) {
    if (store::ParAccess(-1, store::ACCESS_READ, entry.get()) != 0) break;
    // The visitor returns false to stop early. It gets the same buffer on each call, so it must
    // copy what it wants to keep, and it must not move the PAR table.
    if (entry->CAT_ID != categoryId || !visit(*entry)) break;
  }
  // ImportCategoryEntries, for one, walks PAR in PAR_ID order and relies on this tag being
  // selected.
  store::SelectTag(rows, "PAR_ID");
  return true;
}

}  // namespace

const std::vector<BrowseColumn>& ParticipantColumns() {
  static const std::vector<BrowseColumn> columns = {
      {"No", 30, ui::ColumnAlign::Right},
      {"Nation", 45},
      {"Club", 45},
      {"Name", 200},
      {"Status", 55},
      {"Rank", 30, ui::ColumnAlign::Right},
      {"Random", 50, ui::ColumnAlign::Right},
      {"Points", 45, ui::ColumnAlign::Right},
      {"Draw Group", 120},
  };
  return columns;
}

std::vector<std::string> ParticipantRowTexts(const store::ParRecord& entry,
                                             const store::PctRecord* person, char categoryType) {
  std::vector<std::string> texts(std::size(kCapacities));
  texts[0] = Cut(Number("%2ld", entry.PAR_ENTNUM), 0);
  texts[1] = Cut(entry.PAR_NAT, 1);
  // The remaining texts stay empty, so the row still has one text for each column.
  if (person == nullptr) {
    texts[3] = kCompetitorNotAssigned;
    return texts;
  }
  texts[2] = Cut(entry.PAR_CSNAM, 2);
  texts[3] = Cut(person->PCT_PSNAME, 3);
  texts[4] = Cut(ParticipantStatusText(entry.PAR_STAT, 0), 4);
  texts[5] = Cut(Number("%ld", entry.PAR_WRANK), 5);
  texts[6] = Cut(Number("%ld", entry.PAR_WRANKR), 6);
  texts[7] = Cut(Number("%ld", entry.PAR_WSPTS), 7);
  texts[8] = Cut(WarmUpGroupKindText(entry.PAR_DGROUP, categoryType), 8);
  return texts;
}

void FillParticipantRows(BrowseRows& rows, int32_t categoryId, char categoryType) {
  auto person = std::make_unique<store::PctRecord>();
  size_t filled = 0;
  // A missing tag leaves the list empty; nothing to say about it here.
  (void)ForEachCategoryEntry(categoryId, [&](const store::ParRecord& entry) {
    if (BrowseCurrentId == BROWSE_NO_ROW) BrowseCurrentId = entry.PAR_ID;
    const bool known = store::PctAccess(entry.PCT_ID, store::ACCESS_READ, person.get()) == 0;
    rows.Add(ParticipantRowTexts(entry, known ? person.get() : nullptr, categoryType),
             entry.PAR_ID);
    // Stops when the rows are used up: with 100 rows the hundredth entry compares 100 < 100, which
    // is false.
    return ++filled < rows.rows.size();
  });
}

bool CountEntries(int32_t categoryId, EntryCounts* counts) {
  *counts = {};
  std::string previousNation;
  return ForEachCategoryEntry(categoryId, [&](const store::ParRecord& entry) {
    ++counts->all;
    // A withdrawn entry leaves before previousNation is set, so a nation with only withdrawn
    // entries is not counted. The sequence AUT, AUT withdrawn, AUT, GER gives all 4, active 3 and
    // nations 2.
    if (entry.PAR_STAT == kWithdrawn) return true;
    ++counts->active;
    // In CATNAT order the entries of a nation stand together.
    if (previousNation != entry.PAR_NAT) ++counts->nations;
    previousNation = entry.PAR_NAT;
    return true;
  });
}

int32_t CountCategoryEntries(int32_t categoryId) {
  EntryCounts counts;
  if (!CountEntries(categoryId, &counts)) return -1;
  auto category = std::make_unique<store::CatRecord>();
  // The record is read in full so that writing it back changes only the three counts. If the read
  // fails, nothing is written and the result is still 0.
  if (store::CatAccess(categoryId, store::ACCESS_READ, category.get()) != 0) return 0;
  category->CAT_NENT = counts.all;
  category->CAT_NPAR = counts.active;
  category->CAT_NMEM = counts.nations;
  (void)store::CatAccess(categoryId, store::ACCESS_WRITE, category.get());
  return 0;
}

}  // namespace skx::setup
