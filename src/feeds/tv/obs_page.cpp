/*
 * Connects the "TV" page with the settings held in memory. Registration loads them from the INI
 * file before the page is added; when the dialog opens they are copied into its controls, and OK
 * copies them back, saves them and sends the configuration message. The page keeps no state of its
 * own, so everything passes through CurrentObsSettings.
 */
#include "feeds/tv/obs_page.h"

#include "core/store/records.h"
#include "core/util/text_copy.h"
#include "feeds/tv/obs_settings.h"
#include "feeds/tv/obs_writer.h"
#include "outputs/output_defs/feed_contract.h"
#include "outputs/session_pages/session_pages.h"
#include "platform/ui/controls.h"

namespace skx::feeds {

namespace {

// Control numbers within the page's dialog; the functions that fill and read the page share them,
// so each setting returns from the control it was shown in.
constexpr int kFirstFolder = 9180;
constexpr int kSecondFolder = 9178;
constexpr int kSessionName = 9182;
constexpr int kSessionNumber = 9189;
constexpr int kSessionDate = 9188;

// Cuts a longer text to limit bytes without telling the user.
std::string Text(ui::Window* page, int id, size_t limit) {
  std::string text = ui::GetItemText(page, id);
  if (text.size() > limit) text.resize(limit);
  return text;
}

void SetObsSettingsToPage(ui::Window* page) {
  const ObsSettings& settings = CurrentObsSettings();
  ui::SetItemText(page, kFirstFolder, settings.firstFolder.folder);
  ui::SetItemText(page, kSecondFolder, settings.secondFolder.folder);
  ui::SetItemText(page, kSessionName, settings.sessionName);
  ui::SetItemInt(page, kSessionNumber, settings.sessionNumber, true);
  const SessionDate& date = settings.sessionDate;
  (void)ui::SetDatePickerDate(page, kSessionDate, date.year, date.month, date.day);
}

void GetObsSettingsFromPage(ui::Window* page) {
  ObsSettings& settings = CurrentObsSettings();
  // Folders are kept whole: a name longer than the setting holds is refused
  // when it is read, never cut into another folder's.
  (void)TakeFolderField(&settings.firstFolder, ui::GetItemText(page, kFirstFolder));
  (void)TakeFolderField(&settings.secondFolder, ui::GetItemText(page, kSecondFolder));
  // The same limit as kNameLimit in obs_settings.cpp, which cuts the name when it is read; the two
  // belong together.
  settings.sessionName = Text(page, kSessionName, 100);
  settings.sessionNumber = ui::GetItemInt(page, kSessionNumber, nullptr, true);
  SessionDate& date = settings.sessionDate;
  (void)ui::GetDatePickerDate(page, kSessionDate, &date.year, &date.month, &date.day);
}

}  // namespace

void RegisterObsSettingsPage() {
  ReadObsSettings();
  outputs::SessionPage page;
  page.caption = "TV";
  page.templateName = "SMNG_TV";
  page.dialogId = TV_PAGE_DIALOG;
  // The page needs no work in these two callbacks, so both do nothing.
  page.first = [](int, int) {};
  page.second = [](int, int) {};
  page.proc = ObsSettingsPageProc;
  outputs::AddSessionPage(std::move(page));
}

intptr_t ObsSettingsPageProc(ui::Window* page, unsigned message, uintptr_t wParam, intptr_t) {
  if (message == ui::kMsgInitDialog) {
    SetObsSettingsToPage(page);
    // The user is told about each folder separately, after the controls have been filled.
    TellUnusableFolder(CurrentObsSettings().firstFolder);
    TellUnusableFolder(CurrentObsSettings().secondFolder);
    return 1;
  }
  if (message == ui::kMsgCommand && ui::CommandId(wParam) == ui::kIdOk) {
    // The order matters: WriteObsSettings saves what is in memory, so the controls are read first,
    // and the message goes out once the new values are in place.
    GetObsSettingsFromPage(page);
    WriteObsSettings();
    store::OouRecord configuration{};
    CopyText(configuration.OOU_ORISID, "FSCFG");
    (void)SendObsMessage(configuration, outputs::FEED_DISTRIBUTE);
    return 1;
  }
  // Everything else, including commands other than OK, is reported as not handled.
  return 0;
}

}  // namespace skx::feeds
