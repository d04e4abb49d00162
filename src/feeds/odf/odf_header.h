// The header every ODF message carries on its root element "OdfBody", the
// base of the message builders, and the date-time text of ODF bodies.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "core/xml/xml_document.h"

namespace skx::feeds {

struct OdfMessageHeader {
  // Copies the values, makes Serial repeat Version and stamps Date, Time
  // and LogicalDate from the clock at `at` (now unless given).
  OdfMessageHeader(std::string documentType, std::string documentSubtype, std::string version,
                   std::string feedFlag, std::string documentCode, std::string resultStatus,
                   std::string competitionCode, int logicalDateHour,
                   std::chrono::system_clock::time_point at = std::chrono::system_clock::now());

  // Date "YYYYMMDD" and Time "hhmmssmmm" of the local moment; LogicalDate is
  // the day before when the local hour is below LogicalDateHour.
  void SetTimestamps(std::chrono::system_clock::time_point at);

  // Writes the header as attributes of the element, in the fixed order;
  // DocumentSubtype and ResultStatus only when not empty, FeedFlag and
  // Source always. Nothing for a missing element.
  void WriteAttributes(xml::XmlNode* element) const;

  std::string DocumentCode;
  std::string DocumentType;
  std::string DocumentSubtype;
  std::string Version;
  std::string ResultStatus;
  std::string FeedFlag;
  std::string Date;
  std::string Time;
  std::string LogicalDate;
  std::string CompetitionCode;
  std::string Source;
  std::string Serial;
  int LogicalDateHour = 0;
};

// The schema the messages are validated against: "odf2.xsd" beside the
// program.
std::string OdfSchemaPath();

// Base of every ODF message builder: owns the message document (validated
// against the schema when saved) and refers to the header it writes.
class ODFBuilder {
 public:
  explicit ODFBuilder(const OdfMessageHeader* header);
  virtual ~ODFBuilder() = default;
  ODFBuilder(const ODFBuilder&) = delete;
  ODFBuilder& operator=(const ODFBuilder&) = delete;

  // Creates the root "OdfBody" with the header's attributes.
  virtual void BuildHeader();
  virtual void BuildBody() = 0;

  xml::XmlDocument& Document() { return *document_; }
  const OdfMessageHeader& Header() const { return *header_; }

 protected:
  std::unique_ptr<xml::XmlDocument> document_;
  const OdfMessageHeader* header_;
};

// "YYYY-MM-DDThh:mm:ss+hh:mm" of a date "YYYYMMDD" and seconds of the day.
// Negative seconds count as 0; hours are not wrapped (86400 gives 24:00:00).
// The offset is the one in force at that local moment. A date of another
// length contributes what characters it has.
std::string FormatOdfDateTime(std::string_view date, int seconds);

}  // namespace skx::feeds
