// The message header on OdfBody: timestamps, the logical day, attribute order
// and the optional attributes; the date-time text of ODF bodies.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

#include "core/xml/xml_document.h"
#include "feeds/odf/odf_header.h"

namespace skx::feeds {
namespace {

// A local moment, whatever the machine's zone.
std::chrono::system_clock::time_point Local(int year, int month, int day, int hour, int minute,
                                            int second, int millis = 0) {
  // std::tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // -1 lets mktime work out whether summer time applies on that date; a fixed 0 would move summer
  // moments by an hour in zones that have it.
  tm.tm_isdst = -1;
  // from_time_t starts from whole seconds, so the milliseconds are added to the time point
  // afterwards.
  return std::chrono::system_clock::from_time_t(std::mktime(&tm)) +
         std::chrono::milliseconds(millis);
}

// Holds the values the tests do not vary, such as version "3". Many of the constructor's arguments
// are strings side by side, so two swapped ones would still compile.
OdfMessageHeader Header(int logicalDateHour, std::chrono::system_clock::time_point at,
                        std::string subtype = "", std::string status = "", std::string flag = "P") {
  return OdfMessageHeader("DT_RESULT", subtype, "3", flag, "FSKWSINGLES-----------FNL-000100--",
                          status, "WC2024", logicalDateHour, at);
}

// A moment before the given hour counts for the previous calendar day, and the hour itself opens
// the new one. With hour 3, 02:59:59 on 1 March 2024 gives 20240229 and 03:00:00 gives 20240301.
// Hour 0 moves nothing back, as no hour lies below it.
TEST(OdfHeader, LogicalDateFollowsTheLogicalDateHour) {
  struct Case {
    const char* what;
    int hour;
    std::chrono::system_clock::time_point at;
    const char* date;
    const char* logicalDate;
  } cases[] = {
      {"hour 0 never goes back", 0, Local(2024, 3, 1, 0, 10, 0), "20240301", "20240301"},
      {"02:59 belongs to the leap day", 3, Local(2024, 3, 1, 2, 59, 59), "20240301", "20240229"},
      {"03:00 is the new day", 3, Local(2024, 3, 1, 3, 0, 0), "20240301", "20240301"},
      {"new year goes back a year", 3, Local(2024, 1, 1, 0, 30, 0), "20240101", "20231231"},
      {"afternoon is today", 3, Local(2024, 7, 15, 14, 0, 0), "20240715", "20240715"},
  };
  for (const Case& c : cases) {
    const OdfMessageHeader header = Header(c.hour, c.at);
    EXPECT_EQ(header.Date, c.date) << c.what;
    EXPECT_EQ(header.LogicalDate, c.logicalDate) << c.what;
  }
}

// Time runs hours, minutes, seconds and three digits of milliseconds together: 09:05:07 and 42 ms
// make 090507042.
TEST(OdfHeader, TimeCarriesMillisecondsAndSerialRepeatsVersion) {
  const OdfMessageHeader header = Header(3, Local(2024, 3, 1, 9, 5, 7, 42));
  EXPECT_EQ(header.Time, "090507042");
  EXPECT_EQ(header.Serial, "3");
  EXPECT_EQ(header.Source, "");
}

std::string RootText(const OdfMessageHeader& header) {
  xml::XmlDocument document;
  xml::XmlNode* root = document.CreateElement("OdfBody");
  header.WriteAttributes(root);
  document.AppendChild(root);
  header.WriteAttributes(nullptr);  // a missing element is left alone
  return document.XmlText();
}

// An empty subtype or status drops its attribute, but an empty FeedFlag or Source is still written
// as "". The dates get hyphens here, while the header's own fields hold digits only.
TEST(OdfHeader, AttributesInOrderWithOptionalOnesLeftOut) {
  const auto at = Local(2024, 3, 1, 2, 0, 0, 5);
  EXPECT_EQ(
      RootText(Header(3, at, "FSKWSINGLES-----------FNL-000100--", "OFFICIAL")),
      "<OdfBody CompetitionCode=\"WC2024\" DocumentCode=\"FSKWSINGLES-----------FNL-000100--\" "
      "DocumentType=\"DT_RESULT\" DocumentSubtype=\"FSKWSINGLES-----------FNL-000100--\" "
      "Version=\"3\" Serial=\"3\" ResultStatus=\"OFFICIAL\" FeedFlag=\"P\" "
      "Date=\"2024-03-01\" Time=\"020000005\" LogicalDate=\"2024-02-29\" Source=\"\"/>");
  EXPECT_EQ(
      RootText(Header(3, at, "", "", "")),
      "<OdfBody CompetitionCode=\"WC2024\" DocumentCode=\"FSKWSINGLES-----------FNL-000100--\" "
      "DocumentType=\"DT_RESULT\" Version=\"3\" Serial=\"3\" FeedFlag=\"\" "
      "Date=\"2024-03-01\" Time=\"020000005\" LogicalDate=\"2024-02-29\" Source=\"\"/>");
}

// Runs the body with the process in the given zone, then restores it.
class ZoneScope {
 public:
  // TZ applies to the whole process, and tzset makes the C library take up the new value.
  explicit ZoneScope(const char* zone) {
    const char* old = std::getenv("TZ");
    hadOld_ = old != nullptr;
    // The text is copied before setenv runs, since that call may invalidate what getenv returned.
    if (old) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneScope() {
    if (hadOld_)
      setenv("TZ", old_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  // Tells an unset TZ from one set to an empty string, so that the destructor can bring back
  // either.
  bool hadOld_ = false;
  std::string old_;
};

TEST(OdfHeader, FormatOdfDateTime) {
  {
    ZoneScope zone("UTC-1");  // one hour east of UTC, no summer time
    // The second argument is seconds since midnight: 3723 is 3600 + 2 * 60 + 3, so 01:02:03. A
    // negative value is raised to midnight, and 86400 stays on the same date as 24:00:00 instead
    // of moving to the next day.
    EXPECT_EQ(FormatOdfDateTime("20240301", 3723), "2024-03-01T01:02:03+01:00");
    EXPECT_EQ(FormatOdfDateTime("20240301", -5), "2024-03-01T00:00:00+01:00");
    EXPECT_EQ(FormatOdfDateTime("20240301", 86400), "2024-03-01T24:00:00+01:00");
  }
  {
    ZoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3");
    // The offset follows the date being formatted and not the present day: 36000 is 10:00 on both
    // dates, with +01:00 in March and +02:00 in July.
    EXPECT_EQ(FormatOdfDateTime("20240301", 36000), "2024-03-01T10:00:00+01:00");
    EXPECT_EQ(FormatOdfDateTime("20240715", 36000), "2024-07-15T10:00:00+02:00") << "summer";
  }
  // A short date gives what it has, without failing.
  EXPECT_EQ(FormatOdfDateTime("2024", 0).substr(0, 15), "2024--T00:00:00");
}

}  // namespace
}  // namespace skx::feeds
