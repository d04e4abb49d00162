/*
 * Finds one row of a table and either compares its fields with expected texts or changes them.
 * Both entry points locate the row through FindRow and answer with a text, where an empty one
 * means success. The check reads through a second, read-only table opened from disk. The write
 * works on the handle the program itself holds open, so finding the row there moves that handle
 * and may change its selected tag.
 */
#include "table_rows.h"

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <utility>

#include "core/store/field_transfer.h"
#include "core/store/received_records.h"
#include "core/store/table_handles.h"
#include "dbsync/sync_tables.h"
#include "platform/os/cp1252.h"
#include "platform/os/paths.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "script.h"

namespace ui_tool {
namespace {

std::string Trimmed(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  // Blanks alone give an empty text; without this return substr would throw on npos. Otherwise "
  // 3T " has first 2 and last 3, so 2 characters are kept.
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// The empty text is refused up front because strtod would stop at its terminator at once and it
// would pass as 0. The whole text has to be consumed: "12" is a number, "12a" is not.
bool AsNumber(const std::string& text, double* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  *value = std::strtod(text.c_str(), &end);
  return end && *end == '\0';
}

bool SameValue(const skx::xbase::Field& field, const std::string& expected) {
  const std::string found = Trimmed(field.Str());
  if (field.Type() == 'N' || field.Type() == 'F') {
    double want = 0;
    // An expected "1.50" matches a stored "1.5". A blank field does not match 0, hence the test of
    // found. An expected text that is no number, such as an empty one, goes on to the text
    // comparison, which a blank field then passes.
    if (AsNumber(Trimmed(expected), &want)) return field.Double() == want && !found.empty();
  }
  return found == Trimmed(expected);
}

// Moves the table to the row named by key; the reason when there is none.
std::string FindRow(skx::xbase::Table& table, const std::string& key) {
  int recno = 0;
  if (ParseInt(key, &recno)) {
    if (table.Go(recno) != skx::xbase::kOk)
      return "no record " + key + " (" + std::to_string(table.RecordCount()) + " records)";
    return "";
  }
  // Only the first equals sign splits, so "NAME=A=B" seeks the key "A=B" in the tag NAME.
  const size_t equals = key.find('=');
  const std::string tag = key.substr(0, equals);
  if (table.SelectTag(tag) != skx::xbase::kOk) return "no tag " + tag;
  if (table.Seek(key.substr(equals + 1)) != skx::xbase::kOk)
    return "no row with " + skx::os::Cp1252ToUtf8(key);
  return "";
}

}  // namespace

std::string CheckTableRow(const std::string& dataFolder, const std::string& code,
                          const std::string& key, const std::vector<std::string>& checks) {
  const std::string upper = skx::os::UpperCase1252(code);
  // A table the program does not hold open has nothing to flush; the check then goes straight to
  // the file.
  if (skx::xbase::Table** handle = skx::store::HandleSlotOf(upper.c_str()); handle && *handle)
    (void)(*handle)->Flush();  // a failed flush shows as the old value below
  const auto path = skx::os::FindExistingPath(skx::os::JoinPath(dataFolder, upper + ".DBF"));
  if (!path) return "no table " + code + " in " + skx::os::Cp1252ToUtf8(dataFolder);
  skx::xbase::OpenOptions options;
  options.read_only = true;
  int result = 0;
  std::unique_ptr<skx::xbase::Table> table = skx::xbase::Table::Open(*path, options, &result);
  if (!table) return "table " + code + " cannot be opened: " + skx::xbase::ResultText(result);
  if (std::string reason = FindRow(*table, key); !reason.empty()) return reason;
  std::string found;
  bool differs = false;
  for (const std::string& check : checks) {
    const size_t equals = check.find('=');
    const std::string name = skx::os::UpperCase1252(check.substr(0, equals));
    skx::xbase::Field* field = table->FieldByName(name);
    if (!field) return "table " + code + " has no field " + skx::os::Cp1252ToUtf8(name);
    // The loop goes on after a difference, so the text returned shows every checked field, also
    // those that hold.
    if (!SameValue(*field, check.substr(equals + 1))) differs = true;
    found += (found.empty() ? "" : " ") + skx::os::Cp1252ToUtf8(name) + "=\"" +
             skx::os::Cp1252ToUtf8(Trimmed(field->Str())) + "\"";
  }
  // The deleted mark is only told along with differing values; by itself it does not make the
  // check fail.
  if (table->Deleted()) found += " (deleted)";
  return differs ? found : "";
}

std::string WriteTableRow(const std::string& code, const std::string& key,
                          const std::vector<std::string>& assignments) {
  const std::string upper = skx::os::UpperCase1252(code);
  // The entry found here also gives the record size for the buffer below.
  const skx::dbsync::SyncTable* synchronised = skx::dbsync::FindSyncTable(upper.c_str());
  if (!synchronised) return upper + " is not a synchronised table";
  skx::xbase::Table** handle = skx::store::HandleSlotOf(upper.c_str());
  if (!handle || !*handle) return "table " + code + " is not open";
  skx::xbase::Table& table = **handle;
  if (std::string reason = FindRow(table, key); !reason.empty()) return reason;
  // The record as stored, then as it reads with the new values; the row
  // gets its old values back before the accessor writes, so that the
  // accessor sees the change against the stored row.
  std::vector<std::max_align_t> after(synchronised->recordSize / sizeof(std::max_align_t) + 1);
  std::vector<std::pair<skx::xbase::Field*, std::string>> before;
  for (const std::string& assignment : assignments) {
    const size_t equals = assignment.find('=');
    const std::string name = skx::os::UpperCase1252(assignment.substr(0, equals));
    skx::xbase::Field* field = table.FieldByName(name);
    if (!field || equals == std::string::npos)
      return "table " + code + " has no field " + skx::os::Cp1252ToUtf8(name);
    before.emplace_back(field, field->Str());
    (void)field->Assign(assignment.substr(equals + 1));
  }
  // Has to run before the old values return, since the buffer must take up the new ones.
  skx::store::ApplyRecordByTableName(upper.c_str(), after.data(), skx::store::ACCESS_READ, 0);
  for (auto& [field, value] : before) (void)field->Assign(value);
  skx::store::ApplyRecordByTableName(upper.c_str(), after.data(), skx::store::ACCESS_WRITE, 0);
  (void)table.Flush();
  return "";
}

}  // namespace ui_tool
