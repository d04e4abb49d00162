/*
 * Compares the record selection formulas of the reports with their exact texts. Job supplies four
 * different ids, and the small helpers supply the facts that go in beside the job: team
 * competition type, start number, category type and gender. The table goes through single report
 * numbers; two further tests cover the fallback for segment reports and the reports that ask for a
 * participant.
 */
#include "outputs/report_jobs/selection_formula.h"

#include <gtest/gtest.h>

#include <string>

namespace skx::outputs {
namespace {

// Event 11, category 22, segment 33, team competition 44.
OutputJob Job(int report, int variant = 0) {
  // The rest of the job stays zero. The ids differ from each other, so a formula that filters on
  // the wrong level shows in its text.
  OutputJob job{};
  job.OQU_RPID = report;
  job.OQU_RPSID = variant;
  job.EVT_ID = 11;
  job.CAT_ID = 22;
  job.SCP_ID = 33;
  job.TEC_ID = 44;
  return job;
}

// Report and variant go into the job, the facts are passed beside it. Facts written as {} keep
// their defaults.
struct Case {
  int report;
  int variant;
  FormulaFacts facts;
  const char* formula;
};

FormulaFacts Team(char type) {
  FormulaFacts facts;
  facts.teamCompetitionType = type;
  return facts;
}

// A start number above 0 picks one participant; -1 stands for all and turns the condition into >
// 0.
FormulaFacts Chosen(int startNumber) {
  FormulaFacts facts;
  facts.startNumber = startNumber;
  return facts;
}

FormulaFacts Category(char type, char gender) {
  FormulaFacts facts;
  facts.categoryType = type;
  facts.categoryGender = gender;
  return facts;
}

// Expected both for report 27 and for 131 with all participants chosen; kAllJudges serves 28 and
// 132 in the same way.
const char* const kOneJudge =
    "({PPRF.PRF_STNUM} > 0) and ({JPS.SCP_ID} = 33) and ({JPS.JPS_SORT} = 'Z')";
const char* const kAllJudges =
    "({PPRF.PRF_STNUM} > 0) and ({JPS.SCP_ID} = 33) and ({JPS.JPS_SORT} >= '5') and "
    "({JPS.JPS_SORT} <= 'L')";

TEST(SelectionFormula, EveryKindOfReport) {
  // Spaces inside the brackets differ between reports and count, as the texts are compared in
  // full. For report 32, variant 1 drops the condition on status 'Q' that variant 0 has. For
  // report 34, type 'E' also lets in status 'I' without a place. For report 38, gender 'F' adds a
  // condition and 'X' none; a quote as type becomes a blank and as gender adds nothing, since it
  // would end the quoted text inside the formula.
  const Case cases[] = {
      {0, 0, {}, "({PAR.CAT_ID} = 22) and ({PAR.PAR_STAT} <> 'W')"},
      {1, 0, {}, "({evt.evt_ID} = 11) and ({PAR.PAR_STAT} <> 'W')"},
      {2,
       0,
       {},
       "({SCP.SCP_ID} = 33) and ({PAR.par_stat} <> 'W') and ({PAR.par_group} = {SCP.scp_group})"},
      {8, 0, {}, "({EVT.EVT_ID} = 11) "},
      {11, 0, {}, "({PJS.SCP_ID} = 33)"},
      {13, 0, {}, "({SCP.SCP_ID} = 33) and ({PRF.PRF_STNUM} >0)"},
      {18, 0, {}, "({SCP.SCP_ID} = 33 ) and ({TTM.PAR_STAT} <> 'R')"},
      {19, 0, {}, "({EVT.EVT_ID} = 11 )"},
      {21, 0, {}, ""},
      {27, 17, {}, kOneJudge},
      {28, 0, {}, kAllJudges},
      {32, 1, {}, "({SCP.SCP_ID} = 33 ) and ({PAR.PAR_STAT} <> 'W')"},
      {32, 0, {}, "({SCP.SCP_ID} = 33 ) and ({PAR.PAR_STAT} <> 'W') and ({PAR.PAR_STAT} <> 'Q')"},
      {34, 0, Team('E'),
       "({SCP.SCP_ID} = 33 ) and (({PRF.PRF_PLACE} > 0) or (({PRF.PRF_STAT} = 'I')))"},
      {34, 0, Team(' '), "({SCP.SCP_ID} = 33 ) and ({PRF.PRF_PLACE} > 0)"},
      {38, 0, Category('S', 'F'),
       "({CAT.CAT_ID} = 22) and ({BST.BST_CATTYP} = 'S') and ({BST.PCT_WSRANK} > 0) and "
       "({PCT.PCT_GENDER} = 'F')"},
      {38, 0, Category('P', 'X'),
       "({CAT.CAT_ID} = 22) and ({BST.BST_CATTYP} = 'P') and ({BST.PCT_WSRANK} > 0)"},
      {38, 0, Category('\'', '\''),
       "({CAT.CAT_ID} = 22) and ({BST.BST_CATTYP} = ' ') and ({BST.PCT_WSRANK} > 0)"},
      {48, 0, {}, "({CAT.CAT_ID} = 22) and ({TIM_1.TIM_GROUP} <> 'c')"},
      {52,
       0,
       {},
       "({CAT.CAT_ID} = 22 ) and ({PAR.PAR_STAT} <> 'W') and ({PAR.PAR_STAT} <> 'R') and "
       "({PAR.PAR_TPLACE} > 3)"},
      {62, 0, {}, "({EVT.EVT_ID} = 11 )"},
      {65, 0, {}, ""},
      {83,
       0,
       {},
       "({PCT.PCT_REGNUM} <> \"\") and (({PCT.PCT_TYPE} = \"PER\") or ({PCT.PCT_TYPE} = \"COU\")) "
       "and ({PCT.PCT_AFUNCT} = \"JDG\")"},
      {102, 0, {}, "({SCP.SCP_ID} = 33) and (instr(\"ABCDEFGHIJKLMN\",{JPS.JPS_SORT}) <> 0 )"},
      {108, 0, {}, "({SCP.SCP_ID} = 33) and ({POAC.PRF_STNUM} >0)"},
      {110, 0, {}, "({JEV.SCP_ID} = 33 ) and ({JEV.JEV_PLACE} > 0)"},
      {119, 0, {}, "({SCP.SCP_ID} = 33 ) and ({PRF.PRF_PLACE} > 0)"},
      {120, 0, {}, "({SCP.SCP_ID} = 33 ) and ({JES.JES_PLACE} > 0)"},
      {124, 0, {}, "({JE4.SCP_ID} = 33 ) and ({JE4.JE4_PLACE} > 0)"},
      {128, 0, Chosen(7), "({SCP.SCP_ID} = 33) and ({PPRF.PRF_STNUM} = 7)"},
      {129, 0, Chosen(-1), "({SCP.SCP_ID} = 33) and ({PPRF.PRF_STNUM} > 0)"},
      {130, 0, Chosen(1), "({SCP.SCP_ID} = 33) and ({PPRF.PRF_STNUM} = 1)"},
      {131, 0, Chosen(4),
       "({PPRF.PRF_STNUM} = 4) and ({JPS.SCP_ID} = 33) and ({JPS.JPS_SORT} = 'Z')"},
      {131, 0, Chosen(-1), kOneJudge},
      {132, 0, Chosen(4),
       "({PPRF.PRF_STNUM} = 4) and ({JPS.SCP_ID} = 33) and ({JPS.JPS_SORT} >= '5') and "
       "({JPS.JPS_SORT} <= 'L')"},
      {132, 0, Chosen(-1), kAllJudges},
      {133, 0, {}, "({SCP.SCP_ID} = 33) and ({CTE.CTE_STAT} <> 'W')"},
      {138, 0, {}, "({TEC.TEC_ID} = 44)"},
      {142, 0, {}, "({EVT.EVT_ID} = 11) and ({SCP.SCP_ID} = 33)"},
      {146, 0, {}, "({CAT.CAT_ID} = 22) and ({EVT.EVT_ID} = 11)"},
      {147, 0, {}, "({SCP.SCP_ID} = 33 ) and ({TIM.TIM_GROUP} <> 'c')"},
      {148,
       0,
       {},
       "({PAR.PAR_STAT} = 'A') and ({SCP.SCP_ID} = 33 ) and ({PAR.PAR_TPLACE} < 4) and "
       "({PAR.PAR_TPLACE} > 0)"},
      {151, 0, {}, "({PCT.PCT_REGNUM} <> \"\") and ({PCT.PCT_TYPE} = \"TEA\")"},
      {153, 0, {}, "({CAT.CAT_ID} = 22 )"},
      {155, 0, {}, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SelectionFormulaFor(Job(c.report, c.variant), c.facts), c.formula)
        << "report " << c.report << " variant " << c.variant;
}

TEST(SelectionFormula, SegmentReportsWithoutTheirOwnAreHeldToTheSegment) {
  // The fallback is the bare segment condition with the id from the job; an empty formula would
  // not hold the report to one segment.
  for (int report : {29, 36, 40, 41, 42, 43, 44, 45, 80, 92, 154})
    EXPECT_EQ(SelectionFormulaFor(Job(report), {}), "({SCP.SCP_ID} = 33 )") << report;
  // Event reports without a formula keep none.
  for (int report : {21, 65, 99, 155}) EXPECT_EQ(SelectionFormulaFor(Job(report), {}), "");
}

TEST(SelectionFormula, OnlyTheParticipantReportsAsk) {
  // The loop covers the numbers 0 to 155. The five that ask, 128 to 132, are those whose formulas
  // above take the start number.
  for (int report = 0; report < 156; ++report)
    EXPECT_EQ(AsksForParticipant(report), report >= 128 && report <= 132) << report;
}

}  // namespace
}  // namespace skx::outputs
