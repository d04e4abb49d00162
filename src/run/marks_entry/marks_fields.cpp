#include "run/marks_entry/marks_fields.h"

#include <cstring>
#include <string>

#include "core/fields/number_fields.h"
#include "platform/ui/controls.h"
#include "platform/ui/screen.h"
#include "platform/ui/window.h"
#include "run/marks_entry/mark_texts.h"
#include "run/marks_entry/typing_rules.h"

namespace skx::run {

namespace {

constexpr const char* kKindProp = "skxMarkField";
// Set by an accepted key: the next change of the text is that key's, and the
// field's rule runs on it.
constexpr const char* kKeyProp = "skxMarkKey";
constexpr int16_t kOnePoint = 100;

MarkFieldKind KindOf(ui::Window* control) {
  return static_cast<MarkFieldKind>(ui::GetProp(control, kKindProp));
}

// A component key that would leave a text that is no mark of the scale, nor
// the start of one. A backspace is never refused: it only takes away.
bool ComponentKeyRefused(ui::Window* dialog, int id, char ch) {
  if (ch == '\b') return false;
  int from = 0, to = 0;
  if (!ui::GetEditSelection(dialog, id, &from, &to)) return false;
  const std::string typed =
      TextAfterKey(ui::GetItemText(dialog, id), from, to, ch == ',' ? '.' : ch);
  // A key past the field's length is dropped by the field itself.
  if (typed.size() > static_cast<size_t>(COMPONENT_FIELD_CHARS)) return false;
  return ComponentAfterKey(typed.c_str()).refuse;
}

bool FilterKey(ui::Window* control, const ui::KeyPress& key) {
  if (key.control || key.alt) return false;
  ui::Window* dialog = ui::GetParentWindow(control);
  const int id = ui::GetItemId(control);
  if (key.key == ui::kKeyReturn) {
    FocusNextField(dialog, id);
    return true;
  }
  const MarkFieldKind kind = KindOf(control);
  if (kind == MarkFieldKind::Other) return false;
  const char ch = key.key == ui::kKeyBack ? '\b' : key.ch;
  if (ch == 0) return false;  // keys that type nothing move the caret or the focus
  const KeyVerdict verdict = kind == MarkFieldKind::Goe ? GoeKey(ch) : ComponentKey(ch);
  if (verdict == KeyVerdict::Refuse ||
      (kind == MarkFieldKind::Component && ComponentKeyRefused(dialog, id, ch))) {
    ui::WarningBeep();
    return true;
  }
  if (verdict == KeyVerdict::ClearFirst) ui::SetItemText(dialog, id, "");
  ui::SetProp(control, kKeyProp, 1);
  return false;
}

void GoeFieldAfterKey(ui::Window* dialog, int id) {
  if (GoeFieldComplete(ui::GetItemText(dialog, id).c_str())) FocusNextField(dialog, id);
}

void ComponentFieldAfterKey(ui::Window* dialog, int id) {
  std::string typed = ui::GetItemText(dialog, id);
  // A comma stands for the decimal point.
  if (const size_t comma = typed.find(','); comma != std::string::npos) {
    typed[comma] = '.';
    ui::SetItemText(dialog, id, typed);
  }
  const ComponentStep step = ComponentAfterKey(typed.c_str());
  // Only a backspace gets here with a text that is no mark: the field is
  // emptied rather than left showing it.
  if (step.refuse) {
    ui::SetItemText(dialog, id, "");
    ui::WarningBeep();
  } else if (step.replace) {
    ui::SetItemText(dialog, id, step.text);
  }
  if (step.advance) FocusNextField(dialog, id);
}

}  // namespace

void InstallMarkField(ui::Window* dialog, int id, MarkFieldKind kind) {
  ui::Window* control = ui::GetItem(dialog, id);
  if (control == nullptr) return;
  ui::SetProp(control, kKindProp, static_cast<intptr_t>(kind));
  if (kind == MarkFieldKind::Goe) ui::SetEditLimit(dialog, id, GOE_FIELD_CHARS);
  if (kind == MarkFieldKind::Component) ui::SetEditLimit(dialog, id, COMPONENT_FIELD_CHARS);
  ui::SetKeyFilter(control, FilterKey);
}

bool MarkFieldNotify(ui::Window* dialog, uintptr_t wParam) {
  const int id = ui::CommandId(wParam);
  ui::Window* control = ui::GetItem(dialog, id);
  if (control == nullptr) return false;
  const MarkFieldKind kind = KindOf(control);
  if (kind != MarkFieldKind::Goe && kind != MarkFieldKind::Component) return false;
  switch (ui::CommandCode(wParam)) {
    case ui::kEditSetFocus:
      ui::SelectEditText(dialog, id, 0, -1);
      return true;
    case ui::kEditChange:
      // Only the change a key made runs the rule, not the dialog's own
      // texts (nor the rule's).
      if (ui::RemoveProp(control, kKeyProp) == 0) return true;
      if (kind == MarkFieldKind::Goe) {
        GoeFieldAfterKey(dialog, id);
      } else {
        ComponentFieldAfterKey(dialog, id);
      }
      return true;
    default:
      return false;
  }
}

void FocusNextField(ui::Window* dialog, int id) {
  ui::Window* next = ui::NextTabItem(dialog, ui::GetItem(dialog, id), false);
  if (next == nullptr) return;
  ui::SetFocus(next);
  ui::SelectEditText(dialog, ui::GetItemId(next), 0, -1);
}

bool MarkFieldColour(const MarkFieldColourQuery& query, uint32_t* rgb) {
  if (!query.markInUse) return false;
  const char* text = query.text;
  if (query.kind == MarkFieldKind::Goe) {
    if (!IsBlankText(text) && std::strcmp(text, "+") != 0 && std::strcmp(text, "-") != 0)
      return false;
    *rgb = ui::Rgb(255, 0, 0);
    return true;
  }
  if (query.kind != MarkFieldKind::Component) return false;
  if (IsBlankText(text)) {
    *rgb = ui::Rgb(255, 0, 0);
    return true;
  }
  if (query.yellowBelowOne && skx::ParseHundredths(text) < kOnePoint) {
    *rgb = ui::Rgb(255, 255, 0);
    return true;
  }
  return false;
}

bool AnswerMarkFieldColour(ui::Window* dialog, ui::ColorRequest* request, MarkFieldKind kind,
                           bool markInUse, bool yellowBelowOne) {
  if (kind == MarkFieldKind::Other || !ui::IsWindowEnabled(request->control)) return false;
  const std::string text = ui::GetItemText(dialog, request->id);
  uint32_t rgb = 0;
  if (!MarkFieldColour({kind, markInUse, yellowBelowOne, text.c_str()}, &rgb)) return false;
  request->back = rgb;
  request->setBack = true;
  return true;
}

}  // namespace skx::run
