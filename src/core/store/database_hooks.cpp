/*
 * Holds the callbacks through which the store loads element lists and shows an update window,
 * without knowing who supplies them. Null members are replaced by functions that do nothing, so
 * callers can call each pointer unchecked.
 */
#include "core/store/database_hooks.h"

namespace skx::store {

namespace {

int32_t NoElements() { return 0; }
int32_t NoDetails() { return 0; }
int32_t NoGroups() { return 0; }

void NoWindow() {}

ElementListLoaders loaders = {NoElements, NoDetails, NoGroups};
bool registered = false;
UpdateWindowHooks updateWindow = {NoWindow, NoWindow};

}  // namespace

void SetElementListLoaders(const ElementListLoaders& replacement) {
  // Judged by loadElements alone: supplying just the other two loaders counts as unregistered, and
  // a null loadElements cancels an earlier registration.
  registered = replacement.loadElements != nullptr;
  loaders.loadElements =
      replacement.loadElements != nullptr ? replacement.loadElements : NoElements;
  loaders.loadElementDetails =
      replacement.loadElementDetails != nullptr ? replacement.loadElementDetails : NoDetails;
  loaders.loadDifficultyGroups =
      replacement.loadDifficultyGroups != nullptr ? replacement.loadDifficultyGroups : NoGroups;
}

const ElementListLoaders& CurrentElementListLoaders() { return loaders; }

bool ElementListLoadersRegistered() { return registered; }

void SetUpdateWindowHooks(const UpdateWindowHooks& hooks) {
  updateWindow.show = hooks.show != nullptr ? hooks.show : NoWindow;
  updateWindow.close = hooks.close != nullptr ? hooks.close : NoWindow;
}

const UpdateWindowHooks& CurrentUpdateWindowHooks() { return updateWindow; }

}  // namespace skx::store
