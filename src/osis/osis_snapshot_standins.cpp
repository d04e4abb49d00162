/*
 * Replaces each send with an entry in one shared list, which grows until TakeOsisStandInCalls
 * hands it over.
 */
#include "osis/osis_snapshot_standins.h"

#include <utility>

#include "core/log/log.h"

namespace skx::osis {
namespace {

std::vector<std::string> Calls;

int Record(const std::string& call) {
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "OSIS stand-in: %s", call.c_str());
  Calls.push_back(call);
  return 0;
}

}  // namespace

int SendOsisEventOverviewByCategory() { return Record("SendOsisEventOverviewByCategory"); }
// The part is kept in the entry, so part 2 reads "SendOsisEventOverview 2".
int SendOsisEventOverview(int part) {
  return Record("SendOsisEventOverview " + std::to_string(part));
}
int SendOsisSegmentStart() { return Record("SendOsisSegmentStart"); }
int SendOsisRanking() { return Record("SendOsisRanking"); }

// The exchange empties the list, so a second take in a row returns nothing.
std::vector<std::string> TakeOsisStandInCalls() { return std::exchange(Calls, {}); }

}  // namespace skx::osis
