// Rules of a verification group put straight into the loaded rule slots, as
// if read from the tables for the loaded segment.
#pragma once

#include <cstdint>
#include <vector>

#include "scoring/verify/group_rule_state.h"

namespace skx::verify::test {

struct RuleRow {
  int16_t ruleType;
  const char* elementType;
  const char* codes;  // ';'-separated, upper case
  int16_t number1, number2 = 0, number3 = 0;
  int16_t level = 0;      // 1: compared by BaseCode
  int16_t ruleLevel = 0;  // 0 any depth, 1 program elements, 2 parts of combinations
  const char* conditions = "";
  int32_t priority = 1;
};

void LoadRules(const std::vector<RuleRow>& rows);

}  // namespace skx::verify::test
