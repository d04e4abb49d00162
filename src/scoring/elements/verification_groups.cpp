/*
 * Translates between verification group names and ids and loads a group's rules into fixed slots.
 * A name that cannot be resolved, like an id above 1 without a row, falls back to the built-in
 * rules. FindVerificationRules walks the rule table in priority order and has CopyRule turn each
 * matching row into a slot, with SplitCodes cutting up the code lists.
 */
#include "scoring/elements/verification_groups.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/text_copy.h"
#include "platform/os/cp1252.h"
#include "platform/os/cp1252_text.h"
#include "platform/xbase/table.h"

namespace skx::scoring {
namespace {

constexpr const char* kNoVerification = "No verification";
constexpr const char* kBuiltInRules = "QEV rules";
constexpr int kNameChars = 40;

// Overwritten by each VerificationGroupName call, so a caller that needs two names must copy the
// first.
char SharedName[kNameChars + 1];

// Upper-cased pieces of 1 to 15 characters between ';', at most 20;
// returns how many were taken.
int SplitCodes(const char* text, char (&codes)[RULE_CODES][RULE_CODE_SIZE]) {
  int taken = 0;
  for (const std::string& code : os::Split(os::UpperCase1252(text), ';')) {
    if (taken == RULE_CODES) break;
    // Skipped pieces use up no entry: "A;;B" fills codes[0] and codes[1].
    if (code.empty() || code.size() >= RULE_CODE_SIZE) continue;
    CopyTextN(codes[taken++], RULE_CODE_SIZE, code.c_str(), code.size());
  }
  return taken;
}

// Expects a zeroed slot, as FindVerificationRules provides, since SplitCodes leaves the entries
// after the last code untouched.
void CopyRule(const store::WbpRecord& row, GroupRule* rule) {
  rule->Priority = row.WBP_PRIO;
  rule->ElementGroup = row.ELM_GROUP;
  CopyText(rule->ElementType, row.ELM_TYPE);
  rule->CalcGroup = row.ELM_CALCGR;
  rule->HasElementCodes = SplitCodes(row.ELM_SNAME, rule->ElementCodes) > 0 ? 1 : 0;
  rule->Level = row.ELM_WOLVL;
  rule->Number1 = row.WBP_NUM;
  rule->Number2 = row.WBP_NUM2;
  rule->Number3 = row.WBP_NUM3;
  SplitCodes(row.WBP_COND, rule->ConditionCodes);
  rule->RuleType = row.WBP_RTYPE;
  rule->RuleLevel = row.WBP_RLEVEL;
  rule->UsedCount = 0;
}

}  // namespace

int32_t VerificationGroupIdByName(const char* name) {
  if (name == nullptr || name[0] == '\0') return BUILT_IN_RULES;
  // The fixed names are settled before the table is consulted, so a row bearing one of them is not
  // reached.
  if (std::strcmp(name, kNoVerification) == 0) return NO_VERIFICATION;
  if (std::strcmp(name, kBuiltInRules) == 0) return BUILT_IN_RULES;
  if (store::WbgTable == nullptr) return BUILT_IN_RULES;
  // The whole width of the field, so that a name is not found by a longer
  // one that begins with it.
  char key[kNameChars + 1];
  // "Test" is padded with 36 blanks; 40 characters and the terminator fill key exactly.
  std::snprintf(key, sizeof key, "%-40.40s", name);
  if (store::SeekByTagKey(store::WbgTable, "WBG_NAME", "WBG_NAME", "=", key, nullptr, nullptr,
                          nullptr) != 0) {
    return BUILT_IN_RULES;
  }
  store::WbgRecord row{};
  store::WbgAccess(-1, store::ACCESS_READ, &row);
  return row.WBG_ID;
}

const char* VerificationGroupName(int32_t id) {
  const char* name = kBuiltInRules;
  store::WbgRecord row{};
  if (id == NO_VERIFICATION) {
    name = kNoVerification;
  } else if (id > 1 && store::WbgAccess(id, store::ACCESS_READ, &row) == 0) {
    name = row.WBG_NAME;
  }
  return CopyText(SharedName, name);
}

int32_t FindVerificationRules(GroupRule rules[RULE_SLOTS], int32_t groupId) {
  std::memset(rules, 0, sizeof(GroupRule) * RULE_SLOTS);
  xbase::Table* table = store::WbpTable;
  if (table == nullptr || store::SelectTag(table, "WBP_PRIO") != 0) return -1;
  int filled = 0;
  for (table->Top(); !table->Eof(); table->Skip(1)) {
    store::WbpRecord row{};
    store::WbpAccess(-1, store::ACCESS_READ, &row);
    if (row.WBP_WBG_ID != groupId || filled >= RULE_SLOTS) continue;
    CopyRule(row, &rules[filled++]);
  }
  // Also the result for a group without rules; the slots are then all zero.
  return 1;
}

}  // namespace skx::scoring
