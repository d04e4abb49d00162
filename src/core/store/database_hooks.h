// Seams through which opening the database reaches higher floors: the
// element lists of the scoring (loaded after an open) and the modeless
// UPDATE window shown while the tables are restructured. Until they are
// registered nothing is loaded, shown or said: a tool that opens the tables
// without the scoring has no element lists to speak of.
#pragma once

#include <cstdint>

namespace skx::store {

struct ElementListLoaders {
  // Rows loaded, -1 without the tag "ELM_SORT", -2 when the list is full.
  int32_t (*loadElements)();
  // 0, or non-zero on failure.
  int32_t (*loadElementDetails)();
  // 0, or -1 without the tag "DGR_ID".
  int32_t (*loadDifficultyGroups)();
};

// Filled by the element lists at start-up; null members restore the stand-in
// (all null: none registered).
void SetElementListLoaders(const ElementListLoaders& loaders);
const ElementListLoaders& CurrentElementListLoaders();
// Whether a function that loads the element list is registered.
bool ElementListLoadersRegistered();

struct UpdateWindowHooks {
  void (*show)();   // creates and shows the modeless "UPDATE" window over the main window
  void (*close)();  // closes and destroys it
};

// Filled by the main window at start-up; null members restore the stand-in.
void SetUpdateWindowHooks(const UpdateWindowHooks& hooks);
const UpdateWindowHooks& CurrentUpdateWindowHooks();

}  // namespace skx::store
