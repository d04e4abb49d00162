// What verification hands to the segment code below it: loading a segment
// makes the table rule sets read the segment's verification group again.
#pragma once

namespace skx::verify {

// Registers ForgetVerificationRules as the segment services' rule-slot
// clearing, keeping the other services as they are. Called at start-up.
void RegisterVerificationServices();

}  // namespace skx::verify
