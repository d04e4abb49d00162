/*
 * Edits one entry of a category in a modal dialog. EditParticipant passes the entry and its
 * category through the init message; Open fills the controls from them, and Confirm writes the
 * controls back into the entry on OK. Until then the choices live only in the controls and person
 * links, so Cancel leaves the entry as it was. End detaches the links when the dialog closes.
 * ParticipantClubShortName builds the short club text that the participants list shows.
 */
#include "setup/entry_dialogs/participant_dialog.h"

#include <string>

#include "core/fields/combo_items.h"
#include "core/fields/dialog_buttons.h"
#include "core/fields/shared_fillers.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/util/code_tables.h"
#include "core/util/text_copy.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "setup/person_links/person_link.h"
#include "setup/persons/person_rows.h"
#include "setup/persons/person_search.h"
#include "setup/selection/selection_state.h"
#include "setup/shell_links/shell_links.h"

namespace skx::setup {
namespace {

constexpr int kHeadlineId = 2233;
constexpr char kEditProperty[] = "PAR_EDIT";
constexpr int kNationChars = 5;
constexpr int kGroupChars = 1;
constexpr char kDefaultStatus = 'A';
// End detaches exactly these, so a link attached in Open must also be listed here.
constexpr int kLinks[] = {PARTICIPANT_PERSON_ID, PARTICIPANT_CLUB_ID, PARTICIPANT_SECOND_CLUB_ID};
// The draw-group kinds in the order the list offers them.
constexpr int16_t kDrawGroups[] = {0, 1, 2, 5, 3, 4};

ParticipantEdit* EditOf(ui::Window* dialog) {
  return reinterpret_cast<ParticipantEdit*>(ui::GetProp(dialog, kEditProperty));
}

uint32_t ReadUnsigned(ui::Window* dialog, int id) {
  return static_cast<uint32_t>(ui::GetItemInt(dialog, id, nullptr, false));
}

void Open(ui::Window* dialog, ParticipantEdit* edit) {
  const store::ParRecord& entry = *edit->entry;
  ui::SetItemText(dialog, kHeadlineId, SelectionCaption);
  // The combo needs its items before SelectComboItem can choose the stored status.
  FillParticipantStatusCombo(dialog, PARTICIPANT_STATUS_ID, 0);
  SelectComboItem(dialog, PARTICIPANT_STATUS_ID, entry.PAR_STAT);
  (void)AttachPersonLink(dialog, PARTICIPANT_PERSON_ID, entry.PCT_ID);
  (void)AttachPersonLink(dialog, PARTICIPANT_CLUB_ID, entry.PAR_CLBID);
  (void)AttachPersonLink(dialog, PARTICIPANT_SECOND_CLUB_ID, entry.PAR_PCLBID);
  ui::SetEditLimit(dialog, PARTICIPANT_NATION_ID, kNationChars);
  ui::SetItemText(dialog, PARTICIPANT_NATION_ID, entry.PAR_NAT);
  ui::SetItemInt(dialog, PARTICIPANT_ENTRY_NUMBER_ID, entry.PAR_ENTNUM, false);
  ui::SetEditLimit(dialog, PARTICIPANT_GROUP_ID, kGroupChars);
  ui::SetItemText(dialog, PARTICIPANT_GROUP_ID, entry.PAR_GROUP);
  ui::SetItemInt(dialog, PARTICIPANT_MEMBERS_ID, entry.PAR_NUMMOT, false);
  ui::SetItemInt(dialog, PARTICIPANT_WORLD_RANK_ID, entry.PAR_WRANK, false);
  ui::SetItemInt(dialog, PARTICIPANT_RANDOM_RANK_ID, entry.PAR_WRANKR, false);
  ui::SetItemInt(dialog, PARTICIPANT_POINTS_ID, entry.PAR_WSPTS, false);
  ResetCombo(dialog, PARTICIPANT_DRAW_GROUP_ID);
  // Each item carries its kind as the value, so PAR_DGROUP gets the kind and not the position: the
  // fourth line, for example, stands for 5. The texts depend on the category type.
  for (int16_t kind : kDrawGroups)
    AddComboItem(dialog, PARTICIPANT_DRAW_GROUP_ID,
                 WarmUpGroupKindText(kind, edit->category->CAT_TYPE), kind);
  SelectComboItem(dialog, PARTICIPANT_DRAW_GROUP_ID, entry.PAR_DGROUP);
}

// The person search the category's type asks for; false for a type that
// has none.
bool SearchKind(char categoryType, const char** type, const char** function) {
  *function = nullptr;
  // The search type is set only when the result is true, so the caller must test that first. The
  // function stays null except for 'S', the one category type that passes one.
  switch (categoryType) {
    case 'D':
    case 'P':
      *type = "COU";
      return true;
    case 'M':
      *type = "MIX";
      return true;
    case 'S':
      *type = "PER";
      *function = "CMP";
      return true;
    case 'T':
      *type = "PTS";
      return true;
    default:
      return false;
  }
}

// A new participant brings the nation and clubs of its person row.
void ChooseParticipant(ui::Window* dialog, ParticipantEdit* edit) {
  const char* type = nullptr;
  const char* function = nullptr;
  // The category type is checked before the search opens, so an unknown type changes nothing in
  // the dialog.
  if (!SearchKind(edit->category->CAT_TYPE, &type, &function)) {
    ui::ShowMessageBox(dialog, "Category not setup correctly!", "Error",
                       ui::kBoxOk | ui::kBoxIconError);
    return;
  }
  const int32_t before = GetPersonLink(dialog, PARTICIPANT_PERSON_ID);
  (void)SearchPersonLink(dialog, PARTICIPANT_PERSON_ID, type, function);
  const int32_t chosen = GetPersonLink(dialog, PARTICIPANT_PERSON_ID);
  // Nation and clubs are replaced only when the link holds a different person; otherwise whatever
  // the user has already entered there stays.
  if (chosen == before) return;
  store::PctRecord person{};
  store::PctAccess(chosen, store::ACCESS_READ, &person);
  // The person's values go into the controls and links, not into the entry; Confirm takes them
  // over on OK.
  ui::SetItemText(dialog, PARTICIPANT_NATION_ID, person.PCT_NAT);
  (void)AttachPersonLink(dialog, PARTICIPANT_CLUB_ID, person.PCT_CLBID);
  (void)AttachPersonLink(dialog, PARTICIPANT_SECOND_CLUB_ID, person.PCT_PCLBID);
}

void Confirm(ui::Window* dialog, store::ParRecord* entry) {
  // The entry number and the member count are kept in 16 signed bits, so they must not exceed
  // 32767; the ranks and points below have 32 bits.
  entry->PAR_ENTNUM = static_cast<int16_t>(ReadUnsigned(dialog, PARTICIPANT_ENTRY_NUMBER_ID));
  entry->PAR_NUMMOT = static_cast<int16_t>(ReadUnsigned(dialog, PARTICIPANT_MEMBERS_ID));
  entry->PAR_WRANK = static_cast<int32_t>(ReadUnsigned(dialog, PARTICIPANT_WORLD_RANK_ID));
  entry->PAR_WRANKR = static_cast<int32_t>(ReadUnsigned(dialog, PARTICIPANT_RANDOM_RANK_ID));
  entry->PAR_WSPTS = static_cast<int32_t>(ReadUnsigned(dialog, PARTICIPANT_POINTS_ID));
  entry->PAR_DGROUP = static_cast<int16_t>(GetComboSelection(dialog, PARTICIPANT_DRAW_GROUP_ID, 0));
  entry->PAR_STAT =
      static_cast<char>(GetComboSelection(dialog, PARTICIPANT_STATUS_ID, kDefaultStatus));
  entry->PCT_ID = GetPersonLink(dialog, PARTICIPANT_PERSON_ID);
  entry->PAR_CLBID = GetPersonLink(dialog, PARTICIPANT_CLUB_ID);
  entry->PAR_PCLBID = GetPersonLink(dialog, PARTICIPANT_SECOND_CLUB_ID);
  CopyText(entry->PAR_NAT, ui::GetItemText(dialog, PARTICIPANT_NATION_ID).c_str());
  CopyText(entry->PAR_GROUP, ui::GetItemText(dialog, PARTICIPANT_GROUP_ID).c_str());
  // Must follow the two club assignments above, since the text is built from the ids just read.
  ParticipantClubShortName(entry->PAR_CLBID, entry->PAR_PCLBID, entry->PAR_CSNAM);
}

void End(ui::Window* dialog, int result) {
  // The links and the property are removed while the dialog still exists; a command that comes
  // later finds no edit data and is ignored.
  for (int link : kLinks) DetachPersonLink(dialog, link);
  ui::RemoveProp(dialog, kEditProperty);
  ui::EndDialog(dialog, result);
}

}  // namespace

void ParticipantClubShortName(int32_t club, int32_t secondClub, char shortName[12]) {
  // One buffer serves both clubs, which works because text has copied the first part before the
  // second overwrites it. With five characters each, "ALPHA" and "BETAX" give "ALPHA/BETAX", 11
  // characters that fill the 12 of shortName together with the terminator.
  char part[CLUB_SHORT_PART_CHARS + 1];
  ClubShortNamePart(club, part);
  std::string text = part;
  if (secondClub != 0 && secondClub != club) {
    ClubShortNamePart(secondClub, part);
    text += "/";
    text += part;
  }
  CopyText(shortName, 12, text.c_str());
}

int EditParticipant(store::ParRecord* entry, const store::CatRecord& category) {
  // This lives on the stack, and the dialog keeps only its address; that holds because
  // RunModalDialog returns after the dialog has ended.
  ParticipantEdit edit{entry, &category};
  return static_cast<int>(ui::RunModalDialog("PAR_DLG", ShellMainWindow(), ParticipantDialogProc,
                                             reinterpret_cast<intptr_t>(&edit)));
}

intptr_t ParticipantDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                               intptr_t lParam) {
  if (message == ui::kMsgInitDialog) {
    ui::SetProp(dialog, kEditProperty, lParam);
    Open(dialog, reinterpret_cast<ParticipantEdit*>(lParam));
    return 1;
  }
  // Painting works from lParam alone, so it is answered before the edit data is looked up.
  if (message == ui::kMsgDrawItem)
    return PaintPersonLink(reinterpret_cast<const ui::DrawItemInfo*>(lParam));
  ParticipantEdit* edit = EditOf(dialog);
  if (message != ui::kMsgCommand || edit == nullptr) return 0;
  switch (ui::CommandId(wParam)) {
    case PARTICIPANT_PERSON_ID:
      ChooseParticipant(dialog, edit);
      return 1;
    // A club search changes the link only; the entry's club ids and PAR_CSNAM follow in Confirm.
    case PARTICIPANT_CLUB_ID:
    case PARTICIPANT_SECOND_CLUB_ID:
      (void)SearchPersonLink(dialog, ui::CommandId(wParam), "CLU", nullptr);
      return 1;
    default:
      return OkOrCancel(
          dialog, ui::CommandId(wParam), [&] { Confirm(dialog, edit->entry); }, End);
  }
}

}  // namespace skx::setup
