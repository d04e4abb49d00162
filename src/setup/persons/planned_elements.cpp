/*
 * Runs the dialog on one program of a planned-elements buffer that its caller owns. Opening stores
 * the edit pointer as a window property, through which each later command finds the buffer again.
 * Commands that keep typed text first read the controls into the buffer, then change the buffer
 * and let Refresh redraw the controls from it; OK reads them one last time without a redraw. The
 * category type has to be in the buffer before a code is looked up, because names, short codes and
 * base values all depend on it.
 */
#include "setup/persons/planned_elements.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/fields/combo_items.h"
#include "core/fields/dialog_buttons.h"
#include "core/fields/number_fields.h"
#include "core/store/records.h"
#include "core/util/text_copy.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/menu.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "scoring/calc/base_value.h"
#include "scoring/calc/element_kind.h"
#include "scoring/elements/element_lookup.h"
#include "scoring/elements/element_names.h"
#include "setup/persons/person_services.h"

namespace skx::setup {
namespace {

constexpr int kHeadlineId = 2233;
constexpr char kEditProperty[] = "PEL_EDIT";
constexpr int kCodeChars = 100;
constexpr int kTimeChars = 4;
constexpr int kTransitionChars = 30;
// The last row has no insert button because no row below it could take its content, so the buttons
// use ids 101 to 119 for rows 0 to 18.
constexpr int kInsertRows = PLANNED_ROWS - 1;
// Found anywhere in a short code, this marks a part that the lookup could not resolve.
constexpr char kUnknownShortCode[] = "***";
constexpr char kDefaultCategoryType = 'S';

struct CategoryChoice {
  const char* text;
  char type;
};
// The letters serve both as the combo's item values and as the content of PEL_nCATYP, so changing
// one changes what stored rows mean.
constexpr CategoryChoice kCategoryTypes[] = {
    {"Single", 'S'}, {"Pairs", 'P'}, {"Ice Dance", 'D'}, {"Synchronized", 'T'}};

// Null before the dialog is initialised and again after End has removed the property.
PlannedProgramEdit* EditOf(ui::Window* dialog) {
  return reinterpret_cast<PlannedProgramEdit*>(ui::GetProp(dialog, kEditProperty));
}

// The target must have room for chars + 1 bytes, the extra one for the terminator; longer text is
// cut.
void ReadField(ui::Window* dialog, int id, char* target, int chars) {
  CopyText(target, static_cast<size_t>(chars) + 1, ui::GetItemText(dialog, id).c_str());
}

// The long name and canonical form of a typed code, kept beside it.
void DeriveCodeForms(store::PelRecord* buffer, int program, int row) {
  const char* code = buffer->PEL_nNAEnn[program][row];
  const char category = buffer->PEL_nCATYP[program];
  // With no category type the segment is 0 as well, so a code typed earlier is looked up without
  // either.
  const char segment = PlannedSegmentLetter(*buffer, program);
  CopyText(buffer->PEL_nNLEnn[program][row],
           scoring::ElementLongName(category, segment, code, scoring::ANY_CALC_GROUP, 0));
  CopyText(buffer->PEL_nNWEnn[program][row],
           scoring::CanonicalElementCode(category, segment, code, scoring::ANY_CALC_GROUP));
}

// The result is in hundredths. The kind is classified first because the base value lookup takes it
// as an argument, and both must see the same category and segment.
int16_t PlannedBaseValue(const store::PelRecord& buffer, int program, int row) {
  const char* code = buffer.PEL_nNAEnn[program][row];
  const char category = buffer.PEL_nCATYP[program];
  const char segment = PlannedSegmentLetter(buffer, program);
  const char kind = scoring::ClassifyElement(category, segment, code, scoring::ANY_CALC_GROUP);
  return scoring::ElementBaseValue(category, segment, code, scoring::ANY_CALC_GROUP, kind, 100,
                                   100);
}

// Insert buttons end one row early, hence the extra test. Transition fields are left as they are,
// since they need no category for a lookup.
void EnableRows(ui::Window* dialog, bool enable) {
  for (int row = 0; row < PLANNED_ROWS; ++row) {
    ui::EnableItem(dialog, PLANNED_TIME_ID + row, enable);
    ui::EnableItem(dialog, PLANNED_CODE_ID + row, enable);
    if (row < kInsertRows) ui::EnableItem(dialog, PLANNED_INSERT_ID + row, enable);
  }
}

// The selected category type; empty (0) when none is chosen.
char ReadCategoryType(ui::Window* dialog) {
  return static_cast<char>(GetComboSelection(dialog, PLANNED_CATEGORY_ID, 0));
}

// The choice goes into the buffer at once, so a redraw before OK shows it again. Without a type
// the rows are locked, as their codes could not be looked up.
void CategoryTypeChanged(ui::Window* dialog, PlannedProgramEdit* edit) {
  const char type = ReadCategoryType(dialog);
  edit->buffer->PEL_nCATYP[edit->program] = type;
  EnableRows(dialog, type != 0);
}

// Redraws every control from the buffer, so text that has not been read into the buffer is
// overwritten. Long names and canonical codes are derived again here for rows that have a code,
// which is why callers may move or replace codes without updating these forms themselves.
void Refresh(ui::Window* dialog, PlannedProgramEdit* edit) {
  store::PelRecord* buffer = edit->buffer;
  const int program = edit->program;
  char headline[128];
  std::snprintf(headline, sizeof headline, program == 0 ? "%s SP/RD" : "%s FS/FD",
                edit->personName);
  ui::SetItemText(dialog, kHeadlineId, headline);
  // The combo is emptied first because Refresh runs many times in one dialog and the choices would
  // otherwise pile up.
  ResetCombo(dialog, PLANNED_CATEGORY_ID);
  for (const CategoryChoice& choice : kCategoryTypes)
    AddComboItem(dialog, PLANNED_CATEGORY_ID, choice.text, choice.type);
  SelectComboItem(dialog, PLANNED_CATEGORY_ID, buffer->PEL_nCATYP[program]);
  for (int row = 0; row < PLANNED_ROWS; ++row) {
    ui::SetItemText(dialog, PLANNED_TIME_ID + row, buffer->PEL_nTCEnn[program][row]);
    ui::SetItemText(dialog, PLANNED_CODE_ID + row, buffer->PEL_nNAEnn[program][row]);
    if (buffer->PEL_nNAEnn[program][row][0] != '\0') {
      DeriveCodeForms(buffer, program, row);
      ui::SetItemText(dialog, PLANNED_NAME_ID + row, buffer->PEL_nNLEnn[program][row]);
      SetHundredthsField(dialog, PLANNED_VALUE_ID + row, PlannedBaseValue(*buffer, program, row));
    } else {
      // Both fields must be emptied, or the name and value of a code that was removed or moved
      // would stay visible and count in the total.
      ui::SetItemText(dialog, PLANNED_NAME_ID + row, "");
      ui::SetItemText(dialog, PLANNED_VALUE_ID + row, "");
    }
    ui::SetItemText(dialog, PLANNED_TRANSITION_ID + row, buffer->PEL_nTRAnn[program][row]);
  }
  // The total is what the value fields show.
  int32_t total = 0;
  for (int row = 0; row < PLANNED_ROWS; ++row)
    total += ParseHundredths(ui::GetItemText(dialog, PLANNED_VALUE_ID + row).c_str());
  SetHundredthsFieldInt(dialog, PLANNED_TOTAL_ID, total);
  // Runs last, so that the rows are enabled or locked according to what the combo now shows; it
  // also writes that selection back into the buffer.
  CategoryTypeChanged(dialog, edit);
}

void ReadCodesAndTimes(ui::Window* dialog, PlannedProgramEdit* edit) {
  for (int row = 0; row < PLANNED_ROWS; ++row) {
    ReadField(dialog, PLANNED_TIME_ID + row, edit->buffer->PEL_nTCEnn[edit->program][row],
              kTimeChars);
    ReadField(dialog, PLANNED_CODE_ID + row, edit->buffer->PEL_nNAEnn[edit->program][row],
              kCodeChars);
  }
}

// Check and OK do not leave the type open: with nothing chosen the program becomes 'S', and
// PlannedSegmentLetter then has a segment to return.
void StoreCategoryType(ui::Window* dialog, PlannedProgramEdit* edit) {
  const char type = ReadCategoryType(dialog);
  edit->buffer->PEL_nCATYP[edit->program] = type != 0 ? type : kDefaultCategoryType;
}

// Rows from the inserted one on move down one row; the last row's code and
// time are lost. Transition texts keep their rows.
void InsertRow(ui::Window* dialog, PlannedProgramEdit* edit, int inserted) {
  // Typed codes and times must reach the buffer before rows move, or Refresh would replace them
  // with older content.
  ReadCodesAndTimes(dialog, edit);
  auto& codes = edit->buffer->PEL_nNAEnn[edit->program];
  auto& times = edit->buffer->PEL_nTCEnn[edit->program];
  // Going from the bottom up, each row is copied before it is overwritten. Inserting at row 17
  // copies 18 to 19, then 17 to 18, and then empties 17; the other direction would spread row 17
  // over all rows below.
  for (int row = PLANNED_ROWS - 1; row > inserted; --row) {
    std::memcpy(codes[row], codes[row - 1], sizeof codes[row]);
    std::memcpy(times[row], times[row - 1], sizeof times[row]);
  }
  codes[inserted][0] = '\0';
  times[inserted][0] = '\0';
  Refresh(dialog, edit);
}

// Codes become their short forms; a code with a part the element list does
// not know stays as typed.
void SaveAndCheck(ui::Window* dialog, PlannedProgramEdit* edit) {
  // The type comes first because the short codes below are looked up with it.
  StoreCategoryType(dialog, edit);
  ReadCodesAndTimes(dialog, edit);
  store::PelRecord* buffer = edit->buffer;
  const int program = edit->program;
  for (int row = 0; row < PLANNED_ROWS; ++row) {
    char* code = buffer->PEL_nNAEnn[program][row];
    if (code[0] != '\0') {
      const std::string shortCode = scoring::ElementShortCode(
          buffer->PEL_nCATYP[program], PlannedSegmentLetter(*buffer, program), code,
          scoring::ANY_CALC_GROUP);
      // The marker is searched for at any position, so one unknown part keeps the whole typed code
      // and the user can still see and correct it.
      if (shortCode.find(kUnknownShortCode) == std::string::npos)
        CopyText(code, kCodeChars + 1, shortCode.c_str());
    }
    ReadField(dialog, PLANNED_TRANSITION_ID + row, buffer->PEL_nTRAnn[program][row],
              kTransitionChars);
  }
  Refresh(dialog, edit);
}

// Typed codes are kept as they are, without the shortening that the check does. Nothing is redrawn
// because the dialog closes next.
void Confirm(ui::Window* dialog, PlannedProgramEdit* edit) {
  StoreCategoryType(dialog, edit);
  ReadCodesAndTimes(dialog, edit);
  store::PelRecord* buffer = edit->buffer;
  const int program = edit->program;
  for (int row = 0; row < PLANNED_ROWS; ++row) {
    if (buffer->PEL_nNAEnn[program][row][0] != '\0') {
      DeriveCodeForms(buffer, program, row);
    } else {
      // The row may have held a code before; without this its old long name and canonical form
      // would remain in the buffer beside an empty code.
      buffer->PEL_nNLEnn[program][row][0] = '\0';
      buffer->PEL_nNWEnn[program][row][0] = '\0';
    }
    ReadField(dialog, PLANNED_TRANSITION_ID + row, buffer->PEL_nTRAnn[program][row],
              kTransitionChars);
  }
}

void SetLimits(ui::Window* dialog) {
  for (int row = 0; row < PLANNED_ROWS; ++row) {
    ui::SetEditLimit(dialog, PLANNED_TIME_ID + row, kTimeChars);
    ui::SetEditLimit(dialog, PLANNED_CODE_ID + row, kCodeChars);
    ui::SetEditLimit(dialog, PLANNED_TRANSITION_ID + row, kTransitionChars);
  }
}

// The property is removed while the window still exists, and a command that arrives afterwards
// finds no edit and is ignored. The buffer is not restored here, so changes made by earlier
// commands stay in it however the dialog ends.
void End(ui::Window* dialog, int result) {
  ui::RemoveProp(dialog, kEditProperty);
  ui::EndDialog(dialog, result);
}

}  // namespace

// The category type is kept, so the rows stay open for typing. Long names and canonical codes also
// remain until Confirm empties them for rows without a code.
void ClearPlannedProgram(store::PelRecord* buffer, int program) {
  for (int row = 0; row < PLANNED_ROWS; ++row) {
    buffer->PEL_nNAEnn[program][row][0] = '\0';
    buffer->PEL_nTCEnn[program][row][0] = '\0';
    buffer->PEL_nTRAnn[program][row][0] = '\0';
  }
}

char PlannedSegmentLetter(const store::PelRecord& buffer, int program) {
  // A blank counts as no type, just like 0.
  if (buffer.PEL_nCATYP[program] == '\0' || buffer.PEL_nCATYP[program] == ' ') return 0;
  return program == 0 ? 'S' : 'F';
}

intptr_t PlannedElementsDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                   intptr_t lParam) {
  if (message == ui::kMsgInitDialog) {
    // Comes first, since each later command reaches the buffer only through this property.
    ui::SetProp(dialog, kEditProperty, lParam);
    SetLimits(dialog);
    Refresh(dialog, reinterpret_cast<PlannedProgramEdit*>(lParam));
    return 1;
  }
  PlannedProgramEdit* edit = EditOf(dialog);
  if (message != ui::kMsgCommand || edit == nullptr) return 0;
  const int id = ui::CommandId(wParam);
  // Insert buttons are recognised by their id range: command 104 is 104 - 101 = row 3.
  if (id >= PLANNED_INSERT_ID && id < PLANNED_INSERT_ID + kInsertRows) {
    InsertRow(dialog, edit, id - PLANNED_INSERT_ID);
    return 1;
  }
  switch (id) {
    case PLANNED_CATEGORY_ID:
      if (ui::CommandCode(wParam) == ui::kComboSelChange) CategoryTypeChanged(dialog, edit);
      return 1;
    case PLANNED_CHECK_ID:
      SaveAndCheck(dialog, edit);
      return 1;
    case CMD_PLANNED_DELETE_ALL:
      ClearPlannedProgram(edit->buffer, edit->program);
      Refresh(dialog, edit);
      return 1;
    case CMD_PLANNED_IMPORT:
      // Clearing first makes rows that the import does not fill come out empty instead of mixing
      // old elements with new ones.
      ClearPlannedProgram(edit->buffer, edit->program);
      (void)ImportPlannedElements(dialog, edit->buffer, edit->program);
      Refresh(dialog, edit);
      return 1;
    default:
      return OkOrCancel(
          dialog, id, [&] { Confirm(dialog, edit); }, End);
  }
}

}  // namespace skx::setup
