/*
 * Chooses how the loaded program is verified and starts that rule set. Group 0 means no
 * verification, groups from 2 up use the table rule sets, and the rest go through kDispatch by
 * category, segment, gender and level. The two helpers at the end reset codes and flags in the
 * live record and do nothing without one.
 */
#include "scoring/verify/verify_program.h"

#include <cstring>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "platform/os/ini.h"
#include "scoring/verify/code_text.h"
#include "scoring/verify/dance_rules.h"
#include "scoring/verify/free_singles.h"
#include "scoring/verify/pairs_free.h"
#include "scoring/verify/pairs_short.h"
#include "scoring/verify/part_marks.h"
#include "scoring/verify/rule_set_run.h"
#include "scoring/verify/rules_from_group.h"
#include "scoring/verify/rules_from_group_us.h"
#include "scoring/verify/short_singles.h"
#include "scoring/verify/synchro_rules.h"

namespace skx::verify {

namespace {

// Which built-in rule set a category and segment get: the first row that
// matches runs. A null gender or level list matches any; a row without a
// rule set stops the search with no verification.
struct DispatchRow {
  // Row order matters: the novice pairs row must stay above the pairs row with null levels, which
  // would otherwise take segment F of those levels too.
  char categoryType;
  // Each letter is one accepted segment type, so "FQ" takes F or Q.
  const char* segmentTypes;
  char gender;
  const char* levels;
  void (*ruleSet)();
};

// clang-format off
const DispatchRow kDispatch[] = {
    {'S', "S",  'M', "S",    RulesMenShortSenior},
    {'S', "S",  'M', "J",    RulesMenShortJunior},
    {'S', "S",  'F', "S",    RulesLadiesShortSenior},
    {'S', "S",  'F', "J",    RulesLadiesShortJunior},
    {'S', "S",  0,   "VM",   RulesSinglesShortNovice},
    {'P', "S",  0,   "S",    RulesPairsShortSenior},
    {'P', "S",  0,   "J",    RulesPairsShortJunior},
    {'P', "S",  0,   "VM",   RulesPairsShortNovice},
    {'S', "FQ", 0,   "S",    RulesSinglesFreeSenior},
    {'S', "FQ", 0,   "J",    RulesSinglesFreeJunior},
    {'S', "FQ", 0,   "VMIR", RulesSinglesFreeNovice},
    {'P', "F",  0,   "RVM",  RulesPairsFreeNovice},
    {'P', "FQ", 0,   nullptr, RulesPairsFree},
    {'D', "O",  0,   nullptr, nullptr},
    {'D', "S",  0,   nullptr, RulesDanceShort},
    {'D', "F",  0,   nullptr, RulesDanceFree},
    {'T', "S",  0,   nullptr, RulesSynchroShort},
    {'T', "F",  0,   nullptr, RulesSynchroFree},
};
// clang-format on

// Levels that the built-in rules know at all.
const char* const kVerifiedLevels = "SJVMIRA";

bool Holds(const char* letters, int letter) {
  // strchr also finds the terminating null, so letter 0 is refused first.
  return letter != 0 && std::strchr(letters, letter) != nullptr;
}

void RunBuiltInRules(const LoadedProgram& program) {
  // Guards the rows with null levels as well, which would otherwise run for an unknown level.
  if (!Holds(kVerifiedLevels, program.Level)) return;
  for (const DispatchRow& row : kDispatch) {
    if (row.categoryType != program.CategoryType) continue;
    if (!Holds(row.segmentTypes, program.SegmentType)) continue;
    if (row.gender != 0 && row.gender != program.Gender) continue;
    if (row.levels && !Holds(row.levels, program.Level)) continue;
    if (row.ruleSet) row.ruleSet();
    return;
  }
}

}  // namespace

void VerifyProgram() {
  LoadedProgram program;
  if (!ReadLoadedProgram(&program)) return;
  if (program.GroupId == 0) return;
  if (program.GroupId >= 2) {
    // A missing key reads as 0 and selects RulesFromGroup.
    if (os::IniReadInt(IniFilePath, "General", "US_VERIFY", 0) == 1)
      RulesFromGroupUs();
    else
      RulesFromGroup();
    return;
  }
  RunBuiltInRules(program);
}

void StripVerificationMarks() {
  if (!block::Live) return;
  // The loop variable is a reference, so the stripped code is written back into the live record.
  for (auto& code : block::Live->ExecutedElements) StoreCode(code, StripMarksAndTransition(code));
}

void SetVerificationFlags(char value) {
  if (!block::Live) return;
  std::memset(block::Live->ElementVerificationFlags, value,
              sizeof block::Live->ElementVerificationFlags);
}

}  // namespace skx::verify
