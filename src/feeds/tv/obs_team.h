// FSTEA: the team competition of the loaded category, every team with its
// members skating in the loaded segment, its standing before and after the
// segment, its points in the eight team segments, its marks and its medal.
#pragma once

#include <cstdint>

#include "core/store/records.h"
#include "feeds/tv/obs_builder.h"

namespace skx::feeds {

class OBSTeam : public OBSBuilder {
 public:
  // Finds the time-schedule row of the team competition's medal segment.
  OBSTeam(std::string messageCode, std::string code, const ObsSession& session);
  void BuildMessage() override;

 private:
  int16_t slotMaxIndex_[8] = {};
  int16_t maxTotalIndex_ = 0;
  store::TimRecord medalRow_{};
};

}  // namespace skx::feeds
