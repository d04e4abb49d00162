#include "exchange/import/import_whole.h"

#include <string>

#include "core/log/log.h"
#include "core/store/undo_copies.h"
#include "platform/xbase/file_change_watch.h"

namespace skx::exchange {

bool ImportWhole(const char* path, const std::function<void()>& writes) {
  if (!store::BeginUndoCopies("import")) return false;
  writes();
  if (store::KeepUndoneChanges()) return true;
  const std::string failure = xbase::LastFailedKitWrite();
  const bool back = store::TakeBackChanges() == 0;
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
             "Import: %s could not be imported, a table could not be written (%s). %s", path,
             failure.c_str(),
             back ? "Nothing of it was kept: the data folder is as it was before the import."
                  : "What it changed is put back at the next start.");
  return false;
}

}  // namespace skx::exchange
