// One field of a table, read and written on the table's current row.
//
// Texts are Windows-1252 bytes. A change to the row stays in the table's
// row buffer until the table moves off the row, is flushed or is closed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/xbase/schema.h"

namespace skx::xbase {

class Table;

class Field {
 public:
  Field(Table* table, int index) : table_(table), index_(index) {}

  const FieldLayout& Layout() const;
  const std::string& Name() const { return Layout().name; }
  char Type() const { return Layout().type; }
  int Length() const { return Layout().length; }
  int Decimals() const { return Layout().decimals; }

  // The field's bytes, full width (C: blank padded; D: "yyyyMMdd" or blanks).
  std::string Str() const;
  // The first byte.
  char Char() const;
  // The leading number of the text (any type): blanks skipped, optional sign,
  // digits; a fraction is cut off. A blank field reads as 0.
  int32_t Int() const;
  // The number of the text; a blank field reads as 0.
  double Double() const;
  // L fields: T, t, Y, y are true; anything else is false.
  bool Logical() const;

  // A text: C fields take it left aligned, blank padded or cut; N and F
  // fields take a number text (blank = empty field) and store it right
  // aligned with the field's decimals; D fields take "yyyyMMdd" or blanks;
  // L fields take T/F/Y/N in either case, or blank. A text that does not fit
  // the type gives kBadValue and leaves the field unchanged.
  int Assign(std::string_view text);
  // The first byte set to c, the rest blank (C fields); other types as Assign.
  int AssignChar(char c);
  // Numbers: N and F fields right aligned with their decimals, rounded half
  // away from zero, all '*' when the text is wider than the field; C fields
  // take the number right aligned (no decimals).
  int AssignInt(int32_t value);
  int AssignDouble(double value);
  int AssignLogical(bool value);

 private:
  Table* table_;
  int index_;
};

}  // namespace skx::xbase
