/*
 * Keeps the program's single set of output feeds, created empty on first use and replaced whole.
 */
#include "outputs/output_defs/feed_contract.h"

namespace skx::outputs {

namespace {
OutputFeeds& Feeds() {
  static OutputFeeds feeds;
  return feeds;
}
}  // namespace

void SetOutputFeeds(OutputFeeds feeds) { Feeds() = std::move(feeds); }

const OutputFeeds& GetOutputFeeds() { return Feeds(); }

}  // namespace skx::outputs
