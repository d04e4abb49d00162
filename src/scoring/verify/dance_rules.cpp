/*
 * Checks the elements of a dance program against allowances that are used up as the elements come.
 * RunDance reads the loaded program, fills one rules record from the table column for its level
 * and gives RunRuleSet a callback that applies the short or the free check to a code. The check
 * takes from the record's counters, notes repeats in DanceTally and marks failed parts in the
 * mask, so an element's result depends on those checked before it. Deductions add up in the record
 * and go to the block at the end.
 */
#include "scoring/verify/dance_rules.h"

#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/util/element_code_text.h"
#include "scoring/verify/allowance_table.h"
#include "scoring/verify/code_text.h"
#include "scoring/verify/element_facts.h"
#include "scoring/verify/rule_set_run.h"

namespace skx::verify {

namespace {

using R = DanceProgramRules;
// These values index the columns of the tables below, so their order must match the columns there;
// COLUMNS stays last because it is their width.
enum Column { SHORT_S, SHORT_J, FREE_S, FREE_J, FREE_R, FREE_I, FREE_VM, COLUMNS };

// clang-format off
const CountRow<R, COLUMNS> kCounts[] = {
    //                              Short S  Short J  Free S  Free J  Free R  Free I  Free V,M
    {&R::LiftLeft,                  {1,       1,       3,      2,      0,      1,      1}},
    {&R::CombinationLiftLeft,       {0,       0,       1,      1,      0,      0,      0}},
    {&R::ChoreoElementLeft,         {0,       0,       3,      2,      2,      2,      2}},
    {&R::SpinLeft,                  {0,       0,       1,      1,      1,      1,      1}},
    {&R::TwizzleLeft,               {0,       0,       0,      0,      0,      0,      0}},
    {&R::TwizzleSetLeft,            {1,       1,       1,      1,      1,      1,      1}},
    {&R::StepSequenceLeft,          {2,       1,       2,      2,      0,      0,      1}},
    {&R::NotTouchingStepLeft,       {1,       1,       1,      1,      0,      0,      1}},
    {&R::CombinationStepLeft,       {1,       0,       1,      1,      0,      0,      0}},
    {&R::PatternLeft,               {1,       2,       0,      0,      0,      0,      0}},
};

// The last code of a list needs its ';' too, or IsCodeInList would not see it.
const char* const kNoviceLifts = "SLLI;CULI;ROLI;STALI;";
const char* const kFreeSpins = "SP;COSP;";
const char* const kPatternSteps = "PSTL;PSTW;PSTM;";
const char* const kFreeSteps = "OFSTL;OFSTW;OFSTM;";

const TextRow<COLUMNS> kTexts[] = {
    //                                           Short S        Short J        Free S      Free J      Free R      Free I        Free V,M
    {ALLOWANCE_TEXT(R, LiftCodes),            {"",            "",            "",         "",         "",         kNoviceLifts, kNoviceLifts}},
    {ALLOWANCE_TEXT(R, SpinCodes),            {"",            "",            "",         "",         kFreeSpins, kFreeSpins,   kFreeSpins}},
    {ALLOWANCE_TEXT(R, TwizzleCodes),         {"STW;",        "STW;",        "",         "",         "",         "",           ""}},
    {ALLOWANCE_TEXT(R, PatternCodes),         {"1MB;",        "1BL;2BL;",    "",         "",         "",         "",           ""}},
    {ALLOWANCE_TEXT(R, CombinationStepCodes), {kPatternSteps, kPatternSteps, kFreeSteps, kFreeSteps, "",         "",           ""}},
};

// On for FREE_S and FREE_J alone. The short check tests a repeated single lift without asking this
// flag.
const char kRepeatedLiftCheck[COLUMNS] = {0, 0, 1, 1, 0, 0, 0};
// clang-format on

// A failure that costs the deduction of 1.00.
int32_t FailWithDeduction(R* rules) {
  // The sum is kept in hundredths, so two failures give 200. The returned 0 is the failure result,
  // which lets callers return this call directly.
  rules->VerificationDeduction = static_cast<int16_t>(rules->VerificationDeduction + 100);
  return 0;
}

// A counter at 0 stays there: with 1 allowed, the first call succeeds and later ones fail.
bool TakeOne(int16_t& left) {
  if (left < 1) return false;
  --left;
  return true;
}

bool ListAllows(const char* list, const std::string& code) {
  // An empty list sets no limit, so any code passes.
  return list[0] == '\0' || IsCodeInList(code, list);
}

// Marks each part of a set of twizzles or a combination step sequence that is
// not one of the allowed codes; 1 when none is marked.
int32_t CheckParts(int16_t cat, int16_t seg, const std::string& code, FailedPartMask* mask,
                   bool (*allowed)(const std::string&, const R&), const R& rules) {
  std::vector<std::string> parts = SplitParts(code);
  bool any = false;
  // The loop goes on after a failure so that each bad part gets its bit, counted from 0.
  for (int32_t k = 0; k < static_cast<int32_t>(parts.size()); ++k) {
    if (allowed(CanonicalUpper(cat, seg, parts[k]), rules)) continue;
    SetPartBit(mask, k);
    any = true;
  }
  return any ? 0 : 1;
}

bool IsShortTwizzle(const std::string& c, const R&) {
  return c == "SQTWL" || c == "SQTWW" || c == "SQTWM";
}
bool IsFreeTwizzle(const std::string& c, const R&) {
  return c == "SYTWL" || c == "SYTWW" || c == "SYTWM";
}
bool IsCombinationStep(const std::string& c, const R& r) {
  return ListAllows(r.CombinationStepCodes, c);
}

// The two lifts of a combination lift; a third part and later ones are marked.
int32_t CheckCombinationLiftParts(int16_t cat, int16_t seg, const std::string& code, R* rules,
                                  FailedPartMask* mask, bool soloLiftCounts) {
  std::vector<std::string> parts = SplitParts(code);
  bool any = false;
  for (int32_t k = 0; k < static_cast<int32_t>(parts.size()); ++k) {
    std::string canon = CanonicalUpper(cat, seg, parts[k]);
    // Each part is registered before it is judged, so a marked part still counts against later
    // lifts.
    int32_t row = RegisterElement(canon.c_str(), &rules->DanceTally, 1);
    // With A+B+C, k is 2 for C, which is marked whatever lift it is.
    bool marked = k >= 2;
    if (!marked && rules->RepeatedLiftCheck == 1 && row >= 0) {
      const TallyEntry& entry = rules->DanceTally.Rows[row];
      bool rotational = canon == "ROLI" || canon == "CULI";
      // ROLI and CULI may reach a Total of 2, other lifts 1: a second STALI is marked, a second
      // ROLI is not, unless soloLiftCounts is set and its Outside count is above 0.
      marked =
          rotational ? entry.Total > 2 || (soloLiftCounts && entry.Outside > 0) : entry.Total > 1;
    }
    if (marked) {
      SetPartBit(mask, k);
      any = true;
    }
  }
  return any ? 0 : 1;
}

// Returns 1 for a pass and 0 for a failure. Allowances are taken before the code is tested and are
// not given back: under SHORT_J, a kind 'S' element with a wrong code uses the only step sequence,
// and a correct MIST after it fails as well.
int32_t CheckShortCode(int16_t cat, int16_t seg, char* code, R* rules, FailedPartMask* mask,
                       int16_t depth) {
  if (code[0] == '\0') return 1;
  // Tested first, so this failure uses up no allowance.
  if (HasText(Upper(code), "+EXEL")) return FailWithDeduction(rules);
  char cut[ELEMENT_CODE_SIZE];
  // The cut is made on a local copy, so the caller's code keeps its key points. StoreCode may
  // write 101 bytes, which the buffer must hold.
  StoreCode(cut, code);
  char whole[ELEMENT_CODE_SIZE];
  CutBeforeMarker(whole, cut, "kp");  // key points are not part of the element
  std::string copy = cut;
  char kind = KindOf(cat, seg, copy);
  std::string canon = CanonicalUpper(cat, seg, copy);
  switch (kind) {
    case ' ':
      return 1;
    case 'O':
      return TakeOne(rules->SpinLeft) ? 1 : FailWithDeduction(rules);
    case 'M':
    case 'X': {
      // A kind 'X' code is tallied under the one text COLI, whichever lifts it joins.
      std::string lift = kind == 'X' ? "COLI" : canon;
      if (!TakeOne(rules->LiftLeft)) return FailWithDeduction(rules);
      int32_t row = RegisterElement(lift.c_str(), &rules->DanceTally, depth);
      // Without a tally row the element fails, but costs no deduction.
      if (row < 0) return 0;
      if (lift != "LI" && rules->DanceTally.Rows[row].Total > 1) {
        // The refused repeat leaves the tally again, while the lift it took from LiftLeft stays
        // used.
        UnregisterElement(&rules->DanceTally, row, depth);
        return FailWithDeduction(rules);
      }
      // Both short columns have 0 here, so a combination lift fails at this point and its parts
      // are not examined.
      if (lift == "COLI" && !TakeOne(rules->CombinationLiftLeft)) return FailWithDeduction(rules);
      if (kind == 'X' && CheckCombinationLiftParts(cat, seg, copy, rules, mask, false) != 1)
        return FailWithDeduction(rules);
      return 1;
    }
    case 'S': {
      // Kinds 'S' and 'j' share StepSequenceLeft and each has a counter of its own besides:
      // SHORT_S allows two in all, one of each kind, SHORT_J a single one of kind 'S'.
      if (!TakeOne(rules->StepSequenceLeft)) return FailWithDeduction(rules);
      if (canon != "MIST" && canon != "DIST") return FailWithDeduction(rules);
      if (!TakeOne(rules->NotTouchingStepLeft)) return FailWithDeduction(rules);
      return CountOnce(canon, &rules->DanceTally, depth);
    }
    case 'T':
      if (!TakeOne(rules->TwizzleLeft)) return FailWithDeduction(rules);
      return ListAllows(rules->TwizzleCodes, canon) ? 1 : FailWithDeduction(rules);
    case 'c':
      if (!TakeOne(rules->TwizzleSetLeft)) return FailWithDeduction(rules);
      return CheckParts(cat, seg, copy, mask, IsShortTwizzle, *rules) ? 1
                                                                      : FailWithDeduction(rules);
    case 'a':
      if (!TakeOne(rules->PatternLeft)) return FailWithDeduction(rules);
      if (!ListAllows(rules->PatternCodes, canon)) return FailWithDeduction(rules);
      return CountOnce(canon, &rules->DanceTally, depth);
    case 'j':
      if (!TakeOne(rules->StepSequenceLeft)) return FailWithDeduction(rules);
      if (!TakeOne(rules->CombinationStepLeft)) return FailWithDeduction(rules);
      return CheckParts(cat, seg, copy, mask, IsCombinationStep, *rules) ? 1
                                                                         : FailWithDeduction(rules);
    default:
      return 1;
  }
}

int32_t CheckFreeCode(int16_t cat, int16_t seg, char* code, R* rules, FailedPartMask* mask,
                      int16_t depth) {
  std::string copy = code;
  if (copy.empty()) return 1;
  std::string up = Upper(copy);
  if (HasText(up, "+EXEL")) return FailWithDeduction(rules);
  char kind = KindOf(cat, seg, copy);
  if (up == "TRANS" || kind == ' ') return 1;
  std::string canon = CanonicalUpper(cat, seg, copy);
  switch (kind) {
    case 'M':
    case 'X':
      // The group picks the budget: group 2 costs two lifts, group 3 draws on ChoreoElementLeft,
      // and the rest cost one lift.
      switch (DanceLiftGroup(cat, seg, copy.c_str(), kind)) {
        case 2:
          // From 3 under FREE_S, one combination lift leaves 1 for a single lift. If only 1 is
          // left when a combination lift comes, it fails and takes that one too, so no later lift
          // passes.
          if (rules->LiftLeft < 2) {
            rules->LiftLeft = 0;
            return FailWithDeduction(rules);
          }
          rules->LiftLeft -= 2;
          if (!TakeOne(rules->CombinationLiftLeft)) return FailWithDeduction(rules);
          // Only kind 'X' has its parts checked; a COLI of kind 'M' is settled by the counters.
          if (kind == 'X' && CheckCombinationLiftParts(cat, seg, copy, rules, mask, true) != 1)
            return FailWithDeduction(rules);
          return 1;
        case 3: {
          // Running out of this allowance fails without a deduction, unlike the other counters
          // here; a code not allowed or repeated does cost one.
          if (!TakeOne(rules->ChoreoElementLeft)) return 0;
          if (!ListAllows(rules->ChoreoElementCodes, canon)) return FailWithDeduction(rules);
          int32_t row = RegisterElement(canon.c_str(), &rules->DanceTally, depth);
          if (row < 0) return 0;
          return rules->DanceTally.Rows[row].Total > 1 ? FailWithDeduction(rules) : 1;
        }
        default: {
          if (!TakeOne(rules->LiftLeft)) return FailWithDeduction(rules);
          if (!ListAllows(rules->LiftCodes, canon)) return FailWithDeduction(rules);
          int32_t row = RegisterElement(canon.c_str(), &rules->DanceTally, depth);
          if (row < 0) return 0;
          // The tally also receives the parts of combination lifts. With the flag off, repeats are
          // limited by LiftLeft alone.
          if (rules->DanceTally.Rows[row].Total > 1 && rules->RepeatedLiftCheck == 1)
            return FailWithDeduction(rules);
          return 1;
        }
      }
    // Each branch of the lift switch above returns, so control does not fall into this case; a new
    // branch there must return too.
    case 'O':
      if (!TakeOne(rules->SpinLeft)) return FailWithDeduction(rules);
      return ListAllows(rules->SpinCodes, canon) ? 1 : FailWithDeduction(rules);
    case 'T':
      // TwizzleLeft is 0 in every column, so kind 'T' fails under each rule set filled here.
      return TakeOne(rules->TwizzleLeft) ? 1 : FailWithDeduction(rules);
    case 'c':
      if (!TakeOne(rules->TwizzleSetLeft)) return FailWithDeduction(rules);
      return CheckParts(cat, seg, copy, mask, IsFreeTwizzle, *rules) ? 1 : FailWithDeduction(rules);
    case 'S':
      if (!TakeOne(rules->StepSequenceLeft)) return FailWithDeduction(rules);
      if (canon != "MIST" && canon != "DIST" && canon != "CIST" && canon != "SEST")
        return FailWithDeduction(rules);
      // FREE_S and FREE_J allow two step sequences, one here and one of kind 'j'; FREE_VM allows
      // one, of this kind.
      return TakeOne(rules->NotTouchingStepLeft) ? 1 : FailWithDeduction(rules);
    case 'j':
      if (!TakeOne(rules->StepSequenceLeft)) return FailWithDeduction(rules);
      if (!TakeOne(rules->CombinationStepLeft)) return FailWithDeduction(rules);
      return CheckParts(cat, seg, copy, mask, IsCombinationStep, *rules) ? 1
                                                                         : FailWithDeduction(rules);
    default:
      return 1;
  }
}

// The -1 for an unknown level makes FillDanceFreeRules return false, and RunDance then checks
// nothing.
int FreeColumn(char level) {
  switch (level) {
    case 'S':
      return FREE_S;
    case 'J':
      return FREE_J;
    case 'R':
      return FREE_R;
    case 'I':
      return FREE_I;
    case 'V':
    case 'M':
      return FREE_VM;
    default:
      return -1;
  }
}

// Sets only the members with a table row and the flag. DanceTally and VerificationDeduction keep
// their contents, so the record should come in fresh, as in RunDance.
void Fill(int column, R* rules) {
  ApplyCounts(rules, static_cast<size_t>(column), kCounts);
  ApplyTexts(rules, static_cast<size_t>(column), kTexts);
  rules->RepeatedLiftCheck = kRepeatedLiftCheck[column];
}

using DanceCheck = int32_t (*)(int16_t, int16_t, char*, R*, FailedPartMask*, int16_t, int32_t);

// One record serves the whole run, captured by reference, which carries counters and tally from
// element to element. An early return leaves Deductions[5] as it was.
void RunDance(bool (*fill)(char, R*), DanceCheck check) {
  LoadedProgram program;
  if (!ReadLoadedProgram(&program)) return;
  R rules{};
  if (!fill(program.Level, &rules)) return;
  rules.PerformanceId = program.PerformanceId;
  RunRuleSet(
      rules.ElementFailed,
      [&](char* code, FailedPartMask* mask, int32_t i) {
        // Whole elements are checked at depth 0, while CheckCombinationLiftParts registers its
        // parts at 1.
        return check(program.CategoryType, program.SegmentType, code, &rules, mask, 0, i);
      },
      FailMarking::ByMask);
  // Written even when it is 0, which clears the value of an earlier run.
  block::Live->Deductions[5] = rules.VerificationDeduction;
}

}  // namespace

bool FillDanceShortRules(char level, DanceProgramRules* rules) {
  if (level != 'S' && level != 'J') return false;
  Fill(level == 'S' ? SHORT_S : SHORT_J, rules);
  return true;
}

bool FillDanceFreeRules(char level, DanceProgramRules* rules) {
  int column = FreeColumn(level);
  if (column < 0) return false;
  Fill(column, rules);
  return true;
}

int32_t DanceLiftGroup(int16_t categoryType, int16_t segmentType, const char* code, char kind) {
  std::string canon = CanonicalUpper(categoryType, segmentType, code);
  // The kind is tested as well as the text because the canonical text of a combination covers each
  // of its parts.
  if (kind == 'X' || canon == "COLI") return 2;
  if (canon == "CHLI" || canon == "CHSP" || canon == "CHTW" || canon == "CHSL" || canon == "CHST")
    return 3;
  return 1;
}

// The last parameter, the element index, is there only to fit DanceCheck; order matters through
// the rules record alone.
int32_t CheckDanceShort(int16_t c, int16_t s, char* code, R* r, FailedPartMask* m, int16_t d,
                        int32_t) {
  return CheckShortCode(c, s, code, r, m, d);
}

int32_t CheckDanceFree(int16_t c, int16_t s, char* code, R* r, FailedPartMask* m, int16_t d,
                       int32_t) {
  return CheckFreeCode(c, s, code, r, m, d);
}

// Fill and check belong together: on a short column the free check would find ChoreoElementLeft at
// 0 and fail every group 3 element.
void RulesDanceShort() { RunDance(FillDanceShortRules, CheckDanceShort); }
void RulesDanceFree() { RunDance(FillDanceFreeRules, CheckDanceFree); }

}  // namespace skx::verify
