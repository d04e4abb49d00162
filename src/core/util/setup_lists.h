// The program-wide lists of category levels and pattern dances. Start-up
// fills them from built-in rows and the set-up file; the lookups here only
// read them (user-interface thread).
#pragma once

#include <cstdint>

namespace skx {

inline constexpr int CATEGORY_LEVEL_ROWS = 45;
inline constexpr int COMPULSORY_DANCE_ROWS = 61;
inline constexpr int DANCE_CODES = 8;

// A row whose name is empty is a free slot.
struct CategoryLevel {
  char letter;
  char name[31];
  char shortName[6];
};

struct CompulsoryDance {
  char letter;
  char name[31];
  int16_t number;
  char codes[DANCE_CODES][11];
  int32_t offeredC;  // 1 when offered for segment type 'C'
  int32_t offeredD;  // 1 when offered for segment type 'D'
};

extern CategoryLevel CategoryLevelTable[CATEGORY_LEVEL_ROWS];

// True for the level letters that the set-up file may name: "1"-"9" and
// "a"-"z"; "0" and the upper-case letters are fixed levels.
bool IsFreeLevelId(char letter);
extern CompulsoryDance CompulsoryDanceTable[COMPULSORY_DANCE_ROWS];

// Ring: the short (shortForm non-zero) or long name of the level; "???" or
// "Unknown" when no row has the letter.
char* CategoryLevelName(char letter, int shortForm);

// The first row of the dance letter; null for letter 0 or when absent.
const CompulsoryDance* FindCompulsoryDance(char letter);

// The dance's name; empty when absent.
const char* CompulsoryDanceName(char letter);

// The letter of the first dance whose name equals name exactly and that is
// offered for the segment type ('C' or 'D'); ' ' when the name is empty or
// none matches.
char CompulsoryDanceIdByName(const char* name, char segmentType);

// The number of that dance; 0 when none.
int CompulsoryDanceNumberByName(const char* name, char segmentType);

}  // namespace skx
