/*
 * Writes the rows of one segment save to their tables and keeps a copy of them in a mark file,
 * from which an interrupted save is written again. Encode and Decode are the two halves of the
 * mark's format and must name the same parts in the same order. After a stop,
 * CompleteInterruptedSegmentSave decodes the mark, hands its rows to the same WriteSegmentSaveRows
 * a save uses, flushes the tables and removes the mark. Writing twice does no harm: rows are
 * written by id, and a new performance is appended only when no row has its id.
 */
#include "core/store/segment_save_mark.h"

#include <unistd.h>

#include <cstring>
#include <optional>
#include <string_view>

#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "platform/os/file_io.h"
#include "platform/os/paths.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::store {

namespace {

// The records are kept as the program holds them: a mark is only ever read
// by the program that wrote it, and the sizes at its head tell any other.
constexpr char kMagic[8] = {'S', 'K', 'X', 'S', 'A', 'V', 'E', '1'};

// A table that is not open counts as a missing tag, so the callers give up before they use the
// null pointer.
bool SelectIdTag(xbase::Table* table, const char* tag) {
  return table != nullptr && SelectTag(table, tag) == 0;
}

void PutU32(std::string& out, uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); }

// Writes the count and then the raw memory of the records, so R must be a plain record without
// pointers or strings. Three records take 4 + 3 * sizeof(R) bytes, an empty list just the 4 of its
// count.
template <typename R>
void PutRecords(std::string& out, const std::vector<R>& records) {
  PutU32(out, static_cast<uint32_t>(records.size()));
  if (records.empty()) return;
  out.append(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(R));
}

// Reads the mark from front to back. at_ never passes the end, because a read that asks for more
// than is left fails and moves nothing; the subtractions from the size therefore cannot wrap.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool Take(void* out, size_t n) {
    if (bytes_.size() - at_ < n) return false;
    if (n == 0) return true;  // an empty record list has no buffer to copy into
    std::memcpy(out, bytes_.data() + at_, n);
    at_ += n;
    return true;
  }
  bool U32(uint32_t* v) { return Take(v, 4); }
  template <typename R>
  bool Records(std::vector<R>* records) {
    uint32_t n = 0;
    // The count comes from the file and is checked before memory is reserved for it. Dividing the
    // bytes left by the record size avoids a product that could overflow: with 250 bytes left and
    // records of 100, a count of 2 passes and 3 fails.
    if (!U32(&n) || n > 10000 || (bytes_.size() - at_) / sizeof(R) < n) return false;
    records->resize(n);
    return Take(records->data(), n * sizeof(R));
  }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
};

// Encode writes these sizes and Decode compares them in this order. When one of the records grows
// or shrinks, a mark written before the change is refused instead of being read with shifted
// members.
const uint32_t kSizes[] = {sizeof(ParRecord), sizeof(PrfRecord), sizeof(ScpRecord),
                           sizeof(PatRecord), sizeof(CteRecord)};

std::string Encode(const SegmentSaveRows& rows, const std::string& folder) {
  std::string out(kMagic, sizeof kMagic);
  for (uint32_t size : kSizes) PutU32(out, size);
  PutU32(out, static_cast<uint32_t>(folder.size()));
  out += folder;
  // One bit per optional part: performances and team entries without nation teams give 1 + 4 = 5.
  // The lists themselves are written in any case, empty or not, so the layout does not depend on
  // the flags.
  PutU32(out, (rows.with_performances ? 1u : 0u) | (rows.with_nation_teams ? 2u : 0u) |
                  (rows.with_team_entries ? 4u : 0u));
  PutRecords(out, rows.entries);
  PutRecords(out, rows.performances);
  PutRecords(out, rows.new_performance);
  out.append(reinterpret_cast<const char*>(&rows.segment), sizeof rows.segment);
  PutRecords(out, rows.nation_teams);
  PutRecords(out, rows.team_entries);
  return out;
}

// Nothing when the bytes are no mark of this program.
std::optional<SegmentSaveRows> Decode(std::string_view bytes, std::string* folder) {
  Reader in(bytes);
  char magic[sizeof kMagic];
  if (!in.Take(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0)
    return std::nullopt;
  for (uint32_t size : kSizes) {
    uint32_t held = 0;
    if (!in.U32(&held) || held != size) return std::nullopt;
  }
  uint32_t length = 0, flags = 0;
  if (!in.U32(&length) || length > 4096) return std::nullopt;
  folder->assign(length, '\0');
  SegmentSaveRows rows;
  // The reads run in the order Encode wrote, and the first that fails ends the chain. Both
  // performance lists must be equally long, since WriteSegmentSaveRows uses one index for both,
  // and bytes left over at the end refuse the mark as well.
  if (!in.Take(folder->data(), length) || !in.U32(&flags) || !in.Records(&rows.entries) ||
      !in.Records(&rows.performances) || !in.Records(&rows.new_performance) ||
      rows.new_performance.size() != rows.performances.size() ||
      !in.Take(&rows.segment, sizeof rows.segment) || !in.Records(&rows.nation_teams) ||
      !in.Records(&rows.team_entries) || !in.AtEnd())
    return std::nullopt;
  rows.with_performances = (flags & 1) != 0;
  rows.with_nation_teams = (flags & 2) != 0;
  rows.with_team_entries = (flags & 4) != 0;
  return rows;
}

// Seeks in the selected tag, so the tag of the id field must be selected before the call; the seek
// also moves the table's current row.
bool RowWithId(xbase::Table* table, int32_t id) {
  return table->SeekNumber(id) == xbase::kOk && !table->Eof();
}

}  // namespace

// Nothing is flushed or undone here. A return of -1 leaves the earlier tables written, and
// flushing and removing the mark are left to the caller.
int32_t WriteSegmentSaveRows(SegmentSaveRows& rows) {
  if (!SelectIdTag(ParTable, "PAR_ID")) return -1;
  for (ParRecord& entry : rows.entries) ParAccess(entry.PAR_ID, ACCESS_WRITE, &entry);

  if (rows.with_performances) {
    if (!SelectIdTag(PrfTable, "PRF_ID")) return -1;
    for (size_t n = 0; n < rows.performances.size(); ++n) {
      PrfRecord& performance = rows.performances[n];
      // A new performance whose row an earlier, interrupted run of the same
      // save appended already is written there, not appended twice.
      if (!rows.new_performance[n] || RowWithId(PrfTable, performance.PRF_ID)) {
        PrfAccess(performance.PRF_ID, ACCESS_WRITE, &performance, 0);
        continue;
      }
      if (PrfTable->AppendBlank() != xbase::kOk) {
        LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
                   "SaveSegment: no new performance row for start number %d could be added",
                   static_cast<int>(performance.PRF_STNUM));
        return -1;
      }
      // The blank row holds no id to be found by yet, so -1 stands where the branch above passes
      // PRF_ID; the id comes to the row out of the record.
      PrfAccess(-1, ACCESS_WRITE, &performance, 0);
    }
  }

  ScpAccess(rows.segment.SCP_ID, ACCESS_WRITE, &rows.segment);

  // The tag is looked for only when the part is wanted, so a save without nation teams succeeds
  // even where that table is not open.
  if (rows.with_nation_teams) {
    if (!SelectIdTag(PatTable, "PAT_ID")) return -1;
    for (PatRecord& team : rows.nation_teams) PatAccess(team.PAT_ID, ACCESS_WRITE, &team);
  }
  if (rows.with_team_entries) {
    if (!SelectIdTag(CteTable, "CTE_ID")) return -1;
    for (CteRecord& team : rows.team_entries) CteAccess(team.CTE_ID, ACCESS_WRITE, &team);
  }
  return 0;
}

std::string SegmentSaveMarkPath() { return os::JoinPath(WorkingFolder, "SegmentSave.mark"); }

bool WriteSegmentSaveMark(const SegmentSaveRows& rows) {
  // The data folder goes into the mark because the working folder can serve several: an open
  // compares it before writing any row.
  return os::ReplaceFile(os::NativePath(SegmentSaveMarkPath()), Encode(rows, DataFolder));
}

// The result of unlink is ignored, so a call without a mark does nothing.
void ClearSegmentSaveMark() { ::unlink(os::NativePath(SegmentSaveMarkPath()).c_str()); }

int32_t CompleteInterruptedSegmentSave() {
  const std::optional<std::string> bytes = os::ReadWholeFile(os::NativePath(SegmentSaveMarkPath()));
  if (!bytes) return 0;
  std::string folder;
  std::optional<SegmentSaveRows> rows = Decode(*bytes, &folder);
  if (!rows) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
               "SaveSegment: the mark of an interrupted save (%s) cannot be read; the save was "
               "not completed",
               SegmentSaveMarkPath().c_str());
    ClearSegmentSaveMark();
    return -1;
  }
  // The mark is left in place here, for an open of its own folder.
  if (folder != DataFolder) return 0;  // another data folder's save
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
             "SaveSegment: the save of segment %d was interrupted; it is completed from the %d "
             "entries and %d performances it had confirmed",
             static_cast<int>(rows->segment.SCP_ID), static_cast<int>(rows->entries.size()),
             static_cast<int>(rows->performances.size()));
  bool flushed = WriteSegmentSaveRows(*rows) == 0;
  // Each open table is flushed even after a failed write or flush, so that the rows that did get
  // written reach the file; one failure is enough to report the save as incomplete.
  for (xbase::Table* table : {ParTable, PrfTable, ScpTable, PatTable, CteTable}) {
    if (table != nullptr && table->Flush() != xbase::kOk) flushed = false;
  }
  // Tried once: a save that cannot be completed is the operator's to
  // repeat, not a box at every start.
  ClearSegmentSaveMark();
  if (!flushed) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
               "SaveSegment: the interrupted save of segment %d could not be completed",
               static_cast<int>(rows->segment.SCP_ID));
    return -1;
  }
  return 0;
}

}  // namespace skx::store
