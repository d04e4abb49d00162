/*
 * Gives the message writer one factory per message number; each call makes a new builder owned by
 * the caller, and only the cumulative one uses a flag, includeAll.
 */
#include "feeds/odf/odf_result_builders.h"

#include <memory>

#include "feeds/odf/odf_cumulative.h"
#include "feeds/odf/odf_start_list.h"
#include "feeds/odf/odf_writer.h"

namespace skx::feeds {

void RegisterOdfResultBuilders() {
  for (int number : {10, 11, 12})
    RegisterOdfBuilder(number, [](const OdfMessageHeader* header, const OdfBuilderFlags&) {
      return std::make_unique<ODF2StartList>(header, 0);
    });
  for (int number : {13, 14, 15})
    RegisterOdfBuilder(number, [](const OdfMessageHeader* header, const OdfBuilderFlags& flags) {
      return std::make_unique<ODF2CumulativeResult>(header, flags.includeAll);
    });
}

}  // namespace skx::feeds
