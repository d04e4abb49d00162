/*
 * Lists the tags of a table's index, checks the indexes of a whole folder and seeks one key, for
 * the command line. Results go to stdout as tab-separated lines and complaints to stderr. Exit
 * code 0 means all is well, 1 a negative answer (a difference, a key not found), and 2 a command
 * that could not do its work or, when listing tags, a damaged index. The listing counts each tag's
 * keys in the index file itself, then counts the keys the table's rows would give, and compares
 * the two. Paths and names are held in cp1252 and turned into UTF-8 for printing.
 */
#include "xbase_tool_index_commands.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/cp1252.h"
#include "platform/os/cp1252_text.h"
#include "platform/os/paths.h"
#include "platform/xbase/cdx_index.h"
#include "platform/xbase/cdx_table_check.h"
#include "platform/xbase/cdx_table_keys.h"
#include "platform/xbase/dbf_header.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace xbase_tool {

namespace {

using skx::os::Cp1252ToUtf8;
using skx::xbase::Table;

// Opens read-only. A null return has already been reported on stderr, so callers just return 2.
std::unique_ptr<Table> OpenTable(const std::string& path, bool open_index = true) {
  skx::xbase::OpenOptions options;
  options.read_only = true;
  options.open_index = open_index;
  int result = skx::xbase::kError;
  std::unique_ptr<Table> table = Table::Open(path, options, &result);
  if (!table)
    std::fprintf(stderr, "xbase-tool: cannot open table %s\n", Cp1252ToUtf8(path).c_str());
  return table;
}

// Keys of a tag, counted along its leaves.
long KeyCount(skx::xbase::CdxIndex& index, int tag) {
  // Held until the function returns, so the lock covers the whole walk along the leaves.
  skx::xbase::CdxIndexLock lock(index, false);
  long count = 0;
  skx::xbase::CdxForEachLeaf(index.file(), index.Tree(tag),
                             [&](uint32_t, const skx::xbase::CdxNode& leaf) {
                               count += static_cast<long>(leaf.entries.size());
                             });
  return count;
}

// The keys a tag's rows give (one per distinct key in a unique tag): the
// fewest, without rows appended and not yet written, and the most, with
// them (a rebuild gives them keys, an append gives them none yet). False
// when the rows cannot be read.
struct RowKeys {
  long fewest = 0;
  long most = 0;
};
// Fills `out` only on success. Example: written rows with keys A, A, B and pending rows with keys
// B, C give 3 to 5 in a plain tag, but 2 to 3 in a unique one, where the sets drop repeats.
bool CountRowKeys(Table& table, const skx::xbase::CdxTableTag& tag, RowKeys* out) {
  const size_t length = static_cast<size_t>(table.Layout().record_length);
  long written = 0;
  long pending = 0;
  std::set<std::string> written_keys;
  std::set<std::string> all_keys;
  const int r = table.ScanRecords([&](int32_t recno, const char* record) {
    // Rows outside the tag, such as those its filter drops, count for neither bound; returning
    // true goes on with the scan.
    if (!skx::xbase::CdxRecordInTag(tag, record, recno)) return true;
    const bool is_pending = skx::xbase::IsPendingRow(std::string_view(record, length));
    ++(is_pending ? pending : written);
    if (tag.spec.unique) {
      std::string key = skx::xbase::CdxRecordKey(tag, record, recno);
      // Copied here before the move below, which leaves `key` without its value.
      if (!is_pending) written_keys.insert(key);
      all_keys.insert(std::move(key));
    }
    return true;
  });
  if (r != skx::xbase::kOk) return false;
  if (tag.spec.unique) {
    out->fewest = static_cast<long>(written_keys.size());
    out->most = static_cast<long>(all_keys.size());
  } else {
    out->fewest = written;
    out->most = written + pending;
  }
  return true;
}

// What is wrong with a tag of `keys` keys whose rows give `rows`, empty
// when nothing is. A unique tag may miss a key after updates, as other
// programs leave it; never all of them, nor hold more.
std::string KeyCountProblem(bool unique, long keys, const RowKeys& rows) {
  // With rows giving 5 to 7 keys, a plain tag passes with 5, 6 or 7. A unique tag passes with 1 to
  // 7, and fails with 0 or 8. With no written rows, fewest is 0 and an empty unique tag passes.
  const bool wrong = unique ? keys > rows.most || (keys == 0 && rows.fewest > 0)
                            : keys < rows.fewest || keys > rows.most;
  if (!wrong) return "";
  return "holds " + std::to_string(keys) + " keys, its rows give " +
         (rows.fewest == rows.most
              ? std::to_string(rows.fewest)
              : std::to_string(rows.fewest) + " to " + std::to_string(rows.most));
}

}  // namespace

int Tags(const std::string& table_path) {
  // The index is read below, where what is wrong with it is told.
  std::unique_ptr<Table> table = OpenTable(table_path, false);
  if (!table) return 2;
  const auto index_path = skx::os::FindExistingPath(skx::xbase::CdxIndexPathOf(table->Path()));
  if (!index_path) {
    std::fprintf(stderr, "xbase-tool: %s has no structural index\n",
                 Cp1252ToUtf8(table_path).c_str());
    return 2;
  }
  skx::xbase::CdxIndex index;
  try {
    index.Open(skx::os::NativePath(*index_path), false);
    std::cout << "NAME\tKEY\tFILTER\tUNIQUE\tDESCENDING\tKEYS\n";
    std::vector<std::string> damaged;
    for (int t = 0; t < index.TagCount(); ++t) {
      const skx::xbase::CdxTagSpec& spec = index.tags()[static_cast<size_t>(t)].spec;
      skx::xbase::CdxTableTag tag;
      std::string error;
      // The tag is compiled again from the expressions stored in the index, against this table's
      // layout. One that does not compile is still listed with its key count, but is not compared
      // with the rows.
      const bool usable =
          skx::xbase::CdxCompileTag(
              {spec.name, spec.key_expr, spec.for_expr, spec.unique, spec.descending},
              table->Layout(), &tag, &error) == skx::xbase::kOk;
      // Must come before KeyCount, so that the leaves are read with the key type known.
      if (usable) index.SetKeyType(t, tag.spec.type);
      const long keys = KeyCount(index, t);
      std::cout << Cp1252ToUtf8(spec.name) << '\t' << Cp1252ToUtf8(spec.key_expr) << '\t'
                << Cp1252ToUtf8(spec.for_expr) << '\t' << (spec.unique ? "T" : "F") << '\t'
                << (spec.descending ? "T" : "F") << '\t' << keys << '\n';
      if (usable) {
        // The row keys are to be made with the key length the index stores, not the one compiling
        // arrived at.
        tag.spec.key_length = spec.key_length;
        RowKeys rows;
        if (CountRowKeys(*table, tag, &rows)) {
          const std::string problem = KeyCountProblem(spec.unique, keys, rows);
          if (!problem.empty()) damaged.push_back("tag " + spec.name + " " + problem);
        }
      }
    }
    // Told only after the loop, so one damaged tag does not cut the listing short.
    for (const std::string& d : damaged)
      std::fprintf(stderr, "xbase-tool: %s: the index is damaged\n", Cp1252ToUtf8(d).c_str());
    if (!damaged.empty()) return 2;
  } catch (const skx::xbase::CdxError& e) {
    // An index that fails partway lands here, perhaps after some tags have already been printed.
    std::fprintf(stderr, "xbase-tool: %s\n", e.what());
    return 2;
  }
  return 0;
}

int Check(const std::string& folder) {
  std::error_code ec;
  std::vector<std::string> tables;
  // If the folder cannot be opened, the iterator starts at its end and the loop is skipped; `ec`
  // is looked at afterwards.
  for (const auto& entry : std::filesystem::directory_iterator(skx::os::NativePath(folder), ec)) {
    const std::string name = entry.path().filename().string();
    // Longer than 4 leaves out a file named just ".dbf" and keeps the substr start within the
    // name.
    if (entry.is_regular_file() && name.size() > 4 &&
        skx::os::SameText1252(std::string_view(name).substr(name.size() - 4), ".dbf")) {
      // A table the program cannot name would be checked under another name.
      std::string refusal;
      const auto held = skx::os::ProgramPathOf(entry.path().string(), &refusal);
      if (!held) {
        std::fprintf(stderr, "xbase-tool: %s\n", Cp1252ToUtf8(refusal).c_str());
        return 2;
      }
      tables.push_back(*held);
    }
  }
  if (ec) {
    std::fprintf(stderr, "xbase-tool: cannot read folder %s\n", Cp1252ToUtf8(folder).c_str());
    return 2;
  }
  if (tables.empty()) {
    std::fprintf(stderr, "xbase-tool: %s holds no table (no .dbf file)\n",
                 Cp1252ToUtf8(folder).c_str());
    return 2;
  }
  // Directory order is unspecified; sorting makes the output repeatable.
  std::sort(tables.begin(), tables.end());
  bool differences = false;
  std::cout << "TABLE\tRESULT\tDETAIL\n";
  for (const std::string& path : tables) {
    const std::string name = Cp1252ToUtf8(std::filesystem::path(path).filename().string());
    const skx::xbase::CdxCheckReport report = skx::xbase::CdxCheckTable(path);
    for (const std::string& e : report.errors)
      std::cout << name << "\terror\t" << Cp1252ToUtf8(e) << '\n';
    for (const std::string& w : report.warnings)
      std::cout << name << "\twarning\t" << Cp1252ToUtf8(w) << '\n';
    if (report.ok()) std::cout << name << "\tok\t\n";
    // One table that is not ok settles the exit code, but the rest are still checked.
    differences = differences || !report.ok();
  }
  return differences ? 1 : 0;
}

int SeekKey(const std::string& table_path, const std::string& tag, const std::string& key) {
  std::unique_ptr<Table> table = OpenTable(table_path);
  if (!table) return 2;
  // An index file that exists but was not opened is reported as unreadable; otherwise the failure
  // would show up below as a missing tag.
  if (!table->HasIndex() && skx::os::FindExistingPath(skx::xbase::CdxIndexPathOf(table->Path()))) {
    std::fprintf(stderr, "xbase-tool: the index of %s cannot be read\n",
                 Cp1252ToUtf8(table_path).c_str());
    return 2;
  }
  if (table->SelectTag(tag) != skx::xbase::kOk) {
    std::fprintf(stderr, "xbase-tool: %s has no tag %s\n", Cp1252ToUtf8(table_path).c_str(),
                 Cp1252ToUtf8(tag).c_str());
    return 2;
  }
  const int r = table->Seek(key);
  if (r == skx::xbase::kOk) {
    std::cout << "RECNO\n" << table->RecNo() << '\n';
    return 0;
  }
  // Reaching the end of the file also means the key is absent. Both are an answer, on stdout with
  // exit 1, while other results are errors with exit 2.
  if (r == skx::xbase::kNotFound || r == skx::xbase::kEof) {
    std::cout << "not found\n";
    return 1;
  }
  std::fprintf(stderr, "xbase-tool: %s\n", skx::xbase::ResultText(r));
  return 2;
}

}  // namespace xbase_tool
