/*
 * Holds the built-in levels and pattern dances as constant rows and copies them into the global
 * tables. Both copy functions clear their table first, so a later call also wipes whatever had
 * been loaded over the built-in rows. Levels are placed one after another, while a dance finds its
 * row through the position of its letter in kDanceLetters. Compile-time checks tie the letter
 * strings to the table sizes.
 */
#include "setup/level_lists/builtin_lists.h"

#include <cstring>
#include <initializer_list>
#include <iterator>

#include "core/util/setup_lists.h"
#include "core/util/text_copy.h"

namespace skx::setup {
namespace {

struct LevelRow {
  char letter;
  const char* name;
  const char* shortName;
};

// These rows come first in the level table, in this order; the free slots follow them.
const LevelRow kFixedLevels[] = {
    {'A', "Adult", "ADU"},           {'S', "Senior", "SEN"},
    {'J', "Junior", "JUN"},          {'O', "Other", "OTH"},
    {'R', "Basic Novice", "NBS"},    {'I', "Intermediate Novice", "NIN"},
    {'V', "Advanced Novice", "NAD"}, {'M', "Mixed Age", "MIX"},
};

// Dances offered for pattern dances without key points (C), with them (D), or both.
enum Offered { kC = 1, kD = 2, kCD = 3 };

// The codes are only referenced by the list; they stay valid because the rows of kNamedDances have
// static storage.
struct DanceRow {
  char letter;
  const char* name;
  Offered offered;
  std::initializer_list<const char*> codes;
};

// A name may occur twice when its codes depend on the offer: "Argentine Tango" has four section
// codes under 'u' for kC and two sequence codes under 'E' for kD. Each letter must be unique and
// occur in kDanceLetters.
const DanceRow kNamedDances[] = {
    {'a', "Austrian Waltz", kC, {"OW1Sq1Se", "OW1Sq2Se", "OW2Sq1Se", "OW2Sq2Se"}},
    {'b', "Ravensburger Waltz", kC, {"RW1Sq1Se", "RW1Sq2Se", "RW2Sq1Se", "RW2Sq2Se"}},
    {'c', "Yankee Polka", kC, {"YP1Sq1Se", "YP1Sq2Se", "YP2Sq1Se", "YP2Sq2Se"}},
    // Two sequences of two sections each, as every dance of that shape.
    {'d', "Midnight Blues", kC, {"MB1Sq1Se", "MB1Sq2Se", "MB2Sq1Se", "MB2Sq2Se"}},
    {'e', "Fourteenstep", kCD, {"FO1Sq", "FO2Sq", "FO3Sq", "FO4Sq"}},
    {'f', "Foxtrot", kCD, {"FT1Sq", "FT2Sq", "FT3Sq", "FT4Sq"}},
    {'g', "Rocker Foxtrot", kCD, {"RF1Sq", "RF2Sq", "RF3Sq", "RF4Sq"}},
    {'h', "European Waltz", kCD, {"EW1Sq", "EW2Sq"}},
    {'i', "American Waltz", kCD, {"AW1Sq", "AW2Sq"}},
    {'j', "Westminster Waltz", kCD, {"WW1Sq1Se", "WW1Sq2Se", "WW2Sq1Se", "WW2Sq2Se"}},
    {'k', "Viennese Waltz", kC, {"VW1Sq", "VW2Sq", "VW3Sq"}},
    {'l', "Starlight Waltz", kCD, {"SW1Sq1Se", "SW1Sq2Se", "SW2Sq1Se", "SW2Sq2Se"}},
    {'m', "Golden Waltz", kC, {"GW1Sq1Se", "GW1Sq2Se", "GW2Sq1Se", "GW2Sq2Se"}},
    {'n', "Kilian", kCD, {"KI1Sq", "KI2Sq", "KI3Sq", "KI4Sq", "KI5Sq", "KI6Sq"}},
    {'o', "Quickstep", kCD, {"QS1Sq", "QS2Sq", "QS3Sq", "QS4Sq"}},
    {'p', "Paso Doble", kC, {"PD1Sq", "PD2Sq", "PD3Sq"}},
    {'q', "Rhumba", kC, {"RH1Sq", "RH2Sq", "RH3Sq", "RH4Sq"}},
    {'r', "Cha-Cha Congelado", kC, {"CC1Sq", "CC2Sq"}},
    {'s', "Silver Samba", kC, {"SS1Sq1Se", "SS1Sq2Se", "SS2Sq1Se", "SS2Sq2Se"}},
    {'t', "Tango", kCD, {"TA1Sq", "TA2Sq"}},
    {'u', "Argentine Tango", kC, {"AT1Sq1Se", "AT1Sq2Se", "AT2Sq1Se", "AT2Sq2Se"}},
    {'v', "Tango Romantica", kC, {"TR1Sq1Se", "TR1Sq2Se", "TR2Sq1Se", "TR2Sq2Se"}},
    {'w', "Blues", kCD, {"BL1Sq", "BL2Sq", "BL3Sq"}},
    {'x', "Finnstep", kC, {"FS1Sq1Se", "FS1Sq2Se", "FS2Sq1Se", "FS2Sq2Se"}},
    {'y', "Tango Fiesta", kC, {"TF1Sq", "TF2Sq", "TF3Sq"}},
    {'z', "Tango Canasta", kC, {"TC1Sq", "TC2Sq", "TC3Sq"}},
    {'A', "Swing Dance", kC, {"SD1Sq", "SD2Sq"}},
    {'B', "Dutch Waltz", kC, {"DW1Sq", "DW2Sq"}},
    {'C', "Willow Waltz", kC, {"WiW1Sq", "WiW2Sq"}},
    {'D', "Rhythm Blues", kC, {"RB1Sq", "RB2Sq", "RB3Sq"}},
    {'E', "Argentine Tango", kD, {"AT1Sq", "AT2Sq"}},
    {'F', "Tea-Time Foxtrot", kC, {"TTF1Sq1Se", "TTF1Sq2Se", "TTF2Sq1Se", "TTF2Sq2Se"}},
    {'G', "Tea-Time Foxtrot", kD, {"TTF1Sq", "TTF2Sq"}},
    {'H', "Finnstep", kD, {"FS1Sq", "FS2Sq"}},
};

// The letters of the free level slots and of the dance rows, in table order.
const char kFreeLevelLetters[] = "123456789abcdefghijklmnopqrstuvwxyz";
// The position of a letter fixes its row and number: 'a' is row 0, '1' is row 26, 'A' is row 35.
// Reordering the string would renumber the dances.
const char kDanceLetters[] = "abcdefghijklmnopqrstuvwxyz123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// The subtraction drops the terminating null; 26 + 9 + 26 letters make 61 rows.
static_assert(sizeof kDanceLetters - 1 == COMPULSORY_DANCE_ROWS);
// 8 fixed levels, 35 free letters and 2 empty rows add up to 45.
static_assert(std::size(kFixedLevels) + sizeof kFreeLevelLetters - 1 + 2 == CATEGORY_LEVEL_ROWS);

}  // namespace

void CopyBuiltInLevels() {
  // Clearing also leaves names of free slots and the two spare rows at the end empty.
  std::memset(CategoryLevelTable, 0, sizeof CategoryLevelTable);
  int row = 0;
  for (const LevelRow& level : kFixedLevels) {
    CategoryLevel& target = CategoryLevelTable[row++];
    target.letter = level.letter;
    CopyText(target.name, level.name);
    CopyText(target.shortName, level.shortName);
  }
  // The row counter runs on from the fixed levels, so '1' lands in row 8 and 'z' in row 42. Only
  // the letter is set.
  for (const char* letter = kFreeLevelLetters; *letter; ++letter)
    CategoryLevelTable[row++].letter = *letter;
}

void CopyBuiltInDances() {
  std::memset(CompulsoryDanceTable, 0, sizeof CompulsoryDanceTable);
  // Every row gets its letter and number first, so rows without a built-in dance can still be
  // found by letter and defined later.
  for (int row = 0; row < COMPULSORY_DANCE_ROWS; ++row) {
    CompulsoryDanceTable[row].letter = kDanceLetters[row];
    CompulsoryDanceTable[row].number = static_cast<int16_t>(row + 1);
  }
  for (const DanceRow& dance : kNamedDances) {
    // The pointer difference is the row index: 'E' is found at 39, the row numbered 40. A letter
    // absent from kDanceLetters would make strchr return null, so new rows need a listed letter.
    CompulsoryDance& target =
        CompulsoryDanceTable[std::strchr(kDanceLetters, dance.letter) - kDanceLetters];
    CopyText(target.name, dance.name);
    int slot = 0;
    // Slots beyond the listed codes keep the empty text from the clearing. The longest list is
    // that of "Kilian" with six codes, and the target array must have room for it.
    for (const char* code : dance.codes) CopyText(target.codes[slot++], code);
    // The offer is a bit set: kCD is 3 and sets both flags, kC is 1 and sets only the first.
    target.offeredC = (dance.offered & kC) ? 1 : 0;
    target.offeredD = (dance.offered & kD) ? 1 : 0;
  }
}

}  // namespace skx::setup
