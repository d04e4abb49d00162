#include "program/output_feeds/output_feeds.h"

#include "outputs/output_defs/feed_contract.h"
#include "program/standins/feeds_standin.h"
#include "program/standins/olympic_standin.h"

namespace skx {

void InstallOutputFeeds() {
  outputs::OutputFeeds feeds;
  // The result files, the commentator files and the ODF feed are stand-ins.
  feeds.resultXml = olympic::WriteResultXmlMessage;
  feeds.cis = olympic::WriteCisMessage;
  feeds.odf = feeds::SendOdfMessage;
  feeds.registerOdfPage = feeds::RegisterOdfPage;
  outputs::SetOutputFeeds(std::move(feeds));
}

}  // namespace skx
