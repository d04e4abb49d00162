#include "setup/registration/accreditation_numbers.h"

#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/row_delete.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "platform/ui/message_box.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "setup/rows/rows_by_key.h"

namespace skx::setup {
namespace {

constexpr char kSeekFirst = 1;
constexpr char kWithSync = 0;

bool HasRowOf(xbase::Table* table, int32_t personId) {
  return table->SeekNumber(personId) == xbase::kOk;
}

// Number and status of a person who takes part, or neither for one who does
// not; true when it takes part.
bool Accredit(store::PctRecord* person, bool takesPart, int32_t* next) {
  if (!takesPart) {
    person->PCT_REGNUM[0] = '\0';
    person->PCT_ACCSTA = ' ';
    return false;
  }
  std::snprintf(person->PCT_REGNUM, sizeof person->PCT_REGNUM, "%d", (*next)++);
  person->PCT_ACCSTA = 'A';
  return true;
}

// What the numbering does to the rows, worked out in memory first so that the
// operator can be told how many rows it deletes before any row changes.
struct AccreditationPlan {
  std::vector<store::PctRecord> persons;  // PCT_ID order, as they will be written
  std::vector<bool> written;
  int deletions = 0;
};

void Plan(AccreditationPlan* plan) {
  std::unordered_map<int32_t, size_t> byId;
  for (size_t i = 0; i < plan->persons.size(); ++i) byId.emplace(plan->persons[i].PCT_ID, i);
  plan->written.assign(plan->persons.size(), false);
  int32_t next = FIRST_ACCREDITATION_NUMBER;
  std::vector<int32_t> partners;
  for (size_t i = 0; i < plan->persons.size(); ++i) {
    store::PctRecord& person = plan->persons[i];
    const bool competitor = std::strcmp(person.PCT_AFUNCT, "CMP") == 0;
    const bool official = std::strcmp(person.PCT_AFUNCT, "JDG") == 0;
    const bool couple = person.PCT_AFUNCT[0] == '\0' && std::strcmp(person.PCT_TYPE, "COU") == 0;
    if (!competitor && !official && !couple) continue;
    const bool takesPart = HasRowOf(official ? store::OpeTable : store::ParTable, person.PCT_ID);
    if (Accredit(&person, takesPart, &next) && !official &&
        std::strcmp(person.PCT_TYPE, "COU") == 0) {
      partners.push_back(person.PCT_PCTID);
      partners.push_back(person.PCT_PPCTID);
    }
    plan->written[i] = true;
  }
  // A partner listed twice is numbered twice and keeps the later number; an
  // id that names no person uses no number and changes no other row.
  for (int32_t id : partners) {
    auto found = byId.find(id);
    if (found == byId.end()) continue;
    Accredit(&plan->persons[found->second], true, &next);
    plan->written[found->second] = true;
  }
  for (const store::PctRecord& person : plan->persons)
    if (person.PCT_REGNUM[0] == '\0') ++plan->deletions;
}

}  // namespace

int AssignAccreditationNumbers(const ConfirmPersonDeletion& confirm) {
  AccreditationPlan plan;
  if (store::ParTable == nullptr || store::OpeTable == nullptr ||
      store::SelectTag(store::ParTable, "PCT_ID") < 0 ||
      store::SelectTag(store::OpeTable, "PCT_ID") < 0 ||
      ReadAllRows(store::PctTable, "PCT_ID", store::PctAccess, plan.persons) < 0)
    return -1;
  Plan(&plan);
  if (plan.deletions > 0 && !confirm(plan.deletions)) return ACCREDITATION_DECLINED;
  for (size_t i = 0; i < plan.persons.size(); ++i)
    if (plan.written[i])
      (void)store::PctAccess(plan.persons[i].PCT_ID, store::ACCESS_WRITE, &plan.persons[i]);
  for (const store::PctRecord& person : plan.persons)
    if (person.PCT_REGNUM[0] == '\0')
      (void)store::DeleteCurrentRecord(store::PctTable, kSeekFirst, person.PCT_ID, kWithSync);
  return ACCREDITATION_DONE;
}

void AssignAccreditationNumbersAsking(ui::Window* owner) {
  (void)AssignAccreditationNumbers([owner](int rows) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "%d persons without registration number (clubs, teams, coaches, persons not "
                  "entered) will be deleted. Continue?",
                  rows);
    return ui::ShowMessageBox(owner, text, "Accreditation numbers",
                              ui::kBoxYesNo | ui::kBoxIconWarning | ui::kBoxDefault2) == ui::kIdYes;
  });
}

}  // namespace skx::setup
