// Key and filter expressions of index tags, evaluated against a record.
//
// The forms in use: field names in any letter case (also as ALIAS->FIELD),
// the functions of expression_functions.h, "+" joining texts or adding
// numbers, "-", comparisons, .NOT., .AND., .OR., text, number and logical
// literals, and blanks anywhere between them. An expression that cannot be
// compiled is an error, never a silently ignored tag.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/xbase/schema.h"

namespace skx::xbase {

enum class ValueType : char {
  kCharacter = 'C',
  kNumeric = 'N',
  kDate = 'D',
  kLogical = 'L',
};

// The value of an expression for one record.
struct Value {
  ValueType type = ValueType::kCharacter;
  std::string text;      // C: the text (Windows-1252 bytes); D: "yyyyMMdd" or 8 blanks
  double number = 0.0;   // N: the value
  bool logical = false;  // L: the value
};

struct ExpressionNode;

class Expression {
 public:
  Expression();
  ~Expression();
  Expression(const Expression&);
  Expression& operator=(const Expression&);
  Expression(Expression&&) noexcept;
  Expression& operator=(Expression&&) noexcept;

  // Compiles `text` against the fields of `layout`. Returns kOk, or
  // kBadExpression with a message in *error (when error is not null).
  static int Compile(std::string_view text, const RecordLayout& layout, Expression* out,
                     std::string* error);

  bool Valid() const { return root_ != nullptr; }
  const std::string& Source() const { return source_; }
  ValueType Type() const;

  // Length of the result: the width of a character result (the same for
  // every record), 8 for numbers and dates, 1 for logical values.
  int Length() const;

  // `record` is a whole record: deletion flag in byte 0, then the fields;
  // `recno` is its record number (for RECNO()). A character result is
  // Length() bytes, blank-padded.
  Value Evaluate(const char* record, int32_t recno = 0) const;

  // A logical expression's value; other types count as true.
  bool IsTrue(const char* record, int32_t recno = 0) const;

 private:
  friend class KeyPlan;  // reads the compiled form to find the shapes it builds directly
  std::shared_ptr<const ExpressionNode> root_;
  std::string source_;
};

}  // namespace skx::xbase
