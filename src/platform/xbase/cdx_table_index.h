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
  int Open();
  // A new file (an existing one is rewritten in place).
  int Create(const std::vector<TagDef>& tags);
  const std::string& last_error() const { return last_error_; }

  int TagCount() const override;
  const TagDef& Tag(int tag) const override;
  int FindTag(std::string_view name) const override;
  int Insert(int32_t recno, const char* record) override;
  int Update(int32_t recno, const char* old_record, const char* new_record) override;
  int Rebuild() override;
  int Flush() override;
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
  CdxOrder OrderOf(int tag) const;
  int Report(const CdxLeafPos& pos, int tag, int32_t* recno, int at_end);
  int SeekKey(int tag, const std::string& key, int32_t* recno);
  int SeekNextKey(int tag, const std::string& key, const char* record, int32_t recno, int32_t* out);
  int BuildAll(const std::vector<CdxTableTag>& tags, bool fresh);

  Table& table_;
  std::string path_;
  CdxIndex index_;
  std::vector<CdxTableTag> tags_;
  std::string last_error_;
};

}  // namespace skx::xbase
