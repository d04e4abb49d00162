// The value fields of the element dialog.
#pragma once

namespace skx::ui {
struct Window;
}

namespace skx::store {
struct ElmRecord;
}

namespace skx::setup {

// Field ids of the element dialog's values: grades -5 and -4, -3 to +3, +4
// and +5, and the calculated base value.
inline constexpr int ELEMENT_FIELD_GRADE_M5 = 4213;
inline constexpr int ELEMENT_FIELD_GRADE_M4 = 4214;
inline constexpr int ELEMENT_FIELD_GRADE_M3 = 4204;  // 4204-4210 hold grades -3 to +3
inline constexpr int ELEMENT_FIELD_GRADE_P4 = 4215;
inline constexpr int ELEMENT_FIELD_GRADE_P5 = 4216;
inline constexpr int ELEMENT_FIELD_CALC_BASE = 4217;

// Shows the eleven values and the calculated base value of the element in
// hundredths.
void ShowElementValues(ui::Window* dialog, const store::ElmRecord& element);

}  // namespace skx::setup
