/*
 * Writes the record selection of a report as formula text, chosen by the job's report number.
 * SelectionFormulaFor is a chain of tests that each return, so the first match decides and the
 * order matters only if a number is listed twice. Ids from the job and the values in FormulaFacts
 * are printed into fixed patterns by Format. Nothing is looked up or changed here; the caller must
 * have filled the facts that a report uses. The table names in a pattern have to be those the
 * report file itself reads.
 */
#include "outputs/report_jobs/selection_formula.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include "outputs/report_jobs/report_index_sets.h"

namespace skx::outputs {

namespace {

// The attribute lets the compiler check each pattern against its arguments, which works only while
// the patterns are constants it can see.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
  // Upper limit for a formula: vsnprintf cuts a longer one at SELECTION_FORMULA_SIZE - 1
  // characters, which would leave a broken condition. A longer pattern may need a larger size.
  char text[SELECTION_FORMULA_SIZE];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

// A letter put between quotes in a formula; anything else could end the
// text, so it becomes a blank.
char FormulaLetter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : ' '; }

// Shared by the reports of one sheet and by 131 when no entry was chosen. It takes exactly one
// number, the segment id.
constexpr const char* kSheetsOneJudge =
    "({PPRF.PRF_STNUM} > 0) and ({JPS.SCP_ID} = %d) and ({JPS.JPS_SORT} = 'Z')";
// The bounds compare as text, not as numbers: in ASCII order '5' to '9' and 'A' to 'L' lie between
// them, while the 'Z' of the pattern above lies outside.
constexpr const char* kSheetsAllJudges =
    "({PPRF.PRF_STNUM} > 0) and ({JPS.SCP_ID} = %d) and ({JPS.JPS_SORT} >= '5') and "
    "({JPS.JPS_SORT} <= 'L')";

}  // namespace

// BuildSelectionFormula asks this before it calls the chooser, so a report whose formula uses the
// start number must be inside this range.
bool AsksForParticipant(int report) { return ReportBetween(report, 128, 132); }

std::string SelectionFormulaFor(const OutputJob& job, const FormulaFacts& facts) {
  const int r = job.OQU_RPID;
  // Plain int copies of the ids, so that they match the %d of the patterns whatever integer type
  // the record uses.
  const int E = job.EVT_ID;
  const int C = job.CAT_ID;
  const int S = job.SCP_ID;
  const int T = job.TEC_ID;
  // Only a negative number means that no entry was chosen; 0 would count as a choice and be put
  // into the formula.
  const bool chosen = facts.startNumber >= 0;

  // For category 12 this gives ({PAR.CAT_ID} = 12) and ({PAR.PAR_STAT} <> 'W').
  if (InReports(r, {0, 3, 5, 24, 25, 144}))
    return Format("({PAR.CAT_ID} = %d) and ({PAR.PAR_STAT} <> 'W')", C);
  if (InReports(r, {1, 4})) return Format("({evt.evt_ID} = %d) and ({PAR.PAR_STAT} <> 'W')", E);
  if (InReports(r, {19, 23, 62, 150, 152})) return Format("({EVT.EVT_ID} = %d )", E);
  // The status of the {SCP} and {PAR} rows is not the matter here: the second condition drops
  // {PCT} rows whose PCT_PPCTID is 0.
  if (r == 2)
    return Format(
        "({SCP.SCP_ID} = %d) and ({PAR.par_stat} <> 'W') and ({PAR.par_group} = "
        "{SCP.scp_group})",
        S);
  if (r == 6) return Format("({CAT.CAT_ID} = %d) and ({PAR.PAR_STAT} <> 'W')", C);
  if (InReports(r, {7, 9, 70})) return Format("({EVT.EVT_ID} = %d) and ({PAR.PAR_STAT} <> 'W')", E);
  if (InReports(r, {8, 58})) return Format("({EVT.EVT_ID} = %d) ", E);
  if (r == 59) return Format("({EVT.EVT_ID} = %d) and ({PCT.PCT_PPCTID} <> 0)", E);
  if (InReports(r, {10, 22, 77})) return Format("({EVT.EVT_ID} = %d)", E);
  if (InReports(r, {11, 12, 39, 73, 96})) return Format("({PJS.SCP_ID} = %d)", S);
  if (ReportBetween(r, 13, 17) || InReports(r, {26, 94}))
    return Format("({SCP.SCP_ID} = %d) and ({PRF.PRF_STNUM} >0)", S);
  if (InReports(r, {18, 20, 63, 64, 95}))
    return Format("({SCP.SCP_ID} = %d ) and ({TTM.PAR_STAT} <> 'R')", S);
  if (InReports(r, {27, 30, 100})) return Format(kSheetsOneJudge, S);
  if (InReports(r, {28, 31, 101})) return Format(kSheetsAllJudges, S);
  // OQU_RPSID 1 keeps the entries with status 'Q' in the print; any other value leaves them out
  // together with 'W'.
  if (InReports(r, {32, 33, 57, 67, 78, 90})) {
    if (job.OQU_RPSID == 1) return Format("({SCP.SCP_ID} = %d ) and ({PAR.PAR_STAT} <> 'W')", S);
    return Format("({SCP.SCP_ID} = %d ) and ({PAR.PAR_STAT} <> 'W') and ({PAR.PAR_STAT} <> 'Q')",
                  S);
  }
  if (r == 34) {
    // For this competition type a row with status 'I' is printed even without a place; otherwise a
    // place above 0 is required.
    if (facts.teamCompetitionType == 'E')
      return Format("({SCP.SCP_ID} = %d ) and (({PRF.PRF_PLACE} > 0) or (({PRF.PRF_STAT} = 'I')))",
                    S);
    return Format("({SCP.SCP_ID} = %d ) and ({PRF.PRF_PLACE} > 0)", S);
  }
  if (r == 35)
    return Format("({CAT.CAT_ID} = %d) and ({PAR.PAR_STAT} <> 'W') and ({PAR.PAR_STAT} <> 'Q')", C);
  if (InReports(r, {37, 86}))
    return Format(
        "({PAR.CAT_ID} = %d) and ({PAR.PAR_STAT} <> 'D') and ({PAR.PAR_STAT} <> 'U') and "
        "({PAR.PAR_STAT} <> 'W')",
        C);
  // The type and gender come from the facts, which BuildSelectionFormula fills for this report.
  // Both pass through FormulaLetter, so a 0 or a quote becomes a blank and the constant stays one
  // character long.
  if (r == 38) {
    const char type = FormulaLetter(facts.categoryType);
    // Only type 'S' is narrowed by gender as well; the other types select by category, type and
    // rank alone.
    if (facts.categoryType == 'S')
      return Format(
          "({CAT.CAT_ID} = %d) and ({BST.BST_CATTYP} = '%c') and ({BST.PCT_WSRANK} > 0) and "
          "({PCT.PCT_GENDER} = '%c')",
          C, type, FormulaLetter(facts.categoryGender));
    return Format("({CAT.CAT_ID} = %d) and ({BST.BST_CATTYP} = '%c') and ({BST.PCT_WSRANK} > 0)", C,
                  type);
  }
  if (InReports(r, {46, 97, 106, 107, 109, 114, 115}))
    return Format("({SCP.SCP_ID} = %d) and ({PRF.PRF_STNUM} > 0)", S);
  if (r == 47) return Format("({CAT.CAT_ID} = %d)", C);
  if (InReports(r, {48, 49, 69}))
    return Format("({CAT.CAT_ID} = %d) and ({TIM_1.TIM_GROUP} <> 'c')", C);
  if (r == 50) return Format("({CAT.CAT_ID} = %d) and ({par.par_stat} <> 'W')", C);
  // The reports come in pairs that split the places: 51, 53 and 55 take those up to 3, and 52, 54
  // and 56 those from 4 on. A change of the limit must be made in both lists.
  if (InReports(r, {51, 53, 55}))
    return Format(
        "({CAT.CAT_ID} = %d ) and ({PAR.PAR_STAT} <> 'W') and ({PAR.PAR_STAT} <> 'R') and "
        "({PAR.PAR_TPLACE} <= 3)",
        C);
  if (InReports(r, {52, 54, 56}))
    return Format(
        "({CAT.CAT_ID} = %d ) and ({PAR.PAR_STAT} <> 'W') and ({PAR.PAR_STAT} <> 'R') and "
        "({PAR.PAR_TPLACE} > 3)",
        C);
  // Places 1 to 3 of the entries with status 'A'. The lower bound keeps out rows whose place is 0.
  if (r == 61)
    return Format(
        "({PAR.PAR_STAT} = 'A') and ({CAT.CAT_ID} = %d ) and ({PAR.PAR_TPLACE} < 4) and "
        "({PAR.PAR_TPLACE} > 0)",
        C);
  if (InReports(r, {68, 74, 75, 76, 141}))
    return Format("({SCP.SCP_ID} = %d ) and ({TIM.TIM_GROUP} <> 'c') and ({TTM.PAR_STAT} <> 'R')",
                  S);
  if (InReports(r, {71, 89})) return Format("({SCP.SCP_ID} = %d) and ({PAR.PAR_STAT} <> 'W')", S);
  if (InReports(r, {72, 79, 134, 135}))
    return Format("({SCP.SCP_ID} = %d ) and ({PRF.PRF_STNUM} > 0) and ({PAR.PAR_STAT} <> 'W')", S);
  if (InReports(r, {81, 91, 93, 147}))
    return Format("({SCP.SCP_ID} = %d ) and ({TIM.TIM_GROUP} <> 'c')", S);
  // No id goes into this text, nor into those of 84, 85 and 151, so they select the same records
  // whatever event, category or segment the job names.
  if (r == 83)
    return "({PCT.PCT_REGNUM} <> \"\") and (({PCT.PCT_TYPE} = \"PER\") or ({PCT.PCT_TYPE} = "
           "\"COU\")) and ({PCT.PCT_AFUNCT} = \"JDG\")";
  if (r == 84)
    return "({PCT.PCT_REGNUM} <> \"\") and ({PCT.PCT_TYPE} = \"COU\") and ({PCT.PCT_ACCSTA} <> "
           "'C')";
  if (r == 85)
    return "({PCT.PCT_REGNUM} <> \"\") and ({PCT.PCT_TYPE} = \"PER\") and ({PCT.PCT_AFUNCT} = "
           "\"JDG\") and ({OPE.OPE_TYPE} = \"8\")";
  // One value above 0 among the four columns is enough. Report 88 does the same for columns 5 to
  // 8, so an entry can appear in both reports or in neither.
  if (r == 87)
    return Format(
        "({PAR.CAT_ID} = %d) and ({PAR.PAR_STAT} <> 'W') and (({BST.BST_1PBSCR} > 0) or "
        "({BST.BST_2PBSCR} > 0) or ({BST.BST_3PBSCR} > 0) or ({BST.BST_4PBSCR} > 0))",
        C);
  if (r == 88)
    return Format(
        "({PAR.CAT_ID} = %d) and ({PAR.PAR_STAT} <> 'W') and (({BST.BST_5PBSCR} > 0) or "
        "({BST.BST_6PBSCR} > 0) or ({BST.BST_7PBSCR} > 0) or ({BST.BST_8PBSCR} > 0))",
        C);
  if (r == 98) return Format("({CAT.CAT_ID} = %d) and ({PAR.PAR_STAT} = 'A')", C);
  // instr gives the position of the sort letter in the list, counted from 1, and 0 when it is
  // absent: 'C' gives 3 and is kept, 'Z' gives 0 and is dropped.
  if (InReports(r, {102, 103}))
    return Format("({SCP.SCP_ID} = %d) and (instr(\"ABCDEFGHIJKLMN\",{JPS.JPS_SORT}) <> 0 )", S);
  if (InReports(r, {104, 120, 121, 127, 149}))
    return Format("({SCP.SCP_ID} = %d ) and ({JES.JES_PLACE} > 0)", S);
  if (InReports(r, {105, 119, 143}))
    return Format("({SCP.SCP_ID} = %d ) and ({PRF.PRF_PLACE} > 0)", S);
  if (r == 108) return Format("({SCP.SCP_ID} = %d) and ({POAC.PRF_STNUM} >0)", S);
  if (r == 110) return Format("({JEV.SCP_ID} = %d ) and ({JEV.JEV_PLACE} > 0)", S);
  if (ReportBetween(r, 111, 113))
    return Format("({SCP.SCP_ID} = %d) and ({PPRF.PRF_STNUM} > 0)", S);
  // These two ranges match the ones for which AddReportParameters computes the component
  // deviations; a number moved here has to move there too.
  if (ReportBetween(r, 116, 118) || ReportBetween(r, 122, 126))
    return Format("({JE4.SCP_ID} = %d ) and ({JE4.JE4_PLACE} > 0)", S);
  // With start number 7 in segment 45 the formula is ({SCP.SCP_ID} = 45) and ({PPRF.PRF_STNUM} =
  // 7). Without a choice each entry with a start number above 0 is printed.
  if (ReportBetween(r, 128, 130)) {
    if (chosen)
      return Format("({SCP.SCP_ID} = %d) and ({PPRF.PRF_STNUM} = %d)", S, facts.startNumber);
    return Format("({SCP.SCP_ID} = %d) and ({PPRF.PRF_STNUM} > 0)", S);
  }
  if (r == 131) {
    if (!chosen) return Format(kSheetsOneJudge, S);
    // The start number comes first in this pattern and the segment second, the reverse of 128 to
    // 130. Both are int, so the compiler would not notice a swap.
    return Format("({PPRF.PRF_STNUM} = %d) and ({JPS.SCP_ID} = %d) and ({JPS.JPS_SORT} = 'Z')",
                  facts.startNumber, S);
  }
  // The counterpart of 131 for the range of sort letters: without a choice it prints the same
  // selection as 28, 31 and 101.
  if (r == 132) {
    if (!chosen) return Format(kSheetsAllJudges, S);
    return Format(
        "({PPRF.PRF_STNUM} = %d) and ({JPS.SCP_ID} = %d) and ({JPS.JPS_SORT} >= '5') and "
        "({JPS.JPS_SORT} <= 'L')",
        facts.startNumber, S);
  }
  if (InReports(r, {133, 136, 137, 145}))
    return Format("({SCP.SCP_ID} = %d) and ({CTE.CTE_STAT} <> 'W')", S);
  // The only reports selected by the job's TEC_ID.
  if (InReports(r, {138, 139})) return Format("({TEC.TEC_ID} = %d)", T);
  // Same places as report 61, 1 to 3 with status 'A', but read from {CTE} and limited to a segment
  // instead of a category. Report 148 is the segment form for {PAR}.
  if (r == 140)
    return Format(
        "({CTE.CTE_STAT} = 'A') and ({SCP.SCP_ID} = %d ) and ({CTE.CTE_TPLACE} < 4) and "
        "({CTE.CTE_TPLACE} > 0)",
        S);
  // Both ids are needed in the order of the pattern, event before segment; 146 below puts the
  // category before the event.
  if (r == 142) return Format("({EVT.EVT_ID} = %d) and ({SCP.SCP_ID} = %d)", E, S);
  if (r == 146) return Format("({CAT.CAT_ID} = %d) and ({EVT.EVT_ID} = %d)", C, E);
  if (r == 148)
    return Format(
        "({PAR.PAR_STAT} = 'A') and ({SCP.SCP_ID} = %d ) and ({PAR.PAR_TPLACE} < 4) and "
        "({PAR.PAR_TPLACE} > 0)",
        S);
  if (r == 151) return "({PCT.PCT_REGNUM} <> \"\") and ({PCT.PCT_TYPE} = \"TEA\")";
  if (r == 153) return Format("({CAT.CAT_ID} = %d )", C);
  // Segment reports that select nothing themselves would print every
  // segment of the data folder.
  if (InReports(r, {29, 36, 40, 41, 42, 43, 44, 45, 80, 92, 154}))
    return Format("({SCP.SCP_ID} = %d )", S);
  // A number not handled above gets an empty formula, so a new report that should be limited to
  // its segment must be added to a list.
  return "";
}

}  // namespace skx::outputs
