/*
 * Lets ui code run under GoogleTest with nobody at the screen. The constructor starts the ui on a
 * fake clock and installs hooks that answer message boxes, dialogs, choosers and popup menus from
 * queues, which the Expect methods and OnDialog fill. Queues are used first in, first out, so an
 * expectation must be added before the code that needs it runs. A request with no entry fails the
 * test, yet still gets an answer so that the code can go on. Entries left over fail in the
 * destructor.
 */
#include "platform/uitest/driver.h"

#include <gtest/gtest.h>

#include "platform/os/cp1252.h"
#include "platform/ui/app.h"
#include "platform/ui/dialog.h"
#include "platform/ui/test_hooks.h"
#include "platform/ui/timers.h"
#include "platform/ui/window.h"
#include "platform/ui/window_impl.h"

namespace skx::ui::testing {

UiDriver::UiDriver() : actions_([](const std::string& fault) { ADD_FAILURE() << fault; }) {
  StartUiDefault();
  UseFakeClock(true);
  SetBoxAnswerer([this](const BoxRequest& box) {
    // Recorded before matching, so the list also holds boxes that nobody expected.
    boxes_.push_back(box);
    if (expectedBoxes_.empty()) {
      ADD_FAILURE() << "unexpected message box \"" << os::Cp1252ToUtf8(box.caption)
                    << "\": " << os::Cp1252ToUtf8(box.text);
      return DefaultBoxAnswer(box.flags);
    }
    // Copied, because pop_front destroys the element that front refers to.
    ExpectedBox e = expectedBoxes_.front();
    expectedBoxes_.pop_front();
    EXPECT_NE(box.text.find(e.textPart), std::string::npos)
        << "box text \"" << os::Cp1252ToUtf8(box.text) << "\" lacks \"" << e.textPart << "\"";
    // An empty caption accepts any, while a given one must match exactly. The text needs only to
    // contain its part. A mismatch fails the test but still returns the planned answer.
    if (!e.caption.empty()) {
      EXPECT_EQ(box.caption, e.caption);
    }
    return e.answer;
  });
  SetDialogOpenedHook([this](Window* d) {
    auto it = scripts_.find(WindowTemplateName(d));
    if (it != scripts_.end() && !it->second.empty()) {
      // Taken off the queue before it runs, so a script that opens another dialog of the same
      // template gets the next entry and not itself again.
      auto script = std::move(it->second.front());
      it->second.pop_front();
      script(d);
      // A modal dialog its script left open would hang the test: once what
      // the script queued has run, it fails and is cancelled.
      // The serial tells this dialog from a later one at the same address.
      if (IsModal(d)) {
        std::string name = WindowTemplateName(d);
        const uint64_t serial = WindowSerial(d);
        RunOnUiThread(
            [d, name, serial] {
              if (IsWindowWithSerial(d, serial) && IsModal(d)) {
                ADD_FAILURE() << "modal dialog " << name << " still open after its script";
                EndDialog(d, kIdCancel);
              }
            },
            false);
      }
      return;
    }
    // A modeless dialog may open without a script. A modal one would wait for input that does not
    // come, so it is cancelled.
    if (IsModal(d)) {
      ADD_FAILURE() << "unexpected modal dialog " << WindowTemplateName(d);
      EndDialog(d, kIdCancel);
    }
  });
  ChooserService s;
  s.file = [this](const FileRequest& r, std::string* path) {
    fileRequests_.push_back(r);
    if (files_.empty()) {
      ADD_FAILURE() << "unexpected file chooser \"" << os::Cp1252ToUtf8(r.title) << "\"";
      return false;
    }
    std::string p = files_.front();
    files_.pop_front();
    // An empty path plays the user who cancels: the chooser returns false without failing the
    // test. The folder chooser does the same.
    if (p.empty()) return false;
    *path = p;
    return true;
  };
  s.folder = [this](const FolderRequest& r, std::string* path) {
    folderRequests_.push_back(r);
    if (folders_.empty()) {
      ADD_FAILURE() << "unexpected folder chooser \"" << os::Cp1252ToUtf8(r.title) << "\"";
      return false;
    }
    std::string p = folders_.front();
    folders_.pop_front();
    if (p.empty()) return false;
    *path = p;
    return true;
  };
  s.printer = [this](Window*, PrintChoice* choice) {
    if (printers_.empty()) {
      ADD_FAILURE() << "unexpected print dialog";
      return false;
    }
    auto p = printers_.front();
    printers_.pop_front();
    // The choice is written only on acceptance, so a cancelled dialog leaves the caller's values
    // as they were.
    if (p.first) *choice = p.second;
    return p.first;
  };
  SetChooserService(std::move(s));
  SetPopupMenuHook([this](Menu*, Window*) {
    if (popups_.empty()) {
      ADD_FAILURE() << "unexpected popup menu";
      return 0;
    }
    // The queued command is returned without checking that the menu offers it.
    int c = popups_.front();
    popups_.pop_front();
    return c;
  });
}

UiDriver::~UiDriver() {
  for (const ExpectedBox& e : expectedBoxes_)
    ADD_FAILURE() << "expected box \"" << e.textPart << "\" was not shown";
  for (auto& [name, list] : scripts_)
    if (!list.empty()) ADD_FAILURE() << "expected dialog " << name << " did not open";
  if (!files_.empty()) ADD_FAILURE() << "expected file chooser did not open";
  if (!folders_.empty()) ADD_FAILURE() << "expected folder chooser did not open";
  if (!printers_.empty()) ADD_FAILURE() << "expected print dialog did not open";
  if (!popups_.empty()) ADD_FAILURE() << "expected popup menu did not open";
  // Destroying a window can take later ones in this list with it, so each is checked first. The
  // hooks capture this object and are removed only after the pump, so that anything opened during
  // the teardown is still answered.
  for (Window* w : LiveWindows())
    if (IsWindow(w)) DestroyWindow(w);
  ProcessPendingMessages();
  SetBoxAnswerer(nullptr);
  SetDialogOpenedHook(nullptr);
  SetChooserService({});
  SetPopupMenuHook(nullptr);
  UseFakeClock(false);
}

void UiDriver::ExpectBox(std::string textPart, int answer, std::string caption) {
  // The order here follows the fields of ExpectedBox, not the parameters.
  expectedBoxes_.push_back({std::move(textPart), std::move(caption), answer});
}

void UiDriver::OnDialog(std::string name, std::function<void(Window*)> script) {
  scripts_[std::move(name)].push_back(std::move(script));
}

void UiDriver::ExpectFile(std::string path) { files_.push_back(std::move(path)); }
void UiDriver::ExpectFolder(std::string path) { folders_.push_back(std::move(path)); }
void UiDriver::ExpectPrinter(bool ok, PrintChoice choice) { printers_.emplace_back(ok, choice); }
void UiDriver::ExpectPopup(int command) { popups_.push_back(command); }

void UiDriver::Advance(int milliseconds) { AdvanceFakeClock(milliseconds); }

}  // namespace skx::ui::testing
