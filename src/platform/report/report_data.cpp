/*
 * Loads the tables of a report into memory and joins them. LoadReportRows works out which fields
 * each table must supply, reads them column by column, binds the links' formulas and then joins
 * the tables in source order. A joined row holds no values, just one row number per table, with -1
 * where a table has no match; ReportRows::At turns that into a value. Level tables add the same
 * row number to all rows and to the blank row. While links are evaluated, a non-empty *error is
 * the sign of failure, so it has to start out empty.
 */
#include "platform/report/report_data.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "platform/os/cp1252_text.h"
#include "platform/os/paths.h"
#include "platform/report/formula_eval.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::report {
// Makes the text by which two fields are compared in a join. Numbers go through ValueText, so a
// numeric 7 meets a text field holding "7"; texts lose their padding on the right, so fields of
// different widths can match.
std::string JoinKey(const Value& value) {
  if (value.kind == Value::Kind::kNumber) return ValueText(value);
  return std::string(os::TrimRight(value.text));
}

namespace {

Value FieldValue(const xbase::FieldLayout& layout, const char* record) {
  const std::string_view bytes(record + layout.offset, static_cast<size_t>(layout.length));
  switch (layout.type) {
    case xbase::kNumericField:
    case xbase::kFloatField: {
      const std::string text(os::Trim(bytes));
      // A blank numeric field counts as 0, not as null.
      return Value::Number(text.empty() ? 0 : std::strtod(text.c_str(), nullptr));
    }
    case xbase::kLogicalField:
      return Value::Bool(!bytes.empty() && std::strchr("TtYy", bytes[0]) != nullptr);
    default:
      // Other field types keep their raw bytes, padding included; JoinKey trims them for
      // comparison. The copy is needed because bytes only points into the record.
      return Value::Text(std::string(bytes));
  }
}

std::string Where(const std::string& file, int line) {
  return file + ":" + std::to_string(line) + ": ";
}
// The place of a line that may stand in another file than the report's.
std::string Where(const std::string& file, const std::string& own, int line) {
  // An empty own name means that the line stands in the report's own file.
  return Where(own.empty() ? file : own, line);
}

bool ReadTable(const std::string& file, const std::string& dataFolder, const TableSource& source,
               const std::vector<FieldUse>& wanted, LoadedTable* loaded, std::string* error) {
  const std::string path = os::JoinPath(dataFolder, source.table + ".DBF");
  const auto found = os::FindExistingPath(path);
  if (!found) {
    *error = Where(file, source.file, source.line) + "table " + source.table + " not found in " +
             dataFolder;
    return false;
  }
  xbase::OpenOptions options;
  // The records are only scanned, and joins build their own index in memory, so neither write
  // access nor the table's index is needed.
  options.read_only = true;
  options.open_index = false;
  int result = 0;
  std::unique_ptr<xbase::Table> table = xbase::Table::Open(*found, options, &result);
  if (table == nullptr) {
    *error = Where(file, source.file, source.line) + "table " + source.table + " cannot be opened";
    return false;
  }
  std::vector<const xbase::FieldLayout*> layouts;
  loaded->alias = source.alias;
  for (const FieldUse& field : wanted) {
    const int index = table->Layout().FindField(field.name);
    if (index < 0) {
      *error = Where(file, field.file, field.line) + "the table " + source.table +
               " has no field {" + source.alias + "." + field.name + "}";
      return false;
    }
    layouts.push_back(&table->Layout().fields[index]);
    loaded->fields.push_back(field.name);
  }
  // columns[f], fields[f] and layouts[f] belong together. A table with no wanted field still
  // counts its records in rowCount, so it can take part in the join.
  loaded->columns.assign(wanted.size(), {});
  const int scan = table->ScanRecords([&](int32_t, const char* record) {
    // Skipped records leave no gap: row numbers count the kept records and are not the record
    // numbers of the file.
    if (record[0] == '*') return true;  // deleted
    for (size_t f = 0; f < layouts.size(); ++f)
      loaded->columns[f].push_back(FieldValue(*layouts[f], record));
    ++loaded->rowCount;
    return true;
  });
  if (scan != xbase::kOk) {
    *error = Where(file, source.file, source.line) + "table " + source.table + " cannot be read";
    return false;
  }
  return true;
}

int FieldIndex(const LoadedTable& table, const std::string& field) {
  for (size_t i = 0; i < table.fields.size(); ++i)
    if (table.fields[i] == field) return static_cast<int>(i);
  return -1;
}

// A link's formula sees the fields of the row joined so far.
class JoinContext : public FormulaContext {
 public:
  // Holds references only, so it must not outlive the row; LinkValue makes one for a single
  // evaluation.
  JoinContext(const ReportRows& rows, const std::vector<int32_t>& row) : rows_(rows), row_(row) {}
  Value Field(int column) override { return rows_.At(row_, column); }
  // Links are evaluated before the report's formulas, so a link's formula gets no formula field
  // and, below, no rows to total over.
  bool FormulaField(const std::string&, Value*, std::string*) override { return false; }
  void ForEachScopeRow(const std::function<void()>&) override {}

 private:
  const ReportRows& rows_;
  const std::vector<int32_t>& row_;
};

// The value a condition's field must hold on this row; column is the
// condition's field of an earlier table, -1 when it has none.
Value LinkValue(const ReportRows& rows, const std::vector<int32_t>& row, const JoinCondition& c,
                int column, std::string* error) {
  // A formula takes precedence over a linked column, and the constant serves only when there is
  // neither.
  if (c.formula != nullptr) {
    JoinContext context(rows, row);
    return Evaluate(*c.formula->root, context, error);
  }
  return column < 0 ? c.constant : rows.At(row, column);
}

int FromColumn(const ReportRows& rows, const JoinCondition& c) {
  return c.fromAlias.empty() ? -1 : rows.Column(c.fromAlias, c.fromField);
}

// The row of the level table s: the first whose key holds
// the level's id, or that its link finds from the level's earlier tables;
// -1 when there is none.
int32_t LevelRow(const ReportRows& rows, size_t s, const TableSource& source,
                 const LevelChoice& level, std::string* error) {
  const LoadedTable& table = rows.tables[s];
  std::vector<int> fields;
  std::string wanted;
  const auto id = level.find(source.levelKey);
  // An id chosen for the level overrides the table's own link. An id of 7 looks for the key "7"
  // plus the separator.
  if (id != level.end()) {
    fields.push_back(FieldIndex(table, source.levelKey));
    wanted = JoinKey(Value::Number(id->second)) + '\x1f';
  } else if (source.on.empty()) {
    return -1;
  } else {
    for (const JoinCondition& c : source.on) {
      // The blank row holds the rows found for earlier level tables and -1 for the others, so a
      // link to an ordinary table gives null and ends the search.
      const Value v = LinkValue(rows, rows.blank, c, FromColumn(rows, c), error);
      if (v.IsNull()) return -1;
      fields.push_back(FieldIndex(table, c.field));
      wanted += JoinKey(v) + '\x1f';
    }
  }
  // A plain scan is enough, as this runs once per level table and not once per joined row. On
  // duplicate keys the first row wins.
  for (int32_t r = 0; r < table.rowCount; ++r) {
    std::string key;
    for (int f : fields) key += JoinKey(table.columns[f][r]) + '\x1f';
    if (key == wanted) return r;
  }
  return -1;
}

}  // namespace

int ReportRows::Column(const std::string& alias, const std::string& field) const {
  for (size_t t = 0; t < tables.size(); ++t) {
    if (tables[t].alias != alias) continue;
    const int f = FieldIndex(tables[t], field);
    // Packs the table number above the field number: table 1, field 2 is (1 << kColumnFieldBits) |
    // 2. At takes it apart again, so both must use the same layout.
    return f < 0 ? -1 : static_cast<int>(t << kColumnFieldBits) | f;
  }
  return -1;
}

Value ReportRows::At(const std::vector<int32_t>& row, int column) const {
  const size_t t = static_cast<size_t>(column) >> kColumnFieldBits;
  // The column must come from Column and not be -1. While joining, the row reaches only as far as
  // the tables already joined, which is why links may name earlier tables only.
  const int32_t r = row[t];
  // A table without a match reads as null in all its fields.
  if (r < 0) return {};
  return tables[t].columns[column & ((1 << kColumnFieldBits) - 1)][r];
}

bool LoadReportRows(const std::string& file, const std::string& dataFolder,
                    const std::vector<TableSource>& sources, const std::vector<FieldUse>& fields,
                    const LevelChoice& level, ReportRows* rows, std::string* error,
                    size_t maxRows) {
  // Must come first: the link steps below take any text in *error as a failure, and a leftover
  // message would stop a good load.
  error->clear();
  rows->tables.clear();
  rows->rows.clear();
  rows->blank.clear();
  if (sources.empty()) {
    *error = Where(file, 0) + "the report names no table";
    return false;
  }
  // Each source loads its own fields plus the link fields that joins use.
  std::vector<std::vector<FieldUse>> wanted(sources.size());
  auto want = [&](const std::string& alias, const std::string& field, int line,
                  const std::string& in) {
    // Adds a field to its table's list unless it is there already, so the first place that asked
    // for it is the one reported if the field is missing. False means that no source has the
    // alias.
    for (size_t s = 0; s < sources.size(); ++s) {
      if (sources[s].alias != alias) continue;
      for (const auto& w : wanted[s])
        if (w.name == field) return true;
      wanted[s].push_back({field, line, in});
      return true;
    }
    return false;
  };
  for (const FieldUse& use : fields) {
    const size_t dot = use.name.find('.');
    if (!want(use.name.substr(0, dot), use.name.substr(dot + 1), use.line, use.file)) {
      *error = Where(file, use.file, use.line) + "the report reads no table " +
               use.name.substr(0, dot) + " (in {" + use.name + "})";
      return false;
    }
  }
  for (size_t s = 0; s < sources.size(); ++s) {
    for (const JoinCondition& c : sources[s].on) {
      std::vector<std::pair<std::string, std::string>> from;  // alias, field
      if (!c.fromAlias.empty()) from.push_back({c.fromAlias, c.fromField});
      if (c.formula != nullptr)
        ForEachField(c.formula->root.get(), [&](const FormulaNode& f) {
          from.push_back({f.table, f.name});
        });
      // The table's own side of the condition has to be loaded as well, since the join compares it
      // with the value from the earlier table.
      bool linked = want(sources[s].alias, c.field, sources[s].line, sources[s].file);
      for (const auto& [alias, field] : from) {
        bool earlier = false;
        for (size_t e = 0; e < s; ++e) earlier = earlier || sources[e].alias == alias;
        // The order test comes before want, so a link to a later table or to the table itself is
        // refused without adding a field.
        linked = linked && earlier && want(alias, field, sources[s].line, sources[s].file);
      }
      if (!linked) {
        *error = Where(file, sources[s].file, sources[s].line) + "the join of " + sources[s].alias +
                 " must link to a table named before it";
        return false;
      }
    }
  }
  for (size_t s = 0; s < sources.size(); ++s) {
    // LevelRow compares this field even if no formula names it, and it uses the field's index
    // unchecked, so it has to be loaded.
    if (!sources[s].levelKey.empty())
      want(sources[s].alias, sources[s].levelKey, sources[s].line, sources[s].file);
  }
  rows->tables.resize(sources.size());
  for (size_t s = 0; s < sources.size(); ++s) {
    if (!ReadTable(file, dataFolder, sources[s], wanted[s], &rows->tables[s], error)) return false;
  }
  // Binding waits until all tables are read, because column numbers follow from the loaded fields.
  // The sources are const, but each formula is reached through a pointer and is bound in place.
  for (const TableSource& source : sources) {
    for (const JoinCondition& c : source.on) {
      if (c.formula != nullptr &&
          !BindFormula(
              c.formula.get(),
              [&](const std::string& t, const std::string& n) { return rows->Column(t, n); },
              error)) {
        *error = Where(file, source.file, source.line) + *error;
        return false;
      }
    }
  }

  // Checked before a row is made. With a limit of 0 an empty first table still passes.
  if (static_cast<size_t>(rows->tables[0].rowCount) > maxRows) {
    *error = Where(file, sources[0].file, sources[0].line) + "the tables give more than " +
             std::to_string(maxRows) + " rows";
    return false;
  }
  // From here on, entry t of a row is a row number in tables[t]; each pass of the loop below must
  // add exactly one entry.
  for (int32_t r = 0; r < rows->tables[0].rowCount; ++r) rows->rows.push_back({r});
  rows->blank.push_back(-1);
  for (size_t s = 1; s < sources.size(); ++s) {
    const LoadedTable& joined = rows->tables[s];
    // A level table never multiplies rows: one row is looked up, and all joined rows share it, or
    // -1 if there is none.
    if (sources[s].level) {
      const int32_t found = LevelRow(*rows, s, sources[s], level, error);
      if (!error->empty()) {
        *error = Where(file, sources[s].file, sources[s].line) + "the link: " + *error;
        return false;
      }
      for (auto& row : rows->rows) row.push_back(found);
      // Later level tables find their link values through the blank row, so it has to grow in step
      // with the joined rows.
      rows->blank.push_back(found);
      continue;
    }
    rows->blank.push_back(-1);
    std::vector<int> keyFields;
    std::vector<int> fromColumns;  // -1: the condition's constant
    for (const JoinCondition& c : sources[s].on) {
      keyFields.push_back(FieldIndex(joined, c.field));
      fromColumns.push_back(FromColumn(*rows, c));
    }
    // The row numbers under a key stay in table order. A table without conditions puts all its
    // rows under the same empty key, so each joined row matches them all.
    std::unordered_map<std::string, std::vector<int32_t>> index;
    for (int32_t r = 0; r < joined.rowCount; ++r) {
      std::string key;
      // The separator keeps neighbouring parts apart; without it "AB" + "C" and "A" + "BC" would
      // be the same key.
      for (int f : keyFields) key += JoinKey(joined.columns[f][r]) + '\x1f';
      index[key].push_back(r);
    }
    // The matches of every row first, so that a join that would give too
    // many rows is refused before they are made.
    std::vector<const std::vector<int32_t>*> matches(rows->rows.size(), nullptr);
    size_t total = 0;
    for (size_t r = 0; r < rows->rows.size(); ++r) {
      std::string key;
      bool known = true;
      for (size_t k = 0; k < fromColumns.size(); ++k) {
        const Value v = LinkValue(*rows, rows->rows[r], sources[s].on[k], fromColumns[k], error);
        // A null link value must match nothing, yet JoinKey gives it the same empty text as a
        // blank field, so it is tracked separately.
        known = known && !v.IsNull();
        key += JoinKey(v) + '\x1f';
      }
      const auto match = known ? index.find(key) : index.end();
      // Points into the index, which is not changed again before the matches have been used.
      if (match != index.end()) matches[r] = &match->second;
      // An unmatched row still counts as one. Three rows with 2, 0 and 1 matches make 2 + 1 + 1 =
      // 4 rows when many is set, otherwise 3.
      total += matches[r] != nullptr && sources[s].many ? matches[r]->size() : 1;
    }
    // The loop does not stop at a failing link, so one check here covers all rows; clearing them
    // leaves no half-joined result.
    if (!error->empty()) {
      *error = Where(file, sources[s].file, sources[s].line) + "the link: " + *error;
      rows->rows.clear();
      return false;
    }
    if (total > maxRows) {
      *error = Where(file, sources[s].file, sources[s].line) + "the joins give more than " +
               std::to_string(maxRows) + " rows";
      rows->rows.clear();
      return false;
    }
    std::vector<std::vector<int32_t>> next;
    next.reserve(total);
    for (size_t r = 0; r < rows->rows.size(); ++r) {
      std::vector<int32_t>& row = rows->rows[r];
      // A row without a match is kept, so a missing partner never drops a row of the first table.
      if (matches[r] == nullptr) {
        row.push_back(-1);
        next.push_back(std::move(row));
        continue;
      }
      // Without many only the first match in table order is taken, and the number of rows stays
      // the same.
      const size_t count = sources[s].many ? matches[r]->size() : 1;
      for (size_t m = 0; m < count; ++m) {
        // Copied rather than moved, because the next match starts from the same row.
        std::vector<int32_t> copy = row;
        copy.push_back((*matches[r])[m]);
        next.push_back(std::move(copy));
      }
    }
    rows->rows = std::move(next);
  }
  return true;
}

}  // namespace skx::report
