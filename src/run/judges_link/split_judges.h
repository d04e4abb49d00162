// Split judges: in this mode each judge scores only part of the marks, the
// grades of execution ("GOE") and the components named in the judge's list
// of [SplitJudge].
#pragma once

namespace skx::run {

inline constexpr int SPLIT_LIST_CHARS = 19;

// [General] "SplittingJudges" is not 0 (read at every use).
bool SplittingJudgesOn();

// Reads "Judge01" to "Judge15" of [SplitJudge] into the scoring's lists;
// an empty value takes the built-in list (the ice-dance one for category
// type 'D'). Logged when the mode is on.
void LoadSplitJudges(char categoryType);

// Puts the built-in list of the slot into the scoring's lists.
void DefaultSplitJudges(int slot, char categoryType);

// The judge's list, turned to upper case in place, contains "GOE".
bool SplitJudgeScoresGoe(int judge);

// The judge's list contains the component short name (any case).
bool SplitJudgeScoresComponent(int judge, const char* shortName);

// Whether the judge at position index p (position minus 1) has entered
// everything due: every confirmed element and the components it marks.
bool IsJudgeComplete(int p);

}  // namespace skx::run
