// Report formulas: record selection formulas and formula fields, parsed
// into a tree once and evaluated per row.
//
// The language: integer and decimal numbers; texts in single or double
// quotes (a doubled quote stands for one); true/false; field references
// {TABLE.FIELD} (the table by its name or alias, any letter case) and
// references to the report's formula fields {@Name}; operators, loosest
// first: or; and; not; = <> < <= > >=; + - & (& joins as texts); * /;
// unary minus; if ... then ... else ...; select VALUE case V1: R1 case V2:
// R2 ... default: R; and the functions of formula_functions.h.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/formula_value.h"

namespace skx::report {

struct FormulaNode {
  enum class Op {
    kLiteral,
    kField,
    kFormulaRef,
    kNot,
    kNegate,
    kAnd,
    kOr,
    kEqual,
    kNotEqual,
    kLess,
    kLessEqual,
    kGreater,
    kGreaterEqual,
    kAdd,
    kSubtract,
    kMultiply,
    kDivide,
    kConcat,
    kIf,
    kSelect,  // args: value, then case value and result pairs, then the default if any
    kCall,
  };
  Op op = Op::kLiteral;
  Value literal;
  std::string table;  // kField: upper case
  std::string name;   // kField: the field, upper case; kFormulaRef, kCall: lower case
  int column = -1;    // kField: set when the formula is bound to a row layout
  int depth = 1;      // levels of the tree below and including this node
  std::vector<std::unique_ptr<FormulaNode>> args;
};

// Bounds that keep parsing, evaluating and freeing a formula off the end of
// the stack: its text's length and its tree's depth.
inline constexpr size_t kMaxFormulaLength = 65536;
inline constexpr int kMaxFormulaNesting = 200;

struct Formula {
  std::string source;
  int line = 0;                       // of the definition file; 0 for a formula from outside it
  std::string file;                   // the file holding the line, when not the report's own
  std::unique_ptr<FormulaNode> root;  // null for an empty formula
  bool empty() const { return root == nullptr; }
};

// Parses the text; false with *error (what and where) when it is not a
// formula. An empty or blank text is the empty formula.
[[nodiscard]] bool ParseFormula(std::string_view text, Formula* formula, std::string* error);

// Calls visit for every field reference of the tree.
template <typename Visit>
void ForEachField(FormulaNode* node, Visit&& visit) {
  if (node == nullptr) return;
  if (node->op == FormulaNode::Op::kField) visit(*node);
  for (auto& arg : node->args) ForEachField(arg.get(), visit);
}

}  // namespace skx::report
