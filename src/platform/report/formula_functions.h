// The functions a formula may call, on values already evaluated:
//   instr(text, part)       1-based place of part in text, 0 when absent
//   trim, trimleft, trimright, upper, lower, len
//   left(text, n), right(text, n), mid(text, start [, n])
//   totext(value [, decimals])   a number with that many decimals (default 0)
//   tonumber(text), round(number [, decimals]), abs(number)
//   isnull(value)
//   datetext(yyyyMMdd, pattern)  pattern with dd, MM, yyyy, yy
//   format(number, picture)      one printf conversion, as a field's picture
//   space(n), replicate(text, n), padleft(text, n), padright(text, n)
// sum, count, avg, min and max work on the rows of a scope, and
// currentdate, currenttime, pagenumber, totalpages, previous, next,
// runningsum and runningcount on the report being laid out; the evaluator
// handles them itself.
#pragma once

#include <string>
#include <vector>

#include "platform/report/formula_value.h"

namespace skx::report {

// false with *error for an unknown function or wrong arguments.
[[nodiscard]] bool CallFunction(const std::string& name, const std::vector<Value>& args,
                                Value* result, std::string* error);

bool IsAggregate(const std::string& name);

}  // namespace skx::report
