/*
 * Shows a person record in the dialog for its type (single, couple, team or club), lets the user
 * edit it and takes it back on OK. EditPerson picks the dialog and passes a PersonSearch, whose
 * record is the buffer everything works on; a window property leads each message back to it.
 * Tables pair control ids with record fields, so showing and reading run over the same lists.
 * Linked persons and clubs live in their buttons until ReadRecord fetches them, which must happen
 * before Finish detaches them. Commands that aren't handled here go on to the sub-dialogs.
 */
#include "setup/persons/person_dialog.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "core/block/competition_block.h"
#include "core/fields/combo_items.h"
#include "core/fields/dialog_fields.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/locale_dates.h"
#include "core/util/text_copy.h"
#include "platform/os/cp1252.h"
#include "platform/os/ini.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/menu.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "platform/xbase/table.h"
#include "setup/names/olympic_names.h"
#include "setup/names/person_names.h"
#include "setup/person_links/person_link.h"
#include "setup/persons/person_details.h"
#include "setup/persons/person_rows.h"
#include "setup/persons/person_search.h"
#include "setup/shell_links/shell_links.h"

namespace skx::setup {
namespace {

// An edit field of the dialogs and the record field it shows and takes back
// (at most chars characters).
struct TextField {
  int id;
  size_t offset;
  int chars;
};

#define SKX_PCT_TEXT(id, field, chars) \
  { id, offsetof(store::PctRecord, field), chars }

// One list serves all the dialogs, though none needs to have every field. The complete name, city,
// height and birthday are missing on purpose of their own handling in ShowRecord, ReadRecord and
// Confirm.
constexpr TextField kTextFields[] = {
    SKX_PCT_TEXT(PERSON_SNAME_ID, PCT_SNAME, 8),
    SKX_PCT_TEXT(PERSON_PLNAME_ID, PCT_PLNAME, 73),
    SKX_PCT_TEXT(PERSON_PSNAME_ID, PCT_PSNAME, 30),
    SKX_PCT_TEXT(PERSON_TITLE_ID, PCT_TITLE, 10),
    SKX_PCT_TEXT(PERSON_GNAME_ID, PCT_GNAME, 30),
    SKX_PCT_TEXT(PERSON_GNAMEI_ID, PCT_GNAMEI, 10),
    SKX_PCT_TEXT(PERSON_FNAME_ID, PCT_FNAME, 30),
    SKX_PCT_TEXT(PERSON_FNAMEC_ID, PCT_FNAMEC, 30),
    SKX_PCT_TEXT(PERSON_CLUB_SHORT_ID, PCT_CSNAM, 5),
    SKX_PCT_TEXT(PERSON_NAT_ID, PCT_NAT, 3),
    SKX_PCT_TEXT(2331, PCT_EXTDT, 34),
    SKX_PCT_TEXT(3001, PCT_REGNO, 34),
    SKX_PCT_TEXT(9178, PCT_ODMUSn[0], 80),
    SKX_PCT_TEXT(9179, PCT_ODMUSn[1], 80),
    SKX_PCT_TEXT(9180, PCT_ODMUSn[2], 80),
    SKX_PCT_TEXT(9181, PCT_ODMUSn[3], 80),
    SKX_PCT_TEXT(9182, PCT_ODMUSn[4], 80),
    SKX_PCT_TEXT(2955, PCT_SPMNAM, 40),
    SKX_PCT_TEXT(2957, PCT_FSMNAM, 40),
    SKX_PCT_TEXT(2959, PCT_COANAM, 40),
    SKX_PCT_TEXT(2963, PCT_COMENT, 40),
};

#undef SKX_PCT_TEXT

// The text fields beside which a label shows the current length.
struct LengthLabel {
  int field;
  int label;
};
constexpr LengthLabel kLengthLabels[] = {{2959, 2960}, {2955, 2956}, {2957, 2958}};

struct Choice {
  const char* text;
  int32_t data;
};
constexpr Choice kStatuses[] = {
    {"Active", 'A'}, {"New", 'N'}, {"Changed", 'C'}, {"Deleted", 'D'}, {"Inactive", 'I'}};
constexpr Choice kDanceRhythms[] = {
    {"Quickstep", 7}, {"Charleston", 8}, {"March", 9},    {"Waltz", 13},   {"Polka", 14},
    {"Swing", 16},    {"Blues", 21},     {"Foxtrot", 22}, {"Disco", 24},   {"Funk", 25},
    {"Hip Hop", 26},  {"Jazz", 27},      {"Krump", 28},   {"Popping", 29}, {"Reggea", 30}};

// Ties a link button to the record member holding the linked id. The member pointer lets the same
// loop fill the button and read it back.
struct LinkField {
  int id;
  int32_t store::PctRecord::*member;
};
constexpr LinkField kLinks[] = {{PERSON_CLUB_ID, &store::PctRecord::PCT_CLBID},
                                {PERSON_MAN_CLUB_ID, &store::PctRecord::PCT_PCLBID},
                                {PERSON_WOMAN_ID, &store::PctRecord::PCT_PCTID},
                                {PERSON_MAN_ID, &store::PctRecord::PCT_PPCTID}};
constexpr int kCoachIds[2] = {PERSON_COACH1_ID, PERSON_COACH2_ID};
// Shown on a coach button while no coach is linked or the linked one can't be read.
constexpr const char* kCoachLabels[2] = {"Coach 1", "Coach 2"};

// Commands that need the person's id: its rows are keyed by it.
constexpr int kNeedsIdButtons[] = {PERSON_ELEMENTS1_ID, PERSON_ELEMENTS2_ID, PERSON_BESTS_ID,
                                   PERSON_MEMBERS_ID};
constexpr int kNeedsIdCommands[] = {CMD_PERSON_ELEMENTS1, CMD_PERSON_ELEMENTS2, CMD_PERSON_BESTS,
                                    CMD_PERSON_TEXTS};

PersonSearch* SearchOf(ui::Window* dialog) {
  return reinterpret_cast<PersonSearch*>(ui::GetProp(dialog, PERSON_SEARCH_PROPERTY));
}

char* FieldOf(store::PctRecord* person, const TextField& field) {
  return reinterpret_cast<char*>(person) + field.offset;
}

bool Has(ui::Window* dialog, int id) { return ui::GetItem(dialog, id) != nullptr; }

// The text of a field, at most chars characters; empty for a missing field.
void ReadText(ui::Window* dialog, int id, char* target, int chars) {
  const std::string text = ui::GetItemText(dialog, id);
  CopyText(target, static_cast<size_t>(chars) + 1, text.c_str());
}

// The name returned lives in a static record that the next call overwrites, so it has to be used
// before asking for another coach.
const char* CoachCaption(int32_t coachId, const char* label) {
  static store::PctRecord coach;
  if (coachId > 0 && store::PctAccess(coachId, store::ACCESS_READ, &coach) == 0)
    return coach.PCT_CNAME;
  return label;
}

void FillCombo(ui::Window* dialog, int id, const Choice* choices, size_t count) {
  ResetCombo(dialog, id);
  for (size_t i = 0; i < count; ++i) AddComboItem(dialog, id, choices[i].text, choices[i].data);
}

void ShowLengths(ui::Window* dialog) {
  for (const LengthLabel& pair : kLengthLabels) {
    // Not every dialog has these fields; a pair without its field is passed over.
    if (!Has(dialog, pair.field)) continue;
    ui::SetItemInt(dialog, pair.label,
                   static_cast<int32_t>(ui::GetItemText(dialog, pair.field).size()));
  }
}

// Fills the controls from the record and gives the link buttons their links. It is meant to run
// once per dialog: the title box gets its entries without being emptied first, so a second run
// would list them twice.
void ShowRecord(ui::Window* dialog, store::PctRecord* person) {
  // The title is a combo box and is handled with its entries further down.
  for (const TextField& field : kTextFields)
    if (field.id != PERSON_TITLE_ID) ui::SetItemText(dialog, field.id, FieldOf(person, field));
  ui::SetItemText(dialog, PERSON_CNAME_ID, person->PCT_CNAME);
  ui::SetItemText(dialog, PERSON_CITY_ID, person->PCT_RESCIT);
  ui::SetItemText(dialog, PERSON_HEIGHT_ID, person->PCT_HEIGHM);
  ui::SetItemText(dialog, PERSON_FEET_ID, person->PCT_HEIGHF);
  ui::SetItemText(dialog, PERSON_BDAY_ID, DateToLocaleText(person->PCT_BDAY));
  ui::SetItemInt(dialog, PERSON_ID_ID, person->PCT_ID);
  for (int i = 0; i < 2; ++i)
    ui::SetItemText(dialog, kCoachIds[i], CoachCaption(person->PCT_COAnID[i], kCoachLabels[i]));

  ui::SetItemText(dialog, PERSON_TITLE_ID, person->PCT_TITLE);
  AddComboItem(dialog, PERSON_TITLE_ID, "Mr.", 0);
  AddComboItem(dialog, PERSON_TITLE_ID, "Ms.", 0);
  // Set once more after the entries are added, so the record's own title is what ends up showing,
  // even if it is neither of the two.
  ui::SetItemText(dialog, PERSON_TITLE_ID, person->PCT_TITLE);
  FillCombo(dialog, PERSON_STATUS_ID, kStatuses, std::size(kStatuses));
  SelectComboItem(dialog, PERSON_STATUS_ID, person->PCT_STAT);
  // From here until Finish the button, not the record, holds the current id; a later choice
  // changes only the button.
  for (const LinkField& link : kLinks)
    (void)AttachPersonLink(dialog, link.id, person->*link.member);
  for (int i = 0; i < 2; ++i) (void)AttachPersonLink(dialog, kCoachIds[i], person->PCT_COAnID[i]);
  for (int i = 0; i < 2; ++i)
    ui::SetItemText(dialog, kCoachIds[i], CoachCaption(person->PCT_COAnID[i], kCoachLabels[i]));

  // Anything other than 'F' selects male.
  ui::CheckRadioButton(dialog, PERSON_FEMALE_ID, PERSON_MALE_ID,
                       person->PCT_GENDER == 'F' ? PERSON_FEMALE_ID : PERSON_MALE_ID);
  ui::CheckItem(dialog, PERSON_ALREP_ID, person->PCT_ALREP);
  for (int i = 0; i < 5; ++i) {
    FillCombo(dialog, PERSON_RHYTHM_IDS[i], kDanceRhythms, std::size(kDanceRhythms));
    SelectComboItem(dialog, PERSON_RHYTHM_IDS[i], person->PCT_ODRYTn[i]);
  }
  // Both boxes are hidden later by ArrangeControls, but they still carry the flags, since
  // ReadRecord takes them back from here.
  ui::CheckItem(dialog, 9145, person->PCT_PLNAMA);
  ui::CheckItem(dialog, 8734, person->PCT_PSNAMA);
  ShowLengths(dialog);
}

// Adapts the filled dialog to the person: hides controls, blocks commands that need an id, and
// chooses the first field to edit.
void ArrangeControls(ui::Window* dialog, const store::PctRecord& person) {
  ui::ShowItem(dialog, PERSON_OSIS_ID, os::IniReadInt(IniFilePath, "General", "US_OSIS", 0) != 0);
  ui::ShowItem(dialog, PERSON_ORIS_ID, false);
  ui::ShowItem(dialog, 9145, false);
  ui::ShowItem(dialog, 8734, false);
  // A new person has id 0 until Confirm numbers it, so buttons and menu commands working on rows
  // keyed by the id are disabled together.
  if (person.PCT_ID < 1) {
    for (int id : kNeedsIdButtons) ui::EnableItem(dialog, id, false);
    if (ui::Menu* menu = ui::GetWindowMenu(dialog))
      for (int id : kNeedsIdCommands) ui::EnableMenuItem(menu, id, ui::By::Command, false);
  }
  // Stays at -1 for other combinations, such as a coach, and the focus is then left alone.
  int focus = -1;
  const std::string type = person.PCT_TYPE;
  const std::string function = person.PCT_AFUNCT;
  if (type == "PER" && function == "CMP")
    focus = PERSON_GNAME_ID;
  else if (type == "PER" && function == "JDG")
    focus = PERSON_TITLE_ID;
  else if (type == "COU")
    focus = PERSON_WOMAN_ID;
  else if (type == "CLU" || type == "PTS")
    focus = PERSON_CNAME_ID;
  if (focus > 0) ui::SetFocusItem(dialog, focus);
}

// Reads every field back into the record; fields a dialog lacks read empty.
void ReadRecord(ui::Window* dialog, store::PctRecord* person) {
  for (const TextField& field : kTextFields)
    ReadText(dialog, field.id, FieldOf(person, field), field.chars);
  // Only the clubs dialog edits the city; the others keep it.
  if (Has(dialog, PERSON_CITY_ID))
    ReadText(dialog, PERSON_CITY_ID, person->PCT_RESCIT, sizeof person->PCT_RESCIT - 1);
  char typed[HEIGHT_TEXT_SIZE];
  ReadText(dialog, PERSON_HEIGHT_ID, typed, HEIGHT_TEXT_SIZE - 1);
  // Both height texts come from the one typed height, so what stands in the feet field is not
  // read.
  ConvertPersonHeight(typed, person->PCT_HEIGHM, person->PCT_HEIGHF);
  ReadDateField(dialog, PERSON_BDAY_ID, person->PCT_BDAY);
  person->PCT_ALREP = static_cast<int16_t>(ui::IsItemChecked(dialog, PERSON_ALREP_ID));
  person->PCT_STAT = static_cast<char>(GetComboSelection(dialog, PERSON_STATUS_ID, 'A'));
  // A button without a link gives 0, the same as a link to nobody. This has to run while the links
  // are attached; after DetachLinks every id would read as 0.
  for (const LinkField& link : kLinks) person->*link.member = GetPersonLink(dialog, link.id);
  for (int i = 0; i < 2; ++i) person->PCT_COAnID[i] = GetPersonLink(dialog, kCoachIds[i]);
  person->PCT_PLNAMA = static_cast<int16_t>(ui::IsItemChecked(dialog, 9145));
  person->PCT_PSNAMA = static_cast<int16_t>(ui::IsItemChecked(dialog, 8734));
  for (int i = 0; i < 5; ++i) {
    const int id = PERSON_RHYTHM_IDS[i];
    // A dialog with the box but no choice made gives NO_DANCE_RHYTHM; a dialog without the box
    // gives 0.
    person->PCT_ODRYTn[i] =
        Has(dialog, id) ? static_cast<int16_t>(GetComboSelection(dialog, id, NO_DANCE_RHYTHM)) : 0;
  }
  person->PCT_GENDER = ui::IsItemChecked(dialog, PERSON_FEMALE_ID) == 1 ? 'F' : 'M';
}

void DetachLinks(ui::Window* dialog) {
  for (const LinkField& link : kLinks) DetachPersonLink(dialog, link.id);
  for (int id : kCoachIds) DetachPersonLink(dialog, id);
}

// Common end for OK and Cancel. It frees the link blocks, so whatever is needed from the buttons
// must be in the record by now. The PersonSearch itself stays with the caller.
void Finish(ui::Window* dialog, int result) {
  ui::RemoveProp(dialog, PERSON_SEARCH_PROPERTY);
  DetachLinks(dialog);
  ui::EndDialog(dialog, result);
}

// Completes the record on OK; the order matters. An empty complete name is derived first, because
// the derivation fills controls that are read right after. The club short name is set once
// ReadRecord has fetched the club link, and the id is settled before the roster rows are written
// with the record.
void Confirm(ui::Window* dialog, store::PctRecord* person) {
  if (ui::GetItemText(dialog, PERSON_CNAME_ID).empty()) CalcPersonNamesInDialog(dialog);
  // The complete name isn't in kTextFields, so ReadRecord would leave it out.
  ReadText(dialog, PERSON_CNAME_ID, person->PCT_CNAME, sizeof person->PCT_CNAME - 1);
  ReadRecord(dialog, person);
  SetPersonClubShortName(person);
  // Only a new person is numbered: with 812 as the last id it becomes 813, while an existing id is
  // kept.
  if (person->PCT_ID == 0) person->PCT_ID = store::LastPctId() + 1;
  WritePersonRosterRows(*person);
  Finish(dialog, ui::kIdOk);
}

// Copies the chosen woman's data into the couple's controls, from where ReadRecord takes it on OK.
// When the search returns false, nothing changes.
void ChooseWoman(ui::Window* dialog) {
  if (!SearchPersonLink(dialog, PERSON_WOMAN_ID, "PER", "CMP")) return;
  store::PctRecord woman{};
  store::PctAccess(GetPersonLink(dialog, PERSON_WOMAN_ID), store::ACCESS_READ, &woman);
  ui::CheckItem(dialog, PERSON_ALREP_ID, woman.PCT_ALREP);
  ui::SetItemText(dialog, PERSON_GNAME_ID, woman.PCT_GNAME);
  ui::SetItemText(dialog, PERSON_FNAMEC_ID, woman.PCT_FNAMEC);
  ui::SetItemText(dialog, PERSON_NAT_ID, woman.PCT_NAT);
  ui::SetItemText(dialog, PERSON_BDAY_ID, DateToLocaleText(woman.PCT_BDAY));
  ui::SetItemText(dialog, PERSON_TITLE_ID, woman.PCT_TITLE);
  (void)AttachPersonLink(dialog, PERSON_CLUB_ID, woman.PCT_CLBID);
}

// Unlike the woman's, the man's data goes straight into the couple's record, into PCT_P... fields
// that ReadRecord doesn't touch. Only his club goes through a control, the link button.
void ChooseMan(ui::Window* dialog, store::PctRecord* couple) {
  if (!SearchPersonLink(dialog, PERSON_MAN_ID, "PER", "CMP")) return;
  store::PctRecord man{};
  store::PctAccess(GetPersonLink(dialog, PERSON_MAN_ID), store::ACCESS_READ, &man);
  CopyText(couple->PCT_PGNAME, man.PCT_GNAME);
  CopyText(couple->PCT_PFNAMC, man.PCT_FNAMEC);
  CopyText(couple->PCT_PBDAY, man.PCT_BDAY);
  couple->PCT_PALREP = man.PCT_ALREP;
  (void)AttachPersonLink(dialog, PERSON_MAN_CLUB_ID, man.PCT_CLBID);
}

void ChooseCoach(ui::Window* dialog, int slot) {
  const int id = kCoachIds[slot];
  if (!SearchPersonLink(dialog, id, "PER", "COA")) return;
  const int32_t coach = GetPersonLink(dialog, id);
  ui::SetItemText(dialog, id, CoachCaption(coach, kCoachLabels[slot]));
  (void)AttachPersonLink(dialog, id, coach);
}

// "Calculate Names": the dialog derivation, then the Olympic forms when the
// loaded event prints in the Olympic language or the INI asks for them.
void CalculateNames(ui::Window* dialog, store::PctRecord* person) {
  CalcPersonNamesInDialog(dialog);
  if (store::EvtTable == nullptr || store::EvtTable->FindTag("EVT_ID") < 0) return;
  store::EvtRecord event{};
  // Without a loaded event the lookup uses id 0, and the zeroed record leaves the decision to the
  // INI setting if nothing is read.
  const int32_t eventId = block::LoadedEvent != nullptr ? block::LoadedEvent->EVT_ID : 0;
  store::EvtAccess(eventId, store::ACCESS_READ, &event);
  // Either condition is enough: the step is skipped only when the event's language isn't 'O' and
  // the setting isn't 1.
  if (event.EVT_PLANG != 'O' && os::IniReadInt(IniFilePath, "PrdMessages", "ORIS", 0) != 1) return;
  const bool single = std::strcmp(person->PCT_TYPE, "PER") == 0;
  // Single persons are named by their function, such as "CMP" or "JDG"; couples and teams by their
  // type, such as "COU".
  CalcOlympicNames(single ? person->PCT_AFUNCT : person->PCT_TYPE, person);
  // The results must also go into the fields, because OK reads the fields back over the record.
  ui::SetItemText(dialog, PERSON_PLNAME_ID, person->PCT_PLNAME);
  ui::SetItemText(dialog, PERSON_PSNAME_ID, person->PCT_PSNAME);
  ui::RedrawWindow(dialog);
}

// Runs a sub-dialog with this dialog disabled.
template <typename Run>
void RunDetail(ui::Window* dialog, Run run) {
  ui::EnableWindow(dialog, false);
  run();
  ui::EnableWindow(dialog, true);
  ui::SetFocus(dialog);
}

// Handles one command of the dialog and returns 1 when it was taken. Edits in the measured fields
// are checked first, as they depend on the notification code; the switch below goes by the id
// alone.
intptr_t Command(ui::Window* dialog, PersonSearch* search, int id, int code) {
  store::PctRecord* person = &search->PersonSearchRecord;
  for (const LengthLabel& pair : kLengthLabels)
    if (id == pair.field && code == ui::kEditChange) {
      ShowLengths(dialog);
      return 1;
    }
  switch (id) {
    case ui::kIdOk:
      Confirm(dialog, person);
      return 1;
    case ui::kIdCancel:
      Finish(dialog, ui::kIdCancel);
      return 1;
    case PERSON_CALC_NAMES_ID:
    case CMD_PERSON_CALC_NAMES:
      CalculateNames(dialog, person);
      return 1;
    case PERSON_CLUB_ID:
    case PERSON_MAN_CLUB_ID:
      SearchPersonLink(dialog, id, "CLU", nullptr);
      return 1;
    case PERSON_WOMAN_ID:
      ChooseWoman(dialog);
      return 1;
    case PERSON_MAN_ID:
      ChooseMan(dialog, person);
      return 1;
    case PERSON_COACH1_ID:
    case PERSON_COACH2_ID:
      ChooseCoach(dialog, id == PERSON_COACH1_ID ? 0 : 1);
      return 1;
    default:
      // Ids unknown here may name a sub-dialog; false from there means nobody handles the command.
      return RunPersonDetailCommand(dialog, person, id) ? 1 : 0;
  }
}

}  // namespace

// Derives the name forms from what is typed now, not from what was last stored: it reads the name
// fields into the record, runs CalcPersonNames on a copy, and brings back selected results. Some
// go to the record, some to the controls and some to both. A form that went only to a control
// reaches the record when OK reads it. Without a PersonSearch on the dialog it does nothing.
void CalcPersonNamesInDialog(ui::Window* dialog) {
  PersonSearch* search = SearchOf(dialog);
  if (search == nullptr) return;
  store::PctRecord* person = &search->PersonSearchRecord;
  // The flags are cleared before the copy is made, so the derivation starts with them at 0.
  for (int16_t& flag : person->PCT_SnNAMA) flag = 0;
  for (int16_t& flag : person->PCT_RnNAMA) flag = 0;
  person->PCT_PLNAMA = person->PCT_PSNAMA = person->PCT_TLNAMA = person->PCT_TSNAMA = 0;
  person->PCT_FNAMA = person->PCT_GNAMA = 0;
  ReadText(dialog, PERSON_TITLE_ID, person->PCT_TITLE, 10);
  ReadText(dialog, PERSON_GNAME_ID, person->PCT_GNAME, 30);
  ReadText(dialog, PERSON_GNAMEI_ID, person->PCT_GNAMEI, 10);
  ReadText(dialog, PERSON_FNAME_ID, person->PCT_FNAME, 30);
  ReadText(dialog, PERSON_FNAMEC_ID, person->PCT_FNAMEC, 30);
  ReadText(dialog, PERSON_CNAME_ID, person->PCT_CNAME, 60);
  person->PCT_ALREP = static_cast<int16_t>(ui::IsItemChecked(dialog, PERSON_ALREP_ID));

  // The derivation runs on a copy whose function puts the title in front
  // exactly when the search that opened the dialog looks for officials.
  store::PctRecord derived = *person;
  const std::string wanted = search->WantedFunction;
  // A search for "QEV" derives as "JDG", one for "COA" as "CMP". Because this is set on the copy,
  // the person's real function stays as it is.
  CopyText(derived.PCT_AFUNCT, wanted == "JDG" || wanted == "QEV" ? "JDG" : "CMP");
  CalcPersonNames(&derived);
  CopyText(person->PCT_GNAMEI, derived.PCT_GNAMEI);
  CopyText(person->PCT_FNAMEC, derived.PCT_FNAMEC);
  CopyText(person->PCT_FNAME, derived.PCT_FNAME);
  ui::SetItemText(dialog, PERSON_GNAMEI_ID, person->PCT_GNAMEI);
  ui::SetItemText(dialog, PERSON_FNAMEC_ID, person->PCT_FNAMEC);
  ui::SetItemText(dialog, PERSON_FNAME_ID, person->PCT_FNAME);
  // An array of several name forms, copied as one block; both records have the same type, so the
  // sizes agree.
  std::memcpy(person->PCT_SnNAME, derived.PCT_SnNAME, sizeof person->PCT_SnNAME);
  CopyText(person->PCT_TLNAME, derived.PCT_TLNAME);
  CopyText(person->PCT_TSNAME, derived.PCT_TSNAME);
  // Without a given name there is nothing to combine, as with a club or team: the complete name as
  // typed serves for both the PCT_PLNAME and PCT_PSNAME fields, and the remaining forms keep their
  // values.
  if (person->PCT_GNAME[0] == '\0') {
    ui::SetItemText(dialog, PERSON_PLNAME_ID, person->PCT_CNAME);
    ui::SetItemText(dialog, PERSON_PSNAME_ID, person->PCT_CNAME);
  } else {
    CopyText(person->PCT_WGNAME, derived.PCT_WGNAME);
    CopyText(person->PCT_WFNAME, derived.PCT_WFNAME);
    CopyText(person->PCT_INAME, derived.PCT_INAME);
    CopyText(person->PCT_RNAME, derived.PCT_RNAME);
    // These three go to the controls only; Confirm and ReadRecord move them into the record.
    ui::SetItemText(dialog, PERSON_CNAME_ID, derived.PCT_CNAME);
    ui::SetItemText(dialog, PERSON_PLNAME_ID, derived.PCT_PLNAME);
    ui::SetItemText(dialog, PERSON_PSNAME_ID, derived.PCT_PSNAME);
  }
  // Eight characters is also the limit kTextFields sets for this field, so reading it back cuts
  // nothing off.
  const std::string search8 = os::UpperAscii(std::string_view(derived.PCT_SNAME).substr(0, 8));
  ui::SetItemText(dialog, PERSON_SNAME_ID, search8);
  ui::RedrawWindow(dialog);
}

// Opens the dialog for a type and returns its result. Only the first three characters count, so
// "TEAM" is looked up as "TEA". A null or unknown type opens nothing and returns the same as
// Cancel. The dialog changes the record inside search directly, so search must outlive the call.
int EditPerson(const char* type, PersonSearch* search) {
  const std::string kind = std::string(type != nullptr ? type : "").substr(0, 3);
  const char* resource = nullptr;
  if (kind == "PER")
    resource = "PCT_SINGLES_DLG";
  else if (kind == "COU")
    resource = "PCT_COUPLES_DLG";
  else if (kind == "PTS" || kind == "TEA")
    resource = "PCT_TEAMS_DLG";
  else if (kind == "CLU")
    resource = "PCT_CLUBS_DLG";
  if (resource == nullptr) return ui::kIdCancel;
  return static_cast<int>(ui::RunModalDialog(resource, ShellMainWindow(), PersonDialogProc,
                                             reinterpret_cast<intptr_t>(search)));
}

intptr_t PersonDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam) {
  if (message == ui::kMsgInitDialog) {
    auto* search = reinterpret_cast<PersonSearch*>(lParam);
    // Must come first: everything that looks up the PersonSearch depends on this property.
    ui::SetProp(dialog, PERSON_SEARCH_PROPERTY, lParam);
    ShowRecord(dialog, &search->PersonSearchRecord);
    ArrangeControls(dialog, search->PersonSearchRecord);
    // By the Win32 convention 0 tells the system not to set a default focus, which keeps the one
    // ArrangeControls chose.
    return 0;
  }
  // Painting needs only the link properties on the button, so it is answered before the
  // PersonSearch is looked up.
  if (message == ui::kMsgDrawItem)
    return PaintPersonLink(reinterpret_cast<const ui::DrawItemInfo*>(lParam));
  PersonSearch* search = SearchOf(dialog);
  if (message != ui::kMsgCommand || search == nullptr) return 0;
  return Command(dialog, search, ui::CommandId(wParam), ui::CommandCode(wParam));
}

}  // namespace skx::setup
