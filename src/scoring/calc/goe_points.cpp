/*
 * Converts one judge's grade code into points by reading a column of the element's value row.
 * Synchronized codes are split at '/' and looked up by row id, other codes are split at '+' and
 * looked up part by part. Depending on the kind, the parts are summed or a single part is chosen
 * to supply the value.
 */
#include "scoring/calc/goe_points.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "core/store/records.h"
#include "core/util/code_tables.h"
#include "platform/os/cp1252.h"
#include "platform/os/cp1252_text.h"
#include "scoring/elements/element_lists.h"
#include "scoring/elements/element_lookup.h"
#include "scoring/elements/element_row.h"
#include "scoring/elements/lookup_text.h"
#include "scoring/elements/synchro_levels.h"

namespace skx::scoring {
namespace {

// The column of ELM_VAL with the base value; the grade columns lie on both sides of it.
constexpr int kBase = 5;

int16_t SynchroGoe(int16_t categoryType, int16_t segmentType, std::string code, int column) {
  // Unlike the base value, only the lower-case markers are taken off here.
  for (const char* marker : {"+d1", "+d2", "+d3", "+d4"}) code = RemoveAll(code, marker);
  int16_t result = 0;
  for (const std::string& part : os::Split(code, '/')) {
    // One asterisk voids the whole code, even when earlier parts already supplied a value.
    if (part.find('*') != std::string::npos) return 0;
    int32_t id = 0;
    char difficulty[SYNCHRO_DIFFICULTY_SIZE];
    char extra[SYNCHRO_EXTRA_SIZE];
    SynchroElementLevels(categoryType, segmentType, part.c_str(), &id, difficulty, extra);
    if (id <= 0) continue;
    store::ElmRecord element = NotFoundElement;
    ReadElementRow(id, &element);
    const int16_t v = element.ELM_VAL[column];
    // The comparison is strict, so on equal magnitude the earlier part wins: -30 followed by 30
    // returns -30.
    if (std::abs(v) > std::abs(result)) result = v;
  }
  return result;
}

}  // namespace

int16_t GoePointsOfMark(int16_t categoryType, int16_t segmentType, const char* code, int16_t dance,
                        char kind, int16_t mark) {
  const int index = GoeCodeIndex(mark);
  // Positions 1 to 11 map to columns 0 to 10. Position 6, the neutral grade, would land on column
  // 5 and return the base value as points, so it leaves here with 0.
  if (index < 1 || index > 11 || index == 6) return 0;
  if (code == nullptr || code[0] == '\0') return 0;
  const int column = index - 1;
  const std::string text(code);
  if (categoryType == 'T') return SynchroGoe(categoryType, segmentType, text, column);

  const std::vector<std::string> parts = os::Split(text, '+');
  if (categoryType == 'D' && (kind == 'X' || kind == 'c' || kind == 'j')) {
    // Every part adds its value here, without the base value test that the single choice below
    // ends with.
    int32_t sum = 0;
    for (const std::string& part : parts) {
      sum += FindElement(categoryType, segmentType, part.c_str(), dance)->ELM_VAL[column];
    }
    return static_cast<int16_t>(sum);
  }
  const store::ElmRecord* chosen = nullptr;
  for (const std::string& part : parts) {
    const store::ElmRecord* e = FindElement(categoryType, segmentType, part.c_str(), dance);
    // Such a part is taken even if an earlier one has a higher base value, though it still has to
    // pass the base value test after the loop.
    if (Contains(os::UpperCase1252(part), "NTMIST")) {
      chosen = e;
      break;
    }
    // With base values of 400 each and grade values 40 and -60, the second part is chosen and the
    // result is -60.
    if (chosen == nullptr || e->ELM_VAL[kBase] > chosen->ELM_VAL[kBase] ||
        (e->ELM_VAL[kBase] == chosen->ELM_VAL[kBase] &&
         std::abs(e->ELM_VAL[column]) > std::abs(chosen->ELM_VAL[column]))) {
      chosen = e;
    }
  }
  if (chosen == nullptr || chosen->ELM_VAL[kBase] <= 0) return 0;
  return chosen->ELM_VAL[column];
}

}  // namespace skx::scoring
