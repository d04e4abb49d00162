/*
 * Serves two ceremony dialogs that send victory places and prepared text blocks to the scoreboard.
 * Each fills its controls on the init message, from the loaded results or from the settings file,
 * and does not refresh them while open. A choice becomes a one-byte argument in the live record
 * followed by a letter, V for a place and T for a text, and the terminals are then told about the
 * buttons.
 */
#include "run/dialogs/ceremony_dialogs.h"

#include <cstdio>

#include "core/block/competition_block.h"
#include "core/fields/combo_items.h"
#include "core/settings/settings.h"
#include "core/util/code_tables.h"
#include "platform/os/ini.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "run/clock/clock_ids.h"
#include "run/dialogs/run_dialog_base.h"
#include "run/window/neighbour_calls.h"
#include "run/window/scoreboard.h"

namespace skx::run {

namespace {

constexpr int kTitleField = 1001;
constexpr int kFirstMedalButton = 2910;
constexpr int kMedalPositions = 4;
constexpr int kClearScoreboard = 2008;
constexpr int kTextCombo = 2939;
constexpr int kTextItems = 98;
constexpr size_t kTextChars = 79;
constexpr int kHeaderItem = 98;
constexpr int kTrailerItem = 99;
constexpr int kNoChoice = 1;
constexpr char kNoText[] = "NIX";

// The victory buttons and the parameter each gives 'V'.
struct VictoryButton {
  int id;
  char parameter;
};
// The first four ids must stay consecutive, because the captions are assigned by counting up from
// kFirstMedalButton. The last two do not follow the order of their parameters, so the parameter
// cannot be computed from the id.
constexpr VictoryButton kVictoryButtons[] = {{2910, 1}, {2911, 2}, {2912, 3},
                                             {2913, 4}, {2915, 5}, {2914, 0}};

bool IsMedalPlace(int place) { return place >= 1 && place <= 3; }

void SendWithParameter(char letter, char parameter) {
  // The letter is sent without its parameter, so the argument has to be in the live record
  // beforehand.
  block::Live->ScoreboardArgument = parameter;
  SendScoreboardCommand(letter);
  Neighbours().terminalBroadcast(TERMINAL_BUTTONS);
}

}  // namespace

std::vector<std::string> VictoryCaptions() {
  std::vector<std::string> captions;
  const bool team = block::LoadedCategory->TEC_ID > 0;
  const int entries = block::Live->EntryCount;
  for (int k = 0; k < kMedalPositions && k < entries; ++k) {
    const int row = block::CategoryOrder[k].row;
    // The list ends at the first entry without a medal place. Places 1, 2, 2, 4 give three
    // captions; 1, 2, 3, 3 give four, which is why there are four positions.
    if (!IsMedalPlace(block::Entries[row].PAR_TPLACE)) break;
    int place = block::Entries[row].PAR_TPLACE;
    const char* name = block::EntryPersons[row].PCT_PSNAME;
    // For teams, name and place come from the team ranking at the same position, while the test
    // above still looks at the entry's own place.
    if (team) {
      const int teamRow = block::TeamResultOrder[k].row;
      place = block::TeamEntries[teamRow].CTE_TPLACE;
      name = block::TeamEntryPersons[teamRow].PCT_CNAME;
    }
    char caption[128];
    std::snprintf(caption, sizeof caption, "Send %s %s", MedalName(place), name);
    captions.emplace_back(caption);
  }
  return captions;
}

std::vector<std::pair<std::string, int>> TextBlockItems() {
  std::vector<std::pair<std::string, int>> items = {{"Header", kHeaderItem},
                                                    {"Trailer", kTrailerItem}};
  for (int n = 1; n <= kTextItems; ++n) {
    const std::string key = "Item" + std::to_string(n);
    const std::string text =
        os::IniReadString(IniFilePath, "TEXT-BLOCK", key, kNoText).substr(0, kTextChars);
    // A missing key reads as the marker and is skipped without ending the list. Items keep their
    // key number: with only Item1 and Item3 set, the choices carry 1 and 3.
    if (text != kNoText) items.emplace_back(text, n);
  }
  return items;
}

intptr_t SendVictoryProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t) {
  if (message == ui::kMsgInitDialog) {
    ui::SetItemText(dialog, kTitleField, block::LoadedCategory->CAT_NAME);
    const std::vector<std::string> captions = VictoryCaptions();
    // Captions go by position in the ranking, and so does the parameter: with places 1, 2, 2 the
    // third button sends 3. Buttons beyond the list are not touched.
    for (size_t k = 0; k < captions.size(); ++k)
      ui::SetItemText(dialog, kFirstMedalButton + int(k), captions[k]);
    return 1;
  }
  if (message != ui::kMsgCommand) return 0;
  const int id = ui::CommandId(wParam);
  for (const VictoryButton& button : kVictoryButtons) {
    if (button.id != id) continue;
    SendWithParameter('V', button.parameter);
    return 1;
  }
  if (id == kClearScoreboard) {
    SendScoreboardCommand('C');
    Neighbours().terminalBroadcast(TERMINAL_BUTTONS);
    return 1;
  }
  return EndOnOkOrCancel(dialog, id) ? 1 : 0;
}

intptr_t WriteTextBlockProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t) {
  if (message == ui::kMsgInitDialog) {
    skx::ResetCombo(dialog, kTextCombo);
    for (const auto& [text, item] : TextBlockItems())
      skx::AddComboItem(dialog, kTextCombo, text.c_str(), item);
    return 1;
  }
  if (message != ui::kMsgCommand) return 0;
  const int id = ui::CommandId(wParam);
  // OK sends the selected text and then runs on to the common ending, so the combo is read while
  // the dialog is still open. Item numbers reach at most 99 and fit a char.
  if (id == ui::kIdOk)
    SendWithParameter('T', char(skx::GetComboSelection(dialog, kTextCombo, kNoChoice)));
  return EndOnOkOrCancel(dialog, id) ? 1 : 0;
}

void ShowTextBlocks() {
  (void)ui::RunModalDialog("SELECT_TEXT", RunDialogOwner(), WriteTextBlockProc);
}

}  // namespace skx::run
