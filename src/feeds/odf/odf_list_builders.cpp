#include "feeds/odf/odf_list_builders.h"

#include <memory>

#include "feeds/odf/odf_config.h"
#include "feeds/odf/odf_schedule.h"
#include "feeds/odf/odf_writer.h"

namespace skx::feeds {

void RegisterOdfListBuilders() {
  const auto schedule = [](const OdfMessageHeader* header, const OdfBuilderFlags& flags) {
    return std::make_unique<Odf2CompetitionSchedule>(header, flags.unitLevel, flags.forceChanged,
                                                     flags.forceNew, flags.breakSchedule);
  };
  for (int number : {0, 1, 2}) RegisterOdfBuilder(number, schedule);
  RegisterOdfBuilder(24, [](const OdfMessageHeader* header, const OdfBuilderFlags&) {
    return std::make_unique<Odf2DiciplConfig>(header);
  });
}

}  // namespace skx::feeds
