/*
 * Looks up a formula function by name, checks its arguments and runs it. CallFunction tests the
 * name, then the count, then the arguments from left to right, so the functions themselves can
 * read text or number without checking. The two tables are built on first use and stay unchanged.
 * A new function needs an entry in Functions, and one in ArgumentKinds if it relies on the kind of
 * an argument. Lengths and places count bytes, which are the characters of a Windows-1252 text.
 */
#include "platform/report/formula_functions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/os/cp1252.h"
#include "platform/os/cp1252_text.h"
#include "platform/report/picture.h"

namespace skx::report {
namespace {

using Args = std::vector<Value>;
using Kind = Value::Kind;

// Where maxArgs is above minArgs, the function must test a.size() before it reads the optional
// argument. The call is a plain function pointer, so a lambda in the table cannot capture
// anything.
struct Function {
  size_t minArgs;
  size_t maxArgs;
  Value (*call)(const Args& a);
};

// Arguments were checked for count; a missing value gives no value, except
// for isnull.
// Counts and places beyond a text's longest length are all alike, so a
// number far outside them is held to them before it becomes an int.
int Int(const Value& v) {
  // Rounds to the nearest whole number, halves away from zero: 2.5 becomes 3. The bound of 1e9
  // fits a 32-bit int.
  return static_cast<int>(std::lround(std::clamp(v.number, -1e9, 1e9)));
}

Value Instr(const Args& a) {
  // find would place an empty part at 0, which would come out as position 1.
  if (a[1].text.empty()) return Value::Number(0);
  const size_t at = a[0].text.find(a[1].text);
  return Value::Number(at == std::string::npos ? 0 : static_cast<double>(at + 1));
}

Value Mid(const Args& a) {
  const int start = std::max(Int(a[1]), 1) - 1;
  // substr throws when its start lies past the end. A start below 1 was raised to 1 above;
  // mid("abcdef", 3, 2) has start 2 and gives "cd".
  if (static_cast<size_t>(start) >= a[0].text.size()) return Value::Text("");
  if (a.size() < 3) return Value::Text(a[0].text.substr(start));
  // A negative count would turn into a huge size_t and take the rest of the text, so it is held at
  // 0.
  return Value::Text(a[0].text.substr(start, std::max(Int(a[2]), 0)));
}

Value ToText(const Args& a) {
  if (a[0].kind != Kind::kNumber) return Value::Text(ValueText(a[0]));
  // printf treats a negative precision as none given and would print six decimals, hence the lower
  // bound of 0.
  const int decimals = a.size() > 1 ? std::clamp(Int(a[1]), 0, 10) : 0;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, a[0].number);
  return Value::Text(buffer);
}

// A double holds no more than 15 decimals, so more change nothing.
Value Round(const Args& a) {
  // Negative decimals round to the left of the point: round(1234, -2) has scale 0.01, rounds 12.34
  // to 12 and gives 1200.
  const double scale = std::pow(10.0, a.size() > 1 ? std::clamp(Int(a[1]), -15, 15) : 0);
  return Value::Number(std::round(a[0].number * scale) / scale);
}

// dd, MM, yyyy and yy of a "yyyyMMdd" text; a blank date, or one that is
// not eight digits, gives "".
Value DateText(const Args& a) {
  const std::string date(os::Trim(a[0].text));
  if (date.size() != 8 || date.find_first_not_of("0123456789") != std::string::npos)
    return Value::Text("");
  std::string out;
  const std::string& pattern = a[1].text;
  for (size_t i = 0; i < pattern.size();) {
    // yyyy must be tried before yy, or it would be read as yy twice. "20240305" with "dd.MM.yyyy"
    // gives "05.03.2024"; other characters, a small mm among them, are copied as they are.
    if (pattern.compare(i, 4, "yyyy") == 0) {
      out += date.substr(0, 4);
      i += 4;
    } else if (pattern.compare(i, 2, "yy") == 0) {
      out += date.substr(2, 2);
      i += 2;
    } else if (pattern.compare(i, 2, "MM") == 0) {
      out += date.substr(4, 2);
      i += 2;
    } else if (pattern.compare(i, 2, "dd") == 0) {
      out += date.substr(6, 2);
      i += 2;
    } else {
      out += pattern[i++];
    }
  }
  return Value::Text(out);
}

// Texts that functions make are bounded, so that no formula can ask for
// more memory than a line can show.
constexpr int kMaxMadeText = 4096;

Value Replicate(const Args& a) {
  const int times = std::clamp(Int(a[1]), 0, kMaxMadeText);
  std::string out;
  // Adds whole copies only: a text of 3 characters stops at 1365 copies, 4095 characters. An empty
  // text adds nothing, and times still ends the loop.
  for (int i = 0; i < times && out.size() + a[0].text.size() <= kMaxMadeText; ++i) out += a[0].text;
  return Value::Text(out);
}

Value Pad(const Args& a, bool left) {
  const size_t width = static_cast<size_t>(std::clamp(Int(a[1]), 0, kMaxMadeText));
  // A text already wide enough is returned whole, not cut. This also keeps the subtraction below
  // from wrapping round.
  if (a[0].text.size() >= width) return a[0];
  const std::string fill(width - a[0].text.size(), ' ');
  return Value::Text(left ? fill + a[0].text : a[0].text + fill);
}

// Keys are lower case, as the parser writes the names of calls.
const std::map<std::string, Function>& Functions() {
  static const std::map<std::string, Function> functions = {
      {"instr", {2, 2, Instr}},
      {"trim", {1, 1, [](const Args& a) { return Value::Text(std::string(os::Trim(a[0].text))); }}},
      {"trimleft",
       {1, 1, [](const Args& a) { return Value::Text(std::string(os::TrimLeft(a[0].text))); }}},
      {"trimright",
       {1, 1, [](const Args& a) { return Value::Text(std::string(os::TrimRight(a[0].text))); }}},
      {"upper", {1, 1, [](const Args& a) { return Value::Text(os::UpperCase1252(a[0].text)); }}},
      {"lower", {1, 1, [](const Args& a) { return Value::Text(os::LowerCase1252(a[0].text)); }}},
      {"len",
       {1, 1, [](const Args& a) { return Value::Number(static_cast<double>(a[0].text.size())); }}},
      {"left",
       {2, 2,
        [](const Args& a) { return Value::Text(a[0].text.substr(0, std::max(Int(a[1]), 0))); }}},
      {"right",
       {2, 2,
        [](const Args& a) {
          // Held to the text's length so that the start cannot fall below zero: right("abc", 5)
          // has n = 3 and starts at 0.
          const size_t n = std::min<size_t>(std::max(Int(a[1]), 0), a[0].text.size());
          return Value::Text(a[0].text.substr(a[0].text.size() - n));
        }}},
      {"mid", {2, 3, Mid}},
      {"totext", {1, 2, ToText}},
      {"tonumber",
       {1, 1,
        [](const Args& a) {
          // atof reads the number the text begins with and ignores the rest: "12abc" gives 12, and
          // a text that begins with no number gives 0.
          return a[0].kind == Kind::kNumber ? a[0] : Value::Number(std::atof(a[0].text.c_str()));
        }}},
      {"round", {1, 2, Round}},
      {"abs", {1, 1, [](const Args& a) { return Value::Number(std::fabs(a[0].number)); }}},
      {"isnull", {1, 1, [](const Args& a) { return Value::Bool(a[0].IsNull()); }}},
      {"datetext", {2, 2, DateText}},
      {"format",
       {2, 2, [](const Args& a) { return Value::Text(FormatNumber(a[0].number, a[1].text)); }}},
      {"space",
       {1, 1,
        [](const Args& a) {
          return Value::Text(std::string(std::clamp(Int(a[0]), 0, kMaxMadeText), ' '));
        }}},
      {"replicate", {2, 2, Replicate}},
      {"padleft", {2, 2, [](const Args& a) { return Pad(a, true); }}},
      {"padright", {2, 2, [](const Args& a) { return Pad(a, false); }}},
  };
  return functions;
}

// Which arguments must be texts (t) or numbers (n); others take any value.
const std::map<std::string, std::string>& ArgumentKinds() {
  // The letter's place is the argument's place. Functions not listed, such as isnull and tonumber,
  // accept any kind.
  static const std::map<std::string, std::string> kinds = {
      {"instr", "tt"},     {"trim", "t"},      {"trimleft", "t"},  {"trimright", "t"},
      {"upper", "t"},      {"lower", "t"},     {"len", "t"},       {"left", "tn"},
      {"right", "tn"},     {"mid", "tnn"},     {"totext", "?n"},   {"round", "nn"},
      {"abs", "n"},        {"datetext", "tt"}, {"format", "nt"},   {"space", "n"},
      {"replicate", "tn"}, {"padleft", "tn"},  {"padright", "tn"},
  };
  return kinds;
}

}  // namespace

bool IsAggregate(const std::string& name) {
  return name == "sum" || name == "count" || name == "avg" || name == "min" || name == "max";
}

bool CallFunction(const std::string& name, const std::vector<Value>& args, Value* result,
                  std::string* error) {
  const auto found = Functions().find(name);
  if (found == Functions().end()) {
    *error = "unknown function " + name;
    return false;
  }
  const Function& f = found->second;
  if (args.size() < f.minArgs || args.size() > f.maxArgs) {
    *error = name + ": wrong number of arguments";
    return false;
  }
  if (name != "isnull") {
    const auto kinds = ArgumentKinds().find(name);
    for (size_t i = 0; i < args.size(); ++i) {
      // Decided argument by argument, so the leftmost finding wins: left(null, "x") gives no
      // value, while left(5, null) is an error.
      if (args[i].IsNull()) {
        *result = {};
        return true;
      }
      const char want =
          kinds == ArgumentKinds().end() || i >= kinds->second.size() ? '?' : kinds->second[i];
      if ((want == 't' && args[i].kind != Kind::kText) ||
          (want == 'n' && args[i].kind != Kind::kNumber)) {
        *error = name + ": argument " + std::to_string(i + 1) + " has the wrong kind";
        return false;
      }
    }
  }
  *result = f.call(args);
  return true;
}

}  // namespace skx::report
