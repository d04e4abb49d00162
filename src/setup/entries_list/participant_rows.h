// The rows of the participants list of a category and the entry counts the
// list writes into the category when it closes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "setup/browse/browse_table.h"

namespace skx::store {
struct ParRecord;
struct PctRecord;
}  // namespace skx::store

namespace skx::setup {

inline constexpr int PARTICIPANT_ROWS = 100;
inline constexpr int PARTICIPANT_ITEMS = 98;
inline constexpr const char* kCompetitorNotAssigned = "Competitor not assigned";

// The nine columns of the list.
const std::vector<BrowseColumn>& ParticipantColumns();

// The texts of one row, each cut to its column's capacity. Without a person
// the name says so and only number and nation are shown.
std::vector<std::string> ParticipantRowTexts(const store::ParRecord& entry,
                                             const store::PctRecord* person, char categoryType);

// Fills the rows with the category's entries in the order of the tag CATNAT
// (as many as there are rows); BrowseCurrentId takes the first entry's id when
// it is -1.
void FillParticipantRows(BrowseRows& rows, int32_t categoryId, char categoryType);

struct EntryCounts {
  int16_t all = 0;
  int16_t active = 0;   // not withdrawn
  int16_t nations = 0;  // among the active ones
};

// Counts the category's entries; false when the tag CATNAT is missing.
bool CountEntries(int32_t categoryId, EntryCounts* counts);

// Writes the counts into the category (CAT_NENT, CAT_NPAR, CAT_NMEM). 0, or
// -1 when the tag CATNAT is missing.
int32_t CountCategoryEntries(int32_t categoryId);

}  // namespace skx::setup
