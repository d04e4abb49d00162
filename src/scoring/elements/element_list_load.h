// Loading the three element lists from the ELM, ELL and DGR tables of the
// open data folder. Each load replaces the whole content of its list.
//
// OpenDatabase loads them through its element-list hook, which
// RegisterElementListLoaders fills; the program registers it at start-up.
// The element dialog, the difficulty-group dialog and the XML import call
// the loaders again after they changed the tables.
#pragma once

#include <cstdint>

namespace skx::scoring {

// Packs the element table: rows marked deleted are removed and the indexes
// rebuilt; a table without such rows is left as it is. Does nothing when the
// table or its tag "ELM_ID" is missing.
void ScanElementTable();

// ScanElementTable, then the rows in ELM_SORT order into the element list,
// in one pass, and the list's lookup indexes built.
// The number of rows loaded; -1 without the tag "ELM_SORT" (list empty); -2
// when rows were left out because the list is full (it keeps the first
// 4,000).
int32_t LoadElementList();

// The ELL rows with ids 0 to 4,999 in id order, at most 1,000. 0.
int32_t LoadElementDetailList();

// The DGR rows in DGR_ID order, at most 100. 0, or -1 without the tag
// "DGR_ID" (list empty).
int32_t LoadDifficultyGroups();

// Hands the three loaders to OpenDatabase's element-list hook.
void RegisterElementListLoaders();

}  // namespace skx::scoring
