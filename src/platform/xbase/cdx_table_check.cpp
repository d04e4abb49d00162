/*
 * Compares a table's index file with the table itself and collects what differs as text in one
 * report. The check first sets the header's row count and index flag against the files. Then it
 * compiles the tags the index describes, has CdxCheckIndex walk the pages and collect each tag's
 * entries, scans the rows to work out the entries they should give, and compares the two lists.
 * Last it seeks each distinct key through the tree. Each stage relies on the one before, so a
 * table that cannot be opened or a broken page structure ends the run early with what was found so
 * far.
 */
#include "platform/xbase/cdx_table_check.h"

#include <fcntl.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/os/file.h"
#include "platform/os/paths.h"
#include "platform/xbase/cdx_order.h"
#include "platform/xbase/cdx_table_keys.h"
#include "platform/xbase/dbf_header.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::xbase {
namespace {

// Makes a binary key readable in a message: bytes from 0x20 to 0x7E stay, others become four
// characters, so the bytes 41 00 come out as A\x00. A backslash in the key is not doubled, so the
// text is for reading and not for turning back into a key.
std::string Printable(std::string_view key) {
  std::string out;
  for (unsigned char c : key) {
    if (c >= 0x20 && c < 0x7F) {
      out.push_back(static_cast<char>(c));
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

// A file that cannot be opened or is shorter than 32 bytes counts as having no flag.
bool StructuralFlag(const std::string& table_path) {
  const os::File file = os::File::Open(os::NativePath(table_path), O_RDONLY);
  unsigned char header[32] = {};
  return file.is_open() && file.ReadExactAt(0, header, sizeof header) &&
         (header[kFlagsOffset] & kFlagStructuralIndex) != 0;
}

// The rows the file holds against the count its header gives: a writer
// that stopped half way leaves them apart (empty when they agree).
std::string CountProblem(const std::string& table_path) {
  const os::File file = os::File::Open(os::NativePath(table_path), O_RDONLY);
  unsigned char header[12] = {};
  // No text here means no verdict: a file that cannot be read is passed over just like one whose
  // count agrees.
  if (!file.is_open() || !file.ReadExactAt(0, header, sizeof header)) return "";
  const off_t size = file.Size();
  const int64_t count = GetU32(header + kCountOffset);
  // Both lengths are stored low byte first: bytes 0x61 0x01 give 97 + 256 = 353.
  const int64_t hl = header[8] | (header[9] << 8);
  const int64_t rl = header[10] | (header[11] << 8);
  // A record length of zero must leave before the division below.
  if (size < 0 || rl == 0 || size < hl) return "";
  const int64_t rows = (size - hl) / rl;
  const int64_t rest = (size - hl) % rl;
  // One spare byte is allowed for the end-of-file mark after the last row. With a header of 353
  // bytes, rows of 20 and a size of 414, the 61 bytes left make 3 rows and a rest of 1, which
  // agrees with a count of 3.
  if (rows == count && rest <= 1) return "";
  if (rows < count)
    return "the header counts " + std::to_string(count) + " rows, the file holds " +
           std::to_string(rows);
  if (rows > count)
    return "the file holds " + std::to_string(rows - count) + " rows past the header's count of " +
           std::to_string(count);
  return "the last row is cut short";
}

// The tag holds exactly the rows' keys in order; a unique tag the first row
// of each key, so a key missing or held twice is a difference like any other.
void CheckTag(const CdxTableTag& tag, const std::vector<CdxEntry>& have, std::vector<CdxEntry> want,
              CdxCheckReport& report) {
  const std::string what = "tag " + tag.spec.name + ": ";
  // The rows were gathered in record order, so they are sorted here, on a copy, before the two
  // lists can be walked side by side.
  CdxSortKeys(want, tag.spec.unique);
  size_t i = 0;
  while (i < have.size() && i < want.size() && have[i].key == want[i].key &&
         have[i].recno == want[i].recno) {
    ++i;
  }
  if (i == have.size() && i == want.size()) return;
  std::string at;
  // At least one list goes on at i here. If want has ended, have[i] exists and is a surplus entry.
  if (i < want.size()) {
    at = "expected record " + std::to_string(want[i].recno) + " key \"" + Printable(want[i].key) +
         "\"";
  } else {
    at = "unexpected record " + std::to_string(have[i].recno);
  }
  if (i < have.size() && i < want.size()) {
    at += ", found record " + std::to_string(have[i].recno) + " key \"" + Printable(have[i].key) +
          "\"";
  }
  // Only the first difference is told, with positions from 1. If the tag holds 3 entries, the rows
  // give 4 and the first two agree, the message names position 3.
  report.errors.push_back(what + std::to_string(have.size()) + " keys, rows give " +
                          std::to_string(want.size()) + "; first difference at position " +
                          std::to_string(i + 1) + ": " + at);
}

}  // namespace

CdxCheckReport CdxCheckTable(const std::string& table_path) {
  CdxCheckReport report;
  OpenOptions options;
  options.read_only = true;
  options.open_index = false;
  int result = kError;
  std::unique_ptr<Table> table = Table::Open(table_path, options, &result);
  if (!table) {
    const std::string why = DbfFileProblem(table_path);
    report.errors.push_back(why.empty() ? "cannot open the table"
                                        : "cannot open the table: " + why);
    return report;
  }
  if (const std::string problem = CountProblem(table->Path()); !problem.empty())
    report.errors.push_back(problem);
  const std::string index_path = CdxIndexPathOf(table->Path());
  const bool exists = os::FindExistingPath(index_path).has_value();
  const bool flag = StructuralFlag(table->Path());
  // A mismatch is reported in both directions, but an index that exists without the flag is still
  // checked in full below.
  if (exists != flag) {
    report.errors.push_back(exists ? "the table does not announce its structural index"
                                   : "the table announces a structural index that is missing");
  }
  if (!exists) return report;
  CdxIndex index;
  std::vector<CdxTableTag> tags;
  try {
    index.Open(os::NativePath(index_path), false);
  } catch (const CdxError& e) {
    report.errors.push_back(e.what());
    return report;
  }
  if (index.UnfinishedAtOpen())
    report.errors.push_back("the index carries the mark of a change that was never finished");
  for (int t = 0; t < index.TagCount(); ++t) {
    const CdxTagSpec& spec = index.tags()[static_cast<size_t>(t)].spec;
    CdxTableTag tag;
    std::string error;
    // The expressions come from the index file itself and are compiled against the table's present
    // layout, so a field that no longer fits shows up as an error text here.
    if (CdxCompileTag(TagDef{spec.name, spec.key_expr, spec.for_expr, spec.unique, spec.descending},
                      table->Layout(), &tag, &error) == kOk &&
        tag.spec.key_length != spec.key_length) {
      // Character keys take the file's length, as the index reads them.
      if (tag.spec.type == CdxKeyType::Character)
        tag.spec.key_length = spec.key_length;
      else
        error = "key length " + std::to_string(spec.key_length) + " does not fit its expression";
    }
    if (!error.empty()) {
      // The unusable tag keeps its slot, so that t means the same tag in the index, in tags and in
      // have. Its pages are still walked.
      tag = CdxUnusableTag(spec, error);
      report.warnings.push_back("tag " + spec.name + " (key " + spec.key_expr +
                                ") cannot be evaluated, its keys are not compared: " + error);
    }
    // The key type must be set before CdxCheckIndex reads the entries below.
    index.SetKeyType(t, tag.spec.type);
    tags.push_back(std::move(tag));
  }
  const int32_t count = table->RecordCount();
  std::vector<std::vector<CdxEntry>> have;
  CdxCheckReport structure = CdxCheckIndex(index, static_cast<uint32_t>(count), &have);
  report.errors.insert(report.errors.end(), structure.errors.begin(), structure.errors.end());
  report.warnings.insert(report.warnings.end(), structure.warnings.begin(),
                         structure.warnings.end());
  // Entries read from a damaged tree prove nothing about the rows, so the comparison stops here.
  if (!structure.ok()) return report;

  std::vector<CdxKeyList> want(tags.size());
  // A row appended and not yet written has its key once a rebuild gave it
  // one, and none while its writer has still to write it: either is sound.
  std::vector<std::set<uint32_t>> pending(tags.size());
  std::string record;
  try {
    for (int32_t recno = 1; recno <= count; ++recno) {
      if (table->ReadRecord(recno, &record) != kOk) {
        report.errors.push_back("cannot read record " + std::to_string(recno));
        return report;
      }
      const bool is_pending = IsPendingRow(record);
      for (size_t t = 0; t < tags.size(); ++t) {
        if (tags[t].Usable() && CdxRecordInTag(tags[t], record.data(), recno)) {
          want[t].push_back(CdxEntry{CdxRecordKey(tags[t], record.data(), recno),
                                     static_cast<uint32_t>(recno), 0});
          if (is_pending) pending[t].insert(static_cast<uint32_t>(recno));
        }
      }
    }
  } catch (const CdxError& e) {
    report.errors.push_back(e.what());
    return report;
  }
  for (size_t t = 0; t < tags.size(); ++t) {
    if (pending[t].empty()) continue;
    // What stays in pending are the rows the tag lacks, and only those leave want. With pending
    // rows 7 and 9 and a tag that holds 7, row 9 is dropped from want and row 7 is still compared.
    for (const CdxEntry& e : have[t]) pending[t].erase(e.recno);
    std::erase_if(want[t], [&](const CdxEntry& e) { return pending[t].count(e.recno) > 0; });
  }
  for (size_t t = 0; t < tags.size(); ++t) {
    if (tags[t].Usable()) CheckTag(tags[t], have[t], want[t], report);
  }

  // Every distinct key is found from the root, on the first row of its run.
  try {
    CdxIndexLock lock(index, false);
    for (size_t t = 0; t < tags.size(); ++t) {
      if (!tags[t].Usable()) continue;
      const CdxOrder order{index.Tree(static_cast<int>(t)), tags[t].spec.descending};
      const std::vector<CdxEntry>& entries = have[t];
      for (size_t i = 0; i < entries.size(); ++i) {
        // Entries with equal keys stand together, so only the start of each run is sought.
        if (i > 0 && entries[i].key == entries[i - 1].key) continue;
        size_t last = i;
        while (last + 1 < entries.size() && entries[last + 1].key == entries[i].key) ++last;
        // For a key on rows 2, 5 and 9 an ascending tag must land on row 2, a descending one on
        // row 9, since its logical order runs backwards through the file.
        const uint32_t first_row = order.descending ? entries[last].recno : entries[i].recno;
        bool found = false;
        const CdxLeafPos pos = CdxOrderSeek(index.file(), order, entries[i].key, &found);
        if (!found || CdxEntryAt(index.file(), order.tree, pos).recno != first_row) {
          report.errors.push_back("tag " + tags[t].spec.name + ": seeking key \"" +
                                  Printable(entries[i].key) + "\" misses record " +
                                  std::to_string(first_row));
          // One failed seek is enough for a tag; the outer loop goes on with the next.
          break;
        }
      }
    }
  } catch (const CdxError& e) {
    report.errors.push_back(e.what());
  }
  return report;
}

}  // namespace skx::xbase
