/*
 * Fills the age text of the loaded entries from the birthdays in the competition block and the
 * date of the current time row. BuildAgeTexts picks one birthday or the two partners' by the
 * person type, and AgeText makes each part.
 */
#include "setup/names/age_texts.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/block/competition_block.h"
#include "core/util/dates.h"
#include "core/util/text_copy.h"

namespace skx::setup {
namespace {

constexpr size_t kDateChars = 8;
constexpr size_t kMonthDay = 4;  // the last four characters of "yyyyMMdd"

std::string AgeText(const char* birthday, const char* date) {
  std::string text = AgeOnDate(birthday, date);
  // Both lengths are checked before the offset of 4 is used, which counts on eight characters.
  // Birthday 20050314 on 20240314 compares 0314 with 0314 and gets the star.
  if (std::strlen(birthday) == kDateChars && std::strlen(date) == kDateChars &&
      std::strncmp(birthday + kDateChars - kMonthDay, date + kDateChars - kMonthDay, kMonthDay) ==
          0)
    text += "*";
  return text;
}

}  // namespace

int BuildAgeTexts() {
  // Before any segment was loaded there is no date and no age.
  const char* date = block::CurrentTimeRow != nullptr ? block::CurrentTimeRow->TIM_DATE : "";
  const int count = std::clamp<int>(block::Live->EntryCount, 0, block::MAX_ENTRIES);
  for (int n = 0; n < count; ++n) {
    std::string text;
    if (std::strcmp(block::EntryPersons[n].PCT_TYPE, "COU") != 0)
      text = AgeText(block::EntryPersons[n].PCT_BDAY, date);
    else
      text = AgeText(block::EntryPartners1[n].PCT_BDAY, date) + "/" +
             AgeText(block::EntryPartners2[n].PCT_BDAY, date);
    CopyText(block::Performances[n].PRF_AGE, text.c_str());
  }
  return 0;
}

}  // namespace skx::setup
