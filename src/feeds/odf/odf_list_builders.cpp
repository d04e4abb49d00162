/*
 * Ties message numbers to factories, so that the message writer can create a builder without
 * knowing its class. Each factory runs when a message is built and receives the header and flags
 * of that message; registering creates no builder.
 */
#include "feeds/odf/odf_list_builders.h"

#include <memory>

#include "feeds/odf/odf_config.h"
#include "feeds/odf/odf_medallists.h"
#include "feeds/odf/odf_participants.h"
#include "feeds/odf/odf_ranking.h"
#include "feeds/odf/odf_schedule.h"
#include "feeds/odf/odf_teams.h"
#include "feeds/odf/odf_writer.h"

namespace skx::feeds {

void RegisterOdfListBuilders() {
  const auto schedule = [](const OdfMessageHeader* header, const OdfBuilderFlags& flags) {
    return std::make_unique<Odf2CompetitionSchedule>(header, flags.unitLevel, flags.forceChanged,
                                                     flags.forceNew, flags.breakSchedule);
  };
  // Three numbers share one factory; whatever sets them apart has to arrive in the flags.
  for (int number : {0, 1, 2}) RegisterOdfBuilder(number, schedule);
  for (int number : {3, 4})
    RegisterOdfBuilder(number, [](const OdfMessageHeader* header, const OdfBuilderFlags& flags) {
      return std::make_unique<ODF2ListOfPartDiscipl>(header, flags.forceChanged, flags.forceNew);
    });
  // The team builder takes forceNew before forceChanged, the reverse of the participant builder
  // above, so the arguments cannot be copied from one to the other.
  for (int number : {5, 6})
    RegisterOdfBuilder(number, [](const OdfMessageHeader* header, const OdfBuilderFlags& flags) {
      return std::make_unique<ODF2ListOfTeams>(header, flags.forceNew, flags.forceChanged);
    });
  // The remaining builders depend on the header alone and ignore the flags.
  RegisterOdfBuilder(9, [](const OdfMessageHeader* header, const OdfBuilderFlags&) {
    return std::make_unique<ODF2MedallistsByDiscipline>(header);
  });
  RegisterOdfBuilder(18, [](const OdfMessageHeader* header, const OdfBuilderFlags&) {
    return std::make_unique<ODF2EventFinalRanking>(header);
  });
  RegisterOdfBuilder(19, [](const OdfMessageHeader* header, const OdfBuilderFlags&) {
    return std::make_unique<Odf2MedallistsOfEvent>(header);
  });
  RegisterOdfBuilder(24, [](const OdfMessageHeader* header, const OdfBuilderFlags&) {
    return std::make_unique<Odf2DiciplConfig>(header);
  });
}

}  // namespace skx::feeds
