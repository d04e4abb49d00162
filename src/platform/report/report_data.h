// The rows a report prints: its master table joined in memory with the
// tables it names, each read through the storage kit (shared, read-only)
// from the data folder. Only the fields the report uses are kept.
//
// Joins are left outer: a row whose joined row is missing stays, and the
// fields of the missing row have no value. A join of kind "many" repeats the
// row for every match; the default takes the first match.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/report/formula.h"
#include "platform/report/formula_value.h"

namespace skx::report {

// The joined table's field equals a field of a table named before it, a
// formula of such fields, or a constant.
struct JoinCondition {
  std::string fromAlias;  // an alias named before this join (upper case); empty: no field
  std::string fromField;
  std::string field;                 // of the joined table
  std::shared_ptr<Formula> formula;  // without fromAlias: the value's formula, if any
  Value constant;                    // without fromAlias and formula: the value
};

struct TableSource {
  std::string table;              // the file's name without extension, upper case
  std::string alias;              // how formulas name it, upper case
  std::vector<JoinCondition> on;  // empty for the master table
  bool many = false;
  bool level = false;    // a table of the job's level: one row for every printed row
  std::string levelKey;  // a level table's field that the job's selection gives an id for
  int line = 0;          // of the definition file
  std::string file;      // the file holding the line, when not the report's own
};

// The ids that the job's selection gives the level's key fields.
using LevelChoice = std::map<std::string, double>;

// Joins of kind "many" multiply rows; past this many the report is refused.
inline constexpr size_t kMaxReportRows = 500000;

// Columns read from one table.
struct LoadedTable {
  std::string alias;
  std::vector<std::string> fields;          // upper case
  std::vector<std::vector<Value>> columns;  // [field][row]
  int rowCount = 0;
};

// Joined rows: for each source, the row of its table (-1 when missing).
struct ReportRows {
  std::vector<LoadedTable> tables;  // in the order of the sources
  std::vector<std::vector<int32_t>> rows;
  std::vector<int32_t> blank;  // no row of the data tables, the level's rows

  // A column id for a field of an alias, -1 when the report did not load it.
  int Column(const std::string& alias, const std::string& field) const;
  Value At(const std::vector<int32_t>& row, int column) const;
};

// A field to load, by alias: "ALIAS.FIELD", upper case, and the line of the
// definition that first names it.
struct FieldUse {
  std::string name;
  int line = 0;
  std::string file;  // when not the report's own
};

// False with *error ("FILE:LINE: what", FILE the definition) naming a
// missing table or field, or joins that give more than maxRows rows.
[[nodiscard]] bool LoadReportRows(const std::string& file, const std::string& dataFolder,
                                  const std::vector<TableSource>& sources,
                                  const std::vector<FieldUse>& fields, const LevelChoice& level,
                                  ReportRows* rows, std::string* error,
                                  size_t maxRows = kMaxReportRows);

// One key text per value, so that a numeric 7 and a text "7  " meet in a join.
std::string JoinKey(const Value& value);

inline constexpr int kColumnFieldBits = 16;

}  // namespace skx::report
