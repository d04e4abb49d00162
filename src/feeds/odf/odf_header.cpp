/*
 * Fills and writes the attributes of the message root, creates the document each builder works on,
 * and forms date-times with their zone offset. The header's constructor stores its values first
 * and then stamps the three time fields from one moment, so they agree with each other. ODFBuilder
 * keeps only a plain pointer to that header, which therefore has to outlive the builder.
 * BuildHeader has to run before the bodies that hang their nodes under the document's first child.
 */
#include "feeds/odf/odf_header.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "core/xml/xml_tree_ops.h"
#include "outputs/page_pieces/time_zone_text.h"
#include "platform/os/program_folder.h"
#include "shared/codes/odf_texts.h"

namespace skx::feeds {

namespace {

std::string DateText(const std::tm& tm) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                tm.tm_mday);
  return buffer;
}

}  // namespace

// Serial is copied from the member Version, not from the moved-from parameter, so Version has to
// stay declared before Serial. LogicalDateHour is set before the body runs because SetTimestamps
// reads it. Source is left empty for the caller to fill.
OdfMessageHeader::OdfMessageHeader(std::string documentType, std::string documentSubtype,
                                   std::string version, std::string feedFlag,
                                   std::string documentCode, std::string resultStatus,
                                   std::string competitionCode, int logicalDateHour,
                                   std::chrono::system_clock::time_point at)
    : DocumentCode(std::move(documentCode)),
      DocumentType(std::move(documentType)),
      DocumentSubtype(std::move(documentSubtype)),
      Version(std::move(version)),
      ResultStatus(std::move(resultStatus)),
      FeedFlag(std::move(feedFlag)),
      CompetitionCode(std::move(competitionCode)),
      Serial(Version),
      LogicalDateHour(logicalDateHour) {
  SetTimestamps(at);
}

void OdfMessageHeader::SetTimestamps(std::chrono::system_clock::time_point at) {
  using namespace std::chrono;
  const std::time_t seconds = system_clock::to_time_t(at);
  // Adding 1000 before the second remainder keeps the value in 0-999 for moments before the epoch
  // as well: -1 ms becomes 999.
  const int millis =
      static_cast<int>(duration_cast<milliseconds>(at.time_since_epoch()).count() % 1000 + 1000) %
      1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  Date = DateText(local);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d%02d%02d%03d", local.tm_hour, local.tm_min,
                local.tm_sec, millis);
  Time = buffer;
  LogicalDate = Date;
  // With LogicalDateHour 5, 02:30 on 1 March 2024 gives LogicalDate 20240229; with 0 the day never
  // moves back.
  if (local.tm_hour < LogicalDateHour) {
    std::tm previous = local;
    // On the first of a month this gives day 0, which mktime turns into the last day of the month
    // before. If mktime fails, LogicalDate stays equal to Date.
    previous.tm_mday -= 1;
    previous.tm_isdst = -1;
    if (std::mktime(&previous) != static_cast<std::time_t>(-1)) LogicalDate = DateText(previous);
  }
}

void OdfMessageHeader::WriteAttributes(xml::XmlNode* element) const {
  if (!element) return;
  xml::SetXmlAttribute(element, "CompetitionCode", CompetitionCode);
  xml::SetXmlAttribute(element, "DocumentCode", DocumentCode);
  xml::SetXmlAttribute(element, "DocumentType", DocumentType);
  if (!DocumentSubtype.empty()) xml::SetXmlAttribute(element, "DocumentSubtype", DocumentSubtype);
  xml::SetXmlAttribute(element, "Version", Version);
  xml::SetXmlAttribute(element, "Serial", Serial);
  if (!ResultStatus.empty()) xml::SetXmlAttribute(element, "ResultStatus", ResultStatus);
  xml::SetXmlAttribute(element, "FeedFlag", FeedFlag);
  xml::SetXmlAttribute(element, "Date", FormatOdfDate(Date));
  xml::SetXmlAttribute(element, "Time", Time);
  xml::SetXmlAttribute(element, "LogicalDate", FormatOdfDate(LogicalDate));
  xml::SetXmlAttribute(element, "Source", Source);
}

std::string OdfSchemaPath() { return os::ProgramFolder() + "/odf2.xsd"; }

ODFBuilder::ODFBuilder(const OdfMessageHeader* header)
    : document_(xml::XmlDocument::XmlDocumentWithSchema(OdfSchemaPath())), header_(header) {}

void ODFBuilder::BuildHeader() {
  xml::XmlNode* root = document_->CreateElement("OdfBody");
  header_->WriteAttributes(root);
  document_->AppendChild(root);
}

std::string FormatOdfDateTime(std::string_view date, int seconds) {
  if (seconds < 0) seconds = 0;
  const auto piece = [&](size_t from, size_t count) {
    return from < date.size() ? std::string(date.substr(from, count)) : std::string();
  };
  const int hours = seconds / 3600;
  // 3725 seconds give 1 hour, 62 - 60 = 2 minutes and 5 seconds: "01:02:05".
  const int minutes = seconds / 60 - hours * 60;
  char clock[48];
  std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", hours, minutes, seconds % 60);
  std::string text = piece(0, 4) + "-" + piece(4, 2) + "-" + piece(6, 2) + "T" + clock;

  // The offset of that local moment (a summer date carries the summer offset).
  std::tm local{};
  local.tm_year = std::atoi(piece(0, 4).c_str()) - 1900;
  local.tm_mon = std::atoi(piece(4, 2).c_str()) - 1;
  local.tm_mday = std::atoi(piece(6, 2).c_str());
  // The whole time of day goes into the seconds field and mktime carries it over, so 86400 asks
  // for the offset at the next midnight although the text shows 24:00:00.
  local.tm_sec = seconds;
  local.tm_isdst = -1;
  const std::time_t moment = std::mktime(&local);
  text += moment == static_cast<std::time_t>(-1) ? outputs::FormatTimeZoneOffset()
                                                 : outputs::FormatTimeZoneOffsetAt(moment);
  return text;
}

}  // namespace skx::feeds
