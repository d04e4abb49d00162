// The test driver of the ui layer: drives dialogs offscreen as a user
// would, answers message boxes, choosers and popup menus from a script,
// runs timers on a fake clock and grabs PNGs. A box, modal dialog, chooser
// or popup menu that the test did not expect fails the test.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/choosers.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/uidrive/user_actions.h"

namespace skx::ui::testing {

using drive::Colors;

class UiDriver {
 public:
  // Starts the ui (offscreen in tests), switches timers to the fake clock,
  // installs the scripted answers.
  UiDriver();
  // Fails for expectations nobody met, destroys every window left, and
  // restores the real boxes and clock.
  ~UiDriver();
  UiDriver(const UiDriver&) = delete;
  UiDriver& operator=(const UiDriver&) = delete;

  // Boxes are answered in order of expectation; textPart must occur in the
  // text, a non-empty caption must equal the caption.
  void ExpectBox(std::string textPart, int answer, std::string caption = "");
  const std::vector<BoxRequest>& Boxes() const { return boxes_; }

  // The script runs when a modal (or modeless) dialog of that template has
  // opened; for a modal dialog it runs inside the dialog's loop and must end it.
  void OnDialog(std::string templateName, std::function<void(Window* dialog)> script);

  // Choosers: the next request gets this answer (empty path: cancelled).
  void ExpectFile(std::string path);
  void ExpectFolder(std::string path);
  void ExpectPrinter(bool ok, PrintChoice choice = {});
  const std::vector<FileRequest>& FileRequests() const { return fileRequests_; }
  const std::vector<FolderRequest>& FolderRequests() const { return folderRequests_; }
  // Popup menus: the next TrackPopupMenu chooses this command (0: none).
  void ExpectPopup(int command);

  // The user's actions (see platform/uidrive): each fails the test when the
  // control is missing, hidden or disabled, and handles what they posted
  // before returning.
  void Click(Window* dialog, int id) { actions_.Click(dialog, id); }
  void Type(Window* dialog, int id, std::string_view text) { actions_.Type(dialog, id, text); }
  void TypeUtf8(Window* dialog, int id, std::string_view utf8) {
    actions_.TypeUtf8(dialog, id, utf8);
  }
  void Key(Window* dialog, int id, int key, bool shift = false) {
    actions_.Key(dialog, id, key, shift);
  }
  void Focus(Window* dialog, int id) { actions_.Focus(dialog, id); }
  void SelectIndex(Window* dialog, int id, int index) { actions_.SelectIndex(dialog, id, index); }
  void SelectData(Window* dialog, int id, intptr_t data) { actions_.SelectData(dialog, id, data); }
  void DoubleClick(Window* dialog, int id, int index) { actions_.DoubleClick(dialog, id, index); }
  void ClickColumnHeader(Window* dialog, int id, int column) {
    actions_.ClickColumnHeader(dialog, id, column);
  }
  void DropDown(Window* dialog, int id) { actions_.DropDown(dialog, id); }
  void ContextMenu(Window* dialog, int id) { actions_.ContextMenu(dialog, id); }
  void ChooseMenu(Window* window, int command) { actions_.ChooseMenu(window, command); }
  void Close(Window* window) { actions_.Close(window); }
  void Resize(Window* window, int width, int height) { actions_.Resize(window, width, height); }
  void EditLabel(Window* dialog, int id, int row, std::string_view text) {
    actions_.EditLabel(dialog, id, row, text);
  }

  // Reading what the user sees.
  std::string Text(Window* dialog, int id) { return actions_.Text(dialog, id); }
  bool Enabled(Window* dialog, int id) { return actions_.Enabled(dialog, id); }
  bool Visible(Window* dialog, int id) { return actions_.Visible(dialog, id); }
  int Checked(Window* dialog, int id) { return actions_.Checked(dialog, id); }
  Colors ColorsOf(Window* dialog, int id) { return actions_.ColorsOf(dialog, id); }
  std::string Cell(Window* dialog, int id, int row, int column) {
    return actions_.Cell(dialog, id, row, column);
  }
  bool Focused(Window* dialog, int id) { return actions_.Focused(dialog, id); }
  bool ShowsWholeText(Window* dialog, int id, int row = -1, int column = 0) {
    return actions_.ShowsWholeText(dialog, id, row, column);
  }

  // Moves the fake clock, firing due timers.
  void Advance(int milliseconds);
  // Handles everything queued (posted messages, deferred deletes).
  void Pump() { actions_.Pump(); }
  // Shows the window if needed and saves it as PNG; false when it fails.
  bool Screenshot(Window* window, const std::string& path) {
    return actions_.Screenshot(window, path);
  }

 private:
  drive::UserActions actions_;
  struct ExpectedBox {
    std::string textPart, caption;
    int answer;
  };
  std::deque<ExpectedBox> expectedBoxes_;
  std::vector<BoxRequest> boxes_;
  std::map<std::string, std::deque<std::function<void(Window*)>>> scripts_;
  std::deque<std::string> files_, folders_;
  std::deque<std::pair<bool, PrintChoice>> printers_;
  std::deque<int> popups_;
  std::vector<FileRequest> fileRequests_;
  std::vector<FolderRequest> folderRequests_;
};

}  // namespace skx::ui::testing
