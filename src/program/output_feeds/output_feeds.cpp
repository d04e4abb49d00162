#include "program/output_feeds/output_feeds.h"

#include "feeds/tv/obs_page.h"
#include "feeds/tv/obs_writer.h"
#include "outputs/output_defs/feed_contract.h"
#include "outputs/pdf_feed/pdf_feed.h"
#include "program/standins/feeds_standin.h"
#include "program/standins/olympic_standin.h"

namespace skx {

void InstallOutputFeeds() {
  outputs::OutputFeeds feeds;
  feeds.pdf = outputs::WritePdfReport;
  feeds.tv = feeds::SendObsMessage;
  feeds.registerPdfPage = [] { (void)outputs::RegisterPdfPage(); };
  feeds.registerTvPage = feeds::RegisterObsSettingsPage;
  // The result files, the commentator files and the ODF feed are stand-ins.
  feeds.resultXml = olympic::WriteResultXmlMessage;
  feeds.cis = olympic::WriteCisMessage;
  feeds.odf = feeds::SendOdfMessage;
  feeds.registerOdfPage = feeds::RegisterOdfPage;
  feeds.sendPdfAsOdf = feeds::SendOdfPdfReport;
  outputs::SetOutputFeeds(std::move(feeds));
}

}  // namespace skx
