#include "platform/xbase/table.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <set>

#include "platform/os/cp1252.h"
#include "platform/os/paths.h"
#include "platform/xbase/dbf_header.h"
#include "platform/xbase/expression.h"
#include "platform/xbase/fork_count.h"
#include "platform/xbase/index.h"
#include "platform/xbase/notice.h"
#include "platform/xbase/number_text.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table_file.h"

namespace skx::xbase {

namespace {

// Rows are read this many bytes at a time where the kit goes through all.
constexpr size_t kRowBlockBytes = 256 * 1024;

// Bytes read at once when a table opens: the header of most tables.
constexpr size_t kFirstHeaderRead = 8192;

// The index lock around a move and the read of the row it reaches; without
// an index (or when the lock cannot be had) the row is read under its own
// lock instead.
class IndexReadHold {
 public:
  explicit IndexReadHold(TableIndex* index)
      : index_(index && index->Hold(false) == kOk ? index : nullptr) {}
  ~IndexReadHold() {
    if (index_) index_->Release();
  }
  IndexReadHold(const IndexReadHold&) = delete;
  IndexReadHold& operator=(const IndexReadHold&) = delete;
  bool held() const { return index_ != nullptr; }

 private:
  TableIndex* index_;
};

std::string BaseName(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

bool ValidTagList(const std::vector<TagDef>& tags, const RecordLayout& layout, int* result) {
  std::set<std::string> names;
  for (const TagDef& tag : tags) {
    const std::string upper = os::UpperAscii(tag.name);  // as tag names are stored
    if (upper.empty() || upper.size() > 10 || !names.insert(upper).second) {
      *result = kBadStructure;
      return false;
    }
    Expression e;
    if (Expression::Compile(tag.expression, layout, &e, nullptr) != kOk) {
      *result = kBadExpression;
      return false;
    }
    if (e.Type() == ValueType::kCharacter && (e.Length() < 1 || e.Length() > 240)) {
      *result = kBadExpression;
      return false;
    }
    if (!tag.filter.empty() && Expression::Compile(tag.filter, layout, &e, nullptr) != kOk) {
      *result = kBadExpression;
      return false;
    }
  }
  return true;
}

}  // namespace

Table::Table() {
  static std::atomic<uint64_t> last_serial{0};
  serial_ = ++last_serial;
}

// A destructor has no one to tell of a failed final write; owners that care
// close the table first and look at the result.
Table::~Table() { (void)Close(); }

std::unique_ptr<Table> Table::Open(const std::string& path, const OpenOptions& options,
                                   int* result) {
  int dummy;
  if (!result) result = &dummy;
  *result = kError;
  std::string program_path;
  auto file = std::make_unique<TableFile>();
  bool read_only = options.read_only;
  file->file = os::OpenResolved(path, read_only ? O_RDONLY : O_RDWR, &program_path);
  if (!file->file.is_open() && !read_only && (errno == EACCES || errno == EROFS)) {
    read_only = true;
    file->file = os::File::Open(os::NativePath(program_path), O_RDONLY);
  }
  if (!file->file.is_open()) return nullptr;
  file->native_path = os::NativePath(program_path);
  // Taken before anything is read: a context putting right what a stopped
  // writer left holds it exclusively meanwhile.
  (void)file->HoldInUse();
  file->forks_at_open = ForkCount();
  file->writable = !read_only;

  // A file that is there but is no table we can read is refused with the
  // reason, once, rather than read with rows out of place.
  const auto refuse = [&](const std::string& why) {
    NoticeOnce("Table " + program_path + " cannot be read: " + why);
    return nullptr;
  };
  // Most headers come with the first read; a longer one takes a second.
  std::string header_bytes(kFirstHeaderRead, '\0');
  ssize_t got = file->ReadOnce(0, header_bytes.data(), header_bytes.size());
  if (got < static_cast<ssize_t>(kDbfPrefixLength))
    got = file->ReadSome(0, header_bytes.data(), header_bytes.size());
  if (got < static_cast<ssize_t>(kDbfPrefixLength))
    return refuse("file too short for a table header");
  int hl = AnnouncedHeaderLength(std::string_view(header_bytes.data(), kDbfPrefixLength));
  if (hl == 0) return refuse("header length out of range");
  if (hl > got) {
    header_bytes.assign(static_cast<size_t>(hl), '\0');
    if (!file->ReadAt(0, header_bytes.data(), header_bytes.size()))
      return refuse("the header is longer than the file");
  }
  // The first row's deletion flag, when the first read brought it.
  const int first_flag = got > hl ? static_cast<unsigned char>(header_bytes[hl]) : -1;
  header_bytes.resize(static_cast<size_t>(hl));
  std::string why;
  if (!ParseDbfHeader(header_bytes, &file->header, &why)) return refuse(why);
  if (!RowsStartAtHeaderEnd(header_bytes, file->header, first_flag, &why)) return refuse(why);
  const int32_t announced = file->header.record_count;
  file->index_layout = (file->header.flags & kFlagStructuralIndex) != 0;

  std::unique_ptr<Table> table(new Table());
  table->path_ = program_path;
  table->name_ = BaseName(program_path);
  table->mode_ = options.mode;
  table->read_only_ = read_only;
  for (const std::string& name : options.id_tags) table->id_tags_.push_back(os::UpperAscii(name));
  // The table's own copy; the file's keeps only what the header needs.
  table->layout_ = std::move(file->header.layout);
  for (int i = 0; i < static_cast<int>(table->layout_.fields.size()); ++i)
    table->fields_.emplace_back(table.get(), i);
  table->file_ = std::move(file);
  if (options.mode != AccessMode::kShared) {
    if (!table->file_->LockWholeFile(options.mode == AccessMode::kExclusive)) return nullptr;
    if (options.mode == AccessMode::kExclusive && !read_only) table->file_->BecomeSole();
  }
  table->row_ = table->BlankRow();
  table->disk_row_ = table->row_;
  // Without its index the table still works in record order; HasIndex says
  // which, and the callers that need the index ask it.
  // Shared, the index's read lock from reading its tags stays for the first
  // row: one lock for both.
  const bool share = !table->file_->sole && !table->file_->mode_lock;
  if (options.open_index) (void)table->OpenIndexWith(share);
  table->file_->counted_before = table->file_->header.record_count;
  table->TopAtOpen(share && table->index_);
  if (table->RecoverAtOpen(announced)) (void)table->Top();
  *result = kOk;
  return table;
}

std::unique_ptr<Table> Table::Create(const std::string& path, const std::vector<FieldDef>& fields,
                                     const std::vector<TagDef>& tags, int* result) {
  int dummy;
  if (!result) result = &dummy;
  if (!ValidFieldList(fields, nullptr)) {
    *result = kBadStructure;
    return nullptr;
  }
  RecordLayout layout = LayoutOf(fields);
  if (!ValidTagList(tags, layout, result)) return nullptr;
  // The structural-index flag is set once the index file exists.
  return CreateWithHeader(path, BuildDbfHeader(fields, 0), tags, result);
}

std::unique_ptr<Table> Table::CreateLike(const std::string& path, const Table& source,
                                         int* result) {
  int dummy;
  if (!result) result = &dummy;
  std::string header(static_cast<size_t>(source.file_->header.header_length), '\0');
  if (header.size() < kDbfPrefixLength || !source.file_->ReadAt(0, header.data(), header.size())) {
    *result = kError;
    return nullptr;
  }
  auto* p = reinterpret_cast<unsigned char*>(header.data());
  PutUpdateDate(p[0], p + 1);
  PutU32(p + kCountOffset, 0);
  p[kFlagsOffset] &= static_cast<unsigned char>(~kFlagStructuralIndex);
  return CreateWithHeader(path, std::move(header), {}, result);
}

std::unique_ptr<Table> Table::CreateWithHeader(const std::string& path, std::string bytes,
                                               const std::vector<TagDef>& tags, int* result) {
  // A file of the same name in another letter case counts as existing.
  if (os::FindExistingPath(path)) {
    *result = kExists;
    return nullptr;
  }
  std::string program_path = os::ResolvePath(path);
  std::string native = os::NativePath(program_path);
  uint64_t watch_seen = 0;
  if (!MayChangeFile(native, &watch_seen)) {
    *result = kError;
    return nullptr;
  }
  os::File created = os::File::Open(native, O_RDWR | O_CREAT | O_EXCL, 0666);
  if (!created.is_open()) {
    *result = errno == EEXIST ? kExists : kError;
    return nullptr;
  }
  bytes += kEndOfFile;
  CountKitWrite();
  const bool ok = created.WriteAt(0, bytes.data(), bytes.size());
  (void)created.Close();
  if (!ok) {
    CountFailedKitWrite(native);
    unlink(native.c_str());
    *result = kError;
    return nullptr;
  }

  OpenOptions options;
  options.open_index = false;
  std::unique_ptr<Table> table = Open(program_path, options, result);
  if (!table) {
    unlink(native.c_str());
    return nullptr;
  }
  if (!tags.empty()) {
    int r = table->CreateIndex(tags);
    if (r != kOk && r != kNoIndex) {
      (void)table->Close();  // the new file is removed; the index failure is the result
      unlink(native.c_str());
      *result = r;
      return nullptr;
    }
  }
  *result = kOk;
  return table;
}

int Table::Close() {
  if (!file_) return kOk;
  int r = Commit();
  if (index_) {
    int ri = index_->Flush();
    if (r == kOk) r = ri;
    DropIndex();
  }
  if (wrote_ && file_->writable) {
    if (file_->LockHeader()) {
      if (!file_->WritePendingCount() && r == kOk) r = kError;
      StampDate();
      // The end-of-file mark goes after the last complete row; an appender
      // writes over it, and every reader counts rows by whole records.
      int32_t count = file_->CountBySize();
      const off_t size = file_->file.Size();
      if (size >= 0 && size == file_->RecordOffset(count + 1)) {
        char eof = kEndOfFile;
        (void)file_->WriteAt(size, &eof, 1);
      }
      file_->UnlockHeader();
    }
  }
  // Closing drops the access-mode lock with the file, unless a child made
  // since may share it.
  if (ForkCount() != file_->forks_at_open) {
    file_->UnlockWholeFile();
    file_->DropInUse();
  }
  file_.reset();
  eof_ = bof_ = true;
  return r;
}

Field* Table::FieldAt(int index) {
  if (index < 0 || index >= FieldCount()) return nullptr;
  return &fields_[static_cast<size_t>(index)];
}

Field* Table::FieldByName(std::string_view name) { return FieldAt(layout_.FindField(name)); }

int32_t Table::CountNow() {
  if (!file_) return 0;
  if (file_->sole) return file_->header.record_count;
  if (file_->header_lock_depth > 0 && file_->writable) return file_->CountBySize();
  return file_->CountForReading();
}

int32_t Table::RecordCount() { return CountNow(); }

bool Table::Sole() const { return file_ && file_->sole; }

bool Table::OpenElsewhere() {
  if (!file_ || file_->sole) return false;
  if (!file_->TryAlone()) return true;
  file_->BackToShared();
  return false;
}

std::string Table::BlankRow() const {
  return std::string(static_cast<size_t>(layout_.record_length), ' ');
}

std::string Table::PendingRow() const {
  std::string row = BlankRow();
  row[0] = kDeletedFlag;
  return row;
}

void Table::GoEof() {
  recno_ = CountNow() + 1;
  eof_ = true;
  row_ = BlankRow();
  disk_row_ = row_;
  changed_ = false;
}

int Table::Load(int32_t recno, bool index_held, bool found_by_index) {
  if (!file_) return kError;
  // A row counts when the header counts it and the file holds all of it.
  // The second half is the row's own read coming up short, which spares a
  // size query on every move. A row the index holds was counted before its
  // keys went in, and a sole context knows the count.
  int32_t count = INT32_MAX;
  if (file_->sole) {
    count = file_->header.record_count;
  } else if (!index_held || !found_by_index) {
    bool by_size = file_->header_lock_depth > 0 && file_->writable;
    if (by_size) {
      count = file_->CountBySize();
    } else if (recno >= 1 && recno <= file_->counted_before) {
      count = file_->counted_before;
    } else {
      count = file_->HeaderCount();
      file_->counted_before = std::max(file_->counted_before, count);
    }
    if (count < 0) count = CountNow();  // unreadable or nonsense: by size
  }
  const bool led_by_index = index_held && found_by_index;
  if (recno < 1 || recno > count) {
    GoEof();
    return led_by_index ? LedPastTheRows(recno) : kEof;
  }
  std::string row(static_cast<size_t>(layout_.record_length), ' ');
  if (!index_held && !file_->LockRecord(recno, false)) return kError;
  TableFile::ReadResult read = file_->ReadRow(recno, row.data(), index_held && read_run_held_);
  if (!index_held) file_->UnlockRecord(recno);
  if (read == TableFile::ReadResult::kShort) {
    GoEof();
    return led_by_index ? LedPastTheRows(recno) : kEof;
  }
  if (read != TableFile::ReadResult::kOk) return kError;
  row_ = row;
  disk_row_ = std::move(row);
  recno_ = recno;
  row_mark_ = index_ ? index_->LockMark() : 0;
  eof_ = false;
  bof_ = false;
  changed_ = false;
  return kOk;
}

int Table::LedPastTheRows(int32_t recno) {
  // Rows only go with a pack, which builds the index anew: an index that
  // leads past them is damaged, and saying "end of file" would pass a
  // lost row over in silence.
  NoticeOnce("Index of " + path_ + " leads to record " + std::to_string(recno) +
             ", but the table holds " + std::to_string(file_->CountBySize()) +
             " rows: the index is damaged.");
  return kError;
}

std::string* Table::MutableRow() {
  if (!file_ || eof_ || read_only_) return nullptr;
  changed_ = true;
  return &row_;
}

std::string Table::TrialRow(const std::function<void()>& assign) {
  if (!file_ || eof_ || read_only_) return std::string();
  const std::string row = row_;
  const bool changed = changed_;
  assign();
  std::string trial;
  trial.swap(row_);
  row_ = row;
  changed_ = changed;
  return trial;
}

bool Table::StampDate() {
  unsigned char date[3];
  PutUpdateDate(file_->header.version, date);
  return file_->WriteAt(1, reinterpret_cast<const char*>(date), sizeof date);
}

int Table::Commit(bool* index_kept) {
  if (unindexed_) return CommitAppended();
  if (!changed_) return kOk;
  changed_ = false;
  if (!file_ || eof_ || read_only_) return kError;
  if (row_ == disk_row_) return kOk;
  if (RefuseWrite()) {
    row_ = disk_row_;
    return kUnusableTag;
  }
  if (!file_->LockRecord(recno_, true)) return kError;
  int result = kOk;
  const off_t offset = file_->RecordOffset(recno_);
  if (index_) {
    // The keys and the row change under one index lock: a reader that finds
    // the row through the index reads it whole, old or new.
    if (index_->Hold(true) != kOk) {
      file_->UnlockRecord(recno_);
      return kError;
    }
    // The keys to replace are those of the row as the file holds it now,
    // which another context may have changed since we read it (never so
    // for a sole context, nor when nobody changed the index since this
    // context's lock before, which it held when it read the row or took
    // later: a change of the row's keys changes the index).
    std::string on_disk = disk_row_;
    const bool read = !file_->sole && !index_->UnchangedSince(row_mark_);
    if (read && !file_->ReadAt(offset, on_disk.data(), on_disk.size())) {
      index_->Release();
      file_->UnlockRecord(recno_);
      return kError;
    }
    result = index_->Update(recno_, on_disk.data(), row_.data());
    if (result != kOk) {
      // The row stays as the file holds it.
      if (!read && !file_->sole) (void)file_->ReadAt(offset, on_disk.data(), on_disk.size());
      index_->Release();
      file_->UnlockRecord(recno_);
      row_ = on_disk;
      disk_row_ = std::move(on_disk);
      return result;
    }
    if (index_->MarkWrite() != kOk || !file_->WriteAt(offset, row_.data(), row_.size()))
      result = kError;
    if (index_kept && result == kOk && !file_->sole)
      *index_kept = true;
    else
      index_->Release();
  } else if (!file_->WriteAt(offset, row_.data(), row_.size())) {
    result = kError;
  }
  file_->UnlockRecord(recno_);
  if (result == kOk) {
    disk_row_ = row_;
    wrote_ = true;
  }
  return result;
}

int Table::CommitAppended() {
  unindexed_ = false;
  const bool write = changed_ && row_ != disk_row_;
  changed_ = false;
  if (!file_ || !index_ || eof_) return kError;
  if (!file_->sole) return CommitAppendedShared(write);
  int r = write ? index_->Update(recno_, nullptr, row_.data())
                : index_->Insert(recno_, disk_row_.data());
  if (r == kError) {
    // The index took none of the row's keys: the row goes again.
    DropAppended();
    return r;
  }
  if (!write) return r;
  if (r != kOk) {
    // Refused (another row holds the id): the row stays blank, with the
    // keys a blank row has, as if it had been in the index all along; a
    // blank row itself is never refused.
    r = row_ == BlankRow() ? kOk : r;
    row_ = BlankRow();
    (void)index_->Insert(recno_, row_.data());
  }
  if (index_->MarkWrite() != kOk ||
      !file_->WriteAt(file_->RecordOffset(recno_), row_.data(), row_.size()))
    return kError;
  disk_row_ = row_;
  wrote_ = true;
  return r;
}

int Table::CommitAppendedShared(bool write) {
  // The row is in the file (blank) and counted; its keys go in now, with
  // the row's values, under the row's lock and one index lock.
  if (!file_->LockRecord(recno_, true)) return kError;
  if (index_->Hold(true) != kOk) {
    file_->UnlockRecord(recno_);
    return kError;
  }
  const off_t offset = file_->RecordOffset(recno_);
  std::string on_disk = disk_row_;
  // Another context that wrote the row meanwhile put its keys in (taking
  // out blank keys that were not there): those are the keys to replace.
  // Otherwise the row holds none yet. A row whose keys another context
  // changed changed the index, so while the index is as this context left
  // it, no such write happened and the row need not be read.
  int r = index_->UnchangedSince(row_mark_) || file_->ReadAt(offset, on_disk.data(), on_disk.size())
              ? kOk
              : kError;
  const bool touched = r == kOk && on_disk != disk_row_;
  bool keys_failed = false;  // the index took none of the row's keys
  if (r == kOk && !write) {
    if (!touched) keys_failed = (r = index_->Insert(recno_, on_disk.data())) == kError;
  } else if (r == kOk) {
    r = index_->Update(recno_, touched ? on_disk.data() : nullptr, row_.data());
    keys_failed = r == kError && !touched;
    if (r != kOk && r != kError && !touched) {
      // Refused (another row holds the id): the row stays blank, with the
      // keys a blank row has; a blank row itself is never refused.
      r = row_ == BlankRow() ? kOk : r;
      row_ = BlankRow();
      (void)index_->Insert(recno_, row_.data());
    }
    if ((r == kOk || !touched) && r != kError &&
        (index_->MarkWrite() != kOk || !file_->WriteAt(offset, row_.data(), row_.size())))
      r = kError;
  }
  index_->Release();
  file_->UnlockRecord(recno_);
  if (keys_failed) {
    DropAppended();
    return r;
  }
  if (r != kError && write && (r == kOk || !touched)) {
    disk_row_ = row_;  // its values, or blank when refused
    wrote_ = true;
  } else if (r != kError) {
    row_ = on_disk;
    disk_row_ = std::move(on_disk);
  }
  return r;
}

void Table::DropAppended() {
  // Still the last row: it goes, and the count with it (the count first,
  // so that a stop in between leaves a row past the count, never a counted
  // row missing). Otherwise rows appended since keep their numbers, and it
  // stays in the file as it is: blank and deleted.
  if (file_->LockHeader()) {
    const int32_t last = file_->sole ? file_->header.record_count : file_->CountBySize();
    if (last == recno_) {
      const off_t end = file_->RecordOffset(recno_);
      const char eof = kEndOfFile;
      if (file_->sole) {
        file_->header.record_count = recno_ - 1;
      } else {
        (void)file_->WriteCount(recno_ - 1);
      }
      (void)file_->Truncate(end);
      (void)file_->WriteAt(end, &eof, 1);
    }
    file_->UnlockHeader();
  }
  GoEof();
}

int Table::Settle(int commit_result, int move_result) const {
  return commit_result != kOk ? commit_result : move_result;
}

int Table::Top() { return MoveToEnd(false); }

int Table::Bottom() { return MoveToEnd(true); }

int Table::MoveToEnd(bool last) {
  int c = Commit();
  if (!file_) return kError;
  int r;
  if (tag_ >= 0 && index_) {
    IndexReadHold hold(index_.get());
    int32_t recno = 0;
    r = last ? index_->Last(tag_, &recno) : index_->First(tag_, &recno);
    if (recno > 0)
      r = Load(recno, hold.held()) == kOk ? r : kError;
    else
      GoEof();
  } else {
    r = Load(last ? CountNow() : 1);
  }
  if (eof_) bof_ = true;
  return Settle(c, r == kOk || r < 0 ? r : (eof_ ? kEof : r));
}

void Table::TopAtOpen(bool index_read_held) {
  if (!index_read_held) {
    (void)Top();
    return;
  }
  (void)Load(1, true, false);
  index_->Release();
  if (eof_) bof_ = true;
}

int Table::StepTag(int direction) {
  IndexReadHold hold(index_.get());
  int32_t out = 0;
  int r;
  if (eof_) {
    if (direction > 0) return kEof;
    r = index_->Last(tag_, &out);
  } else {
    r = index_->Step(tag_, disk_row_.data(), recno_, direction, &out);
  }
  if (r < 0) return r;
  if (out > 0) return Load(out, hold.held());
  if (direction > 0) {
    GoEof();
    return kEof;
  }
  // Before the first row: stay on the first row of the tag.
  int32_t first = 0;
  index_->First(tag_, &first);
  if (first > 0)
    Load(first, hold.held());
  else
    GoEof();
  bof_ = true;
  return kBof;
}

int Table::Skip(int32_t count) {
  int c = Commit();
  if (!file_) return kError;
  int r = kOk;
  if (tag_ >= 0 && index_) {
    int direction = count >= 0 ? 1 : -1;
    for (int32_t i = 0; i < std::abs(count) && r == kOk; ++i) r = StepTag(direction);
    return Settle(c, r);
  }
  int32_t total = CountNow();
  int64_t target = static_cast<int64_t>(eof_ ? total + 1 : recno_) + count;
  if (target > total) {
    GoEof();
    r = kEof;
  } else if (target < 1) {
    if (total > 0)
      Load(1);
    else
      GoEof();
    bof_ = true;
    r = kBof;
  } else {
    r = Load(static_cast<int32_t>(target));
  }
  return Settle(c, r);
}

int Table::Go(int32_t recno) {
  // A row written under the index's write lock: the next row is read under
  // the same lock (one lock for both), with its count checked.
  bool index_kept = false;
  int c = Commit(&index_kept);
  if (!file_) return kError;
  if (!index_kept) return Settle(c, Load(recno));
  const int r = Load(recno, true, false);
  index_->Release();
  return Settle(c, r);
}

int Table::AppendBlank() {
  int c = Commit();
  if (!file_ || read_only_) return kError;
  if (RefuseWrite()) return Settle(c, kUnusableTag);
  // Its keys will need the index's write lock, which a read run of this
  // context keeps from it: refused before anything is written.
  if (read_run_held_ && index_ && !file_->sole) return Settle(c, kError);
  std::string pending = PendingRow();
  if (!file_->LockHeader()) return kError;
  int32_t recno = (file_->sole ? file_->header.record_count : file_->CountBySize()) + 1;
  int r = kOk;
  // The row, with the end-of-file mark after it, then the count: a reader
  // never counts a row that is not all there, and no appender writes past
  // the header's lock. The row's keys go in when it is written or left,
  // with its values (a blank row's keys would go in and out again). Until
  // then the file holds it blank and deleted: others pass over it, and a
  // writer that stops before it is written leaves no blank row behind.
  pending += kEndOfFile;
  if (!file_->WriteAt(file_->RecordOffset(recno), pending.data(), pending.size()) ||
      !file_->SetCount(recno)) {
    r = kError;
  }
  pending.pop_back();
  if (r == kOk && index_) unindexed_ = true;
  file_->UnlockHeader();
  if (r != kOk && r != kUnique) return r;
  wrote_ = true;
  row_ = BlankRow();
  disk_row_ = std::move(pending);
  recno_ = recno;
  row_mark_ = index_ ? index_->LockMark() : 0;
  eof_ = bof_ = false;
  changed_ = true;  // the row goes out as the caller leaves it
  return Settle(c, kOk);
}

int Table::Delete() {
  std::string* row = MutableRow();
  if (!row) return kNoRow;
  (*row)[0] = kDeletedFlag;
  return Commit();
}

bool Table::Deleted() const { return !eof_ && !row_.empty() && row_[0] == kDeletedFlag; }

bool Table::HasDeletedRows() {
  bool deleted = false;
  const int r = ForEachRow(CountNow(), [&](int32_t, const char* row) {
    deleted = row[0] == kDeletedFlag;
    return !deleted;
  });
  return deleted || r != kOk;
}

int Table::Pack() {
  int c = Commit();
  if (!file_ || read_only_) return kError;
  if (!HasDeletedRows()) return c;
  if (RefuseWrite()) return Settle(c, kUnusableTag);

  // Exclusive for the duration: nobody reads a row while rows move.
  bool had_mode_lock = file_->mode_lock;
  bool upgraded = false;
  off_t whole_start, whole_length;
  file_->WholeFileRange(&whole_start, &whole_length);
  if (!had_mode_lock) {
    if (!file_->LockWholeFile(true)) return kError;
  } else if (mode_ != AccessMode::kExclusive) {
    if (!file_->LockRange(whole_start, whole_length, os::File::LockKind::kExclusive)) return kError;
    upgraded = true;
  }
  // Readers that find rows through the index read them under its lock: they
  // wait while rows move and the index is built anew.
  const bool index_held = index_ && index_->Hold(true) == kOk;

  const size_t rl = static_cast<size_t>(layout_.record_length);
  int32_t kept = 0;
  bool write_failed = false;
  // Kept rows only move towards the start, never into a block not read yet.
  int r = ForEachRow(file_->CountBySize(), [&](int32_t recno, const char* row) {
    if (row[0] == kDeletedFlag) return true;
    ++kept;
    write_failed = kept != recno && !file_->WriteAt(file_->RecordOffset(kept), row, rl);
    return !write_failed;
  });
  if (write_failed) r = kError;
  if (r == kOk) {
    off_t end = file_->RecordOffset(kept + 1);
    char eof = kEndOfFile;
    if (!file_->WriteCount(kept) || !file_->Truncate(end) || !file_->WriteAt(end, &eof, 1))
      r = kError;
    wrote_ = true;
  }
  if (r == kOk && index_) r = index_->Rebuild();
  if (index_held) index_->Release();

  if (!had_mode_lock) {
    file_->UnlockWholeFile();
  } else if (upgraded) {
    (void)file_->LockRange(whole_start, whole_length, os::File::LockKind::kShared);
  }
  int t = Top();
  return Settle(c, r != kOk ? r : (t == kEof ? kOk : t));
}

int Table::Flush() {
  int r = Commit();
  if (!file_) return kError;
  if (index_) {
    int ri = index_->Flush();
    if (r == kOk) r = ri;
  }
  if (!file_->WritePendingCount() && r == kOk) r = kError;
  return r;
}

int Table::OpenIndex() { return OpenIndexWith(false); }

int Table::OpenIndexWith(bool keep_read_lock) {
  if (!file_) return kError;
  int c = Commit();
  DropIndex();
  tag_ = -1;
  int r = kNoIndex;
  std::unique_ptr<TableIndex> index = OpenStructuralIndex(*this, &r, keep_read_lock);
  if (r == kOk && index) {
    index_ = std::move(index);
    HoldIndexIfSole();
  }
  return Settle(c, r);
}

void Table::HoldIndexIfSole() {
  // Nobody else reads or writes the index while this context has the table
  // exclusively: its lock is taken once, not on every move.
  if (!file_->sole || !index_ || index_held_) return;
  index_held_ = index_->Hold(true) == kOk;
}

void Table::BeginReadRun() {
  if (read_run_depth_++ > 0 || !file_ || !index_) return;
  // A row appended last gets its keys before the run holds the index
  // (whose write lock they need).
  if (unindexed_) (void)Commit();
  read_run_held_ = index_->Hold(false) == kOk;
  if (read_run_held_) file_->KeepRows();
}

void Table::EndReadRun() {
  if (read_run_depth_ == 0 || --read_run_depth_ > 0) return;
  EndReadRunHold();
}

void Table::EndReadRunHold() {
  if (!read_run_held_) return;
  read_run_held_ = false;
  if (file_) file_->StopKeepingRows();
  if (index_) index_->Release();
}

void Table::DropIndex() {
  EndReadRunHold();
  if (index_ && index_held_) index_->Release();
  index_held_ = false;
  index_.reset();
}

void Table::SwitchLockLayout(bool index_layout) {
  if (file_->index_layout == index_layout) return;
  bool relock = file_->mode_lock;
  if (relock) file_->UnlockWholeFile();
  file_->index_layout = index_layout;
  if (relock) file_->LockWholeFile(mode_ == AccessMode::kExclusive);
}

int Table::CreateIndex(const std::vector<TagDef>& tags) {
  if (!file_ || read_only_) return kError;
  int r = kOk;
  if (!ValidTagList(tags, layout_, &r)) return r;
  RememberIdTags(tags);
  return AttachNewIndex([&](int* result) { return CreateStructuralIndex(*this, tags, result); });
}

int Table::CreateIndexLike(Table& source) {
  if (!file_ || read_only_) return kError;
  if (!source.index_) return kNoIndex;
  return AttachNewIndex(
      [&](int* result) { return CreateStructuralIndexLike(*this, *source.index_, result); });
}

int Table::AttachNewIndex(const std::function<std::unique_ptr<TableIndex>(int* result)>& create) {
  int c = Commit();
  int r = kOk;
  DropIndex();
  tag_ = -1;
  bool locked = HoldWritersOff();
  std::unique_ptr<TableIndex> index = create(&r);
  if (locked) file_->UnlockWholeFile();
  if (r != kOk || !index) return r == kOk ? kError : r;
  index_ = std::move(index);
  HoldIndexIfSole();
  if (!(file_->header.flags & kFlagStructuralIndex)) {
    if (!file_->LockHeader()) return kError;
    unsigned char flags = file_->header.flags | kFlagStructuralIndex;
    bool ok = file_->WriteAt(kFlagsOffset, reinterpret_cast<const char*>(&flags), 1);
    file_->UnlockHeader();
    if (!ok) return kError;
    file_->header.flags = flags;
    SwitchLockLayout(true);
  }
  return c;
}

int Table::Reindex() {
  int c = Commit();
  if (!file_) return kError;
  if (!index_) return kNoIndex;
  bool locked = HoldWritersOff();
  int r = index_->Rebuild();
  if (locked) file_->UnlockWholeFile();
  return Settle(c, r);
}

int Table::AddTags(const std::vector<TagDef>& tags) {
  if (!file_ || read_only_) return kError;
  if (!index_) return CreateIndex(tags);
  int c = Commit();
  int r = kOk;
  if (!ValidTagList(tags, layout_, &r)) return r;
  RememberIdTags(tags);
  bool locked = HoldWritersOff();
  r = index_->AddTags(tags);
  if (locked) file_->UnlockWholeFile();
  return Settle(c, r);
}

void Table::RememberIdTags(const std::vector<TagDef>& tags) {
  for (const TagDef& tag : tags) {
    if (tag.unique && tag.refuses_duplicates && !IsIdTag(tag.name))
      id_tags_.push_back(os::UpperAscii(tag.name));
  }
}

bool Table::IsIdTag(std::string_view name) const {
  return std::find(id_tags_.begin(), id_tags_.end(), os::UpperAscii(name)) != id_tags_.end();
}

std::string Table::WriteRefusal() const { return index_ ? index_->WriteRefusal() : std::string(); }

bool Table::RefuseWrite() const {
  const std::string refusal = WriteRefusal();
  if (refusal.empty()) return false;
  NoticeOnce(refusal);
  return true;
}

bool Table::HoldWritersOff() {
  // Building tags reads every row first and writes the index after: a row
  // written in between would be missing, so writers wait meanwhile.
  if (file_->mode_lock) return false;
  return file_->LockWholeFile(false);
}

int Table::TagCount() const { return index_ ? index_->TagCount() : 0; }

const TagDef* Table::TagAt(int tag) const {
  if (!index_ || tag < 0 || tag >= index_->TagCount()) return nullptr;
  return &index_->Tag(tag);
}

int Table::FindTag(std::string_view name) const { return index_ ? index_->FindTag(name) : -1; }

int Table::SelectTag(int tag) {
  if (tag == -1) {
    tag_ = -1;
    return kOk;
  }
  if (!index_ || tag < 0 || tag >= index_->TagCount()) return kNoTag;
  tag_ = tag;
  return kOk;
}

int Table::SelectTag(std::string_view name) {
  int tag = FindTag(name);
  if (tag < 0) return kNoTag;
  return SelectTag(tag);
}

namespace {

int SeekOutcome(int result, int32_t recno) {
  return recno > 0 ? result : (result == kOk ? kEof : result);
}

}  // namespace

int Table::Seek(std::string_view text) {
  int c = Commit();
  if (!file_) return kError;
  if (tag_ < 0 || !index_) return kNoTag;
  IndexReadHold hold(index_.get());
  int32_t recno = 0;
  int r = index_->Seek(tag_, text, &recno);
  if (recno > 0 && Load(recno, hold.held()) == kError) r = kError;
  if (recno <= 0) GoEof();
  return Settle(c, SeekOutcome(r, recno));
}

int Table::SeekNumber(double value) {
  int c = Commit();
  if (!file_) return kError;
  if (tag_ < 0 || !index_) return kNoTag;
  IndexReadHold hold(index_.get());
  int32_t recno = 0;
  int r = index_->SeekNumber(tag_, value, &recno);
  if (recno > 0 && Load(recno, hold.held()) == kError) r = kError;
  if (recno <= 0) GoEof();
  return Settle(c, SeekOutcome(r, recno));
}

int Table::SeekNext(std::string_view text) {
  int c = Commit();
  if (!file_) return kError;
  if (tag_ < 0 || !index_) return kNoTag;
  IndexReadHold hold(index_.get());
  int32_t recno = 0;
  int r = eof_ ? index_->Seek(tag_, text, &recno)
               : index_->SeekNext(tag_, text, disk_row_.data(), recno_, &recno);
  if (recno > 0 && Load(recno, hold.held()) == kError) r = kError;
  if (recno <= 0) GoEof();
  return Settle(c, SeekOutcome(r, recno));
}

int Table::SeekNextNumber(double value) {
  int c = Commit();
  if (!file_) return kError;
  if (tag_ < 0 || !index_) return kNoTag;
  IndexReadHold hold(index_.get());
  int32_t recno = 0;
  int r = eof_ ? index_->SeekNumber(tag_, value, &recno)
               : index_->SeekNextNumber(tag_, value, disk_row_.data(), recno_, &recno);
  if (recno > 0 && Load(recno, hold.held()) == kError) r = kError;
  if (recno <= 0) GoEof();
  return Settle(c, SeekOutcome(r, recno));
}

double Table::Position() {
  Commit();
  if (!file_) return 0.0;
  if (eof_) return 1.0;
  if (tag_ >= 0 && index_) {
    double position = 0.0;
    if (index_->Position(tag_, disk_row_.data(), recno_, &position) != kOk) return 0.0;
    return position;
  }
  int32_t count = CountNow();
  if (count <= 1) return 0.0;
  return static_cast<double>(recno_ - 1) / static_cast<double>(count - 1);
}

int Table::PositionSet(double position) {
  int c = Commit();
  if (!file_) return kError;
  position = std::clamp(position, 0.0, 1.0);
  if (tag_ >= 0 && index_) {
    IndexReadHold hold(index_.get());
    int32_t recno = 0;
    int r = index_->PositionSet(tag_, position, &recno);
    if (recno > 0 && Load(recno, hold.held()) == kError) r = kError;
    if (recno <= 0) GoEof();
    return Settle(c, SeekOutcome(r, recno));
  }
  int32_t count = CountNow();
  if (count == 0) {
    GoEof();
    return Settle(c, kEof);
  }
  int32_t recno = 1 + static_cast<int32_t>(std::llround(position * (count - 1)));
  return Settle(c, Load(recno));
}

int Table::MaxValue(std::string_view field_name, double* value) {
  int c = Commit();
  (void)c;
  *value = 0.0;
  if (!file_) return kError;
  int index = layout_.FindField(field_name);
  if (index < 0) return kNoField;
  const FieldLayout& f = layout_.fields[static_cast<size_t>(index)];
  int32_t count = CountNow();
  if (count == 0) return kEof;
  bool any = false;
  double best = 0.0;
  const int r = ForEachRow(count, [&](int32_t, const char* row) {
    const double v = LeadingNumber(std::string_view(row + f.offset, static_cast<size_t>(f.length)));
    if (!any || v > best) best = v;
    any = true;
    return true;
  });
  if (r != kOk) return r;
  *value = best;
  return kOk;
}

int Table::LockAppend() {
  if (!file_ || read_only_) return kError;
  return file_->LockHeader() ? kOk : kError;
}

int Table::UnlockAppend() {
  if (!file_) return kError;
  file_->UnlockHeader();
  return kOk;
}

int Table::ScanRecords(const std::function<bool(int32_t, const char*)>& visit) {
  if (!file_) return kError;
  return ForEachRow(CountNow(), visit);
}

int Table::ForEachRow(int32_t count, const std::function<bool(int32_t, const char*)>& visit) {
  const size_t rl = static_cast<size_t>(layout_.record_length);
  const int32_t batch = std::max<int32_t>(1, static_cast<int32_t>(kRowBlockBytes / rl));
  std::string buffer;
  for (int32_t first = 1; first <= count; first += batch) {
    const int32_t n = std::min(batch, count - first + 1);
    buffer.resize(static_cast<size_t>(n) * rl);
    if (!file_->ReadAt(file_->RecordOffset(first), buffer.data(), buffer.size())) return kError;
    for (int32_t i = 0; i < n; ++i) {
      if (!visit(first + i, buffer.data() + static_cast<size_t>(i) * rl)) return kOk;
    }
  }
  return kOk;
}

int Table::ReadRecord(int32_t recno, std::string* record) {
  if (!file_) return kError;
  if (recno < 1 || recno > CountNow()) return kEof;
  record->assign(static_cast<size_t>(layout_.record_length), ' ');
  if (!file_->LockRecord(recno, false)) return kError;
  bool ok = file_->ReadAt(file_->RecordOffset(recno), record->data(), record->size());
  file_->UnlockRecord(recno);
  return ok ? kOk : kError;
}

}  // namespace skx::xbase
