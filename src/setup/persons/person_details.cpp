/*
 * Runs the sub-dialogs of the person dialog and stores what they edit. RunPersonDetailCommand maps
 * a button or menu id to one of them. Program texts, bests and planned elements live in tables of
 * their own: the row is read into a local buffer, edited modally, and written only when the dialog
 * ends with OK. Name forms and the Olympic data belong to the person record itself, which is
 * changed in memory and not written here. The two dialog procedures in this code keep their record
 * pointer in one window property, removed as the dialog ends.
 */
#include "setup/persons/person_details.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "setup/persons/person_bests.h"
#include "setup/persons/person_dialog.h"
#include "setup/persons/person_olympic.h"
#include "setup/persons/planned_elements.h"
#include "setup/persons/roster.h"
#include "setup/shell_links/shell_links.h"

namespace skx::setup {
namespace {

constexpr int kHeadlineId = 2233;
// The same property holds a PctRecord in the names dialog and a PcdRecord in the program texts
// dialog, so each procedure must cast it to its own type.
constexpr char kRecordProperty[] = "PCT_DETAIL_RECORD";

// A name form of PCT_ANAMES: its field (the label after it shows the
// length), the record field and how many characters it takes.
struct NameForm {
  int id;
  size_t offset;
  int chars;
};
#define SKX_NAME_FORM(id, field, chars) \
  { id, offsetof(store::PctRecord, field), chars }
// Field ids are odd and the length label of each has the next even id: 5409 holds the text and
// 5410 its length. A new entry must keep that pairing, since ShowLength relies on it.
constexpr NameForm kNameForms[] = {
    SKX_NAME_FORM(5409, PCT_TLNAME, 50),    SKX_NAME_FORM(5411, PCT_TSNAME, 30),
    SKX_NAME_FORM(5401, PCT_SnNAME[0], 40), SKX_NAME_FORM(5403, PCT_SnNAME[1], 30),
    SKX_NAME_FORM(5405, PCT_SnNAME[2], 30), SKX_NAME_FORM(5407, PCT_SnNAME[3], 30),
    SKX_NAME_FORM(5413, PCT_WFNAME, 30),    SKX_NAME_FORM(5415, PCT_WGNAME, 30),
    SKX_NAME_FORM(5417, PCT_INAME, 18),     SKX_NAME_FORM(5419, PCT_RNAME, 73),
    SKX_NAME_FORM(5421, PCT_RnNAME[0], 60), SKX_NAME_FORM(5423, PCT_RnNAME[1], 30),
};
#undef SKX_NAME_FORM

struct AbbreviationBox {
  int id;
  size_t offset;
};
#define SKX_ABBR(id, field) \
  { id, offsetof(store::PctRecord, field) }
constexpr AbbreviationBox kAbbreviations[] = {
    SKX_ABBR(8737, PCT_TLNAMA),    SKX_ABBR(8738, PCT_TSNAMA),    SKX_ABBR(8731, PCT_SnNAMA[0]),
    SKX_ABBR(8733, PCT_SnNAMA[1]), SKX_ABBR(8732, PCT_SnNAMA[2]), SKX_ABBR(8734, PCT_SnNAMA[3]),
    SKX_ABBR(8735, PCT_RnNAMA[0]), SKX_ABBR(8736, PCT_RnNAMA[1]),
};
#undef SKX_ABBR

// Controls of the name forms that the dialog keeps out of sight.
constexpr int kFirstHiddenForm = 5413;
// 5424 is the length label of field 5423, so the range hides whole pairs of field and label.
constexpr int kLastHiddenForm = 5424;
// Hidden controls are still filled at the start and read back on OK. Leaving them out of the
// filling would make OK blank their record fields.
constexpr int kHiddenBoxes[] = {8737, 8738};
constexpr int kFirstFormField = 5401;
constexpr int kLastFormField = 5424;

// T must match the member the offset was taken from: char for the name texts, int16_t for the
// abbreviation flags.
template <typename T>
T* At(store::PctRecord* person, size_t offset) {
  return reinterpret_cast<T*>(reinterpret_cast<char*>(person) + offset);
}

store::PctRecord* RecordOf(ui::Window* dialog) {
  return reinterpret_cast<store::PctRecord*>(ui::GetProp(dialog, kRecordProperty));
}

void ShowLength(ui::Window* dialog, int field) {
  ui::SetItemInt(dialog, field + 1, static_cast<int32_t>(ui::GetItemText(dialog, field).size()));
}

void EndDetail(ui::Window* dialog, int result) {
  ui::RemoveProp(dialog, kRecordProperty);
  ui::EndDialog(dialog, result);
}

void ReadLimited(ui::Window* dialog, int id, char* target, int chars) {
  // The extra one is for the terminator, so the target needs room for chars + 1 bytes; a form of
  // 30 characters takes 31.
  CopyText(target, static_cast<size_t>(chars) + 1, ui::GetItemText(dialog, id).c_str());
}

// Runs a sub-dialog to its end and returns its result. The shell's main window is passed to
// RunModalDialog, not the calling dialog, so the caller is disabled by hand to keep it from taking
// input meanwhile. It is enabled again before it gets the focus, since a disabled window can't
// take it.
int RunDetailDialog(ui::Window* owner, const char* resource, ui::Procedure proc, void* data) {
  ui::EnableWindow(owner, false);
  const int result = static_cast<int>(ui::RunModalDialog(
      resource, ShellMainWindow(), std::move(proc), reinterpret_cast<intptr_t>(data)));
  ui::EnableWindow(owner, true);
  ui::SetFocus(owner);
  return result;
}

// The row a sub-dialog edits is read before it opens (empty when the person
// has none) and, after its OK, written at once: appended first when new,
// with the id newId gives it.
template <typename Record>
struct DetailRow {
  xbase::Table* table;
  int32_t (*access)(int32_t id, char mode, Record* record);
  int32_t Record::*rowId;
};

template <typename Record>
void StoreDetailRow(const DetailRow<Record>& kind, Record* row, int32_t personId,
                    int32_t (*newId)(int32_t personId)) {
  // For person 57 without a bests row, the failed read left BST_ID at 0; it becomes 57, PCT_ID
  // becomes 57, and a blank row is appended. A row that was found skips this block and is only
  // rewritten.
  if (row->*kind.rowId == 0) {
    row->*kind.rowId = newId(personId);
    row->PCT_ID = personId;
    // Without a table or a successful append there is no row to fill, so nothing is written.
    if (kind.table == nullptr || kind.table->AppendBlank() != xbase::kOk) return;
    // The blank row carries no person id yet. It is written with -1 in place of a person id first,
    // so that the keyed write below has a row with this PCT_ID.
    kind.access(-1, store::ACCESS_WRITE, row);
  }
  kind.access(personId, store::ACCESS_WRITE, row);
}

// Program texts and bests use the person's id as their row id, while planned elements number their
// rows on their own, one above the last id.
int32_t PersonIdAsRowId(int32_t personId) { return personId; }
int32_t NextPlannedElementsId(int32_t) { return store::LastPelId() + 1; }

template <typename Record>
void ReadDetailRow(const DetailRow<Record>& kind, Record* row, int32_t personId) {
  // A failed read resets the whole row. Its id is then 0, which is what StoreDetailRow takes as
  // the sign to append.
  if (kind.access(personId, store::ACCESS_READ, row) != 0) *row = {};
}

void EditProgramTexts(ui::Window* dialog, const store::PctRecord& person) {
  const DetailRow<store::PcdRecord> kind{store::PcdTable, store::PcdAccess,
                                         &store::PcdRecord::PCD_ID};
  store::PcdRecord texts{};
  ReadDetailRow(kind, &texts, person.PCT_ID);
  if (RunDetailDialog(dialog, "PCT_TEXTINFO_DLG", PersonTextInfoDialogProc, &texts) == ui::kIdOk)
    StoreDetailRow(kind, &texts, person.PCT_ID, PersonIdAsRowId);
}

void EditBests(ui::Window* dialog, const store::PctRecord& person) {
  const DetailRow<store::BstRecord> kind{store::BstTable, store::BstAccess,
                                         &store::BstRecord::BST_ID};
  store::BstRecord bests{};
  ReadDetailRow(kind, &bests, person.PCT_ID);
  if (RunDetailDialog(dialog, "PCT_PBEST_DLG", PersonBestsDialogProc, &bests) == ui::kIdOk)
    StoreDetailRow(kind, &bests, person.PCT_ID, PersonIdAsRowId);
}

void EditPlannedElements(ui::Window* dialog, const store::PctRecord& person, int program) {
  const DetailRow<store::PelRecord> kind{store::PelTable, store::PelAccess,
                                         &store::PelRecord::PEL_ID};
  store::PelRecord planned{};
  ReadDetailRow(kind, &planned, person.PCT_ID);
  // Holds a pointer to the local row; that works because the dialog is modal and ends before this
  // function returns.
  PlannedProgramEdit edit{&planned, program, person.PCT_CNAME};
  if (RunDetailDialog(dialog, "PCT_ELMTS", PlannedElementsDialogProc, &edit) == ui::kIdOk)
    StoreDetailRow(kind, &planned, person.PCT_ID, NextPlannedElementsId);
}

}  // namespace

// A text of 450 characters gives parts of 200, 200 and 50; one of exactly 200 fills the first part
// and leaves the others empty. Every part is terminated even when nothing is left for it, so no
// old text remains.
void SplitProgramText(const char* text, char parts[3][201]) {
  const size_t length = std::strlen(text);
  for (int part = 0; part < PROGRAM_TEXT_PARTS; ++part) {
    const size_t from = static_cast<size_t>(part) * PROGRAM_TEXT_PART_CHARS;
    parts[part][0] = '\0';
    if (length > from) {
      const size_t count = std::min<size_t>(PROGRAM_TEXT_PART_CHARS, length - from);
      std::memcpy(parts[part], text + from, count);
      parts[part][count] = '\0';
    }
  }
}

intptr_t PersonAlternateNamesDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                        intptr_t lParam) {
  if (message == ui::kMsgInitDialog) {
    auto* person = reinterpret_cast<store::PctRecord*>(lParam);
    // Set before the fields are filled, so that change messages raised by the filling already find
    // the record.
    ui::SetProp(dialog, kRecordProperty, lParam);
    ui::SetItemText(dialog, kHeadlineId, person->PCT_CNAME);
    for (const NameForm& form : kNameForms) {
      ui::SetEditLimit(dialog, form.id, form.chars);
      ui::SetItemText(dialog, form.id, At<char>(person, form.offset));
      ShowLength(dialog, form.id);
    }
    for (const AbbreviationBox& box : kAbbreviations)
      ui::CheckItem(dialog, box.id, *At<int16_t>(person, box.offset));
    for (int id = kFirstHiddenForm; id <= kLastHiddenForm; ++id) ui::ShowItem(dialog, id, false);
    for (int id : kHiddenBoxes) ui::ShowItem(dialog, id, false);
    return 1;
  }
  store::PctRecord* person = RecordOf(dialog);
  if (message != ui::kMsgCommand || person == nullptr) return 0;
  const int id = ui::CommandId(wParam);
  // The range also spans the label ids, but the change code comes from edit fields, and for those
  // id + 1 is the label.
  if (id >= kFirstFormField && id <= kLastFormField && ui::CommandCode(wParam) == ui::kEditChange) {
    ShowLength(dialog, id);
    return 1;
  }
  if (id == ui::kIdOk) {
    // OK copies the controls into the record and then falls through to the ending it shares with
    // Cancel, which copies nothing.
    for (const NameForm& form : kNameForms)
      ReadLimited(dialog, form.id, At<char>(person, form.offset), form.chars);
    for (const AbbreviationBox& box : kAbbreviations)
      *At<int16_t>(person, box.offset) = static_cast<int16_t>(ui::IsItemChecked(dialog, box.id));
  }
  if (id == ui::kIdOk || id == ui::kIdCancel) {
    EndDetail(dialog, id);
    return 1;
  }
  return 0;
}

intptr_t PersonTextInfoDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                  intptr_t lParam) {
  constexpr int kFieldChars = PROGRAM_TEXT_PART_CHARS * PROGRAM_TEXT_PARTS;
  if (message == ui::kMsgInitDialog) {
    auto* texts = reinterpret_cast<store::PcdRecord*>(lParam);
    ui::SetProp(dialog, kRecordProperty, lParam);
    for (int program = 0; program < 3; ++program) {
      std::string joined;
      // Joined without a separator, because the split cuts at a fixed count and may fall inside a
      // word.
      for (int part = 0; part < PROGRAM_TEXT_PARTS; ++part)
        joined += texts->PCD_nESTn[program][part];
      // The field takes no more than its three parts can store.
      ui::SetEditLimit(dialog, PROGRAM_TEXT_FIELD_IDS[program], kFieldChars);
      ui::SetItemText(dialog, PROGRAM_TEXT_FIELD_IDS[program], joined);
    }
    return 1;
  }
  auto* texts = reinterpret_cast<store::PcdRecord*>(ui::GetProp(dialog, kRecordProperty));
  if (message != ui::kMsgCommand || texts == nullptr) return 0;
  const int id = ui::CommandId(wParam);
  if (id == ui::kIdOk) {
    for (int program = 0; program < 3; ++program) {
      std::string text = ui::GetItemText(dialog, PROGRAM_TEXT_FIELD_IDS[program]);
      if (text.size() > kFieldChars) text.resize(kFieldChars);
      SplitProgramText(text.c_str(), texts->PCD_nESTn[program]);
    }
  }
  if (id == ui::kIdOk || id == ui::kIdCancel) {
    EndDetail(dialog, id);
    return 1;
  }
  return 0;
}

// Returns true for each id it knows, even when it does nothing because the person has no id yet;
// false only tells the caller that the id belongs to someone else.
bool RunPersonDetailCommand(ui::Window* dialog, store::PctRecord* person, int id) {
  switch (id) {
    case PERSON_MORE_NAMES_ID:
    case CMD_PERSON_MORE_NAMES: {
      // The dialog edits a copy, so that Cancel leaves the record as it was.
      store::PctRecord edited = *person;
      if (RunDetailDialog(dialog, "PCT_ANAMES", PersonAlternateNamesDialogProc, &edited) ==
          ui::kIdOk)
        *person = edited;
      return true;
    }
    case CMD_PERSON_TEXTS:
      // The rows are keyed by the person's id, so a person not yet numbered can't have any.
      if (person->PCT_ID > 0) EditProgramTexts(dialog, *person);
      return true;
    case PERSON_ELEMENTS1_ID:
    case CMD_PERSON_ELEMENTS1:
    case PERSON_ELEMENTS2_ID:
    case CMD_PERSON_ELEMENTS2: {
      // A button and a menu command lead to the same program: 0 for the first, 1 for the second.
      const bool second = id == PERSON_ELEMENTS2_ID || id == CMD_PERSON_ELEMENTS2;
      if (person->PCT_ID > 0) EditPlannedElements(dialog, *person, second ? 1 : 0);
      return true;
    }
    case PERSON_BESTS_ID:
    case CMD_PERSON_BESTS:
      if (person->PCT_ID > 0) EditBests(dialog, *person);
      return true;
    case PERSON_ORIS_ID:
    case CMD_PERSON_ORIS:
      // Edits the record itself, which the dialog's caller stores.
      (void)RunDetailDialog(dialog, "PCT_ORIS", PersonOrisDialogProc, person);
      return true;
    case PERSON_OSIS_ID:
      (void)RunDetailDialog(dialog, "PCT_US_OSIS", PersonUsOsisDialogProc, person);
      return true;
    case PERSON_MEMBERS_ID:
      if (person->PCT_ID > 0) {
        // The roster isn't started through RunDetailDialog, so the dialog is disabled and given
        // back its focus here.
        ui::EnableWindow(dialog, false);
        (void)BrowseRoster(person->PCT_ID, person->PCT_CNAME);
        ui::EnableWindow(dialog, true);
        ui::SetFocus(dialog);
      }
      return true;
    default:
      return false;
  }
}

}  // namespace skx::setup
