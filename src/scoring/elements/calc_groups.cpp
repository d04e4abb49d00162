/*
 * Maps a category type and a segment type to one group letter by nested switches. The two
 * functions agree on the listed pairs and differ for other segment types of dance and
 * synchronized, where the first falls back to a general group and the second answers with a blank.
 */
#include "scoring/elements/calc_groups.h"

namespace skx::scoring {

char CalcGroupOf(int16_t categoryType, int16_t segmentType) {
  switch (categoryType) {
    case 'D':
      switch (segmentType) {
        case 'C':
          return 'C';
        case 'D':
          return 'D';
        case 'O':
          return 'O';
        case 'S':
          return 'R';
        default:
          // Segment 'F' has no case of its own here and gets its 'I' this way.
          return 'I';
      }
    case 'P':
      return 'P';
    // A mixed category skates singles elements; without its group every
    // lookup would fail and its elements would be worth nothing.
    case 'S':
    case 'M':
      return 'S';
    case 'T':
      return segmentType == 'S' ? 'U' : 'T';
    default:
      return ' ';
  }
}

char ElementCalcGroup(int16_t categoryType, int16_t segmentType) {
  switch (categoryType) {
    case 'D':
      switch (segmentType) {
        case 'C':
          return 'C';
        case 'D':
          return 'D';
        case 'F':
          return 'I';
        case 'O':
          return 'O';
        case 'S':
          return 'R';
        default:
          return ' ';
      }
    case 'S':
    case 'M':
      return 'S';
    case 'P':
      return 'P';
    case 'T':
      if (segmentType == 'S') return 'U';
      if (segmentType == 'F') return 'T';
      // An unlisted segment type such as 'X' gives a blank here, whereas CalcGroupOf answers 'T'.
      return ' ';
    default:
      return ' ';
  }
}

}  // namespace skx::scoring
