/*
 * Fills a modal dialog from one OOU record and, on OK, writes the controls back into the same
 * record. EditOutputDefinition runs the dialog: its init message leads to Show, OK leads to Read,
 * and Cancel leaves the record as it was. Nothing is stored in the table here; the caller does
 * that when the result is kIdOk.
 */
#include "outputs/output_list/definition_editor.h"

#include <string>

#include "core/util/text_copy.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_items.h"

namespace skx::outputs {

namespace {

enum : int {
  kName = 9143,
  kOrisId = 1004,
  kMessageType = 1003,
  kSortOrder = 1002,
  kEventLevel = 9124,
  kSegmentLevel = 9125,
  kCategoryLevel = 9126,
  kRevised = 9127,
  kTest = 9128,
  kPdf = 9129,
  kInfo = 9130,
  kCis = 9131,
  kOdf = 9132,
  kObs = 9133,
  kCategoryType = 9140,
  kSubLevel = 9141,
  kTeam = 9142,
  kVersion = 1005,
  kCorrection = 1006,
  kOdfVersion = 1007,
  kLine1 = 1008,
  kLine2 = 1009,
  kComment = 1010,
};

// One entry of a drop-down list. The value travels as the item's data, so reading it back does not
// depend on the position of the entry.
struct Choice {
  const char* text;
  int value;
};

// The letters are what TemplateFitsSegment compares with the category type, 'A' passing every
// type. 'T' reads "Teams" here but "Synchronized" in the browser's list.
constexpr Choice kListTypes[] = {{"All Cat.", 'A'},  {"Single", 'S'}, {"Pairs", 'P'},
                                 {"Ice Dance", 'D'}, {"Teams", 'T'},  {"Mixed", 'M'}};
constexpr Choice kBrowserTypes[] = {
    {"All Cat.", 'A'}, {"Single", 'S'}, {"Pairs", 'P'}, {"Ice Dance", 'D'}, {"Synchronized", 'T'}};
constexpr Choice kListSubLevels[] = {
    {"All Seg.", 0}, {"First only", 1}, {"First following", 2}, {"Last only", 3}};
constexpr Choice kBrowserSubLevels[] = {{"All Seg.", 0},
                                        {"First only", 1},
                                        {"First following", 2},
                                        {"Last only", 3},
                                        {"Medal only", 4}};
// The values are the cases of the OOU_TEAM switch in TemplateFitsSegment, so a new entry here
// needs a case there, or its templates fit no segment.
constexpr Choice kTeams[] = {{"Single and team", 0},
                             {"Single only", 1},
                             {"Team only", 2},
                             {"Team Last Qualification", 3},
                             {"Team Last Final", 4}};

// Points at the caller's record and holds no copy, so Read changes that record directly.
struct EditorState {
  store::OouRecord* record;
  EditorUse use;
};

template <size_t N>
void FillChoices(ui::Window* dialog, int id, const Choice (&choices)[N], int value) {
  // Emptied first, so that filling the same control again does not double its entries.
  ui::ListClear(dialog, id);
  for (const Choice& choice : choices) {
    // The index the list returns is used for the selection, not a count kept by the loop.
    const int index = ui::ListAddItem(dialog, id, choice.text, choice.value);
    if (choice.value == value) ui::ListSetCurSel(dialog, id, index);
  }
}

// Gives back the item data that FillChoices stored: with "Pairs" chosen the result is 'P', with
// nothing chosen the fallback.
int ChosenValue(ui::Window* dialog, int id, int fallback) {
  const int index = ui::ListCurSel(dialog, id);
  return index < 0 ? fallback : static_cast<int>(ui::ListItemData(dialog, id, index));
}

// N is deduced from the record's array, so the copy is cut to that column without a size being
// passed. The temporary string lives until the call ends, which keeps c_str() valid.
template <size_t N>
void ReadText(ui::Window* dialog, int id, char (&target)[N]) {
  CopyText(target, ui::GetItemText(dialog, id).c_str());
}

void Show(ui::Window* dialog, const EditorState& state) {
  const store::OouRecord& r = *state.record;
  const bool list = state.use == EditorUse::OutputList;
  ui::SetItemText(dialog, kName, r.OOU_NAME);
  ui::SetItemText(dialog, kOrisId, r.OOU_ORISID);
  ui::SetItemText(dialog, kMessageType, r.OOU_MGTYPE);
  ui::SetItemText(dialog, kSortOrder, r.OOU_SORT);
  // A level flag counts only when it is exactly 1, the same test CreateOutputList makes on the
  // templates.
  ui::CheckItem(dialog, kEventLevel, r.OOU_EVT == 1);
  ui::CheckItem(dialog, kCategoryLevel, r.OOU_CAT == 1);
  ui::CheckItem(dialog, kSegmentLevel, r.OOU_SCP == 1);
  if (list) {
    FillChoices(dialog, kCategoryType, kListTypes, r.OOU_CAT_TY);
    FillChoices(dialog, kSubLevel, kListSubLevels, r.OOU_SUBLVL);
  } else {
    FillChoices(dialog, kCategoryType, kBrowserTypes, r.OOU_CAT_TY);
    FillChoices(dialog, kSubLevel, kBrowserSubLevels, r.OOU_SUBLVL);
  }
  FillChoices(dialog, kTeam, kTeams, r.OOU_TEAM);
  ui::SetItemText(dialog, kVersion, r.OOU_VERSIO);
  ui::SetItemText(dialog, kCorrection, r.OOU_CORREC);
  ui::SetItemText(dialog, kOdfVersion, r.OOU_WNVERS);
  // Flags and boxes are paired by position, and Read has the same pairs. Another feed needs an
  // entry in both arrays of both functions, and a higher loop bound.
  const int16_t flags[] = {r.OOU_ISPDF, r.OOU_ISXML, r.OOU_ISCIS, r.OOU_ISWNPA, r.OOU_ISOBS};
  const int boxes[] = {kPdf, kInfo, kCis, kOdf, kObs};
  for (int i = 0; i < 5; ++i) ui::CheckItem(dialog, boxes[i], flags[i] == 1);
  ui::CheckItem(dialog, kTest, r.OOU_TEST == 1);
  ui::CheckItem(dialog, kRevised, r.OOU_REVISE == 1);
  ui::SetItemText(dialog, kLine1, r.OOU_NOTEn[0]);
  ui::SetItemText(dialog, kLine2, r.OOU_NOTEn[1]);
  ui::SetItemText(dialog, kComment, r.OOU_COMMT);
  // A new definition from the list still has id 0, so it stays fully editable. For one that
  // exists, the version fields, feed boxes, test and revised marks, lines and comment stay open.
  if (list && r.OOU_ID > 0) {
    // A definition of a list keeps what it was made from.
    for (int id : {kName, kSortOrder, kEventLevel, kCategoryLevel, kSegmentLevel, kCategoryType,
                   kTeam, kSubLevel, kOrisId, kMessageType})
      ui::EnableItem(dialog, id, false);
  }
}

// Disabled controls are read as well, so this relies on Show having filled them. Fields without a
// control, such as OOU_ID and the level ids, keep the values they came with.
void Read(ui::Window* dialog, store::OouRecord& r) {
  ReadText(dialog, kName, r.OOU_NAME);
  ReadText(dialog, kOrisId, r.OOU_ORISID);
  ReadText(dialog, kMessageType, r.OOU_MGTYPE);
  ReadText(dialog, kSortOrder, r.OOU_SORT);
  r.OOU_EVT = ui::IsItemChecked(dialog, kEventLevel) == 1 ? 1 : 0;
  r.OOU_CAT = ui::IsItemChecked(dialog, kCategoryLevel) == 1 ? 1 : 0;
  r.OOU_SCP = ui::IsItemChecked(dialog, kSegmentLevel) == 1 ? 1 : 0;
  r.OOU_CAT_TY = static_cast<char>(ChosenValue(dialog, kCategoryType, 'A'));
  r.OOU_SUBLVL = static_cast<int16_t>(ChosenValue(dialog, kSubLevel, 0));
  r.OOU_TEAM = static_cast<int16_t>(ChosenValue(dialog, kTeam, 0));
  ReadText(dialog, kVersion, r.OOU_VERSIO);
  ReadText(dialog, kCorrection, r.OOU_CORREC);
  ReadText(dialog, kOdfVersion, r.OOU_WNVERS);
  int16_t* flags[] = {&r.OOU_ISPDF, &r.OOU_ISXML, &r.OOU_ISCIS, &r.OOU_ISWNPA, &r.OOU_ISOBS};
  const int boxes[] = {kPdf, kInfo, kCis, kOdf, kObs};
  for (int i = 0; i < 5; ++i) *flags[i] = ui::IsItemChecked(dialog, boxes[i]) == 1 ? 1 : 0;
  r.OOU_TEST = ui::IsItemChecked(dialog, kTest) == 1 ? 1 : 0;
  r.OOU_REVISE = ui::IsItemChecked(dialog, kRevised) == 1 ? 1 : 0;
  ReadText(dialog, kLine1, r.OOU_NOTEn[0]);
  ReadText(dialog, kLine2, r.OOU_NOTEn[1]);
  ReadText(dialog, kComment, r.OOU_COMMT);
}

}  // namespace

intptr_t EditOutputDefinition(ui::Window* owner, store::OouRecord& record, EditorUse use) {
  EditorState state{&record, use};
  // The lambda holds state by reference, which works because the modal call returns only after the
  // dialog has ended. It answers 1 for messages handled here and 0 for the rest.
  return ui::RunModalDialog(
      "OOU_DLG", owner,
      [&state](ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t) -> intptr_t {
        if (message == ui::kMsgInitDialog) {
          Show(dialog, state);
          return 1;
        }
        if (message != ui::kMsgCommand) return 0;
        const int id = ui::CommandId(wParam);
        if (id == ui::kIdOk) {
          // The controls are read before EndDialog, while they still exist.
          Read(dialog, *state.record);
          ui::EndDialog(dialog, ui::kIdOk);
          return 1;
        }
        if (id == ui::kIdCancel) {
          ui::EndDialog(dialog, ui::kIdCancel);
          return 1;
        }
        return 0;
      });
}

}  // namespace skx::outputs
