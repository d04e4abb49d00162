// What every output feed offers the dispatcher and the output list: an entry
// that takes one output definition and a mode, and a settings page for the
// session manager. The feeds sit above this library, so start-up (or a
// harness) hands them over with SetOutputFeeds.
#pragma once

#include <functional>
#include <string>

#include "core/store/records.h"

namespace skx::outputs {

// Modes of a feed entry: build a test copy and show it, or write the real
// document and announce it. A feed's own settings page may pass others.
inline constexpr int FEED_SHOW = 1;
inline constexpr int FEED_DISTRIBUTE = 2;

// A feed entry works on the level loaded in the competition block; its
// result is not examined.
using FeedEntry = std::function<int(const store::OouRecord& definition, int mode)>;

struct OutputFeeds {
  // In dispatch order.
  FeedEntry pdf;        // OOU_ISPDF
  FeedEntry resultXml;  // OOU_ISXML: INF / CRS result files
  FeedEntry cis;        // OOU_ISCIS: commentator files
  FeedEntry odf;        // OOU_ISWNPA
  FeedEntry tv;         // OOU_ISOBS
  // The ODF writer's sending of a produced PDF, the file of that name in the
  // PDF folder, with the result-system code of its level (the PDF feed's
  // distribute); 1 when it went out, 0 when it did not.
  std::function<int(const store::OouRecord& definition, const std::string& resultCode,
                    const std::string& pdfFileName)>
      sendPdfAsOdf;
  // The settings pages, registered when the output list is first made.
  std::function<void()> registerTvPage;
  std::function<void()> registerPdfPage;
  std::function<void()> registerOdfPage;
};

// Replaces the feeds; an empty member is a feed that does nothing.
void SetOutputFeeds(OutputFeeds feeds);
const OutputFeeds& GetOutputFeeds();

}  // namespace skx::outputs
