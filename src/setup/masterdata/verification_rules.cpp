/*
 * Runs a nested browse list. One record buffer is bound to the table, the edit dialog works on
 * that same buffer, and the fill callback picks out the group's rows. Each fill also measures the
 * highest priority, which the set-up of a new record reads through a shared local. The callbacks
 * capture locals by reference, so they are valid only until BrowseVerificationRules returns.
 */
#include "setup/masterdata/verification_rules.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "setup/browse/browse_context.h"
#include "setup/browse/browse_table.h"
#include "setup/masterdata/table_lines.h"
#include "setup/masterdata/verification_rule_dialog.h"

namespace skx::setup {
namespace {

constexpr int kTabStop = 20;
constexpr size_t kLineChars = 63;
constexpr int16_t kNoRule = -1;

}  // namespace

int32_t RuleBrowseCurrentId = BROWSE_NO_ROW;

int16_t NextRulePriority(int16_t highestPriority) {
  // The -1 of a group without rules gives 0, a highest of 4 gives 5.
  return static_cast<int16_t>(highestPriority < 0 ? 0 : highestPriority + 1);
}

intptr_t BrowseVerificationRules(int32_t groupId, char categoryType, char segmentType) {
  // The frame's current row is the group's while this list is open.
  const int32_t groupRow = std::exchange(BrowseCurrentId, BROWSE_NO_ROW);
  int16_t highest = kNoRule;
  auto rule = std::make_unique<store::WbpRecord>();
  BrowseTable table;
  table.caption = "Working with Program Verification Rules";
  BindRecord<store::WbpRecord>(table, &store::WbpTable, "WBP_ID", *rule, store::WbpAccess,
                               store::LastWbpId, &store::WbpRecord::WBP_ID,
                               [groupId, &highest](store::WbpRecord& fresh) {
                                 fresh.WBP_WBG_ID = groupId;
                                 fresh.WBP_PRIO = NextRulePriority(highest);
                               });
  table.edit = [&] { return EditVerificationRule(rule.get(), categoryType, segmentType); };
  table.deleteQuestion = "Are You sure?";
  table.deleteCaption = "Delete verification rule";
  table.tabStop = kTabStop;
  table.fill = [&](ui::Window* dialog) {
    // Starts again at every fill, so a deleted rule no longer counts towards the next priority.
    highest = kNoRule;
    return AddTableLines(dialog, store::WbpTable, "WBP_SORT", store::WbpAccess,
                         [&](const store::WbpRecord& row, std::string& line, int32_t& id) {
                           // Rows of other groups leave before the maximum is taken.
                           if (row.WBP_WBG_ID != groupId) return false;
                           line = CutLine(std::to_string(row.WBP_PRIO) + " \t" + row.WBP_RNAME,
                                          kLineChars);
                           id = row.WBP_ID;
                           highest = std::max(highest, row.WBP_PRIO);
                           return true;
                         });
  };
  const intptr_t result = RunBrowseList("DBF_BROWSE", table);
  // Keeps the row this list ended on and puts the group's row back; without it the groups list
  // would go on with a rule id as its current row.
  RuleBrowseCurrentId = std::exchange(BrowseCurrentId, groupRow);
  return result;
}

}  // namespace skx::setup
