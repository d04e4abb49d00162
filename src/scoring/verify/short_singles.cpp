/*
 * Checks a singles short program against one of five rule sets that share a single checker and
 * differ by a Variant constant and a table column. RunShort fills a zeroed rules record, then the
 * rule-set run hands element codes to Check, which sorts them by kind into jump, combination,
 * spin, step or spiral checks. That record is the shared state: the checks spend allowances and
 * add to JumpTally, so results depend on the order of the elements. Check and CheckCombination
 * call each other, with depth 0 for a whole element and depth + 1 for its parts.
 */
#include "scoring/verify/short_singles.h"

#include <string>
#include <vector>

#include "scoring/verify/allowance_table.h"
#include "scoring/verify/code_text.h"
#include "scoring/verify/element_facts.h"
#include "scoring/verify/rule_set_run.h"

namespace skx::verify {

namespace {

using R = ShortProgramRules;
// Same order as ShortSinglesSet, because FillShortSinglesRules casts the set straight to a column
// number.
enum Column { NOVICE, LADIES_JUNIOR, MEN_JUNIOR, LADIES_SENIOR, MEN_SENIOR, COLUMNS };

// clang-format off
const CountRow<R, COLUMNS> kCounts[] = {
    //                                   Novice LadiesJ MenJ LadiesS MenS
    {&R::SoloJumpLeft,                   {1,     0,      0,    0,     0}},
    {&R::RequiredJumpLeft,               {0,     1,      1,    0,     0}},
    {&R::SoloTripleLeft,                 {0,     0,      0,    1,     1}},
    {&R::AxelLeft,                       {1,     1,      1,    1,     1}},
    {&R::JumpCombinationLeft,            {1,     1,      1,    1,     1}},
    {&R::QuadJumpLeft,                   {0,     0,      0,    0,     1}},  // the men's senior checker never reads it
    {&R::StepSequenceLeft,               {1,     1,      1,    1,     1}},
    {&R::SpiralSequenceLeft,             {0,     0,      0,    0,     0}},
    {&R::SpinLeft,                       {2,     3,      3,    3,     3}},
    {&R::CombinationSpinLeft,            {1,     1,      1,    1,     1}},
    {&R::FlyingSpinLeft,                 {0,     1,      1,    1,     1}},
    {&R::OnePositionSpinLeft,            {1,     1,      1,    1,     1}},
    {&R::OtherSpinLeft,                  {0,     0,      0,    0,     0}},
};

// Spin and step entries are semicolon-separated lists of whole codes. RequiredJumpCode is a piece
// of text looked for inside the jump, so F fits 3F.
const TextRow<COLUMNS> kTexts[] = {
    {ALLOWANCE_TEXT(R, RequiredJumpCode),     {"",      "F",     "F",     "",      ""}},
    {ALLOWANCE_TEXT(R, StepSequenceCodes),    {"STSQ;", "STSQ;", "STSQ;", "STSQ;", "STSQ;"}},
    {ALLOWANCE_TEXT(R, FlyingSpinCodes),      {"",      "",      "",      "FSSP;FCSP;FUSP;FLSP;", "FSSP;FCSP;FUSP;FLSP;"}},
    {ALLOWANCE_TEXT(R, OnePositionSpinCodes), {"",      "",      "",      "LSP;CSP;SSP;", "CSSP;CCSP;"}},
};
// The novice spin list depends on the gender.
const char* const kNoviceSpinCodesMen = "CSSP;CCSP;CUSP;CCOSP;FCCOSP;";
const char* const kNoviceSpinCodesOther = "LSP;USP;CSP;SSP;CCOSP;FCCOSP;";
// clang-format on

// What a two-jump pair may be: numbers of doubles, triples and quads among
// the first two parts of a combination.
struct JumpPair {
  // Order does not matter: {1,1,0} accepts double then triple as well as triple then double.
  int D, T, Q;
};

enum class SecondSolo { SoloJump, RequiredJump, SoloTriple };
enum class Repetition { None, TripleAxel, TripleAxelAndQuads };
enum class Spins { Novice, Junior, SeniorLadies, SeniorMen };

// How the five checkers differ.
struct Variant {
  std::vector<JumpPair> validPairs;
  const char* axelFirst;     // revolutions a solo Axel may begin with
  SecondSolo secondSolo;     // the allowance of every other solo jump
  const char* secondFirst;   // and the revolutions it may begin with
  // The failed solo jump stays in the tally, so the same jump in a later combination is found
  // repeated.
  bool registerFailingSolo;  // a solo jump failing its allowance is counted first
  bool quadsLimited;         // QuadJumpLeft is consulted
  Repetition repetition;
  Spins spins;
  std::vector<const char*> juniorOnePosition;
};

// clang-format off
const Variant kNovice       = {{{1,1,0}, {2,0,0}},          "12", SecondSolo::SoloJump,     "23",     false, true,  Repetition::None,               Spins::Novice,       {}};
const Variant kLadiesJunior = {{{1,1,0}, {2,0,0}, {0,2,0}}, "2",  SecondSolo::RequiredJump, "23",     true,  true,  Repetition::None,               Spins::Junior,       {"LSP", "CSP"}};
const Variant kMenJunior    = {{{1,1,0}, {0,2,0}},          "23", SecondSolo::RequiredJump, "23",     true,  true,  Repetition::TripleAxel,         Spins::Junior,       {"CCSP"}};
const Variant kLadiesSenior = {{{1,1,0}, {0,2,0}},          "23", SecondSolo::SoloTriple,   "3",      true,  true,  Repetition::TripleAxel,         Spins::SeniorLadies, {}};
// Quad plus quad is missing from the pairs, so 4T+4S fails as a pair even though single quads have
// no allowance here.
const Variant kMenSenior    = {{{1,1,0}, {1,0,1}, {0,1,1}, {0,2,0}}, "23", SecondSolo::SoloTriple, "345678", true, false, Repetition::TripleAxelAndQuads, Spins::SeniorMen, {}};
// clang-format on

bool FirstIn(const std::string& text, const char* allowed) {
  return !text.empty() && std::string_view(allowed).find(text[0]) != std::string_view::npos;
}

bool IsQuadOrMore(const std::string& text) { return FirstIn(text, "45678"); }

// Spends one unit only when there is one, so an allowance never goes below zero and a refused call
// changes nothing.
bool TakeOne(int16_t& left) {
  if (left < 1) return false;
  --left;
  return true;
}

// Declared ahead because CheckCombination checks its parts through it.
int32_t Check(const Variant& v, int16_t cat, int16_t seg, char* code, R* rules,
              FailedPartMask* mask, int16_t depth, int32_t index);

// Solo-jump allowance of a jump at depth 0: true when it fits.
bool FitsSoloAllowance(const Variant& v, const std::string& jump, R* rules) {
  // An Axel spends AxelLeft even when its revolutions are wrong: a senior 1A uses it up and fails.
  // A later Axel falls through to the second solo allowance, so senior men may follow a solo 2A
  // with a solo 3A.
  if (HasText(jump, "A") && rules->AxelLeft >= 1) {
    --rules->AxelLeft;
    return FirstIn(jump, v.axelFirst);
  }
  switch (v.secondSolo) {
    case SecondSolo::SoloJump:
      return TakeOne(rules->SoloJumpLeft) && FirstIn(jump, v.secondFirst);
    case SecondSolo::RequiredJump:
      // The text test comes before TakeOne, so a jump other than the required one leaves
      // RequiredJumpLeft for a later element.
      if (rules->RequiredJumpCode[0] != '\0' && HasText(jump, rules->RequiredJumpCode) &&
          TakeOne(rules->RequiredJumpLeft))
        return FirstIn(jump, v.secondFirst);
      return false;
    case SecondSolo::SoloTriple:
      // The allowance is spent before the revolutions are read: a senior 2Lz uses up
      // SoloTripleLeft and fails, and a solo 3Lz after it finds nothing left.
      return TakeOne(rules->SoloTripleLeft) && FirstIn(jump, v.secondFirst);
  }
  return false;
}

// The text a short-program jump is judged and counted by.
std::string ShortJumpText(const std::string& code) {
  std::string t = code;
  // b1 to b3 must go before plain b, or their digits would stay behind: 3Tb1 would become 3T1. The
  // lowercase marks go before Upper, which would hide them from the search.
  for (const char* p : {"<", "!", "b1", "b2", "b3", "b", "q"}) t = RemoveEvery(t, p);
  return Upper(WithoutEdgeMarks(t));
}

// Accepts a jump that fits its allowances and is no forbidden repeat. At depth 0 it must spend a
// solo allowance; inside a combination that step is replaced by a test for at least two
// revolutions.
int32_t CheckJump(const Variant& v, const std::string& code, R* rules, int16_t depth) {
  std::string jump = ShortJumpText(code);
  if (depth == 0) {
    if (!FitsSoloAllowance(v, jump, rules)) {
      if (v.registerFailingSolo) RegisterElement(jump.c_str(), &rules->JumpTally, depth);
      return 0;
    }
  } else if (jump.empty() || jump[0] < '2') {
    return 0;  // single jumps do not count in a combination
  }
  // QuadJumpLeft is 0 in the four columns that read it, so a quad that gets this far fails without
  // being tallied.
  if (v.quadsLimited && IsQuadOrMore(jump) && !TakeOne(rules->QuadJumpLeft)) return 0;
  int32_t row = RegisterElement(jump.c_str(), &rules->JumpTally, depth);
  if (row < 0) return 0;
  const TallyEntry& entry = rules->JumpTally.Rows[row];
  bool repeated = false;
  // Outside separates 3T+3T, where both jumps are in the combination and pass, from a solo 3T
  // followed by a 3T in the combination, where the second fails.
  if (entry.Total > 1 && entry.Outside > 0) repeated = true;  // once as a solo jump
  // For these jumps a repeat fails even when no solo jump is involved.
  if (entry.Total > 1 && v.repetition != Repetition::None &&
      (jump == "3A" || (v.repetition == Repetition::TripleAxelAndQuads && IsQuadOrMore(jump))))
    repeated = true;
  if (repeated) {
    // The repeat is taken out at the depth it was entered with, so it does not weigh on later
    // elements.
    UnregisterElement(&rules->JumpTally, row, depth);
    return 0;
  }
  return 1;
}

// Judges a combination by its first two parts: each must pass on its own, and their leading digits
// must form a pair from validPairs. A third jump is marked and fails the element, while a valid
// pair before it stays unmarked.
int32_t CheckCombination(const Variant& v, int16_t cat, int16_t seg, const std::string& code,
                         R* rules, FailedPartMask* mask, int16_t depth, int32_t index) {
  std::vector<std::string> parts = SplitParts(code);
  if (rules->JumpCombinationLeft < 1) {
    // Beyond the allowance the first jump may still count as a solo jump.
    char first[CODE_CHARS + 1];
    StoreCode(first, parts[0]);
    // Same depth, so the part is treated as a solo jump and spends a solo allowance. The
    // combination returns 0 either way; a fitting first jump merely escapes the mark.
    if (Check(v, cat, seg, first, rules, mask, depth, index) != 1) SetPartBit(mask, 0);
    MarkPartsFrom(1, static_cast<int32_t>(parts.size()), mask);
    return 0;
  }
  --rules->JumpCombinationLeft;
  int32_t n = CountComboJumps(code);
  // The combination allowance is already spent here, and more than three jumps fail without any
  // part being checked or tallied.
  if (n > 3) {
    *mask = 0;
    return 0;
  }
  bool firstTwoFailed = false, markerSeen = false;
  int32_t bestValue = 0, bestPart = -1;
  // Indexed by leading digit minus 1: [1] doubles, [2] triples, [3] quads. 3Lz+2T gives {0,1,1,0},
  // which matches the pair {1,1,0}.
  int32_t rotations[4] = {0, 0, 0, 0};
  for (int32_t k = 0; k < static_cast<int32_t>(parts.size()); ++k) {
    char part[CODE_CHARS + 1];
    StoreCode(part, parts[k]);
    if (Check(v, cat, seg, part, rules, mask, static_cast<int16_t>(depth + 1), index) != 1) {
      SetPartBit(mask, k);
      if (k < 2) firstTwoFailed = true;
    } else {
      const store::ElmRecord* e = ElementOf(cat, seg, parts[k]);
      // Strictly greater, so on equal values the first jump stays best and the second takes the
      // mark.
      if (k < 2 && BaseValueOf(*e) > bestValue) {
        bestValue = BaseValueOf(*e);
        bestPart = k;
      }
      std::string up = Upper(parts[k]);
      if (up == "SEQ" || up == "COMBO") {
        markerSeen = true;
      } else if ((n == 3 && k == 2) || markerSeen) {
        // The third jump of three, or a jump after a SEQ or COMBO marker, is marked although it
        // passed its own check, and it stays in the tally.
        SetPartBit(mask, k);
        if (k < 2) firstTwoFailed = true;
      }
    }
    // Failing parts are counted too, so the pair is matched on what the code says, not on what
    // passed.
    if (k < 2 && !parts[k].empty() && parts[k][0] >= '1' && parts[k][0] <= '4')
      ++rotations[parts[k][0] - '1'];
  }
  bool valid = false;
  for (const JumpPair& p : v.validPairs)
    if (rotations[1] == p.D && rotations[2] == p.T && rotations[3] == p.Q) valid = true;
  // If one of the first two parts failed, the marks already set stand and none is added. Otherwise
  // the pairing itself is wrong, as in a senior ladies' 2Lz+2T.
  if (!valid) {
    // The jump of the pair with the lower base value takes the mark.
    if (!firstTwoFailed && bestPart >= 0) MarkPartsExcept(2, bestPart, mask);
    return 0;
  }
  // 3Lz+3T+2T gets here with a valid pair and only its third part marked, and still fails as an
  // element.
  if (n == 3 || firstTwoFailed) return 0;
  return 1;
}

int32_t CheckSpin(const Variant& v, int16_t cat, int16_t seg, const std::string& code, R* rules,
                  int16_t depth) {
  // A spin uses up SpinLeft whether or not it is accepted later on.
  if (!TakeOne(rules->SpinLeft)) return 0;
  std::string up = Upper(code);
  std::string canon = CanonicalUpper(cat, seg, code);
  if (v.spins == Spins::Novice) {
    if (!IsCodeInList(canon, rules->SpinCodes)) return 0;
    // CCOSP and FCCOSP contain CO and take the combination allowance; CCSP, CUSP or LSP take the
    // one-position allowance.
    int16_t& left = HasText(canon, "CO") ? rules->CombinationSpinLeft : rules->OnePositionSpinLeft;
    return TakeOne(left) ? 1 : 0;
  }
  if (v.spins == Spins::Junior) {
    // These are prefix tests, so whatever follows the name is ignored. FSSP is the only flying
    // spin that juniors can have accepted.
    if (BeginsWith(up, "FSSP") && TakeOne(rules->FlyingSpinLeft)) return 1;
    for (const char* onePosition : v.juniorOnePosition)
      if (BeginsWith(up, onePosition) && TakeOne(rules->OnePositionSpinLeft)) return 1;
    if (BeginsWith(up, "CCOSP") && TakeOne(rules->CombinationSpinLeft)) return 1;
    return 0;
  }
  // Senior: the spins left must still cover the kinds not yet fulfilled.
  int16_t combination = rules->CombinationSpinLeft, flying = rules->FlyingSpinLeft,
          onePosition = rules->OnePositionSpinLeft;
  // Points at the local copies for the three required kinds, so a spin rejected by the coverage
  // test leaves their allowances in the record unspent.
  int16_t* sorted;
  bool ladies = v.spins == Spins::SeniorLadies;
  if (ladies) {
    // FCSP sorts as flying, but FCCOSP begins with FC without being FCSP and goes to
    // OtherSpinLeft, which is 0 in every column.
    if (BeginsWith(up, "CCOSP"))
      sorted = &combination;
    else if (BeginsWith(up, "F") && (up.size() < 2 || up[1] != 'C' || HasText(up, "FCSP")))
      sorted = &flying;
    else if (canon == "LSP" || canon == "SSP" || canon == "CSP")
      sorted = &onePosition;
    else
      sorted = &rules->OtherSpinLeft;
  } else {
    if (BeginsWith(canon, "CCOSP"))
      sorted = &combination;
    else if (IsCodeInList(canon, rules->FlyingSpinCodes))
      sorted = &flying;
    else if (IsCodeInList(canon, rules->OnePositionSpinCodes))
      sorted = &onePosition;
    else
      sorted = &rules->OtherSpinLeft;
  }
  bool fulfils = TakeOne(*sorted);
  // SpinLeft has already dropped by one. With 3 spins and 3 kinds open, CCOSP gives 2 - 0 - 1 - 1
  // = 0 and passes. A second CCOSP gives 1 - 0 - 1 - 1 = -1 and fulfils nothing, so it fails. An
  // FSSP after that gives 0 - 0 - 0 - 1 = -1 but fulfils a kind, so it still passes.
  if (rules->SpinLeft - combination - flying - onePosition < 0 && !fulfils) return 0;
  rules->CombinationSpinLeft = combination;
  rules->FlyingSpinLeft = flying;
  rules->OnePositionSpinLeft = onePosition;
  if (IsCodeInList(canon, rules->FlyingSpinCodes) ||
      IsCodeInList(canon, rules->OnePositionSpinCodes)) {
    // Dropping the entry letter leaves the position, so FSSP and SSP for ladies, or FSSP and CSSP
    // for men, both tally as SSP and the later one fails. Its kind allowance stays spent.
    std::string plain = canon;
    if (!plain.empty() && (!ladies || plain[0] == 'F')) plain.erase(0, 1);
    int32_t row = RegisterElement(plain.c_str(), &rules->JumpTally, depth);
    if (row < 0) return 0;
    if (rules->JumpTally.Rows[row].Total > 1) {
      UnregisterElement(&rules->JumpTally, row, depth);
      return 0;
    }
  }
  return 1;
}

int32_t CheckStepSequence(int16_t cat, int16_t seg, const std::string& code, R* rules,
                          int16_t depth) {
  if (!TakeOne(rules->StepSequenceLeft)) return 0;
  std::string canon = CanonicalUpper(cat, seg, code);
  // Registered before the list test, so a sequence outside the list stays in the tally although it
  // fails.
  int32_t row = RegisterElement(canon.c_str(), &rules->JumpTally, depth);
  if (row < 0) return 0;
  if (!IsCodeInList(canon, rules->StepSequenceCodes)) return 0;
  if (rules->JumpTally.Rows[row].Total > 1) {
    UnregisterElement(&rules->JumpTally, row, depth);
    return 0;
  }
  return 1;
}

// Empty codes, markers and kind ' ' pass without touching the record, while a kind with no case
// here fails.
int32_t Check(const Variant& v, int16_t cat, int16_t seg, char* code, R* rules,
              FailedPartMask* mask, int16_t depth, int32_t index) {
  std::string copy = code;
  if (copy.empty() || IsMarkerCode(copy)) return 1;
  switch (KindOf(cat, seg, copy)) {
    case ' ':
      return 1;
    case 'C':
    case 'L':
      return CheckCombination(v, cat, seg, copy, rules, mask, depth, index);
    case 'J':
      return CheckJump(v, copy, rules, depth);
    case 'O':
      return CheckSpin(v, cat, seg, copy, rules, depth);
    case 'S':
      return CheckStepSequence(cat, seg, copy, rules, depth);
    case 'U':
      // SpiralSequenceLeft is 0 in every column, so a spiral sequence fails in all five sets.
      return TakeOne(rules->SpiralSequenceLeft) ? 1 : 0;
    default:
      return 0;
  }
}

void RunShort(ShortSinglesSet set, const Variant& v) {
  LoadedProgram program;
  if (!ReadLoadedProgram(&program)) return;
  R rules{};
  FillShortSinglesRules(set, program.Gender, &rules);
  rules.PerformanceId = program.PerformanceId;
  RunRuleSet(
      rules.ElementFailed,
      [&](char* code, FailedPartMask* mask, int32_t i) {
        // The record is captured by reference, so what one element spends is gone for the next.
        return Check(v, program.CategoryType, program.SegmentType, code, &rules, mask, 0, i);
      },
      FailMarking::ByMask);
}

}  // namespace

// Only the novice set looks at gender, and any value other than 'M' gets the second spin list.
void FillShortSinglesRules(ShortSinglesSet set, char gender, ShortProgramRules* rules) {
  size_t column = static_cast<size_t>(set);
  ApplyCounts(rules, column, kCounts);
  ApplyTexts(rules, column, kTexts);
  if (set == ShortSinglesSet::Novice)
    StoreCode(rules->SpinCodes, gender == 'M' ? kNoviceSpinCodesMen : kNoviceSpinCodesOther);
}

void RulesSinglesShortNovice() { RunShort(ShortSinglesSet::Novice, kNovice); }
void RulesLadiesShortJunior() { RunShort(ShortSinglesSet::LadiesJunior, kLadiesJunior); }
void RulesMenShortJunior() { RunShort(ShortSinglesSet::MenJunior, kMenJunior); }
void RulesLadiesShortSenior() { RunShort(ShortSinglesSet::LadiesSenior, kLadiesSenior); }
void RulesMenShortSenior() { RunShort(ShortSinglesSet::MenSenior, kMenSenior); }

// This and the checkers below expect a record already filled for the same set and kept from
// element to element of one program, since they read the allowances as they stand.
int32_t CheckSinglesShortNovice(int16_t c, int16_t s, char* code, R* r, FailedPartMask* m,
                                int16_t d, int32_t i) {
  return Check(kNovice, c, s, code, r, m, d, i);
}
int32_t CheckLadiesShortJunior(int16_t c, int16_t s, char* code, R* r, FailedPartMask* m, int16_t d,
                               int32_t i) {
  return Check(kLadiesJunior, c, s, code, r, m, d, i);
}
int32_t CheckMenShortJunior(int16_t c, int16_t s, char* code, R* r, FailedPartMask* m, int16_t d,
                            int32_t i) {
  return Check(kMenJunior, c, s, code, r, m, d, i);
}
int32_t CheckLadiesShortSenior(int16_t c, int16_t s, char* code, R* r, FailedPartMask* m, int16_t d,
                               int32_t i) {
  return Check(kLadiesSenior, c, s, code, r, m, d, i);
}
int32_t CheckMenShortSenior(int16_t c, int16_t s, char* code, R* r, FailedPartMask* m, int16_t d,
                            int32_t i) {
  return Check(kMenSenior, c, s, code, r, m, d, i);
}

}  // namespace skx::verify
