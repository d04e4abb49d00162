/*
 * Lets the operator load, type and confirm the judges' draw of one segment. ShowRandomJudgesDraw
 * has the segment chosen, reads its row into a copy and runs the dialog over that copy. Loading
 * from disk and OK change only the copy. The row goes back to the store when the dialog ends with
 * OK, so Cancel needs no undo.
 */
#include "setup/starting_order/judges_draw_dialog.h"

#include <memory>
#include <string>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/util/text_copy.h"
#include "core/util/text_ring.h"
#include "platform/os/ini.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "setup/selection/selection_state.h"
#include "setup/shell_links/shell_links.h"
#include "setup/starting_order/judges_draw_code.h"
#include "setup/starting_order/segment_choice.h"
#include "setup/starting_order/setting_paths.h"

namespace skx::setup {
namespace {

constexpr int kCaptionId = 2233;
constexpr int kSequenceNumberId = 2244;
constexpr int kSequenceTextId = 2246;
constexpr int kToolEventId = 8041;
constexpr int kManualEntryId = 4;
constexpr int kLoadFromDiskId = 6;
constexpr int kEditNumberId = 7;

constexpr size_t kEventNameChars = 80;
constexpr size_t kSequenceChars = 40;
constexpr size_t kTypedSequenceChars = 49;
constexpr const char* kToolDefault = "QEVVaultix.ini";
constexpr const char* kSaveDefault = "QEVSkorix.sav";
constexpr const char* kCaption = "Random draw";

// A path setting, as the key names it however long.
std::string PathSetting(const char* key, const char* configuredDefault, const char* localDefault) {
  // The INI value passes through SettingPath, which receives the setting's full name, such as
  // GENERAL.SAVEDESTINATION, and a local default to fall back on.
  const std::string configured = os::IniReadPath(IniFilePath, "GENERAL", key, configuredDefault);
  return SettingPath((std::string("GENERAL.") + key).c_str(), configured, localDefault);
}

std::string ToolFile() {
  return PathSetting("QEVVaultixSource", ".\\QEVVaultix.ini", kToolDefault);
}
std::string SaveFile() { return PathSetting("SAVEDESTINATION", kSaveDefault, kSaveDefault); }

// A missing key gives "Not Found!!", which the operator then sees both in the dialog and in the
// question before loading. The buffer has one place more than the 80 characters for the
// terminator.
std::string ToolEventName() {
  char name[kEventNameChars + 1];
  os::IniReadString(ToolFile(), "GENERAL", "EventName", "Not Found!!", name, sizeof name);
  return name;
}

// The sequence number field; what is no number (or too large) gives 0.
int16_t ReadSequenceNumber(ui::Window* dialog) {
  bool ok = false;
  const int32_t value = ui::GetItemInt(dialog, kSequenceNumberId, &ok, false);
  // Zero stands for every refused input: 32767 is taken, 32768 becomes 0.
  return ok && value >= 0 && value <= INT16_MAX ? static_cast<int16_t>(value) : 0;
}

// Overwrites the fields from the row copy, at the start and after a load, so text typed before a
// load is lost. The event name comes from the tool's file, not from the row.
void Fill(ui::Window* dialog, const store::ScpRecord& segment) {
  ui::SetItemText(dialog, kSequenceTextId, segment.SCP_CRYSEQ);
  ui::SetItemInt(dialog, kSequenceNumberId, segment.SCP_SSNO, false);
  ui::SetItemText(dialog, kCaptionId, SelectionCaption);
  ui::SetItemText(dialog, kToolEventId, ToolEventName());
}

// The draw of the segment in the save file; false with a box when it is no
// draw (a missing file or key reads as the empty draw 0.0.0.0).
bool ReadSavedDraw(ui::Window* dialog, int32_t segmentId, JudgesDrawNumbers* numbers) {
  const std::string file = SaveFile();
  const std::string key = RingFormat("SCP%d", static_cast<int>(segmentId));
  const std::string value = os::IniReadString(file, "RANDOMDATA", key, "0.0.0.0");
  std::string problem;
  if (ParseSavedJudgesDraw(value, numbers, &problem)) problem = JudgesDrawProblem(*numbers);
  if (problem.empty()) return true;
  const std::string text =
      "The draw of " + key + " in " + file + " is not valid: " + problem + ". Nothing was loaded.";
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Random draw: %s", text.c_str());
  ui::ShowMessageBox(dialog, text, kCaption, ui::kBoxOk | ui::kBoxIconWarning);
  return false;
}

// Asks up to two questions and reads the saved draw before the first write to the row copy, so a
// No or an invalid draw leaves the copy as it was.
void LoadFromDisk(ui::Window* dialog, store::ScpRecord& segment) {
  if (segment.SCP_CRYSEQ[0] != '\0' &&
      ui::ShowMessageBox(dialog, "Draw already loaded! Do you want do reload?", kCaption,
                         ui::kBoxYesNo | ui::kBoxIconQuestion) != ui::kIdYes)
    return;
  if (ui::ShowMessageBox(dialog, "Confirm Event Name: " + ToolEventName(), kCaption,
                         ui::kBoxYesNo) != ui::kIdYes)
    return;
  JudgesDrawNumbers numbers;
  if (!ReadSavedDraw(dialog, segment.SCP_ID, &numbers)) return;
  const std::string tool = ToolFile();
  // Must be set before the sequence is read, because it picks the key: 7 reads Sequence07, 12
  // reads Sequence12.
  segment.SCP_SSNO = ReadSequenceNumber(dialog);
  // The version is kept as a character: 2 becomes '2', and a missing key gives '0'.
  segment.SCP_CRYTYP = static_cast<char>('0' + os::IniReadInt(tool, "GENERAL", "FileVersion", 0));
  char sequence[kSequenceChars + 1];
  os::IniReadString(tool, "DATA", RingFormat("Sequence%2.2d", segment.SCP_SSNO), "", sequence,
                    sizeof sequence);
  CopyText(segment.SCP_CRYSEQ, sequence);
  // A missing sequence is only reported. The empty text has already replaced the old one, and the
  // two draw numbers are still taken.
  if (sequence[0] == '\0')
    ui::ShowMessageBox(dialog, " Sequence Not Found!", "Attention", ui::kBoxOk);
  // The check group fills bits 28 to 31, so a check of 8 or more makes the signed field negative.
  // Cast back to uint32_t before taking the groups apart.
  segment.SCP_JSELn[0] = static_cast<int32_t>(numbers.first);
  segment.SCP_JSELn[1] = static_cast<int32_t>(numbers.second);
  Fill(dialog, segment);
}

// Reads both fields again, because they may have been edited since the last load. The draw numbers
// have no field here and stay as the row copy holds them.
void Confirm(ui::Window* dialog, store::ScpRecord& segment) {
  segment.SCP_SSNO = ReadSequenceNumber(dialog);
  const std::string typed = ui::GetItemText(dialog, kSequenceTextId);
  CopyTextN(segment.SCP_CRYSEQ, sizeof segment.SCP_CRYSEQ, typed.c_str(), kTypedSequenceChars);
  ui::EndDialog(dialog, ui::kIdOk);
}

}  // namespace

intptr_t RandomJudgesDrawDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                    intptr_t, store::ScpRecord& segment) {
  switch (message) {
    case ui::kMsgInitDialog:
      Fill(dialog, segment);
      return 1;
    case ui::kMsgCommand:
      switch (ui::CommandId(wParam)) {
        // Nothing in this procedure disables the two fields again, so once enabled they stay open
        // to typing until the dialog ends.
        case kManualEntryId:
          ui::EnableItem(dialog, kSequenceTextId, true);
          return 1;
        case kEditNumberId:
          ui::EnableItem(dialog, kSequenceNumberId, true);
          return 1;
        case kLoadFromDiskId:
          LoadFromDisk(dialog, segment);
          return 1;
        case ui::kIdOk:
          Confirm(dialog, segment);
          return 1;
        case ui::kIdCancel:
          ui::EndDialog(dialog, ui::kIdCancel);
          return 1;
        default:
          return 0;
      }
    case ui::kMsgClose:
      ui::EndDialog(dialog, ui::kIdCancel);
      return 1;
    default:
      return 0;
  }
}

int ShowRandomJudgesDraw() {
  if (!ChooseAndLoadSegment()) return 0;
  // The type is tested after the load, so a refused event still leaves the chosen segment loaded.
  const char type = block::LoadedEvent->EVT_TYPE;
  if (type != 'S' && type != 'T') {
    ui::ShowMessageBox(ShellMainWindow(), "Only available for UP29 and UP4 Events!", "Attention!",
                       ui::kBoxOk);
    return -1;
  }
  auto segment = std::make_unique<store::ScpRecord>();
  if (store::ScpAccess(block::Live->LoadedSegmentId, store::ACCESS_READ, segment.get()) != 0)
    return 0;
  const int result = static_cast<int>(ui::RunModalDialog(
      "RANDOM_JUDGES_DRAW", ShellMainWindow(),
      [&segment](ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam) {
        return RandomJudgesDrawDialogProc(dialog, message, wParam, lParam, *segment);
      }));
  // A failed write is only logged; the caller still gets the OK result.
  if (result == ui::kIdOk &&
      store::ScpAccess(segment->SCP_ID, store::ACCESS_WRITE, segment.get()) != 0)
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
               "Random draw: the segment %d could not be written.",
               static_cast<int>(segment->SCP_ID));
  return result;
}

}  // namespace skx::setup
