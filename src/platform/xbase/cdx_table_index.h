// The structural index of a table kept in a compound index file: the
// TableIndex a table owns, with its tags' expressions compiled against the
// table's fields. OpenStructuralIndex and CreateStructuralIndex (index.h)
// hand out this one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/xbase/cdx_index.h"
#include "platform/xbase/cdx_order.h"
#include "platform/xbase/cdx_table_keys.h"
#include "platform/xbase/index.h"

namespace skx::xbase {

class CdxTableIndex : public TableIndex {
 public:
  explicit CdxTableIndex(Table& table);

  // kOk, kNoIndex, kBadExpression or kError (with the reason in last_error).
  // keep_read_lock: when opened, the index stays held for reading (as by
  // Hold(false)) until Release.
  int Open(bool keep_read_lock = false);
  // A new file (an existing one is rewritten in place).
  int Create(const std::vector<TagDef>& tags);
  // A new file with the tags of another table's index, for a copy of its
  // rows in the same order: tags the kit cannot evaluate take the source's
  // entries as they are.
  int CreateLike(CdxTableIndex& source);
  const std::string& last_error() const { return last_error_; }

  int TagCount() const override;
  const TagDef& Tag(int tag) const override;
  int FindTag(std::string_view name) const override;
  std::string TagProblem(int tag) const override;
  std::string WriteRefusal() const override;
  int AddTags(const std::vector<TagDef>& tags) override;
  int Insert(int32_t recno, const char* record) override;
  int Update(int32_t recno, const char* old_record, const char* new_record) override;
  int Rebuild() override;
  int Flush() override;
  int Hold(bool write) override;
  void Release() override;
  uint64_t LockMark() const override { return index_.file().lock_mark(); }
  bool UnchangedSince(uint64_t mark) const override {
    return unchanged_at_hold_ && mark != 0 && index_.file().previous_lock_mark() == mark;
  }
  bool UnfinishedAtOpen() const override { return index_.UnfinishedAtOpen(); }
  int MarkWrite() override;
  int First(int tag, int32_t* recno) override;
  int Last(int tag, int32_t* recno) override;
  int Step(int tag, const char* record, int32_t recno, int direction, int32_t* out) override;
  int Seek(int tag, std::string_view text, int32_t* recno) override;
  int SeekNumber(int tag, double value, int32_t* recno) override;
  int SeekNext(int tag, std::string_view text, const char* record, int32_t recno,
               int32_t* out) override;
  int SeekNextNumber(int tag, double value, const char* record, int32_t recno,
                     int32_t* out) override;
  int Position(int tag, const char* record, int32_t recno, double* position) override;
  int PositionSet(int tag, double position, int32_t* recno) override;

 private:
  int Fail(const CdxError& error);
  bool ValidTag(int tag) const { return tag >= 0 && tag < TagCount(); }
  // kOk for a tag that can be walked; kNoTag or kBadExpression otherwise.
  int CheckTag(int tag);
  // Moves a key of a unique tag that takes any row (first row of each key).
  void MoveUniqueKey(int tag, bool old_in, bool new_in, const std::string& old_key,
                     const std::string& new_key, uint32_t recno);
  // The lowest row other than `skip` whose key in the tag is `key`, 0 when none.
  uint32_t FirstRowWithKey(int tag, const std::string& key, uint32_t skip);
  CdxOrder OrderOf(int tag) const;
  int Report(const CdxLeafPos& pos, int tag, int32_t* recno, int at_end);
  int SeekKey(int tag, const std::string& key, int32_t* recno);
  // Throws when the tag is empty although a row of the table belongs to it
  // (a row appended and not yet written does not: its keys come with its
  // values).
  void RefuseEmptyTagOfRows(int tag);
  int SeekNextKey(int tag, const std::string& key, const char* record, int32_t recno, int32_t* out);
  // Writes the file with these tags: usable ones from the rows, the others
  // with the entries they hold in `carried_from` (this index when null).
  int BuildAll(const std::vector<CdxTableTag>& tags, bool fresh, CdxIndex* carried_from);

  Table& table_;
  // path_ is the file's spelling on disk (or the name a new one gets) once
  // resolved; before, the name as the table's spells it.
  bool resolved_ = false;
  std::string path_;
  void ResolveIndexPath();
  CdxIndex index_;
  std::vector<CdxTableTag> tags_;
  std::string last_error_;
  bool unchanged_at_hold_ = false;  // the latest Hold's (see UnchangedSince)
  // Per tag, the state of the index and the table at which the tag was last
  // found empty with no row belonging to it: seeks on it read no row again
  // until the index changes or rows come or go.
  struct SoundEmptyTag {
    uint64_t generation = 0;
    uint32_t version = 0;
    int32_t rows = -1;
  };
  std::vector<SoundEmptyTag> sound_empty_;
};

}  // namespace skx::xbase
