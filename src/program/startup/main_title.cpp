/*
 * Composes the main window's title from the version, the two names passed in and the instance
 * switches, and sets it on MainWindow.
 */
#include "program/startup/main_title.h"

#include "core/settings/settings.h"
#include "platform/ui/window.h"
#include "program/startup/main_window.h"

namespace skx {

std::string MainTitleText(const char* eventShortName, const char* dataFolderName) {
  std::string title = std::string("QEVSkorix ") + ProductVersionText + " - " +
                      (dataFolderName ? dataFolderName : "") + " - " +
                      (eventShortName ? eventShortName : "");
  // Kept apart from the title so that their length can be reserved: both marks take 9 + 13 = 22
  // characters, which leaves 233 for the rest.
  std::string marks;
  if (IsBackupInstance) marks += " - Backup";
  if (IsStandAlone) marks += " - StandAlone";
  // The instance marks tell two windows of the program apart; they stay.
  if (title.size() + marks.size() > MAIN_TITLE_MAX) title.resize(MAIN_TITLE_MAX - marks.size());
  return title + marks;
}

void UpdateMainTitle(const char* eventShortName, const char* dataFolderName) {
  ui::SetWindowText(MainWindow, MainTitleText(eventShortName, dataFolderName));
}

}  // namespace skx
