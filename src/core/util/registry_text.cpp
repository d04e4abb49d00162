/*
 * Reads and writes named texts through one settings store shared by the whole process. The store
 * is created at first use with the default file, unless UseSettingsStoreFile has chosen another
 * before.
 */
#include "core/util/registry_text.h"

#include <memory>

#include "core/util/text_ring.h"

namespace skx {
namespace {

std::unique_ptr<os::SettingsStore>& Store() {
  static std::unique_ptr<os::SettingsStore> store;
  return store;
}

}  // namespace

os::SettingsStore& UserSettingsStore() {
  if (!Store()) {
    Store() = std::make_unique<os::SettingsStore>(os::SettingsStore::DefaultFile("QEVSkorix"));
  }
  return *Store();
}

void UseSettingsStoreFile(const std::string& file) {
  // The previous store is destroyed here, so references obtained earlier from UserSettingsStore
  // must not be used afterwards.
  Store() = std::make_unique<os::SettingsStore>(file);
}

char* ReadRegistryText(const char* name) {
  const auto value = UserSettingsStore().ReadString(PROGRAM_REGISTRY_KEY, name);
  return RingCopy(value ? value->c_str() : "");
}

int WriteRegistryText(const char* name, const char* text) {
  // Failures are ignored, as every caller expects of this store.
  (void)UserSettingsStore().WriteString(PROGRAM_REGISTRY_KEY, name, text ? text : "");
  return 0;
}

}  // namespace skx
