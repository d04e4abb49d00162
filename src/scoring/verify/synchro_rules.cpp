/*
 * Verifies synchronized programs by counting elements per kind against the limits of the level.
 * RunSynchro zeroes a record, lets the fill function load one table column, passes the program's
 * slots in order to the checker, then publishes the failures and the zero-value flags. The
 * checkers keep their counters in that record, so an earlier element can use up what a later one
 * needs. In free programs an element over its kind's limit may still count on a feature group; in
 * short programs it fails.
 */
#include "scoring/verify/synchro_rules.h"

#include <cstring>
#include <string>

#include "core/block/competition_block.h"
#include "scoring/verify/code_text.h"
#include "scoring/verify/element_facts.h"
#include "scoring/verify/element_services.h"
#include "scoring/verify/part_marks.h"
#include "scoring/verify/rule_set_run.h"

namespace skx::verify {

namespace {

using R = SynchroProgramRules;

// Numbers the columns of the free tables, so its order and theirs must agree. Levels V and M share
// ADVANCED_NOVICE.
enum FreeColumn { ADULT, SENIOR, JUNIOR, ADVANCED_NOVICE, BASIC_NOVICE, FREE_COLUMNS };
enum ShortColumn { SHORT_SENIOR, SHORT_JUNIOR, SHORT_COLUMNS };

template <size_t Columns>
struct KindLimitRow {
  char kind;
  int16_t limit[Columns];
};

template <size_t Columns>
struct FeatureGroupRow {
  FeatureGroup group[Columns];
};

// clang-format off
const int16_t kFreeElementLeft[FREE_COLUMNS] = {5, 9, 8, 7, 6};
// A kind in SYNCHRO_KINDS without a row keeps limit 0 from the zeroed record, the same as a 0
// here.
const KindLimitRow<FREE_COLUMNS> kFreeLimits[] = {
    //                              Adult Senior Junior V,M  R
    {'D' /* Pivoting Block */,      {1,    0,     1,     1,   1}},
    {'l' /* Traveling Circle */,    {0,    0,     1,     1,   1}},
    {'I' /* Intersection */,        {1,    2,     2,     1,   1}},
    {'W' /* Traveling Wheel */,     {1,    0,     0,     0,   0}},
    {'F' /* Linear Line */,         {0,    0,     0,     0,   1}},
    {'p' /* Rotating Wheel */,      {0,    0,     0,     0,   1}},
    {'h' /* Moves element */,       {0,    1,     1,     1,   1}},
    {'S' /* No Hold Step Seq */,    {0,    1,     1,     1,   0}},
    {'f' /* Creative element */,    {0,    1,     0,     0,   0}},
    {'P' /* Pair element */,        {0,    1,     0,     0,   0}},
    {'g' /* Group Lift element */,  {0,    1,     0,     0,   0}},
    {'n' /* Twizzle element */,     {0,    1,     0,     1,   0}},
    {'O' /* Synchronized Spin */,   {0,    0,     1,     0,   0}},
};
// The kinds in one group share its limit: "rt" with 1 lets through one r or one t, not one of
// each.
const FeatureGroupRow<FREE_COLUMNS> kFreeFeatureGroups[3] = {
    //  Adult          Senior         Junior         V,M            R
    {{{1, "fm"},       {0, ""},       {0, ""},       {1, "rt"},     {0, ""}}},
    {{{1, "FE"},       {1, "st"},     {0, ""},       {0, ""},       {0, ""}}},
    {{{0, ""},         {0, ""},       {1, "rt"},     {0, ""},       {0, ""}}},
};

const int16_t kShortElementLeft[SHORT_COLUMNS] = {5, 5};
const KindLimitRow<SHORT_COLUMNS> kShortLimits[] = {
    //                              Senior Junior
    {'D' /* Pivoting Block */,      {1,     0}},
    {'l' /* Traveling Circle */,    {1,     0}},
    {'I' /* Intersection */,        {1,     1}},
    {'h' /* Moves element */,       {1,     1}},
    {'S' /* No Hold Step Seq */,    {1,     1}},
    {'W' /* Traveling Wheel */,     {0,     1}},
    {'n' /* Twizzle element */,     {0,     1}},
};
// clang-format on

int KindIndex(char kind) {
  // strchr would find the terminating null and give an index past the last kind.
  if (kind == 0) return -1;
  const char* at = std::strchr(SYNCHRO_KINDS, kind);
  return at ? static_cast<int>(at - SYNCHRO_KINDS) : -1;
}

template <size_t Columns, size_t Rows>
void ApplyLimits(R* rules, size_t column, const KindLimitRow<Columns> (&rows)[Rows]) {
  // KindIndex gives -1 for a kind not in SYNCHRO_KINDS, so the kind of every row must be listed
  // there.
  for (const auto& row : rows) rules->KindLimit[KindIndex(row.kind)] = row.limit[column];
}

// One more element of the kind; true while within the kind's limit.
bool CountKind(R* rules, int index) {
  // The count keeps rising past the limit: with limit 2, the third Intersection makes it 3 and
  // returns false.
  rules->KindCount[index] = static_cast<int16_t>(rules->KindCount[index] + 1);
  return rules->KindCount[index] <= rules->KindLimit[index];
}

bool IsArtistic(char kind) { return kind == 'q' || kind == 'r' || kind == 's' || kind == 't'; }

using SynchroCheck = int32_t (*)(int16_t, int16_t, const char*, R*);

void RunSynchro(bool (*fill)(char, R*), SynchroCheck check) {
  LoadedProgram program;
  if (!ReadLoadedProgram(&program)) return;
  // Cleared before the fill, so a level without rules keeps no flags from an earlier run.
  SetSynchroElementFlags(0);
  // The counters must start at 0 here, because the fill functions set only ElementLeft, limits and
  // groups.
  R rules{};
  rules.PerformanceId = program.PerformanceId;
  if (!fill(program.Level, &rules)) return;
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i) {
    char* code = block::Live->ExecutedElements[i];
    if (code[0] != '\0') {
      char kind = KindOf(program.CategoryType, program.SegmentType, code);
      int16_t percent =
          elements::DanceElementFactor(*block::LoadedCategory, *block::CurrentSegment, kind);
      // This flag is independent of the check: an element worth 0 is flagged even if it is
      // accepted.
      if (elements::ElementBaseValue(program.CategoryType, program.SegmentType, code, ' ', kind,
                                     100, percent) == 0)
        rules.ZeroValueFlags[i] = 1;
    }
    if (check(program.CategoryType, program.SegmentType, code, &rules) != 1) {
      // The marked code replaces the one in the live record.
      StoreCode(code, MarkInvalidParts(code, 1));
      rules.ElementFailed[i] = 1;
    }
  }
  CopyFailedFlags(rules.ElementFailed);
  std::memcpy(block::Live->SynchroElementFlags, rules.ZeroValueFlags, PROGRAM_ELEMENTS);
}

}  // namespace

bool FillSynchroFreeRules(char level, SynchroProgramRules* rules) {
  FreeColumn column;
  switch (level) {
    case 'A':
      column = ADULT;
      break;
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
    case 'R':
      column = BASIC_NOVICE;
      break;
    default:
      return false;
  }
  rules->ElementLeft = kFreeElementLeft[column];
  ApplyLimits(rules, column, kFreeLimits);
  for (int g = 0; g < 3; ++g) rules->FeatureGroups[g] = kFreeFeatureGroups[g].group[column];
  return true;
}

// Leaves FeatureGroups untouched, as the short checker does not read them.
bool FillSynchroShortRules(char level, SynchroProgramRules* rules) {
  if (level != 'S' && level != 'J') return false;
  ShortColumn column = level == 'S' ? SHORT_SENIOR : SHORT_JUNIOR;
  rules->ElementLeft = kShortElementLeft[column];
  ApplyLimits(rules, column, kShortLimits);
  return true;
}

int32_t CountSynchroFeature(SynchroProgramRules* rules, char kind) {
  for (int g = 0; g < 3; ++g) {
    // Only the first group that holds the kind is tried; once it is full, a later group is not
    // asked.
    if (kind == 0 || !std::strchr(rules->FeatureGroups[g].Kinds, kind)) continue;
    rules->FeatureGroupCount[g] = static_cast<int16_t>(rules->FeatureGroupCount[g] + 1);
    return rules->FeatureGroupCount[g] <= rules->FeatureGroups[g].Limit ? 1 : 0;
  }
  return 0;
}

int32_t CheckSynchroFree(int16_t categoryType, int16_t segmentType, const char* code, R* rules) {
  if (code[0] == '\0') return 1;
  char kind = KindOf(categoryType, segmentType, code);
  if (kind == ' ') return 1;
  if (rules->ElementLeft < 1) return 0;
  // Spent before the kind's limit is looked at, so a failing element still takes one of the
  // program's places.
  rules->ElementLeft -= 1;
  if (IsArtistic(kind)) {
    // Artistic elements count only on a feature group, each one once.
    std::string name = CanonicalUpper(categoryType, segmentType, code);
    // A repeated name stops here and does not use up the feature group.
    if (CountOnce(name, &rules->ArtisticTally, 0) != 1) return 0;
    return CountSynchroFeature(rules, kind);
  }
  int index = KindIndex(kind);
  // A kind outside SYNCHRO_KINDS has no limit of its own and passes as long as ElementLeft lasts.
  if (index < 0) return 1;
  if (CountKind(rules, index)) return 1;
  if (std::strchr("Igbin", kind)) return 0;  // these never count on a feature group
  // Only the overflow of a kind reaches the groups. In an adult program F has limit 0, so the
  // first one goes to the group "FE" and passes, and the second exceeds that group's limit of 1
  // and fails.
  return CountSynchroFeature(rules, kind);
}

int32_t CheckSynchroShort(int16_t categoryType, int16_t segmentType, const char* code, R* rules) {
  if (code[0] == '\0') return 1;
  char kind = KindOf(categoryType, segmentType, code);
  if (kind == ' ') return 1;
  if (rules->ElementLeft < 1) return 0;
  rules->ElementLeft -= 1;
  // Fails only after taking a place from ElementLeft.
  if (IsArtistic(kind)) return 0;
  int index = KindIndex(kind);
  if (index < 0) return 1;
  // There is no group to fall back on: a Traveling Wheel in a senior short program has limit 0 and
  // fails at once.
  return CountKind(rules, index) ? 1 : 0;
}

void SetSynchroElementFlags(char value) {
  if (!block::Live) return;
  std::memset(block::Live->SynchroElementFlags, value, sizeof block::Live->SynchroElementFlags);
}

void RulesSynchroFree() { RunSynchro(FillSynchroFreeRules, CheckSynchroFree); }
void RulesSynchroShort() { RunSynchro(FillSynchroShortRules, CheckSynchroShort); }

}  // namespace skx::verify
