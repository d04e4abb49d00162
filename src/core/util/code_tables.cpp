/*
 * Translates the one-letter and numeric codes of the program into texts, and grades of execution
 * into their codes and back. Most name functions pass their own letter table to one shared lookup,
 * which falls back to texts chosen by the caller; element types, medals, warm-up groups and
 * official positions have their own selection. Every text is handed out through the text ring, the
 * fallbacks and empty texts included. Letters mean something only within their own table: 'S' is
 * Singles as a category type but Short Program/Dance as a segment type.
 */
#include "core/util/code_tables.h"

#include "core/util/text_ring.h"

namespace skx {

// Indexed by grade + 5, so the order of the entries is the mapping. The codes do not rise with the
// grades: -5 and -4 have 11 and 12, -3 to 3 have 1 to 7, and 4 and 5 have 13 and 14. Comparing
// codes therefore does not compare grades.
const uint8_t GoeCodeTable[GOE_GRADES] = {11, 12, 1, 2, 3, 4, 5, 6, 7, 13, 14};

// The range check keeps the table index within 0 to 10. Grade 0 reads entry 5 and gives code 4; a
// grade outside -5 to 5 gives GOE_NONE.
int16_t GoeCode(int16_t grade) {
  if (grade < -5 || grade > 5) return GOE_NONE;
  return GoeCodeTable[grade + 5];
}

// Reverses GoeCode by searching the same table, so the two cannot drift apart. Code 13 is found at
// entry 9 and gives grade 4; a code not in the table gives GOE_NONE.
int16_t GoeOfCode(int16_t code) {
  for (int i = 0; i < GOE_GRADES; ++i) {
    if (GoeCodeTable[i] == code) return static_cast<int16_t>(i - 5);
  }
  return GOE_NONE;
}

// Gives the one-based place of the code in the table, which follows the grades from -5 upwards:
// code 11 gives 1 and code 14 gives 11. A result of 13 means an unknown code and is not to be
// confused with the code 13, whose place is 10.
int GoeCodeIndex(int16_t code) {
  for (int i = 0; i < GOE_GRADES; ++i) {
    if (GoeCodeTable[i] == code) return i + 1;
  }
  return 13;
}

// Relies on GoeCodeIndex answering an unknown code with a number above GOE_GRADES.
int IsGoeCode(int16_t code) { return GoeCodeIndex(code) <= GOE_GRADES ? 1 : 0; }

// Synchronized skating has the same rows under both of its letters.
#define SKX_SYNCHRO_ROWS(d)                                                                     \
  {d, 'o', "Linear Block"}, {d, 'D', "Pivoting Block"}, {d, 'E', "Rotating Circle"},            \
      {d, 'l', "Traveling Circle"}, {d, 'F', "Linear Line"}, {d, 'k', "Pivoting Line"},         \
      {d, 'p', "Rotating Wheel"}, {d, 'W', "Travelling Wheel"}, {d, 'I', "Intersection"},       \
      {d, 'G', "Moves in the field"}, {d, 'H', "Movements in isolation"},                       \
      {d, 'O', "Synchronized Spin"}, {d, 'S', "No Hold Step Seq"}, {d, 'd', "Block Step Seq."}, \
      {d, 'e', "Circle Step Seq."}, {d, 'K', "Combination element"}, {d, 'P', "Pair element"},  \
      {d, 'b', "Spiral element"}, {d, 'f', "Creative element"}, {d, 'g', "Group Lift element"}, \
      {d, 'h', "Moves element"}, {d, 'i', "Choreographic element"}, {d, 'm', "Mixed element"},  \
      {d, 'n', "Twizzle element"}, {d, 'q', "Artistic Block"}, {d, 'r', "Artistic Line"},       \
      {d, 't', "Artistic Wheel"}, {                                                             \
    d, 's', "Artistic Circle"                                                                   \
  }

// Each row holds discipline, kind and name, and the row with the null name ends the search.
// ELEMENT_TYPE_ROWS has to follow when rows are added or removed, the synchronized rows counting
// twice because the macro is expanded for 'U' and 'T'. Kinds are case-sensitive: under 'U', 'D' is
// a Pivoting Block and 'd' a Block Step Seq.
const ElementTypeRow ElementTypeTable[ELEMENT_TYPE_ROWS + 1] = {
    {'S', 'J', "Jump"},
    {'S', 'C', "Jump Combination"},
    {'S', 'L', "Jump Sequence"},
    {'S', 'O', "Spin"},
    {'S', 'S', "Step Sequence"},
    {'S', 'U', "Spiral Sequence"},
    {'S', 'B', "Move"},
    {'P', 'J', "Side-by-Side Jump"},
    {'P', 'C', "Jump Combination"},
    {'P', 'L', "Jump Sequence"},
    {'P', 'V', "Throw Jump"},
    {'P', 'O', "Side-by-Side Spin"},
    {'P', 'Q', "Pair Spin"},
    {'P', 'M', "Lift"},
    {'P', 'N', "Twist Lift"},
    {'P', 'S', "Step Sequence"},
    {'P', 'U', "Spiral Sequence"},
    {'P', 'A', "Death Spiral"},
    {'P', 'Y', "Pivot Figure"},
    {'P', 'B', "Move"},
    {'R', 'M', "Lift"},
    {'R', 'X', "Lift Combination"},
    {'R', 'O', "Spin"},
    {'R', 'S', "Step Sequence"},
    {'R', 'T', "Twizzle"},
    {'R', 'a', "Pattern"},
    {'R', '-', "Transition"},
    {'R', 'c', "Combination Set of Twizzles"},
    {'R', 'j', "Combination Step Sequences"},
    {'O', 'M', "Lift"},
    {'O', 'X', "Lift Combination"},
    {'O', 'O', "Spin"},
    {'O', 'S', "Step Sequence"},
    {'O', 'T', "Twizzle"},
    {'O', '-', "Transition"},
    {'I', 'M', "Lift"},
    {'I', 'X', "Lift Combination"},
    {'I', 'O', "Spin"},
    {'I', 'S', "Step Sequence"},
    {'I', 'T', "Twizzle"},
    {'I', '-', "Transition"},
    {'I', 'c', "Combination Set of Twizzles"},
    {'I', 'j', "Combination Step Sequences"},
    SKX_SYNCHRO_ROWS('U'),
    SKX_SYNCHRO_ROWS('T'),
    {'\0', '\0', nullptr},
};

#undef SKX_SYNCHRO_ROWS

// The arguments come in the opposite order to the columns of the table. Kind 'S' with discipline
// 'P' gives "Step Sequence"; swapped, they match no row and give an empty text.
char* ElementTypeName(char kind, char discipline) {
  for (const ElementTypeRow* row = ElementTypeTable; row->name != nullptr; ++row) {
    if (row->discipline == discipline && row->kind == kind) return RingCopy(row->name);
  }
  return RingCopy("");
}

namespace {

// A row of a letter table. The null longText marks the end, so every real row needs a long text,
// while a short text may be empty but not null.
struct LetterText {
  char code;
  const char* longText;
  const char* shortText;
};

// Any nonzero shortForm picks the short text. The unknown texts are used only when no row has the
// code; a known code with an empty short text gives that empty text. Code 0 counts as unknown,
// since the loop stops before comparing the end row.
char* LookUp(const LetterText* rows, char code, int shortForm, const char* unknownLong,
             const char* unknownShort) {
  for (const LetterText* row = rows; row->longText != nullptr; ++row) {
    if (row->code == code) return RingCopy(shortForm ? row->shortText : row->longText);
  }
  return RingCopy(shortForm ? unknownShort : unknownLong);
}

const LetterText kGenders[] = {{'F', "Female", "Fem"},
                               {'M', "Male", "Mal"},
                               {'T', "Teams", "Tea"},
                               {'X', "Mixed", "Mix"},
                               {0, nullptr, nullptr}};

const LetterText kCategoryTypes[] = {{'D', "Ice Dance", "Dan"},    {'M', "Mixed", "Mix"},
                                     {'P', "Pairs", "Pai"},        {'S', "Singles", "Sin"},
                                     {'T', "Synchronized", "Syn"}, {0, nullptr, nullptr}};

const LetterText kSegmentTypes[] = {
    {'C', "Pattern Dance", "PD"},       {'D', "Pattern Dance (With Key Points)", "PD_KP"},
    {'F', "Free Skating/Dance", "FP"},  {'I', "Interpretive Free Skating/Dance", "IF"},
    {'O', "Original Dance", "OD"},      {'Q', "Qualification", "QF"},
    {'S', "Short Program/Dance", "SP"}, {0, nullptr, nullptr}};

const LetterText kParticipantStatus[] = {{'A', "Active", "ACT"},
                                         {'D', "Disqualified", "DSQ"},
                                         {'N', "Final not Reached", "FNR"},
                                         {'Q', "Not Qualified", "NQD"},
                                         {'R', "Withdrawn", "WD"},
                                         {'S', "Substitute Entry", "SEN"},
                                         {'U', "Disqualified for Unsportlike", "DQB"},
                                         {'W', "Entry Withdrawn", "EWD"},
                                         {0, nullptr, nullptr}};

const LetterText kResultStatus[] = {{'I', "Invalid result mark", "IRM"},
                                    {'L', "Remaining", "REM"},
                                    {'M', "Not in segment", "NIS"},
                                    {'O', "Ok", "OK"},
                                    {0, nullptr, nullptr}};

// The short texts are empty, so the short form of a known status is an empty text. The letters
// have gaps: 'f', 'i' and 'k' have no row and come out as unknown.
const LetterText kScheduleStatus[] = {{'a', "Not Needed / Unknown", ""},
                                      {'b', "Planned", ""},
                                      {'c', "Scheduled", ""},
                                      {'d', "Getting Ready", ""},
                                      {'e', "Running", ""},
                                      {'g', "Unofficial", ""},
                                      {'h', "Official", ""},
                                      {'j', "Delayed", ""},
                                      {'l', "Cancelled", ""},
                                      {'m', "Protested", ""},
                                      {'n', "Postponed", ""},
                                      {'o', "Rescheduled", ""},
                                      {'p', "Interrupted", ""},
                                      {0, nullptr, nullptr}};

// The codes are the characters '1' to '3', not the numbers 1 to 3.
const LetterText kTeamMemberFunctions[] = {
    {'1', "Captain", ""}, {'2', "Member", ""}, {'3', "Substitute", ""}, {0, nullptr, nullptr}};

// The assistant's title holds the right single quotation mark (0x92).
const LetterText kOfficialFunctions[] = {{'0', "Medical Advisor", "MEDIC"},
                                         {'1', "Representative", "REP"},
                                         {'2', "Technical Delegate", "TCH_DEL"},
                                         {'3', "Referee", "RE"},
                                         {'4', "Technical Controller", "TCH_CTR"},
                                         {'5', "Technical Specialist", "TCH_SPC"},
                                         {'6', "Assistant Techn. Specialist", "AST_TSP"},
                                         {'7', "Judges Coordinator", "JU"},
                                         {'8', "Judge", "JU"},
                                         {'9', "Data Operator", "DOP"},
                                         {'a', "Replay Operator", "ROP"},
                                         {'b', "Referee\x92s Assistant at ice level", "???"},
                                         {0, nullptr, nullptr}};

}  // namespace

char* GenderName(char code, int shortForm) {
  return LookUp(kGenders, code, shortForm, "Gender unknown", "???");
}

char* CategoryTypeName(char code, int shortForm) {
  return LookUp(kCategoryTypes, code, shortForm, "Type unknown", "???");
}

// The short text for an unknown type has two question marks, where genders and category types have
// three.
char* SegmentTypeName(char code, int shortForm) {
  return LookUp(kSegmentTypes, code, shortForm, "Type unknown", "??");
}

// An unknown code gives the same long text in both forms, so a short column must have room for it.
char* ParticipantStatusText(char code, int shortForm) {
  return LookUp(kParticipantStatus, code, shortForm, "Status unknown", "Status unknown");
}

char* ResultStatusText(char code, int shortForm) {
  return LookUp(kResultStatus, code, shortForm, "Status unknown", "Status unknown");
}

char* ScheduleStatusText(char code, int shortForm) {
  return LookUp(kScheduleStatus, code, shortForm, "Status unknown", "??");
}

// Any number other than 1 to 3, including 0, gives the text "Error", so callers with unplaced
// entries must check before asking.
char* MedalName(int medal) {
  switch (medal) {
    case 1:
      return RingCopy("Gold");
    case 2:
      return RingCopy("Silver");
    case 3:
      return RingCopy("Bronze");
    default:
      return RingCopy("Error");
  }
}

char* TeamMemberFunctionText(char code) {
  return LookUp(kTeamMemberFunctions, code, 0, "Function unknown", "");
}

// Reads the long column of the table whose short column OfficialFunctionCode reads.
char* OfficialFunctionName(char code) {
  return LookUp(kOfficialFunctions, code, 0, "Function unknown", "");
}

char* OfficialFunctionCode(char code) { return LookUp(kOfficialFunctions, code, 1, "", "???"); }

// Only category type 'S' is worded for skaters; every other letter, teams included, gets the
// couples' wording. The category matters for kinds 3 to 5 only.
char* WarmUpGroupKindText(int16_t kind, char categoryType) {
  const bool skaters = categoryType == 'S';
  switch (kind) {
    case 0:
      return RingCopy("<none>");
    case 1:
      return RingCopy("Last Group to Skate");
    case 2:
      return RingCopy("Second Last Group to Skate");
    case 3:
      return RingCopy(skaters ? "Skaters Ranked" : "Couples Ranked");
    case 4:
      return RingCopy(skaters ? "Skaters Not Ranked" : "Couples Not Ranked");
    case 5:
      return RingCopy(skaters ? "Remaining Skaters" : "Remaining Couples");
    default:
      return RingCopy("<unknown>");
  }
}

// Takes a position number, not the letter codes of OfficialFunctionName. Positions 0 to 13 are
// judges, 14 to 25 the other officials, and anything else gives an empty text.
char* OfficialFunctionTitle(int position, int style, char eventType) {
  // Style matters for judges only. Positions count from zero and the printed number from one:
  // position 0 is "Judge No.1" in style 1 and "Judge 1" in style 2. Style 3 leaves the number out,
  // and other styles give an empty text.
  if (position >= 0 && position <= 13) {
    switch (style) {
      case 1:
        return RingFormat("Judge No.%d", position + 1);
      case 2:
        return RingFormat("Judge %d", position + 1);
      case 3:
        return RingCopy("Judge No.");
      default:
        return RingCopy("");
    }
  }
  // Affects positions 22 to 25 only, which get the "QEV" prefix for these four event types.
  const bool federation =
      eventType == 'W' || eventType == 'E' || eventType == 'F' || eventType == 'J';
  switch (position) {
    case 14:
      return RingCopy("Judges Coordinator");
    case 15:
      return RingCopy("Referee");
    case 16:
      return RingCopy("Technical Controller");
    case 17:
      return RingCopy("Technical Specialist");
    case 18:
      return RingCopy("Assistant Technical Specialist");
    case 19:
      // The hex escape ends before the 's' because that is no hex digit; a following letter from a
      // to f would be read as part of it.
      return RingCopy("Referee\x92s Assistant at ice level");
    case 20:
      return RingCopy("Data Operator");
    case 21:
      return RingCopy("Replay Operator");
    case 22:
      return RingCopy(federation ? "QEV Representative" : "Representative");
    // Three positions share one title, so the title alone does not tell them apart.
    case 23:
    case 24:
    case 25:
      return RingCopy(federation ? "QEV Technical Delegate" : "Technical Delegate");
    default:
      return RingCopy("");
  }
}

}  // namespace skx
