/*
 * Checks the formula engine end to end against one made-up joined row, with no database or layout
 * behind it. A formula text is parsed, its field names are bound to column numbers through a
 * resolver, and the bound tree is then evaluated against the same row, which supplies values by
 * those numbers. Parsing and binding have to come before evaluation, and the row that resolved the
 * names must be the one that is read. Selection formulas end in a yes or no, layout expressions in
 * a text, and failures in an error string. Literal values from a job take a separate path that
 * involves no parsing and no row.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/report/formula.h"
#include "platform/report/formula_eval.h"

namespace skx::report {
namespace {

// One joined row: "TABLE.FIELD" to the field's bytes as the table holds
// them (C fields blank padded), numbers as numbers. A table named in
// `missing` has no joined row: its fields have no value.
class RowContext : public FormulaContext {
 public:
  // Splits the map into two parallel vectors, so an index into names_ is also the index of its
  // value. That index is the column number the engine gets from Resolve and hands back to Field.
  RowContext(std::map<std::string, Value> fields, std::vector<std::string> missing = {})
      : missing_(std::move(missing)) {
    for (auto& [name, value] : fields) {
      names_.push_back(name);
      values_.push_back(value);
    }
  }
  // The resolver used for binding: the index of "TABLE.FIELD", or -1 when the row has no such
  // field. The comparison is exact, so a case such as {evt.evt_ID} matches only because the names
  // reach this point in upper case.
  int Resolve(const std::string& table, const std::string& field) const {
    for (size_t i = 0; i < names_.size(); ++i)
      if (names_[i] == table + "." + field) return static_cast<int>(i);
    return -1;
  }
  // Expects a column that Resolve returned, as the index is not checked. A missing table is
  // recognised by the name's part before the dot, so PCT.PCT_TYPE and PCT.PCT_GENDER both yield an
  // empty Value when "PCT" is listed.
  Value Field(int column) override {
    const std::string table = names_[column].substr(0, names_[column].find('.'));
    for (const auto& m : missing_)
      if (m == table) return {};
    return values_[column];
  }
  // Knows a single named formula. The name arrives without its @ and in lower case, so
  // {@MessageLine1} is found here as "messageline1"; false tells the engine that the name is
  // unknown.
  bool FormulaField(const std::string& name, Value* value, std::string*) override {
    if (name != "messageline1") return false;
    *value = Value::Text("Men's Free");
    return true;
  }
  // Stands in for the rows that an aggregate runs over. Each step overwrites PRF_POINTS in place
  // before calling visit, so reading the field during the visit gives that step's number: sum
  // 4000, count 3, max 2000, min 950. The row must hold PRF.PRF_POINTS, and the field keeps the
  // last number, 950, afterwards.
  void ForEachScopeRow(const std::function<void()>& visit) override {
    for (double points : {1050.0, 2000.0, 950.0}) {
      values_[Resolve("PRF", "PRF_POINTS")] = Value::Number(points);
      visit();
    }
  }

 private:
  // Parallel to values_: both are filled together and must stay the same length and order, since
  // bound formulas refer to them by index.
  std::vector<std::string> names_;
  std::vector<Value> values_;
  std::vector<std::string> missing_;
};

// Parse, bind and evaluate in one step. EXPECT is used because gtest's ASSERT macros need a
// function returning void; a failure here is recorded with the formula's text and the test goes
// on.
Value EvaluateOn(const std::string& text, RowContext& row, std::string* error) {
  Formula formula;
  EXPECT_TRUE(ParseFormula(text, &formula, error)) << text << ": " << *error;
  EXPECT_TRUE(BindFormula(
      &formula, [&](const std::string& t, const std::string& f) { return row.Resolve(t, f); },
      error))
      << text << ": " << *error;
  return Evaluate(*formula.root, row, error);
}

// A row of a segment's entry joined with its person, category, event,
// schedule, panel and bests, its texts blank padded as the tables hold them.
std::map<std::string, Value> EntryRow() {
  auto n = [](double v) { return Value::Number(v); };
  auto t = [](const char* v) { return Value::Text(v); };
  return {
      {"PAR.CAT_ID", n(1)},       {"PAR.PAR_STAT", t("A")},
      {"PAR.PAR_GROUP", t("b ")}, {"PAR.PAR_TPLACE", n(2)},
      {"EVT.EVT_ID", n(7)},       {"SCP.SCP_ID", n(12)},
      {"SCP.SCP_GROUP", t("b")},  {"CAT.CAT_ID", n(1)},
      {"PRF.PRF_STNUM", n(3)},    {"PRF.PRF_PLACE", n(0)},
      {"PRF.PRF_STAT", t("I")},   {"PRF.PRF_POINTS", n(0)},
      {"PPRF.PRF_STNUM", n(3)},   {"JPS.SCP_ID", n(12)},
      {"JPS.JPS_SORT", t("C")},   {"TTM.PAR_STAT", t(" ")},
      {"TIM.TIM_GROUP", t("a")},  {"TIM_1.TIM_GROUP", t("c")},
      {"BST.BST_CATTYP", t("S")}, {"BST.PCT_WSRANK", n(14)},
      {"BST.BST_1PBSCR", n(0)},   {"BST.BST_2PBSCR", n(0)},
      {"BST.BST_3PBSCR", n(0)},   {"BST.BST_4PBSCR", n(20115)},
      {"PCT.PCT_GENDER", t("M")}, {"PCT.PCT_REGNUM", t("        ")},
      {"PCT.PCT_TYPE", t("PER")}, {"PCT.PCT_AFUNCT", t("JDG")},
      {"PCT.PCT_PPCTID", n(0)},   {"OPE.OPE_TYPE", t("8")},
      {"JES.JES_PLACE", n(4)},    {"POAC.PRF_STNUM", n(3)},
      {"JE4.SCP_ID", n(12)},      {"JE4.JE4_PLACE", n(0)},
      {"CTE.CTE_STAT", t("A")},   {"CTE.CTE_TPLACE", n(1)},
      {"TEC.TEC_ID", n(2)},       {"JEV.SCP_ID", n(12)},
      {"JEV.JEV_PLACE", n(5)},
  };
}

// Every shape of selection formula the results program writes, on one row
// (ids filled in as it fills them). Expected: 1 selected, 0 not selected.
TEST(Formula, SelectionFormulasOfTheResultsProgram) {
  // Ids in the formulas match EntryRow, so a case turns on its other conditions. For example
  // JPS_SORT is 'C', which lies between '5' and 'L' as text and is found at position 3 of
  // "ABCDEFGHIJKLMN", so both of those formulas select the row.
  const struct {
    const char* formula;
    bool selected;
  } cases[] = {
      {"({PAR.CAT_ID} = 1) and ({PAR.PAR_STAT} <> 'W')", true},
      {"({evt.evt_ID} = 7) and ({PAR.PAR_STAT} <> 'W')", true},
      {"({EVT.EVT_ID} = 7 )", true},
      {"({EVT.EVT_ID} = 8) ", false},
      // A blank-padded group equals the segment's group without the blank.
      {"({SCP.SCP_ID} = 12) and ({PAR.par_stat} <> 'W') and ({PAR.par_group} = {SCP.scp_group})",
       true},
      {"({CAT.CAT_ID} = 1) and ({PAR.PAR_STAT} <> 'W')", true},
      {"({EVT.EVT_ID} = 7) and ({PCT.PCT_PPCTID} <> 0)", false},
      {"({PJS.SCP_ID} = 12)", false},  // no such table: see UnknownFields
      {"({SCP.SCP_ID} = 12) and ({PRF.PRF_STNUM} >0)", true},
      {"({SCP.SCP_ID} = 12 ) and ({TTM.PAR_STAT} <> 'R')", true},  // blank status
      {"({PPRF.PRF_STNUM} > 0) and ({JPS.SCP_ID} = 12) and ({JPS.JPS_SORT} = 'Z')", false},
      {"({PPRF.PRF_STNUM} > 0) and ({JPS.SCP_ID} = 12) and ({JPS.JPS_SORT} >= '5') and "
       "({JPS.JPS_SORT} <= 'L')",
       true},
      {"({SCP.SCP_ID} = 12 ) and ({PAR.PAR_STAT} <> 'W') and ({PAR.PAR_STAT} <> 'Q')", true},
      {"({SCP.SCP_ID} = 12 ) and (({PRF.PRF_PLACE} > 0) or (({PRF.PRF_STAT} = 'I')))", true},
      {"({SCP.SCP_ID} = 12 ) and ({PRF.PRF_PLACE} > 0)", false},
      {"({PAR.CAT_ID} = 1) and ({PAR.PAR_STAT} <> 'D') and ({PAR.PAR_STAT} <> 'U') and "
       "({PAR.PAR_STAT} <> 'W')",
       true},
      {"({CAT.CAT_ID} = 1) and ({BST.BST_CATTYP} = 'S') and ({BST.PCT_WSRANK} > 0) and "
       "({PCT.PCT_GENDER} = 'M')",
       true},
      {"({CAT.CAT_ID} = 1) and ({TIM_1.TIM_GROUP} <> 'c')", false},  // an alias of TIM
      {"({CAT.CAT_ID} = 1 ) and ({PAR.PAR_STAT} <> 'W') and ({PAR.PAR_STAT} <> 'R') and "
       "({PAR.PAR_TPLACE} <= 3)",
       true},
      {"({PAR.PAR_STAT} = 'A') and ({CAT.CAT_ID} = 1 ) and ({PAR.PAR_TPLACE} < 4) and "
       "({PAR.PAR_TPLACE} > 0)",
       true},
      {"({SCP.SCP_ID} = 12 ) and ({TIM.TIM_GROUP} <> 'c') and ({TTM.PAR_STAT} <> 'R')", true},
      // A blank registration number equals "" however wide the field is.
      {"({PCT.PCT_REGNUM} <> \"\") and (({PCT.PCT_TYPE} = \"PER\") or ({PCT.PCT_TYPE} = "
       "\"COU\")) and ({PCT.PCT_AFUNCT} = \"JDG\")",
       false},
      {"({PCT.PCT_REGNUM} = \"\") and ({PCT.PCT_TYPE} = \"PER\") and ({PCT.PCT_AFUNCT} = "
       "\"JDG\") and ({OPE.OPE_TYPE} = \"8\")",
       true},
      {"({PAR.CAT_ID} = 1) and ({PAR.PAR_STAT} <> 'W') and (({BST.BST_1PBSCR} > 0) or "
       "({BST.BST_2PBSCR} > 0) or ({BST.BST_3PBSCR} > 0) or ({BST.BST_4PBSCR} > 0))",
       true},
      {"({SCP.SCP_ID} = 12) and (instr(\"ABCDEFGHIJKLMN\",{JPS.JPS_SORT}) <> 0 )", true},
      {"({SCP.SCP_ID} = 12 ) and ({JES.JES_PLACE} > 0)", true},
      {"({SCP.SCP_ID} = 12) and ({POAC.PRF_STNUM} >0)", true},
      {"({JEV.SCP_ID} = 12 ) and ({JEV.JEV_PLACE} > 0)", true},
      {"({JE4.SCP_ID} = 12 ) and ({JE4.JE4_PLACE} > 0)", false},
      {"({SCP.SCP_ID} = 12) and ({PPRF.PRF_STNUM} = 3)", true},
      {"({PPRF.PRF_STNUM} = 4) and ({JPS.SCP_ID} = 12) and ({JPS.JPS_SORT} = 'Z')", false},
      {"({SCP.SCP_ID} = 12) and ({CTE.CTE_STAT} <> 'W')", true},
      {"({TEC.TEC_ID} = 2)", true},
      {"({CTE.CTE_STAT} = 'A') and ({SCP.SCP_ID} = 12 ) and ({CTE.CTE_TPLACE} < 4) and "
       "({CTE.CTE_TPLACE} > 0)",
       true},
      {"({EVT.EVT_ID} = 7) and ({SCP.SCP_ID} = 12)", true},
      {"({CAT.CAT_ID} = 1) and ({EVT.EVT_ID} = 7)", true},
  };
  for (const auto& c : cases) {
    RowContext row(EntryRow());
    Formula formula;
    std::string error;
    ASSERT_TRUE(ParseFormula(c.formula, &formula, &error)) << c.formula << ": " << error;
    const bool bound = BindFormula(
        &formula, [&](const std::string& t, const std::string& f) { return row.Resolve(t, f); },
        &error);
    // A formula naming a field the row lacks may fail to bind, and then counts as selecting
    // nothing. {PJS.SCP_ID} is the one such case; a binding failure in a formula expected to
    // select is reported.
    if (!bound) {
      EXPECT_FALSE(c.selected) << c.formula;
      continue;
    }
    EXPECT_EQ(Selects(formula, row, &error), c.selected) << c.formula;
    // Not selecting a row must be a plain decision, so the error has to stay empty for the false
    // cases too.
    EXPECT_EQ(error, "") << c.formula;
  }
}

// An entry whose joined person row is missing has no values there: a
// condition on them selects nothing, but a decided "or" still selects, and
// isnull sees the gap.
TEST(Formula, MissingJoinedRowsHaveNoValue) {
  const struct {
    const char* formula;
    // "No value" is a third result. CAT_ID is 1 in the row, so "= 2" is false and settles the
    // "and" whatever the gender is, giving 0, while "= 1" leaves it open and gives -1.
    int expected;  // 1 true, 0 false, -1 no value
  } cases[] = {
      {"{PCT.PCT_GENDER} = 'M'", -1},
      {"{PCT.PCT_GENDER} <> 'M'", -1},
      {"({PAR.CAT_ID} = 1) and ({PCT.PCT_GENDER} = 'M')", -1},
      {"({PAR.CAT_ID} = 2) and ({PCT.PCT_GENDER} = 'M')", 0},
      {"({PAR.CAT_ID} = 1) or ({PCT.PCT_GENDER} = 'M')", 1},
      {"isnull({PCT.PCT_GENDER})", 1},
      {"not isnull({PAR.PAR_STAT})", 1},
      {"if isnull({PCT.PCT_TYPE}) then true else false", 1},
  };
  for (const auto& c : cases) {
    // The PCT fields are still in the row's map, so their names bind as usual and the gap shows
    // only when a value is read.
    RowContext row(EntryRow(), {"PCT"});
    std::string error;
    const Value v = EvaluateOn(c.formula, row, &error);
    EXPECT_EQ(error, "") << c.formula;
    if (c.expected < 0)
      EXPECT_TRUE(v.IsNull()) << c.formula;
    else
      EXPECT_EQ(v.IsTrue(), c.expected == 1) << c.formula;
  }
}

TEST(Formula, LayoutExpressions) {
  // Some results traced: 2 * 2 + 1 - 4 / 2 is 3; instr finds 'Men' at position 8 and 'Women' at 0,
  // which add up to 8; round(2.345, 2) + 1 + 4 is 7.35. Positions count from 1, and mid from
  // beyond the end gives an empty text.
  const struct {
    const char* formula;
    // The result as ValueText prints it: whole numbers without decimals, others with two, so 1.5
    // appears as "1.50". A value that is not finite prints as nothing, leaving just the '|'
    // separators.
    const char* text;
  } cases[] = {
      {"totext({BST.BST_4PBSCR} / 100, 2)", "201.15"},
      {"trim({PCT.PCT_REGNUM}) & '|' & {PCT.PCT_TYPE}", "|PER"},
      {"'No. ' & {PRF.PRF_STNUM}", "No. 3"},
      {"if {PAR.PAR_TPLACE} <= 3 then 'medal' else 'none'", "medal"},
      {"{PAR.PAR_TPLACE} * 2 + 1 - 4 / 2", "3"},
      {"-{PAR.PAR_TPLACE} + 1", "-1"},
      {"not ({PAR.PAR_TPLACE} = 2)", "False"},
      {"'It''s' + \" \"\"ok\"\"\"", "It's \"ok\""},
      {"upper('élan') & lower('ABC') & left('abcdef', 2) & right('abcdef', 2)", "ÉLANabcabef"},
      {"mid('abcdef', 2, 3) & mid('abc', 9) & len('abc')", "bcd3"},
      {"datetext('20260212', 'dd.MM.yyyy') & datetext('        ', 'dd.MM.yy')", "12.02.2026"},
      {"round(2.345, 2) + abs(-1) + tonumber('4')", "7.35"},
      {"instr('Senior Men', 'Men') + instr('Senior Men', 'Women')", "8"},
      {"{@MessageLine1}", "Men's Free"},
      {"sum({PRF.PRF_POINTS}) & '/' & count({PRF.PRF_POINTS}) & '/' & max({PRF.PRF_POINTS})",
       "4000/3/2000"},
      {"totext(avg({PRF.PRF_POINTS}) / 100, 2) & ' ' & min({PRF.PRF_POINTS})", "13.33 950"},
      // Nothing that is not a finite number reaches a sheet: no "nan", no "inf".
      {"round(1.5, 400) & '|' & round(1234.5, -400) & '|' & round(2.345, 2)", "1.50|0|2.35"},
      {"tonumber('1e999') & '|' & tonumber('-1e999') & '|' & tonumber('1e3')", "||1000"},
      {"totext(tonumber('1e999'), 2) & '|' & format(tonumber('1e999'), '%.2f')", "|"},
      {"datetext('abcdefgh', 'dd.MM.yyyy') & '|' & datetext('2026021x', 'dd.MM.yyyy')", "|"},
      {"format(tonumber('1e300'), '%d') & '|' & format(-12.5, '%+d pts') & '|' & format(3, '%3i')",
       "|-13 pts|  3"},
      {"mid('abcdef', tonumber('1e300')) & '|' & left('abc', -tonumber('1e300')) & '|'", "||"},
  };
  for (const auto& c : cases) {
    // A fresh row for each case, because the aggregate cases change PRF_POINTS in the row they run
    // on.
    RowContext row(EntryRow());
    std::string error;
    // Texts are Windows-1252 inside the engine.
    std::string formula = c.formula;
    std::string expected = c.text;
    // Formula and expected text are both converted; otherwise the result of upper('élan') would be
    // compared with UTF-8 bytes.
    for (std::string* s : {&formula, &expected}) {
      for (auto [utf8, cp] : {std::pair{"é", "\xe9"}, std::pair{"É", "\xc9"}}) {
        // Each of these letters is two bytes in UTF-8 and one in Windows-1252, hence the length 2.
        // The single byte put in cannot match the pair again, so the loop ends once none is left.
        for (size_t at; (at = s->find(utf8)) != std::string::npos;) s->replace(at, 2, cp);
      }
    }
    EXPECT_EQ(ValueText(EvaluateOn(formula, row, &error)), expected) << c.formula;
    EXPECT_EQ(error, "") << c.formula;
  }
}

TEST(Formula, ErrorsAreReportedNotGuessed) {
  const struct {
    const char* formula;
    // False: the parser itself must refuse the text. True: the text is well formed and binds, and
    // the error comes only when it is evaluated on the row.
    bool parses;
  } cases[] = {
      {"({PAR.CAT_ID} = 1", false},    {"{PAR.CAT_ID = 1", false},
      {"{PARCAT_ID} = 1", false},      {"'open text", false},
      {"{PAR.CAT_ID} = = 1", false},   {"if {PAR.CAT_ID} = 1 then 2", false},
      {"{PAR.CAT_ID} = 1 2", false},   {"frobnicate = 1", false},
      {"{PAR.CAT_ID} = 'W'", true},     // number against text
      {"{PAR.PAR_STAT} + 1", true},     // text plus number
      {"nosuch({PAR.CAT_ID})", true},   // unknown function
      {"left({PAR.CAT_ID}, 1)", true},  // wrong kind of argument
      {"{PAR.CAT_ID} / 0", true},      {"{@NoSuchFormula} = 1", true},
  };
  for (const auto& c : cases) {
    RowContext row(EntryRow());
    Formula formula;
    std::string error;
    EXPECT_EQ(ParseFormula(c.formula, &formula, &error), c.parses) << c.formula;
    // A refusal has to come with a message; for formulas that parse this line demands nothing.
    EXPECT_FALSE(error.empty() && !c.parses) << c.formula;
    if (!c.parses) continue;
    // Binding must succeed even for nosuch(...) and {@NoSuchFormula}, so an unknown function or
    // formula name is left for evaluation to report.
    ASSERT_TRUE(BindFormula(
        &formula, [&](const std::string& t, const std::string& f) { return row.Resolve(t, f); },
        &error));
    EXPECT_FALSE(Selects(formula, row, &error)) << c.formula;
    // The false result alone would look like a row that simply does not match; the message is what
    // tells a failed formula from an unmet condition.
    EXPECT_NE(error, "") << c.formula;
  }
  Formula empty;
  std::string error;
  // A text of blanks alone is a valid formula, not a syntax error.
  ASSERT_TRUE(ParseFormula("  ", &empty, &error));
  RowContext row(EntryRow());
  EXPECT_TRUE(Selects(empty, row, &error));  // no formula: every row
}

// Values from a job are literals: a quote inside one is just a quote, and
// nothing in one is ever run as a formula.
TEST(Formula, JobValuesAreLiterals) {
  // One pair of enclosing quotes is dropped and the inside kept byte for byte, so 'Men''s Free'
  // keeps both inner quotes, unlike a literal in a formula, where 'It''s' becomes It's. A text
  // that only begins with a quote, or is a lone quote, stays whole. A value is a number only if
  // all of it reads as one: "5%" is text.
  const struct {
    const char* value;
    Value::Kind kind;
    const char* text;
  } cases[] = {
      {"'Men''s Free'", Value::Kind::kText, "Men''s Free"},
      {"'Men's Free'", Value::Kind::kText, "Men's Free"},
      {"Men's Free", Value::Kind::kText, "Men's Free"},
      {"'x' + {PAR.CAT_ID}", Value::Kind::kText, "'x' + {PAR.CAT_ID}"},
      {"''", Value::Kind::kText, ""},
      {"'", Value::Kind::kText, "'"},
      {"12", Value::Kind::kNumber, "12"},
      {"-3.5", Value::Kind::kNumber, "-3.50"},
      {"5%", Value::Kind::kText, "5%"},
  };
  for (const auto& c : cases) {
    const Value v = LiteralValue(c.value);
    // The kind is checked as well as the text, since "12" would print the same as a number or as a
    // text.
    EXPECT_EQ(v.kind, c.kind) << c.value;
    EXPECT_EQ(ValueText(v), c.text) << c.value;
  }
}

}  // namespace
}  // namespace skx::report
