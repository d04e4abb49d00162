/*
 * Moves a segment between its record and the dialog's controls. ShowSegmentFields fills the combos
 * and fields from the record; ReadSegmentFields stores them back and derives the dance letter and
 * number from the dance name. Both serve the full dialog and the short form, so they test for
 * controls the short form lacks. When the type changes while the dialog is open, ShowDancesOfType
 * replaces the dances offered and blanks the choice.
 */
#include "setup/events/segment_fields.h"

#include <cstdio>

#include "core/fields/combo_items.h"
#include "core/fields/dialog_fields.h"
#include "core/fields/number_fields.h"
#include "core/fields/shared_fillers.h"
#include "core/fields/text_fields.h"
#include "core/store/new_records.h"
#include "core/util/setup_lists.h"
#include "core/util/times.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_items.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "setup/events/combo_tables.h"
#include "setup/events/dance_combo.h"
#include "setup/events/segment_links.h"
#include "setup/segment_setup/segment_setup.h"

namespace skx::setup {
namespace {

constexpr int kComments = 6;
// Item data of a separator line among the verification groups; it is no group, so reading turns it
// into kQevRules.
constexpr int kVerificationSeparator = -1;
constexpr int32_t kQevRules = 1;

bool Has(ui::Window* dialog, int id) { return ui::GetItem(dialog, id) != nullptr; }

// The first comment's id stands apart from the others: index 0 gives SEGMENT_COMMENT1_ID, index 1
// SEGMENT_COMMENT2_ID and index 5 SEGMENT_COMMENT2_ID + 4.
int CommentId(int index) {
  return index == 0 ? SEGMENT_COMMENT1_ID : SEGMENT_COMMENT2_ID + index - 1;
}

// A combo's item data, the fallback when nothing is chosen, and 0 for a combo
// the dialog does not have.
int32_t Choice(ui::Window* dialog, int id, int32_t fallback) {
  return Has(dialog, id) ? GetComboSelection(dialog, id, fallback) : 0;
}

bool IsPatternDance(char type) { return type == 'C' || type == 'D'; }

// Offers 0 for no position, the free slots and the slot the segment holds itself. With holders 12,
// 0 and 15 in the first three slots and segment 15 open, it lists 2 and 3 of them but not 1, so
// segment 12 cannot be pushed out.
void FillPositions(ui::Window* dialog, const SegmentEdit& edit) {
  ResetCombo(dialog, SEGMENT_POSITION_ID);
  AddComboItem(dialog, SEGMENT_POSITION_ID, "0", 0);
  const int32_t self = edit.segment->SCP_ID;
  for (int slot = 1; slot <= CATEGORY_SEGMENT_SLOTS; ++slot) {
    const int32_t holder = edit.category->CAT_SCPIDn[slot - 1];
    if (holder != 0 && holder != self) continue;
    // Room for three digits and the terminator.
    char text[4];
    std::snprintf(text, sizeof text, "%d", slot);
    AddComboItem(dialog, SEGMENT_POSITION_ID, text, slot);
  }
  ui::ListSetCurSel(dialog, SEGMENT_POSITION_ID, -1);
  SelectComboItem(dialog, SEGMENT_POSITION_ID, edit.segment->SCP_NWCAT);
}

}  // namespace

void FillSegmentTypeCombo(ui::Window* dialog, char categoryType, char segmentType) {
  if (categoryType == 'D')
    FillComboEntries(dialog, SEGMENT_TYPE_ID, DANCE_SEGMENT_TYPE_ENTRIES, segmentType);
  else
    FillComboEntries(dialog, SEGMENT_TYPE_ID, SEGMENT_TYPE_ENTRIES, segmentType);
}

// The operator has to choose again after a change of type, as the former dance may not be among
// the new type's dances.
void ShowDancesOfType(ui::Window* dialog, char segmentType) {
  FillCompulsoryDanceCombo(dialog, SEGMENT_DANCE_NAME_ID, segmentType);
  SelectComboItem(dialog, SEGMENT_DANCE_NAME_ID, ' ');
  SetCharField(dialog, SEGMENT_DANCE_LETTER_ID, ' ');
}

void ShowSegmentFields(ui::Window* dialog, const SegmentEdit& edit) {
  const store::ScpRecord& segment = *edit.segment;
  const char categoryType = edit.category->CAT_TYPE;
  // Both forms have the type combo, so it is filled before the short form returns.
  FillSegmentTypeCombo(dialog, categoryType, segment.SCP_TYPE);
  if (!Has(dialog, SEGMENT_NAME_ID)) return;  // the short form of a new segment
  ui::SetItemText(dialog, SEGMENT_NAME_ID, segment.SCP_NAME);
  ui::SetItemText(dialog, SEGMENT_TV_NAME_ID, segment.SCP_TVNAME);
  FillCompulsoryDanceCombo(dialog, SEGMENT_DANCE_NAME_ID, segment.SCP_TYPE);
  // Shown by name rather than by item, since the name is what ReadSegmentFields takes back and
  // looks the dance up by.
  ui::SetItemText(dialog, SEGMENT_DANCE_NAME_ID, segment.SCP_NAMD);
  SetCharField(dialog, SEGMENT_DANCE_LETTER_ID, segment.SCP_DANCE);
  ui::SetItemText(dialog, SEGMENT_SHORT_NAME_ID, segment.SCP_SNAM);
  ui::SetItemText(dialog, SEGMENT_GROUP_ID, segment.SCP_GROUP);
  FillComboEntries(dialog, SEGMENT_PRIORITY_ID, PRIORITY_ENTRIES, segment.SCP_MPRIO);
  SetHundredthsField(dialog, SEGMENT_FACTOR_ID, segment.SCP_FACTOR);
  ui::SetItemText(dialog, SEGMENT_TIME_ID, SecondsToHms(segment.SCP_OFPTIM));
  FillComboEntries(dialog, SEGMENT_TIME_LIMIT_ID, TIME_LIMIT_ENTRIES, segment.SCP_OFPTLI);
  ui::SetItemText(dialog, SEGMENT_SECOND_HALF_ID, SecondsToHms(segment.SCP_OFPT2H));
  FillPositions(dialog, edit);
  FillComboEntries(dialog, SEGMENT_STATUS_ID, SEGMENT_STATUS_ENTRIES, segment.SCP_STAT);
  (void)FillVerificationGroupCombo(dialog, categoryType, segment.SCP_TYPE);
  ui::ListSetCurSel(dialog, SEGMENT_VERIFICATION_ID, -1);
  SelectComboItem(dialog, SEGMENT_VERIFICATION_ID, segment.SCP_WBG_ID);
  FillComboEntries(dialog, SEGMENT_QUALIFICATION_ID, QUALIFICATION_ENTRIES, segment.SCP_QCRITI);
  // Taken as unsigned 16 bits, to match the unsigned read: a stored -1 shows as 65535.
  ui::SetItemInt(dialog, SEGMENT_QUALIFIERS_ID, static_cast<uint16_t>(segment.SCP_QNUM), false);
  ui::SetItemText(dialog, SEGMENT_REPORT_ID, segment.SCP_REFREP);
  for (int i = 0; i < kComments; ++i) ui::SetItemText(dialog, CommentId(i), segment.SCP_COMn[i]);
  ui::SetItemText(dialog, SEGMENT_EXTERNAL_ID, segment.SCP_EXTDT);
  ui::SetItemText(dialog, SEGMENT_REGNO_ID, segment.SCP_REGNO);
  ui::ShowItem(dialog, SEGMENT_MEDALS_ID, false);
  ui::CheckItem(dialog, SEGMENT_DSQ_ID, segment.SCP_DSQAF == 1 ? 1 : 0);
}

// The warning tests the type in the record, which ChangeType has already updated; the combo itself
// is read only further down. The warning does not stop the reading, and callers that only bring
// the record up to date before another step pass warn as false.
void ReadSegmentFields(ui::Window* dialog, store::ScpRecord& segment, bool warn) {
  ReadTextField(dialog, SEGMENT_NAME_ID, segment.SCP_NAME);
  ReadTextField(dialog, SEGMENT_TV_NAME_ID, segment.SCP_TVNAME);
  ReadTextField(dialog, SEGMENT_DANCE_NAME_ID, segment.SCP_NAMD);
  // The short form of a new segment has no dance to choose yet.
  if (warn && Has(dialog, SEGMENT_DANCE_NAME_ID) && IsPatternDance(segment.SCP_TYPE) &&
      CompulsoryDanceIdByName(segment.SCP_NAMD, segment.SCP_TYPE) == ' ')
    ui::ShowMessageBox(dialog, "Please select a dance in the combo box!", "Segment setup",
                       ui::kBoxOk | ui::kBoxIconWarning);
  ReadTextField(dialog, SEGMENT_SHORT_NAME_ID, segment.SCP_SNAM);
  ReadTextField(dialog, SEGMENT_GROUP_ID, segment.SCP_GROUP);
  segment.SCP_MPRIO = static_cast<char>(Choice(dialog, SEGMENT_PRIORITY_ID, '2'));
  int32_t group = Choice(dialog, SEGMENT_VERIFICATION_ID, kQevRules);
  // The separator's -1 becomes 1, while a form without this combo stores 0.
  segment.SCP_WBG_ID = group == kVerificationSeparator ? kQevRules : group;
  segment.SCP_TYPE = static_cast<char>(Choice(dialog, SEGMENT_TYPE_ID, 'F'));
  segment.SCP_NWCAT = static_cast<int16_t>(Choice(dialog, SEGMENT_POSITION_ID, 0));
  // An empty factor field gives the factor a new segment has.
  segment.SCP_FACTOR =
      ReadHundredthsField(dialog, SEGMENT_FACTOR_ID, store::NewScpRecord().SCP_FACTOR / 100.0);
  segment.SCP_STAT = static_cast<char>(Choice(dialog, SEGMENT_STATUS_ID, 'A'));
  segment.SCP_OFPTLI = static_cast<char>(Choice(dialog, SEGMENT_TIME_LIMIT_ID, 'T'));
  segment.SCP_OFPTIM = static_cast<int16_t>(ReadTimeField(dialog, SEGMENT_TIME_ID));
  segment.SCP_OFPT2H = ReadShortTimeField(dialog, SEGMENT_SECOND_HALF_ID);
  segment.SCP_QCRITI = static_cast<char>(Choice(dialog, SEGMENT_QUALIFICATION_ID, 'A'));
  segment.SCP_QNUM = static_cast<int16_t>(ReadUnsignedField(dialog, SEGMENT_QUALIFIERS_ID));
  ReadTextField(dialog, SEGMENT_REPORT_ID, segment.SCP_REFREP);
  for (int i = 0; i < kComments; ++i) ReadTextField(dialog, CommentId(i), segment.SCP_COMn[i]);
  ReadTextField(dialog, SEGMENT_EXTERNAL_ID, segment.SCP_EXTDT);
  ReadTextField(dialog, SEGMENT_REGNO_ID, segment.SCP_REGNO);
  const char type = segment.SCP_TYPE;
  // Letter and number come from the name, so this has to follow the reading of name and type. An
  // empty name, or a type other than 'C', 'D' and 'Q', clears both, so no dance of a former type
  // remains. A name that is not found gives a blank letter, which is also what the warning above
  // tests for.
  if ((IsPatternDance(type) || type == 'Q') && segment.SCP_NAMD[0] != '\0') {
    segment.SCP_DANCE = CompulsoryDanceIdByName(segment.SCP_NAMD, type);
    segment.ScpDanceNumber =
        static_cast<int16_t>(CompulsoryDanceNumberByName(segment.SCP_NAMD, type));
  } else {
    segment.SCP_DANCE = ' ';
    segment.ScpDanceNumber = 0;
  }
}

}  // namespace skx::setup
