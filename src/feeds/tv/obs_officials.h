// FSOFC: the officials of the loaded segment with their positions, referee
// first and the judges in seat order.
#pragma once

#include <string>

#include "feeds/tv/obs_builder.h"

namespace skx::feeds {

// The position text of a function code ("Judge 3" for code '8' and judge 3).
std::string OfficialPositionName(char code, int judgeNumber);

class OBSOfficials : public OBSBuilder {
 public:
  using OBSBuilder::OBSBuilder;
  void BuildMessage() override;
};

}  // namespace skx::feeds
