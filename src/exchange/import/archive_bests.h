// The codes and values of bests in archive and records files.
#pragma once

#include <cstdint>

namespace skx::xml {
class XmlNode;
}

namespace skx::exchange {

// Slots of a BST row: group 0 the personal bests (slots 0-3), group 1 the
// season bests (slots 4-7), four kinds each: 0 short program or rhythm
// dance, 1 free skating or free dance, 2 free dance of the older dance
// events, 3 total.
inline constexpr int BEST_KINDS_PER_GROUP = 4;

// The slot of a best code of an archive best list ("TSP", "SFS", ...): codes
// beginning with 'T' are personal bests, with 'S' season bests. In an ice
// dance list (type 'D') a short-program code counts as the free kind. -1 for
// any other code.
int BestSlotOfCode(const char* code, char listType);

// The kind of a records file's Record_Type ("SP" or "CD" 0, "FS" or "OD" 1,
// "FD" 2, "TO" 3), -1 for any other.
int RecordKindOfType(const char* type);

// The attribute's points (a decimal number) in hundredths, rounded to the
// nearest; 0 when missing, empty or not a number. Wide enough for any score.
int32_t AttributeHundredthsWide(xml::XmlNode* node, const char* name);

}  // namespace skx::exchange
