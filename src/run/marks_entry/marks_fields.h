// The behaviour of the fields of the marks dialogs: GOE and component fields
// take only the keys of their marks, complete a mark and move the focus on
// as it is typed; in every field Enter moves the focus to the next field
// instead of ending the dialog.
#pragma once

#include <cstdint>

#include "platform/ui/messages.h"

namespace skx::run {

enum class MarkFieldKind { Goe = 1, Component = 2, Other = 3 };

// Gives the control of the dialog its behaviour (and the GOE and component
// fields their length limit).
void InstallMarkField(ui::Window* dialog, int id, MarkFieldKind kind);

// The dialog procedure hands every command message here first; true when it
// was a notification of a mark field that is handled.
bool MarkFieldNotify(ui::Window* dialog, uintptr_t wParam);

// Moves the focus to the field after this one in tab order, its text selected.
void FocusNextField(ui::Window* dialog, int id);

// Background of a marks field: GOE field of an executed element that is empty
// or holds only a sign -> red; component field of a used component that is
// empty -> red, or (yellowBelowOne) holds a mark below 1.00 -> yellow.
// False: the default background.
struct MarkFieldColourQuery {
  MarkFieldKind kind;
  bool markInUse;  // the element was executed / the component is used
  bool yellowBelowOne;
  const char* text;
};
bool MarkFieldColour(const MarkFieldColourQuery& query, uint32_t* rgb);

// Answers the dialog's colour request of a marks field with MarkFieldColour
// of its text; a disabled field shows as disabled. False: the default.
bool AnswerMarkFieldColour(ui::Window* dialog, ui::ColorRequest* request, MarkFieldKind kind,
                           bool markInUse, bool yellowBelowOne);

}  // namespace skx::run
