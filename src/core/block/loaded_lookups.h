// Code-to-text lookups that read the records of the loaded competition.
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::block {

// The first of the loaded competition's 100 nation rows whose NAT_QEV equals
// the code; otherwise an empty nation record (all zero). Never null.
const store::NatRecord* FindNation(const char* code);

// CVM_TO of the first loaded conversion row with this CVT_ID whose CVM_FROM
// equals the text; otherwise the text itself.
const char* ConvertCode(int32_t conversionType, const char* text);

// The result slot of a segment among a participant's per-segment results:
// for a category type other than 'D': 'S' 0, 'F' and 'Q' 1; for 'D': 'O' and
// 'S' 1, 'C' and 'F' 2; -1 for anything else.
int SegmentTypeSlot(const store::CatRecord& category, const store::ScpRecord& segment);

// The title of a panel seat (position 0-25, style as the code tables have it)
// for the loaded event: the federation's titles for the event types that
// carry them. A ring text.
char* OfficialFunctionTitle(int position, int style);

}  // namespace skx::block
