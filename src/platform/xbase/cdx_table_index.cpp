/*
 * Keeps a table's index file in step with its rows and answers moves and seeks by tag. Tags are
 * compiled from the expressions in the index file, or from given definitions, into tags_, whose
 * positions match the tags of index_. Writes work out a row's keys, take the index lock and change
 * the tags as one unit; reads take the lock for the call and find their place from the current
 * row's key, not from a remembered position. CdxError thrown below this layer is caught in its
 * methods and becomes a result code, with the text kept in last_error_. A tag that cannot be
 * evaluated stays in the list, but it blocks row changes and its own use.
 */
#include "platform/xbase/cdx_table_index.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/os/paths.h"
#include "platform/xbase/cdx_order.h"
#include "platform/xbase/dbf_header.h"
#include "platform/xbase/notice.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::xbase {

namespace {

// Bytes the keys of all tags may take together to be gathered in one pass
// over the rows.
constexpr size_t kKeysInOnePass = size_t{64} << 20;

}  // namespace

// The path is only the name derived from the table until Open or ResolveIndexPath settles which
// file is meant.
CdxTableIndex::CdxTableIndex(Table& table) : table_(table), path_(CdxIndexNameOf(table.Path())) {}

// Needed when an index is built without Open having run. Once the path is settled it is not looked
// up again.
void CdxTableIndex::ResolveIndexPath() {
  if (resolved_) return;
  path_ = CdxIndexPathOf(table_.Path());
  resolved_ = true;
}

// Meant for catch blocks: it keeps the message for the caller and gives the code to return.
int CdxTableIndex::Fail(const CdxError& error) {
  last_error_ = error.what();
  return kError;
}

// Returns kNoIndex, without a notice, when there is no file, and kError after a notice when there
// is one that cannot be used. Only kOk leaves tags_ filled to match index_.
int CdxTableIndex::Open(bool keep_read_lock) {
  // Mostly the file is there as the table's name spells it: one query.
  std::string opened;
  os::File file = os::OpenResolved(path_, O_RDWR, &opened);
  // errno is copied at once, since the calls that follow may overwrite it.
  const int error = errno;
  path_ = std::move(opened);
  resolved_ = true;
  if (!file.is_open() && (error == ENOENT || error == ENOTDIR)) return kNoIndex;
  const std::string native = os::NativePath(path_);
  try {
    try {
      // This throw goes to the inner catch just below, so a file that cannot be opened for writing
      // still gets a second try for reading. Only a failure of that try reaches the outer catch.
      if (!file.is_open()) throw CdxError("cannot open " + native + ": " + std::strerror(error));
      index_.Open(std::move(file), native, true, table_.Sole(), keep_read_lock);
    } catch (const CdxError&) {
      // A folder we may only read: the index is read like the table.
      index_.Open(native, false, false, keep_read_lock);
    }
  } catch (const CdxError& e) {
    // Reported once; the table goes on in record order without its index
    // (and the program builds it anew).
    NoticeOnce("Index " + path_ + " cannot be used, the table is read without it: " + e.what());
    return Fail(e);
  }
  tags_.clear();
  for (int t = 0; t < index_.TagCount(); ++t) {
    const CdxTagSpec& spec = index_.tags()[static_cast<size_t>(t)].spec;
    TagDef def{spec.name, spec.key_expr, spec.for_expr, spec.unique, spec.descending};
    // The index file only says that a tag is unique. Whether a duplicate is refused or just left
    // out of the tag is decided by the table, which knows its id tag.
    def.refuses_duplicates = spec.unique && table_.IsIdTag(spec.name);
    CdxTableTag tag;
    std::string problem;
    if (CdxCompileTag(def, table_.Layout(), &tag, &problem) == kOk) {
      if (tag.spec.type == CdxKeyType::Character) {
        // Other programs size a character key by its value on one record
        // (trimmed texts are shorter): the file's length holds, and keys
        // are padded or cut to it.
        tag.spec.key_length = spec.key_length;
      } else if (tag.spec.key_length != spec.key_length) {
        // Keys of the other types have a length fixed by their type, so a different length in the
        // file means its entries were not made by this expression.
        problem = "key length " + std::to_string(spec.key_length) + " in the file, " +
                  std::to_string(tag.spec.key_length) + " by its expression";
      }
    }
    if (!problem.empty()) {
      // The tag is kept as a placeholder: leaving it out would shift the later tags against
      // index_, which is addressed by the same numbers.
      tag = CdxUnusableTag(spec, problem);
      NoticeOnce("Index " + path_ + ": tag " + spec.name + " (key " + spec.key_expr +
                 (spec.for_expr.empty() ? "" : ", filter " + spec.for_expr) + ") cannot be used: " +
                 problem + ". The other tags work; rows of the table cannot be changed.");
    }
    index_.SetKeyType(t, tag.spec.type);
    tags_.push_back(std::move(tag));
  }
  return kOk;
}

// Writes the whole index file for the given tags. Usable tags get their keys from the rows;
// unusable ones keep the entries they had, read from carried_from or, when that is null, from this
// index. tags_ is not touched, so callers store the new list only after kOk. With fresh set, a
// file that does not exist yet is created.
int CdxTableIndex::BuildAll(const std::vector<CdxTableTag>& tags, bool fresh,
                            CdxIndex* carried_from) {
  std::vector<CdxTagSpec> specs;
  for (const CdxTableTag& t : tags) specs.push_back(t.spec);
  // Entries carried over are read before the file is written anew.
  std::vector<CdxKeyList> carried(tags.size());
  CdxIndex& source = carried_from ? *carried_from : index_;
  try {
    for (size_t t = 0; t < tags.size(); ++t) {
      if (tags[t].Usable()) continue;
      // Looked up by name, because a tag's number in the source need not be its number in the new
      // list.
      const int at = source.FindTag(tags[t].spec.name);
      if (at < 0) return Fail(CdxError("tag " + tags[t].spec.name + " has no entries to carry"));
      CdxIndexLock lock(source, false);
      source.SetKeyType(at, tags[t].spec.type);
      carried[t] = CdxAllEntries(source.file(), source.Tree(at));
    }
  } catch (const CdxError& e) {
    return Fail(e);
  }
  // The keys come from passes over the rows, read in blocks (the caller
  // holds writers off): one pass for every tag when their keys fit the
  // budget together, else one pass per tag, so that one tag's keys are in
  // memory at a time. The first pass runs before the file is touched: a
  // table that cannot be read leaves the index as it was.
  const int32_t count = table_.RecordCount();
  std::vector<size_t> usable;
  size_t all_bytes = 0;
  for (size_t t = 0; t < tags.size(); ++t) {
    if (!tags[t].Usable()) continue;
    usable.push_back(t);
    // Counts each row for each tag, filtered or not, so the estimate is never too low for the keys
    // and record numbers. With 100,000 rows and keys of 20 bytes a tag takes 2,400,000 bytes: 27
    // such tags stay within the 67,108,864 allowed and share one pass, 28 do not and are scanned
    // one by one.
    all_bytes += static_cast<size_t>(count) *
                 (static_cast<size_t>(tags[t].spec.key_length) + sizeof(uint32_t));
  }
  const bool one_pass = all_bytes <= kKeysInOnePass;
  std::vector<CdxPackedKeys> scanned(tags.size());
  // The keys of usable[first_of_pass] (and of all after it in one pass).
  const auto scan = [&](size_t first_of_pass) {
    // In one pass the range runs from first_of_pass to the last usable tag; otherwise it holds a
    // single tag.
    const size_t end = one_pass ? usable.size() : first_of_pass + 1;
    for (size_t u = first_of_pass; u < end; ++u) {
      CdxPackedKeys& out = scanned[usable[u]];
      out.Clear(tags[usable[u]].spec.key_length);
      out.Reserve(static_cast<size_t>(count));
    }
    const int r = table_.ScanRecords([&](int32_t recno, const char* record) {
      // Rows beyond the count taken at the start are left out, so that the keys agree with the
      // count the index is written with.
      if (recno > count) return false;
      for (size_t u = first_of_pass; u < end; ++u) {
        const CdxTableTag& tag = tags[usable[u]];
        if (CdxRecordInTag(tag, record, recno)) {
          // The key is written straight into the slot Append hands out, without a string for each
          // row.
          CdxRecordKeyInto(tag, record, recno,
                           scanned[usable[u]].Append(static_cast<uint32_t>(recno)));
        }
      }
      return true;
    });
    // Throws instead of returning a code, because the scan also runs from inside the index writer,
    // through the key source below.
    if (r != kOk) throw CdxError("table " + table_.Path() + " cannot be read");
  };
  try {
    if (!usable.empty()) scan(0);
  } catch (const CdxError& e) {
    return Fail(e);
  }
  // The index writer calls this for the keys of tag t. The keys are handed over and not kept, so
  // each tag can be asked for only once.
  const CdxKeySource keys = [&](size_t t, CdxPackedKeys& out) {
    if (!tags[t].Usable()) {
      CdxPack(carried[t], CdxKeyFiller(tags[t].spec.type), &out);
      return;
    }
    const size_t u =
        static_cast<size_t>(std::find(usable.begin(), usable.end(), t) - usable.begin());
    // The first usable tag was scanned before the file was touched; each later one is scanned only
    // when its turn comes. If usable holds tags 0, 2 and 3, asking for tag 2 gives u = 1 and
    // starts the second scan.
    if (!one_pass && u > 0) scan(u);
    // The swap passes the keys on without a copy, and the line after it frees whatever buffer came
    // back, which keeps the memory budget.
    std::swap(out, scanned[t]);
    scanned[t] = CdxPackedKeys();
  };
  try {
    ResolveIndexPath();
    const std::string native = os::NativePath(path_);
    // Even a fresh build goes the way of a rebuild when a file of that name is already there.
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

// All definitions are compiled before anything is written, so a bad expression leaves the disk as
// it was. tags_ is set only once the file stands.
int CdxTableIndex::Create(const std::vector<TagDef>& defs) {
  std::vector<CdxTableTag> tags(defs.size());
  for (size_t i = 0; i < defs.size(); ++i) {
    if (CdxCompileTag(defs[i], table_.Layout(), &tags[i], &last_error_) != kOk)
      return kBadExpression;
  }
  const int r = BuildAll(tags, true, nullptr);
  if (r != kOk) return r;
  tags_ = std::move(tags);
  return kOk;
}

// Builds this table's index with the tags of another. The expressions are compiled anew, since
// field places may differ between the two layouts. Entries carried over for an unusable tag keep
// their record numbers, so they suit this table only if its rows are numbered as in the source.
int CdxTableIndex::CreateLike(CdxTableIndex& source) {
  std::vector<CdxTableTag> tags;
  for (const CdxTableTag& from : source.tags_) {
    CdxTableTag tag;
    if (!from.Usable() || CdxCompileTag(from.def, table_.Layout(), &tag, &last_error_) != kOk) {
      tag = CdxUnusableTag(from.spec, from.problem);
    } else {
      // A character key's length comes from the source's file and may differ from what the
      // expression gives, so it is taken over.
      tag.spec.key_length = from.spec.key_length;
    }
    tags.push_back(std::move(tag));
  }
  const int r = BuildAll(tags, true, &source.index_);
  if (r != kOk) return r;
  tags_ = std::move(tags);
  return kOk;
}

int CdxTableIndex::Rebuild() { return BuildAll(tags_, false, nullptr); }

// Adds the tags whose names the index does not have yet. The file is rewritten as a whole, with
// the old tags too. The work is done on a copy, so a failure leaves tags_ as it was.
int CdxTableIndex::AddTags(const std::vector<TagDef>& defs) {
  std::vector<CdxTableTag> tags = tags_;
  for (const TagDef& def : defs) {
    if (FindTag(def.name) >= 0) continue;
    CdxTableTag tag;
    if (CdxCompileTag(def, table_.Layout(), &tag, &last_error_) != kOk) return kBadExpression;
    tags.push_back(std::move(tag));
  }
  // Every name was there already, so the costly rewrite is spared.
  if (tags.size() == tags_.size()) return kOk;
  const int r = BuildAll(tags, false, nullptr);
  if (r != kOk) return r;
  tags_ = std::move(tags);
  return kOk;
}

// An empty text stands both for a usable tag and for a number that is no tag.
std::string CdxTableIndex::TagProblem(int tag) const {
  return ValidTag(tag) ? tags_[static_cast<size_t>(tag)].problem : std::string();
}

// Gives the reason why rows may not be changed, or an empty text when they may. One unusable tag
// is enough: its key for a changed row cannot be worked out, so the tag would fall behind the
// rows.
std::string CdxTableIndex::WriteRefusal() const {
  for (const CdxTableTag& tag : tags_) {
    if (tag.Usable()) continue;
    return "Rows of " + table_.Path() + " cannot be changed: its index tag " + tag.spec.name +
           " (key " + tag.spec.key_expr + ") uses what this program cannot evaluate (" +
           tag.problem + "), so the tag could not be kept right.";
  }
  return "";
}

// The public moves and seeks call this first, because the code after it uses the number on tags_
// without a range check.
int CdxTableIndex::CheckTag(int tag) {
  if (!ValidTag(tag)) return kNoTag;
  const CdxTableTag& t = tags_[static_cast<size_t>(tag)];
  if (t.Usable()) return kOk;
  last_error_ = "tag " + t.spec.name + " cannot be used: " + t.problem;
  return kBadExpression;
}

int CdxTableIndex::Flush() {
  // Changes go out when the index lock goes; under a lock held for long
  // (a table open exclusively) they go out now.
  try {
    index_.file().FlushWrites();
  } catch (const CdxError& e) {
    return Fail(e);
  }
  return kOk;
}

int CdxTableIndex::MarkWrite() {
  try {
    index_.file().MarkUnfinished();
  } catch (const CdxError& e) {
    return Fail(e);
  }
  return kOk;
}

// Takes the index lock until Release and notes whether the index is as this context last saw it.
// That note is true only if this call took the outermost lock and Lock reported no change; a
// nested hold or a failure leaves it false.
int CdxTableIndex::Hold(bool write) {
  unchanged_at_hold_ = false;
  try {
    // Must be asked before Lock, after which the file is held in any case.
    const bool outermost = !index_.file().Held();
    const bool changed = index_.Lock(write);
    unchanged_at_hold_ = outermost && !changed;
  } catch (const CdxError& e) {
    return Fail(e);
  }
  return kOk;
}

// Gives no result back; a failure while unlocking is left in last_error_ for whoever asks.
void CdxTableIndex::Release() {
  try {
    index_.Unlock();
  } catch (const CdxError& e) {
    (void)Fail(e);
  }
}

int CdxTableIndex::TagCount() const { return static_cast<int>(tags_.size()); }

// Unlike the other methods this one throws std::out_of_range for a number that is no tag.
const TagDef& CdxTableIndex::Tag(int tag) const { return tags_.at(static_cast<size_t>(tag)).def; }

// The number found in index_ serves for tags_ as well, since both lists keep the same order; a
// negative one means no such tag.
int CdxTableIndex::FindTag(std::string_view name) const { return index_.FindTag(name); }

int CdxTableIndex::Insert(int32_t recno, const char* record) {
  if (const std::string refusal = WriteRefusal(); !refusal.empty()) {
    last_error_ = refusal;
    return kUnusableTag;
  }
  try {
    // The lock is declared before the change, so it is destroyed after it: keys are taken back
    // while other writers are still held off.
    CdxIndexLock lock(index_, true);
    // All tags or none: a tag that fails takes back the keys the others got.
    CdxChange change(index_.file());
    for (size_t t = 0; t < tags_.size(); ++t) {
      if (!CdxRecordInTag(tags_[t], record, recno)) continue;
      // A unique key already held leaves the new row out of that tag: the
      // row holding it comes first.
      CdxInsert(index_.file(), index_.Tree(static_cast<int>(t)),
                CdxRecordKey(tags_[t], record, recno), static_cast<uint32_t>(recno));
    }
    // Reached only when no tag threw. Without it the change would be undone at the end of the
    // block.
    change.Keep();
  } catch (const CdxError& e) {
    return Fail(e);
  }
  return kOk;
}

// Finds the lowest record number other than skip whose row belongs to the tag with this key, or 0
// when there is none, as records count from 1. It reads the table from the start, so it is as slow
// as the match is far.
uint32_t CdxTableIndex::FirstRowWithKey(int tag, const std::string& key, uint32_t skip) {
  const CdxTableTag& t = tags_[static_cast<size_t>(tag)];
  uint32_t found = 0;
  // Read without row locks: this runs under the index lock, and a writer
  // holding a row lock waits for the index lock.
  const int r = table_.ScanRecords([&](int32_t recno, const char* record) {
    if (static_cast<uint32_t>(recno) == skip || !CdxRecordInTag(t, record, recno) ||
        CdxRecordKey(t, record, recno) != key)
      return true;
    found = static_cast<uint32_t>(recno);
    return false;
  });
  if (r != kOk) throw CdxError("table " + table_.Path() + " cannot be read");
  return found;
}

// Moves one row's key in a unique tag, which holds a single row for each key, the lowest. Say rows
// 3 and 8 have key A, the tag holds A on 3, and row 3 changes to B. A on 3 is removed, the scan
// finds row 8 and A goes in on 8. If B is held by row 5, row 3 replaces it; if row 2 holds it, row
// 3 stays out of the tag.
void CdxTableIndex::MoveUniqueKey(int tag, bool old_in, bool new_in, const std::string& old_key,
                                  const std::string& new_key, uint32_t recno) {
  const CdxTree tree = index_.Tree(tag);
  // When the removal finds nothing, another row stands for the old key and there is no place to
  // pass on.
  if (old_in && CdxRemove(index_.file(), tree, old_key, recno)) {
    // The row held the key: the next row with it takes its place.
    if (const uint32_t next = FirstRowWithKey(tag, old_key, recno))
      CdxInsert(index_.file(), tree, old_key, next);
  }
  if (!new_in) return;
  // Record number 0 sorts before any real one, so this lands on the first entry with new_key if
  // the tag has one.
  const CdxLeafPos pos = CdxLowerBound(index_.file(), tree, CdxTarget{new_key, 0, false});
  if (!pos.AtEnd()) {
    const CdxEntry held = CdxEntryAt(index_.file(), tree, pos);
    if (held.key == new_key) {
      if (held.recno < recno) return;
      CdxRemove(index_.file(), tree, held.key, held.recno);
    }
  }
  CdxInsert(index_.file(), tree, new_key, recno);
}

// Brings the tags from the old record to the new one. A null old_record means the row had no keys
// yet, so it is only added. kUnique comes back when another row already holds an id the row would
// take.
int CdxTableIndex::Update(int32_t recno, const char* old_record, const char* new_record) {
  if (const std::string refusal = WriteRefusal(); !refusal.empty()) {
    last_error_ = refusal;
    return kUnusableTag;
  }
  const uint32_t r = static_cast<uint32_t>(recno);
  try {
    CdxIndexLock lock(index_, true);
    struct Change {
      bool old_in, new_in;
      std::string old_key, new_key;
    };
    std::vector<Change> changes(tags_.size());
    // The first loop only works out keys and looks for taken ids; the second one writes. A clash
    // in the third tag therefore leaves the first two untouched.
    for (size_t t = 0; t < tags_.size(); ++t) {
      Change& c = changes[t];
      c.old_in = old_record && CdxRecordInTag(tags_[t], old_record, recno);
      c.new_in = CdxRecordInTag(tags_[t], new_record, recno);
      if (old_record) c.old_key = CdxRecordKey(tags_[t], old_record, recno);
      c.new_key = CdxRecordKey(tags_[t], new_record, recno);
      // Refused before anything changes: another row holds the id.
      if (tags_[t].def.refuses_duplicates && c.new_in && (!c.old_in || c.old_key != c.new_key)) {
        const CdxTree tree = index_.Tree(static_cast<int>(t));
        const CdxLeafPos pos = CdxLowerBound(index_.file(), tree, CdxTarget{c.new_key, 0, false});
        if (!pos.AtEnd()) {
          const CdxEntry e = CdxEntryAt(index_.file(), tree, pos);
          // The row's own entry is no clash, so saving a row over itself passes.
          if (e.key == c.new_key && e.recno != r) return kUnique;
        }
      }
    }
    // All tags or none: a tag that fails takes back what the others did.
    CdxChange change(index_.file());
    for (size_t t = 0; t < tags_.size(); ++t) {
      const Change& c = changes[t];
      // Both the membership and the key must agree to skip a tag. A row that stays outside the
      // filter while its key changes gets past this line, but the steps below then neither remove
      // nor insert anything for it.
      if (c.old_in == c.new_in && c.old_key == c.new_key) continue;
      // A tag that refuses duplicates takes the plain path: no other row can be waiting for the
      // old key, so the table scan for a successor is spared.
      if (tags_[t].spec.unique && !tags_[t].def.refuses_duplicates) {
        MoveUniqueKey(static_cast<int>(t), c.old_in, c.new_in, c.old_key, c.new_key, r);
        continue;
      }
      const CdxTree tree = index_.Tree(static_cast<int>(t));
      // The old entry goes first.
      if (c.old_in) CdxRemove(index_.file(), tree, c.old_key, r);
      if (c.new_in) CdxInsert(index_.file(), tree, c.new_key, r);
    }
    change.Keep();
  } catch (const CdxError& e) {
    return Fail(e);
  }
  return kOk;
}

// Built anew for each call, under the index lock, so that the tree is the one the file has now and
// not one from before a rebuild. The number must have been checked.
CdxOrder CdxTableIndex::OrderOf(int tag) const {
  return CdxOrder{index_.Tree(tag), tags_[static_cast<size_t>(tag)].spec.descending};
}

// Turns a position into a record number. It reads the entry from the file, so the caller must
// still hold the lock under which pos was found.
int CdxTableIndex::Report(const CdxLeafPos& pos, int tag, int32_t* recno, int at_end) {
  if (pos.AtEnd()) {
    *recno = 0;
    return at_end;
  }
  *recno = static_cast<int32_t>(CdxEntryAt(index_.file(), index_.Tree(tag), pos).recno);
  return kOk;
}

// An empty tag gives kEof and record 0, the same as a walk past its end.
int CdxTableIndex::First(int tag, int32_t* recno) {
  *recno = 0;
  if (const int c = CheckTag(tag); c != kOk) return c;
  try {
    CdxIndexLock lock(index_, false);
    return Report(CdxOrderFirst(index_.file(), OrderOf(tag)), tag, recno, kEof);
  } catch (const CdxError& e) {
    return Fail(e);
  }
}

// Reports an empty tag as kEof too, not as kBof.
int CdxTableIndex::Last(int tag, int32_t* recno) {
  *recno = 0;
  if (const int c = CheckTag(tag); c != kOk) return c;
  try {
    CdxIndexLock lock(index_, false);
    return Report(CdxOrderLast(index_.file(), OrderOf(tag)), tag, recno, kEof);
  } catch (const CdxError& e) {
    return Fail(e);
  }
}

// Moves from the given row to its neighbour in the tag's order. The place is worked out from the
// row's contents, so the row need not be in the tag: one outside the filter moves to the entry
// next to where it would stand.
int CdxTableIndex::Step(int tag, const char* record, int32_t recno, int direction, int32_t* out) {
  *out = 0;
  if (const int c = CheckTag(tag); c != kOk) return c;
  try {
    CdxIndexLock lock(index_, false);
    const CdxOrder order = OrderOf(tag);
    const std::string key = CdxRecordKey(tags_[static_cast<size_t>(tag)], record, recno);
    const CdxLeafPos pos =
        CdxOrderNextTo(index_.file(), order, key, static_cast<uint32_t>(recno), direction);
    if (pos.AtEnd()) return direction > 0 ? kEof : kBof;
    // Each step moves strictly on in key order, so that no walk of a
    // damaged tag comes back to a row it left.
    const CdxEntry reached = CdxEntryAt(index_.file(), order.tree, pos);
    const int c = CdxCompareEntry(reached, key, static_cast<uint32_t>(recno));
    // The right-hand side tells whether the step runs forward in the file. Going on (direction 1)
    // in an ascending tag the entry reached must compare greater; in a descending tag it must
    // compare less. Equal means no move was made, which would loop for ever.
    if (c == 0 || (c > 0) != ((direction > 0) != order.descending))
      throw CdxError("index " + path_ + ", tag " + tags_[static_cast<size_t>(tag)].spec.name +
                     ": keys out of order");
    *out = static_cast<int32_t>(reached.recno);
    return kOk;
  } catch (const CdxError& e) {
    return Fail(e);
  }
}

// Called under the index lock when a seek ran off the end. Throws if the tag has no entries
// although a row should be in it; a tag with entries passes at once.
void CdxTableIndex::RefuseEmptyTagOfRows(int tag) {
  if (!CdxOrderFirst(index_.file(), OrderOf(tag)).AtEnd()) return;
  // An empty tag of a table with rows that belong to it lost its keys:
  // "not found" would pass a row over in silence.
  const CdxFile& file = index_.file();
  // The verdict holds for this state of the index file and this number of rows. While all three
  // are the same, later seeks on the empty tag skip the table scan.
  const SoundEmptyTag now{file.generation(), file.version(), table_.RecordCount()};
  if (sound_empty_.size() < tags_.size()) sound_empty_.resize(tags_.size());
  SoundEmptyTag& seen = sound_empty_[static_cast<size_t>(tag)];
  if (seen.rows == now.rows && seen.generation == now.generation && seen.version == now.version)
    return;
  const CdxTableTag& t = tags_[static_cast<size_t>(tag)];
  const size_t length = static_cast<size_t>(table_.Layout().record_length);
  bool belongs = false;
  const int r = table_.ScanRecords([&](int32_t recno, const char* record) {
    // A row still to be written by its appender may rightly lack its key, so it proves nothing.
    belongs = !IsPendingRow(std::string_view(record, length)) && CdxRecordInTag(t, record, recno);
    return !belongs;
  });
  if (r == kOk && belongs)
    throw CdxError("index " + path_ + ", tag " + t.spec.name +
                   ": it holds no key, yet rows of the table belong to it");
  // Only a completed scan is remembered. A table that could not be read is neither reported here
  // nor taken as checked, so the next seek scans again.
  if (r == kOk) seen = now;
}

// Three outcomes: kOk with the matching record, kNotFound with the record that follows the key's
// place in the tag's order, and kEof with 0 when nothing follows. The tag number must have been
// checked.
int CdxTableIndex::SeekKey(int tag, const std::string& key, int32_t* recno) {
  *recno = 0;
  try {
    CdxIndexLock lock(index_, false);
    bool found = false;
    const CdxLeafPos pos = CdxOrderSeek(index_.file(), OrderOf(tag), key, &found);
    // The end is reached by a key past the last entry or by an empty tag, and only the second is
    // suspect.
    if (pos.AtEnd()) RefuseEmptyTagOfRows(tag);
    const int r = Report(pos, tag, recno, kEof);
    return r == kOk && !found ? kNotFound : r;
  } catch (const CdxError& e) {
    return Fail(e);
  }
}

int CdxTableIndex::Seek(int tag, std::string_view text, int32_t* recno) {
  *recno = 0;
  if (const int c = CheckTag(tag); c != kOk) return c;
  return SeekKey(tag, CdxSeekKey(tags_[static_cast<size_t>(tag)], text), recno);
}

int CdxTableIndex::SeekNumber(int tag, double value, int32_t* recno) {
  *recno = 0;
  if (const int c = CheckTag(tag); c != kOk) return c;
  // Numeric and date keys share one encoding of a double, so either can be sought by number; a
  // character key cannot be compared with it.
  if (tags_[static_cast<size_t>(tag)].spec.type != CdxKeyType::Numeric &&
      tags_[static_cast<size_t>(tag)].spec.type != CdxKeyType::Date) {
    last_error_ =
        "a number sought on the character tag " + tags_[static_cast<size_t>(tag)].spec.name;
    return kError;
  }
  return SeekKey(tag, CdxNumericKey(value), recno);
}

// Goes to the next match after the current row, so that repeated calls list all rows with the key.
// A row that is no match itself, or lies outside the tag, starts the search at the first match
// instead.
int CdxTableIndex::SeekNextKey(int tag, const std::string& key, const char* record, int32_t recno,
                               int32_t* out) {
  *out = 0;
  const CdxTableTag& t = tags_[static_cast<size_t>(tag)];
  try {
    const std::string current = CdxRecordKey(t, record, recno);
    if (!CdxRecordInTag(t, record, recno) || current.compare(0, key.size(), key) != 0) {
      // This return comes before the lock below, as SeekKey takes its own.
      return SeekKey(tag, key, out);
    }
    CdxIndexLock lock(index_, false);
    const CdxOrder order = OrderOf(tag);
    const CdxLeafPos pos =
        CdxOrderNextTo(index_.file(), order, current, static_cast<uint32_t>(recno), 1);
    const int r = Report(pos, tag, out, kEof);
    if (r != kOk) return r;
    const CdxEntry e = CdxEntryAt(index_.file(), order.tree, pos);
    // Only the sought length is compared. For key AB, a neighbour ABD is the next match and gives
    // kOk; a neighbour AC gives kNotFound, with its record number already in out.
    return e.key.compare(0, key.size(), key) == 0 ? kOk : kNotFound;
  } catch (const CdxError& e) {
    return Fail(e);
  }
}

int CdxTableIndex::SeekNext(int tag, std::string_view text, const char* record, int32_t recno,
                            int32_t* out) {
  *out = 0;
  // The record passed in must be the contents of row recno, as its present key is worked out from
  // it.
  if (const int c = CheckTag(tag); c != kOk) return c;
  return SeekNextKey(tag, CdxSeekKey(tags_[static_cast<size_t>(tag)], text), record, recno, out);
}

int CdxTableIndex::SeekNextNumber(int tag, double value, const char* record, int32_t recno,
                                  int32_t* out) {
  *out = 0;
  if (const int c = CheckTag(tag); c != kOk) return c;
  const CdxKeyType type = tags_[static_cast<size_t>(tag)].spec.type;
  // Checked here as well, since a number's key bytes would mean nothing among character keys.
  if (type != CdxKeyType::Numeric && type != CdxKeyType::Date) return kError;
  return SeekNextKey(tag, CdxNumericKey(value), record, recno, out);
}

// Gives the row's place in the tag as a fraction, for instance for a scroll bar, counted in the
// tag's logical order.
int CdxTableIndex::Position(int tag, const char* record, int32_t recno, double* position) {
  *position = 0;
  if (const int c = CheckTag(tag); c != kOk) return c;
  try {
    CdxIndexLock lock(index_, false);
    const CdxOrder order = OrderOf(tag);
    std::string key = CdxRecordKey(tags_[static_cast<size_t>(tag)], record, recno);
    uint32_t r = static_cast<uint32_t>(recno);
    CdxLeafPos pos;
    if (!CdxOrderFind(index_.file(), order, key, r, &pos)) {
      // A row outside the tag takes the place of the row after it.
      pos = CdxOrderNextTo(index_.file(), order, key, r, 1);
      // Nothing follows the row, so it stands at the very end.
      if (pos.AtEnd()) {
        *position = 1;
        return kOk;
      }
      const CdxEntry e = CdxEntryAt(index_.file(), order.tree, pos);
      // From here on the neighbour stands in for the row, as CdxFractionOf is asked for an entry
      // the tag does hold.
      key = e.key;
      r = e.recno;
    }
    // The fraction is counted in file order, so a descending tag turns it round: 0.25 becomes
    // 0.75.
    const double f = CdxFractionOf(index_.file(), order.tree, key, r);
    *position = order.descending ? 1 - f : f;
    return kOk;
  } catch (const CdxError& e) {
    return Fail(e);
  }
}

int CdxTableIndex::PositionSet(int tag, double position, int32_t* recno) {
  *recno = 0;
  if (const int c = CheckTag(tag); c != kOk) return c;
  try {
    CdxIndexLock lock(index_, false);
    const CdxOrder order = OrderOf(tag);
    // The same turn as in Position, made before the lookup because CdxAtFraction counts in file
    // order.
    const double f = order.descending ? 1 - position : position;
    return Report(CdxAtFraction(index_.file(), order.tree, f), tag, recno, kEof);
  } catch (const CdxError& e) {
    return Fail(e);
  }
}

// Gives null for anything but kOk, a missing index included; result, which may be null, tells the
// cases apart. The object goes with its last_error_, so only the code is left to the caller.
std::unique_ptr<TableIndex> OpenStructuralIndex(Table& table, int* result, bool keep_read_lock) {
  auto index = std::make_unique<CdxTableIndex>(table);
  const int r = index->Open(keep_read_lock);
  if (result) *result = r;
  if (r != kOk) return nullptr;
  return index;
}

// The index object is handed out only when the file was fully written; the caller then owns it.
std::unique_ptr<TableIndex> CreateStructuralIndex(Table& table, const std::vector<TagDef>& tags,
                                                  int* result) {
  auto index = std::make_unique<CdxTableIndex>(table);
  const int r = index->Create(tags);
  if (result) *result = r;
  if (r != kOk) return nullptr;
  return index;
}

std::unique_ptr<TableIndex> CreateStructuralIndexLike(Table& table, TableIndex& source,
                                                      int* result) {
  // Only an index of this same kind has the compiled tags and the file to copy from; for any other
  // source the result is kError and nothing is written.
  auto* from = dynamic_cast<CdxTableIndex*>(&source);
  auto index = std::make_unique<CdxTableIndex>(table);
  const int r = from ? index->CreateLike(*from) : kError;
  if (result) *result = r;
  if (r != kOk) return nullptr;
  return index;
}

}  // namespace skx::xbase
