/*
 * Keeps each judge's list of what to mark and decides from it when a judge is done.
 * LoadSplitJudges fills the scoring's shared list texts from the ini file or the built-in tables,
 * and it must run before the queries, which read those texts and not the file. The lists are
 * loaded whether or not the mode is on; the mode itself is read anew at each use, so switching it
 * on needs no reload.
 */
#include "run/judges_link/split_judges.h"

#include <cstdio>
#include <string>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "platform/os/cp1252.h"
#include "platform/os/ini.h"
#include "run/judges_link/judge_maps.h"
#include "scoring/calc/judges_line_maps.h"
#include "scoring/calc/judges_line_rules.h"

namespace skx::run {

namespace {

// Indexed by slot from 0. Slots 12 and 13 have no part of the marks, and the last slot has all of
// them.
constexpr const char* kLists[JUDGE_SLOTS] = {
    "SS,TR,PE", "GOE,SS",   "TR,PE,CH", "GOE",    "PE,CH,IN",
    "SS,TR,CH", "GOE,PE",   "SS,TR,IN", "GOE,CH", "SS,PE,IN",
    "GOE,IN",   "TR,CH,IN", "",         "",       "GOE,SS,TR,PE,CH,IN"};
// Follows the same distribution as kLists, with "CC" in place of "CH" and "IT" in place of "IN".
constexpr const char* kDanceLists[JUDGE_SLOTS] = {
    "SS,TR,PE", "GOE,SS",   "TR,PE,CC", "GOE",    "PE,CC,IT",
    "SS,TR,CC", "GOE,PE",   "SS,TR,IT", "GOE,CC", "SS,PE,IT",
    "GOE,IT",   "TR,CC,IT", "",         "",       "GOE,SS,TR,PE,CC,IT"};

bool ValidJudge(int judge) { return judge >= 0 && judge < JUDGE_SLOTS; }

}  // namespace

bool SplittingJudgesOn() {
  return os::IniReadInt(IniFilePath, "General", "SplittingJudges", 0) != 0;
}

void DefaultSplitJudges(int slot, char categoryType) {
  if (!ValidJudge(slot)) return;
  CopyText(scoring::SplitJudgeTexts[slot], (categoryType == 'D' ? kDanceLists : kLists)[slot]);
}

void LoadSplitJudges(char categoryType) {
  std::string text = "SplitJudge Map:";
  for (int slot = 0; slot < JUDGE_SLOTS; ++slot) {
    char key[12];
    // The keys count from 1: slot 0 reads "Judge01" and slot 14 "Judge15".
    std::snprintf(key, sizeof key, "Judge%2.2d", slot + 1);
    char value[SPLIT_LIST_CHARS + 1];
    os::IniReadString(IniFilePath, "SplitJudge", key, "", value, sizeof value);
    // A missing key and an empty one look alike here, so the ini file cannot give a judge an empty
    // list.
    if (value[0] == '\0')
      DefaultSplitJudges(slot, categoryType);
    else
      CopyText(scoring::SplitJudgeTexts[slot], os::UpperAscii(value).c_str());
    text += " " + std::to_string(slot + 1) + "-" + scoring::SplitJudgeTexts[slot];
  }
  if (SplittingJudgesOn()) LogMessage(0, LOG_GROUP_WINDOW, LOG_PROBLEM, 0, "%s", text.c_str());
}

bool SplitJudgeScoresGoe(int judge) {
  if (!ValidJudge(judge)) return false;
  char* list = scoring::SplitJudgeTexts[judge];
  // The shared text itself is changed, so a list in lower case counts as well and later readers
  // see it in upper case.
  CopyText(scoring::SplitJudgeTexts[judge], os::UpperAscii(list).c_str());
  return std::string(list).find("GOE") != std::string::npos;
}

bool SplitJudgeScoresComponent(int judge, const char* shortName) {
  if (!ValidJudge(judge) || shortName == nullptr || shortName[0] == '\0') return false;
  // This is a search for a part of the text, not for a whole list entry; both sides are turned to
  // upper case and the stored list stays unchanged.
  return os::UpperAscii(scoring::SplitJudgeTexts[judge]).find(os::UpperAscii(shortName)) !=
         std::string::npos;
}

bool IsJudgeComplete(int p) {
  // The map counts positions from 1 and p from 0. A position without a slot has nobody to wait for
  // and is reported as not complete.
  const int slot = JudgeSlotOfPosition(p + 1);
  if (slot < 0) return false;
  const block::LiveScoreRecord& live = *block::Live;
  const int elements = live.JudgeElementCounts[slot];
  const int components = live.JudgeComponentCounts[slot];
  if (!SplittingJudgesOn())
    return elements == live.CountingElementCount && components == live.ComponentCount;
  // In split mode the component count due comes from the judge's list instead of the segment. The
  // elements are required only of a judge whose list has "GOE"; for the others their number plays
  // no part.
  const bool componentsDone = components == scoring::SplitJudgeComponentCount(p);
  if (SplitJudgeScoresGoe(p)) return elements == live.CountingElementCount && componentsDone;
  return componentsDone;
}

}  // namespace skx::run
