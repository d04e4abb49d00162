// FSCMP: every competitor of the loaded segment in result order, with the
// scores of this segment and of the category's first two, the standing
// before and after it, the invalid-result and qualification marks and, at the
// end of a final segment, the medal.
#pragma once

#include <cstdint>

#include "feeds/tv/obs_builder.h"

namespace skx::feeds {

class OBSCompetitor : public OBSBuilder {
 public:
  using OBSBuilder::OBSBuilder;
  void BuildMessage() override;

 private:
  int32_t currentStartNumber_ = 0;
  int32_t lastStartNumber_ = 0;
};

}  // namespace skx::feeds
