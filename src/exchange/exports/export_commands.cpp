/*
 * Runs the dialogs of the export menu and passes the choices to WriteExport. A command first lets
 * the user select rows where the kind needs them, then asks for the file, and only then creates
 * the shared document XMLDom1, so a cancelled dialog leaves that document alone. The event,
 * category and segment commands also put the selected ids into the competition block; the archive
 * command puts back the ids it found there.
 */
#include "exchange/exports/export_commands.h"

#include <cstring>
#include <string>

#include "core/block/competition_block.h"
#include "core/file_dialogs/dialog_folders.h"
#include "core/file_dialogs/file_choosers.h"
#include "core/log/log.h"
#include "core/winhelp/window_helpers.h"
#include "core/xml/xml_global_docs.h"
#include "exchange/exports/export_files.h"
#include "exchange/exports/master_export.h"
#include "scoring/segment/segment_load.h"
#include "setup/selection/select_dialogs.h"

namespace skx::exchange {

namespace {

// One key for all the commands here, so they share the same remembered folder.
constexpr const char* kExportPurpose = "XMLExport";
constexpr int kDialogOk = 1;

// The save dialog preset with the default name; false when cancelled.
bool ChooseExportFile(ui::Window* owner, const char* defaultName, std::string& path) {
  // The buffer works both ways: it goes in with the default name and comes back with the chosen
  // path. Starting from an empty string, strncat cuts a name that is too long and still ends it
  // with a zero.
  char chosen[skx::CHOOSER_PATH_SIZE] = "";
  std::strncat(chosen, defaultName, sizeof(chosen) - 1);
  if (skx::ChooseSaveFile(owner, {{"XML file (*.xml)", "*.xml"}},
                          skx::ReadDialogFolder(kExportPurpose).c_str(), chosen, "xml") != 1) {
    return false;
  }
  // Stored after the confirmation only, so cancelling keeps the folder of the previous export.
  skx::WriteDialogFolder(kExportPurpose, chosen);
  path = chosen;
  return true;
}

int32_t WriteChosen(ui::Window* owner, ExportKind kind, const ExportTarget& target,
                    const char* defaultName) {
  std::string path;
  if (!ChooseExportFile(owner, defaultName, path)) return -1;
  if (xml::CreateXmlDom1() != 0) return -1;
  std::string reason;
  // The reason text ends here; WriteExport has already logged it when the file could not be saved.
  return WriteExport(*xml::XMLDom1, kind, target, path, reason);
}

ExportTarget CurrentTarget() {
  return {block::Live->LoadedEventId, block::Live->LoadedCategoryId, block::Live->LoadedSegmentId};
}

// Sets the three ids and loads nothing; the records in the block stay as they are until a segment
// is loaded.
void MakeCurrent(const ExportTarget& target) {
  block::Live->LoadedEventId = target.eventId;
  block::Live->LoadedCategoryId = target.categoryId;
  block::Live->LoadedSegmentId = target.segmentId;
}

// The master-data commands show the wait cursor while the list is built
// (the verification rules do not).
int32_t WriteMasterList(ui::Window* owner, ExportKind kind, const char* defaultName,
                        bool busyCursor) {
  std::string path;
  if (!ChooseExportFile(owner, defaultName, path)) return -1;
  if (xml::CreateXmlDom1() != 0) return -1;
  // No return may come between this and EndBusyCursor, or the wait cursor would stay on.
  if (busyCursor) BeginBusyCursor();
  std::string reason;
  const int32_t result = WriteExport(*xml::XMLDom1, kind, {}, path, reason);
  if (busyCursor) EndBusyCursor();
  return result;
}

}  // namespace

int32_t ExportEventToXml(ui::Window* owner) {
  ExportTarget target = CurrentTarget();
  if (setup::SelectEvent(&target.eventId, nullptr) != kDialogOk) return -1;
  // Done before the file is asked for, so the selected event remains current even when the save
  // dialog is cancelled. The category and segment commands do the same.
  MakeCurrent(target);
  return WriteChosen(owner, ExportKind::kEvent, target, "");
}

int32_t ExportCategoryToXml(ui::Window* owner) {
  ExportTarget target = CurrentTarget();
  if (setup::SelectCategory(&target.eventId, &target.categoryId, nullptr) != kDialogOk) return -1;
  MakeCurrent(target);
  return WriteChosen(owner, ExportKind::kCategory, target, "");
}

int32_t ExportSegmentToXml(ui::Window* owner) {
  ExportTarget target = CurrentTarget();
  if (setup::SelectSegment(&target.eventId, &target.categoryId, &target.segmentId, nullptr) !=
      kDialogOk) {
    return -1;
  }
  MakeCurrent(target);
  return WriteChosen(owner, ExportKind::kSegment, target, "");
}

int32_t ExportPersonsToXml(ui::Window* owner, char kind) {
  // Teams are the starting value: the letter for teams has no case below, and an unknown letter
  // also ends there.
  ExportKind exportKind = ExportKind::kTeams;
  switch (kind) {
    case PERSONS_ATHLETES:
      exportKind = ExportKind::kAthletes;
      break;
    case PERSONS_OFFICIALS:
      exportKind = ExportKind::kOfficials;
      break;
    case PERSONS_CLUBS:
      exportKind = ExportKind::kClubs;
      break;
    case PERSONS_COUPLES:
      exportKind = ExportKind::kCouples;
      break;
    default:
      break;
  }
  return WriteMasterList(owner, exportKind, "", true);
}

int32_t ExportNationsToXml(ui::Window* owner) {
  return WriteMasterList(owner, ExportKind::kNations, "nat.xml", true);
}

int32_t ExportElementListToXml(ui::Window* owner) {
  return WriteMasterList(owner, ExportKind::kElements, "elm.xml", true);
}

int32_t ExportVerificationRules(ui::Window* owner) {
  return WriteMasterList(owner, ExportKind::kRules, "verif.xml", false);
}

int32_t ExportSkatingArchive(ui::Window* owner) {
  // The archive export loads segments of the chosen category into the block, so the ids in use
  // before are kept for the reload at the end. The dialogs' early returns need no such step, since
  // nothing has been loaded by then.
  const ExportTarget remembered = CurrentTarget();
  ExportTarget target = remembered;
  if (setup::SelectCategory(&target.eventId, &target.categoryId, nullptr) != kDialogOk) return -1;
  std::string path;
  if (!ChooseExportFile(owner, "", path)) return -1;
  if (xml::CreateXmlDom1() != 0) return -1;
  BeginBusyCursor();
  std::string reason;
  (void)WriteExport(*xml::XMLDom1, ExportKind::kArchive, target, path, reason);
  // The ids go back before the reload, and the choice made for the archive does not become the
  // current one.
  MakeCurrent(remembered);
  EndBusyCursor();
  return scoring::LoadSegment(remembered.eventId, remembered.categoryId, remembered.segmentId) == 0
             ? 0
             : -1;
}

}  // namespace skx::exchange
