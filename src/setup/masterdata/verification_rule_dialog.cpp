/*
 * Edits one verification rule in WBP_DLG: Open spreads the record over the controls and Confirm
 * gathers it again on OK. The rule's element types are a string of letters in the record and a
 * list in the dialog, where each row carries its letter as data. The element group is not entered
 * but worked out from the category and segment type, and it decides which types are offered and
 * how they are named. The US_VERIFY setting changes the rule types offered and shows two more
 * fields.
 */
#include "setup/masterdata/verification_rule_dialog.h"

#include "core/fields/combo_items.h"
#include "core/fields/text_fields.h"
#include "core/settings/settings.h"
#include "core/store/records.h"
#include "core/util/code_tables.h"
#include "core/util/text_copy.h"
#include "platform/os/ini.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_items.h"
#include "scoring/elements/calc_groups.h"
#include "setup/masterdata/element_groups.h"
#include "setup/masterdata/record_dialog.h"

namespace skx::setup {
namespace {

constexpr int kRuleName = 3120;
constexpr int kExternalRef = 3122;
constexpr int kRegNo = 3127;
constexpr int kOrder = 3121;
constexpr int kAdd = 3;
constexpr int kDelete = 2343;
constexpr int kElementName = 4202;
constexpr int kWithoutLevel = 3123;
constexpr int kRuleLevel = 3055;
constexpr int kRuleType = 3054;
constexpr int kCount = 3124;
constexpr int kCount2 = 3125;
constexpr int kCount3 = 3128;     // US_VERIFY only
constexpr int kCondition = 3126;  // US_VERIFY only

// Handed to GetComboSelection as defaults: type 1 is "Maximum number", level 0 the complete
// element with its sub-elements.
constexpr int kDefaultRuleType = 1;
constexpr int kDefaultRuleLevel = 0;

constexpr ComboEntry kRuleLevels[] = {
    {"Applies to complete element and sub-elements", 0},
    {"Applies to complete element only", 1},
    {"Applies to sub-elements only", 2},
};

int UsVerify() { return os::IniReadInt(IniFilePath, "General", "US_VERIFY", 0); }

struct RuleEdit {
  store::WbpRecord* rule;
  char categoryType;
  char segmentType;
  // Worked out anew on each call, so the group follows the two types passed in and not the
  // ELM_GROUP stored in the rule.
  char Group() const { return scoring::ElementCalcGroup(categoryType, segmentType); }
};

void Open(ui::Window* d, const RuleEdit& edit) {
  store::WbpRecord& rule = *edit.rule;
  const int usVerify = UsVerify();
  ui::SetItemText(d, kRuleName, rule.WBP_RNAME);
  ui::SetItemText(d, kExternalRef, rule.WBP_EXTDT);
  ui::SetItemText(d, kRegNo, rule.WBP_REGNO);
  // The 16-bit numbers are signed in the record but shown as unsigned: 40000 is stored by Confirm
  // as -25536, and this cast shows it as 40000 again.
  ui::SetItemInt(d, kOrder, static_cast<uint16_t>(rule.WBP_PRIO), false);
  // Set when the dialog opens, before any OK, because the type combo and the type names below take
  // the group from the record.
  rule.ELM_GROUP = edit.Group();
  ElementTypeCombo(d, rule.ELM_GROUP);
  ResetList(d, RULE_TYPE_LIST_ID);
  // One row for each letter up to the terminator; an empty string leaves the list empty.
  for (const char* letter = rule.ELM_TYPE; *letter != '\0'; ++letter)
    AddListItem(d, RULE_TYPE_LIST_ID, ElementTypeName(*letter, rule.ELM_GROUP), *letter);
  ui::SetItemText(d, kElementName, rule.ELM_SNAME);
  ui::CheckItem(d, kWithoutLevel, rule.ELM_WOLVL != 0 ? 1 : 0);
  FillComboEntries(d, kRuleLevel, kRuleLevels, rule.WBP_RLEVEL);
  const std::vector<ComboEntry> types = RuleTypeEntries(usVerify);
  FillComboEntries(d, kRuleType, types, rule.WBP_RTYPE);
  ui::SetItemInt(d, kCount, static_cast<uint16_t>(rule.WBP_NUM), false);
  ui::SetItemInt(d, kCount2, static_cast<uint16_t>(rule.WBP_NUM2), false);
  ui::SetItemInt(d, kCount3, static_cast<uint16_t>(rule.WBP_NUM3), false);
  ui::SetItemText(d, kCondition, rule.WBP_COND);
  // Hidden fields are still filled above and read by Confirm, so their stored values are carried
  // through an edit without US_VERIFY.
  ui::ShowItem(d, kCount3, usVerify != 0);
  ui::ShowItem(d, kCondition, usVerify != 0);
}

void AddType(ui::Window* d, const RuleEdit& edit) {
  const char letter = static_cast<char>(GetComboSelection(d, ELEMENT_TYPE_COMBO_ID, ' '));
  // The blank stands for no type, so nothing is added.
  if (letter == ' ') return;
  AddListItem(d, RULE_TYPE_LIST_ID, ElementTypeName(letter, edit.Group()), letter);
}

void Confirm(ui::Window* d, const RuleEdit& edit) {
  store::WbpRecord& rule = *edit.rule;
  ReadTextField(d, kRuleName, rule.WBP_RNAME);
  ReadTextField(d, kExternalRef, rule.WBP_EXTDT);
  ReadTextField(d, kRegNo, rule.WBP_REGNO);
  rule.WBP_PRIO = static_cast<int16_t>(ReadUnsignedField(d, kOrder));
  rule.WBP_NUM = static_cast<int16_t>(ReadUnsignedField(d, kCount));
  rule.WBP_NUM2 = static_cast<int16_t>(ReadUnsignedField(d, kCount2));
  rule.WBP_NUM3 = static_cast<int16_t>(ReadUnsignedField(d, kCount3));
  ReadTextField(d, kElementName, rule.ELM_SNAME);
  ReadTextField(d, kCondition, rule.WBP_COND);
  rule.ELM_GROUP = edit.Group();
  std::vector<char> rows;
  // The letters come from the rows' data; the row text is only the type's name.
  for (int row = 0; row < ListItemCount(d, RULE_TYPE_LIST_ID); ++row)
    rows.push_back(static_cast<char>(skx::ListItemData(d, RULE_TYPE_LIST_ID, row)));
  CopyText(rule.ELM_TYPE, RuleTypeLetters(rows).c_str());
  rule.ELM_WOLVL = static_cast<int16_t>(ui::IsItemChecked(d, kWithoutLevel) != 0 ? 1 : 0);
  rule.WBP_RTYPE = static_cast<int16_t>(GetComboSelection(d, kRuleType, kDefaultRuleType));
  rule.WBP_RLEVEL = static_cast<int16_t>(GetComboSelection(d, kRuleLevel, kDefaultRuleLevel));
}

}  // namespace

std::vector<ComboEntry> RuleTypeEntries(int usVerify) {
  // The numbers are what WBP_RTYPE stores, so they must stay as they are; 5 and 6 are not offered.
  std::vector<ComboEntry> entries = {
      {"Required number", 0},
      {"Maximum number", 1},
      {"Max. number of sub-elements", 2},
      {"Illegal element", 3},
      {usVerify != 0 ? "Max. number of repetition (total / as single element / different type "
                       "count)"
                     : "Max. number of repetition (total / as single element)",
       4},
      {"Max. number of elmts with x sub-elmts ( no of sub-elmts / max no of elmts)", 7},
  };
  // Needs exactly 1, while the longer label above and the extra fields need only a value other
  // than 0: with 2 they appear but type 8 does not.
  if (usVerify == 1) entries.push_back({"Max. number of different elements", 8});
  return entries;
}

std::string RuleTypeLetters(const std::vector<char>& rows) {
  std::string letters(rows.begin(), rows.end());
  // Keeps the list's order; letters beyond the limit are dropped from the end.
  return letters.substr(0, RULE_TYPE_LETTERS);
}

intptr_t EditVerificationRule(store::WbpRecord* rule, char categoryType, char segmentType) {
  // Lives on the stack and is captured by reference, which holds because the dialog ends before
  // this function returns.
  RuleEdit edit{rule, categoryType, segmentType};
  RecordDialog dialog;
  dialog.open = [&edit](ui::Window* d) { Open(d, edit); };
  dialog.confirm = [&edit](ui::Window* d) {
    Confirm(d, edit);
    return true;
  };
  dialog.command = [&edit](ui::Window* d, int id, int) {
    if (id == kAdd) {
      AddType(d, edit);
      return true;
    }
    if (id == kDelete) {
      (void)DeleteListItem(d, RULE_TYPE_LIST_ID, ListSelection(d, RULE_TYPE_LIST_ID));
      return true;
    }
    return false;
  };
  return RunRecordDialog("WBP_DLG", dialog);
}

}  // namespace skx::setup
