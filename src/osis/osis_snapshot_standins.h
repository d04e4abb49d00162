// The event overview, the Segment_Start message and the best-scores ranking
// are not built yet: until they are, each call is logged (severity 6) and
// kept in a list that tests read. The dispatcher reaches them only here.
#pragma once

#include <string>
#include <vector>

namespace skx::osis {

int SendOsisEventOverviewByCategory();
int SendOsisEventOverview(int part);
int SendOsisSegmentStart();
int SendOsisRanking();

// The calls since the last take, oldest first.
std::vector<std::string> TakeOsisStandInCalls();

}  // namespace skx::osis
