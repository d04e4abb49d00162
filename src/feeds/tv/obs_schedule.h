// FSSCH, the time-schedule entry of the loaded segment, and FSPAR, every
// single competitor of the database that has a registration number.
#pragma once

#include "feeds/tv/obs_builder.h"

namespace skx::feeds {

class OBSSchedule : public OBSBuilder {
 public:
  using OBSBuilder::OBSBuilder;
  void BuildMessage() override;
};

class OBSParticipants : public OBSBuilder {
 public:
  using OBSBuilder::OBSBuilder;
  void BuildMessage() override;
};

}  // namespace skx::feeds
