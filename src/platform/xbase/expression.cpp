/*
 * Turns the text of a key or filter expression into a tree of typed nodes and evaluates that tree
 * against the bytes of a record. Compile first asks a process-wide store for a tree built earlier
 * from the same text; on a miss Parser reads the text by recursive descent, fixing the type and
 * length of each node as it goes, and the result is stored. Evaluation walks the tree through
 * EvalNode, which passes function nodes to EvalFunction and is called back for their arguments.
 * The store is shared behind a mutex; evaluation takes no lock.
 */
#include "platform/xbase/expression.h"

#include <cctype>
#include <cmath>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/os/cp1252.h"
#include "platform/xbase/expression_functions.h"
#include "platform/xbase/expression_node.h"
#include "platform/xbase/number_text.h"
#include "platform/xbase/result.h"

namespace skx::xbase {

namespace {

// Names of fields and functions, and the words between dots, in ASCII upper
// case as field names are stored; UPPER() of a value folds accents.
std::string Upper(std::string_view s) { return os::UpperAscii(s); }

// kPunct also takes a character that starts no other token, so a stray one is reported by the
// parser and not skipped by the reader.
enum class Tok { kEnd, kName, kText, kNumber, kDotWord, kPunct };

struct Token {
  Tok kind = Tok::kEnd;
  std::string text;  // names and dot words upper case; punctuation as written
  double number = 0.0;
};

// Works with one token of lookahead: tok_ is the token not yet used and pos_ stands just past it.
// A Parse method starts with tok_ on the first token of its form and, when it succeeds, leaves it
// on the first token after; a null result means error_ holds the reason. Binding grows tighter
// from ParseOr through ParseAnd, ParseNot, ParseCompare and ParseSum to ParsePrimary. The source
// text and the layout are not copied, so both must outlive the parser.
class Parser {
 public:
  Parser(std::string_view source, const RecordLayout& layout) : src_(source), layout_(layout) {}

  NodePtr ParseAll() {
    Next();
    NodePtr node = ParseOr();
    if (!node) return nullptr;
    // A complete expression followed by anything more is refused: in "A B" the tree for A is
    // dropped and the message names "B".
    if (tok_.kind != Tok::kEnd) return Fail("unexpected \"" + tok_.text + "\"");
    return node;
  }

  const std::string& Error() const { return error_; }
  // The names of fields the expression looked up, with the field each found.
  const std::vector<std::pair<std::string, FieldLayout>>& FieldsUsed() const {
    return fields_used_;
  }

 private:
  // The first message wins, because the innermost method fails first and knows the cause best. The
  // null it returns lets a caller fail in one statement.
  NodePtr Fail(const std::string& message) {
    if (error_.empty()) error_ = message;
    return nullptr;
  }

  void Next() {
    while (pos_ < src_.size() && std::isspace(static_cast<unsigned char>(src_[pos_]))) ++pos_;
    // A fresh token has kind kEnd, so running out of text needs no further step.
    tok_ = Token();
    if (pos_ >= src_.size()) return;
    char c = src_[pos_];
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      size_t b = pos_;
      while (pos_ < src_.size() &&
             (std::isalnum(static_cast<unsigned char>(src_[pos_])) || src_[pos_] == '_'))
        ++pos_;
      tok_.kind = Tok::kName;
      tok_.text = Upper(src_.substr(b, pos_ - b));
      return;
    }
    if (c == '"' || c == '\'' || c == '[') {
      // A text runs to the first closing mark and has no escape for it; a text holding one kind of
      // quote has to be written between marks of another kind.
      char close = c == '[' ? ']' : c;
      size_t end = src_.find(close, pos_ + 1);
      if (end == std::string_view::npos) {
        tok_.kind = Tok::kPunct;
        tok_.text = std::string(1, c);
        // Set directly so that it stands before the parser stumbles over this token: Fail then
        // keeps this reason instead of "unexpected".
        error_ = "text without closing quote";
        pos_ = src_.size();
        return;
      }
      tok_.kind = Tok::kText;
      tok_.text = std::string(src_.substr(pos_ + 1, end - pos_ - 1));
      pos_ = end + 1;
      return;
    }
    // ".5" starts a number, while a dot before anything else goes on to the dot words. A minus
    // sign is not part of the literal; ParseSum takes it as the operator, so "A-1" is a
    // subtraction.
    if (std::isdigit(static_cast<unsigned char>(c)) ||
        (c == '.' && pos_ + 1 < src_.size() &&
         std::isdigit(static_cast<unsigned char>(src_[pos_ + 1])))) {
      size_t b = pos_;
      while (pos_ < src_.size() &&
             (std::isdigit(static_cast<unsigned char>(src_[pos_])) || src_[pos_] == '.'))
        ++pos_;
      tok_.kind = Tok::kNumber;
      tok_.text = std::string(src_.substr(b, pos_ - b));
      tok_.number = LeadingNumber(tok_.text);
      return;
    }
    if (c == '.') {
      size_t end = src_.find('.', pos_ + 1);
      if (end != std::string_view::npos) {
        // Only the listed words make a dot word. With any other word the dot falls through and
        // becomes punctuation by itself.
        std::string word = Upper(src_.substr(pos_ + 1, end - pos_ - 1));
        if (word == "NOT" || word == "AND" || word == "OR" || word == "T" || word == "F" ||
            word == "Y" || word == "N") {
          tok_.kind = Tok::kDotWord;
          tok_.text = word;
          pos_ = end + 1;
          return;
        }
      }
    }
    // Tried before single characters, or "<=" would arrive as "<" followed by "=".
    static const char* const kTwo[] = {"==", "<>", "!=", "<=", ">="};
    for (const char* two : kTwo) {
      if (src_.substr(pos_, 2) == two) {
        tok_.kind = Tok::kPunct;
        tok_.text = two;
        pos_ += 2;
        return;
      }
    }
    tok_.kind = Tok::kPunct;
    tok_.text = std::string(1, c);
    ++pos_;
  }

  // Looks at the kind as well as the text, so the literal "+" in quotes is not taken for the
  // operator.
  bool IsPunct(const char* p) const { return tok_.kind == Tok::kPunct && tok_.text == p; }
  bool IsDotWord(const char* w) const { return tok_.kind == Tok::kDotWord && tok_.text == w; }

  // Nodes become const here, so everything about a node has to be set before the call.
  static NodePtr Make(ExpressionNode node) {
    return std::make_shared<const ExpressionNode>(std::move(node));
  }

  NodePtr ParseOr() {
    NodePtr left = ParseAnd();
    // Repeated .OR. groups from the left. When Logical2 refuses its operands left becomes null,
    // which ends the loop and is passed up as the failure.
    while (left && IsDotWord("OR")) {
      Next();
      NodePtr right = ParseAnd();
      if (!right) return nullptr;
      left = Logical2(Op::kOr, left, right);
    }
    return left;
  }

  // Operands are read one level tighter than in ParseOr, so "A .OR. B .AND. C" means A .OR. (B
  // .AND. C).
  NodePtr ParseAnd() {
    NodePtr left = ParseNot();
    while (left && IsDotWord("AND")) {
      Next();
      NodePtr right = ParseNot();
      if (!right) return nullptr;
      left = Logical2(Op::kAnd, left, right);
    }
    return left;
  }

  // Checking both sides here lets EvalNode read the logical member of each operand without looking
  // at its type.
  NodePtr Logical2(Op op, NodePtr a, NodePtr b) {
    if (a->type != ValueType::kLogical || b->type != ValueType::kLogical)
      return Fail(op == Op::kAnd ? ".AND. needs logical values" : ".OR. needs logical values");
    ExpressionNode n;
    n.op = op;
    n.type = ValueType::kLogical;
    n.length = 1;
    n.args = {a, b};
    return Make(std::move(n));
  }

  NodePtr ParseNot() {
    if (IsDotWord("NOT") || IsPunct("!")) {
      Next();
      // Calls itself, so .NOT. may be repeated, and sits above ParseCompare, so ".NOT. A = B"
      // negates the whole comparison.
      NodePtr inner = ParseNot();
      if (!inner) return nullptr;
      if (inner->type != ValueType::kLogical) return Fail(".NOT. needs a logical value");
      ExpressionNode n;
      n.op = Op::kNot;
      n.type = ValueType::kLogical;
      n.length = 1;
      n.args = {inner};
      return Make(std::move(n));
    }
    return ParseCompare();
  }

  // Takes at most one comparison: in "A = B = C" the second "=" stays in tok_ and the caller
  // refuses it. Without an operator the sum passes through unchanged.
  NodePtr ParseCompare() {
    NodePtr left = ParseSum();
    if (!left) return nullptr;
    struct {
      const char* text;
      Op op;
    } static const kOps[] = {
        {"==", Op::kExactEqual},   {"=", Op::kEqual},    {"<>", Op::kNotEqual},
        {"!=", Op::kNotEqual},     {"#", Op::kNotEqual}, {"<=", Op::kLessEqual},
        {">=", Op::kGreaterEqual}, {"<", Op::kLess},     {">", Op::kGreater}};
    for (const auto& o : kOps) {
      if (IsPunct(o.text)) {
        Next();
        NodePtr right = ParseSum();
        if (!right) return nullptr;
        // CompareValues picks its rule from the left value alone, so two types must never reach it
        // together.
        if (left->type != right->type) return Fail("comparison of values of different types");
        ExpressionNode n;
        n.op = o.op;
        n.type = ValueType::kLogical;
        n.length = 1;
        n.args = {left, right};
        return Make(std::move(n));
      }
    }
    return left;
  }

  // Joins and sums group from the left, and "+" and "-" bind equally. Dates are refused on either
  // side, as neither branch takes them.
  NodePtr ParseSum() {
    NodePtr left = ParsePrimary();
    while (left && (IsPunct("+") || IsPunct("-"))) {
      bool plus = IsPunct("+");
      Next();
      NodePtr right = ParsePrimary();
      if (!right) return nullptr;
      ExpressionNode n;
      n.args = {left, right};
      if (left->type == ValueType::kCharacter && right->type == ValueType::kCharacter && plus) {
        n.op = Op::kConcat;
        n.type = ValueType::kCharacter;
        // The widest the join can be: fields of 10 and 5 bytes give 15. Only a variable part can
        // make the result shorter.
        n.length = left->length + right->length;
        // A trimmed part keeps its own length through every later join, so
        // the next part follows its last byte, not its widest place.
        n.variable = left->variable || right->variable;
      } else if (left->type == ValueType::kNumeric && right->type == ValueType::kNumeric) {
        n.op = plus ? Op::kAdd : Op::kSubtract;
        n.type = ValueType::kNumeric;
        n.length = 8;
      } else {
        return Fail(plus ? "\"+\" joins texts or adds numbers only"
                         : "\"-\" subtracts numbers only");
      }
      left = Make(std::move(n));
    }
    return left;
  }

  // On success tok_ stands after the ")". "F()" yields no arguments, while in "F(A,)" the comma
  // demands another one and ParsePrimary refuses the ")".
  bool ParseArgs(std::vector<NodePtr>* args) {
    // tok_ is "("
    Next();
    if (IsPunct(")")) {
      Next();
      return true;
    }
    for (;;) {
      NodePtr a = ParseOr();
      if (!a) return false;
      args->push_back(a);
      if (IsPunct(",")) {
        Next();
        continue;
      }
      if (IsPunct(")")) {
        Next();
        return true;
      }
      Fail("\")\" missing");
      return false;
    }
  }

  // CompileFunction judges the name, the number of arguments and their types; its reason becomes
  // the parser's own error.
  NodePtr Function(const std::string& name, std::vector<NodePtr> args) {
    std::string reason;
    NodePtr node = CompileFunction(name, std::move(args), &reason);
    return node ? node : Fail(reason);
  }

  NodePtr ParsePrimary() {
    if (IsPunct("(")) {
      Next();
      // Starts again at the loosest level, so parentheses may hold any expression. They leave no
      // node of their own: the grouping is in the shape of the tree.
      NodePtr inner = ParseOr();
      if (!inner) return nullptr;
      if (!IsPunct(")")) return Fail("\")\" missing");
      Next();
      return inner;
    }
    ExpressionNode n;
    switch (tok_.kind) {
      case Tok::kText:
        n.op = Op::kText;
        n.type = ValueType::kCharacter;
        n.text = tok_.text;
        n.length = static_cast<int>(n.text.size());
        Next();
        return Make(std::move(n));
      case Tok::kNumber:
        n.op = Op::kNumber;
        n.type = ValueType::kNumeric;
        n.number = tok_.number;
        n.length = 8;
        Next();
        return Make(std::move(n));
      case Tok::kDotWord:
        // The other dot words are operators and reach this point only where a value was expected,
        // as in ".AND. A".
        if (tok_.text == "T" || tok_.text == "F" || tok_.text == "Y" || tok_.text == "N") {
          n.op = Op::kLogical;
          n.type = ValueType::kLogical;
          n.logical = tok_.text == "T" || tok_.text == "Y";
          n.length = 1;
          Next();
          return Make(std::move(n));
        }
        return Fail("unexpected ." + tok_.text + ".");
      case Tok::kName: {
        std::string name = tok_.text;
        // The token after the name decides its meaning: "(" makes it a function, "->" an alias,
        // anything else a field. A field may therefore share its name with a function.
        Next();
        if (IsPunct("(")) {
          std::vector<NodePtr> args;
          if (!ParseArgs(&args)) return nullptr;
          return Function(name, std::move(args));
        }
        // "ALIAS->FIELD": the alias names this table.
        if (IsPunct("-") && pos_ < src_.size() && src_[pos_] == '>') {
          // "->" is not a token of its own: Next has read just the "-", so the ">" is stepped over
          // by hand before the field name is read. The alias itself is not checked.
          ++pos_;
          Next();
          if (tok_.kind != Tok::kName) return Fail("field name missing after ->");
          name = tok_.text;
          Next();
        }
        int index = layout_.FindField(name);
        if (index < 0) return Fail("no field " + name);
        n.op = Op::kField;
        // The node holds a copy of the field's place, so evaluation needs no layout; the same copy
        // goes on the list by which the store later judges whether the tree fits another layout.
        n.field = layout_.fields[static_cast<size_t>(index)];
        fields_used_.emplace_back(name, n.field);
        switch (n.field.type) {
          case kCharacterField:
            n.type = ValueType::kCharacter;
            n.length = n.field.length;
            break;
          case kNumericField:
          case kFloatField:
            n.type = ValueType::kNumeric;
            // The length of the result, not of the field: a numeric field 12 bytes wide still
            // counts 8, and EvalNode takes the bytes to read from n.field.
            n.length = 8;
            break;
          case kDateField:
            n.type = ValueType::kDate;
            n.length = 8;
            break;
          case kLogicalField:
            n.type = ValueType::kLogical;
            n.length = 1;
            break;
          default:
            return Fail("field " + name + " has a type expressions cannot use");
        }
        return Make(std::move(n));
      }
      case Tok::kEnd:
        return Fail("expression ends too early");
      default:
        return Fail("unexpected \"" + tok_.text + "\"");
    }
  }

  std::string_view src_;
  const RecordLayout& layout_;
  size_t pos_ = 0;
  Token tok_;
  std::string error_;
  std::vector<std::pair<std::string, FieldLayout>> fields_used_;
};

// Expressions compiled before, by their text: a table opened again (as the
// program does all the time) compiles its tags' keys once per process. A
// compiled tree depends on the layout only through the fields it names, so
// an entry serves a layout that resolves each of those names to the same
// field at the same place. Trees are never changed once built: contexts on
// any thread share them.
class CompiledExpressions {
 public:
  // Texts match byte for byte, so the same expression in other letter case or spacing is a
  // separate entry. One text may have several trees, for instance when NAME lies at offset 1 in
  // one table and at 11 in another.
  NodePtr Find(std::string_view text, const RecordLayout& layout) {
    std::lock_guard<std::mutex> hold(mutex_);
    auto found = entries_.find(std::string(text));
    if (found == entries_.end()) return nullptr;
    for (const Entry& entry : found->second) {
      if (Serves(entry, layout)) return entry.root;
    }
    return nullptr;
  }

  using FieldsUsed = std::vector<std::pair<std::string, FieldLayout>>;

  // The lock is not held while parsing, so two threads missing the same text may both add a tree;
  // Find then returns the first that serves.
  void Keep(std::string_view text, NodePtr root, FieldsUsed fields_used) {
    std::lock_guard<std::mutex> hold(mutex_);
    // Bounded; a full store starts again rather than keep track of use.
    if (count_ >= kMaxEntries) {
      // Expressions already handed out hold their own reference to their tree, so clearing the
      // store does not disturb them. The count is of trees, not of texts.
      entries_.clear();
      count_ = 0;
    }
    entries_[std::string(text)].push_back(Entry{std::move(root), std::move(fields_used)});
    ++count_;
  }

 private:
  static constexpr size_t kMaxEntries = 1024;
  struct Entry {
    NodePtr root;
    FieldsUsed fields_used;
  };

  // A tree that names no field, such as that of SPACE(5), serves any layout. A field that moved by
  // one byte rules the entry out, as the tree would read the wrong bytes.
  static bool Serves(const Entry& entry, const RecordLayout& layout) {
    for (const auto& [name, used] : entry.fields_used) {
      const int index = layout.FindField(name);
      if (index < 0) return false;
      const FieldLayout& field = layout.fields[static_cast<size_t>(index)];
      if (field.name != used.name || field.type != used.type || field.offset != used.offset ||
          field.length != used.length || field.decimals != used.decimals)
        return false;
    }
    return true;
  }

  std::mutex mutex_;
  std::unordered_map<std::string, std::vector<Entry>> entries_;
  size_t count_ = 0;
};

CompiledExpressions& Compiled() {
  // Built on first use, which C++ guarantees happens once even when several threads arrive
  // together.
  static CompiledExpressions compiled;
  return compiled;
}

// Gives a negative, zero or positive order. False sorts before true. Dates compare as text, which
// is date order for yyyyMMdd, with blank dates first. Text compares by unsigned byte value. With
// `prefix`, "SMITH" against "SM" is equal, but "SM" against "SMITH" is less; without it trailing
// blanks count too.
int CompareValues(const Value& a, const Value& b, bool prefix) {
  switch (a.type) {
    case ValueType::kNumeric:
      return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    case ValueType::kLogical:
      return static_cast<int>(a.logical) - static_cast<int>(b.logical);
    default: {
      std::string_view x = a.text, y = b.text;
      // "=" compares as far as the right side goes, like other xBase engines.
      if (prefix && y.size() < x.size()) x = x.substr(0, y.size());
      int c = x.compare(y);
      return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
  }
}

}  // namespace

// Cuts or pads on the right to exactly `length` bytes. The length must not be negative, as the
// cast would turn it into a huge size.
std::string FitText(std::string text, int length) {
  text.resize(static_cast<size_t>(length), ' ');
  return text;
}

// `record` must reach to the end of the last field the tree names, since the length of the buffer
// is not known here. The lambda evaluates an argument only when called, so each case decides which
// of its arguments are computed at all.
Value EvalNode(const ExpressionNode& n, const char* record, int32_t recno) {
  Value v;
  v.type = n.type;
  const auto arg = [&](size_t i) { return EvalNode(*n.args[i], record, recno); };
  switch (n.op) {
    case Op::kField: {
      std::string_view bytes(record + n.field.offset, static_cast<size_t>(n.field.length));
      switch (n.type) {
        case ValueType::kCharacter:
        case ValueType::kDate:
          v.text.assign(bytes);
          break;
        case ValueType::kNumeric:
          v.number = LeadingNumber(bytes);
          break;
        case ValueType::kLogical: {
          char c = bytes[0];
          // Any other byte, a blank included, reads as false.
          v.logical = c == 'T' || c == 't' || c == 'Y' || c == 'y';
          break;
        }
      }
      break;
    }
    case Op::kText:
      v.text = n.text;
      break;
    case Op::kNumber:
      v.number = n.number;
      break;
    case Op::kLogical:
      v.logical = n.logical;
      break;
    case Op::kConcat:
      // Each part comes back already padded unless it is variable: "AB" in a field of 5 joined
      // with "X" gives "AB   X", while the same field inside RTRIM() gives "ABX".
      v.text = arg(0).text + arg(1).text;
      break;
    case Op::kAdd:
      v.number = arg(0).number + arg(1).number;
      break;
    case Op::kSubtract:
      v.number = arg(0).number - arg(1).number;
      break;
    case Op::kNot:
      v.logical = !arg(0).logical;
      break;
    case Op::kAnd:
      v.logical = arg(0).logical && arg(1).logical;
      break;
    case Op::kOr:
      v.logical = arg(0).logical || arg(1).logical;
      break;
    case Op::kEqual:
    case Op::kExactEqual:
    case Op::kNotEqual:
    case Op::kLess:
    case Op::kLessEqual:
    case Op::kGreater:
    case Op::kGreaterEqual: {
      // Only "=" and "<>" stop at the end of the right side, which keeps them exact opposites;
      // "==" and the ordering operators compare everything.
      const int c = CompareValues(arg(0), arg(1), n.op == Op::kEqual || n.op == Op::kNotEqual);
      switch (n.op) {
        case Op::kEqual:
        case Op::kExactEqual:
          v.logical = c == 0;
          break;
        case Op::kNotEqual:
          v.logical = c != 0;
          break;
        case Op::kLess:
          v.logical = c < 0;
          break;
        case Op::kLessEqual:
          v.logical = c <= 0;
          break;
        case Op::kGreater:
          v.logical = c > 0;
          break;
        default:
          v.logical = c >= 0;
          break;
      }
      break;
    }
    default:
      EvalFunction(n, record, recno, &v);
      break;
  }
  // Holds fixed texts to the width promised at compile time. A variable one keeps its real length
  // so that an enclosing join can place the next part directly after it.
  if (v.type == ValueType::kCharacter && !n.variable) v.text = FitText(std::move(v.text), n.length);
  return v;
}

Expression::Expression() = default;
Expression::~Expression() = default;
// Copies share one tree, which is possible because nothing changes it after compiling.
Expression::Expression(const Expression&) = default;
Expression& Expression::operator=(const Expression&) = default;
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;

// On failure *out keeps what it held before. Failed texts are not stored, so each new try parses
// again.
int Expression::Compile(std::string_view text, const RecordLayout& layout, Expression* out,
                        std::string* error) {
  NodePtr root = Compiled().Find(text, layout);
  if (!root) {
    Parser parser(text, layout);
    root = parser.ParseAll();
    if (!root) {
      if (error) *error = parser.Error().empty() ? "cannot read the expression" : parser.Error();
      return kBadExpression;
    }
    Compiled().Keep(text, root, parser.FieldsUsed());
  }
  out->root_ = std::move(root);
  out->source_.assign(text);
  return kOk;
}

// Before a successful Compile the type is character and the length 0, matching the empty Value
// that Evaluate then returns.
ValueType Expression::Type() const { return root_ ? root_->type : ValueType::kCharacter; }

int Expression::Length() const { return root_ ? root_->length : 0; }

Value Expression::Evaluate(const char* record, int32_t recno) const {
  if (!root_) return Value();
  Value v = EvalNode(*root_, record, recno);
  // Pads what EvalNode left variable: RTRIM(NAME) over a field of 10 holding "SMITH" comes back as
  // 5 bytes and leaves here as 10, so results have the same length for every record.
  if (v.type == ValueType::kCharacter) v.text = FitText(std::move(v.text), root_->length);
  return v;
}

bool Expression::IsTrue(const char* record, int32_t recno) const {
  // An expression that was never compiled lets every record through, as does one that is not
  // logical.
  if (!root_) return true;
  if (root_->type != ValueType::kLogical) return true;
  return EvalNode(*root_, record, recno).logical;
}

}  // namespace skx::xbase
