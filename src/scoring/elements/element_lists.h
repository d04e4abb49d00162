// The three element lists held in memory for the whole run: elements (ELM),
// element details (ELL: code patterns of synchronized elements) and
// difficulty groups (DGR: features and levels of synchronized elements).
// Every calculation, code analysis and verification looks elements up here,
// never in the tables. Empty (all zero) until the database is opened.
//
// User-interface thread only; the lists themselves are not locked.
#pragma once

#include "core/store/records.h"

namespace skx::scoring {

inline constexpr int ELEMENT_LIST_SLOTS = 4000;
inline constexpr int ELEMENT_DETAIL_SLOTS = 1000;
inline constexpr int DIFFICULTY_GROUP_SLOTS = 100;
// ELL rows with an id of this or more are never loaded.
inline constexpr int ELEMENT_DETAIL_ID_LIMIT = 5000;

inline constexpr const char* ELEMENT_NOT_FOUND_NAME = "**** Element Not Found! ****";

extern store::ElmRecord ElementList[ELEMENT_LIST_SLOTS];
extern store::EllRecord ElementDetailList[ELEMENT_DETAIL_SLOTS];
extern store::DgrRecord DifficultyGroupList[DIFFICULTY_GROUP_SLOTS];

// What a failed lookup returns: ELM_ID 0, ELM_SORT "NONE", ELM_SNAME and
// ELM_SNAMWL "EMPTY", ELM_NAME ELEMENT_NOT_FOUND_NAME, all else zero.
extern const store::ElmRecord NotFoundElement;
// Every field zero or empty; callers test DGR_ID < 1.
extern const store::DgrRecord NotFoundDifficultyGroup;
// Every field zero or empty; callers test ELL_ID 0.
extern const store::EllRecord NotFoundElementDetail;

// Every slot of the list set to an all-zero record. Clearing the element
// list marks its lookup indexes stale (element_index.h); code that writes
// element slots itself calls ElementListChanged when it is done.
void ClearElementList();
void ClearElementDetailList();
void ClearDifficultyGroupList();

}  // namespace skx::scoring
