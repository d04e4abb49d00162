// A value of a report formula: nothing (a field of a joined row that is
// missing), a number, a text (Windows-1252) or a truth value.
#pragma once

#include <cmath>
#include <string>

namespace skx::report {

struct Value {
  enum class Kind { kNull, kNumber, kText, kBool };
  Kind kind = Kind::kNull;
  double number = 0;
  std::string text;
  bool flag = false;

  // What is not a finite number (an overflow, 0 / 0, "1e999") is no value,
  // so that no sheet prints "inf" or "nan".
  static Value Number(double n) {
    return std::isfinite(n) ? Value{Kind::kNumber, n, {}, false} : Value{};
  }
  static Value Text(std::string t) { return {Kind::kText, 0, std::move(t), false}; }
  static Value Bool(bool b) { return {Kind::kBool, 0, {}, b}; }
  bool IsNull() const { return kind == Kind::kNull; }
  bool IsTrue() const { return kind == Kind::kBool && flag; }
};

// A value as a report shows it: numbers without a fraction as integers,
// others with two decimals; truth values "True"/"False"; nothing as "".
std::string ValueText(const Value& value);

// A value handed in from outside (a job's formula slot, a command line):
// always a literal, never code. A text between single quotes is the text
// inside them, quotes within it included ("'Men's Free'" is Men's Free); a
// plain decimal number is that number; anything else is the text as given.
Value LiteralValue(const std::string& text);

}  // namespace skx::report
