// Combo fillers and enablers that several edit dialogs share.
#pragma once

namespace skx::ui {
struct Window;
}

namespace skx {

inline constexpr int VERIFICATION_COMBO_ID = 3129;
inline constexpr int SECOND_HALF_FIELD_ID = 1005;
inline constexpr int PRIORITY_COMBO_ID = 2261;
inline constexpr int FIRST_PARAMETER_ID = 1001;

// The statuses A, R, N, Q, W, D (and S with the substitute flag 1) with their
// long texts, each with its letter as data.
void FillParticipantStatusCombo(ui::Window* dialog, int id, int withSubstitute);

// Every named level of the level table (data: the letter), in table order;
// for an event of competition type "X" only the fixed levels.
void FillCategoryLevelCombo(ui::Window* dialog, int id, char competitionType);

// Combo 3129: "QEV rules" (1), "No verification" (0), a rule line (-1), then
// the verification groups of this category and segment type in id order.
// 0, or -1 when the group table has no id tag (the fixed entries stay).
int FillVerificationGroupCombo(ui::Window* dialog, char categoryType, char segmentType);

// The verification, second-half and priority controls together.
void EnableSegmentRuleControls(ui::Window* dialog, bool enable);

// Every control in tab order from the one after 1001 round to 1001; OK and
// Cancel stay enabled in any case.
void EnableDialogControls(ui::Window* dialog, bool enable);

// The wait cursor around the commands that delete every row.
void BeginWaitCursor();
void EndWaitCursor();

}  // namespace skx
