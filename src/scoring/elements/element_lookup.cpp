/*
 * Resolves codes and ids to records of the in-memory lists. Element searches by short name or id
 * go through the slot indexes and return pointers into ElementList, so a later load or clear
 * changes what a kept result points to. Difficulty groups and base values are scanned slot by
 * slot. Codes are upper-cased before they are compared, except in the base value search, which
 * takes the code exactly as it stands.
 */
#include "scoring/elements/element_lookup.h"

#include <cstring>
#include <string>

#include "core/block/competition_block.h"
#include "core/store/letter_codes.h"
#include "core/util/element_code_text.h"
#include "scoring/elements/calc_groups.h"
#include "scoring/elements/element_index.h"
#include "scoring/elements/element_lists.h"
#include "scoring/elements/lookup_text.h"

namespace skx::scoring {
namespace {

constexpr size_t kCodeChars = 100;
constexpr int kBaseValueColumn = 5;  // grade 0

// Cuts a key-point code before its first marker, as the lookups see it.
void CutKeyPointMarker(char (&text)[ELEMENT_CODE_SIZE], const char* marker) {
  char copy[ELEMENT_CODE_SIZE];
  CutAtMarker(copy, text, marker);
}

}  // namespace

const store::ElmRecord* FindElement(int16_t categoryType, int16_t segmentType, const char* code,
                                    int16_t calcGroup) {
  const char group = CalcGroupOf(categoryType, segmentType);
  const std::string upper = UpperCopy(code, kCodeChars);
  char search[ELEMENT_CODE_SIZE];
  std::memcpy(search, upper.c_str(), upper.size() + 1);

  // Tested after upper-casing, so "kp" counts as well. The flag lifts the calculation group test
  // below for any category type, while the cutting is limited to 'D'.
  const bool keyPoints = Contains(search, "KP");
  if (categoryType == 'D' && keyPoints) {
    CutKeyPointMarker(search, "<<");
    CutKeyPointMarker(search, "<");
    CutKeyPointMarker(search, "!");
  }
  const std::string_view wanted(search);

  if (categoryType == 0) {
    const int slot = FirstSlotNamed(wanted);
    return slot < 0 ? &NotFoundElement : &ElementList[slot];
  }
  for (const int16_t slot : SlotsNamed(wanted, group)) {
    const store::ElmRecord& e = ElementList[slot];
    if (calcGroup == ANY_CALC_GROUP || keyPoints ||
        store::SameCode(e.ELM_CALCGR, static_cast<char>(calcGroup))) {
      return &e;
    }
  }
  return &NotFoundElement;
}

const store::ElmRecord* FindElementById(int32_t id) {
  const int slot = FirstSlotWithId(id);
  return slot < 0 ? &NotFoundElement : &ElementList[slot];
}

const store::DgrRecord* FindDifficultyGroup(int16_t, int16_t, const char* name,
                                            const char* levelCode) {
  const std::string upperName = UpperCopy(name, kCodeChars);
  const std::string upperLevel = UpperCopy(levelCode, kCodeChars);
  for (const store::DgrRecord& g : DifficultyGroupList) {
    // An empty name with an empty level can equal a cleared slot, which comes back with DGR_ID 0;
    // callers therefore test the id, not the address.
    if (EqualsUpper(g.DGR_NAME, upperName) && EqualsUpper(g.DGR_CODEL, upperLevel)) return &g;
  }
  return &NotFoundDifficultyGroup;
}

float MaxElementBaseValue(const char* code, float start) {
  const int16_t categoryType = block::LoadedCategory ? block::LoadedCategory->CAT_TYPE : 0;
  const int16_t segmentType = block::CurrentSegment ? block::CurrentSegment->SCP_TYPE : 0;
  const char group = ElementCalcGroup(categoryType, segmentType);
  float result = start;
  for (const store::ElmRecord& e : ElementList) {
    if (!store::SameCode(e.ELM_GROUP, group) || std::strcmp(e.ELM_SNAMWL, code) != 0) continue;
    // With start 50, values 30, 80 and 60 give 80, and a lone 30 gives 50.
    if (e.ELM_VAL[kBaseValueColumn] >= result) result = e.ELM_VAL[kBaseValueColumn];
  }
  return result;
}

}  // namespace skx::scoring
