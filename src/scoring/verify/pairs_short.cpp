/*
 * Judges the elements of a pairs short program by a table for seniors, juniors or novices, whose
 * rows tie an element kind to the allowance it uses and to an optional content test. A run reads
 * the loaded program, fills a zeroed rule record from the column of the level and sends the
 * executed codes through CheckShort. That record is the only state carried from one element to the
 * next: it must be filled before the first check, and the same record must serve the whole
 * program. Acceptance therefore depends on program order, as an earlier element can use up what a
 * later one needs.
 */
#include "scoring/verify/pairs_short.h"

#include <string>

#include "scoring/verify/allowance_table.h"
#include "scoring/verify/code_text.h"
#include "scoring/verify/element_facts.h"
#include "scoring/verify/rule_set_run.h"

namespace skx::verify {

namespace {

using R = ShortProgramRules;
// The order must match the braces in kCounts and kTexts, which are read by this index; levels V
// and M share the third column.
enum Column { SENIOR, JUNIOR, NOVICE, COLUMNS };

// clang-format off
const CountRow<R, COLUMNS> kCounts[] = {
    //                               Senior Junior V,M
    {&R::SoloJumpLeft,               {1,     1,     1}},
    {&R::ThrowJumpLeft,              {1,     1,     0}},
    {&R::LiftLeft,                   {1,     1,     1}},
    {&R::TwistLiftLeft,              {1,     1,     1}},
    {&R::DeathSpiralLeft,            {1,     1,     1}},
    {&R::StepSequenceLeft,           {1,     1,     1}},
    {&R::SpiralSequenceLeft,         {0,     0,     0}},
    {&R::SpinLeft,                   {1,     1,     1}},
    {&R::PairSpinLeft,               {0,     0,     0}},
};

// Lift groups are single digits because the novice lift test compares only the first character of
// the code: a code starting with 3 gives "3" and is listed, one starting with 5 is not.
const TextRow<COLUMNS> kTexts[] = {
    {ALLOWANCE_TEXT(R, LiftGroups),        {"",      "",      "1;2;3;4;"}},
    {ALLOWANCE_TEXT(R, StepSequenceCodes), {"STSQ;", "STSQ;", "STSQ;"}},
    {ALLOWANCE_TEXT(R, SpinCodes),         {"",      "",      "COSP;FCOSP;"}},
};
// clang-format on

// What an element of a kind must be once its allowance is taken.
struct Element {
  // Both strings are references to locals of CheckShort, so an Element must not outlive the test
  // call it is built for.
  const std::string& up;     // upper-cased code
  const std::string& canon;  // short names without level
  const R& rules;
  bool FirstIn(const char* allowed) const {
    // Reads up[0], which relies on CheckShort having returned for an empty code. The argument is a
    // set of characters, so "23" means a leading 2 or 3.
    return std::string_view(allowed).find(up[0]) != std::string_view::npos;
  }
  bool Has(const char* text) const { return HasText(up, text); }
};
using Test = bool (*)(const Element&);

// The allowance is a pointer to a member, so constant tables can work on whichever record is
// passed in. CheckShort stops at the first row of a kind; a second row for that kind would have no
// effect.
struct KindRule {
  char kind;
  int16_t R::*allowance;  // null: the kind fails
  Test test;              // null: the allowance is all
};

// An empty list means no restriction. The step sequence tests call IsCodeInList directly and so
// lack this exception.
bool AnyList(const char* list, const std::string& text) {
  return list[0] == '\0' || IsCodeInList(text, list);
}

// clang-format off
const KindRule kSenior[] = {
    {'J', &R::SoloJumpLeft,       [](const Element& e) { return e.FirstIn("23"); }},
    {'V', &R::ThrowJumpLeft,      [](const Element& e) { return e.FirstIn("23"); }},
    {'M', &R::LiftLeft,           [](const Element& e) { return e.FirstIn("4"); }},
    {'N', &R::TwistLiftLeft,      [](const Element& e) { return !e.Has("ATW") && e.FirstIn("23"); }},
    {'A', &R::DeathSpiralLeft,    [](const Element& e) { return e.Has("BODS"); }},
    {'Y', nullptr,                nullptr},
    {'S', &R::StepSequenceLeft,   [](const Element& e) { return IsCodeInList(e.canon, e.rules.StepSequenceCodes) == 1; }},
    {'U', &R::SpiralSequenceLeft, nullptr},
    {'O', &R::SpinLeft,           [](const Element& e) { return e.Has("CCOSP"); }},
    {'Q', &R::PairSpinLeft,       [](const Element& e) { return e.Has("PCOSP"); }},
};
// The junior solo jump must start with 2 and also contain 2F or 2A: 2LZ fails on the name and 3F
// on the leading digit, and either one still uses up the allowance.
const KindRule kJunior[] = {
    {'J', &R::SoloJumpLeft,       [](const Element& e) { return (e.Has("2F") || e.Has("2A")) && e.FirstIn("2"); }},
    {'V', &R::ThrowJumpLeft,      [](const Element& e) { return e.Has("STH") && e.FirstIn("23"); }},
    {'M', &R::LiftLeft,           [](const Element& e) { return e.FirstIn("4"); }},
    {'N', &R::TwistLiftLeft,      [](const Element& e) { return !e.Has("ATW") && e.FirstIn("23"); }},
    {'A', &R::DeathSpiralLeft,    [](const Element& e) { return e.Has("BODS"); }},
    {'Y', nullptr,                nullptr},
    {'S', &R::StepSequenceLeft,   [](const Element& e) { return IsCodeInList(e.canon, e.rules.StepSequenceCodes) == 1; }},
    {'U', &R::SpiralSequenceLeft, nullptr},
    {'O', &R::SpinLeft,           [](const Element& e) { return e.Has("CCOSP"); }},
    {'Q', &R::PairSpinLeft,       [](const Element& e) { return e.Has("PCOSP"); }},
};
// Rows with a null test accept on the allowance alone. Kinds A and Y draw on the same counter, so
// with one allowed, an A followed by a Y makes the Y fail.
const KindRule kNovice[] = {
    {'J', &R::SoloJumpLeft,       nullptr},
    {'V', &R::ThrowJumpLeft,      nullptr},
    {'M', &R::LiftLeft,           [](const Element& e) { return AnyList(e.rules.LiftGroups, e.up.substr(0, 1)); }},
    {'N', &R::TwistLiftLeft,      nullptr},
    {'A', &R::DeathSpiralLeft,    nullptr},
    {'Y', &R::DeathSpiralLeft,    nullptr},
    {'S', &R::StepSequenceLeft,   [](const Element& e) { return IsCodeInList(e.canon, e.rules.StepSequenceCodes) == 1; }},
    {'U', &R::SpiralSequenceLeft, nullptr},
    {'O', &R::SpinLeft,           [](const Element& e) { return AnyList(e.rules.SpinCodes, e.canon); }},
    {'Q', &R::PairSpinLeft,       nullptr},
};
// clang-format on

template <size_t N>
int32_t CheckShort(const KindRule (&table)[N], int16_t cat, int16_t seg, const char* code,
                   R* rules) {
  std::string up = Upper(code);
  // Empty fields and bare markers pass before an allowance is touched.
  if (up.empty() || IsMarkerCode(up)) return 1;
  char kind = KindOf(cat, seg, up);
  // A blank kind passes without cost, whereas a kind that has no row in the table reaches the
  // final return and fails.
  if (kind == ' ') return 1;
  for (const KindRule& rule : table) {
    if (rule.kind != kind) continue;
    if (!rule.allowance) return 0;
    // A reference into the caller's record, so the decrement is seen by later elements: with
    // SoloJumpLeft at 1 the first solo jump leaves 0 and the second fails the check below.
    int16_t& left = rules->*rule.allowance;
    if (left < 1) return 0;
    --left;  // taken before the content test: a wrong element still uses it
    if (!rule.test) return 1;
    // Needs a name of its own because Element keeps a reference to it; built only for rows with a
    // test.
    std::string canon = CanonicalUpper(cat, seg, up);
    return rule.test(Element{up, canon, *rules}) ? 1 : 0;
  }
  return 0;
}

// Senior and junior rule sets are chosen by level; the novice one checks
// its own levels.
template <size_t N>
void RunShortPairs(const KindRule (&table)[N], char level) {
  // Level 0 means the level of the loaded category; another value selects the count column
  // whatever that category says.
  LoadedProgram program;
  if (!ReadLoadedProgram(&program)) return;
  // Zeroing clears the failure flags, which RunRuleSet sets but does not reset.
  R rules{};
  if (!FillPairsShortRules(level ? level : program.Level, &rules)) return;
  rules.PerformanceId = program.PerformanceId;
  // The lambda holds the record by reference so that allowances run down over the program. It
  // ignores the part mask, since Whole marking does not use it.
  RunRuleSet(
      rules.ElementFailed,
      [&](char* code, FailedPartMask*, int32_t) {
        return CheckShort(table, program.CategoryType, program.SegmentType, code, &rules);
      },
      FailMarking::Whole);
}

}  // namespace

// An unknown level returns before the record is touched, and RunShortPairs then leaves the codes
// as they are.
bool FillPairsShortRules(char level, ShortProgramRules* rules) {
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
      column = NOVICE;
      break;
    default:
      return false;
  }
  ApplyCounts(rules, column, kCounts);
  ApplyTexts(rules, column, kTexts);
  return true;
}

// Checks a single code for callers that keep the record themselves; passing a freshly filled
// record for each code would defeat the limits.
int32_t CheckPairsShortSenior(int16_t c, int16_t s, const char* code, ShortProgramRules* r) {
  return CheckShort(kSenior, c, s, code, r);
}
int32_t CheckPairsShortJunior(int16_t c, int16_t s, const char* code, ShortProgramRules* r) {
  return CheckShort(kJunior, c, s, code, r);
}
int32_t CheckPairsShortNovice(int16_t c, int16_t s, const char* code, ShortProgramRules* r) {
  return CheckShort(kNovice, c, s, code, r);
}

void RulesPairsShortSenior() { RunShortPairs(kSenior, 'S'); }
void RulesPairsShortJunior() { RunShortPairs(kJunior, 'J'); }
void RulesPairsShortNovice() {
  // The level is tested here because level 0 lets RunShortPairs accept S and J as well, which
  // would pair their counts with the novice tests.
  LoadedProgram program;
  if (!ReadLoadedProgram(&program) || (program.Level != 'V' && program.Level != 'M')) return;
  RunShortPairs(kNovice, 0);
}

}  // namespace skx::verify
