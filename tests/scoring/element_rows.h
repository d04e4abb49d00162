// Element lists made up for the tests: rows are put into the in-memory lists
// in the order given, as loading them in ELM_SORT order would.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "core/block/competition_block.h"
#include "core/util/text_copy.h"
#include "scoring/elements/element_detail_search.h"
#include "scoring/elements/element_lists.h"

namespace skx::scoring::test {

struct ElementRow {
  int32_t id;
  const char* sname;
  char group;
  char type;
  int16_t base;  // ELM_VAL4; grade g is worth g x base / 10
  char calcGroup = ' ';
  const char* snamwl = nullptr;  // defaults to sname
  const char* name = nullptr;    // defaults to "Name of <sname>"
};

inline store::ElmRecord MakeElement(const ElementRow& row) {
  store::ElmRecord e{};
  e.ELM_ID = row.id;
  CopyText(e.ELM_SNAME, row.sname);
  CopyText(e.ELM_SNAMWL, row.snamwl != nullptr ? row.snamwl : row.sname);
  if (row.name != nullptr) {
    CopyText(e.ELM_NAME, row.name);
  } else {
    std::snprintf(e.ELM_NAME, sizeof e.ELM_NAME, "Name of %s", row.sname);
  }
  e.ELM_GROUP = row.group;
  e.ELM_TYPE = row.type;
  e.ELM_CALCGR = row.calcGroup;
  for (int g = -5; g <= 5; ++g) e.ELM_VAL[g + 5] = static_cast<int16_t>(g * (row.base / 10));
  e.ELM_VAL[5] = row.base;
  return e;
}

inline void SetElements(std::initializer_list<ElementRow> rows) {
  ClearElementList();
  int slot = 0;
  for (const ElementRow& row : rows) ElementList[slot++] = MakeElement(row);
}

// Grade g (other than 0) of the element is worth g x step.
inline void SetGoeSteps(int32_t id, int16_t step) {
  for (store::ElmRecord& e : ElementList) {
    if (e.ELM_ID != id) continue;
    for (int g = -5; g <= 5; ++g) {
      if (g != 0) e.ELM_VAL[g + 5] = static_cast<int16_t>(g * step);
    }
  }
}

struct DetailRow {
  int32_t id;
  int32_t elementId;
  const char* pattern;
};

inline void SetDetails(std::initializer_list<DetailRow> rows) {
  ClearElementDetailList();
  int slot = 0;
  for (const DetailRow& row : rows) {
    store::EllRecord& d = ElementDetailList[slot++];
    d.ELL_ID = row.id;
    d.ELL_ELM_ID = row.elementId;
    CopyText(d.ELL_DETAIL, row.pattern);
  }
}

struct GroupRow {
  int32_t id;
  const char* name;
  const char* levelCode;     // DGR_CODEL
  const char* featureGroup;  // DGR_CODENL
  const char* apply;         // DGR_APPLY and, unless applyShort is given, DGR_APPLYS
  int16_t points;            // tenths
  char lowestShort = 0;      // DGR_LOWEST
  char lowestFree = 0;       // DGR_LOWEFP
  const char* applyShort = nullptr;
};

inline void SetGroups(std::initializer_list<GroupRow> rows) {
  ClearDifficultyGroupList();
  int slot = 0;
  for (const GroupRow& row : rows) {
    store::DgrRecord& g = DifficultyGroupList[slot++];
    g.DGR_ID = row.id;
    CopyText(g.DGR_NAME, row.name);
    CopyText(g.DGR_CODEL, row.levelCode);
    CopyText(g.DGR_CODENL, row.featureGroup);
    CopyText(g.DGR_APPLY, row.apply);
    CopyText(g.DGR_APPLYS, row.applyShort != nullptr ? row.applyShort : row.apply);
    g.DGR_POINTS = row.points;
    g.DGR_LOWEST = row.lowestShort;
    g.DGR_LOWEFP = row.lowestFree;
  }
}

// The loaded category and current segment of the competition block.
inline void LoadSegmentTypes(char categoryType, char segmentType, char level = 'S') {
  block::AllocateCompetitionBlock();
  block::ResetCompetitionBlock();
  block::LoadedCategory->CAT_TYPE = categoryType;
  block::LoadedCategory->CAT_LEVEL = level;
  block::CurrentSegment->SCP_TYPE = segmentType;
  block::CurrentSegment->SCP_DANCE = ' ';
  block::CurrentSegment->SCP_ELFRH2 = 10;
  block::CurrentSegment->SCP_ELBVF2 = 100;
}

inline void ClearAllLists() {
  ClearElementList();
  ClearElementDetailList();
  ClearDifficultyGroupList();
  ClearSynchroFeatures();
}

}  // namespace skx::scoring::test
