/*
 * Holds the tables of category levels and pattern dances and finds their rows by letter or name.
 * Searches start at the first row and stop at the first match, so row order decides between
 * duplicates. Both lookups by name share FindDanceByName, so letter and number come from the same
 * row.
 */
#include "core/util/setup_lists.h"

#include <cstring>

#include "core/util/text_ring.h"

namespace skx {

CategoryLevel CategoryLevelTable[CATEGORY_LEVEL_ROWS];
CompulsoryDance CompulsoryDanceTable[COMPULSORY_DANCE_ROWS];

namespace {

const CompulsoryDance* FindDanceByName(const char* name, char segmentType) {
  if (name == nullptr || name[0] == '\0') return nullptr;
  for (const CompulsoryDance& dance : CompulsoryDanceTable) {
    // Any segment type other than 'C' or 'D' gives 0, so no dance matches it.
    const int32_t offered = segmentType == 'C'   ? dance.offeredC
                            : segmentType == 'D' ? dance.offeredD
                                                 : 0;
    if (offered == 1 && std::strcmp(dance.name, name) == 0) return &dance;
  }
  return nullptr;
}

}  // namespace

bool IsFreeLevelId(char letter) {
  return (letter >= '1' && letter <= '9') || (letter >= 'a' && letter <= 'z');
}

char* CategoryLevelName(char letter, int shortForm) {
  for (const CategoryLevel& level : CategoryLevelTable) {
    // A ring copy lets the caller edit the name without changing the table.
    if (level.letter == letter) return RingCopy(shortForm ? level.shortName : level.name);
  }
  return RingCopy(shortForm ? "???" : "Unknown");
}

const CompulsoryDance* FindCompulsoryDance(char letter) {
  // Unfilled rows have letter 0, so without this test one of them would be returned as a dance.
  if (letter == '\0') return nullptr;
  for (const CompulsoryDance& dance : CompulsoryDanceTable) {
    if (dance.letter == letter) return &dance;
  }
  return nullptr;
}

const char* CompulsoryDanceName(char letter) {
  const CompulsoryDance* dance = FindCompulsoryDance(letter);
  // Points into the table itself, unlike the ring copy of CategoryLevelName.
  return dance ? dance->name : "";
}

char CompulsoryDanceIdByName(const char* name, char segmentType) {
  const CompulsoryDance* dance = FindDanceByName(name, segmentType);
  return dance ? dance->letter : ' ';
}

int CompulsoryDanceNumberByName(const char* name, char segmentType) {
  const CompulsoryDance* dance = FindDanceByName(name, segmentType);
  return dance ? dance->number : 0;
}

}  // namespace skx
