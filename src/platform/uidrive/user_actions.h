// What a user does to the windows of the ui layer, and what a user reads
// off them, addressed by (window, control id). Shared by the test driver and
// the script tool: each reports what went wrong through the reporter it was
// given, so the same actions fail a test or end a script.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/messages.h"

class QString;

namespace skx::ui::drive {

struct Colors {
  uint32_t text = 0;
  uint32_t back = 0;
};

// A command of a window's menu: whether it is there, can be chosen (neither
// it nor a popup above it greyed) and is checked.
struct MenuState {
  bool found = false;
  bool usable = false;
  bool checked = false;
};

// Receives one line saying what could not be done.
using FaultReporter = std::function<void(const std::string& fault)>;

class UserActions {
 public:
  explicit UserActions(FaultReporter report) : report_(std::move(report)) {}

  // The user's actions. Each reports a fault and returns false when the
  // control is missing, hidden or disabled, and handles what they posted
  // before returning.
  bool Click(Window* dialog, int id);
  bool Type(Window* dialog, int id, std::string_view text);  // key by key, through key filters
  // The same with UTF-8 text, as a keyboard gives letters the program's
  // code page lacks too.
  bool TypeUtf8(Window* dialog, int id, std::string_view utf8);
  // Selects the whole text first, as a user does before typing over it.
  bool Replace(Window* dialog, int id, std::string_view text);
  bool ReplaceUtf8(Window* dialog, int id, std::string_view utf8);
  bool Key(Window* dialog, int id, int key, bool shift = false);
  bool Focus(Window* dialog, int id);
  bool SelectIndex(Window* dialog, int id, int index);     // list box, combo, list view, tab
  bool SelectData(Window* dialog, int id, intptr_t data);  // list box, combo
  bool SelectText(Window* dialog, int id, std::string_view text);  // list box, combo: exact
  bool DoubleClick(Window* dialog, int id, int index);             // list box, list view row
  bool ClickColumnHeader(Window* dialog, int id, int column);      // list view
  bool DropDown(Window* dialog, int id);                           // combo: opens and closes
  bool ContextMenu(Window* dialog, int id);                        // right click on a control
  bool ChooseMenu(Window* window, int command);                    // from the window's menu bar
  // A command the window handles although its menu does not offer it.
  bool SendUnlistedCommand(Window* window, int command);
  bool Close(Window* window);  // the close box
  bool Resize(Window* window, int width, int height);
  bool EditLabel(Window* dialog, int id, int row, std::string_view text);  // list view col 0

  // Reading what the user sees. A missing control reports a fault where
  // the answer would otherwise be ambiguous (texts, cells, counts).
  std::string Text(Window* dialog, int id);
  // The text as the window shows it, UTF-8: an edit's as it was typed, a
  // letter the program's texts lack too (the program reads it as Text
  // gives it); any other control's as the program set it.
  std::string ShownText(Window* dialog, int id);
  bool Enabled(Window* dialog, int id);
  bool Visible(Window* dialog, int id);
  int Checked(Window* dialog, int id);  // 0, 1, 2 (indeterminate)
  Colors ColorsOf(Window* dialog, int id);
  // List view cells; list box and combo items (column 0).
  std::string Cell(Window* dialog, int id, int row, int column);
  int RowCount(Window* dialog, int id);  // -1 when the control has no rows
  // Whether the control shows its whole text: a button's caption within its
  // width; a static text's line within its width; a list view's column
  // header (row -1) or cell within the column.
  bool ShowsWholeText(Window* dialog, int id, int row = -1, int column = 0);
  bool Focused(Window* dialog, int id);
  MenuState MenuStateOf(Window* window, int command);

  // Handles everything queued (posted messages, deferred deletes).
  void Pump();
  // Shows the window if needed and saves it as PNG to path (program text);
  // false when it fails.
  bool Screenshot(Window* window, const std::string& path);

  // "TEMPLATE control ID", or "window control ID" for windows without one.
  static std::string Describe(Window* dialog, int id);

 private:
  Window* Reachable(Window* dialog, int id);
  Window* Existing(Window* dialog, int id);
  bool Fault(const std::string& fault);

  bool TypeKeys(Window* dialog, int id, const QString& text);
  bool ReplaceKeys(Window* dialog, int id, const QString& text);

  FaultReporter report_;
};

}  // namespace skx::ui::drive
