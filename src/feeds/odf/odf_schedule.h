// The competition schedule message "DT_SCHEDULE_UPDATE": the units of the
// loaded event, or of the loaded segment, from the time schedule in date and
// time order, with status, times, medal flag, venue and location.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/store/records.h"
#include "feeds/odf/odf_header.h"

namespace skx::feeds {

// One gathered time-schedule row with its segment and the segment's category.
struct ScheduleUnit {
  store::TimRecord time{};
  store::ScpRecord segment{};
  store::CatRecord category{};
};

class Odf2CompetitionSchedule : public ODFBuilder {
 public:
  // The units are gathered here, not when the body is built.
  Odf2CompetitionSchedule(const OdfMessageHeader* header, int unitLevel, int forceChanged,
                          int forceNew, int breakSchedule = 0);

  void BuildBody() override;

  const std::vector<ScheduleUnit>& Units() const { return units_; }
  int32_t MedalTeamSegmentId() const { return medalTeamSegmentId_; }

 private:
  void GatherScheduleUnits();
  xml::XmlNode* CreateScheduleUnit(const ScheduleUnit& unit);
  xml::XmlNode* CreateUnitItemName(const std::string& unitCode);
  xml::XmlNode* CreateUnitVenueDescription();

  int forceChanged_ = 0;
  int forceNew_ = 0;
  int unitLevel_ = 0;
  int breakSchedule_ = 0;
  int32_t medalTeamSegmentId_ = -1;
  std::string locationCode_;
  std::string venueCode_;
  std::vector<ScheduleUnit> units_;
};

// The end of a unit: on its own day from 03:00 on, else on the next day;
// empty when the end lies on the next day and the date is no date.
std::string ScheduleEndDate(const char* date, int32_t endSeconds);

}  // namespace skx::feeds
