#include "platform/xbase/cdx_table_index.h"

#include <filesystem>

#include "platform/os/paths.h"
#include "platform/xbase/cdx_order.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::xbase {

CdxTableIndex::CdxTableIndex(Table& table) : table_(table), path_(CdxIndexPathOf(table.Path())) {}

int CdxTableIndex::Fail(const CdxError& error) {
  last_error_ = error.what();
  return kError;
}

int CdxTableIndex::Open() {
  if (!os::FindExistingPath(path_)) return kNoIndex;
  const std::string native = os::NativePath(path_);
  try {
    try {
      index_.Open(native, true);
    } catch (const CdxError&) {
      // A folder we may only read: the index is read like the table.
      index_.Open(native, false);
    }
  } catch (const CdxError& e) {
    return Fail(e);
  }
  tags_.clear();
  for (int t = 0; t < index_.TagCount(); ++t) {
    const CdxTagSpec& spec = index_.tags()[static_cast<size_t>(t)].spec;
    TagDef def{spec.name, spec.key_expr, spec.for_expr, spec.unique, spec.descending};
    CdxTableTag tag;
    if (CdxCompileTag(def, table_.Layout(), &tag, &last_error_) != kOk) return kBadExpression;
    // A key whose length or kind disagrees with the file would read wrong
    // bytes: the index is unusable and gets built anew.
    if (tag.spec.key_length != spec.key_length) {
      last_error_ = "tag " + spec.name + ": key length " + std::to_string(spec.key_length) +
                    " in the file, " + std::to_string(tag.spec.key_length) + " by its expression";
      return kBadExpression;
    }
    index_.SetKeyType(t, tag.spec.type);
    tags_.push_back(std::move(tag));
  }
  return kOk;
}

int CdxTableIndex::BuildAll(const std::vector<CdxTableTag>& tags, bool fresh) {
  std::vector<CdxTagSpec> specs;
  std::vector<CdxKeyList> keys(tags.size());
  for (const CdxTableTag& t : tags) specs.push_back(t.spec);
  const int32_t count = table_.RecordCount();
  std::string record;
  for (int32_t recno = 1; recno <= count; ++recno) {
    const int r = table_.ReadRecord(recno, &record);
    if (r != kOk) return r == kEof ? kOk : r;
    for (size_t t = 0; t < tags.size(); ++t) {
      if (!CdxRecordInTag(tags[t], record.data())) continue;
      keys[t].push_back(
          CdxEntry{CdxRecordKey(tags[t], record.data()), static_cast<uint32_t>(recno), 0});
    }
  }
  try {
    const std::string native = os::NativePath(path_);
    if (fresh && !std::filesystem::exists(native)) {
      index_.Create(native, specs, keys, static_cast<uint32_t>(count));
    } else {
      // Rewritten in place, so that other contexts holding the file open
      // see the new tags through the change counter.
      if (!index_.IsOpen()) index_.OpenForRebuild(native);
      index_.Rebuild(specs, keys, static_cast<uint32_t>(count));
    }
  } catch (const CdxError& e) {
    return Fail(e);
  }
  return kOk;
}

int CdxTableIndex::Create(const std::vector<TagDef>& defs) {
  std::vector<CdxTableTag> tags(defs.size());
  for (size_t i = 0; i < defs.size(); ++i) {
    if (CdxCompileTag(defs[i], table_.Layout(), &tags[i], &last_error_) != kOk)
      return kBadExpression;
  }
  const int r = BuildAll(tags, true);
  if (r != kOk) return r;
  tags_ = std::move(tags);
  return kOk;
}

int CdxTableIndex::Rebuild() { return BuildAll(tags_, false); }

int CdxTableIndex::Flush() { return kOk; }  // every change is written as it happens

int CdxTableIndex::TagCount() const { return static_cast<int>(tags_.size()); }

const TagDef& CdxTableIndex::Tag(int tag) const { return tags_.at(static_cast<size_t>(tag)).def; }

int CdxTableIndex::FindTag(std::string_view name) const { return index_.FindTag(name); }

int CdxTableIndex::Insert(int32_t recno, const char* record) {
  try {
    CdxIndexLock lock(index_, true);
    for (size_t t = 0; t < tags_.size(); ++t) {
      if (!CdxRecordInTag(tags_[t], record)) continue;
      // A unique key already held leaves the new row out of that tag.
      CdxInsert(index_.file(), index_.Tree(static_cast<int>(t)), CdxRecordKey(tags_[t], record),
                static_cast<uint32_t>(recno));
    }
  } catch (const CdxError& e) {
    return Fail(e);
  }
  return kOk;
}

int CdxTableIndex::Update(int32_t recno, const char* old_record, const char* new_record) {
  const uint32_t r = static_cast<uint32_t>(recno);
  try {
    CdxIndexLock lock(index_, true);
    struct Change {
      bool old_in, new_in;
      std::string old_key, new_key;
    };
    std::vector<Change> changes(tags_.size());
    for (size_t t = 0; t < tags_.size(); ++t) {
      Change& c = changes[t];
      c.old_in = CdxRecordInTag(tags_[t], old_record);
      c.new_in = CdxRecordInTag(tags_[t], new_record);
      c.old_key = CdxRecordKey(tags_[t], old_record);
      c.new_key = CdxRecordKey(tags_[t], new_record);
      // Refused before anything changes: another row holds the key.
      if (tags_[t].spec.unique && c.new_in && (!c.old_in || c.old_key != c.new_key)) {
        const CdxTree tree = index_.Tree(static_cast<int>(t));
        const CdxLeafPos pos = CdxLowerBound(index_.file(), tree, CdxTarget{c.new_key, 0, false});
        if (!pos.AtEnd()) {
          const CdxEntry e = CdxEntryAt(index_.file(), tree, pos);
          if (e.key == c.new_key && e.recno != r) return kUnique;
        }
      }
    }
    for (size_t t = 0; t < tags_.size(); ++t) {
      const Change& c = changes[t];
      if (c.old_in == c.new_in && c.old_key == c.new_key) continue;
      const CdxTree tree = index_.Tree(static_cast<int>(t));
      if (c.old_in) CdxRemove(index_.file(), tree, c.old_key, r);
      if (c.new_in) CdxInsert(index_.file(), tree, c.new_key, r);
    }
  } catch (const CdxError& e) {
    return Fail(e);
  }
  return kOk;
}

CdxOrder CdxTableIndex::OrderOf(int tag) const {
  return CdxOrder{index_.Tree(tag), tags_[static_cast<size_t>(tag)].spec.descending};
}

int CdxTableIndex::Report(const CdxLeafPos& pos, int tag, int32_t* recno, int at_end) {
  if (pos.AtEnd()) {
    *recno = 0;
    return at_end;
  }
  *recno = static_cast<int32_t>(CdxEntryAt(index_.file(), index_.Tree(tag), pos).recno);
  return kOk;
}

int CdxTableIndex::First(int tag, int32_t* recno) {
  *recno = 0;
  if (!ValidTag(tag)) return kNoTag;
  try {
    CdxIndexLock lock(index_, false);
    return Report(CdxOrderFirst(index_.file(), OrderOf(tag)), tag, recno, kEof);
  } catch (const CdxError& e) {
    return Fail(e);
  }
}

int CdxTableIndex::Last(int tag, int32_t* recno) {
  *recno = 0;
  if (!ValidTag(tag)) return kNoTag;
  try {
    CdxIndexLock lock(index_, false);
    return Report(CdxOrderLast(index_.file(), OrderOf(tag)), tag, recno, kEof);
  } catch (const CdxError& e) {
    return Fail(e);
  }
}

int CdxTableIndex::Step(int tag, const char* record, int32_t recno, int direction, int32_t* out) {
  *out = 0;
  if (!ValidTag(tag)) return kNoTag;
  try {
    CdxIndexLock lock(index_, false);
    const CdxLeafPos pos = CdxOrderNextTo(index_.file(), OrderOf(tag),
                                          CdxRecordKey(tags_[static_cast<size_t>(tag)], record),
                                          static_cast<uint32_t>(recno), direction);
    return Report(pos, tag, out, direction > 0 ? kEof : kBof);
  } catch (const CdxError& e) {
    return Fail(e);
  }
}

int CdxTableIndex::SeekKey(int tag, const std::string& key, int32_t* recno) {
  *recno = 0;
  try {
    CdxIndexLock lock(index_, false);
    bool found = false;
    const CdxLeafPos pos = CdxOrderSeek(index_.file(), OrderOf(tag), key, &found);
    const int r = Report(pos, tag, recno, kEof);
    return r == kOk && !found ? kNotFound : r;
  } catch (const CdxError& e) {
    return Fail(e);
  }
}

int CdxTableIndex::Seek(int tag, std::string_view text, int32_t* recno) {
  *recno = 0;
  if (!ValidTag(tag)) return kNoTag;
  return SeekKey(tag, CdxSeekKey(tags_[static_cast<size_t>(tag)], text), recno);
}

int CdxTableIndex::SeekNumber(int tag, double value, int32_t* recno) {
  *recno = 0;
  if (!ValidTag(tag)) return kNoTag;
  if (tags_[static_cast<size_t>(tag)].spec.type != CdxKeyType::Numeric &&
      tags_[static_cast<size_t>(tag)].spec.type != CdxKeyType::Date) {
    last_error_ =
        "a number sought on the character tag " + tags_[static_cast<size_t>(tag)].spec.name;
    return kError;
  }
  return SeekKey(tag, CdxNumericKey(value), recno);
}

int CdxTableIndex::SeekNextKey(int tag, const std::string& key, const char* record, int32_t recno,
                               int32_t* out) {
  *out = 0;
  const CdxTableTag& t = tags_[static_cast<size_t>(tag)];
  const std::string current = CdxRecordKey(t, record);
  if (!CdxRecordInTag(t, record) || current.compare(0, key.size(), key) != 0) {
    return SeekKey(tag, key, out);
  }
  try {
    CdxIndexLock lock(index_, false);
    const CdxOrder order = OrderOf(tag);
    const CdxLeafPos pos =
        CdxOrderNextTo(index_.file(), order, current, static_cast<uint32_t>(recno), 1);
    const int r = Report(pos, tag, out, kEof);
    if (r != kOk) return r;
    const CdxEntry e = CdxEntryAt(index_.file(), order.tree, pos);
    return e.key.compare(0, key.size(), key) == 0 ? kOk : kNotFound;
  } catch (const CdxError& e) {
    return Fail(e);
  }
}

int CdxTableIndex::SeekNext(int tag, std::string_view text, const char* record, int32_t recno,
                            int32_t* out) {
  *out = 0;
  if (!ValidTag(tag)) return kNoTag;
  return SeekNextKey(tag, CdxSeekKey(tags_[static_cast<size_t>(tag)], text), record, recno, out);
}

int CdxTableIndex::SeekNextNumber(int tag, double value, const char* record, int32_t recno,
                                  int32_t* out) {
  *out = 0;
  if (!ValidTag(tag)) return kNoTag;
  const CdxKeyType type = tags_[static_cast<size_t>(tag)].spec.type;
  if (type != CdxKeyType::Numeric && type != CdxKeyType::Date) return kError;
  return SeekNextKey(tag, CdxNumericKey(value), record, recno, out);
}

int CdxTableIndex::Position(int tag, const char* record, int32_t recno, double* position) {
  *position = 0;
  if (!ValidTag(tag)) return kNoTag;
  try {
    CdxIndexLock lock(index_, false);
    const CdxOrder order = OrderOf(tag);
    std::string key = CdxRecordKey(tags_[static_cast<size_t>(tag)], record);
    uint32_t r = static_cast<uint32_t>(recno);
    CdxLeafPos pos;
    if (!CdxOrderFind(index_.file(), order, key, r, &pos)) {
      // A row outside the tag takes the place of the row after it.
      pos = CdxOrderNextTo(index_.file(), order, key, r, 1);
      if (pos.AtEnd()) {
        *position = 1;
        return kOk;
      }
      const CdxEntry e = CdxEntryAt(index_.file(), order.tree, pos);
      key = e.key;
      r = e.recno;
    }
    const double f = CdxFractionOf(index_.file(), order.tree, key, r);
    *position = order.descending ? 1 - f : f;
    return kOk;
  } catch (const CdxError& e) {
    return Fail(e);
  }
}

int CdxTableIndex::PositionSet(int tag, double position, int32_t* recno) {
  *recno = 0;
  if (!ValidTag(tag)) return kNoTag;
  try {
    CdxIndexLock lock(index_, false);
    const CdxOrder order = OrderOf(tag);
    const double f = order.descending ? 1 - position : position;
    return Report(CdxAtFraction(index_.file(), order.tree, f), tag, recno, kEof);
  } catch (const CdxError& e) {
    return Fail(e);
  }
}

std::unique_ptr<TableIndex> OpenStructuralIndex(Table& table, int* result) {
  auto index = std::make_unique<CdxTableIndex>(table);
  const int r = index->Open();
  if (result) *result = r;
  if (r != kOk) return nullptr;
  return index;
}

std::unique_ptr<TableIndex> CreateStructuralIndex(Table& table, const std::vector<TagDef>& tags,
                                                  int* result) {
  auto index = std::make_unique<CdxTableIndex>(table);
  const int r = index->Create(tags);
  if (result) *result = r;
  if (r != kOk) return nullptr;
  return index;
}

}  // namespace skx::xbase
