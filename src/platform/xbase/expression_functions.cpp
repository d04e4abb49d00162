/*
 * Checks calls of the expression functions when an expression is compiled and computes them for
 * each record. CompileFunction picks a handler by name, which verifies the arguments and returns a
 * node with its type, its greatest length and any constant widths or positions worked out.
 * EvalFunction later computes from that node and does not repeat the checks, so a rule loosened on
 * the compiling side must be met on the evaluating side. Both work one level at a time: arguments
 * arrive compiled, and are evaluated through EvalNode.
 */
#include "platform/xbase/expression_functions.h"

#include <algorithm>
#include <cmath>

#include "platform/os/cp1252.h"
#include "platform/xbase/date_text.h"
#include "platform/xbase/number_text.h"

namespace skx::xbase {
namespace {

// The longest character result a function may build (the longest key).
constexpr int kMaxTextLength = 255;
// STR() of anything but a bare field: ten places before the decimals.
constexpr int kStrDefaultWidth = 10;

// The working state of one call. It refers to the name and arguments held by CompileFunction and
// must not outlive them. Handlers fill width, decimals and start in `node` and finish with Result
// or Text, which moves the node out, so nothing may be set after that. Null or false means the
// reason has been reported.
struct FunctionCompiler {
  const std::string& name;
  std::vector<NodePtr>& args;
  std::string* error;
  ExpressionNode node;

  NodePtr Fail(const std::string& message) {
    if (error) *error = message;
    return nullptr;
  }
  // Has to come before Is and Constant, which index the arguments without a check of their own.
  bool Count(size_t lo, size_t hi) {
    if (args.size() >= lo && args.size() <= hi) return true;
    Fail(name + "() with the wrong number of arguments");
    return false;
  }
  bool Is(size_t i, ValueType type, const char* what) {
    if (args[i]->type == type) return true;
    Fail(name + "() needs " + what);
    return false;
  }
  // A width, count or position given as a number literal.
  bool Constant(size_t i, int* out) {
    // Only a literal will do, because the width of the result must be known before any record is
    // read; even "2+3" is refused. A fraction is dropped, so 5.9 counts as 5.
    if (args[i]->op != Op::kNumber) {
      Fail("a width or count of " + name + "() must be a number");
      return false;
    }
    // Beyond any text's length either way, and within an int.
    constexpr double kLimit = 100000;
    *out = static_cast<int>(std::clamp(args[i]->number, -kLimit, kLimit));
    return true;
  }
  NodePtr Result(Op op, ValueType type, int length, bool variable = false) {
    node.op = op;
    node.type = type;
    node.length = length;
    node.variable = variable;
    // Takes the arguments as they stand now: a handler that has shortened the list keeps its
    // constants out of the tree.
    node.args = args;
    return std::make_shared<const ExpressionNode>(std::move(node));
  }
  NodePtr Text(Op op, int length, bool variable = false) {
    // A negative length counts as too long, which gives a caller a way to refuse a size it has
    // found too large for an int.
    if (length < 0 || length > kMaxTextLength) return Fail(name + "() gives too long a text");
    return Result(op, ValueType::kCharacter, length, variable);
  }
};

NodePtr CompileStr(FunctionCompiler& f) {
  if (!f.Count(1, 3) || !f.Is(0, ValueType::kNumeric, "a number")) return nullptr;
  const NodePtr& value = f.args[0];
  if (f.args.size() == 1) {
    // A bare field keeps its own width and decimals; anything else gets ten places.
    f.node.width = value->op == Op::kField ? value->field.length : kStrDefaultWidth;
    f.node.decimals = value->op == Op::kField ? value->field.decimals : 0;
  } else {
    if (!f.Constant(1, &f.node.width)) return nullptr;
    if (f.args.size() == 3 && !f.Constant(2, &f.node.decimals)) return nullptr;
  }
  // At least one place must remain before the decimals, so STR(X,5,4) passes and STR(X,5,5) does
  // not.
  if (f.node.width < 1 || f.node.width > kMaxTextLength || f.node.decimals < 0 ||
      f.node.decimals >= f.node.width)
    return f.Fail("STR() width out of range");
  f.args = {value};
  return f.Text(Op::kStr, f.node.width);
}

// LEFT, RIGHT and SUBSTR: a part of a text at a constant place.
NodePtr CompilePart(FunctionCompiler& f, Op op) {
  if (!(op == Op::kSubstr ? f.Count(2, 3) : f.Count(2, 2))) return nullptr;
  if (!f.Is(0, ValueType::kCharacter, "a text")) return nullptr;
  const NodePtr text = f.args[0];
  int start = 1, count = 0;
  if (op == Op::kSubstr) {
    if (!f.Constant(1, &start)) return nullptr;
    // Positions count from 1, and a smaller start is taken as 1.
    start = std::max(start, 1);
    // Without a count the whole width is asked for, and the clamp below reduces it to what remains
    // after the start.
    count = text->length;
    if (f.args.size() == 3 && !f.Constant(2, &count)) return nullptr;
  } else if (!f.Constant(1, &count)) {
    return nullptr;
  }
  // For a text of 10, SUBSTR(t,8,5) gives start 7, 3 bytes available and so a width of 3; a start
  // of 12 leaves nothing and gives an empty text. LEFT and RIGHT run through the same sum with
  // start 1.
  const int available = std::max(0, text->length - (start - 1));
  f.node.start = start - 1;
  f.node.width = std::clamp(count, 0, available);
  f.args = {text};
  return f.Text(op, f.node.width, text->variable);
}

// PADR, PADL and PADC: a text made exactly `width` wide.
NodePtr CompilePad(FunctionCompiler& f, Op op) {
  if (!f.Count(2, 3) || !f.Is(0, ValueType::kCharacter, "a text")) return nullptr;
  if (!f.Constant(1, &f.node.width)) return nullptr;
  if (f.args.size() == 3 && !f.Is(2, ValueType::kCharacter, "a fill character")) return nullptr;
  f.node.width = std::max(f.node.width, 0);
  // Not variable even when the text is, as padding fills it to the width. The arguments stay in
  // place because the fill is evaluated with each record.
  return f.Text(op, f.node.width);
}

// Both values need one type, since the node carries a single type for either outcome. Texts of
// unequal length make the result variable: IIF(X,"A","BCD") has length 3, but inside a join "A"
// takes just 1 byte.
NodePtr CompileIif(FunctionCompiler& f) {
  if (!f.Count(3, 3) || !f.Is(0, ValueType::kLogical, "a condition")) return nullptr;
  const NodePtr& a = f.args[1];
  const NodePtr& b = f.args[2];
  if (a->type != b->type) return f.Fail("IIF() with values of different types");
  if (a->type != ValueType::kCharacter) return f.Result(Op::kIif, a->type, a->length);
  return f.Text(Op::kIif, std::max(a->length, b->length),
                a->variable || b->variable || a->length != b->length);
}

// Names must match in full and in upper case, the form in which the parser passes them.
NodePtr CompileByName(FunctionCompiler& f) {
  const std::string& n = f.name;
  const auto text1 = [&](Op op, bool variable) -> NodePtr {
    if (!f.Count(1, 1) || !f.Is(0, ValueType::kCharacter, "a text")) return nullptr;
    // Trimming can only shorten, so the argument's length remains the upper bound, and the
    // variable flag says that the result may fall below it.
    return f.Text(op, f.args[0]->length, variable || f.args[0]->variable);
  };
  const auto date1 = [&](Op op) -> NodePtr {
    if (!f.Count(1, 1) || !f.Is(0, ValueType::kDate, "a date")) return nullptr;
    return f.Result(op, ValueType::kNumeric, 8);
  };
  if (n == "STR") return CompileStr(f);
  if (n == "LEFT") return CompilePart(f, Op::kLeft);
  if (n == "RIGHT") return CompilePart(f, Op::kRight);
  if (n == "SUBSTR") return CompilePart(f, Op::kSubstr);
  if (n == "PADR") return CompilePad(f, Op::kPadR);
  if (n == "PADL") return CompilePad(f, Op::kPadL);
  if (n == "PADC") return CompilePad(f, Op::kPadC);
  if (n == "IIF") return CompileIif(f);
  if (n == "UPPER") return text1(Op::kUpper, false);
  if (n == "LOWER") return text1(Op::kLower, false);
  if (n == "ALLTRIM") return text1(Op::kAllTrim, true);
  if (n == "TRIM" || n == "RTRIM") return text1(Op::kRTrim, true);
  if (n == "LTRIM") return text1(Op::kLTrim, true);
  if (n == "YEAR") return date1(Op::kYear);
  if (n == "MONTH") return date1(Op::kMonth);
  if (n == "DAY") return date1(Op::kDay);
  if (n == "DTOS") {
    if (!f.Count(1, 1) || !f.Is(0, ValueType::kDate, "a date")) return nullptr;
    return f.Text(Op::kDtos, 8);
  }
  if (n == "VAL" || n == "ASC") {
    if (!f.Count(1, 1) || !f.Is(0, ValueType::kCharacter, "a text")) return nullptr;
    return f.Result(n == "VAL" ? Op::kVal : Op::kAsc, ValueType::kNumeric, 8);
  }
  if (n == "EMPTY") {
    if (!f.Count(1, 1)) return nullptr;
    // Takes any type, so only the number of arguments is checked; IsEmptyValue decides by the type
    // at evaluation.
    return f.Result(Op::kEmpty, ValueType::kLogical, 1);
  }
  if (n == "DELETED" || n == "RECNO") {
    if (!f.Count(0, 0)) return nullptr;
    return n == "DELETED" ? f.Result(Op::kDeleted, ValueType::kLogical, 1)
                          : f.Result(Op::kRecno, ValueType::kNumeric, 8);
  }
  if (n == "SPACE") {
    if (!f.Count(1, 1) || !f.Constant(0, &f.node.width)) return nullptr;
    f.node.width = std::max(f.node.width, 0);
    return f.Text(Op::kSpace, f.node.width);
  }
  if (n == "REPLICATE") {
    if (!f.Count(2, 2) || !f.Is(0, ValueType::kCharacter, "a text")) return nullptr;
    if (!f.Constant(1, &f.node.width)) return nullptr;
    // An empty text repeated stays empty, however often.
    f.node.width = f.args[0]->length == 0 ? 0 : std::max(f.node.width, 0);
    // A text of 3 repeated 100 times makes 300, over the limit of 255, and is passed on as -1 for
    // Text to refuse.
    const long length = static_cast<long>(f.args[0]->length) * f.node.width;
    return f.Text(Op::kReplicate, length > kMaxTextLength ? -1 : static_cast<int>(length),
                  f.args[0]->variable);
  }
  if (n == "CHR") {
    if (!f.Count(1, 1) || !f.Is(0, ValueType::kNumeric, "a number")) return nullptr;
    return f.Text(Op::kChr, 1);
  }
  return f.Fail("unknown function " + n + "()");
}

// Removes blanks only, not tabs. In a text of nothing but blanks the first loop uses them up and
// the result is empty.
std::string Trimmed(std::string text, bool left, bool right) {
  size_t b = 0, e = text.size();
  if (left)
    while (b < e && text[b] == ' ') ++b;
  if (right)
    while (e > b && text[e - 1] == ' ') --e;
  return text.substr(b, e - b);
}

// `text` placed in `width` places: left, right or centred, the rest `fill`.
std::string Padded(const std::string& text, int width, Op op, char fill) {
  const size_t w = static_cast<size_t>(width);
  // A text that is too long loses its right end, for PADL as well: "ABCDE" in 3 places gives
  // "ABC".
  if (text.size() >= w) return text.substr(0, w);
  const size_t gap = w - text.size();
  // When centring leaves an odd gap the extra place goes to the right: "AB" in 5 places has 1
  // before it and 2 after.
  const size_t before = op == Op::kPadL ? gap : (op == Op::kPadC ? gap / 2 : 0);
  return std::string(before, fill) + text + std::string(gap - before, fill);
}

// A blank or too short date gives 0 for the part asked for. From "20240315", start 4 and count 2
// give 3.
int DatePart(const std::string& yyyymmdd, size_t from, size_t count) {
  if (IsBlankText(yyyymmdd) || yyyymmdd.size() < from + count) return 0;
  return static_cast<int>(LeadingNumber(yyyymmdd.substr(from, count)));
}

// Zero, false and texts without a visible character are empty, a text of no bytes included. Dates
// are held as text, so a blank date is empty too.
bool IsEmptyValue(const Value& v) {
  switch (v.type) {
    case ValueType::kNumeric:
      return v.number == 0.0;
    case ValueType::kLogical:
      return !v.logical;
    default:
      return std::all_of(v.text.begin(), v.text.end(),
                         [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  }
}

}  // namespace

// `args` is this function's own copy, so handlers may rewrite the list freely.
NodePtr CompileFunction(const std::string& name, std::vector<NodePtr> args, std::string* error) {
  FunctionCompiler f{name, args, error, {}};
  return CompileByName(f);
}

// The caller has set the type in *v and fits the text afterwards; here only the matching member is
// filled. The text must arrive empty, as REPLICATE appends to it.
void EvalFunction(const ExpressionNode& n, const char* record, int32_t recno, Value* v) {
  const auto arg = [&](size_t i) { return EvalNode(*n.args[i], record, recno); };
  switch (n.op) {
    case Op::kStr:
      v->text = FormatNumber(arg(0).number, n.width, n.decimals);
      break;
    case Op::kDtos:
      v->text = FitText(arg(0).text, 8);
      break;
    case Op::kUpper:
      v->text = os::UpperCase1252(arg(0).text);
      break;
    case Op::kLower:
      v->text = os::LowerCase1252(arg(0).text);
      break;
    case Op::kLeft:
      v->text = arg(0).text.substr(0, static_cast<size_t>(n.width));
      break;
    case Op::kRight: {
      const std::string t = arg(0).text;
      // A trimmed text may be shorter than the width fixed at compile time; the minimum then
      // starts the part at the first byte. In an untrimmed field the padding blanks count as its
      // right end.
      v->text = t.substr(t.size() - std::min(t.size(), static_cast<size_t>(n.width)));
      break;
    }
    case Op::kSubstr: {
      const std::string t = arg(0).text;
      const size_t start = static_cast<size_t>(n.start);
      // substr throws when the start lies past the end, which a trimmed text can bring about, so
      // that case gives an empty text instead.
      v->text = start < t.size() ? t.substr(start, static_cast<size_t>(n.width)) : "";
      break;
    }
    case Op::kAllTrim:
    case Op::kRTrim:
    case Op::kLTrim:
      // The two flags are for the left and right end: RTRIM leaves the left alone, LTRIM the
      // right, and ALLTRIM trims both.
      v->text = Trimmed(arg(0).text, n.op != Op::kRTrim, n.op != Op::kLTrim);
      break;
    case Op::kPadR:
    case Op::kPadL:
    case Op::kPadC: {
      const std::string fill = n.args.size() == 3 ? arg(2).text : " ";
      // Only the first byte of the fill is used, and a blank stands in when the fill comes out
      // empty.
      v->text = Padded(arg(0).text, n.width, n.op, fill.empty() ? ' ' : fill[0]);
      break;
    }
    case Op::kIif: {
      // Only the chosen side is evaluated. Copying the three members serves whichever type the two
      // sides share.
      const Value chosen = arg(0).logical ? arg(1) : arg(2);
      v->text = chosen.text;
      v->number = chosen.number;
      v->logical = chosen.logical;
      break;
    }
    case Op::kVal:
      v->number = LeadingNumber(arg(0).text);
      break;
    case Op::kYear:
      // The parts lie at fixed places of yyyyMMdd: the year at 0, the month at 4, the day at 6.
      v->number = DatePart(arg(0).text, 0, 4);
      break;
    case Op::kMonth:
      v->number = DatePart(arg(0).text, 4, 2);
      break;
    case Op::kDay:
      v->number = DatePart(arg(0).text, 6, 2);
      break;
    case Op::kEmpty:
      v->logical = IsEmptyValue(arg(0));
      break;
    case Op::kDeleted:
      v->logical = record[0] == '*';
      break;
    case Op::kRecno:
      v->number = recno;
      break;
    case Op::kSpace:
      v->text.assign(static_cast<size_t>(n.width), ' ');
      break;
    case Op::kReplicate: {
      const std::string t = arg(0).text;
      for (int i = 0; i < n.width; ++i) v->text += t;
      break;
    }
    case Op::kChr: {
      // A code beyond any integer gives 0 rather than an undefined cast.
      const double code = arg(0).number;
      const bool fits = std::isfinite(code) && std::fabs(code) < 1e18;
      // The low byte is kept, so 321 gives the same character as 65.
      v->text.assign(1, static_cast<char>(fits ? static_cast<int64_t>(code) & 0xFF : 0));
    } break;
    case Op::kAsc: {
      const std::string t = arg(0).text;
      // Read as unsigned, so the byte 0xE9 gives 233 and not a negative number; an empty text
      // gives 0.
      v->number = t.empty() ? 0 : static_cast<unsigned char>(t[0]);
      break;
    }
    default:
      break;
  }
}

}  // namespace skx::xbase
