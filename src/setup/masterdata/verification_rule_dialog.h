// The rule dialog WBP_DLG of a program-verification group: name, order of
// verification, the element types and name it applies to, its level and
// type and up to three counts with a condition. [General] US_VERIFY other
// than 0 shows the third count and the condition and names the repetition
// rule in full; 1 also offers "Max. number of different elements".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "setup/events/combo_tables.h"

namespace skx::store {
struct WbpRecord;
}

namespace skx::setup {

inline constexpr int RULE_TYPE_LIST_ID = 2318;
inline constexpr int RULE_TYPE_LETTERS = 10;

// The rule types offered under the US_VERIFY value, in combo order.
std::vector<ComboEntry> RuleTypeEntries(int usVerify);

// The type letters of the listed rows, in order, at most ten.
std::string RuleTypeLetters(const std::vector<char>& rows);

// Runs WBP_DLG over the main window on the record; the group's category
// type and segment type decide the rule's element group and the types
// offered. 1 (OK) or 2 (Cancel).
intptr_t EditVerificationRule(store::WbpRecord* rule, char categoryType, char segmentType);

}  // namespace skx::setup
