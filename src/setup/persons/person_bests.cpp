/*
 * Runs the dialog that edits a person's best results in a BstRecord supplied by the caller. The
 * record holds both record types side by side, while the dialog has one set of fields, so the
 * fields are stored and refilled whenever the record type changes. The global BestRecordType, not
 * the combo box, says which half the fields currently show, and storing must therefore come before
 * it is updated. The record pointer travels as a window property from the init message until the
 * dialog ends; the caller owns the record throughout.
 */
#include "setup/persons/person_bests.h"

#include <string>

#include "core/fields/combo_items.h"
#include "core/fields/dialog_buttons.h"
#include "core/fields/dialog_fields.h"
#include "core/fields/number_fields.h"
#include "core/store/records.h"
#include "core/util/locale_dates.h"
#include "core/util/text_copy.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"

namespace skx::setup {

int BestRecordType = 0;

namespace {

constexpr char kBestsProperty[] = "BST_EDIT";
constexpr int kEventChars = 60;
constexpr int kRecordTypes = 2;
constexpr int kThirdSegment = 2;

// A combo box entry: the text shown and the value that GetComboSelection gives back for it.
struct Choice {
  const char* text;
  int32_t data;
};
constexpr Choice kCategoryTypes[] = {
    {"Single", 'S'}, {"Pairs", 'P'}, {"Ice Dance", 'D'}, {"Synchronized", 'T'}};
constexpr Choice kRecordTypeChoices[] = {{"Personal Best", 0}, {"Seasons Best", 1}};
constexpr const char* kDanceSegments[] = {"Compulsory Dance", "Rhythm Dance", "Free Dance"};
constexpr const char* kOtherSegments[] = {"Short Program", "Free Skating", "-----"};

store::BstRecord* BestsOf(ui::Window* dialog) {
  return reinterpret_cast<store::BstRecord*>(ui::GetProp(dialog, kBestsProperty));
}

// Index of the score, event and date fields of a record type's row.
int Slot(int recordType, int row) { return BESTS_ROWS * recordType + row; }

// The global can be set from elsewhere, so a value other than 0 or 1 counts as 0 here; this keeps
// Slot inside the eight entries used.
int ShownRecordType() {
  return BestRecordType >= 0 && BestRecordType < kRecordTypes ? BestRecordType : 0;
}

// Takes the category from the combo box into the record and fits the rows to it. Without a
// category all four rows are disabled. Row 2 is open only for 'D', while row 3, the total, is open
// for every chosen category.
void CategoryTypeChanged(ui::Window* dialog, store::BstRecord* bests) {
  bests->BST_CATTYP = static_cast<char>(GetComboSelection(dialog, BESTS_CATEGORY_ID, 0));
  const bool chosen = bests->BST_CATTYP != 0;
  const bool dance = bests->BST_CATTYP == 'D';
  for (int row = 0; row < BESTS_ROWS; ++row) {
    const bool enable = chosen && (row != kThirdSegment || dance);
    ui::EnableItem(dialog, BESTS_DATE_ID + row, enable);
    ui::EnableItem(dialog, BESTS_EVENT_ID + row, enable);
    ui::EnableItem(dialog, BESTS_SCORE_ID + row, enable);
  }
  // Only the three segments have a changing label; the total in row 3 has none, so the loop stops
  // at row 2.
  for (int row = 0; row <= kThirdSegment; ++row)
    ui::SetItemText(dialog, BESTS_SEGMENT_ID + row,
                    dance ? kDanceSegments[row] : kOtherSegments[row]);
}

void ShowRecordType(ui::Window* dialog, const store::BstRecord& bests) {
  const int type = ShownRecordType();
  for (int row = 0; row < BESTS_ROWS; ++row) {
    const int slot = Slot(type, row);
    SetHundredthsFieldInt(dialog, BESTS_SCORE_ID + row, bests.BST_nPBSCR[slot]);
    ui::SetItemText(dialog, BESTS_DATE_ID + row, DateToLocaleText(bests.BST_nPBDAT[slot]));
    ui::SetItemText(dialog, BESTS_EVENT_ID + row, bests.BST_nPBEVT[slot]);
  }
  // Rank and points exist once per person, so they stay the same whichever record type is shown.
  ui::SetItemInt(dialog, BESTS_RANK_ID, bests.PCT_WSRANK);
  ui::SetItemInt(dialog, BESTS_POINTS_ID, bests.PCT_WSPTS);
}

// Stores what the dialog shows under the record type it shows.
void StoreShown(ui::Window* dialog, store::BstRecord* bests) {
  bests->BST_CATTYP = static_cast<char>(GetComboSelection(dialog, BESTS_CATEGORY_ID, 0));
  const int type = ShownRecordType();
  for (int row = 0; row < BESTS_ROWS; ++row) {
    // The slot follows BestRecordType, because the combo box may already stand on the other type
    // when this runs.
    const int slot = Slot(type, row);
    (void)ReadDateField(dialog, BESTS_DATE_ID + row, bests->BST_nPBDAT[slot]);
    CopyText(bests->BST_nPBEVT[slot], sizeof bests->BST_nPBEVT[slot],
             ui::GetItemText(dialog, BESTS_EVENT_ID + row).substr(0, kEventChars).c_str());
    bests->BST_nPBSCR[slot] = ReadHundredthsFieldInt(dialog, BESTS_SCORE_ID + row, 0.0);
  }
  bests->PCT_WSRANK = static_cast<int16_t>(ui::GetItemInt(dialog, BESTS_RANK_ID));
  bests->PCT_WSPTS = static_cast<int16_t>(ui::GetItemInt(dialog, BESTS_POINTS_ID));
}

void RecordTypeChanged(ui::Window* dialog, store::BstRecord* bests) {
  // What was typed belongs to the record type shown until now: it is kept
  // before the other one is shown, however the selection moved.
  StoreShown(dialog, bests);
  // Going from personal to season best, the fields have just been stored in slots 0 to 3; from
  // here on the type is 1 and slots 4 to 7 are shown.
  BestRecordType = static_cast<int>(GetComboSelection(dialog, BESTS_RECORD_TYPE_ID, 0));
  ShowRecordType(dialog, *bests);
}

void Open(ui::Window* dialog, store::BstRecord* bests) {
  ResetCombo(dialog, BESTS_CATEGORY_ID);
  for (const Choice& choice : kCategoryTypes)
    AddComboItem(dialog, BESTS_CATEGORY_ID, choice.text, choice.data);
  SelectComboItem(dialog, BESTS_CATEGORY_ID, bests->BST_CATTYP);
  ResetCombo(dialog, BESTS_RECORD_TYPE_ID);
  for (const Choice& choice : kRecordTypeChoices)
    AddComboItem(dialog, BESTS_RECORD_TYPE_ID, choice.text, choice.data);
  SelectComboItem(dialog, BESTS_RECORD_TYPE_ID, ShownRecordType());
  ui::SetItemText(dialog, BESTS_ID_LABEL_ID, LongText(bests->BST_ID));
  for (int row = 0; row < BESTS_ROWS; ++row)
    ui::SetEditLimit(dialog, BESTS_EVENT_ID + row, kEventChars);
  // Reads the category back from the combo box, so it has to follow the filling and selecting
  // above.
  CategoryTypeChanged(dialog, bests);
  ShowRecordType(dialog, *bests);
}

// Drops only the property; the record belongs to whoever opened the dialog.
void End(ui::Window* dialog, int result) {
  ui::RemoveProp(dialog, kBestsProperty);
  ui::EndDialog(dialog, result);
}

}  // namespace

intptr_t PersonBestsDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                               intptr_t lParam) {
  if (message == ui::kMsgInitDialog) {
    ui::SetProp(dialog, kBestsProperty, lParam);
    Open(dialog, reinterpret_cast<store::BstRecord*>(lParam));
    return 1;
  }
  store::BstRecord* bests = BestsOf(dialog);
  // Before the init message and after End the property is absent, and commands arriving then are
  // ignored.
  if (message != ui::kMsgCommand || bests == nullptr) return 0;
  const int id = ui::CommandId(wParam);
  const int code = ui::CommandCode(wParam);
  switch (id) {
    case BESTS_CATEGORY_ID:
      if (code == ui::kComboSelChange) CategoryTypeChanged(dialog, bests);
      return 1;
    case BESTS_RECORD_TYPE_ID:
      if (code == ui::kComboDropDown) StoreShown(dialog, bests);
      if (code == ui::kComboSelChange) RecordTypeChanged(dialog, bests);
      return 1;
    default:
      return OkOrCancel(
          dialog, id,
          [&] {
            // The fields are stored under the type they were shown for, and only then is the combo
            // box's choice taken over for the next dialog.
            StoreShown(dialog, bests);
            BestRecordType = static_cast<int>(GetComboSelection(dialog, BESTS_RECORD_TYPE_ID, 0));
          },
          End);
  }
}

}  // namespace skx::setup
