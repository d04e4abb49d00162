/*
 * Turns an output definition into a message about the loaded level and passes it on.
 * SendOdfMessage gathers the loaded status, lets OdfResultStatus settle status and code, then
 * drives an OdfMessageWriter through create, build, save and send or show. SendOdfPdfReport uses a
 * writer without a builder and leaves the message to BuildPdfMessage. Both hand over the one
 * transport kept in a function static, which SetOdfTransport can swap, and both read the
 * competition block, so the level must be loaded beforehand.
 */
#include "feeds/odf_feed/odf_feed.h"

#include <memory>
#include <utility>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/settings/working_folder.h"
#include "core/store/accessors.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/message_box.h"
#include "feeds/odf/odf_pdf.h"
#include "feeds/odf/odf_settings.h"
#include "outputs/output_defs/feed_contract.h"
#include "outputs/output_defs/open_in_browser.h"
#include "outputs/ovtp/ovtp_channels.h"
#include "outputs/pdf_feed/pdf_feed.h"
#include "platform/ui/screen.h"
#include "platform/xbase/table.h"
#include "shared/codes/segment_status.h"

namespace skx::feeds {

namespace {

OdfTransport DefaultTransport() {
  OdfTransport transport;
  transport.send = [](const std::string& text) {
    (void)outputs::SendOvtpText(text.c_str(), outputs::OVTP_BOTH);
  };
  transport.show = [](const std::string& path) { (void)outputs::OpenInBrowser(path); };
  return transport;
}

OdfTransport& Transport() {
  static OdfTransport transport = DefaultTransport();
  return transport;
}

bool SegmentLoaded() { return block::Live->LoadedSegmentId > 0; }

// The segment pointer is handed on only while a segment id is loaded; otherwise it is null, and
// the message codes do not rest on CurrentSegment.
OdfUnit LoadedUnit() {
  return {block::LoadedEvent, block::LoadedCategory,
          SegmentLoaded() ? block::CurrentSegment : nullptr, block::Live->SelectionLevel};
}

// Keep these codes in step with the test in OdfResultStatus: a code tested there but missing here
// would see 0 links and take the segment's own status.
bool NamesTeamCumulativeResult(const std::string& code) {
  return code == "C73D1" || code == "C73D" || code == "DT_CUM_RES";
}

// Over the categories linked to the team competition: how many there are,
// and how many of their segments of the loaded segment's type have ended.
void CountTeamLinks(int32_t teamCompetition, char segmentType, OdfStatusInputs& in) {
  xbase::Table* links = store::TccTable;
  if (links == nullptr || store::SelectTag(links, "TCC_ID") != 0) return;
  auto link = std::make_unique<store::TccRecord>();
  auto category = std::make_unique<store::CatRecord>();
  auto segment = std::make_unique<store::ScpRecord>();
  for (links->Top(); !links->Eof(); links->Skip(1)) {
    *link = store::TccRecord{};
    if (store::TccAccess(-1, store::ACCESS_READ, link.get()) != 0 ||
        link->TEC_ID != teamCompetition)
      continue;
    // Counted before the category is read, so a link whose category cannot be read adds a link
    // without a finish, which pulls the team's status towards INTERMEDIATE.
    ++in.links;
    if (link->CAT_ID <= 0 ||
        store::CatAccess(link->CAT_ID, store::ACCESS_READ, category.get()) != 0)
      continue;
    for (const int32_t id : category->CAT_SCPIDn) {
      if (id <= 0 || store::ScpAccess(id, store::ACCESS_READ, segment.get()) != 0) continue;
      if (segment->SCP_TYPE == segmentType && IsSegmentFinished(olympic::GetSegmentStatus(id)))
        ++in.finishedLinks;
    }
  }
}

}  // namespace

OdfTransport SetOdfTransport(OdfTransport transport) {
  OdfTransport old = std::move(Transport());
  // A transport with neither function brings the default back; with just one set, the other action
  // does nothing.
  Transport() = transport.send || transport.show ? std::move(transport) : DefaultTransport();
  return old;
}

std::string GetSegmentResultStatus() {
  if (!SegmentLoaded()) return {};
  return SegmentResultStatus(olympic::GetSegmentStatus(block::Live->LoadedSegmentId));
}

OdfStatusInputs LoadedOdfStatusInputs(bool withLinks) {
  OdfStatusInputs in;
  const int32_t team = block::LoadedCategory->TEC_ID;
  in.teamCategory = team > 0;
  if (SegmentLoaded()) {
    in.segmentStatus = olympic::GetSegmentStatus(block::Live->LoadedSegmentId);
    in.segmentType = block::CurrentSegment->SCP_TYPE;
  }
  // Runs after the segment type is set, because the count compares each linked segment with it.
  if (withLinks && in.teamCategory) CountTeamLinks(team, in.segmentType, in);
  return in;
}

int SendOdfMessage(const store::OouRecord& definition, int mode) {
  std::string code = definition.OOU_ORISID;
  const std::string messageType = definition.OOU_MGTYPE;
  const OdfStatusInputs in = LoadedOdfStatusInputs(NamesTeamCumulativeResult(code));
  // Must run before MapOdfDocumentCode, because it may rewrite the code: DT_CUM_RES with a segment
  // of type 'S' becomes C73D1, so number 14 is built and not 13.
  const std::string status = OdfResultStatus(code, in);

  ui::PushWaitCursor();
  const OdfSettings& settings = CurrentOdfSettings();
  OdfMessageWriter writer(definition.OOU_WNVERS, settings.feedFlag, "xml",
                          InWorkingFolder(settings.filePath.folder), status,
                          settings.logicalDateHour);
  writer.CreateBuilder(MapOdfDocumentCode(code), messageType, LoadedUnit());
  // Falls to 0 only for a code with a builder whose folder cannot take the file or whose save
  // fails; the outcome of sending or showing does not change it.
  int made = 1;
  if (!writer.HasBuilder()) {
    // A code this feed does not build: nothing to make.
  } else if (const std::string why = WhyFolderCannotTake(settings.filePath); !why.empty()) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "ODF: %s is not written: %s", code.c_str(),
               why.c_str());
    made = 0;
  } else {
    writer.Build();
    if (!writer.Save()) made = 0;
    // A mode that is neither of these saves the file and goes no further. After a failed Save,
    // Send writes its own log line and Show stays silent.
    if (mode == outputs::FEED_DISTRIBUTE) {
      if (definition.OOU_ISWNPA == 1) writer.Send(Transport());
    } else if (mode == outputs::FEED_SHOW) {
      writer.Show(Transport());
    }
  }
  ui::PopWaitCursor();
  return made;
}

int SendOdfPdfReport(const store::OouRecord& definition, const std::string& resultCode,
                     const std::string& pdfFileName) {
  const OdfSettings& settings = CurrentOdfSettings();
  const FolderSetting pdfFolder = outputs::PdfFolder();
  // Both folders are needed, one for the message and one for the printed report; the first
  // unusable one is logged and ends the call before a writer exists.
  for (const std::string* unusable : {&settings.filePath.unusable, &pdfFolder.unusable}) {
    if (unusable->empty()) continue;
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "PDF: %s is not sent: %s", pdfFileName.c_str(),
               unusable->c_str());
    return 0;
  }
  OdfMessageWriter writer(definition.OOU_WNVERS, "", "xml",
                          InWorkingFolder(settings.filePath.folder), "", 0);
  writer.SetDocumentCode(resultCode);
  OdfPdfReport report;
  report.orisId = definition.OOU_ORISID;
  report.name = definition.OOU_NAME;
  report.version = definition.OOU_VERSIO;
  report.correction = definition.OOU_CORREC;
  report.fileName = pdfFileName;
  // The PDF feed's own folder, where it printed the report.
  const bool sent = BuildPdfMessage(
      writer, report, InWorkingFolder(pdfFolder.folder), block::LoadedEvent->EVT_SNAME, Transport(),
      [](const std::string& text, const std::string& caption) {
        ShowMainWindowBox(text.c_str(), caption.c_str(), BoxIcon::Information);
      });
  return sent ? 1 : 0;
}

}  // namespace skx::feeds
