// Code-to-text lookups: the one-letter codes of the tables and the grade
// codes of the judges' scoring system turned into the texts of dialogs,
// reports, pages and feeds. Lookups that return a text write it into the text
// ring (core/util/text_ring.h); short non-zero asks for the short (feed) form.
#pragma once

#include <cstdint>

namespace skx {

// The scoring system's codes of the grades -5 .. +5, in that order. 9 stands
// for no grade, both as grade and as code.
inline constexpr int GOE_GRADES = 11;
inline constexpr int16_t GOE_NONE = 9;
extern const uint8_t GoeCodeTable[GOE_GRADES];

int16_t GoeCode(int16_t grade);   // 9 for 9 and for anything outside -5..+5
int16_t GoeOfCode(int16_t code);  // the grade of a code; 9 when none
int GoeCodeIndex(int16_t code);   // 1..11, the code's position; 13 when none
int IsGoeCode(int16_t code);      // 1 when the code is in the table

// Element kinds by discipline letter (S P R O I U T) and kind letter.
struct ElementTypeRow {
  char discipline;
  char kind;
  const char* name;  // at most 30 characters
};
inline constexpr int ELEMENT_TYPE_ROWS = 99;
extern const ElementTypeRow ElementTypeTable[ELEMENT_TYPE_ROWS + 1];  // ends with an empty row

// The kind name of the first row with both letters; empty when none.
char* ElementTypeName(char kind, char discipline);

char* GenderName(char code, int shortForm);
char* CategoryTypeName(char code, int shortForm);
char* SegmentTypeName(char code, int shortForm);
char* ParticipantStatusText(char code, int shortForm);
char* ResultStatusText(char code, int shortForm);
char* ScheduleStatusText(char code, int shortForm);

char* MedalName(int medal);
char* TeamMemberFunctionText(char code);
char* OfficialFunctionName(char code);
char* OfficialFunctionCode(char code);
// Kind 3 to 5 name skaters for category type 'S', couples otherwise.
char* WarmUpGroupKindText(int16_t kind, char categoryType);

// The title of a seat of the panel: positions 0..13 are judges (style 1
// "Judge No.%d", 2 "Judge %d", 3 "Judge No.", other styles empty), 14..25 the
// other officials. The representative's and the technical delegates' titles
// carry the federation's prefix for events of type 'W', 'E', 'F' and 'J'.
char* OfficialFunctionTitle(int position, int style, char eventType);

}  // namespace skx
