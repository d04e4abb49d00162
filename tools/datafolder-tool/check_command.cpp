/*
 * Compares each table of the data folder with its built-in description and prints tab-separated
 * result rows. Check runs CheckTable for CFG and then for every code of the database;
 * skx::DataFolder must be set before. CheckTable opens the table read-only, gathers the texts of
 * FieldDifferences and TagDifferences, closes it, and then has the index checked through the file
 * path. One table can give several error and warning rows, but an ok row only when nothing failed.
 */
#include "check_command.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/settings.h"
#include "core/store/data_files.h"
#include "core/store/database_open.h"
#include "core/store/table_descriptions.h"
#include "platform/os/cp1252.h"
#include "platform/os/cp1252_text.h"
#include "platform/xbase/cdx_table_check.h"
#include "platform/xbase/dbf_header.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace datafolder_tool {

namespace {

using skx::store::TableDescription;

// Differences of the table's fields from the description.
std::vector<std::string> FieldDifferences(skx::xbase::Table& table,
                                          const TableDescription& description) {
  std::vector<std::string> found;
  const auto& fields = table.Layout().fields;
  if (fields.size() != description.fieldCount) {
    found.push_back("has " + std::to_string(fields.size()) + " fields, not " +
                    std::to_string(description.fieldCount));
  }
  // Fields are compared by position, up to the shorter of the two lists. With 5 fields where 6 are
  // described, the first five are compared and the sixth shows only in the count above. A field
  // missing in the middle shifts those after it, so they are usually reported too.
  for (size_t i = 0; i < fields.size() && i < description.fieldCount; ++i) {
    const auto& want = description.fields[i];
    const auto& have = fields[i];
    if (have.name != want.name || have.type != want.type || have.length != want.length ||
        have.decimals != want.decimals) {
      char text[160];
      // Field numbers are printed from 1. A text too long for the buffer is cut, not written past
      // its end.
      std::snprintf(text, sizeof(text), "field %zu is %s %c(%d,%d), not %s %c(%d,%d)", i + 1,
                    have.name.c_str(), have.type, have.length, have.decimals, want.name, want.type,
                    want.length, want.decimals);
      found.push_back(text);
    }
  }
  size_t length = skx::store::RecordLength(description);
  if (static_cast<size_t>(table.Layout().record_length) != length) {
    found.push_back("record length " + std::to_string(table.Layout().record_length) + ", not " +
                    std::to_string(length));
  }
  return found;
}

// Differences of the table's tags from the description.
std::vector<std::string> TagDifferences(skx::xbase::Table& table,
                                        const TableDescription& description) {
  std::vector<std::string> found;
  if (table.TagCount() != static_cast<int>(description.tagCount)) {
    found.push_back("has " + std::to_string(table.TagCount()) + " tags, not " +
                    std::to_string(description.tagCount));
  }
  // Tags are found by name, so their order does not matter. An extra tag shows only in the count:
  // three tags where two are described give "has 3 tags, not 2" and no name.
  for (const auto& want : description.Tags()) {
    int tag = table.FindTag(want.name);
    if (tag < 0) {
      found.push_back(std::string("tag ") + want.name + " is missing");
      continue;
    }
    const skx::xbase::TagDef* have = table.TagAt(tag);
    if (!skx::os::SameText1252(have->expression, want.key) ||
        !skx::os::SameText1252(have->filter, want.filter) ||
        have->unique != (want.unique == skx::store::kUniqueTag)) {
      // Prints what the table has, as expression / filter; what was expected has to be looked up
      // in the description.
      found.push_back(std::string("tag ") + want.name + " is " + have->expression + " / " +
                      have->filter + (have->unique ? " unique" : ""));
    }
  }
  return found;
}

bool CheckTable(const char* code) {
  const TableDescription& description = *skx::store::FindTableDescription(code);
  // A missing or unopenable table gets one error row and ends here, as nothing is left to compare.
  if (!skx::store::TableFileExists(skx::DataFolder, code, "dbf")) {
    std::printf("%s\terror\tno table file\n", code);
    return false;
  }
  std::string path = skx::store::TableFilePath(skx::DataFolder, code, "dbf");
  skx::xbase::OpenOptions options;
  options.read_only = true;
  int result = skx::xbase::kOk;
  std::unique_ptr<skx::xbase::Table> table = skx::xbase::Table::Open(path, options, &result);
  if (!table) {
    // The header's own fault where it has one, else the kit's result.
    const std::string why = skx::xbase::DbfFileProblem(path);
    std::printf("%s\terror\tcannot be opened: %s\n", code,
                why.empty() ? skx::xbase::ResultText(result) : why.c_str());
    return false;
  }
  // The fields are compared whether or not the index opens.
  std::vector<std::string> differences = FieldDifferences(*table, description);
  if (!table->HasIndex()) {
    differences.push_back("no usable index");
  } else {
    for (std::string& difference : TagDifferences(*table, description))
      differences.push_back(std::move(difference));
  }
  bool ok = differences.empty();
  for (const std::string& difference : differences)
    std::printf("%s\terror\t%s\n", code, skx::os::Cp1252ToUtf8(difference).c_str());
  (void)table->Close();  // opened to read; nothing is pending
  // Works from the path, not from the open table, so it also runs when no usable index was found
  // above.
  skx::xbase::CdxCheckReport report = skx::xbase::CdxCheckTable(path);
  for (const std::string& e : report.errors)
    std::printf("%s\terror\t%s\n", code, skx::os::Cp1252ToUtf8(e).c_str());
  for (const std::string& w : report.warnings) {
    std::printf("%s\twarning\t%s\n", code, skx::os::Cp1252ToUtf8(w).c_str());
  }
  // Warnings are printed without touching ok here; report.ok() alone decides whether the index
  // check passed.
  ok = ok && report.ok();
  if (ok) std::printf("%s\tok\t\n", code);
  return ok;
}

}  // namespace

int Check() {
  std::printf("TABLE\tRESULT\tDETAIL\n");
  bool ok = CheckTable("CFG");
  // CheckTable stands before && so that it runs for every table; the other way round, the first
  // failure would skip all the tables after it.
  for (const char* code : skx::store::DatabaseTableCodes()) ok = CheckTable(code) && ok;
  return ok ? 0 : 1;
}

}  // namespace datafolder_tool
