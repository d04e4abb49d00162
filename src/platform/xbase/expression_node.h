// The compiled form of a key or filter expression, shared by the parser and
// the functions it knows. Only the expression's own files include this.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/xbase/expression.h"
#include "platform/xbase/schema.h"

namespace skx::xbase {

enum class Op {
  kField,
  kText,
  kNumber,
  kLogical,
  kConcat,
  kAdd,
  kSubtract,
  kNot,
  kAnd,
  kOr,
  kEqual,
  kExactEqual,
  kNotEqual,
  kLess,
  kLessEqual,
  kGreater,
  kGreaterEqual,
  // Functions.
  kStr,
  kDtos,
  kUpper,
  kLower,
  kLeft,
  kRight,
  kSubstr,
  kAllTrim,
  kRTrim,
  kLTrim,
  kPadR,
  kPadL,
  kPadC,
  kIif,
  kVal,
  kYear,
  kMonth,
  kDay,
  kEmpty,
  kDeleted,
  kRecno,
  kSpace,
  kReplicate,
  kChr,
  kAsc,
};

struct ExpressionNode {
  Op op = Op::kText;
  ValueType type = ValueType::kCharacter;
  // Width of a character result. With `variable` set it is only the most
  // the result can hold (trimmed texts): such a result keeps its own length
  // inside the expression and is padded only where the key is made.
  int length = 0;
  bool variable = false;
  // kField: the field; kText: the text; kNumber/kLogical: the value;
  // kStr: width and decimals; kLeft/kRight/kSubstr: start and count;
  // kPadR/L/C, kSpace, kReplicate: the count in `width`.
  FieldLayout field;
  std::string text;
  double number = 0.0;
  bool logical = false;
  int width = 0;
  int decimals = 0;
  int start = 0;
  std::vector<std::shared_ptr<const ExpressionNode>> args;
};

using NodePtr = std::shared_ptr<const ExpressionNode>;

// The value of a compiled node for one record (deletion flag in byte 0).
Value EvalNode(const ExpressionNode& node, const char* record, int32_t recno);

// `text` blank-padded or cut to `length` bytes.
std::string FitText(std::string text, int length);

}  // namespace skx::xbase
