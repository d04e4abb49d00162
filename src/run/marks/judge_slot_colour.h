// Colours of the run window's judge slots: field 5000 (confirmed elements)
// and fields 5001-5015 (judge positions 0-14).
#pragma once

#include <cstdint>

#include "core/block/live_score_record.h"
#include "core/store/records.h"

namespace skx::run {

inline constexpr int CONFIRMED_ELEMENTS_FIELD = 5000;
inline constexpr int FIRST_JUDGE_ELEMENTS_FIELD = 5001;
inline constexpr int FIRST_JUDGE_COMPONENTS_FIELD = 5101;

// The solid backgrounds of the run window's fields; Default keeps the
// field's own background. Cyan and Magenta are kept but shown nowhere.
enum class SlotColour { Default, Green, Red, Yellow, Cyan, Magenta, Blue, Black };

struct Rgb {
  uint8_t red, green, blue;
};
Rgb SlotColourRgb(SlotColour colour);

// Split judges mark only some components, and some of them no elements. The
// judges' system link fills these; until then no judge is split.
struct SplitJudgeQueries {
  bool (*splittingOn)() = nullptr;
  bool (*scoresGoe)(int judge) = nullptr;
  int (*componentCount)(int judge) = nullptr;  // none: the segment's split lists
};
void SetSplitJudgeQueries(const SplitJudgeQueries& queries);

// The judge has marked every confirmed element and every component that is
// his (all of the segment's, or his share as a split judge).
bool JudgeEntriesComplete(const block::LiveScoreRecord& live, int judge);

// The first that holds: help requested -> blue; the judge is out from this
// start position on (SCP_JOUTnn above 0, not above the current position) ->
// black; locked -> red; confirmed -> green when complete, else yellow. Field
// 5000: panel locked -> red, elements confirmed -> green. Anything else,
// and any other control, keeps its default background.
SlotColour JudgeSlotColour(const block::LiveScoreRecord& live, const store::ScpRecord& segment,
                           int control);

}  // namespace skx::run
