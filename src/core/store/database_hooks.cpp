#include "core/store/database_hooks.h"

#include "core/log/log.h"

namespace skx::store {

namespace {

int32_t NoElements() {
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_DEBUG, 0, "Element lists not registered: nothing loaded");
  return 0;
}
int32_t NoDetails() { return 0; }
int32_t NoGroups() { return 0; }

void NoWindow() {}

ElementListLoaders loaders = {NoElements, NoDetails, NoGroups};
UpdateWindowHooks updateWindow = {NoWindow, NoWindow};

}  // namespace

void SetElementListLoaders(const ElementListLoaders& replacement) {
  loaders.loadElements =
      replacement.loadElements != nullptr ? replacement.loadElements : NoElements;
  loaders.loadElementDetails =
      replacement.loadElementDetails != nullptr ? replacement.loadElementDetails : NoDetails;
  loaders.loadDifficultyGroups =
      replacement.loadDifficultyGroups != nullptr ? replacement.loadDifficultyGroups : NoGroups;
}

const ElementListLoaders& CurrentElementListLoaders() { return loaders; }

void SetUpdateWindowHooks(const UpdateWindowHooks& hooks) {
  updateWindow.show = hooks.show != nullptr ? hooks.show : NoWindow;
  updateWindow.close = hooks.close != nullptr ? hooks.close : NoWindow;
}

const UpdateWindowHooks& CurrentUpdateWindowHooks() { return updateWindow; }

}  // namespace skx::store
