/*
 * Reads a category or team competition by id and either returns one of its values or writes the
 * changed category back. The category functions share one reader, whose null result each of them
 * turns into its own failure value. The updates read the full record, change only their fields and
 * write it whole, so the other columns keep what was read.
 */
#include "setup/schedule/category_lookups.h"

#include <memory>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/text_copy.h"
#include "platform/xbase/table.h"

namespace skx::setup {
namespace {

// The category's row read by id; null when it cannot be read.
std::unique_ptr<store::CatRecord> ReadCategory(int32_t categoryId) {
  auto category = std::make_unique<store::CatRecord>();
  if (store::CatAccess(categoryId, store::ACCESS_READ, category.get()) != 0) return nullptr;
  return category;
}

}  // namespace

int UpdateSegmentShortNames(int32_t categoryId) {
  auto category = ReadCategory(categoryId);
  if (category == nullptr) return -1;
  auto segment = std::make_unique<store::ScpRecord>();
  // The slot count comes from the record's own array, so the loop follows its size.
  constexpr size_t kSlots = std::size(store::CatRecord{}.CAT_SCPIDn);
  for (size_t i = 0; i < kSlots; ++i) {
    // Emptied before the id is looked at, so an unused slot or an unreadable segment does not keep
    // an old name.
    category->CAT_SCPSNn[i][0] = '\0';
    if (category->CAT_SCPIDn[i] <= 0) continue;
    if (store::ScpAccess(category->CAT_SCPIDn[i], store::ACCESS_READ, segment.get()) == 0)
      CopyText(category->CAT_SCPSNn[i], segment->SCP_SNAM);
  }
  return store::CatAccess(categoryId, store::ACCESS_WRITE, category.get()) == 0 ? 0 : -1;
}

char CategoryGender(int32_t categoryId) {
  auto category = ReadCategory(categoryId);
  return category == nullptr ? ' ' : category->CAT_GENDER;
}

char CategoryType(int32_t categoryId) {
  auto category = ReadCategory(categoryId);
  return category == nullptr ? ' ' : category->CAT_TYPE;
}

int SetCategoryTeamCompetition(int32_t categoryId, int32_t teamCompetitionId, char mode) {
  auto category = ReadCategory(categoryId);
  if (category == nullptr) return -1;
  // Any mode other than the write mode unlinks the category, and the id passed in is then ignored.
  category->TEC_ID = mode == store::ACCESS_WRITE ? teamCompetitionId : 0;
  return store::CatAccess(categoryId, store::ACCESS_WRITE, category.get()) == 0 ? 0 : -1;
}

std::string TeamCompetitionName(int32_t teamCompetitionId) {
  xbase::Table* table = store::TecTable;
  if (table == nullptr || table->FindTag("TEC_ID") < 0) return "Error loading data.";
  auto competition = std::make_unique<store::TecRecord>();
  // An id of 0 or below means no team competition and is answered without a read.
  if (teamCompetitionId <= 0 ||
      store::TecAccess(teamCompetitionId, store::ACCESS_READ, competition.get()) != 0)
    return "None";
  std::string name = competition->TEC_NAME;
  if (name.size() > TEAM_COMPETITION_NAME_MAX) name.resize(TEAM_COMPETITION_NAME_MAX);
  return name;
}

}  // namespace skx::setup
