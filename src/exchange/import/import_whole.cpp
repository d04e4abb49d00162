/*
 * Wraps the table writes of one import so that they count together or not at all. Undo copies are
 * begun before the caller's writes run; afterwards the refusal in the notes and the result of
 * KeepUndoneChanges decide whether the changes stay or are taken back.
 */
#include "exchange/import/import_whole.h"

#include <string>

#include "core/log/log.h"
#include "core/store/undo_copies.h"
#include "exchange/import/import_document.h"
#include "platform/xbase/file_change_watch.h"

namespace skx::exchange {

ImportOutcome ImportWhole(const char* path, const store::StoredTextNotes& notes,
                          const std::function<void()>& writes) {
  if (!store::BeginUndoCopies("import")) return ImportOutcome::kFailed;
  writes();
  const std::string& refusal = notes.Refusal();
  if (refusal.empty() && store::KeepUndoneChanges()) {
    ReportStoredTexts(notes.Notes());
    return ImportOutcome::kImported;
  }
  // Put together before TakeBackChanges runs, so that the failed write it names is read while the
  // import's own writes are the latest ones.
  const std::string why = refusal.empty()
                              ? "a table could not be written (" + xbase::LastFailedKitWrite() + ")"
                              : refusal;
  const bool back = store::TakeBackChanges() == 0;
  if (!refusal.empty() && back) {
    RefuseImportDocument(std::string("The file ") + path + " cannot be imported:\n" + refusal +
                         "\nNothing was imported.");
    return ImportOutcome::kRefused;
  }
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "Import: %s could not be imported, %s. %s", path,
             why.c_str(),
             back ? "Nothing of it was kept: the data folder is as it was before the import."
                  : "What it changed is put back at the next start.");
  return ImportOutcome::kFailed;
}

}  // namespace skx::exchange
