/*
 * Provides the storage behind the element, detail and difficulty-group lists and the constant
 * records that failed lookups return. The lists are fixed arrays without a stored count, so an
 * unused slot shows only by its zero content.
 */
#include "scoring/elements/element_lists.h"

#include <cstring>

#include "core/util/text_copy.h"
#include "scoring/elements/element_index.h"

namespace skx::scoring {

store::ElmRecord ElementList[ELEMENT_LIST_SLOTS];
store::EllRecord ElementDetailList[ELEMENT_DETAIL_SLOTS];
store::DgrRecord DifficultyGroupList[DIFFICULTY_GROUP_SLOTS];

namespace {

store::ElmRecord MakeNotFoundElement() {
  store::ElmRecord e{};
  CopyText(e.ELM_SORT, "NONE");
  CopyText(e.ELM_SNAME, "EMPTY");
  CopyText(e.ELM_SNAMWL, "EMPTY");
  CopyText(e.ELM_NAME, ELEMENT_NOT_FOUND_NAME);
  return e;
}

}  // namespace

// Found in element_names.cpp compares addresses with this object, so a lookup returns a pointer to
// it and not a copy.
const store::ElmRecord NotFoundElement = MakeNotFoundElement();
const store::DgrRecord NotFoundDifficultyGroup{};
const store::EllRecord NotFoundElementDetail{};

void ClearElementList() {
  std::memset(ElementList, 0, sizeof ElementList);
  ElementListChanged();
}
void ClearElementDetailList() { std::memset(ElementDetailList, 0, sizeof ElementDetailList); }
void ClearDifficultyGroupList() { std::memset(DifficultyGroupList, 0, sizeof DifficultyGroupList); }

}  // namespace skx::scoring
