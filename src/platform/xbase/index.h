// What a table asks of its structural index. The table owns the index and
// calls it on every change of a row; the index keeps its tags in step and
// answers the moves in tag order. Records are passed whole (deletion flag in
// byte 0, then the fields, as stored in the file).
//
// Tag numbers run 0..TagCount()-1 in the order of the index's tag list.
// Moves report kOk with the record number of the row reached, or kEof/kBof
// with record number 0 when they run off the ends; seeks report kOk when a
// key equals the one sought (a character key shorter than the tag's key
// matches the first key that begins with it), else kNotFound and the row
// with the next key in the tag's order (record number 0 and kEof when none).
// Tag order leaves out rows whose filter is false; descending tags walk
// from the highest key.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xbase/schema.h"

namespace skx::xbase {

class Table;

class TableIndex {
 public:
  virtual ~TableIndex() = default;

  virtual int TagCount() const = 0;
  virtual const TagDef& Tag(int tag) const = 0;
  // Tag number by name in any letter case, -1 when the index has no such tag.
  virtual int FindTag(std::string_view name) const = 0;
  // Why the kit cannot evaluate a tag another program wrote (a function it
  // does not know); empty for a tag it keeps. Such a tag cannot be walked
  // or sought; every other tag works as usual.
  virtual std::string TagProblem(int tag) const = 0;
  // Empty while rows may be written; otherwise the message that names the
  // tag the kit could not keep right, and the table refuses every write
  // (kUnusableTag) before anything changes.
  virtual std::string WriteRefusal() const = 0;

  // A row appended at the end of the table. Never refused: a row whose key
  // a unique tag already holds is simply left out of that tag.
  virtual int Insert(int32_t recno, const char* record) = 0;

  // A row about to change from old_record to new_record (also when only the
  // deletion flag changes); a null old_record is a row whose keys are not in
  // the index yet (appended, its keys kept back until it is written). Returns kUnique and changes
  // nothing when a tag that refuses duplicates holds new_record's key for another row; the table
  // then keeps the row's old values. Other unique tags keep holding the first row of each key: the
  // row takes a key over from a later row, and a key it gives up passes to the next row that has
  // it. An old key that the tag does not hold (a row left out on insert) is not an error.
  virtual int Update(int32_t recno, const char* old_record, const char* new_record) = 0;

  // Every tag built anew from the rows of the table (after a pack, on
  // reindex). Tables written by others may hold duplicates in a unique tag:
  // the first row of each key is kept, as other programs do. Tags the kit
  // cannot evaluate are carried over as they are.
  virtual int Rebuild() = 0;
  // The index file written anew with its tags and these new ones beside
  // them (names the index does not have yet).
  virtual int AddTags(const std::vector<TagDef>& tags) = 0;

  // Pending pages to the file.
  virtual int Flush() = 0;

  // The index lock, taken around several calls that must see one state of
  // the file (a move and the read of the row it reaches; a change of the
  // keys and the write of the row); the calls inside take no lock of their
  // own. Held for good by a table opened exclusively. Hold: kOk or kError.
  virtual int Hold(bool write) = 0;
  virtual void Release() = 0;
  // A number for the latest lock this context took on the file (Hold, or
  // the lock of a single call). After a Hold that took the lock (not one
  // nested in a hold), UnchangedSince(mark) tells that the lock before it
  // was the one numbered `mark` and that no context has changed the file
  // since: a row read under or after that lock still has the keys the index
  // holds for it. False when unsure.
  virtual uint64_t LockMark() const { return 0; }
  virtual bool UnchangedSince(uint64_t mark) const {
    (void)mark;
    return false;
  }

  // A change under way is marked in the index file from before its first
  // byte goes out (a row of the table written under the write lock, or a
  // page) until all of it is there. UnfinishedAtOpen: the mark was found
  // set when the index was opened (a writer stopped half way). MarkWrite:
  // sets it now, under Hold(true), before the table writes a row; 0, or
  // negative when it cannot be written.
  virtual bool UnfinishedAtOpen() const { return false; }
  [[nodiscard]] virtual int MarkWrite() { return 0; }

  // Moves in tag order.
  virtual int First(int tag, int32_t* recno) = 0;
  virtual int Last(int tag, int32_t* recno) = 0;
  // The row after (direction > 0) or before (direction < 0) the place that
  // `record` with number `recno` has in the tag's order, whether or not the
  // row itself is in the tag (a row just deleted from a filtered tag still
  // has a place to move on from).
  virtual int Step(int tag, const char* record, int32_t recno, int direction, int32_t* out) = 0;

  // Seeks. A text on a numeric or date tag is read as a number ("%8d" keys);
  // a number on a character tag is an error (kNoTag is not used here: the
  // table checks the tag).
  virtual int Seek(int tag, std::string_view text, int32_t* recno) = 0;
  virtual int SeekNumber(int tag, double value, int32_t* recno) = 0;
  // Like the seeks, but when the current row (record, recno) matches the key
  // the next matching row after it is found; kNotFound (with the following
  // row) when the current row was the last with that key.
  virtual int SeekNext(int tag, std::string_view text, const char* record, int32_t recno,
                       int32_t* out) = 0;
  virtual int SeekNextNumber(int tag, double value, const char* record, int32_t recno,
                             int32_t* out) = 0;

  // The place of a row in tag order as a fraction 0.0 (first) .. 1.0 (last),
  // and the row nearest to such a fraction.
  virtual int Position(int tag, const char* record, int32_t recno, double* position) = 0;
  virtual int PositionSet(int tag, double position, int32_t* recno) = 0;
};

// The structural index (same folder and base name as the table, extension
// CDX in any letter case). The table is open and stays open as long as the
// index lives; the index reads rows through Table::ReadRecord and learns the
// fields from Table::Layout.
//
// Open: kOk; kNoIndex when there is no such file; kError when it cannot be
// used (the caller then builds it anew). A tag the kit cannot evaluate does
// not make the file unusable: it is logged once (notice.h) and kept.
// keep_read_lock: an index opened stays held for reading until Release.
std::unique_ptr<TableIndex> OpenStructuralIndex(Table& table, int* result,
                                                bool keep_read_lock = false);

// Create: writes a new structural index with these tags, replacing any
// existing one, built from the rows the table holds.
std::unique_ptr<TableIndex> CreateStructuralIndex(Table& table, const std::vector<TagDef>& tags,
                                                  int* result);

// Create with the tags of `source` (another table's index) for a copy of its
// rows in the same order: tags the kit cannot evaluate are carried over.
std::unique_ptr<TableIndex> CreateStructuralIndexLike(Table& table, TableIndex& source,
                                                      int* result);

}  // namespace skx::xbase
