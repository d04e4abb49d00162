// The fields of the segment dialogs SCP_DLG and SCP_NEW_DLG and the segment
// members they show. The short form has only the type; reading it gives the
// members of the missing fields empty texts, letters and numbers 0 and the
// factor 100.
#pragma once

#include "setup/events/segment_dialog_calls.h"

namespace skx::ui {
struct Window;
}

namespace skx::setup {

inline constexpr int SEGMENT_NAME_ID = 2232;
inline constexpr int SEGMENT_TV_NAME_ID = 2243;
inline constexpr int SEGMENT_DANCE_NAME_ID = 2234;
inline constexpr int SEGMENT_DANCE_LETTER_ID = 3114;
inline constexpr int SEGMENT_SHORT_NAME_ID = 2263;
inline constexpr int SEGMENT_GROUP_ID = 1004;
inline constexpr int SEGMENT_TYPE_ID = 2259;
inline constexpr int SEGMENT_PRIORITY_ID = 2261;
inline constexpr int SEGMENT_FACTOR_ID = 1002;
inline constexpr int SEGMENT_TIME_ID = 1003;
inline constexpr int SEGMENT_TIME_LIMIT_ID = 2262;
inline constexpr int SEGMENT_SECOND_HALF_ID = 1005;
inline constexpr int SEGMENT_POSITION_ID = 2313;
inline constexpr int SEGMENT_STATUS_ID = 2266;
inline constexpr int SEGMENT_VERIFICATION_ID = 3129;
inline constexpr int SEGMENT_QUALIFICATION_ID = 3130;
inline constexpr int SEGMENT_QUALIFIERS_ID = 1006;
inline constexpr int SEGMENT_REPORT_ID = 2237;
inline constexpr int SEGMENT_COMMENT1_ID = 2236;
inline constexpr int SEGMENT_COMMENT2_ID = 2238;  // 2238-2242: comments 2 to 6
inline constexpr int SEGMENT_EXTERNAL_ID = 2937;
inline constexpr int SEGMENT_REGNO_ID = 3000;
inline constexpr int SEGMENT_MEDALS_ID = 9124;
inline constexpr int SEGMENT_DSQ_ID = 9200;

// Fills the type combo for the category type with the segment's type chosen
// (none for a letter it does not offer).
void FillSegmentTypeCombo(ui::Window* dialog, char categoryType, char segmentType);

// Every field from the record; the positions offered are 0 and the slots of
// the category that are free or hold this segment.
void ShowSegmentFields(ui::Window* dialog, const SegmentEdit& edit);

// Every field into the record. With warn, a pattern dance whose dance name
// is none of the dances offered for its type shows a warning (the dialog
// goes on; the short form, which has no dance field, warns of nothing); the
// dance letter and number come from the name.
void ReadSegmentFields(ui::Window* dialog, store::ScpRecord& segment, bool warn);

// The dance list for the type, the blank dance chosen.
void ShowDancesOfType(ui::Window* dialog, char segmentType);

}  // namespace skx::setup
