/*
 * Turns values into the text a report shows, and text from outside into values. LiteralValue looks
 * for quotes first and converts only plain decimals, so "1e5" and "0x10" stay text.
 */
#include "platform/report/formula_value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace skx::report {

std::string ValueText(const Value& value) {
  switch (value.kind) {
    case Value::Kind::kNull:
      return {};
    case Value::Kind::kText:
      return value.text;
    case Value::Kind::kBool:
      return value.flag ? "True" : "False";
    case Value::Kind::kNumber:
      break;
  }
  char buffer[64];
  const double n = value.number;
  // 2.0 becomes "2" and 2.5 becomes "2.50"; a whole number from 1e15 up takes the two-decimal
  // form.
  if (std::fabs(n) < 1e15 && n == std::trunc(n))
    std::snprintf(buffer, sizeof buffer, "%.0f", n);
  else
    std::snprintf(buffer, sizeof buffer, "%.2f", n);
  return buffer;
}

namespace {

bool IsDecimalNumber(const std::string& text) {
  size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  bool digits = false;
  bool point = false;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      digits = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  // A lone sign or point has no digit and stays text, while "5." and ".5" pass.
  return digits;
}

}  // namespace

Value LiteralValue(const std::string& text) {
  // The length check keeps a single quote character from serving as both ends.
  if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'')
    return Value::Text(text.substr(1, text.size() - 2));
  if (IsDecimalNumber(text)) return Value::Number(std::strtod(text.c_str(), nullptr));
  return Value::Text(text);
}

}  // namespace skx::report
