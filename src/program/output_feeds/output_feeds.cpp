#include "program/output_feeds/output_feeds.h"

#include "feeds/odf/odf_list_builders.h"
#include "feeds/odf/odf_result_builders.h"
#include "feeds/odf_feed/odf_feed.h"
#include "feeds/odf_feed/odf_page.h"
#include "feeds/tv/obs_page.h"
#include "feeds/tv/obs_writer.h"
#include "olympic/cis_writer.h"
#include "olympic/result_frame.h"
#include "outputs/output_defs/feed_contract.h"
#include "outputs/output_defs/open_in_browser.h"
#include "outputs/ovtp/ovtp_channels.h"
#include "outputs/pdf_feed/pdf_feed.h"

namespace skx {

void InstallOutputFeeds() {
  outputs::OutputFeeds feeds;
  feeds.pdf = outputs::WritePdfReport;
  feeds.tv = feeds::SendObsMessage;
  feeds.registerPdfPage = [] { (void)outputs::RegisterPdfPage(); };
  feeds.registerTvPage = feeds::RegisterObsSettingsPage;
  feeds.resultXml = olympic::WriteResultXmlMessage;
  // A distributed result or commentator file is announced on both
  // notification channels; a shown one is opened in the browser.
  olympic::ResultFileHooks resultFiles;
  resultFiles.sendListLine = [](const char* line) {
    (void)outputs::SendOvtpText(line, outputs::OVTP_BOTH);
  };
  resultFiles.openInBrowser = [](const char* path) { (void)outputs::OpenInBrowser(path); };
  olympic::SetResultFileHooks(resultFiles);
  feeds.cis = olympic::WriteCisMessage;
  feeds.odf = feeds::SendOdfMessage;
  feeds.registerOdfPage = feeds::RegisterOdfSettingsPage;
  feeds.sendPdfAsOdf = feeds::SendOdfPdfReport;
  // The ODF message writer finds its builders by message number.
  feeds::RegisterOdfListBuilders();
  feeds::RegisterOdfResultBuilders();
  outputs::SetOutputFeeds(std::move(feeds));
}

}  // namespace skx
