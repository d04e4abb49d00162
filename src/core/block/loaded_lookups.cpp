/*
 * Answers small questions about the loaded competition by searching the block's tables in order,
 * first match first. Without a block each lookup falls back to a neutral answer.
 */
#include "core/block/loaded_lookups.h"

#include <cstring>

#include "core/block/competition_block.h"
#include "core/util/code_tables.h"

namespace skx::block {

// Never returns null: a failed search gives a shared empty record.
const store::NatRecord* FindNation(const char* code) {
  static const store::NatRecord empty{};
  if (Block == nullptr || code == nullptr) return &empty;
  for (const store::NatRecord& nation : Block->Nations) {
    if (std::strcmp(nation.NAT_QEV, code) == 0) return &nation;
  }
  return &empty;
}

// Without a match the caller gets its own pointer back.
const char* ConvertCode(int32_t conversionType, const char* text) {
  if (Block == nullptr || text == nullptr) return text;
  for (const store::CvmRecord& row : Block->CodeConversions) {
    if (row.CVT_ID == conversionType && std::strcmp(row.CVM_FROM, text) == 0) return row.CVM_TO;
  }
  return text;
}

// The same letter can differ by category: 'S' gives slot 1 for CAT_TYPE 'D' and slot 0 otherwise.
int SegmentTypeSlot(const store::CatRecord& category, const store::ScpRecord& segment) {
  char type = segment.SCP_TYPE;
  if (category.CAT_TYPE != 'D') {
    if (type == 'S') return 0;
    if (type == 'F' || type == 'Q') return 1;
    return -1;
  }
  if (type == 'O' || type == 'S') return 1;
  if (type == 'C' || type == 'F') return 2;
  return -1;
}

char* OfficialFunctionTitle(int position, int style) {
  char eventType = Block != nullptr ? Block->LoadedEvent.EVT_TYPE : 0;
  return skx::OfficialFunctionTitle(position, style, eventType);
}

}  // namespace skx::block
