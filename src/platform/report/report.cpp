/*
 * Opens a report definition, takes the values a job sets and runs the report. Run has Prepare load
 * the rows and bind the formulas of the report and, by recursion, of its subreports, and then
 * hands everything to LayoutReport. Loading comes before binding because a formula's fields are
 * bound to columns of the loaded tables. The main report's selection is kept parsed in selection_,
 * apart from the definition, so that a job can replace it; a subreport uses the selection in its
 * own definition.
 */
#include "platform/report/report.h"

#include <filesystem>
#include <map>
#include <vector>

#include "platform/os/cp1252_text.h"
#include "platform/os/paths.h"
#include "platform/report/formula_eval.h"
#include "platform/report/report_layout.h"

namespace skx::report {
namespace {

// Every formula of the definition plus the selection, to collect and bind
// their fields in one walk.
template <typename Visit>
void ForEachFormula(ReportDefinition& d, Formula& selection, Visit&& visit) {
  // Visited first because Prepare keeps the first place it meets for a field: one used in both the
  // selection and a band is reported at the selection's line.
  visit(selection);
  for (FormulaField& f : d.formulas) visit(f.formula);
  for (SortKey& k : d.sort) visit(k.key);
  auto band = [&](Band& b) {
    visit(b.suppress);
    for (Element& e : b.elements) {
      visit(e.value);
      visit(e.suppress);
      visit(e.crossRows);
      visit(e.crossColumns);
    }
    // Only the link's source side reads this report's rows. The subreport's own formulas are
    // walked when Prepare reaches its definition.
    for (Subreport& sub : b.subreports)
      for (SubreportLink& link : sub.links) visit(link.from);
  };
  for (Group& g : d.groups) {
    visit(g.key);
    band(g.header);
    band(g.footer);
  }
  band(d.reportHeader);
  band(d.pageHeader);
  for (Band& b : d.details) band(b);
  band(d.pageFooter);
  band(d.reportFooter);
  band(d.noRows);
}

// The id that the selection sets the level's key field to: a comparison
// "{ANY.KEY} = number" (either way round) among the selection's "and"s.
bool FindLevelId(const FormulaNode* node, const std::string& key, double* id) {
  if (node == nullptr) return false;
  // The left side wins: "{A.ID} = 7 and {A.ID} = 8" gives 7. Other operators are not searched,
  // since an equality below an "or" does not have to hold.
  if (node->op == FormulaNode::Op::kAnd)
    return FindLevelId(node->args[0].get(), key, id) || FindLevelId(node->args[1].get(), key, id);
  if (node->op != FormulaNode::Op::kEqual) return false;
  for (int side = 0; side < 2; ++side) {
    const FormulaNode& field = *node->args[side];
    const FormulaNode& value = *node->args[1 - side];
    if (field.op == FormulaNode::Op::kField && field.name == key &&
        value.op == FormulaNode::Op::kLiteral && value.literal.kind == Value::Kind::kNumber) {
      *id = value.literal.number;
      return true;
    }
  }
  return false;
}

bool KnowsAlias(const ReportDefinition& d, const std::string& alias) {
  for (const TableSource& s : d.sources)
    if (s.alias == alias) return true;
  return false;
}

// Reads the rows of a definition (with the extra fields that subreports'
// links need), binds its formulas, then does the same for its subreports.
// The level's ids pass down to the subreports; *budget is the number of
// rows all of them may still load.
bool Prepare(ReportDefinition& d, Formula& selection, const std::string& dataFolder,
             LevelChoice level, const std::vector<FieldUse>& extra, ReportRows* rows,
             SubreportData* subs, size_t* budget, std::string* error) {
  std::map<std::string, FieldUse> uses;  // each field with the first line naming it
  ForEachFormula(d, selection, [&](Formula& f) {
    ForEachField(f.root.get(), [&](FormulaNode& node) {
      const std::string name = node.table + "." + node.name;
      uses.emplace(name, FieldUse{name, f.line, f.file});
    });
  });
  // emplace leaves a field that a formula already names at that formula's place; only fields new
  // to the map take the link's.
  for (const FieldUse& use : extra) uses.emplace(use.name, use);
  std::vector<FieldUse> fields;
  for (const auto& [name, use] : uses) fields.push_back(use);
  for (const TableSource& s : d.sources) {
    double id = 0;
    // level is this call's own copy, so an id found here replaces an inherited one for this report
    // and those below it, but not for the caller or sibling subreports.
    if (!s.levelKey.empty() && FindLevelId(selection.root.get(), s.levelKey, &id))
      level[s.levelKey] = id;
  }
  // The loader refuses more than *budget rows, so the subtraction that follows cannot wrap below
  // zero.
  if (!LoadReportRows(d.path, dataFolder, d.sources, fields, level, rows, error, *budget))
    return false;
  *budget -= rows->rows.size();
  bool bound = true;
  ForEachFormula(d, selection, [&](Formula& f) {
    // The walk cannot be stopped from inside; the flag skips the remaining formulas and so keeps
    // the first error.
    if (bound) {
      bound = BindFormula(
          &f, [&](const std::string& t, const std::string& n) { return rows->Column(t, n); },
          error);
      if (!bound) *error = FormulaPlace(d, f) + *error;
    }
  });
  if (!bound) return false;
  ForEachSubreport(d, [&](Subreport& sub) {
    if (!bound) return;
    ReportDefinition& child = *sub.definition;
    std::vector<FieldUse> linked;
    for (const SubreportLink& link : sub.links) {
      if (!KnowsAlias(child, link.alias)) {
        *error = sub.file + ":" + std::to_string(sub.line) + ": the subreport reads no table " +
                 link.alias;
        bound = false;
        return;
      }
      // A missing field is named in the subreport's file, at its first table.
      linked.push_back(child.path == d.path
                           ? FieldUse{link.alias + "." + link.field, sub.line, sub.file}
                           : FieldUse{link.alias + "." + link.field, child.sources[0].line,
                                      child.sources[0].file});
    }
    // The key is the subreport's address, so the definition must not move its subreports while the
    // map is in use. The reference also has to survive the entries that the recursion adds.
    SubreportRows& data = (*subs)[&sub];
    // The budget is shared: with 1000 rows allowed and 600 loaded by the parent, its subreports
    // have 400 left between them.
    bound =
        Prepare(child, child.selection, dataFolder, level, linked, &data.rows, subs, budget, error);
    if (!bound) return;
    // Looked up only now, as the child's columns exist once its tables are loaded; the entries
    // follow the order of sub.links.
    for (const SubreportLink& link : sub.links)
      data.linkColumns.push_back(data.rows.Column(link.alias, link.field));
  });
  return bound;
}

// Gives the formula fields of that name in the subreports the value too.
bool SetValueInSubreports(ReportDefinition& d, const std::string& name, const Value& value) {
  bool found = false;
  ForEachSubreport(d, [&](Subreport& sub) {
    for (FormulaField& f : sub.definition->formulas) {
      if (!os::SameTextAscii(f.name, name)) continue;
      f.fromJob = true;
      f.literal = value;
      found = true;
    }
    // The recursive call stands left of the "||" so that it still runs after a match was found.
    found = SetValueInSubreports(*sub.definition, name, value) || found;
  });
  return found;
}
}  // namespace

std::unique_ptr<Report> Report::Open(const std::string& path, std::string* error) {
  std::error_code failed;
  // The error_code overload reports a failed check without throwing, so a path that cannot be
  // examined also counts as not found.
  if (path.empty() || !std::filesystem::is_regular_file(os::NativePath(path), failed)) {
    *error = "Report File not found: " + path;
    return nullptr;
  }
  std::unique_ptr<Report> report(new Report());
  if (!ReadReportDefinition(path, &report->definition_, error)) return nullptr;
  std::string why;
  if (!ParseFormula(report->definition_.selection.source, &report->selection_, &why)) {
    *error = why;
    return nullptr;
  }
  // The selection is parsed anew from its source, so its place is carried over for Prepare, which
  // notes it with the fields the selection names.
  report->selection_.line = report->definition_.selection.line;
  report->selection_.file = report->definition_.selection.file;
  return report;
}

bool Report::SetSelectionFormula(const std::string& text, std::string* error) {
  // Parsed into a local and moved in only after the checks, which leaves selection_ untouched on
  // failure. A field missing from a known table shows up only in Run.
  Formula formula;
  if (!ParseFormula(text, &formula, error)) return false;
  bool known = true;
  ForEachField(formula.root.get(), [&](FormulaNode& node) {
    if (known && !KnowsAlias(definition_, node.table)) {
      known = false;
      *error = "the report reads no table " + node.table;
    }
  });
  if (!known) return false;
  selection_ = std::move(formula);
  return true;
}

bool Report::SetFormulaValue(const std::string& name, const std::string& value) {
  // Runs before the loop below, which returns at its first match. The main report sets one field
  // of that name, the subreports all that match.
  bool found = SetValueInSubreports(definition_, name, LiteralValue(value));
  for (FormulaField& f : definition_.formulas) {
    if (!os::SameTextAscii(f.name, name)) continue;
    f.fromJob = true;
    f.literal = LiteralValue(value);
    return true;
  }
  return found;
}

bool Report::Run(const std::string& dataFolder, std::string* error) {
  // Rows and subreport data last for one run; each run reads the tables again with no inherited
  // level ids and the full row budget.
  ReportRows rows;
  SubreportData subs;
  size_t budget = kMaxReportRows;
  if (!Prepare(definition_, selection_, dataFolder, {}, {}, &rows, &subs, &budget, error))
    return false;
  return LayoutReport(definition_, selection_, rows, &subs, &document_, error);
}

}  // namespace skx::report
