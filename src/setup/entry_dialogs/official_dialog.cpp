/*
 * Edits one official in a modal dialog and, apart from that, recalculates the names of an event's
 * officials. The caller's OpeRecord arrives as the init message's parameter and is kept as a
 * window property, from which later commands fetch it. Choosing a person writes to the record at
 * once, while OK reads the controls back into it. CalcEventOfficialNames uses no dialog: it walks
 * the OPE table and then rewrites the person rows.
 */
#include "setup/entry_dialogs/official_dialog.h"

#include <cstdio>
#include <vector>

#include "core/fields/combo_items.h"
#include "core/fields/dialog_buttons.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/code_tables.h"
#include "core/util/text_copy.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "platform/xbase/table.h"
#include "setup/names/person_names.h"
#include "setup/person_links/person_link.h"
#include "setup/persons/person_search.h"
#include "setup/selection/selection_state.h"
#include "setup/shell_links/shell_links.h"

namespace skx::setup {
namespace {

constexpr int kHeadlineId = 2233;
constexpr char kEditProperty[] = "OPE_EDIT";
constexpr int kNationChars = 5;
// The functions offered, in their order; the judges' coordinator is not.
constexpr char kTypes[] = {'1', '2', '3', 'b', '4', '5', '6', '8', '9', 'a', '0'};

// Null before the init message has stored the property and after End has removed it; the dialog
// procedure ignores commands then.
store::OpeRecord* OfficialOf(ui::Window* dialog) {
  return reinterpret_cast<store::OpeRecord*>(ui::GetProp(dialog, kEditProperty));
}

void ShowRecord(ui::Window* dialog, const store::OpeRecord& official) {
  ui::SetItemText(dialog, OFFICIAL_NATION_ID, official.OPE_NAT);
  SelectComboItem(dialog, OFFICIAL_TYPE_ID, official.OPE_TYPE);
}

void ReadNationAndType(ui::Window* dialog, store::OpeRecord* official) {
  CopyText(official->OPE_NAT, ui::GetItemText(dialog, OFFICIAL_NATION_ID).c_str());
  official->OPE_TYPE =
      static_cast<char>(GetComboSelection(dialog, OFFICIAL_TYPE_ID, DEFAULT_OFFICIAL_TYPE));
}

// The chosen person is taken into the record at once, with the nation and
// search name of the person row.
void ChoosePerson(ui::Window* dialog, store::OpeRecord* official) {
  // ShowRecord below sets both controls from the record, so a function picked but not yet stored
  // would be lost without this read.
  ReadNationAndType(dialog, official);
  (void)SearchPersonLink(dialog, OFFICIAL_PERSON_ID, "PER", "JDG");
  official->PCT_ID = GetPersonLink(dialog, OFFICIAL_PERSON_ID);
  store::PctRecord person{};
  // Without a person, or when the person's row cannot be read, nation and search name are cleared
  // so that no text of the previous person remains.
  if (official->PCT_ID != 0 &&
      store::PctAccess(official->PCT_ID, store::ACCESS_READ, &person) == 0) {
    CopyText(official->OPE_NAT, person.PCT_NAT);
    CopyText(official->OPE_SNAME, person.PCT_SNAME);
  } else {
    official->OPE_NAT[0] = '\0';
    official->OPE_SNAME[0] = '\0';
  }
  ShowRecord(dialog, *official);
}

// The link and the property are removed while the dialog still exists, and a command that comes
// later finds no record.
void End(ui::Window* dialog, int result) {
  DetachPersonLink(dialog, OFFICIAL_PERSON_ID);
  ui::RemoveProp(dialog, kEditProperty);
  ui::EndDialog(dialog, result);
}

}  // namespace

int EditEventOfficial(store::OpeRecord* official) {
  return static_cast<int>(ui::RunModalDialog("OPE_DLG", ShellMainWindow(), EventOfficialDialogProc,
                                             reinterpret_cast<intptr_t>(official)));
}

intptr_t EventOfficialDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                 intptr_t lParam) {
  if (message == ui::kMsgInitDialog) {
    auto* official = reinterpret_cast<store::OpeRecord*>(lParam);
    ui::SetProp(dialog, kEditProperty, lParam);
    ui::SetItemText(dialog, kHeadlineId, SelectionCaption);
    ResetCombo(dialog, OFFICIAL_TYPE_ID);
    // The items must be in the combo before ShowRecord can select the one for OPE_TYPE.
    for (char type : kTypes)
      AddComboItem(dialog, OFFICIAL_TYPE_ID, OfficialFunctionName(type), type);
    ui::SetEditLimit(dialog, OFFICIAL_NATION_ID, kNationChars);
    (void)AttachPersonLink(dialog, OFFICIAL_PERSON_ID, official->PCT_ID);
    ShowRecord(dialog, *official);
    return 1;
  }
  // Painting needs only the draw information in lParam, so it is answered before the record is
  // looked up.
  if (message == ui::kMsgDrawItem)
    return PaintPersonLink(reinterpret_cast<const ui::DrawItemInfo*>(lParam));
  store::OpeRecord* official = OfficialOf(dialog);
  if (message != ui::kMsgCommand || official == nullptr) return 0;
  switch (ui::CommandId(wParam)) {
    case OFFICIAL_PERSON_ID:
      ChoosePerson(dialog, official);
      return 1;
    default:
      return OkOrCancel(
          dialog, ui::CommandId(wParam),
          [&] {
            ReadNationAndType(dialog, official);
            official->PCT_ID = GetPersonLink(dialog, OFFICIAL_PERSON_ID);
          },
          End);
  }
}

int CalcEventOfficialNames(int32_t eventId) {
  xbase::Table* table = store::OpeTable;
  if (table == nullptr) return -1;
  char key[16];
  std::snprintf(key, sizeof key, "%8d", eventId);
  // Only a missing tag ends here. An event without officials passes, the walk below stops at once,
  // and the result is 0.
  if (store::SeekByTagKey(table, "EVTSNAM", "EVT_ID", "=", key, nullptr, nullptr, nullptr) < 0)
    return -1;
  // The officials first: the person writes move other tables only, but the
  // walk stays one pass over the event's rows.
  std::vector<int32_t> persons;
  while (!table->Eof()) {
    store::OpeRecord official{};
    store::OpeAccess(-1, store::ACCESS_READ, &official);
    if (official.EVT_ID != eventId) break;
    // Rows without a person are passed by. A person with two functions is in the list twice and is
    // calculated twice, the second time from the row just written.
    if (official.PCT_ID > 0) persons.push_back(official.PCT_ID);
    table->Skip(1);
  }
  for (int32_t id : persons) {
    store::PctRecord person{};
    if (store::PctAccess(id, store::ACCESS_READ, &person) != 0) continue;
    CalcPersonNames(&person);
    store::PctAccess(id, store::ACCESS_WRITE, &person);
  }
  // The names are already written at this point, so -1 for a missing OPE_ID does not mean that
  // nothing has changed.
  return store::SelectTag(table, "OPE_ID") < 0 ? -1 : 0;
}

}  // namespace skx::setup
