/*
 * Runs two modal dialogs that edit texts, a status and two flags of a person record in memory; no
 * table is written here. The record pointer arrives with the init message, is kept as a window
 * property and is fetched again for later messages. Tables that pair a control id with an offset
 * in the record drive both showing and storing. End drops the property before it closes the
 * dialog.
 */
#include "setup/persons/person_olympic.h"

#include <cstddef>
#include <cstdio>
#include <string>

#include "core/fields/combo_items.h"
#include "core/fields/dialog_buttons.h"
#include "core/store/records.h"
#include "core/util/text_copy.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "setup/persons/person_services.h"

namespace skx::setup {
namespace {

constexpr int kHeadlineId = 2233;
constexpr char kRecordProperty[] = "PCT_OLYMPIC_RECORD";
// PCT_COMPOF holds a letter, not a number: 'a' is a clear box and 'a' + 1 = 'b' a ticked one.
constexpr char kOfficialClear = 'a';

// chars is the longest text without its terminator, so the record array at offset must hold at
// least chars + 1 bytes. The offset carries no type, so the compiler cannot check this.
struct TextField {
  int id;
  size_t offset;
  int chars;
};
#define SKX_ORIS_TEXT(id, field, chars) \
  { id, offsetof(store::PctRecord, field), chars }
constexpr TextField kOrisFields[] = {
    SKX_ORIS_TEXT(ORIS_IOC_ID, PCT_IOCID, 16), SKX_ORIS_TEXT(ORIS_FEDERATION_ID, PCT_FEDID, 16),
    SKX_ORIS_TEXT(3090, PCT_REGNUM, 20),       SKX_ORIS_TEXT(3091, PCT_RESCIT, 40),
    SKX_ORIS_TEXT(3092, PCT_RESNAT, 3),        SKX_ORIS_TEXT(3095, PCT_BIRCIT, 40),
    SKX_ORIS_TEXT(3093, PCT_BIRNAT, 3),        SKX_ORIS_TEXT(3094, PCT_ORGID, 12),
    SKX_ORIS_TEXT(3105, PCT_PPNAME, 73),       SKX_ORIS_TEXT(3097, PCT_IFCODE, 10),
    SKX_ORIS_TEXT(3098, PCT_MFUNID, 15),       SKX_ORIS_TEXT(3100, PCT_OFUNID, 15),
    SKX_ORIS_TEXT(3099, PCT_MCATID, 6),        SKX_ORIS_TEXT(3101, PCT_NAMUNI, 125),
    SKX_ORIS_TEXT(3102, PCT_SHNUNI, 125),      SKX_ORIS_TEXT(3104, PCT_LOCUNI, 125),
};
constexpr TextField kOsisFields[] = {
    SKX_ORIS_TEXT(OSIS_CITY_ID, PCT_RESCIT, 40),
    SKX_ORIS_TEXT(OSIS_CHOREOGRAPHER_ID, PCT_CORNAM, 40),
};
#undef SKX_ORIS_TEXT

// code is what PCT_ACCSTA stores; a blank, not '\0', stands for no status.
struct Status {
  const char* text;
  char code;
};
constexpr Status kStatuses[] = {{"(None)", ' '}, {"ACTIVE", 'A'}, {"ABTOAC", 'B'},
                                {"RENOAC", 'R'}, {"DUB", 'D'},    {"CANCEL", 'C'}};

// Null before the init message and after End, which makes both procedures return 0 for messages at
// those times.
store::PctRecord* RecordOf(ui::Window* dialog) {
  return reinterpret_cast<store::PctRecord*>(ui::GetProp(dialog, kRecordProperty));
}

char* FieldOf(store::PctRecord* person, const TextField& field) {
  return reinterpret_cast<char*>(person) + field.offset;
}

template <size_t N>
void ShowFields(ui::Window* dialog, store::PctRecord* person, const TextField (&fields)[N]) {
  for (const TextField& field : fields) {
    ui::SetEditLimit(dialog, field.id, field.chars);
    ui::SetItemText(dialog, field.id, FieldOf(person, field));
  }
}

template <size_t N>
void StoreFields(ui::Window* dialog, store::PctRecord* person, const TextField (&fields)[N]) {
  // The size passed is one above the edit limit to leave room for the terminator: the 3 characters
  // of PCT_RESNAT need 4 bytes.
  for (const TextField& field : fields)
    CopyText(FieldOf(person, field), static_cast<size_t>(field.chars) + 1,
             ui::GetItemText(dialog, field.id).c_str());
}

void OpenOris(ui::Window* dialog, store::PctRecord* person) {
  ui::SetItemText(dialog, kHeadlineId, person->PCT_CNAME);
  ResetCombo(dialog, ORIS_STATUS_ID);
  for (const Status& status : kStatuses)
    AddComboItem(dialog, ORIS_STATUS_ID, status.text, status.code);
  // A zeroed record has '\0' here, which no combo item carries, so it is shown as the blank of
  // "(None)".
  SelectComboItem(dialog, ORIS_STATUS_ID, person->PCT_ACCSTA == '\0' ? ' ' : person->PCT_ACCSTA);
  ShowFields(dialog, person, kOrisFields);
  ui::CheckItem(dialog, ORIS_OFFICIAL_ID, person->PCT_COMPOF - kOfficialClear);
  ui::CheckItem(dialog, ORIS_CURRENT_ID, person->PCT_CURFLG);
}

void StoreOris(ui::Window* dialog, store::PctRecord* person) {
  person->PCT_ACCSTA = static_cast<char>(GetComboSelection(dialog, ORIS_STATUS_ID, ' '));
  StoreFields(dialog, person, kOrisFields);
  person->PCT_COMPOF =
      static_cast<char>(kOfficialClear + ui::IsItemChecked(dialog, ORIS_OFFICIAL_ID));
  person->PCT_CURFLG = static_cast<int16_t>(ui::IsItemChecked(dialog, ORIS_CURRENT_ID));
}

void End(ui::Window* dialog, int result) {
  ui::RemoveProp(dialog, kRecordProperty);
  ui::EndDialog(dialog, result);
}

}  // namespace

// Writes 16 characters and the terminator, which fills id exactly: "FS", nation, gender digit,
// day, month, year and "01". The birth date is read year first, so "GER", 'M' and "19990412" give
// "FSGER11204199901". A gender other than 'M' gives '2'. The fixed widths keep the length when
// parts are short: the date "1999" leaves two blanks each for day and month.
void MakeIocId(const char* nation, char gender, const char* birthDay, char id[17]) {
  id[0] = '\0';
  const std::string day = birthDay;
  if (day.empty()) return;
  std::snprintf(id, 17, "FS%3.3s%c%2.2s%2.2s%4.4s01", nation, gender == 'M' ? '1' : '2',
                day.size() >= 8 ? day.c_str() + 6 : "", day.size() >= 6 ? day.c_str() + 4 : "",
                day.c_str());
}

intptr_t PersonOrisDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                              intptr_t lParam) {
  if (message == ui::kMsgInitDialog) {
    ui::SetProp(dialog, kRecordProperty, lParam);
    OpenOris(dialog, reinterpret_cast<store::PctRecord*>(lParam));
    return 1;
  }
  store::PctRecord* person = RecordOf(dialog);
  if (message != ui::kMsgCommand || person == nullptr) return 0;
  switch (ui::CommandId(wParam)) {
    case ORIS_MAKE_IOC_ID: {
      // Shown only: the record takes it with OK.
      char id[17];
      MakeIocId(person->PCT_NAT, person->PCT_GENDER, person->PCT_BDAY, id);
      // An empty id means there is no birth date; the text already in the control then stays.
      if (id[0] != '\0') ui::SetItemText(dialog, ORIS_IOC_ID, id);
      return 1;
    }
    case ORIS_MAKE_FEDERATION_ID:
      // Taken into the record at once; Cancel keeps it.
      CopyText(person->PCT_FEDID, MakeAccreditationId(person->PCT_EXTDT).substr(0, 16).c_str());
      // OK reads this control back into PCT_FEDID, so without this line it would put the old text
      // over the new id.
      ui::SetItemText(dialog, ORIS_FEDERATION_ID, person->PCT_FEDID);
      return 1;
    default:
      return OkOrCancel(
          dialog, ui::CommandId(wParam), [&] { StoreOris(dialog, person); }, End);
  }
}

intptr_t PersonUsOsisDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                intptr_t lParam) {
  if (message == ui::kMsgInitDialog) {
    ui::SetProp(dialog, kRecordProperty, lParam);
    ShowFields(dialog, reinterpret_cast<store::PctRecord*>(lParam), kOsisFields);
    return 1;
  }
  store::PctRecord* person = RecordOf(dialog);
  if (message != ui::kMsgCommand || person == nullptr) return 0;
  const int id = ui::CommandId(wParam);
  // The texts are read from the controls, so this has to come before End closes the dialog. Cancel
  // leaves the record as it was.
  if (id == ui::kIdOk) StoreFields(dialog, person, kOsisFields);
  if (id == ui::kIdOk || id == ui::kIdCancel) {
    End(dialog, id);
    return 1;
  }
  return 0;
}

}  // namespace skx::setup
