// The medallist messages: "DT_MEDALLISTS" of the loaded category once its
// medal unit is finished, and "DT_MEDALLISTS_DISCIPLINE" of every medal
// event of the loaded event. Both load each finished medal segment to read
// its places and load the level that was loaded before again at the end, so
// that the run window and later outputs see what they saw.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "feeds/odf/odf_header.h"

namespace skx::feeds {

// A finished time-schedule row of a medal segment.
struct MedalUnit {
  int32_t categoryId = 0;
  int32_t segmentId = 0;
  int32_t teamCompetitionId = 0;
  std::string date;  // TIM_DATE, "yyyyMMdd"
};

class Odf2MedallistsOfEvent : public ODFBuilder {
 public:
  explicit Odf2MedallistsOfEvent(const OdfMessageHeader* header) : ODFBuilder(header) {}
  void BuildBody() override;

 private:
  std::vector<MedalUnit> medalUnits_;
};

class ODF2MedallistsByDiscipline : public ODFBuilder {
 public:
  explicit ODF2MedallistsByDiscipline(const OdfMessageHeader* header) : ODFBuilder(header) {}
  void BuildBody() override;

 private:
  std::vector<MedalUnit> medalUnits_;
};

// "ME_GOLD", "ME_SILVER", "ME_BRONZE" for places 1-3, else null.
const char* MedalCodeOfPlace(int place);

}  // namespace skx::feeds
