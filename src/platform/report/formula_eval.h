// Evaluating a bound formula on the current row of a report.
//
// Texts compare as xBase texts do: trailing blanks do not count, so a
// blank-padded field equals the literal without the blanks, and a blank
// field equals "". A missing joined row gives fields without value;
// comparisons and arithmetic with them give no value, which a selection
// formula takes as "not selected". Mixing numbers and texts in one
// comparison or sum is an error.
#pragma once

#include <functional>
#include <string>

#include "platform/report/formula.h"

namespace skx::report {

class FormulaContext {
 public:
  virtual ~FormulaContext() = default;
  // The value of a bound field in the current row.
  virtual Value Field(int column) = 0;
  // The value of the report's formula field of that (lower-case) name; false
  // when the report has none.
  virtual bool FormulaField(const std::string& name, Value* value, std::string* error) = 0;
  // Makes each row of the scope of a sum or count (the innermost group that
  // is being printed, else the whole report) current in turn and calls
  // visit; the current row is restored afterwards.
  virtual void ForEachScopeRow(const std::function<void()>& visit) = 0;
  // Where the value of this sum or count over the current scope is kept once
  // computed; null: computed each time.
  virtual Value* AggregateSlot(const FormulaNode& /*node*/, bool* /*known*/) { return nullptr; }
  // currentdate, currenttime, pagenumber, totalpages: false where no report
  // is being laid out.
  virtual bool ReportValue(const std::string& /*name*/, Value* /*value*/) { return false; }
  // Makes the row offset rows away from the current one (in printing order)
  // current while visit runs; false when there is no such row.
  virtual bool AtRow(int /*offset*/, const std::function<void()>& /*visit*/) { return false; }
  // runningsum and runningcount of the node's argument over the innermost
  // group's rows up to the current one; false where there are no rows.
  virtual bool Running(const FormulaNode& /*node*/, Value* /*value*/, std::string* /*error*/) {
    return false;
  }
};

// The text that totalpages() gives until the pages are counted; a page item
// holding it gets the number of pages in its place.
inline constexpr char kTotalPagesMark[] = "\x01pages\x01";

// Resolves {TABLE.FIELD} (upper case) to a column; -1 when there is none.
using FieldResolver = std::function<int(const std::string& table, const std::string& field)>;

// Sets the column of every field reference; false with *error naming the
// first field that the report's tables do not have.
[[nodiscard]] bool BindFormula(Formula* formula, const FieldResolver& resolve, std::string* error);

// The value; on an error (*error set, the first one kept) no value.
Value Evaluate(const FormulaNode& node, FormulaContext& context, std::string* error);

// A selection formula's verdict on the current row: an empty formula
// selects every row; otherwise only the value true selects.
bool Selects(const Formula& formula, FormulaContext& context, std::string* error);

// Compares two values as the formulas do: <0, 0, >0; false with *error when
// they cannot be compared. Values without value are not compared (false,
// no error).
[[nodiscard]] bool CompareValues(const Value& a, const Value& b, int* order, std::string* error);

}  // namespace skx::report
