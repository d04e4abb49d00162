/*
 * Shows the registered channels in a list window and builds a menu of the OSIS interfaces. The
 * list is given only an item count: a timer has the row records filled again and the list
 * refreshed, and the list asks through notifications for the text and icon of a cell, which
 * DisplayInfo reads from those records. StatusWindow links these paths. It is set on creation,
 * checked before a refresh touches the list, and cleared when the dialog is destroyed.
 */
#include "core/channels/conn_status_window.h"

#include <string>

#include "core/channels/channel_registry.h"
#include "core/util/text_copy.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_view.h"
#include "platform/ui/menu.h"
#include "platform/ui/messages.h"
#include "platform/ui/templates.h"
#include "platform/ui/timers.h"
#include "platform/ui/window.h"

namespace skx {
namespace {

ui::Window* StatusWindow = nullptr;
ui::Menu* OsisInterfacesMenu = nullptr;

// Indexed by rowIcon, so the order must follow the CONN_ICON values 0, 1 and 2.
constexpr int kRowIcons[] = {271, 284, 331};  // link down, link up, empty row
constexpr int kLabelEditMax = 30;

void InitStatusList(ui::Window* dialog) {
  ui::Window* list = ui::GetItem(dialog, CONN_STATUS_LIST_ID);
  ui::ListViewSetOptions(list, ui::kStyleNoHeader, true);
  ui::ListViewSetImages(list, kRowIcons, 3);
  ui::ListViewInsertColumn(list, 0, "Name", 120);
  ui::ListViewInsertColumn(list, 1, "IP address", 120);
  ui::ListViewInsertColumn(list, 2, "Server", 60);
  ui::ListViewInsertColumn(list, 3, "Port", 60);
  ui::ListViewSetItemCount(list, CHANNEL_REGISTRY_SLOTS);
  // The rows start out empty; the first tick of the timer set below fills them unless a refresh
  // came sooner.
  FillConnStatusRows(true);
  ui::SetTimer(dialog, CONN_STATUS_TIMER_ID, CONN_STATUS_REFRESH_MS);
  ui::RedrawWindow(dialog);
}

// Answers the list's request for one cell. Only column 0 has an image, and a column beyond 3 gets
// an empty text. The list's own buffer receives the text, cut to textMax.
intptr_t DisplayInfo(ui::ListViewDisplayInfo* info) {
  const ConnStatusRow* row = ConnStatusRowAt(static_cast<int>(info->itemData));
  if (row == nullptr) return 0;
  const char* text = "";
  switch (info->subItem) {
    case 0:
      text = row->rowName;
      if (info->wantImage) info->image = row->rowIcon;
      break;
    case 1:
      text = row->rowAddress;
      break;
    case 2:
      text = row->rowRole;
      break;
    case 3:
      text = row->rowPort;
      break;
    default:
      break;
  }
  if (info->wantText && info->text != nullptr && info->textMax > 0) {
    CopyText(info->text, static_cast<size_t>(info->textMax), text);
  }
  return 1;
}

intptr_t EndLabelEdit(const ui::ListViewLabelEdit* edit) {
  // An edit that was cancelled brings no text; the row then keeps its name.
  if (edit->item == -1 || edit->text == nullptr) return 0;
  ConnStatusRow* row = ConnStatusRowAt(edit->item);
  if (row == nullptr) return 0;
  CopyTextN(row->rowName, sizeof row->rowName, edit->text, kLabelEditMax);
  return 1;
}

}  // namespace

int OpenConnStatusWindow(ui::Window* mainWindow) {
  if (StatusWindow != nullptr) return 0;
  // StatusWindow is assigned only when creation returns. An init message handled during creation
  // still finds it null, so InitStatusList has to use the dialog it is handed.
  StatusWindow = ui::CreateDialogWindow("CONNSTATUS_DLG", mainWindow, ConnStatusDialogProc);
  if (StatusWindow == nullptr) return 0;
  ui::MoveWindow(StatusWindow, 0, 130, 400, 200);
  if (mainWindow != nullptr) ui::MoveWindow(mainWindow, 0, 100, 475, 390);
  return 0;
}

ui::Window* ConnStatusWindow() { return StatusWindow; }

int RefreshConnStatus() {
  FillConnStatusRows(false);
  if (StatusWindow != nullptr) {
    ui::ListViewRefresh(ui::GetItem(StatusWindow, CONN_STATUS_LIST_ID));
  }
  return 0;
}

intptr_t ConnStatusDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                              intptr_t lParam) {
  switch (message) {
    case ui::kMsgInitDialog:
      InitStatusList(dialog);
      return 1;
    case ui::kMsgDestroy:
      // Destroyed with its owner: a later refresh or open must not reach it.
      if (dialog == StatusWindow) StatusWindow = nullptr;
      return 0;
    case ui::kMsgTimer:
      if (static_cast<int>(wParam) != CONN_STATUS_TIMER_ID) return 0;
      RefreshConnStatus();
      return 1;
    case ui::kMsgNotify: {
      // A notification record begins with this common header, so the id and code are checked
      // before lParam is cast to a larger type.
      auto* header = reinterpret_cast<ui::NotifyHeader*>(lParam);
      if (header == nullptr || header->id != CONN_STATUS_LIST_ID) return 0;
      if (header->code == ui::kListViewGetDispInfo) {
        return DisplayInfo(reinterpret_cast<ui::ListViewDisplayInfo*>(lParam));
      }
      if (header->code == ui::kListViewEndLabelEdit) {
        return EndLabelEdit(reinterpret_cast<ui::ListViewLabelEdit*>(lParam));
      }
      return 0;
    }
    case ui::kMsgSize: {
      // The list is sized from the outer rectangle, frame and title included: a window of 400 by
      // 200 gets a list of 392 by 176.
      const ui::Rect outer = ui::GetWindowRect(dialog);
      ui::MoveWindow(ui::GetItem(dialog, CONN_STATUS_LIST_ID), 1, 1, outer.Width() - 8,
                     outer.Height() - 24);
      return 1;
    }
    case ui::kMsgCommand: {
      const int id = ui::CommandId(wParam);
      if (id == ui::kIdOk || id == ui::kIdCancel || ui::CommandCode(wParam) == 2) {
        ui::KillTimer(dialog, CONN_STATUS_TIMER_ID);
        ui::EndDialog(dialog, id);
        return 1;
      }
      return 0;
    }
    default:
      return 0;
  }
}

void SetOsisInterfacesMenu(ui::Menu* menu) { OsisInterfacesMenu = menu; }

void BuildOsisInterfacesMenu(bool clearOnly) {
  if (OsisInterfacesMenu == nullptr) return;
  // Deletes from the highest position down, because a deletion moves the items behind it forward;
  // counting upwards would skip every second one.
  for (int position = 19; position >= 0; --position) {
    ui::DeleteMenuItem(OsisInterfacesMenu, position, ui::By::Position);
  }
  if (clearOnly) return;
  for (int slot = 0; slot < CHANNEL_REGISTRY_SLOTS; ++slot) {
    const Channel* channel = RegisteredOsisChannel(slot);
    if (channel == nullptr) continue;
    std::string text =
        std::string(channel->alias) + (channel->osisPrivate == 1 ? " (private)" : " (public)");
    if (text.size() > 127) text.resize(127);
    // The command number carries the registry slot, not the place in the menu: slot 3 gives 52003
    // even when slots before it are empty.
    ui::InsertMenuItem(OsisInterfacesMenu, 5, OSIS_INTERFACE_COMMAND + slot, text);
  }
}

}  // namespace skx
