// The functions key and filter expressions may call, as xBase programs of
// the FoxPro family write them in index tags: what each takes, the type and
// width of its result, and its value for a record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/xbase/expression_node.h"

namespace skx::xbase {

// The node of a call of `name` (upper case) with these compiled arguments;
// null with the reason in *error for an unknown function or arguments it
// cannot take. Widths and counts must be number literals.
NodePtr CompileFunction(const std::string& name, std::vector<NodePtr> args, std::string* error);

// The value of a function node for one record.
void EvalFunction(const ExpressionNode& node, const char* record, int32_t recno, Value* out);

}  // namespace skx::xbase
