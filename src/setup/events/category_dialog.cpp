/*
 * Shows a category record in a modal dialog and takes the edited values back into the same record
 * on OK. EditCategory passes a CategoryEdit to the dialog procedure, which keeps its address as a
 * window property so that later messages can find it. Open fills the controls and Confirm reads
 * them back. Confirm also reaches beyond the record: it writes the disqualification flag into the
 * category's segments and may have their setups reapplied.
 */
#include "setup/events/category_dialog.h"

#include <string>
#include <vector>

#include "core/fields/combo_items.h"
#include "core/fields/shared_fillers.h"
#include "core/fields/text_fields.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_items.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "setup/browse/browse_table.h"
#include "setup/events/combo_tables.h"
#include "setup/schedule/category_lookups.h"
#include "setup/schedule/record_lists.h"
#include "setup/segment_setup/segment_setup.h"
#include "setup/selection/selection_state.h"
#include "setup/shell_links/shell_links.h"

namespace skx::setup {
namespace {

constexpr char kEditProperty[] = "CAT_EDIT";
constexpr char kDefaultLevel = 'S';
constexpr char kDefaultGender = 'F';
constexpr char kDefaultType = 'S';
constexpr char kDefaultStatus = 'A';

// Pairs a control id with the record member it edits, so that Open and Confirm can run through the
// same table.
struct NumberField {
  int id;
  int16_t store::CatRecord::*member;
};

// An entry added here is both shown and read back without further code; its id must exist in the
// dialog template, and its member must be an int16_t.
const NumberField kNumbers[] = {
    {2028, &store::CatRecord::CAT_NENT},   {2029, &store::CatRecord::CAT_NPAR},
    {2034, &store::CatRecord::CAT_NMEM},   {2030, &store::CatRecord::CAT_NQUAL},
    {2031, &store::CatRecord::CAT_NDPP},   {8029, &store::CatRecord::CAT_NDGRPT},
    {8036, &store::CatRecord::CAT_NDGRP2}, {8030, &store::CatRecord::CAT_NDGRPH},
    {8031, &store::CatRecord::CAT_NDGRPL},
};

// Null until the init message has stored the property.
CategoryEdit* EditOf(ui::Window* dialog) {
  return reinterpret_cast<CategoryEdit*>(ui::GetProp(dialog, kEditProperty));
}

void Open(ui::Window* dialog, const CategoryEdit& edit) {
  const store::CatRecord& category = *edit.category;
  ui::SetItemText(dialog, BROWSE_CAPTION_ID, SelectionCaption);
  ui::SetItemText(dialog, CATEGORY_NAME_ID, category.CAT_NAME);
  ui::SetItemText(dialog, CATEGORY_TV_NAME_ID, category.CAT_TVNAME);
  FillCategoryLevelCombo(dialog, CATEGORY_LEVEL_ID, edit.event->EVT_CMPTYP);
  // The selection is cleared before the search, so a stored level that this competition type does
  // not offer leaves the combo without a selection.
  ui::ListSetCurSel(dialog, CATEGORY_LEVEL_ID, -1);
  SelectComboItem(dialog, CATEGORY_LEVEL_ID, category.CAT_LEVEL);
  FillComboEntries(dialog, CATEGORY_GENDER_ID, GENDER_ENTRIES, category.CAT_GENDER);
  FillComboEntries(dialog, CATEGORY_TYPE_ID, CATEGORY_TYPE_ENTRIES, category.CAT_TYPE);
  FillComboEntries(dialog, CATEGORY_STATUS_ID, CATEGORY_STATUS_ENTRIES, category.CAT_STAT);
  ui::CheckItem(dialog, CATEGORY_ANONYMOUS_ID, category.CAT_ANOJDG);
  ui::CheckItem(dialog, CATEGORY_SECRET_DRAW_ID, category.CAT_SECDRA);
  ui::CheckItem(dialog, CATEGORY_DSQ_ID, category.CAT_DSQAF);
  // For an international event the box is greyed but still shows the stored flag, and Confirm
  // reads it back like the others.
  ui::EnableItem(dialog, CATEGORY_ANONYMOUS_ID,
                 edit.event->EVT_CMPTYP != INTERNATIONAL_COMPETITION);
  // Display only: Confirm never reads this text back, so TEC_ID stays as it was.
  ui::SetItemText(dialog, CATEGORY_TEAM_COMPETITION_ID, TeamCompetitionName(category.TEC_ID));
  ui::SetItemText(dialog, CATEGORY_EXTERNAL_ID, category.CAT_EXTDT);
  ui::SetItemText(dialog, CATEGORY_REGNO_ID, category.CAT_REGNO);
  // The cast to uint16_t avoids sign extension: a stored -1 shows as 65535, and the narrowing in
  // Confirm turns 65535 back into -1.
  for (const NumberField& field : kNumbers)
    ui::SetItemInt(dialog, field.id, static_cast<uint16_t>(category.*field.member), false);
}

// Every segment of the category takes its disqualification flag. False when
// the segments cannot be listed.
bool CopyDisqualificationFlag(const store::CatRecord& category) {
  std::vector<store::ScpRecord> segments;
  if (ListSegments(segments) != 0) return false;
  for (store::ScpRecord& segment : segments) {
    // ListSegments is not told the category, so segments of other categories have to be skipped
    // here.
    if (segment.CAT_ID != category.CAT_ID) continue;
    // The whole record is written back, so the listed copy must still carry the segment's other
    // fields unchanged.
    segment.SCP_DSQAF = category.CAT_DSQAF;
    (void)store::ScpAccess(segment.SCP_ID, store::ACCESS_WRITE, &segment);
  }
  return true;
}

// A new level, gender or type gives the category's segments other defaults:
// an international event resets them in any case, others ask first.
void OfferSegmentReset(ui::Window* dialog, const CategoryEdit& edit) {
  const store::CatRecord& category = *edit.category;
  std::string text =
      std::string("The values of the parameter dialog in each segment\nof the category ") +
      category.CAT_NAME + " will be reset to their default values!";
  if (edit.event->EVT_CMPTYP == INTERNATIONAL_COMPETITION) {
    // This box has only an OK button, so its result is ignored and the reset below follows.
    ui::ShowMessageBox(dialog, text, "Set Default Values", ui::kBoxOk | ui::kBoxIconInformation);
  } else {
    text += "\n\nDo you wish to continue anyway?";
    // Any answer but Yes skips only the segment reset. The category keeps its new level, gender or
    // type, and Confirm still closes the dialog with OK.
    if (ui::ShowMessageBox(dialog, text, "Set Default Values",
                           ui::kBoxYesNo | ui::kBoxIconQuestion) != ui::kIdYes)
      return;
  }
  (void)ReapplySegmentSetups(&category, edit.event->EVT_ID);
}

// Moves the controls into the record, updates the segments and ends the dialog. The order matters:
// the flag must be in the record before it is copied to the segments, and level, gender and type
// must be compared before they are overwritten.
void Confirm(ui::Window* dialog, CategoryEdit& edit) {
  store::CatRecord& category = *edit.category;
  ReadTextField(dialog, CATEGORY_NAME_ID, category.CAT_NAME);
  ReadTextField(dialog, CATEGORY_TV_NAME_ID, category.CAT_TVNAME);
  for (const NumberField& field : kNumbers)
    category.*field.member = static_cast<int16_t>(ReadUnsignedField(dialog, field.id));
  category.CAT_STAT =
      static_cast<char>(GetComboSelection(dialog, CATEGORY_STATUS_ID, kDefaultStatus));
  category.CAT_ANOJDG = static_cast<int16_t>(ui::IsItemChecked(dialog, CATEGORY_ANONYMOUS_ID));
  category.CAT_SECDRA = static_cast<int16_t>(ui::IsItemChecked(dialog, CATEGORY_SECRET_DRAW_ID));
  category.CAT_DSQAF = static_cast<int16_t>(ui::IsItemChecked(dialog, CATEGORY_DSQ_ID));
  // When the segments cannot be listed, the dialog stays open, since EndDialog is not reached.
  if (!CopyDisqualificationFlag(category)) return;
  ReadTextField(dialog, CATEGORY_EXTERNAL_ID, category.CAT_EXTDT);
  ReadTextField(dialog, CATEGORY_REGNO_ID, category.CAT_REGNO);
  // Level, gender and type go into locals first, because the record still holds the old values
  // needed for the comparison. Changing gender from 'M' to 'F' alone is enough to set changed.
  const char level = static_cast<char>(GetComboSelection(dialog, CATEGORY_LEVEL_ID, kDefaultLevel));
  const char gender =
      static_cast<char>(GetComboSelection(dialog, CATEGORY_GENDER_ID, kDefaultGender));
  const char type = static_cast<char>(GetComboSelection(dialog, CATEGORY_TYPE_ID, kDefaultType));
  const bool changed =
      level != category.CAT_LEVEL || gender != category.CAT_GENDER || type != category.CAT_TYPE;
  // Stored before the reset is offered, because ReapplySegmentSetups is given this record and has
  // to see the new values.
  category.CAT_LEVEL = level;
  category.CAT_GENDER = gender;
  category.CAT_TYPE = type;
  if (changed) OfferSegmentReset(dialog, edit);
  ui::EndDialog(dialog, ui::kIdOk);
}

}  // namespace

int EditCategory(store::CatRecord* category, const store::EvtRecord& event) {
  // A local is enough here: the modal call returns only after the dialog has closed, so the
  // pointer stays valid while messages arrive.
  CategoryEdit edit{category, &event};
  return static_cast<int>(ui::RunModalDialog("CAT_DLG", ShellMainWindow(), CategoryDialogProc,
                                             reinterpret_cast<intptr_t>(&edit)));
}

// Returns 1 for the messages it handles and 0 for the rest, which leaves them to the default
// dialog handling.
intptr_t CategoryDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                            intptr_t lParam) {
  if (message == ui::kMsgInitDialog) {
    ui::SetProp(dialog, kEditProperty, lParam);
    Open(dialog, *reinterpret_cast<CategoryEdit*>(lParam));
    return 1;
  }
  // Messages can arrive before the init message, when no property is set yet; the null test below
  // turns them away.
  CategoryEdit* edit = EditOf(dialog);
  if (message != ui::kMsgCommand || edit == nullptr) return 0;
  switch (ui::CommandId(wParam)) {
    case ui::kIdOk:
      Confirm(dialog, *edit);
      return 1;
    case ui::kIdCancel:
      // Confirm is not called, so nothing is read from the controls on this path.
      ui::EndDialog(dialog, ui::kIdCancel);
      return 1;
    default:
      return 0;
  }
}

}  // namespace skx::setup
