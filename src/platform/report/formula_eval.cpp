/*
 * Computes the value of a bound formula tree for the context's current row by walking it
 * recursively. Evaluate switches on the node's op: comparisons and arithmetic get both operands
 * evaluated first, while and/or, if and select evaluate just the arguments they need. A null Value
 * stands for missing data as well as for a failed step, so errors travel apart from it, in the
 * string that the calls share. BindFormula has to set the columns before a field node can be
 * evaluated. Aggregates and row functions call Evaluate again from inside callbacks of the
 * context, while another row is current.
 */
#include "platform/report/formula_eval.h"

#include <cmath>

#include "platform/os/cp1252_text.h"
#include "platform/report/formula_functions.h"

namespace skx::report {
namespace {

using Op = FormulaNode::Op;
using Kind = Value::Kind;

// Evaluation goes on after an error, so later ones must not replace the cause. The string has to
// exist and start out empty: text left in it would hide a new error.
void SetError(std::string* error, const std::string& what) {
  if (error->empty()) *error = what;
}

// No value when CompareValues refuses, so two missing values are neither equal nor unequal here.
Value Compare(Op op, const Value& a, const Value& b, std::string* error) {
  int order = 0;
  if (!CompareValues(a, b, &order, error)) return {};
  switch (op) {
    case Op::kEqual:
      return Value::Bool(order == 0);
    case Op::kNotEqual:
      return Value::Bool(order != 0);
    case Op::kLess:
      return Value::Bool(order < 0);
    case Op::kLessEqual:
      return Value::Bool(order <= 0);
    case Op::kGreater:
      return Value::Bool(order > 0);
    default:
      return Value::Bool(order >= 0);
  }
}

Value Arithmetic(Op op, const Value& a, const Value& b, std::string* error) {
  // A missing joined row leaves a blank in a joined text, not a blank line.
  if (op == Op::kConcat) return Value::Text(ValueText(a) + ValueText(b));
  // Tested before the kinds, so a missing value beside a text gives no value rather than an error.
  if (a.IsNull() || b.IsNull()) return {};
  if (op == Op::kAdd && a.kind == Kind::kText && b.kind == Kind::kText)
    return Value::Text(a.text + b.text);
  if (a.kind != Kind::kNumber || b.kind != Kind::kNumber) {
    SetError(error, "a number is required here");
    return {};
  }
  switch (op) {
    case Op::kAdd:
      return Value::Number(a.number + b.number);
    case Op::kSubtract:
      return Value::Number(a.number - b.number);
    case Op::kMultiply:
      return Value::Number(a.number * b.number);
    default:
      // Dividing doubles by zero would give an infinity or NaN that later steps would carry on as
      // a number.
      if (b.number == 0) {
        SetError(error, "division by zero");
        return {};
      }
      return Value::Number(a.number / b.number);
  }
}

// Three-valued and/or: a known false (and) or true (or) decides even beside
// a value that is missing.
Value Logical(Op op, const FormulaNode& node, FormulaContext& context, std::string* error) {
  // The value that settles the result: true for or, false for and. "null and false" passes over
  // the null, meets false and returns false; "null and true" meets no decider and stays without
  // value.
  const bool decider = op == Op::kOr;
  bool unknown = false;
  for (const auto& arg : node.args) {
    const Value v = Evaluate(*arg, context, error);
    if (v.IsNull()) {
      unknown = true;
      continue;
    }
    // Checked only for arguments that are reached: "false and 5" is false without an error, since
    // the loop has returned before the 5.
    if (v.kind != Kind::kBool) {
      SetError(error, "a truth value is required here");
      return {};
    }
    if (v.flag == decider) return Value::Bool(decider);
  }
  return unknown ? Value{} : Value::Bool(!decider);
}

Value ComputeAggregate(const FormulaNode& node, FormulaContext& context, std::string* error);

Value Aggregate(const FormulaNode& node, FormulaContext& context, std::string* error) {
  if (node.args.size() != 1) {
    SetError(error, node.name + " takes one argument");
    return {};
  }
  bool known = false;
  // The pointer is held while the argument is evaluated, and a nested aggregate asks for a slot of
  // its own meanwhile, so a context must keep its slots at fixed addresses.
  Value* slot = context.AggregateSlot(node, &known);
  if (slot == nullptr) return ComputeAggregate(node, context, error);
  if (!known) *slot = ComputeAggregate(node, context, error);
  return *slot;
}

// Missing values are left out of the count as well as the total: 10, null and 20 average 30 / 2 =
// 15. With no values at all, sum and count give 0, while avg, min and max give no value.
Value ComputeAggregate(const FormulaNode& node, FormulaContext& context, std::string* error) {
  double total = 0;
  int count = 0;
  Value best;
  context.ForEachScopeRow([&] {
    const Value v = Evaluate(*node.args[0], context, error);
    if (v.IsNull()) return;
    ++count;
    if (node.name == "count") return;
    if (node.name == "min" || node.name == "max") {
      int order = 0;
      // The first value present is taken without a comparison. A later one must be strictly
      // better, so the earliest of equal values stays; one of another kind sets the error and is
      // passed over.
      if (best.IsNull() ||
          (CompareValues(v, best, &order, error) && (node.name == "min" ? order < 0 : order > 0)))
        best = v;
      return;
    }
    if (v.kind != Kind::kNumber) {
      SetError(error, node.name + " needs numbers");
      return;
    }
    total += v.number;
  });
  if (node.name == "count") return Value::Number(count);
  if (node.name == "min" || node.name == "max") return best;
  if (node.name == "avg") return count == 0 ? Value{} : Value::Number(total / count);
  return Value::Number(total);
}

bool IsReportFunction(const std::string& name) {
  return name == "currentdate" || name == "currenttime" || name == "pagenumber" ||
         name == "totalpages" || name == "previous" || name == "next" || name == "runningsum" ||
         name == "runningcount";
}

// The functions that only the report being laid out can answer.
Value ReportFunction(const FormulaNode& node, FormulaContext& context, std::string* error) {
  const bool rowFunction = node.name == "previous" || node.name == "next" ||
                           node.name == "runningsum" || node.name == "runningcount";
  if (node.args.size() != (rowFunction ? 1u : 0u)) {
    SetError(error, node.name + ": wrong number of arguments");
    return {};
  }
  Value value;
  // The argument is evaluated inside the callback, while the neighbouring row is current. Without
  // such a row the callback does not run and the value stays null, without an error.
  if (node.name == "previous" || node.name == "next") {
    (void)context.AtRow(node.name == "next" ? 1 : -1,
                        [&] { value = Evaluate(*node.args[0], context, error); });
  } else if (node.name == "runningsum" || node.name == "runningcount") {
    (void)context.Running(node, &value, error);
  } else if (!context.ReportValue(node.name, &value)) {
    SetError(error, node.name + " is known only while a report is laid out");
  }
  return value;
}

}  // namespace

// False has two meanings, told apart by the error: a side is missing (untouched) or the kinds
// differ (set). In both cases *order is left as it was.
bool CompareValues(const Value& a, const Value& b, int* order, std::string* error) {
  if (a.IsNull() || b.IsNull()) return false;
  if (a.kind != b.kind) {
    SetError(error, "a number and a text cannot be compared");
    return false;
  }
  switch (a.kind) {
    case Kind::kNumber:
      *order = a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
      return true;
    case Kind::kBool:
      *order = static_cast<int>(a.flag) - static_cast<int>(b.flag);
      return true;
    default: {
      // Compares byte by byte after trimming: "AB  " equals "AB", and "Z" comes before "a".
      const int c = os::TrimRight(a.text).compare(os::TrimRight(b.text));
      *order = c < 0 ? -1 : (c > 0 ? 1 : 0);
      return true;
    }
  }
}

bool BindFormula(Formula* formula, const FieldResolver& resolve, std::string* error) {
  bool ok = true;
  ForEachField(formula->root.get(), [&](FormulaNode& node) {
    node.column = resolve(node.table, node.name);
    // The walk goes on past an unknown field, so the other references are still bound; ok keeps
    // the first message.
    if (node.column < 0 && ok) {
      ok = false;
      if (error != nullptr) *error = "unknown field {" + node.table + "." + node.name + "}";
    }
  });
  return ok;
}

Value Evaluate(const FormulaNode& node, FormulaContext& context, std::string* error) {
  switch (node.op) {
    case Op::kLiteral:
      return node.literal;
    case Op::kField:
      if (node.column < 0) {
        SetError(error, "unbound field {" + node.table + "." + node.name + "}");
        return {};
      }
      return context.Field(node.column);
    case Op::kFormulaRef: {
      Value v;
      // A context that fails for a reason of its own can set the error first; SetError then keeps
      // that one.
      if (!context.FormulaField(node.name, &v, error))
        SetError(error, "unknown formula @" + node.name);
      return v;
    }
    case Op::kNot: {
      const Value v = Evaluate(*node.args[0], context, error);
      if (v.IsNull()) return {};
      if (v.kind != Kind::kBool) {
        SetError(error, "not needs a truth value");
        return {};
      }
      return Value::Bool(!v.flag);
    }
    case Op::kNegate: {
      const Value v = Evaluate(*node.args[0], context, error);
      if (v.IsNull()) return {};
      if (v.kind != Kind::kNumber) {
        SetError(error, "a number is required here");
        return {};
      }
      return Value::Number(-v.number);
    }
    case Op::kAnd:
    case Op::kOr:
      return Logical(node.op, node, context, error);
    case Op::kEqual:
    case Op::kNotEqual:
    case Op::kLess:
    case Op::kLessEqual:
    case Op::kGreater:
    case Op::kGreaterEqual:
      return Compare(node.op, Evaluate(*node.args[0], context, error),
                     Evaluate(*node.args[1], context, error), error);
    case Op::kAdd:
    case Op::kSubtract:
    case Op::kMultiply:
    case Op::kDivide:
    case Op::kConcat:
      return Arithmetic(node.op, Evaluate(*node.args[0], context, error),
                        Evaluate(*node.args[1], context, error), error);
    case Op::kSelect: {
      const Value value = Evaluate(*node.args[0], context, error);
      const bool withDefault = node.literal.IsTrue();
      const size_t cases = node.args.size() - (withDefault ? 1 : 0);
      // With "case 1: a case 2: b default: d" the arguments are value, 1, a, 2, b, d: six, so
      // cases is 5 and c takes 1 and 3. A missing value matches no case and falls to the default.
      for (size_t c = 1; c + 1 < cases; c += 2) {
        int order = 0;
        if (CompareValues(value, Evaluate(*node.args[c], context, error), &order, error) &&
            order == 0)
          return Evaluate(*node.args[c + 1], context, error);
      }
      return withDefault ? Evaluate(*node.args.back(), context, error) : Value{};
    }
    case Op::kIf: {
      const Value condition = Evaluate(*node.args[0], context, error);
      // A condition without value takes the else branch. The other branch is not evaluated, so "if
      // {T.N} = 0 then 0 else 1 / {T.N}" does not divide by zero.
      return Evaluate(*node.args[condition.IsTrue() ? 1 : 2], context, error);
    }
    case Op::kCall: {
      // These two come before the arguments are evaluated, because theirs may have to be evaluated
      // on other rows.
      if (IsAggregate(node.name)) return Aggregate(node, context, error);
      if (IsReportFunction(node.name)) return ReportFunction(node, context, error);
      std::vector<Value> args;
      args.reserve(node.args.size());
      for (const auto& arg : node.args) args.push_back(Evaluate(*arg, context, error));
      Value result;
      std::string why;
      if (!CallFunction(node.name, args, &result, &why)) SetError(error, why);
      return result;
    }
  }
  return {};
}

// A failed formula also answers false, so the caller must look at *error to tell it from a row not
// selected.
bool Selects(const Formula& formula, FormulaContext& context, std::string* error) {
  if (formula.empty()) return true;
  return Evaluate(*formula.root, context, error).IsTrue();
}

}  // namespace skx::report
