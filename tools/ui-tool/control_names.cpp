/*
 * Finds a control's id in the window's dialog template in up to three passes: the word as a
 * number, then captions, then the static text before a control. The first match wins, so a caption
 * that reads as a number is not reached by its text.
 */
#include "control_names.h"

#include "platform/ui/dialog.h"
#include "platform/ui/templates.h"
#include "platform/ui/window.h"
#include "script.h"

namespace ui_tool {
namespace {

namespace ui = skx::ui;

std::string WithoutMnemonic(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // "A && B" becomes "A & B"; a single '&' at the very end stays.
    if (text[i] == '&' && i + 1 < text.size()) ++i;  // "&&" stands for one '&'
    out += text[i];
  }
  return out;
}

bool HasCaption(ui::ControlKind kind) {
  return kind == ui::ControlKind::PushButton || kind == ui::ControlKind::CheckBox ||
         kind == ui::ControlKind::RadioButton || kind == ui::ControlKind::GroupBox;
}

}  // namespace

int ControlId(ui::Window* window, const std::string& word) {
  int id = 0;
  if (ParseInt(word, &id)) return id;
  const ui::DialogTemplate* dialog = ui::FindDialogTemplate(ui::WindowTemplateName(window));
  if (dialog == nullptr) return -1;
  // Captions first, as the window shows them now (a button may be renamed).
  for (const ui::ControlTemplate& control : dialog->controls) {
    if (control.id <= 0 || !HasCaption(control.kind)) continue;
    ui::Window* item = ui::GetItem(window, control.id);
    const std::string shown = item ? ui::GetWindowText(item) : control.text;
    // The template's caption still matches after the program has renamed the button.
    if (WithoutMnemonic(shown) == word || WithoutMnemonic(control.text) == word) return control.id;
  }
  const ui::ControlTemplate* label = nullptr;
  for (const ui::ControlTemplate& control : dialog->controls) {
    if (label != nullptr && control.id > 0 && WithoutMnemonic(label->text) == word)
      return control.id;
    // Any control that is not a static text clears the label, so a label names only the control
    // directly after it.
    label = control.kind == ui::ControlKind::Text ? &control : nullptr;
  }
  return -1;
}

}  // namespace ui_tool
