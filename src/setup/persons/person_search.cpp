/*
 * Lets the user pick, create, edit or delete a person through a find dialog and a list dialog, and
 * hands the chosen id to the caller. Both dialogs share one PersonSearch on the caller's stack:
 * its address comes with the init message and is kept as a window property until the dialog ends.
 * The find dialog loads a row into PersonSearchRecord by id or name and opens the list when a name
 * is ambiguous. Edits run on that same record, and StoreEditedPerson writes it after OK. Callers
 * take the record's id when the dialog ends with OK.
 */
#include "setup/persons/person_search.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/row_delete.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_items.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "setup/person_links/person_link.h"
#include "setup/persons/person_dialog.h"
#include "setup/shell_links/shell_links.h"

namespace skx::setup {
namespace {

constexpr int kTypeKeySize = 48;
constexpr char kLinkIdProperty[] = "PCT_ID";

PersonSearch* SearchOf(ui::Window* dialog) {
  return reinterpret_cast<PersonSearch*>(ui::GetProp(dialog, PERSON_SEARCH_PROPERTY));
}

// A mixed search spans several types, so it walks the name index and tests rows with
// IsMixedCompetitor instead of seeking by type.
bool IsMixed(const PersonSearch& search) {
  return std::strcmp(search.WantedType, MIXED_PERSON_TYPE) == 0;
}

// The PCT_TYPE_S key of the wanted kind and the typed name: type, function
// (three blanks when none) and search name.
std::string TypeKey(const PersonSearch& search, const char* name) {
  char key[kTypeKeySize];
  // "PER", "CMP" and "AB" give "PERCMPAB"; "COU" without a function gives "COU", three blanks and
  // "AB". The padding keeps the name at position 6, and a key longer than 47 characters is cut,
  // here and in RowKey alike.
  std::snprintf(key, sizeof key, "%-3.3s%-3.3s%s", search.WantedType, search.WantedFunction, name);
  return key;
}

// The same key of a row, to compare with a typed one.
std::string RowKey(const store::PctRecord& row) {
  char key[kTypeKeySize];
  std::snprintf(key, sizeof key, "%-3.3s%-3.3s%s", row.PCT_TYPE, row.PCT_AFUNCT, row.PCT_SNAME);
  return key;
}

// A text shorter than the prefix compares as unequal; an empty prefix matches every text.
bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// Seeks the key on PCT_TYPE_S; true when the table then stands on a row.
bool SeekTypeKey(const std::string& key) {
  if (store::PctTable == nullptr || store::PctTable->SelectTag("PCT_TYPE_S") < 0) return false;
  const int result = store::PctTable->Seek(key);
  // A miss is accepted too, as the table then stands on the next higher key unless it ran past the
  // end. A caller that needs a real match has to compare the row itself.
  return (result == xbase::kOk || result == xbase::kNotFound) && !store::PctTable->Eof();
}

void ReadCurrent(store::PctRecord* record) { store::PctAccess(-1, store::ACCESS_READ, record); }

void ClearRecord(store::PctRecord* record) { *record = store::PctRecord{}; }

// A fresh record of the wanted kind, as "&New" starts it.
void NewRecord(PersonSearch* search) {
  store::PctRecord& record = search->PersonSearchRecord;
  // Clearing leaves PCT_ID at 0, which is how EditFrom recognises a new record.
  ClearRecord(&record);
  if (IsMixed(*search)) {
    // "PTS" without a function is one of the kinds IsMixedCompetitor accepts, so the new row shows
    // up in the mixed list.
    CopyText(record.PCT_TYPE, "PTS");
  } else {
    CopyText(record.PCT_TYPE, search->WantedType);
    CopyText(record.PCT_AFUNCT, search->WantedFunction);
  }
  record.PCT_STAT = 'A';
  record.PCT_GENDER = 'F';
  record.PCT_ACCSTA = ' ';
  record.PCT_COMPOF = 'a';
}

void ShowRecord(ui::Window* dialog, const store::PctRecord& record) {
  // The name goes in before the id: an edit change of the name makes FindCommand set the id field
  // to 0, which would wipe an id written earlier.
  ui::SetItemText(dialog, FIND_NAME_ID, record.PCT_SNAME);
  ui::SetItemInt(dialog, FIND_ID_ID, record.PCT_ID);
  ui::SetItemText(dialog, FIND_CNAME_ID, record.PCT_CNAME);
  ui::RedrawWindow(dialog);
}

void MakeDefault(ui::Window* dialog, int button) { ui::SetDefaultButton(dialog, button); }

// Runs a person dialog on the search's record from a dialog of the search,
// storing the record when it ends with OK.
void EditFrom(ui::Window* dialog, PersonSearch* search) {
  // Taken before the dialog runs, because the id may no longer be 0 afterwards and the row would
  // then not be appended.
  const bool wasNew = search->PersonSearchRecord.PCT_ID == 0;
  ui::EnableWindow(dialog, false);
  const int result = EditPerson(search->PersonSearchRecord.PCT_TYPE, search);
  // The window is enabled before it gets the focus, since a disabled window cannot take it.
  ui::EnableWindow(dialog, true);
  ui::SetFocus(dialog);
  if (result == ui::kIdOk) (void)StoreEditedPerson(&search->PersonSearchRecord, wasNew);
}

void RunList(ui::Window* dialog, PersonSearch* search) {
  // The list is opened with the shell window as its parent, so this dialog has to be disabled by
  // hand while the list runs.
  ui::EnableWindow(dialog, false);
  ui::RunModalDialog("PCT_LIST_DLG", ShellMainWindow(), PersonListDialogProc,
                     reinterpret_cast<intptr_t>(search));
  ui::EnableWindow(dialog, true);
  // After OK in the list the shared record holds the chosen row; after Cancel it is still the one
  // set before the list opened.
  ShowRecord(dialog, search->PersonSearchRecord);
  ui::SetFocus(dialog);
}

// "&List": the record becomes the row the typed name leads to.
void ListFound(ui::Window* dialog, PersonSearch* search) {
  const std::string name = ui::GetItemText(dialog, FIND_NAME_ID);
  store::PctRecord& record = search->PersonSearchRecord;
  if (!IsMixed(*search)) {
    if (SeekTypeKey(TypeKey(*search, name.c_str()))) ReadCurrent(&record);
  } else if (!name.empty() && store::PctTable != nullptr &&
             store::PctTable->SelectTag("PCT_SNAME") >= 0) {
    // The first competitor at or after the typed name is the one selected.
    const int result = store::PctTable->Seek(name);
    // The name index holds all kinds, so rows that are no competitors are passed over. A failed
    // seek ends the loop before its first pass.
    for (; (result == xbase::kOk || result == xbase::kNotFound) && !store::PctTable->Eof();
         store::PctTable->Skip(1)) {
      // Read into a local row, so the search's record stays as it was when no competitor follows.
      store::PctRecord row{};
      ReadCurrent(&row);
      if (IsMixedCompetitor(row)) {
        record = row;
        break;
      }
    }
  }
  RunList(dialog, search);
}

// Resolves the id field first, then the name, and clears the record when both are empty. A lookup
// that finds nothing leaves the record alone, and ShowRecord then puts its old values back into
// the fields.
void Get(ui::Window* dialog, PersonSearch* search) {
  store::PctRecord& record = search->PersonSearchRecord;
  const int32_t id = ui::GetItemInt(dialog, FIND_ID_ID);
  const std::string name = ui::GetItemText(dialog, FIND_NAME_ID);
  // The id is already loaded, so a second Get on it accepts the person and closes the dialog like
  // OK.
  if (id != 0 && id == record.PCT_ID) {
    ui::RemoveProp(dialog, PERSON_SEARCH_PROPERTY);
    ui::EndDialog(dialog, ui::kIdOk);
    return;
  }
  if (id != 0) {
    store::PctRecord row{};
    if (store::PctAccess(id, store::ACCESS_READ, &row) == 0) record = row;
  } else if (!name.empty()) {
    const std::string key = TypeKey(*search, name.c_str());
    store::PctRecord first{};
    if (SeekTypeKey(key)) {
      ReadCurrent(&first);
      // The seek may land on a higher key, so the row has to begin with the typed key. For
      // "PERCMPAB" the row "PERCMPABEL" counts and "PERCMPACE" does not.
      if (StartsWith(RowKey(first), key)) {
        record = first;
        // Looks one row ahead: if that row begins with the key as well, the name is ambiguous and
        // the list lets the user choose.
        store::PctTable->Skip(1);
        store::PctRecord next{};
        if (!store::PctTable->Eof()) ReadCurrent(&next);
        if (!store::PctTable->Eof() && StartsWith(RowKey(next), key)) {
          ListFound(dialog, search);
          return;
        }
        // The look ahead moved the table to the next row or past the end, so the single match is
        // read again by its id.
        store::PctAccess(record.PCT_ID, store::ACCESS_READ, &record);
      }
    }
  } else {
    ClearRecord(&record);
  }
  ShowRecord(dialog, record);
  // With a record shown, Enter now means OK instead of another Get.
  MakeDefault(dialog, ui::kIdOk);
}

intptr_t FindCommand(ui::Window* dialog, PersonSearch* search, int id, int code) {
  if (id == FIND_NAME_ID) {
    // A typed name makes the old id stale; with 0 in the field, Get goes by the name.
    if (code == ui::kEditChange) ui::SetItemInt(dialog, FIND_ID_ID, 0);
    return 1;
  }
  // Comes before the switch so that Get can still make OK the default button afterwards.
  MakeDefault(dialog, FIND_GET_ID);
  switch (id) {
    case FIND_GET_ID:
      Get(dialog, search);
      return 1;
    case FIND_LIST_ID:
      ListFound(dialog, search);
      return 1;
    case FIND_NEW_ID:
      // Falls through to the edit with PCT_ID 0, so an OK there appends a row.
      NewRecord(search);
      [[fallthrough]];
    case FIND_EDIT_ID:
      EditFrom(dialog, search);
      ShowRecord(dialog, search->PersonSearchRecord);
      return 1;
    case FIND_CLEAR_ID:
      ClearRecord(&search->PersonSearchRecord);
      // The type is put back after clearing because EditPerson chooses its dialog by it.
      CopyText(search->PersonSearchRecord.PCT_TYPE, search->WantedType);
      ShowRecord(dialog, search->PersonSearchRecord);
      ui::SetFocus(dialog);
      return 1;
    // OK hands back the record as it was last loaded; a name or id typed since then is not looked
    // up here.
    case ui::kIdOk:
    case ui::kIdCancel:
      ui::RemoveProp(dialog, PERSON_SEARCH_PROPERTY);
      ui::EndDialog(dialog, id);
      return 1;
    default:
      return 0;
  }
}

void DeleteSelected(ui::Window* dialog, PersonSearch* search) {
  if (ui::ShowMessageBox(dialog, "Are You sure?", "Delete record",
                         ui::kBoxYesNo | ui::kBoxIconQuestion) != ui::kIdYes)
    return;
  store::PctRecord& record = search->PersonSearchRecord;
  if (record.PCT_ID != 0) store::PctAccess(record.PCT_ID, store::ACCESS_READ, &record);
  DeletePersonRows(search->SelectedPersonId);
  // SelectedPersonId still holds the deleted id, which matches no row any more, so the refilled
  // list has no selection.
  FillPersonFoundList(dialog, search);
  ui::RedrawWindow(dialog);
}

void ChangeSelected(ui::Window* dialog, PersonSearch* search) {
  store::PctRecord& record = search->PersonSearchRecord;
  // Reads the row afresh before the edit. With 0 the record stays as the caller prepared it, which
  // is how a new person gets here.
  if (search->SelectedPersonId != 0)
    store::PctAccess(search->SelectedPersonId, store::ACCESS_READ, &record);
  EditFrom(dialog, search);
  // A new person has received its id by now, so the refill below finds and selects the new row.
  search->SelectedPersonId = record.PCT_ID;
  FillPersonFoundList(dialog, search);
  ui::RedrawWindow(dialog);
}

intptr_t ListCommand(ui::Window* dialog, PersonSearch* search, int id, int code) {
  switch (id) {
    case FOUND_LIST_ID: {
      const int row = ui::ListCurSel(dialog, FOUND_LIST_ID);
      // The id travels as the item's data, so the position in the list need not match the table
      // order.
      if (code == ui::kListSelChange && row >= 0)
        search->SelectedPersonId = static_cast<int32_t>(ui::ListItemData(dialog, id, row));
      // A double click counts as OK; the selection change of its first click has already stored
      // the id.
      if (code == ui::kListDoubleClick) return ListCommand(dialog, search, ui::kIdOk, 0);
      return 1;
    }
    case FOUND_NEW_ID:
      NewRecord(search);
      // Without the 0, ChangeSelected would read the selected row over the fresh record.
      search->SelectedPersonId = 0;
      ChangeSelected(dialog, search);
      return 1;
    case FOUND_CHANGE_ID:
      ChangeSelected(dialog, search);
      return 1;
    case FOUND_DELETE_ID:
      DeleteSelected(dialog, search);
      return 1;
    case ui::kIdOk:
      // Until now just the id was tracked; OK loads the whole row, as the find dialog and its
      // callers work with the record. Cancel enters below and keeps the record.
      store::PctAccess(search->SelectedPersonId, store::ACCESS_READ, &search->PersonSearchRecord);
      [[fallthrough]];
    case ui::kIdCancel:
      ui::RemoveProp(dialog, PERSON_SEARCH_PROPERTY);
      ui::EndDialog(dialog, id);
      return 1;
    default:
      return 0;
  }
}

// A person link is a control whose property holds the address of its id variable; FindPerson
// writes the choice through that address.
bool IsLink(ui::Window* owner, int control) {
  return ui::GetProp(ui::GetItem(owner, control), kLinkIdProperty) != 0;
}

}  // namespace

// Single persons count when their function is "CMP", couples and "PTS" rows when they have no
// function. Other types are refused.
bool IsMixedCompetitor(const store::PctRecord& row) {
  const bool noFunction = row.PCT_AFUNCT[0] == '\0';
  if (std::strcmp(row.PCT_TYPE, "PER") == 0) return std::strcmp(row.PCT_AFUNCT, "CMP") == 0;
  return noFunction &&
         (std::strcmp(row.PCT_TYPE, "COU") == 0 || std::strcmp(row.PCT_TYPE, "PTS") == 0);
}

// Has to run before the search is used, because callers declare it uninitialised. The start id
// goes into the record, from which the find dialog loads its row. A null type or function becomes
// an empty text, and an empty function matches rows without one.
void StartPersonSearch(PersonSearch* search, int32_t startId, const char* type,
                       const char* function) {
  std::memset(search, 0, sizeof *search);
  search->PersonSearchRecord.PCT_ID = startId;
  CopyText(search->WantedType, type != nullptr ? type : "");
  CopyText(search->WantedFunction, function != nullptr ? function : "");
}

// Returns 0 when the record is stored and -1 on a failure. A new person gets the next free id
// unless it already has one, then a blank row that is filled through -1, the current row. The last
// write addresses the row by id, so it works for a new person only after that first write.
int StoreEditedPerson(store::PctRecord* person, bool wasNew) {
  if (wasNew) {
    if (person->PCT_ID == 0) person->PCT_ID = store::LastPctId() + 1;
    if (store::PctTable == nullptr || store::PctTable->AppendBlank() != xbase::kOk) return -1;
    if (store::PctAccess(-1, store::ACCESS_WRITE, person) != 0) return -1;
  }
  return store::PctAccess(person->PCT_ID, store::ACCESS_WRITE, person) == 0 ? 0 : -1;
}

// Removes the BST and PEL rows kept under the person's id before the PCT row itself. Each row is
// read first, and its delete is skipped when there is none.
void DeletePersonRows(int32_t personId) {
  store::BstRecord best{};
  if (store::BstAccess(personId, store::ACCESS_READ, &best) == 0)
    (void)store::DeleteCurrentRecord(store::BstTable, 0, personId, 0);
  store::PelRecord planned{};
  if (store::PelAccess(personId, store::ACCESS_READ, &planned) == 0)
    (void)store::DeleteCurrentRecord(store::PelTable, 0, planned.PEL_ID, 0);
  store::PctRecord person{};
  if (store::PctAccess(personId, store::ACCESS_READ, &person) == 0)
    (void)store::DeleteCurrentRecord(store::PctTable, 0, personId, 0);
}

void FillPersonFoundList(ui::Window* dialog, PersonSearch* search) {
  ui::ListClear(dialog, FOUND_LIST_ID);
  if (store::PctTable == nullptr) return;
  const bool mixed = IsMixed(*search);
  int result;
  if (mixed) {
    if (store::PctTable->SelectTag("PCT_SNAME") < 0) return;
    // A blank sorts before letters and digits, so the walk starts at the low end of the name
    // index.
    result = store::PctTable->Seek(" ");
  } else {
    if (store::PctTable->SelectTag("PCT_TYPE_S") < 0) return;
    // The blanks cover the 3 places of the function and the start of the name, so the walk begins
    // at the first row of the type, whatever its function.
    result = store::PctTable->Seek(std::string(search->WantedType) + std::string(8, ' '));
  }
  int remembered = -1;
  if (result != xbase::kOk && result != xbase::kNotFound) return;
  for (; !store::PctTable->Eof(); store::PctTable->Skip(1)) {
    store::PctRecord row{};
    ReadCurrent(&row);
    const bool wanted = mixed ? IsMixedCompetitor(row)
                              : std::strcmp(row.PCT_TYPE, search->WantedType) == 0 &&
                                    std::strcmp(row.PCT_AFUNCT, search->WantedFunction) == 0;
    // The walk goes on to the end of the table, so rows of other types or functions are skipped
    // here.
    if (!wanted) continue;
    // -1 asks for the first wanted row to be selected; 0 matches no stored person and leaves the
    // list without a selection.
    if (search->SelectedPersonId == -1) search->SelectedPersonId = row.PCT_ID;
    std::string text = row.PCT_CNAME;
    // A full entry reads like "NAME (GER) [OG]"; the last mark appears when PCT_REGNUM is filled.
    if (row.PCT_NAT[0] != '\0') text += std::string(" (") + row.PCT_NAT + ")";
    if (row.PCT_REGNUM[0] != '\0') text += " [OG]";
    const int index = ui::ListAddItem(dialog, FOUND_LIST_ID, text, row.PCT_ID);
    if (row.PCT_ID == search->SelectedPersonId) remembered = index;
  }
  // Still -1 when the remembered person is not in the list, which clears the selection.
  ui::ListSetCurSel(dialog, FOUND_LIST_ID, remembered);
}

intptr_t PersonFindDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                              intptr_t lParam) {
  if (message == ui::kMsgInitDialog) {
    auto* search = reinterpret_cast<PersonSearch*>(lParam);
    ui::SetProp(dialog, PERSON_SEARCH_PROPERTY, lParam);
    store::PctRecord& record = search->PersonSearchRecord;
    // A start id of 0 means nothing is linked yet, and the fields stay empty.
    if (record.PCT_ID != 0) {
      store::PctAccess(record.PCT_ID, store::ACCESS_READ, &record);
      ShowRecord(dialog, record);
    }
    return 1;
  }
  PersonSearch* search = SearchOf(dialog);
  if (message != ui::kMsgCommand || search == nullptr) return 0;
  return FindCommand(dialog, search, ui::CommandId(wParam), ui::CommandCode(wParam));
}

intptr_t PersonListDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                              intptr_t lParam) {
  if (message == ui::kMsgInitDialog) {
    auto* search = reinterpret_cast<PersonSearch*>(lParam);
    ui::SetProp(dialog, PERSON_SEARCH_PROPERTY, lParam);
    // The row that the typed name led to is preselected, as ListFound put it into the record
    // before opening the list.
    search->SelectedPersonId = search->PersonSearchRecord.PCT_ID;
    FillPersonFoundList(dialog, search);
    return 1;
  }
  PersonSearch* search = SearchOf(dialog);
  if (message != ui::kMsgCommand || search == nullptr) return 0;
  return ListCommand(dialog, search, ui::CommandId(wParam), ui::CommandCode(wParam));
}

// Returns -1 when the control is no person link, otherwise the result of the last dialog run.
// Without an owner the search starts empty and no link is written. The search may live on the
// stack because the modal dialogs end before this function returns.
int FindPerson(const char* type, const char* function, ui::Window* owner, int linkControl,
               int openEditor) {
  if (owner != nullptr && !IsLink(owner, linkControl)) return -1;
  PersonSearch search;
  StartPersonSearch(&search, owner != nullptr ? GetPersonLink(owner, linkControl) : 0, type,
                    function);
  if (owner != nullptr) ui::EnableWindow(owner, false);
  int result = static_cast<int>(ui::RunModalDialog(
      "PCT_FIND", ShellMainWindow(), PersonFindDialogProc, reinterpret_cast<intptr_t>(&search)));
  // OK after Clear has a record with id 0, so it empties the link.
  if (result == ui::kIdOk && owner != nullptr) {
    auto* id =
        reinterpret_cast<int32_t*>(ui::GetProp(ui::GetItem(owner, linkControl), kLinkIdProperty));
    *id = search.PersonSearchRecord.PCT_ID;
  }
  // The editor's result replaces that of the search, so Cancel there is what the caller sees,
  // although the link has already been set.
  if (openEditor == 1 && result == ui::kIdOk) {
    result = EditPerson(search.PersonSearchRecord.PCT_TYPE, &search);
    if (result == ui::kIdOk)
      store::PctAccess(search.PersonSearchRecord.PCT_ID, store::ACCESS_WRITE,
                       &search.PersonSearchRecord);
  }
  if (owner != nullptr) {
    ui::EnableWindow(owner, true);
    ui::SetFocus(owner);
  }
  return result;
}

bool SearchPersonLink(ui::Window* dialog, int link, const char* type, const char* function) {
  const int result = FindPerson(type, function, dialog, link, 0);
  // Refreshed after Cancel as well, because edits and deletes made during the search are stored at
  // once and may concern the linked person.
  RefreshPersonLink(dialog, link);
  return result == ui::kIdOk;
}

// Gives -1 when the search is cancelled and 0 when OK is pressed with no person loaded, so callers
// have to tell the two apart.
int32_t FindPersonId(const char* type, const char* function) {
  PersonSearch search;
  StartPersonSearch(&search, 0, type, function);
  const intptr_t result = ui::RunModalDialog("PCT_FIND", ShellMainWindow(), PersonFindDialogProc,
                                             reinterpret_cast<intptr_t>(&search));
  return result == ui::kIdOk ? search.PersonSearchRecord.PCT_ID : -1;
}

}  // namespace skx::setup
