/*
 * Checks the signs in an element's scale of values and builds the warning for a scale that fails.
 * WarnElementValues runs the check and, on failure, shows the text, which lists the values of all
 * grades from -5 to +5.
 */
#include "exchange/import/element_value_warning.h"

#include <cstdio>

#include "core/store/records.h"
#include "core/util/message_box.h"

namespace skx::exchange {

namespace {

constexpr int kBaseColumn = 5;         // grade 0 in ELM_VAL
constexpr int kNarrowReach = 3;        // grades -3 to +3
constexpr int kWideReach = 5;          // grades -5 to +5
constexpr double kHundredths = 100.0;  // values are held in hundredths

// Grade -5 is at index 0 and grade +5 at index 10. The grade is not checked, so callers must stay
// within -5 to +5.
int16_t ValueOfGrade(const store::ElmRecord& element, int grade) {
  return element.ELM_VAL[kBaseColumn + grade];
}

}  // namespace

const char* ElementGroupText(char group) {
  switch (group) {
    case 'C':
      return "Ice Dance - Pattern Dance (Without Key Points)";
    case 'D':
      return "Ice Dance - Pattern Dance (With Key Points)";
    case 'I':
      return "Ice Dance - Free Dance";
    case 'P':
      return "Pairs";
    case 'R':
      return "Ice Dance - Rhythm Dance";
    case 'S':
      return "Singles";
    case 'T':
      return "Synchronized - Free Skating";
    case 'U':
      return "Synchronized - Short Program";
    default:
      return "";
  }
}

bool ElementValuesPlausible(const store::ElmRecord& element) {
  bool anyPositive = false;
  for (int16_t value : element.ELM_VAL) anyPositive = anyPositive || value > 0;
  if (!anyPositive) return true;
  bool wide = false;
  // Zeros at all four outer grades mean a scale of -3 to +3. A value at +4 alone already selects
  // the wide range, where a zero at +5 then fails.
  for (int grade : {-5, -4, 4, 5}) wide = wide || ValueOfGrade(element, grade) != 0;
  const int reach = wide ? kWideReach : kNarrowReach;
  for (int grade = -reach; grade <= reach; ++grade) {
    const int16_t value = ValueOfGrade(element, grade);
    // Zero fails on either side, and grade 0 counts with the positive ones.
    if (grade < 0 ? value >= 0 : value <= 0) return false;
  }
  return true;
}

std::string ElementValuesWarningText(const store::ElmRecord& element) {
  std::string text = std::string("Element: ") + element.ELM_NAME + " (" + element.ELM_SNAME +
                     ")\nGroup: " + ElementGroupText(element.ELM_GROUP) + "\nValues: ";
  for (int grade = -kWideReach; grade <= kWideReach; ++grade) {
    char value[16];
    // Dividing by a double keeps the decimals: 330 becomes " 3.30".
    std::snprintf(value, sizeof value, "%5.2f", ValueOfGrade(element, grade) / kHundredths);
    if (grade > -kWideReach) text += "  ";
    text += value;
  }
  return text + "\n\nPlease check the element values.";
}

int32_t WarnElementValues(const store::ElmRecord& element) {
  if (!ElementValuesPlausible(element))
    ShowMainWindowBox(ElementValuesWarningText(element).c_str(), "Element Validation Warning",
                      BoxIcon::Warning);
  return 0;
}

}  // namespace skx::exchange
