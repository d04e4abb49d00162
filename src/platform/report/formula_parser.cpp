/*
 * Turns a formula's text into a tree in one pass. Each level of precedence has a method that calls
 * the next tighter one, from Or down to Primary, which calls Or again for nested parts. They share
 * the position and the first error; after a failure they still return a node, so callers need no
 * null checks, and ParseAll discards the tree. Depth is bounded twice: Descent limits the
 * recursion while parsing, Adopt the height of the tree. Function names and fields are not looked
 * up here, so an unknown one shows only at evaluation or binding.
 */
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "platform/os/cp1252.h"
#include "platform/os/cp1252_text.h"
#include "platform/report/formula.h"

namespace skx::report {
namespace {

using Node = FormulaNode;
using NodePtr = std::unique_ptr<FormulaNode>;

// Recursive descent over the text; the first error stops the parse.
class Parser {
 public:
  // Keeps a view, not a copy: the text must outlive the parser.
  explicit Parser(std::string_view text) : text_(text) {}

  NodePtr ParseAll(std::string* error) {
    NodePtr root = Or();
    SkipBlanks();
    // Or stops at the first thing it cannot use, so what is left is an error: "1 2" fails at
    // position 3.
    if (error_.empty() && pos_ < text_.size()) Fail("unexpected text");
    if (!error_.empty()) {
      *error = error_;
      return nullptr;
    }
    return root;
  }

 private:
  void Fail(const std::string& what) {
    // The position counts from 1. Callers further up may fail as well while the parse unwinds, and
    // the first message is the one nearest the cause.
    if (error_.empty()) error_ = what + " at position " + std::to_string(pos_ + 1);
  }
  void SkipBlanks() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  bool IsWordChar(char c) const { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
  // A keyword (any case) that is not the start of a longer word.
  bool Keyword(std::string_view word, bool take = true) {
    SkipBlanks();
    if (text_.size() - pos_ < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
      // Only the formula's side is lowered, so word must be given in lower case.
      if (std::tolower(static_cast<unsigned char>(text_[pos_ + i])) != word[i]) return false;
    }
    // Keeps "orders" from being read as "or" followed by "ders".
    if (pos_ + word.size() < text_.size() && IsWordChar(text_[pos_ + word.size()])) return false;
    if (take) pos_ += word.size();
    return true;
  }
  // Matches a mere prefix: asked for "<", it also accepts the start of "<=". Callers must try the
  // longer symbol first.
  bool Symbol(std::string_view symbol) {
    SkipBlanks();
    if (text_.substr(pos_, symbol.size()) != symbol) return false;
    pos_ += symbol.size();
    return true;
  }
  void Expect(std::string_view symbol) {
    if (!Symbol(symbol)) Fail("expected '" + std::string(symbol) + "'");
  }
  NodePtr Make(Node::Op op, NodePtr a = nullptr, NodePtr b = nullptr) {
    auto node = std::make_unique<Node>();
    node->op = op;
    if (a) Adopt(node.get(), std::move(a));
    if (b) Adopt(node.get(), std::move(b));
    return node;
  }
  // A long chain "1 + 1 + ... + 1" nests as deeply as parentheses do.
  void Adopt(Node* node, NodePtr child) {
    // A leaf has depth 1, so in "1 + 1 + 1" the inner sum has 2 and the outer 3. Chains grow this
    // way without any recursion in the parser, which is why Descent alone is not enough.
    node->depth = std::max(node->depth, child->depth + 1);
    // A tree is one level higher than its operators nest: its leaves.
    if (node->depth > kMaxFormulaNesting + 1) TooDeep();
    node->args.push_back(std::move(child));
  }
  void TooDeep() {
    Fail("formula nested more than " + std::to_string(kMaxFormulaNesting) + " deep");
  }

  // Counts how deep the formula nests while the parser descends: a level
  // for each parenthesis, function call, if, select, not and minus sign.
  struct Descent {
    // Counts the level even when it is one too many, since the destructor takes it off in either
    // case. Whoever creates a Descent must then ask tooDeep and return without going further down.
    explicit Descent(Parser* p) : parser(p) {
      if (++parser->nesting_ > kMaxFormulaNesting) parser->TooDeep();
    }
    ~Descent() { --parser->nesting_; }
    // A copy would take the same level off twice.
    Descent(const Descent&) = delete;
    Descent& operator=(const Descent&) = delete;
    bool tooDeep() const { return parser->nesting_ > kMaxFormulaNesting; }
    Parser* parser;
  };

  // The loop groups from the left: "a or b or c" becomes (a or b) or c. The test of error_ here
  // and in the other loops ends the parse soon after a failure.
  NodePtr Or() {
    NodePtr left = And();
    while (error_.empty() && Keyword("or")) left = Make(Node::Op::kOr, std::move(left), And());
    return left;
  }
  NodePtr And() {
    NodePtr left = Not();
    while (error_.empty() && Keyword("and")) left = Make(Node::Op::kAnd, std::move(left), Not());
    return left;
  }
  NodePtr Not() {
    if (!Keyword("not")) return Comparison();
    const Descent descent(this);
    if (descent.tooDeep()) return Make(Node::Op::kLiteral);
    // The operand is a whole comparison or another not, so "not a = b" means not (a = b).
    return Make(Node::Op::kNot, Not());
  }
  NodePtr Comparison() {
    NodePtr left = Additive();
    // Symbols of two characters come first; otherwise "<=" would match "<" and leave a stray "=".
    static const struct {
      const char* symbol;
      Node::Op op;
    } kOps[] = {{"<>", Node::Op::kNotEqual},     {"<=", Node::Op::kLessEqual},
                {">=", Node::Op::kGreaterEqual}, {"=", Node::Op::kEqual},
                {"<", Node::Op::kLess},          {">", Node::Op::kGreater}};
    while (error_.empty()) {
      bool matched = false;
      for (const auto& op : kOps) {
        if (Symbol(op.symbol)) {
          left = Make(op.op, std::move(left), Additive());
          matched = true;
          break;
        }
      }
      if (!matched) break;
    }
    return left;
  }
  // +, - and & share one level, grouped from the left: 10 - 4 - 3 is 3, and "a" & 1 + 2 is ("a" &
  // 1) + 2, which fails at evaluation because a text meets a number.
  NodePtr Additive() {
    NodePtr left = Multiplicative();
    while (error_.empty()) {
      if (Symbol("+"))
        left = Make(Node::Op::kAdd, std::move(left), Multiplicative());
      else if (Symbol("-"))
        left = Make(Node::Op::kSubtract, std::move(left), Multiplicative());
      else if (Symbol("&"))
        left = Make(Node::Op::kConcat, std::move(left), Multiplicative());
      else
        break;
    }
    return left;
  }
  NodePtr Multiplicative() {
    NodePtr left = Unary();
    while (error_.empty()) {
      if (Symbol("*"))
        left = Make(Node::Op::kMultiply, std::move(left), Unary());
      else if (Symbol("/"))
        left = Make(Node::Op::kDivide, std::move(left), Unary());
      else
        break;
    }
    return left;
  }
  NodePtr Unary() {
    if (!Symbol("-")) return Primary();
    const Descent descent(this);
    if (descent.tooDeep()) return Make(Node::Op::kLiteral);
    // Binds tighter than * and /: -2 * 3 is (-2) * 3.
    return Make(Node::Op::kNegate, Unary());
  }

  NodePtr Primary() {
    SkipBlanks();
    if (pos_ >= text_.size()) {
      Fail("formula ends too early");
      return Make(Node::Op::kLiteral);
    }
    const char c = text_[pos_];
    // A parenthesis, a function call, if and select each nest a level.
    const bool nests = c == '(' || (std::isalpha(static_cast<unsigned char>(c)) &&
                                    !Keyword("true", false) && !Keyword("false", false));
    // Optional, so that numbers, texts, references and true/false cost no level; when set, it
    // holds its level until Primary returns.
    std::optional<Descent> descent;
    if (nests) descent.emplace(this);
    if (descent && descent->tooDeep()) return Make(Node::Op::kLiteral);
    if (c == '(') {
      ++pos_;
      NodePtr inner = Or();
      Expect(")");
      // Parentheses leave no node behind, so only the Descent counts them.
      return inner;
    }
    if (c == '{') return Reference();
    if (c == '\'' || c == '"') return Text(c);
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') return Number();
    if (Keyword("select")) {
      // select VALUE case V: R ... [default: R]
      NodePtr node = Make(Node::Op::kSelect, Or());
      while (error_.empty() && Keyword("case")) {
        Adopt(node.get(), Or());
        Expect(":");
        Adopt(node.get(), Or());
      }
      if (error_.empty() && Keyword("default")) {
        Expect(":");
        Adopt(node.get(), Or());
        node->literal = Value::Bool(true);  // the last argument is the default
      }
      // The value and one case pair make three arguments; a select with just a default has two and
      // is refused.
      if (node->args.size() < 3 && error_.empty()) Fail("select needs a case");
      return node;
    }
    if (Keyword("if")) {
      // Evaluate relies on this order: condition, then, else. The else part is required.
      NodePtr node = Make(Node::Op::kIf, Or());
      if (!Keyword("then")) Fail("expected 'then'");
      Adopt(node.get(), Or());
      if (!Keyword("else")) Fail("expected 'else'");
      Adopt(node.get(), Or());
      return node;
    }
    for (const bool truth : {true, false}) {
      if (Keyword(truth ? "true" : "false")) {
        NodePtr node = Make(Node::Op::kLiteral);
        node->literal = Value::Bool(truth);
        return node;
      }
    }
    // Comes after the keywords, so select, if, true and false cannot name functions.
    if (std::isalpha(static_cast<unsigned char>(c))) return Call();
    Fail("unexpected character");
    return Make(Node::Op::kLiteral);
  }

  NodePtr Reference() {
    ++pos_;  // '{'
    const bool formula = pos_ < text_.size() && text_[pos_] == '@';
    if (formula) ++pos_;
    const size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != '}') ++pos_;
    if (pos_ >= text_.size()) {
      Fail("reference without '}'");
      return Make(Node::Op::kLiteral);
    }
    const std::string inner(os::Trim(text_.substr(start, pos_ - start)));
    ++pos_;  // '}'
    if (formula) {
      NodePtr node = Make(Node::Op::kFormulaRef);
      // Lower case is what FormulaContext::FormulaField expects.
      node->name = os::LowerCase1252(inner);
      if (inner.empty()) Fail("formula reference without a name");
      return node;
    }
    // The first dot divides: {A.B.C} is field B.C of table A. Names may hold blanks, since
    // everything up to the brace is taken.
    const size_t dot = inner.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == inner.size()) {
      Fail("field reference is not {TABLE.FIELD}");
      return Make(Node::Op::kLiteral);
    }
    NodePtr node = Make(Node::Op::kField);
    node->table = os::UpperCase1252(os::Trim(inner.substr(0, dot)));
    node->name = os::UpperCase1252(os::Trim(inner.substr(dot + 1)));
    return node;
  }

  NodePtr Text(char quote) {
    ++pos_;
    std::string value;
    while (true) {
      if (pos_ >= text_.size()) {
        Fail("text without its closing quote");
        break;
      }
      if (text_[pos_] == quote) {
        // A doubled quote adds one and the text goes on: 'it''s' gives it's. The other kind of
        // quote needs no doubling.
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == quote) {
          value += quote;
          pos_ += 2;
          continue;
        }
        ++pos_;
        break;
      }
      value += text_[pos_++];
    }
    NodePtr node = Make(Node::Op::kLiteral);
    node->literal = Value::Text(std::move(value));
    return node;
  }

  NodePtr Number() {
    const size_t start = pos_;
    while (pos_ < text_.size() &&
           (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '.'))
      ++pos_;
    const std::string digits(text_.substr(start, pos_ - start));
    // Two different places for the first and last dot mean more than one dot, as in 1.2.3. Both
    // "5." and ".5" pass; there is no exponent, so "1e5" stops after the 1.
    if (digits == "." || digits.find('.') != digits.rfind('.')) Fail("malformed number");
    NodePtr node = Make(Node::Op::kLiteral);
    node->literal = Value::Number(std::strtod(digits.c_str(), nullptr));
    return node;
  }

  NodePtr Call() {
    const size_t start = pos_;
    while (pos_ < text_.size() && IsWordChar(text_[pos_])) ++pos_;
    NodePtr node = Make(Node::Op::kCall);
    node->name = os::LowerCase1252(text_.substr(start, pos_ - start));
    if (!Symbol("(")) {
      Fail("unknown word '" + node->name + "'");
      return node;
    }
    // An empty list is allowed, but a comma must be followed by an argument: in "f(1,)" Primary
    // meets the parenthesis and fails.
    if (!Symbol(")")) {
      do {
        Adopt(node.get(), Or());
      } while (error_.empty() && Symbol(","));
      Expect(")");
    }
    return node;
  }

  std::string_view text_;
  // Never moves past text_.size(), which Keyword's subtraction and Symbol's substr depend on.
  size_t pos_ = 0;
  int nesting_ = 0;
  std::string error_;
};

}  // namespace

bool ParseFormula(std::string_view text, Formula* formula, std::string* error) {
  formula->source = std::string(text);
  // Dropped first, so that a failed parse does not leave the tree of an earlier text beside the
  // new source.
  formula->root.reset();
  if (os::Trim(text, " \t\r\n").empty()) return true;
  std::string why;
  // Tested before any parsing; a blank text of any length has already been accepted as the empty
  // formula.
  if (text.size() > kMaxFormulaLength) {
    if (error != nullptr)
      *error = "formula longer than " + std::to_string(kMaxFormulaLength) + " characters";
    return false;
  }
  formula->root = Parser(text).ParseAll(&why);
  // After a failure the formula is empty(), which Selects takes as selecting every row, so callers
  // must act on the false.
  if (formula->root == nullptr) {
    if (error != nullptr) *error = why;
    return false;
  }
  return true;
}

}  // namespace skx::report
