/*
 * Runs the element dialog on a record supplied by the caller. Open copies the record into the
 * fields and Confirm copies them back; in between, a new group refills the type and dance combos,
 * and the calculation button derives the grade values. Calculating writes to the record at once,
 * whereas the other fields reach it only on confirmation. Confirm ends by comparing the record
 * with its stored row and sets the change mark if they differ.
 */
#include "setup/masterdata/element_dialog.h"

#include <iterator>
#include <memory>

#include "core/fields/combo_items.h"
#include "core/fields/number_fields.h"
#include "core/fields/text_fields.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/current_cfg.h"
#include "core/store/element_compare.h"
#include "core/store/records.h"
#include "platform/os/ini.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "scoring/calc/scale_of_values.h"
#include "setup/fingerprints/element_value_fields.h"
#include "setup/masterdata/element_groups.h"
#include "setup/masterdata/element_levels.h"
#include "setup/masterdata/record_dialog.h"

namespace skx::setup {
namespace {

constexpr int kName = 4201;
constexpr int kShortName = 4202;
constexpr int kShortNameWithoutLevel = 4211;
constexpr int kSort = 4203;
constexpr int kSynchroGroup = 4212;  // shown only
constexpr int kDetails = 3074;
constexpr int kCalculate = 3075;

// The value fields in the order of ELM_VAL, grades -5 to +5.
constexpr int kGradeFields[] = {
    ELEMENT_FIELD_GRADE_M5,     ELEMENT_FIELD_GRADE_M4,     ELEMENT_FIELD_GRADE_M3,
    ELEMENT_FIELD_GRADE_M3 + 1, ELEMENT_FIELD_GRADE_M3 + 2, ELEMENT_FIELD_GRADE_M3 + 3,
    ELEMENT_FIELD_GRADE_M3 + 4, ELEMENT_FIELD_GRADE_M3 + 5, ELEMENT_FIELD_GRADE_M3 + 6,
    ELEMENT_FIELD_GRADE_P4,     ELEMENT_FIELD_GRADE_P5};
// Stops the build if the field list and the eleven values of the record drift apart, as Confirm
// uses one index for both.
static_assert(std::size(kGradeFields) == std::size(store::ElmRecord{}.ELM_VAL));

// Both combos depend on the group, so opening the dialog and changing the group share this step.
void FillGroupCombos(ui::Window* d, char group) {
  ElementTypeCombo(d, group);
  FillElementDanceCombo(d, ELEMENT_DANCE_COMBO_ID, group);
}

void Open(ui::Window* d, const store::ElmRecord& element) {
  // Calculation is offered unless the setting is 0. The hidden base field is still filled below,
  // so Confirm reads back the record's value and does not lose it.
  if (os::IniReadInt(IniFilePath, "General", "CalculateSov", 1) == 0) {
    ui::ShowItem(d, kCalculate, false);
    ui::ShowItem(d, ELEMENT_FIELD_CALC_BASE, false);
  }
  ui::SetItemText(d, kName, element.ELM_NAME);
  ui::SetItemText(d, kShortName, element.ELM_SNAME);
  ui::SetItemText(d, kShortNameWithoutLevel, element.ELM_SNAMWL);
  ui::SetItemText(d, kSort, element.ELM_SORT);
  ui::SetItemText(d, kSynchroGroup, CharText(element.ELM_GRPSYN));
  FillComboEntries(d, ELEMENT_GROUP_COMBO_ID, ELEMENT_DIALOG_GROUPS, element.ELM_GROUP);
  // The entries must exist before a type or dance can be selected in the next lines.
  FillGroupCombos(d, element.ELM_GROUP);
  SelectComboItem(d, ELEMENT_TYPE_COMBO_ID, element.ELM_TYPE);
  SelectComboItem(d, ELEMENT_DANCE_COMBO_ID, element.ELM_CALCGR);
  ShowElementValues(d, element);
}

// The values follow from the calculation base in the field and the group and
// type the record had when the dialog opened; what was typed into the value
// fields gives way to the record's values.
void CalculateScale(ui::Window* d, store::ElmRecord& element) {
  element.ELM_CALCBV = ReadHundredthsField(d, ELEMENT_FIELD_CALC_BASE, 0);
  // All three calculations are called in turn on the same record; nothing here chooses between
  // them by group.
  scoring::CalcSinglesPairsSov(&element);
  scoring::CalcDanceSov(&element);
  scoring::CalcSynchroSov(&element);
  ShowElementValues(d, element);
}

void OpenDetails(ui::Window* d, const store::ElmRecord& element) {
  // Id 0 marks an element not yet saved, so there is no id its level details could refer to.
  if (element.ELM_ID == 0) {
    ui::ShowMessageBox(d, "Element needs to be saved first before editing synchronized details.",
                       "Information", ui::kBoxOk | ui::kBoxIconInformation);
    return;
  }
  // The dialog is disabled while the level details are open, so the record cannot be confirmed or
  // changed beneath them. It must be enabled again afterwards, whatever the editor returned.
  ui::EnableWindow(d, false);
  (void)EditElementLevels(element);
  ui::EnableWindow(d, true);
}

void MarkElementListChanged() {
  // The row is read, one flag is changed and the row is written back, so the other settings keep
  // their stored values.
  store::CfgRecord config{};
  (void)store::CfgAccess(0, store::ACCESS_READ, &config);
  config.CFG_ELMOD = 1;
  (void)store::CfgAccess(0, store::ACCESS_WRITE, &config);
  // The copy in memory gets the same flag, so code reading CurrentCfg sees the change without a
  // reload.
  store::CurrentCfg.CFG_ELMOD = 1;
}

// A blank one-letter code is stored as a blank and reads back as none, so
// the two count as the same.
bool ChangedFromStoredRow(const store::ElmRecord& element) {
  // Blanks are replaced in a copy, because the record itself is to keep them as Confirm set them.
  auto probe = std::make_unique<store::ElmRecord>(element);
  for (char* letter : {&probe->ELM_GROUP, &probe->ELM_TYPE, &probe->ELM_CALCGR, &probe->ELM_GRPSYN})
    if (*letter == ' ') *letter = '\0';
  return store::ElmRecordChanged(probe.get()) != 0;
}

// Takes every editable field into the record; the synchronized group is only displayed and keeps
// its value.
void Confirm(ui::Window* d, store::ElmRecord& element) {
  ReadTextField(d, kName, element.ELM_NAME);
  ReadTextField(d, kShortName, element.ELM_SNAME);
  ReadTextField(d, kShortNameWithoutLevel, element.ELM_SNAMWL);
  ReadTextField(d, kSort, element.ELM_SORT);
  element.ELM_GROUP =
      static_cast<char>(GetComboSelection(d, ELEMENT_GROUP_COMBO_ID, DEFAULT_ELEMENT_GROUP));
  // A blank is the fallback for type and dance, matching the blank entry of their combos.
  element.ELM_TYPE = static_cast<char>(GetComboSelection(d, ELEMENT_TYPE_COMBO_ID, ' '));
  element.ELM_CALCGR = static_cast<char>(GetComboSelection(d, ELEMENT_DANCE_COMBO_ID, ' '));
  // kGradeFields translates the index into the field: index 0 reads grade -5 from field 4213,
  // index 2 reads grade -3 from 4204.
  for (size_t grade = 0; grade < std::size(kGradeFields); ++grade)
    element.ELM_VAL[grade] = ReadHundredthsField(d, kGradeFields[grade], 0);
  element.ELM_CALCBV = ReadHundredthsField(d, ELEMENT_FIELD_CALC_BASE, 0);
  // The comparison comes last, as it needs every field already in the record.
  if (ChangedFromStoredRow(element)) MarkElementListChanged();
}

}  // namespace

// The callbacks keep the pointer to the caller's record, which must stay valid until the dialog
// has ended.
intptr_t EditElement(store::ElmRecord* element) {
  RecordDialog dialog;
  dialog.open = [element](ui::Window* d) { Open(d, *element); };
  dialog.confirm = [element](ui::Window* d) {
    Confirm(d, *element);
    return true;
  };
  // Returns true for the three controls handled here, including combo notices that need no action,
  // and false for the rest.
  dialog.command = [element](ui::Window* d, int id, int code) {
    switch (id) {
      case ELEMENT_GROUP_COMBO_ID:
        // A new group offers its own types and dances, none chosen yet.
        if (code == ui::kComboSelChange)
          FillGroupCombos(d, static_cast<char>(GetComboSelection(d, ELEMENT_GROUP_COMBO_ID,
                                                                 DEFAULT_ELEMENT_GROUP)));
        return true;
      case kCalculate:
        CalculateScale(d, *element);
        return true;
      case kDetails:
        OpenDetails(d, *element);
        return true;
      default:
        return false;
    }
  };
  return RunRecordDialog("ELM_DLG", dialog);
}

}  // namespace skx::setup
