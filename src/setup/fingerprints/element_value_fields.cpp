/*
 * Copies an element's values into dialog fields whose ids do not run in grade order, so array
 * positions are mapped to ids by hand.
 */
#include "setup/fingerprints/element_value_fields.h"

#include "core/fields/number_fields.h"
#include "core/store/records.h"

namespace skx::setup {

void ShowElementValues(ui::Window* dialog, const store::ElmRecord& element) {
  // ELM_VAL holds the grades -5 to +5 in order.
  SetHundredthsField(dialog, ELEMENT_FIELD_GRADE_M5, element.ELM_VAL[0]);
  SetHundredthsField(dialog, ELEMENT_FIELD_GRADE_M4, element.ELM_VAL[1]);
  // Only these seven ids are consecutive: step 3 puts ELM_VAL[5], the value of grade 0, into field
  // 4207.
  for (int grade = 0; grade < 7; ++grade)
    SetHundredthsField(dialog, ELEMENT_FIELD_GRADE_M3 + grade, element.ELM_VAL[2 + grade]);
  SetHundredthsField(dialog, ELEMENT_FIELD_GRADE_P4, element.ELM_VAL[9]);
  SetHundredthsField(dialog, ELEMENT_FIELD_GRADE_P5, element.ELM_VAL[10]);
  SetHundredthsField(dialog, ELEMENT_FIELD_CALC_BASE, element.ELM_CALCBV);
}

}  // namespace skx::setup
