/*
 * Checks pairs free programs by spending allowances: an element takes from the counters of a
 * FreeProgramRules record and fails when its counter is empty, its code is not on the list or the
 * tally refuses it. The two run functions read the loaded program, fill a zeroed record from one
 * table column and hand the check to RunRuleSet. One record serves the whole run, so what earlier
 * elements used decides how later ones fare. The senior and junior check calls itself for the
 * parts of a combination and marks failing parts, while the novice check judges whole elements.
 */
#include "scoring/verify/pairs_free.h"

#include <string>
#include <vector>

#include "scoring/verify/allowance_table.h"
#include "scoring/verify/code_text.h"
#include "scoring/verify/element_facts.h"
#include "scoring/verify/element_services.h"
#include "scoring/verify/rule_set_run.h"

namespace skx::verify {

namespace {

using R = FreeProgramRules;
// The order must match the columns of kCounts and kTexts, since the value is used to pick the
// column; COLUMNS has to stay last because it gives their number.
enum Column { SENIOR, JUNIOR, BASIC_NOVICE, ADVANCED_NOVICE, COLUMNS };

// clang-format off
const CountRow<R, COLUMNS> kCounts[] = {
    //                                  Free S  Free J  Novice R  Novice V,M
    {&R::LiftLeft,                      {3,      2,      2,        2}},
    {&R::LiftGroupLimit,                {3,      2,      0,        0}},
    {&R::LowGroupLiftRequired,          {1,      1,      0,        0}},
    {&R::TwistLiftLeft,                 {1,      1,      1,        1}},
    {&R::LiftOrTwistLeft,               {4,      3,      0,        0}},  // lifts plus twists
    {&R::ThrowJumpLeft,                 {2,      2,      0,        1}},
    {&R::JumpElementLeft,               {1,      1,      1,        1}},
    {&R::JumpCombinationLeft,           {1,      1,      0,        0}},
    {&R::RepeatLeft,                    {2,      2,      0,        0}},
    {&R::SpinLeft,                      {0,      0,      1,        1}},
    {&R::PairSpinLeft,                  {1,      1,      0,        0}},
    {&R::DeathSpiralLeft,               {1,      1,      1,        1}},
    {&R::StepSequenceLeft,              {1,      1,      1,        0}},
    {&R::SpiralSequenceLeft,            {0,      0,      0,        0}},
    {&R::OtherElementLeft,              {0,      0,      0,        0}},
};

// An empty text lifts the restriction where ListAllows reads it. The senior and junior step
// sequence check asks IsCodeInList directly, so its column needs real entries.
const TextRow<COLUMNS> kTexts[] = {
    //                                       Free S              Free J                   Novice R     Novice V,M
    {ALLOWANCE_TEXT(R, LiftGroups),       {"",                 "",                      "1;2;",      "1;2;3;4;"}},
    {ALLOWANCE_TEXT(R, TwistRevolutions), {"",                 "",                      "1;",        "1;2;"}},
    {ALLOWANCE_TEXT(R, ThrowRevolutions), {"",                 "",                      "",          "2;"}},
    {ALLOWANCE_TEXT(R, JumpRevolutions),  {"",                 "",                      "1;2;",      "2;"}},
    {ALLOWANCE_TEXT(R, SoloSpinCodes),    {"",                 "",                      "USP;FUSP;CUSP;FCUSP;CSP;FCSP;CCSP;FCCSP;SSP;FSSP;CSSP;FCSSP;LSP;FLSP;CLSP;FCLSP;PSP;", "PCOSP;"}},
    {ALLOWANCE_TEXT(R, PairSpinCodes),    {"PCOSP;",           "PCOSP;",                "",          ""}},
    {ALLOWANCE_TEXT(R, DeathSpiralCodes), {"BIDS;FIDS;FODS;",  "FIDS;FODS;BIDS;BODS;",  "",          ""}},
    {ALLOWANCE_TEXT(R, StepSequenceCodes),{"CHSQ;",            "CHSQ;",                 "",          ""}},
};
// clang-format on

bool TakeOne(int16_t& left) {
  // Stops at zero, unlike the direct subtraction from JumpElementLeft and JumpCombinationLeft,
  // where a negative value tells that an element is beyond the allowance.
  if (left < 1) return false;
  --left;
  return true;
}

// A list that is empty allows anything; else the text must be an entry.
bool ListAllows(const char* list, const std::string& text) {
  return list[0] == '\0' || IsCodeInList(text, list);
}

std::string FirstCharacter(const std::string& text) { return text.substr(0, 1); }

// Takes one of the free elements that may stand for any element; 1 or 0.
int32_t TakeFreeProgramCounter(R* rules) { return TakeOne(rules->OtherElementLeft) ? 1 : 0; }

// A twist is counted by its name without level and revolutions; the two
// spellings of the flip-Lutz twist are one twist.
std::string TwistTallyCode(int16_t cat, int16_t seg, const std::string& code) {
  std::string name = CanonicalUpper(cat, seg, code);
  // The digit goes first because the spellings below are compared without it: "3LZTW" becomes
  // "LZTW" and then "FLZTW".
  if (!name.empty() && name[0] >= '1' && name[0] <= '8') name.erase(0, 1);
  if (name == "FTW" || name == "LZTW") name = "FLZTW";
  return name;
}

// The part as the element list spells it; a part the list does not know
// stays as written, so a marker or an unknown part is never lost.
std::string ShortCodeOfPart(int16_t cat, int16_t seg, const std::string& part) {
  if (ElementOf(cat, seg, part)->ELM_ID == 0) return part;
  return elements::ElementShortCode(cat, seg, part.c_str(), elements::ANY_CALC_GROUP);
}

// Declared ahead because this check and CheckCombination call each other.
int32_t CheckPairsFreeCode(int16_t cat, int16_t seg, char* code, R* rules, FailedPartMask* mask,
                           int16_t depth, int32_t index);

int32_t CheckCombination(int16_t cat, int16_t seg, char* code, const std::string& copy, R* rules,
                         FailedPartMask* mask, int16_t depth, int32_t index) {
  // One combination beyond the allowance gets through with "+REP".
  if (rules->JumpCombinationLeft < 0) return 0;
  // Starting from 1, the first combination leaves 0, the second leaves -1 and is rebuilt with
  // "+REP", and the third is turned away by the test above.
  rules->JumpCombinationLeft -= 1;
  // Too many jumps fail the combination before its parts are looked at: the allowance is spent,
  // but no part bit is set and no part enters the tally.
  if (CountComboJumps(copy) > 3) return 0;
  std::vector<std::string> parts = SplitParts(code);
  std::string rebuilt;
  bool failed = false, marker = false, anyCounted = false;
  for (int32_t k = 0; k < static_cast<int32_t>(parts.size()); ++k) {
    char part[CODE_CHARS + 1];
    StoreCode(part, parts[k]);
    // The greater depth keeps the jumps of a combination from using JumpElementLeft. The loop goes
    // on after a failure so that each part gets its own verdict and its place in the rebuilt code.
    if (CheckPairsFreeCode(cat, seg, part, rules, mask, static_cast<int16_t>(depth + 1), index) ==
        1) {
      anyCounted = true;
      std::string up = Upper(part);
      // Nothing may follow the marker: in "3T+SEQ+2A" the last part gets its bit even if the jump
      // itself passed, and what it used stays used.
      if (up == "SEQ" || up == "COMBO") {
        marker = true;
      } else if (marker) {
        SetPartBit(mask, k);
        failed = true;
      }
    } else {
      SetPartBit(mask, k);
      failed = true;
    }
    if (k > 0) rebuilt += '+';
    rebuilt += ShortCodeOfPart(cat, seg, part);
  }
  // The suffix needs at least one part that passed; an extra combination whose parts all failed is
  // only rebuilt.
  if (rules->JumpCombinationLeft < 0 && anyCounted) rebuilt += "+REP";
  StoreCode(code, rebuilt);
  return failed ? 0 : 1;
}

int32_t CheckJump(char* code, const std::string& up, R* rules, int16_t depth, int32_t index) {
  // Taken before the tally test, so a solo jump refused as a repetition still uses up the jump
  // element.
  if (depth == 0) rules->JumpElementLeft -= 1;
  // Only jumps from three revolutions up and the double Axel are limited in repetition; other
  // doubles and singles skip the tally. The caller has ruled out an empty text, so reading up[0]
  // is valid.
  if ((up[0] >= '3' && up[0] <= '8') || HasText(up, "2A")) {
    int32_t row = RegisterElement(JumpTallyCode(up).c_str(), &rules->JumpTally, depth);
    if (row < 0) return 0;
    const TallyEntry& entry = rules->JumpTally.Rows[row];
    // A triple or double Axel may come twice only when neither is a solo jump.
    if ((entry.Total > 1 && entry.Outside > 0) || entry.Total > 2) {
      // Takes the refused jump back out, with the depth it was entered at, so that it does not
      // count against a later one.
      UnregisterElement(&rules->JumpTally, row, depth);
      return 0;
    }
  }
  // With one jump element and two repeats, the first solo jump passes plainly, the second and
  // third pass with "+REP" and their ElementFailed entry set, and the fourth fails.
  if (depth == 0 && rules->JumpElementLeft < 0) {
    if (!TakeOne(rules->RepeatLeft)) return 0;
    StoreCode(code, std::string(code) + "+REP");
    rules->ElementFailed[index] = 1;
  }
  return 1;
}

// The counters are taken before the group is examined, so a lift that fails further down has still
// used its place.
int32_t CheckLift(int16_t cat, int16_t seg, const std::string& up, R* rules, int16_t depth) {
  if (!TakeOne(rules->LiftLeft)) return 0;
  if (!TakeOne(rules->LiftOrTwistLeft)) return 0;
  // This comes before the room test below, so a low lift can satisfy the requirement itself. For
  // juniors, two group 5 lifts bring LiftLeft to 0 with 1 still required, and the second fails; a
  // group 3 lift in its place lowers both to 0 and passes that test.
  if (up[0] >= '1' && up[0] <= '4' && rules->LowGroupLiftRequired > 0)
    rules->LowGroupLiftRequired -= 1;
  int32_t row = RegisterElement(FirstCharacter(up).c_str(), &rules->JumpTally, depth);
  if (row < 0) return 0;
  // The total includes this lift, so the limit is the first total that fails: a senior limit of 3
  // admits two lifts of a group, a junior limit of 2 admits one.
  if (rules->JumpTally.Rows[row].Total >= rules->LiftGroupLimit) return 0;
  // The lifts left must leave room for the required lift of groups 1 to 4.
  if (rules->LiftLeft < rules->LowGroupLiftRequired) return 0;
  // Group 5 lifts are entered a second time under their own name, so that two lifts of that group
  // are also compared as lifts.
  if (up[0] == '5') return CountOnce(CanonicalUpper(cat, seg, up), &rules->JumpTally, depth);
  return 1;
}

int32_t CheckPairsFreeCode(int16_t cat, int16_t seg, char* code, R* rules, FailedPartMask* mask,
                           int16_t depth, int32_t index) {
  // A suffix left by an earlier run has to go first, or it would be split off as a part of the
  // combination and appended again.
  StoreCode(code, RemoveEvery(code, "+REP"));
  std::string up = Upper(code);
  if (up.empty() || IsMarkerCode(up)) return 1;
  char kind = KindOf(cat, seg, up);
  switch (kind) {
    case ' ':
      return 1;
    case 'M':
      return CheckLift(cat, seg, up, rules, depth);
    case 'V':
      if (!TakeOne(rules->ThrowJumpLeft)) return 0;
      return CountOnce(JumpTallyCode(up), &rules->JumpTally, depth);
    case 'N':
      // The test stops at the first empty counter, so a twist without an allowance of its own
      // leaves the shared one untouched.
      if (!TakeOne(rules->TwistLiftLeft) || !TakeOne(rules->LiftOrTwistLeft)) return 0;
      return CountOnce(TwistTallyCode(cat, seg, up), &rules->JumpTally, depth);
    case 'C':
    case 'L':
      return CheckCombination(cat, seg, code, up, rules, mask, depth, index);
    case 'J':
      return CheckJump(code, up, rules, depth, index);
    case 'O':
      if (rules->SpinLeft >= 1 && ListAllows(rules->SoloSpinCodes, CanonicalUpper(cat, seg, up))) {
        rules->SpinLeft -= 1;
        return 1;
      }
      // A spin that is not on the list still uses a spin place, even when a free element stands in
      // for it.
      TakeOne(rules->SpinLeft);
      return TakeFreeProgramCounter(rules);
    case 'Q':
      if (rules->PairSpinLeft < 1 ||
          !ListAllows(rules->PairSpinCodes, CanonicalUpper(cat, seg, up))) {
        // The free element is tried first here, and PairSpinLeft is spent only if there is none.
        if (TakeFreeProgramCounter(rules) == 1) return 1;
        TakeOne(rules->PairSpinLeft);
        return 0;
      }
      rules->PairSpinLeft -= 1;
      return 1;
    case 'A':
    case 'Y': {
      std::string tally = CanonicalUpper(cat, seg, up);
      // A death spiral off the list leaves DeathSpiralLeft alone: a senior "BODS" fails, yet a
      // later "FIDS" can still take the place.
      if (rules->DeathSpiralLeft < 1 || !ListAllows(rules->DeathSpiralCodes, tally)) {
        if (TakeFreeProgramCounter(rules) != 1) return 0;
      } else {
        rules->DeathSpiralLeft -= 1;
      }
      return CountOnce(tally, &rules->JumpTally, depth);
    }
    case 'S':
      if (!TakeOne(rules->StepSequenceLeft)) return 0;
      return IsCodeInList(CanonicalUpper(cat, seg, up), rules->StepSequenceCodes) ? 1 : 0;
    case 'U':
      return TakeOne(rules->SpiralSequenceLeft) ? 1 : 0;
    default:
      // Kinds without a case pass and touch no counter.
      return 1;
  }
}

// Works like the check above but leaves the code as it is: there is no "+REP" and no mask, and
// combinations are refused without being split.
int32_t CheckNovice(int16_t cat, int16_t seg, const char* code, R* rules, int16_t depth) {
  std::string up = Upper(code);
  if (up.empty() || IsMarkerCode(up)) return 1;
  switch (KindOf(cat, seg, up)) {
    case ' ':
      return 1;
    case 'M':
      if (!TakeOne(rules->LiftLeft)) return 0;
      if (!ListAllows(rules->LiftGroups, FirstCharacter(up))) return 0;
      return CountOnce(CanonicalUpper(cat, seg, up), &rules->JumpTally, depth);
    case 'N':
      return TakeOne(rules->TwistLiftLeft) &&
             ListAllows(rules->TwistRevolutions, FirstCharacter(up));
    case 'V':
      return TakeOne(rules->ThrowJumpLeft) &&
             ListAllows(rules->ThrowRevolutions, FirstCharacter(up));
    case 'C':
    case 'L':
      return 0;
    case 'J':
      // The allowance goes even when the list then refuses the jump. In the advanced column "3T"
      // takes the only place and fails against "2;", so a "2A" after it fails too.
      return TakeOne(rules->JumpElementLeft) &&
             ListAllows(rules->JumpRevolutions, FirstCharacter(up));
    case 'O':
    case 'Q':
      // Solo and pair spins share one counter and one list at these levels.
      return TakeOne(rules->SpinLeft) &&
             ListAllows(rules->SoloSpinCodes, CanonicalUpper(cat, seg, up));
    case 'A':
    case 'Y':
      return TakeOne(rules->DeathSpiralLeft) ? 1 : 0;
    case 'S':
      // A level that allows a sequence without naming codes allows any.
      return TakeOne(rules->StepSequenceLeft) &&
             ListAllows(rules->StepSequenceCodes, CanonicalUpper(cat, seg, up));
    case 'U':
      return TakeOne(rules->SpiralSequenceLeft) ? 1 : 0;
    default:
      return 1;
  }
}

// Returns true so that the level functions can pass the result on. It does not clear the tally or
// ElementFailed, so callers hand in a zeroed record.
bool Fill(Column column, R* rules) {
  ApplyCounts(rules, column, kCounts);
  ApplyTexts(rules, column, kTexts);
  return true;
}

}  // namespace

bool FillPairsFreeRules(char level, FreeProgramRules* rules) {
  // An unknown level is turned away before anything is written to the record.
  if (level != 'S' && level != 'J') return false;
  Fill(level == 'S' ? SENIOR : JUNIOR, rules);
  // Replaces the table value by the sum, 3 + 1 = 4 for seniors and 2 + 1 = 3 for juniors, so the
  // shared allowance follows when either count is changed.
  rules->LiftOrTwistLeft = static_cast<int16_t>(rules->LiftLeft + rules->TwistLiftLeft);
  return true;
}

bool FillPairsFreeNoviceRules(char level, FreeProgramRules* rules) {
  if (level == 'R') return Fill(BASIC_NOVICE, rules);
  // Levels V and M share one column. LiftOrTwistLeft stays at its table value of 0, which does no
  // harm as CheckNovice does not read it.
  if (level == 'V' || level == 'M') return Fill(ADVANCED_NOVICE, rules);
  return false;
}

int32_t CheckPairsFree(int16_t c, int16_t s, char* code, FreeProgramRules* r, FailedPartMask* m,
                       int16_t d, int32_t i) {
  return CheckPairsFreeCode(c, s, code, r, m, d, i);
}

int32_t CheckPairsFreeNovice(int16_t c, int16_t s, const char* code, FreeProgramRules* r,
                             int16_t d) {
  return CheckNovice(c, s, code, r, d);
}

// The record lives for one run, and the callback holds it by reference so that the counters carry
// over from element to element. Without a loaded program or with another level it returns before
// any element is checked.
void RulesPairsFree() {
  LoadedProgram program;
  if (!ReadLoadedProgram(&program)) return;
  R rules{};
  if (!FillPairsFreeRules(program.Level, &rules)) return;
  rules.PerformanceId = program.PerformanceId;
  RunRuleSet(
      rules.ElementFailed,
      [&](char* code, FailedPartMask* mask, int32_t i) {
        return CheckPairsFree(program.CategoryType, program.SegmentType, code, &rules, mask, 0, i);
      },
      FailMarking::ByMask);
}

void RulesPairsFreeNovice() {
  LoadedProgram program;
  if (!ReadLoadedProgram(&program)) return;
  R rules{};
  if (!FillPairsFreeNoviceRules(program.Level, &rules)) return;
  rules.PerformanceId = program.PerformanceId;
  RunRuleSet(
      rules.ElementFailed,
      [&](char* code, FailedPartMask*, int32_t) {
        return CheckPairsFreeNovice(program.CategoryType, program.SegmentType, code, &rules, 0);
      },
      FailMarking::Whole);
}

}  // namespace skx::verify
