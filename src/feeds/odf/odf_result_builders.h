// Plugs the builders of the result document types into the message writer:
// DT_RESULT for the start-list and result codes, DT_CUMULATIVE_RESULT for
// the cumulative codes.
#pragma once

namespace skx::feeds {

// Registers the builders of message numbers 10-12 (ODF2StartList) and 13-15
// (ODF2CumulativeResult). Called once where the program installs its feeds.
void RegisterOdfResultBuilders();

}  // namespace skx::feeds
