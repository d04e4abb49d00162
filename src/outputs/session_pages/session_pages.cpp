/*
 * Runs the session manager window and the registry of its pages. Registered pages become tabs by
 * caption, and the text of the selected tab is the key that finds the page to create. One page is
 * open at a time; it is told OK or Cancel before it is destroyed. Manager and OpenPage are the
 * shared state, and the window procedure resets both when the window goes.
 */
#include "outputs/session_pages/session_pages.h"

#include <map>

#include "platform/ui/dialog.h"
#include "platform/ui/messaging.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/window.h"

namespace skx::outputs {

namespace {

// The static inside the function is built on first use, so pages can be registered even during
// static initialisation. The map's ordering by caption gives the tab order.
std::map<std::string, SessionPage>& Registry() {
  static std::map<std::string, SessionPage> pages;
  return pages;
}

ui::Window* Manager = nullptr;
ui::Window* OpenPage = nullptr;

void FitSessionPage(ui::Window* dialog) {
  if (OpenPage == nullptr) return;
  const ui::Rect area = ui::TabDisplayRect(dialog, SESSION_MANAGER_TABS);
  ui::MoveWindow(OpenPage, area.left, area.top, area.Width(), area.Height());
}

void CloseOpenPage(uintptr_t command) {
  if (OpenPage == nullptr) return;
  // The page's window may already be gone; then only the pointer is reset.
  if (ui::IsWindow(OpenPage)) {
    // The command goes out while the page still exists, so that it can read its controls and save
    // on OK.
    ui::SendMessage(OpenPage, ui::kMsgCommand, ui::MakeCommandParam(static_cast<int>(command), 0),
                    0);
    ui::DestroyWindow(OpenPage);
  }
  OpenPage = nullptr;
}

void OpenPageOf(ui::Window* dialog, const std::string& caption) {
  const auto found = Registry().find(caption);
  // An unknown caption leaves no page open, as the callers have closed the previous one.
  if (found == Registry().end()) return;
  ui::Window* tabs = ui::GetItem(dialog, SESSION_MANAGER_TABS);
  OpenPage = ui::CreateDialogWindow(found->second.templateName, tabs, found->second.proc);
  FitSessionPage(dialog);
}

}  // namespace

void AddSessionPage(SessionPage page) {
  // Copied before the call, because page is moved from in the same argument list.
  const std::string caption = page.caption;
  Registry().emplace(caption, std::move(page));
}

int CountSessionPages() { return static_cast<int>(Registry().size()); }

SessionPage GetSessionPageAt(int index) {
  auto it = Registry().begin();
  // Map iterators can only step, and nothing checks the index: one at or past the count is
  // undefined behaviour.
  std::advance(it, index);
  return it->second;
}

// Throws std::out_of_range for a caption that is not registered.
SessionPage GetSessionPage(const std::string& caption) { return Registry().at(caption); }

void ClearSessionPages() { Registry().clear(); }

ui::Window* OpenSessionPage() { return OpenPage; }

intptr_t SessionManagerProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                            intptr_t lParam) {
  switch (message) {
    case ui::kMsgInitDialog: {
      // ShowSessionManager also sends this message to a window already in use, so a page may still
      // be open on the old tabs.
      CloseOpenPage(ui::kIdCancel);
      ui::TabDeleteAll(dialog, SESSION_MANAGER_TABS);
      int index = 0;
      for (const auto& [caption, page] : Registry())
        ui::TabInsert(dialog, SESSION_MANAGER_TABS, index++, caption);
      if (index > 0) {
        ui::TabSetCurSel(dialog, SESSION_MANAGER_TABS, 0);
        OpenPageOf(dialog, ui::TabText(dialog, SESSION_MANAGER_TABS, 0));
      }
      ui::ShowWindow(dialog, true);
      return 1;
    }
    case ui::kMsgNotify: {
      const auto* header = reinterpret_cast<const ui::NotifyHeader*>(lParam);
      if (header == nullptr || header->id != SESSION_MANAGER_TABS ||
          header->code != ui::kTabSelChange)
        return 0;
      const int selected = ui::TabCurSel(dialog, SESSION_MANAGER_TABS);
      if (selected < 0) return 1;
      const std::string caption = ui::TabText(dialog, SESSION_MANAGER_TABS, selected);
      if (caption.empty()) return 1;
      CloseOpenPage(ui::kIdCancel);  // its unsaved edits are dropped
      OpenPageOf(dialog, caption);
      return 1;
    }
    case ui::kMsgCommand: {
      const int id = ui::CommandId(wParam);
      if (id != ui::kIdOk && id != ui::kIdCancel) return 0;
      // The button's id is passed on to the page, and it must arrive before the dialog ends.
      CloseOpenPage(static_cast<uintptr_t>(id));
      ui::EndDialog(dialog, id);
      return 1;
    }
    case ui::kMsgClose:
      CloseOpenPage(ui::kIdCancel);
      ui::EndDialog(dialog, ui::kIdCancel);
      return 1;
    case ui::kMsgDestroy:
      if (dialog == Manager) Manager = nullptr;
      // The page is a child of the tabs and goes with the dialog, so the pointer is dropped
      // without a command or a second destroy.
      OpenPage = nullptr;
      return 1;
    case ui::kMsgSize:
      return 1;
    default:
      return 0;
  }
}

ui::Window* ShowSessionManager(ui::Window* owner) {
  // IsWindow covers a pointer whose window no longer exists; a new one is then created.
  if (Manager != nullptr && ui::IsWindow(Manager)) {
    ui::SendMessage(Manager, ui::kMsgInitDialog, 0, 0);
    return Manager;
  }
  Manager = ui::CreateDialogWindow("SESSION_MANAGER", owner, SessionManagerProc);
  return Manager;
}

}  // namespace skx::outputs
