// A DBF table: one open file, its current row and its selected tag.
//
// Every Table object is a context of its own: a thread or process that needs
// the table opens it for itself, and the file locks keep the contexts from
// losing each other's rows or seeing half-written ones. Moves re-read the
// row from the file, so changes of other contexts are seen.
//
// Without a selected tag the table moves in record order, deleted rows
// included. With a selected tag it moves in that tag's order.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xbase/field.h"
#include "platform/xbase/schema.h"

namespace skx::xbase {

class TableIndex;
struct TableFile;

enum class AccessMode {
  kShared,     // others may read and write
  kDenyWrite,  // others may read, not write (while an index is rebuilt)
  kExclusive,  // nobody else (a writer waits for the others to leave)
};

struct OpenOptions {
  AccessMode mode = AccessMode::kShared;
  // Attach the structural index when the file exists. Without it, the
  // caller may call OpenIndex or CreateIndex later.
  bool open_index = true;
  bool read_only = false;
  // Unique tags that refuse a second row with an equal key (the program's
  // id tags), by name in any letter case; other unique tags take any row.
  std::vector<std::string> id_tags;
};

class Table {
 public:
  ~Table();  // writes a pending change of the row, as Close does
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  // Opens an existing table. Result kOk, kError (missing, unreadable or not
  // a table). A structural index that cannot be opened leaves the table
  // without index: the result is still kOk (see HasIndex).
  [[nodiscard]] static std::unique_ptr<Table> Open(const std::string& path,
                                                   const OpenOptions& options, int* result);
  // Creates a new, empty table (version 0x03, code page Windows-1252) with
  // these fields, and its structural index with these tags when there are
  // any. Never overwrites: an existing file gives kExists. The table is
  // returned open (shared).
  [[nodiscard]] static std::unique_ptr<Table> Create(const std::string& path,
                                                     const std::vector<FieldDef>& fields,
                                                     const std::vector<TagDef>& tags, int* result);
  // Creates a new, empty table with the header of `source`: its version,
  // code page, flags and field descriptors (a table of another program
  // stays of its type), no rows and no index yet. Never overwrites.
  [[nodiscard]] static std::unique_ptr<Table> CreateLike(const std::string& path,
                                                         const Table& source, int* result);

  // Writes a pending change and closes; later calls do nothing.
  [[nodiscard]] int Close();

  // The file name without folder and extension ("PRF" for "data/PRF.DBF").
  const std::string& Name() const { return name_; }
  const std::string& Path() const { return path_; }
  const RecordLayout& Layout() const { return layout_; }
  AccessMode Mode() const { return mode_; }
  // Different for every table object the process makes, never 0: what a
  // caller works out from a table's layout and keeps under this number is
  // never taken for another table that later got the same address.
  uint64_t Serial() const { return serial_; }
  // Whether this context alone uses the files (opened exclusively, for
  // writing): its index then takes no lock calls.
  bool Sole() const;
  // Whether this table object wrote to the file since it was opened, or
  // holds a change of the current row that its next move or Close writes.
  bool Changed() const { return wrote_ || changed_; }
  // Whether another table object, of this process or another, has the file
  // open now (a program that serves a table alone tests it before taking it).
  bool OpenElsewhere();

  // Fields of the row (null when the table has no such field).
  int FieldCount() const { return static_cast<int>(fields_.size()); }
  Field* FieldAt(int index);
  Field* FieldByName(std::string_view name);

  // Rows, deleted ones included, as the file holds them now.
  int32_t RecordCount();
  // The current row's number; at end of file it is RecordCount() + 1.
  int32_t RecNo() const { return recno_; }
  bool Eof() const { return eof_; }
  bool Bof() const { return bof_; }

  // Moves (in the selected tag's order, or record order). kOk, or kEof/kBof.
  // A pending change of the row is written first; when that write fails
  // (kUnique, kError) the move still happens and its result is that failure.
  // The same holds for appends and seeks.
  int Top();
  int Bottom();
  int Skip(int32_t count = 1);
  // To a record number (any tag): kOk, or kEof beyond the last row.
  int Go(int32_t recno);

  // A blank row at the end becomes the current row (C and D blank, N blank
  // reading as 0, L blank). Never refused by a unique tag.
  [[nodiscard]] int AppendBlank();
  // Marks the current row deleted; it stays in the file (and in record
  // order) and leaves every tag whose filter excludes deleted rows.
  [[nodiscard]] int Delete();
  bool Deleted() const;
  // Removes deleted rows (in place, under an exclusive lock) and rebuilds
  // the index; does nothing when no row is deleted. The table is then at
  // the top.
  [[nodiscard]] int Pack();
  // Writes a pending change of the row, the header and the index.
  [[nodiscard]] int Flush();

  // The structural index.
  bool HasIndex() const { return index_ != nullptr; }
  TableIndex* Index() { return index_.get(); }
  // Attaches the structural index file: kOk, kNoIndex, or the index's error.
  [[nodiscard]] int OpenIndex();
  // Writes the structural index anew with these tags and sets the table's
  // structural-index flag.
  [[nodiscard]] int CreateIndex(const std::vector<TagDef>& tags);
  // Writes the structural index anew with the tags of `source`'s index, for
  // a table that holds a copy of source's rows in the same order: tags the
  // kit cannot evaluate are carried over as source holds them.
  int CreateIndexLike(Table& source);
  // Rebuilds every tag of the attached index from the rows.
  [[nodiscard]] int Reindex();
  // Adds these tags beside the attached index's own (those it lacks by
  // name), keeping every tag it has; without an index, as CreateIndex.
  int AddTags(const std::vector<TagDef>& tags);
  // Empty while rows may be written; otherwise why every write is refused
  // with kUnusableTag (a tag the kit cannot keep, named in the text).
  std::string WriteRefusal() const;
  // Whether a unique tag of this name refuses duplicates (OpenOptions::id_tags,
  // or created so).
  bool IsIdTag(std::string_view name) const;

  // Tags, numbered 0..TagCount()-1; none when there is no index.
  int TagCount() const;
  const TagDef* TagAt(int tag) const;
  // Tag number by name in any case, -1 when the table has no such tag.
  int FindTag(std::string_view name) const;
  // Selects a tag by number (-1 = record order) or by name; the row stays.
  // kNoTag (selection unchanged) when there is no such tag.
  int SelectTag(int tag);
  int SelectTag(std::string_view name);
  // The selected tag's number, -1 for record order.
  int SelectedTag() const { return tag_; }

  // Seeks in the selected tag (kNoTag when none is selected). A text on a
  // numeric tag is read as a number. Results as in index.h.
  int Seek(std::string_view text);
  int SeekNumber(double value);
  int SeekNext(std::string_view text);
  int SeekNextNumber(double value);

  // The current row's place (0.0 first .. 1.0 last) in the selected order,
  // and a move to the row nearest to such a place.
  double Position();
  int PositionSet(double position);

  // The highest value of a numeric field over every row, deleted rows
  // included, without sorting a copy. kOk; kEof with *value 0 when the table
  // has no row; kNoField. The current row does not change (a pending change
  // is written first so that it counts).
  [[nodiscard]] int MaxValue(std::string_view field, double* value);

  // Several writers that must not interleave (the highest id read, a row
  // appended with the next id, and written) hold the append lock around the
  // whole sequence; it nests. Appends take it for themselves anyway.
  [[nodiscard]] int LockAppend();
  [[nodiscard]] int UnlockAppend();

  // A run of moves and reads that sees the table hold still, such as a walk
  // through a whole tag: the index's read lock is taken once for the run
  // rather than on every move, so other contexts' row and key changes wait
  // until it ends and nothing written before it began is missed; the rows
  // it reaches through the index are read in blocks and kept until the end.
  // Runs nest. A row change or append of this context fails (kError) while
  // the run lasts. Without an index, or when its lock cannot be had, every
  // move locks and reads as usual.
  void BeginReadRun();
  void EndReadRun();

  // The raw bytes of a row (for the index): kOk, or kEof beyond the last row.
  int ReadRecord(int32_t recno, std::string* record);
  // Every row in record order, read in large blocks without row locks (for
  // the index while it holds its own lock): visit(recno, record) returns
  // false to stop. kOk or kError.
  int ScanRecords(const std::function<bool(int32_t, const char*)>& visit);

  // The current row's bytes as the table holds them (pending changes
  // included). Fields write through these.
  const std::string& Row() const { return row_; }
  // What the field assignments of `assign` would make of the current row:
  // they are made on the row and its bytes returned, then the row and its
  // pending state are put back as they were, so nothing reaches the file.
  // Empty when there is no row to write on.
  std::string TrialRow(const std::function<void()>& assign);

 private:
  // Writes `header` (a whole DBF header, terminator included) as a new file
  // at `path` and opens it; with tags, builds its structural index.
  static std::unique_ptr<Table> CreateWithHeader(const std::string& path, std::string header,
                                                 const std::vector<TagDef>& tags, int* result);
  friend class Field;
  Table();

  // Reads a row; kEof (end of file) when none. `index_held`: the number
  // came from the index under its lock, which also keeps writers of the row
  // out, so the row is read without its own lock.
  // index_held: the index is held, so no writer of ours is at the row and
  // it is read without a lock of its own. found_by_index: the index led to
  // the row, which so was counted before its keys went in; otherwise the
  // count is checked.
  // A row the index led to beyond the rows: kError, reported.
  int Load(int32_t recno, bool index_held = false, bool found_by_index = true);
  int LedPastTheRows(int32_t recno);
  // OpenIndex; keep_read_lock as OpenStructuralIndex has it.
  int OpenIndexWith(bool keep_read_lock);
  // Top in record order as the table opens; index_read_held: the index is
  // held for reading (rows are written under its lock, so the row needs no
  // lock of its own).
  void TopAtOpen(bool index_read_held);
  // Top (last false) or Bottom (last true): the first or last row of the
  // selected tag, or of the record order when none is selected.
  int MoveToEnd(bool last);
  void GoEof();
  // Puts right what a writer that stopped half way left (table_recovery):
  // true when it found something. `announced`: the header's count as read.
  bool RecoverAtOpen(int32_t announced);
  // Writes a pending change of the row. index_kept (shared only): when
  // given and the row was written under the index's write lock, the lock
  // stays held for the caller (set true), who lets go with Release.
  int Commit(bool* index_kept = nullptr);
  // Commit of a row appended by a sole context: its keys go in now.
  int CommitAppended();
  int CommitAppendedShared(bool write);
  // An appended row whose keys the index could not take is taken out again.
  void DropAppended();
  // The index held for good by a sole context, and let go before it goes.
  void HoldIndexIfSole();
  void DropIndex();
  // Lets go of what a read run holds (the index goes, or the run ends).
  void EndReadRunHold();
  int StepTag(int direction);
  int Settle(int commit_result, int move_result) const;
  int32_t CountNow();
  bool StampDate();
  std::string BlankRow() const;
  // A row appended and not written yet, as the file holds it: blank and
  // deleted.
  std::string PendingRow() const;
  std::string* MutableRow();  // null when there is no current row
  bool HasDeletedRows();
  // The first `count` rows in record order, read in blocks; visit returns
  // false to stop. kOk or kError.
  int ForEachRow(int32_t count, const std::function<bool(int32_t, const char*)>& visit);
  bool HoldWritersOff();  // true when it took the lock
  // True (after logging the reason once) when the index refuses writes.
  bool RefuseWrite() const;
  void RememberIdTags(const std::vector<TagDef>& tags);
  int AttachNewIndex(const std::function<std::unique_ptr<TableIndex>(int* result)>& create);
  void SwitchLockLayout(bool index_layout);

  std::unique_ptr<TableFile> file_;
  std::unique_ptr<TableIndex> index_;
  std::string path_;
  std::string name_;
  RecordLayout layout_;
  std::vector<Field> fields_;
  AccessMode mode_ = AccessMode::kShared;
  bool read_only_ = false;

  std::string row_;       // current row, record_length bytes
  std::string disk_row_;  // the row as last read or written
  bool changed_ = false;
  bool wrote_ = false;  // this context changed the file
  // The current row was appended and its keys are not in the index yet:
  // they go in once, with the row's values, when it is written or left
  // (meanwhile others find it in record order, blank, not through a tag).
  bool unindexed_ = false;
  bool index_held_ = false;
  int read_run_depth_ = 0;
  bool read_run_held_ = false;  // the outermost run holds the index
  int32_t recno_ = 0;
  // The index's LockMark when the current row was read or appended.
  uint64_t row_mark_ = 0;
  bool eof_ = true;
  bool bof_ = true;
  int tag_ = -1;
  std::vector<std::string> id_tags_;  // upper case
  uint64_t serial_;
};

// BeginReadRun / EndReadRun for a scope.
class ReadRun {
 public:
  explicit ReadRun(Table& table) : table_(table) { table_.BeginReadRun(); }
  ~ReadRun() { table_.EndReadRun(); }
  ReadRun(const ReadRun&) = delete;
  ReadRun& operator=(const ReadRun&) = delete;

 private:
  Table& table_;
};

}  // namespace skx::xbase
