/*
 * Writes straight into the shared live record that block::Live points to, and reads the scoreboard
 * fields back from it. The functions report by text: an empty string is success, anything else is
 * the reason for the script's error. The two writers need an open run window, and each sets its
 * overall confirmation last, after the data it stands for.
 */
#include "live_marks.h"

#include <cstdio>

#include "core/block/competition_block.h"
#include "core/fields/number_fields.h"
#include "core/util/code_tables.h"
#include "core/util/competition_counts.h"
#include "core/util/text_copy.h"
#include "platform/os/cp1252_text.h"
#include "run/marks_entry/enter_judge.h"
#include "run/window/run_window.h"
#include "script.h"

namespace ui_tool {

namespace {

namespace block = skx::block;

constexpr char kConfirmed = 'X';

// Digits with at most one point: "7.50" and "8" pass, "-1" and "7,5" do not.
bool IsDecimal(const std::string& word) {
  int points = 0;
  for (char c : word) {
    if (c == '.')
      ++points;
    else if (c < '0' || c > '9')
      return false;
  }
  return !word.empty() && points <= 1;
}

// Tests the record before its window handle, since Live may be null.
std::string NoRun() {
  return block::Live && block::Live->RunWindowHandle ? "" : "no run window is open";
}

}  // namespace

std::string WriteLiveElements(const std::vector<std::string>& codes) {
  if (std::string why = NoRun(); !why.empty()) return why;
  if (codes.size() > size_t(skx::PROGRAM_ELEMENTS)) return "at most 20 elements";
  block::LiveScoreRecord& live = *block::Live;
  // Only the slots of the given codes are written; later ones keep what they held.
  for (size_t i = 0; i < codes.size(); ++i) {
    skx::CopyText(live.ExecutedElements[i], codes[i].c_str());
    skx::CopyText(live.EnteredElements[i], codes[i].c_str());
    live.ElementConfirmations[i] = kConfirmed;
  }
  live.ElementsConfirmed = 1;
  return "";
}

std::string WriteLiveJudge(int position, const std::string& grades, const std::string& components) {
  if (std::string why = NoRun(); !why.empty()) return why;
  if (position < 0 || position >= skx::JUDGE_SLOTS) return "judge positions are 0 to 14";
  block::LiveScoreRecord& live = *block::Live;
  // An empty string leaves every grade as it is, while an empty place clears one: "3,,-1" sets
  // elements 0 and 2 and puts GOE_EMPTY in element 1.
  const std::vector<std::string> goes =
      grades.empty() ? std::vector<std::string>{} : skx::os::Split(grades, ',');
  if (goes.size() > size_t(skx::PROGRAM_ELEMENTS)) return "at most 20 grades";
  for (size_t i = 0; i < goes.size(); ++i) {
    int grade = 0;
    if (goes[i].empty()) {
      live.GoeMarks[i][position] = block::GOE_EMPTY;
    } else if (ParseInt(goes[i], &grade) && grade >= -5 && grade <= 5) {
      // The record holds the code of a grade, not the number itself.
      live.GoeMarks[i][position] = skx::GoeCode(int16_t(grade));
    } else {
      return "\"" + goes[i] + "\" is not a grade from -5 to 5";
    }
  }
  const std::vector<std::string> marks =
      components.empty() ? std::vector<std::string>{} : skx::os::Split(components, ',');
  if (marks.size() > size_t(skx::PROGRAM_COMPONENTS)) return "at most 10 component marks";
  for (size_t c = 0; c < marks.size(); ++c) {
    if (!marks[c].empty() && !IsDecimal(marks[c]))
      return "\"" + marks[c] + "\" is not a component mark";
    live.ComponentMarks[c][position] =
        marks[c].empty() ? block::COMPONENT_EMPTY : skx::ParseHundredths(marks[c].c_str());
  }
  // Reached only when every grade and mark was accepted; a refused one returns before this.
  live.JudgeStates[position].Confirmed = 1;
  return "";
}

std::string OpenJudgeMarks(int position) {
  if (!skx::run::RunWindowOpen) return "the run window is not open";
  if (position < 0 || position >= skx::JUDGE_SLOTS)
    return "no judge position " + std::to_string(position);
  // The position is passed through this global, so it is set before the dialog runs. The dialog's
  // own result is dropped: an empty return says that it ran, not how it ended.
  skx::run::CurrentJudgePosition = position;
  (void)skx::run::RunEnterJudgeDialog(block::Live->RunWindowHandle);
  return {};
}

std::string CheckScoreboard(const std::string& letter, const std::string& parameter) {
  if (!block::Live) return "no live record";
  const block::LiveScoreRecord& live = *block::Live;
  const char found = live.LastScoreboardCommand;
  // 'J' has its parameter in a field of its own; the other letters share ScoreboardArgument.
  const int foundParameter =
      found == 'J' ? int(live.SelectedOfficialId) : int(live.ScoreboardArgument);
  // Compared as text, so "07" does not match a found 7.
  if (letter == std::string(1, found) && parameter == std::to_string(foundParameter)) return "";
  return "expected " + letter + " " + parameter + ", found " + std::string(1, found) + " " +
         std::to_string(foundParameter);
}

}  // namespace ui_tool
