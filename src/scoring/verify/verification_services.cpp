/*
 * Plugs ForgetVerificationRules into the segment services by reading the current set, replacing
 * one entry and storing it back.
 */
#include "scoring/verify/verification_services.h"

#include "scoring/segment/segment_services.h"
#include "scoring/verify/group_rule_state.h"

namespace skx::verify {

void RegisterVerificationServices() {
  scoring::SegmentServices services = scoring::CurrentSegmentServices();
  services.clearRuleSlots = ForgetVerificationRules;
  scoring::SetSegmentServices(services);
}

}  // namespace skx::verify
