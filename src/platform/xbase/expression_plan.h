// The common key shapes built straight from the record bytes, without the
// expression interpreter: character fields, UPPER() of them, STR() of a
// numeric field, DTOS() of a date field, text literals and "+" joins of
// these, and a bare numeric or date field. Every result is byte for byte
// what Expression::Evaluate gives for the same record.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/xbase/expression.h"

namespace skx::xbase {

class KeyPlan {
 public:
  // A plan when every part of the expression has one of the shapes above.
  static std::optional<KeyPlan> For(const Expression& expression);

  ValueType Type() const { return type_; }
  // Bytes BuildText writes: the expression's Length().
  int Length() const { return length_; }

  // Character plans: the text, Length() bytes, into `out`.
  void BuildText(const char* record, char* out) const;
  // Numeric plans: the number. Date plans: the field's "yyyyMMdd" text,
  // Length() (8) bytes, through BuildText.
  double BuildNumber(const char* record) const;

  struct Piece {
    enum class Kind { kCopy, kStr, kLiteral } kind = Kind::kCopy;
    int offset = 0;        // field bytes in the record
    int field_length = 0;  // bytes of the field
    int width = 0;         // bytes the piece gives
    int decimals = 0;      // kStr
    bool upper = false;    // kCopy, kLiteral: folded as UPPER() folds
    std::string literal;   // kLiteral, already `width` bytes
  };

 private:
  ValueType type_ = ValueType::kCharacter;
  int length_ = 0;
  std::vector<Piece> pieces_;
};

// STR() of the number a numeric field's bytes hold: exactly `width` bytes
// into `out`, as FormatNumber(LeadingNumber(bytes), width, decimals).
void FormatFieldNumber(std::string_view bytes, int width, int decimals, char* out);

}  // namespace skx::xbase
