#include "feeds/odf_feed/odf_page.h"

#include <string>

#include "core/store/records.h"
#include "core/util/text_copy.h"
#include "feeds/odf/odf_settings.h"
#include "feeds/odf_feed/odf_feed.h"
#include "outputs/session_pages/session_pages.h"
#include "platform/ui/controls.h"

namespace skx::feeds {

namespace {

constexpr int kFolder = 9193;
constexpr int kFeedFlag = 9196;
constexpr int kLogicalDateHour = 9197;

void SetOdfSettingsToPage(ui::Window* page) {
  const OdfSettings& settings = CurrentOdfSettings();
  ui::SetItemText(page, kFolder, settings.filePath.folder);
  ui::SetItemText(page, kFeedFlag, settings.feedFlag);
  ui::SetItemInt(page, kLogicalDateHour, settings.logicalDateHour, true);
}

void GetOdfSettingsFromPage(ui::Window* page) {
  OdfSettings& settings = CurrentOdfSettings();
  // Kept whole: a name longer than the setting holds is refused when it is
  // read, never cut into another folder's.
  (void)TakeFolderField(&settings.filePath, ui::GetItemText(page, kFolder));
  settings.feedFlag = ui::GetItemText(page, kFeedFlag).substr(0, 7);
  settings.logicalDateHour = ui::GetItemInt(page, kLogicalDateHour, nullptr, true);
}

// The feed's configuration code: it has no builder, so nothing is sent.
void SendOdfConfiguration() {
  store::OouRecord configuration{};
  CopyText(configuration.OOU_ORISID, "ODF_CONF");
  (void)SendOdfMessage(configuration, ODF_SETTINGS_MODE);
}

}  // namespace

void RegisterOdfSettingsPage() {
  ReadOdfSettings();
  outputs::SessionPage page;
  page.caption = "ODF";
  page.templateName = "SMNG_ODF";
  page.dialogId = ODF_PAGE_DIALOG;
  page.first = [](int, int) {};
  page.second = [](int, int) {};
  page.proc = OdfSettingsPageProc;
  outputs::AddSessionPage(std::move(page));
  SendOdfConfiguration();
}

intptr_t OdfSettingsPageProc(ui::Window* page, unsigned message, uintptr_t wParam, intptr_t) {
  if (message == ui::kMsgInitDialog) {
    SetOdfSettingsToPage(page);
    TellUnusableFolder(CurrentOdfSettings().filePath);
    return 1;
  }
  if (message == ui::kMsgCommand) {
    // Only OK itself, with no notification code.
    if (wParam == static_cast<uintptr_t>(ui::kIdOk)) {
      GetOdfSettingsFromPage(page);
      (void)WriteOdfSettings();
      SendOdfConfiguration();
    }
    return 1;
  }
  return message == ui::kMsgDestroy ? 1 : 0;
}

}  // namespace skx::feeds
