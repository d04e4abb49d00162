/*
 * Judges the elements of a singles free program by spending allowances. RunFree fills a rule
 * record for the level of the loaded program and passes each code to Check, which chooses a
 * checker by kind; a combination sends its parts back through Check one level deeper. Counters go
 * down and tallies go up in that one record, so a verdict depends on the elements checked before
 * it. A result of 1 accepts and 0 fails, and the code buffer may be rewritten on the way.
 */
#include "scoring/verify/free_singles.h"

#include <algorithm>
#include <string>
#include <vector>

#include "scoring/verify/allowance_table.h"
#include "scoring/verify/code_text.h"
#include "scoring/verify/element_facts.h"
#include "scoring/verify/rule_set_run.h"

namespace skx::verify {

namespace {

using R = FreeProgramRules;
// The order matters twice: it must match the columns of kCounts and kTexts, and the novice columns
// must stay last because FillSinglesFreeRules tests for column >= ADVANCED_NOVICE.
enum Column { SENIOR, JUNIOR, ADVANCED_NOVICE, INTERMEDIATE_NOVICE, BASIC_NOVICE, COLUMNS };

// clang-format off
const CountRow<R, COLUMNS> kCounts[] = {
    //                                  Senior Junior V,M  I   R
    {&R::JumpElementLeft,               {7,     7,     6,   5,  4}},
    {&R::JumpCombinationLeft,           {3,     3,     2,   2,  2}},
    {&R::ThreeJumpCombinationLeft,      {1,     1,     1,   0,  0}},
    {&R::RepeatLeft,                    {2,     2,     2,   2,  2}},
    {&R::AxelRequired,                  {1,     1,     1,   1,  1}},
    {&R::SpinLeft,                      {3,     3,     2,   2,  2}},
    {&R::CombinationSpinLeft,           {1,     1,     1,   1,  1}},
    {&R::FlyingSpinLeft,                {1,     1,     0,   0,  0}},
    {&R::OnePositionSpinLeft,           {1,     1,     1,   1,  1}},
    {&R::OtherSpinLeft,                 {0,     0,     0,   0,  0}},
    {&R::StepSequenceLeft,              {2,     1,     1,   1,  1}},
    {&R::SpiralSequenceLeft,            {0,     0,     0,   0,  0}},
};

const char* const kNoviceOnePosition =
    "USP;LSP;CSP;SSP;CUSP;CLSP;CCSP;CSSP;FUSP;FLSP;FCSP;FSSP;FCUSP;FCLSP;FCCSP;FCSSP;";
const char* const kNoviceCombination = "COSP;CCOSP;FCOSP;FCCOSP;";

const TextRow<COLUMNS> kTexts[] = {
    //                                              Senior        Junior   V,M                      I                   R
    {ALLOWANCE_TEXT(R, JumpRevolutions),         {"",           "",      "1;2;3;",                "1;2;",             "1;2;"}},
    {ALLOWANCE_TEXT(R, RepetitionJumps),         {"",           "",      "3T;3S;3LO;3F;3LZ;3A;",  "",                 ""}},
    {ALLOWANCE_TEXT(R, SingleRepeatRevolutions), {"",           "",      "",                      "1;2;",             "1;2;"}},
    {ALLOWANCE_TEXT(R, OnePositionSpinCodes),    {"",           "",      "FUSP;FLSP;FCSP;FSSP;FCUSP;FCLSP;FCCSP;FCSSP;", kNoviceOnePosition, kNoviceOnePosition}},
    {ALLOWANCE_TEXT(R, CombinationSpinCodes),    {"",           "",      "CCOSP;",                kNoviceCombination, kNoviceCombination}},
    {ALLOWANCE_TEXT(R, StepSequenceCodes),       {"STSQ;CHSQ;", "STSQ;", "STSQ;",                 "STSQ;",            "STSQ;"}},
};
// clang-format on

enum class Level { Senior, Junior, Novice };

const std::vector<std::string> kTriples = {"3T", "3LO", "3F", "3LZ", "3S", "3A"};
const std::vector<std::string> kQuads = {"4T", "4LO", "4F", "4LZ", "4S", "4A"};
// The doubles lists are searched for inside a code by HoldsAny, while kTriples and kQuads are
// compared with whole tally codes by IsOneOf.
const std::vector<std::string> kDoubles = {"2A", "2T", "2S", "2LO", "2F", "2LZ"};
const std::vector<std::string> kSinglesAndDoubles = {"1A", "1T", "1S", "1LO", "1F", "1LZ",
                                                     "2A", "2T", "2S", "2LO", "2F", "2LZ"};

bool IsOneOf(const std::string& code, const std::vector<std::string>& list) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

bool HoldsAny(const std::string& text, const std::vector<std::string>& list) {
  for (const std::string& s : list)
    if (HasText(text, s)) return true;
  return false;
}

// Tests before it subtracts, so a counter never drops below 0 here. CheckCombination lowers two
// counters directly instead, because it needs the negative value as a sign.
bool TakeOne(int16_t& left) {
  if (left < 1) return false;
  --left;
  return true;
}

// The "+REP" rule of a jump counted once more as a solo jump: accepted with
// "+REP" while repetitions are left.
int32_t SoloRepetition(char* code, R* rules, int32_t row, int16_t depth, int32_t index) {
  TallyEntry& entry = rules->JumpTally.Rows[row];
  // Outside counts depth 0 only, so a jump seen once alone and once in a combination needs no
  // +REP. When 3F comes alone a second time, Outside goes from 2 back to 1, the code becomes
  // 3F+REP and one repetition is spent.
  if (depth != 0 || entry.Outside <= 1) return 1;
  entry.Outside -= 1;
  if (rules->RepeatLeft <= 0) return 0;
  std::string withRep = std::string(code) + "+REP";
  StoreCode(code, withRep);
  rules->RepeatLeft -= 1;
  rules->ElementFailed[index] = 1;
  return 1;
}

// Registers a jump and fails it (taking the count back) beyond two times,
// or when more repeated jumps of the list exist than allowed.
bool RepeatedTooOften(R* rules, int32_t row, int16_t depth, const std::vector<std::string>* triples,
                      const char* repetitionList) {
  TallyEntry& entry = rules->JumpTally.Rows[row];
  // The current jump is already in Total, so a third 3F fails at once.
  bool fails = entry.Total > 2;
  if (!fails && entry.Total == 2) {
    // Counts the different jumps done twice, this one included. With 3T and 3F already repeated, a
    // second 3LZ makes three and fails; a second repeated quad fails even when no triple is
    // repeated. Spins and sequences share this tally, but their checkers hold them to one count,
    // so they are skipped.
    int32_t listed = 0, quads = 0;
    for (const TallyEntry& r : rules->JumpTally.Rows) {
      if (r.Code[0] == '\0' || r.Total <= 1) continue;
      if (triples) {
        if (IsOneOf(r.Code, *triples)) ++listed;
        if (IsOneOf(r.Code, kQuads)) ++quads;
      } else if (IsCodeInList(r.Code, repetitionList)) {
        ++listed;
      }
    }
    fails = listed + quads > 2 || quads > 1;
  }
  if (fails) UnregisterElement(&rules->JumpTally, row, depth);
  return fails;
}

int32_t CheckJump(Level level, char* code, const std::string& copy, R* rules, int16_t depth,
                  int32_t index) {
  // Inside a combination the place was already taken by CheckCombination.
  if (depth == 0 && !TakeOne(rules->JumpElementLeft)) return 0;
  std::string up = Upper(copy);
  if (HasText(up, "A") && rules->AxelRequired > 0) rules->AxelRequired -= 1;
  // Keeps the last place for a code with an A. A senior starts with 7 places: if the seventh jump
  // is reached with AxelRequired still 1, the count falls to 0 and the jump fails. The requirement
  // is lowered just above so that a seventh jump with an A passes.
  if (depth == 0 && rules->JumpElementLeft < rules->AxelRequired) return 0;
  std::string tally = JumpTallyCode(copy);
  if (level != Level::Novice) {
    if (!up.empty() && up[0] >= '3' && up[0] <= '8') {
      int32_t row = RegisterElement(tally.c_str(), &rules->JumpTally, depth);
      if (row < 0) return 0;
      if (RepeatedTooOften(rules, row, depth, &kTriples, nullptr)) return 0;
      if (SoloRepetition(code, rules, row, depth, index) != 1) return 0;
    }
    if (HoldsAny(up, kDoubles)) {
      int32_t row = RegisterElement(tally.c_str(), &rules->DoubleJumpTally, depth);
      if (row < 0) return 0;
      // A third count of the same double fails and is taken back, leaving the total at 2.
      if (rules->DoubleJumpTally.Rows[row].Total > 2) {
        UnregisterElement(&rules->DoubleJumpTally, row, depth);
        return 0;
      }
    }
    return 1;
  }
  if (IsCodeInList(tally, rules->RepetitionJumps)) {
    int32_t row = RegisterElement(tally.c_str(), &rules->JumpTally, depth);
    if (row < 0) return 0;
    if (RepeatedTooOften(rules, row, depth, nullptr, rules->RepetitionJumps)) return 0;
    if (SoloRepetition(code, rules, row, depth, index) != 1) return 0;
  }
  // A code that does not start with a digit from 1 to 9 is treated as a single.
  char digit = !up.empty() && up[0] >= '1' && up[0] <= '9' ? up[0] : '1';
  if (rules->JumpRevolutions[0] != '\0' &&
      !IsCodeInList(std::string(1, digit), rules->JumpRevolutions))
    return 0;
  // Once one jump of a listed digit has been done twice, the others with that digit may be done
  // only once. At level I, after two 2T a second 2S fails, while 1A still has a limit of 2. The
  // search must run before this jump is registered, or its own second count would lower the limit
  // against it.
  int32_t limit = 2;
  if (rules->SingleRepeatRevolutions[0] != '\0' &&
      IsCodeInList(std::string(1, digit), rules->SingleRepeatRevolutions)) {
    for (const TallyEntry& r : rules->DoubleJumpTally.Rows)
      if (r.Code[0] != '\0' && r.Total > 1 &&
          std::string_view(r.Code).find(digit) != std::string_view::npos)
        limit = 1;
  }
  if (HoldsAny(up, kSinglesAndDoubles)) {
    int32_t row = RegisterElement(tally.c_str(), &rules->DoubleJumpTally, depth);
    if (row < 0) return 0;
    if (rules->DoubleJumpTally.Rows[row].Total > limit) {
      UnregisterElement(&rules->DoubleJumpTally, row, depth);
      return 0;
    }
  }
  return 1;
}

// Declared early because Check and CheckCombination call each other.
int32_t Check(Level level, int16_t cat, int16_t seg, char* code, R* rules, FailedPartMask* mask,
              int16_t depth, int32_t index);

int32_t CheckCombination(Level level, int16_t cat, int16_t seg, char* code, const std::string& copy,
                         R* rules, FailedPartMask* mask, int16_t depth, int32_t index) {
  if (!TakeOne(rules->JumpElementLeft)) return 0;
  bool holdsAxel = HasText(copy, "A");
  // The parts lower AxelRequired themselves in CheckJump; this covers a novice combination that is
  // over the limit or returns before its parts are checked.
  auto takeAxel = [&] {
    if (level == Level::Novice && holdsAxel && rules->AxelRequired > 0) rules->AxelRequired -= 1;
  };
  if (rules->JumpCombinationLeft < 1) takeAxel();
  // May go below 0, which tells the loop that this combination is one too many: its first part can
  // still stand, but the later ones fail.
  rules->JumpCombinationLeft -= 1;
  int32_t n = CountComboJumps(copy);
  if (n > 3) {
    takeAxel();
    *mask = 0;
    return 0;
  }
  if (n == 3) {
    if (rules->ThreeJumpCombinationLeft < 0) takeAxel();
    rules->ThreeJumpCombinationLeft -= 1;
  }
  std::vector<std::string> parts = SplitParts(copy);
  std::string rebuilt;
  bool failed = false, marker = false, anyCounted = false;
  for (int32_t k = 0; k < static_cast<int32_t>(parts.size()); ++k) {
    char part[CODE_CHARS + 1];
    // Check can rewrite the code it is given, so each part gets its own buffer and the combination
    // is rebuilt from the results.
    StoreCode(part, parts[k]);
    if (Check(level, cat, seg, part, rules, mask, static_cast<int16_t>(depth + 1), index) == 1) {
      anyCounted = true;
      std::string up = Upper(part);
      if (up == "SEQ" || up == "COMBO") {
        // Jumps after SEQ or COMBO fail: in 3T+SEQ+2T the part at index 2 is marked.
        marker = true;
      } else if ((rules->JumpCombinationLeft < 0 && k > 0) ||
                 (rules->ThreeJumpCombinationLeft < 0 && k > 1) || marker) {
        SetPartBit(mask, k);
        failed = true;
      }
    } else {
      SetPartBit(mask, k);
      failed = true;
    }
    if (k > 0) rebuilt += '+';
    rebuilt += part;
  }
  if (rules->JumpCombinationLeft < 0 && anyCounted) rebuilt += "+REP";
  StoreCode(code, rebuilt);
  // Tested after the parts, so that an A inside this combination has already met the requirement.
  if (depth == 0 && rules->JumpElementLeft < rules->AxelRequired) return 0;
  return failed ? 0 : 1;
}

int32_t CheckSpin(Level level, int16_t cat, int16_t seg, const std::string& copy, R* rules,
                  int16_t depth) {
  if (!TakeOne(rules->SpinLeft)) return 0;
  std::string up = Upper(copy);
  // A bare SP uses up a spin place but skips the category and repetition checks.
  if (level == Level::Senior && up == "SP") return 1;
  std::string tally = CanonicalUpper(cat, seg, copy);
  bool combination, onePosition;
  if (level == Level::Novice) {
    // Novice spins are sorted by the lists of their level, and a code in neither list is neither
    // kind; for the other levels the letters CO decide.
    combination =
        rules->CombinationSpinCodes[0] != '\0' && IsCodeInList(tally, rules->CombinationSpinCodes);
    onePosition = !combination && rules->OnePositionSpinCodes[0] != '\0' &&
                  IsCodeInList(tally, rules->OnePositionSpinCodes);
  } else {
    combination = HasText(up, "CO");
    onePosition = !combination;
  }
  bool flying = BeginsWith(up, "F");
  bool credits = level != Level::Novice;
  bool placed = false;
  if (combination && TakeOne(rules->CombinationSpinLeft)) placed = true;
  if (onePosition && TakeOne(rules->OnePositionSpinLeft)) placed = true;
  // A flying spin can use up two places, its own kind and the flying one, so the credit gives one
  // back. Senior example: FCSP takes the one-position and flying places, CSSP then passes on the
  // credit, and CCOSP takes the combination place.
  if (credits && placed && flying)
    (combination ? rules->FlyingCombinationCredit : rules->FlyingOnePositionCredit) += 1;
  if (flying && TakeOne(rules->FlyingSpinLeft)) placed = true;
  if (!placed && combination && TakeOne(rules->FlyingCombinationCredit)) placed = true;
  if (!placed && onePosition && TakeOne(rules->FlyingOnePositionCredit)) placed = true;
  // A flying spin may also use the credit of the other kind: after FCCOSP and CSP, FSSP finds its
  // own places gone and passes on the combination credit.
  if (!placed && flying) {
    if (onePosition && TakeOne(rules->FlyingCombinationCredit))
      placed = true;
    else if (combination && TakeOne(rules->FlyingOnePositionCredit))
      placed = true;
  }
  if (!placed && TakeOne(rules->OtherSpinLeft)) placed = true;
  if (!placed) return 0;
  // Having a place is not enough: a spin whose canonical code was already counted still fails, and
  // the places it took stay spent.
  return CountOnce(tally, &rules->JumpTally, depth);
}

int32_t CheckSequence(Level level, int16_t cat, int16_t seg, const std::string& copy, R* rules,
                      int16_t depth) {
  if (!TakeOne(rules->StepSequenceLeft)) return 0;
  if (level == Level::Novice && !TakeOne(rules->SequenceOrSpiralLeft)) return 0;
  std::string tally = CanonicalUpper(cat, seg, copy);
  int32_t row = RegisterElement(tally.c_str(), &rules->JumpTally, depth);
  if (row < 0) return 0;
  if (!IsCodeInList(tally, rules->StepSequenceCodes)) return 0;
  // A repeated sequence fails even with a place left: a senior has two, but a second one with the
  // canonical code STSQ is refused.
  if (rules->JumpTally.Rows[row].Total > 1) {
    UnregisterElement(&rules->JumpTally, row, depth);
    return 0;
  }
  return 1;
}

int32_t Check(Level level, int16_t cat, int16_t seg, char* code, R* rules, FailedPartMask* mask,
              int16_t depth, int32_t index) {
  // Removes what an earlier run appended, so +REP does not pile up. It also keeps a repeated solo
  // jump from being classified as a combination because of the plus.
  StoreCode(code, RemoveEvery(code, "+REP"));
  std::string copy = code;
  if (copy.empty()) return 1;
  char kind = KindOf(cat, seg, copy);
  // Markers and codes of unknown kind pass without touching any allowance.
  if (IsMarkerCode(copy) || kind == ' ') return 1;
  switch (kind) {
    case 'C':
    case 'L':
      return CheckCombination(level, cat, seg, code, copy, rules, mask, depth, index);
    case 'J':
      return CheckJump(level, code, copy, rules, depth, index);
    case 'O':
      return CheckSpin(level, cat, seg, copy, rules, depth);
    case 'S':
      return CheckSequence(level, cat, seg, copy, rules, depth);
    case 'U':
      if (level == Level::Senior) return 1;
      if (!TakeOne(rules->SpiralSequenceLeft)) return 0;
      if (level == Level::Novice && !TakeOne(rules->SequenceOrSpiralLeft)) return 0;
      return 1;
    default:
      return 1;
  }
}

void RunFree(Level level, const char* levels) {
  LoadedProgram program;
  if (!ReadLoadedProgram(&program)) return;
  if (std::string_view(levels).find(program.Level) == std::string_view::npos) return;
  // Each run starts from a zeroed record, so tallies and spin credits do not carry over from the
  // previous one.
  R rules{};
  if (!FillSinglesFreeRules(program.Level, &rules)) return;
  rules.PerformanceId = program.PerformanceId;
  RunRuleSet(
      rules.ElementFailed,
      [&](char* code, FailedPartMask* mask, int32_t i) {
        return Check(level, program.CategoryType, program.SegmentType, code, &rules, mask, 0, i);
      },
      FailMarking::ByMask);
}

}  // namespace

bool FillSinglesFreeRules(char level, FreeProgramRules* rules) {
  Column column;
  switch (level) {
    case 'S':
      column = SENIOR;
      break;
    case 'J':
      column = JUNIOR;
      break;
    case 'V':
    case 'M':
      column = ADVANCED_NOVICE;
      break;
    case 'I':
      column = INTERMEDIATE_NOVICE;
      break;
    case 'R':
      column = BASIC_NOVICE;
      break;
    default:
      // Returns before anything is written, so the record is unchanged for an unknown level.
      return false;
  }
  ApplyCounts(rules, column, kCounts);
  ApplyTexts(rules, column, kTexts);
  if (column == JUNIOR) {
    // Junior spins not tied to a category become free places: 3 - 1 - 1 - 1 leaves 0 with the
    // present table. This must follow ApplyCounts, which would otherwise overwrite it.
    int32_t other = rules->SpinLeft - rules->CombinationSpinLeft - rules->FlyingSpinLeft -
                    rules->OnePositionSpinLeft;
    rules->OtherSpinLeft = static_cast<int16_t>(other < 0 ? 0 : other);
  }
  // Novice step and spiral sequences also draw on one joint total, here 1 + 0 = 1, so changing
  // either table row changes it too.
  if (column >= ADVANCED_NOVICE)
    rules->SequenceOrSpiralLeft =
        static_cast<int16_t>(rules->StepSequenceLeft + rules->SpiralSequenceLeft);
  return true;
}

void RulesSinglesFreeSenior() { RunFree(Level::Senior, "S"); }
void RulesSinglesFreeJunior() { RunFree(Level::Junior, "J"); }
void RulesSinglesFreeNovice() { RunFree(Level::Novice, "RIVM"); }

// The caller owns the record: it should be filled by FillSinglesFreeRules for a matching level and
// kept for all elements of one program, since counts build up in it.
int32_t CheckSinglesFreeSenior(int16_t c, int16_t s, char* code, R* r, FailedPartMask* m, int16_t d,
                               int32_t i) {
  return Check(Level::Senior, c, s, code, r, m, d, i);
}
int32_t CheckSinglesFreeJunior(int16_t c, int16_t s, char* code, R* r, FailedPartMask* m, int16_t d,
                               int32_t i) {
  return Check(Level::Junior, c, s, code, r, m, d, i);
}
int32_t CheckSinglesFreeNovice(int16_t c, int16_t s, char* code, R* r, FailedPartMask* m, int16_t d,
                               int32_t i) {
  return Check(Level::Novice, c, s, code, r, m, d, i);
}

}  // namespace skx::verify
