// FSCFG, the session configuration (always of the event's code), and FSUNI,
// the unit information of the output level.
#pragma once

#include "feeds/tv/obs_builder.h"

namespace skx::feeds {

class OBSConfig : public OBSBuilder {
 public:
  using OBSBuilder::OBSBuilder;
  void BuildMessage() override;
};

class OBSEventInfo : public OBSBuilder {
 public:
  using OBSBuilder::OBSBuilder;
  void BuildMessage() override;
};

}  // namespace skx::feeds
