// What a writer that stopped half way (killed, crashed, the power gone)
// leaves in a table, found as the table opens and put right.
//
// Writers go in an order that keeps every such state recognisable: a row
// is appended blank and deleted, with the end-of-file mark, before the
// count that takes it in, and written with its values later; an index
// change (with the row it goes with) is marked in the index file from
// before its first byte goes out until its last is there. So an open finds
// rows past the count or a trailing row never written, or the index's mark
// set, and puts the table right: rows never written go, the rows the file
// holds are counted as every reader of the format counts them (by the
// file's size), and the index is built anew from the rows.
#include <string>
#include <vector>

#include "platform/xbase/dbf_header.h"
#include "platform/xbase/index.h"
#include "platform/xbase/notice.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "platform/xbase/table_file.h"

namespace skx::xbase {

namespace {

std::string Rows(int32_t n) { return std::to_string(n) + (n == 1 ? " row" : " rows"); }

}  // namespace

bool Table::RecoverAtOpen(int32_t announced) {
  const bool unfinished = index_ && index_->UnfinishedAtOpen();
  const off_t size = file_->file.Size();
  if (size < 0) return false;
  const int32_t by_size = file_->CountBySize();
  const auto sound_size = [&](int32_t rows) {
    const off_t exact = file_->RecordOffset(rows + 1);
    return size == exact || size == exact + 1;
  };
  std::string row(static_cast<size_t>(layout_.record_length), ' ');
  const auto pending_at = [&](int32_t recno) {
    return file_->ReadAt(file_->RecordOffset(recno), row.data(), row.size()) && IsPendingRow(row);
  };
  // The last row is read only when nothing else is amiss already.
  if (!unfinished && by_size == announced && sound_size(by_size) &&
      (by_size == 0 || !pending_at(by_size)))
    return false;

  const std::string where = "Table " + path_;
  if (read_only_ || !file_->writable) {
    if (unfinished) {
      NoticeOnce(where + ": its index was left half written by a writer that stopped; the table " +
                 "is read without it.");
      DropIndex();
    }
    return unfinished;
  }
  if (!file_->TryAlone()) {
    // Others have the table open: rows past the count or a row not
    // written yet may be theirs, still on the way. An index whose mark is
    // set is not: its writer clears the mark before it lets go of the
    // lock the mark was read under.
    if (!unfinished) return false;
    const int r = Reindex();
    NoticeOnce(where + ": its index was left half written by a writer that stopped; " +
               (r == kOk ? "it was built anew from the rows." : "it could not be built anew."));
    if (r != kOk) DropIndex();
    return true;
  }

  // Alone with the table: rows never written go, then every whole row the
  // file holds counts.
  std::vector<std::string> found;
  if (unfinished) found.push_back("its index half written");
  int32_t kept = by_size;
  while (kept > 0 && pending_at(kept)) --kept;
  if (kept < by_size) found.push_back(Rows(by_size - kept) + " appended and never written");
  if (kept > announced)
    found.push_back(Rows(kept - announced) + " past the count of " + std::to_string(announced));
  if (by_size < announced)
    found.push_back("only " + Rows(by_size) + " of the " + std::to_string(announced) + " counted");
  if (!sound_size(by_size)) found.push_back("a row cut short at the end");
  const bool rows_changed = kept != announced || !sound_size(kept);
  bool ok = true;
  if (rows_changed && file_->LockHeader()) {
    const off_t end = file_->RecordOffset(kept + 1);
    const char eof = kEndOfFile;
    ok = file_->WriteCount(kept) && file_->Truncate(end) && file_->WriteAt(end, &eof, 1);
    file_->counted_before = kept;
    file_->UnlockHeader();
    wrote_ = true;
  }
  std::string done = ok ? (rows_changed ? "the file now holds and counts " + Rows(kept)
                                        : std::string("the rows are as they were"))
                        : std::string("the rows could not be put right");
  if (index_ && (unfinished || rows_changed)) {
    const int r = Reindex();
    done += r == kOk ? ", and its index was built anew from them"
                     : ", and its index could not be built anew and is not used";
    if (r != kOk) DropIndex();
  }
  file_->BackToShared();
  std::string text = where + " was left half written by a writer that stopped (";
  for (size_t i = 0; i < found.size(); ++i) text += (i ? ", " : "") + found[i];
  NoticeOnce(text + "): " + done + ".");
  return true;
}

}  // namespace skx::xbase
