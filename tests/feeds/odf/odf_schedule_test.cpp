// The competition schedule message on the scored scenarios: which units are
// listed at the event and at the segment level, their status, times, medal
// flag, modification indicator, the break variant and the common codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/records.h"
#include "core/util/text_copy.h"
#include "feeds/odf/odf_list_builders.h"
#include "feeds/odf/odf_schedule.h"
#include "feeds/odf/odf_writer.h"
#include "odf_list_fixture.h"
#include "shared/codes/result_codes.h"

namespace skx::feeds {
namespace {

class OdfSchedule : public OdfListTest {
 protected:
  // Unit level 0 is used with the event level and 1 with the loaded segment. The header is local
  // and must outlive the builder, which holds its address until Run is done.
  std::string Schedule(int unitLevel, int forceChanged, int forceNew, int breakSchedule = 0) {
    const OdfMessageHeader header = Header("DT_SCHEDULE_UPDATE");
    Odf2CompetitionSchedule builder(&header, unitLevel, forceChanged, forceNew, breakSchedule);
    return Run(builder);
  }
  // The unit codes of the message in order.
  static std::vector<std::string> Codes(const std::string& xml) {
    std::vector<std::string> codes;
    for (size_t i = 0; i < Lines(xml, "Unit").size(); ++i)
      codes.push_back(Attribute(xml, "Unit", "Code", i));
    return codes;
  }
  static std::vector<std::string> Values(const std::string& xml, const std::string& name) {
    std::vector<std::string> values;
    for (size_t i = 0; i < Lines(xml, "Unit").size(); ++i)
      values.push_back(Attribute(xml, "Unit", name, i));
    return values;
  }
};

TEST_F(OdfSchedule, EventLevelListsTheMarkedRowsOrForcedOnesInDateAndTimeOrder) {
  Open("scored-singles");
  Level(1, 3, 'E');
  // Every row is marked "A": nothing to send unless forced.
  const std::string plain = Schedule(0, 0, 0);
  // A message with no units still carries its Competition element.
  EXPECT_EQ(Lines(plain, "Competition"), std::vector<std::string>{"Competition"});
  EXPECT_TRUE(Lines(plain, "Unit").empty()) << Tree(plain);

  // With both switches set, forceNew wins: the indicator is N and not U.
  struct Case {
    int forceChanged, forceNew;
    const char* indicator;
  } cases[] = {{0, 1, "N"}, {1, 0, "U"}, {1, 1, "N"}};
  for (const Case& c : cases) {
    const std::string xml = Schedule(0, c.forceChanged, c.forceNew);
    const std::vector<std::string> indicators = Values(xml, "ModificationIndicator");
    EXPECT_EQ(indicators, std::vector<std::string>(6, c.indicator)) << Tree(xml);
    // Qualifying, short and free of both categories, day by day.
    const std::vector<std::string> codes = Codes(xml);
    // Stops before positions up to 4 are read from a shorter list.
    ASSERT_EQ(codes.size(), 6u);
    EXPECT_EQ(codes[0], "FSKMSINGLES---------------000100--");
    // A unit of the other category comes second, which shows that the units are ordered by time
    // and not grouped by category. Only the first 22 characters are compared, leaving the phase
    // and unit part open.
    EXPECT_EQ(codes[1].substr(0, 22), "FSKWSINGLES-JUNIOR----");
    EXPECT_EQ(codes[4], "FSKMSINGLES-----------FNL-000100--");
  }
  // The table keeps its marks.
  const std::string again = Schedule(0, 0, 0);
  EXPECT_TRUE(Lines(again, "Unit").empty());
}

TEST_F(OdfSchedule, OutputStatusDecidesTheIndicatorAndCancelledUnitsHaveNoTimes) {
  Open("scored-singles");
  // The output status selects the rows and their indicator: C gives U, D gives D, N gives N, and X
  // is listed with an empty indicator. The rows left at A are skipped, so four of the six remain.
  EditTime(1, [](store::TimRecord& row) { row.TIM_OUTSTA = 'C'; });
  EditTime(2, [](store::TimRecord& row) {
    row.TIM_OUTSTA = 'D';
    // The segment status decides ScheduleStatus separately from the indicator: l gives CANCELLED,
    // n POSTPONED and g FINISHED, while row 1 keeps its stored status and shows SCHEDULED.
    row.TIM_STATUS = 'l';
  });
  EditTime(5, [](store::TimRecord& row) {
    row.TIM_OUTSTA = 'N';
    row.TIM_STATUS = 'n';
  });
  EditTime(3, [](store::TimRecord& row) {
    row.TIM_OUTSTA = 'X';
    row.TIM_STATUS = 'g';
    CopyText(row.TIM_DATE, "20240301");
    // Times are seconds since midnight: 22 * 3600 is 22:00:00, and 3600 + 1800 is 5400, or
    // 01:30:00. That end lies before three o'clock, so it is expected on 2 March although the
    // row's date is 1 March.
    row.TIM_BEGTIM = 22 * 3600;
    row.TIM_ENDTIM = 3600 + 1800;
  });
  Level(1, 3, 'E');
  const std::string xml = Schedule(0, 0, 0);
  const std::vector<std::string> units = Lines(xml, "Unit");
  ASSERT_EQ(units.size(), 4u) << Tree(xml);
  // Segment 3 now comes first (2024), then 1, 2 and 5 of 2026.
  EXPECT_EQ(Values(xml, "ModificationIndicator"), (std::vector<std::string>{"", "U", "D", "N"}));
  EXPECT_EQ(Values(xml, "ScheduleStatus"),
            (std::vector<std::string>{"FINISHED", "SCHEDULED", "CANCELLED", "POSTPONED"}));
  // The first 19 characters hold date and time; the offset behind them is left out of the
  // comparison.
  EXPECT_EQ(Attribute(xml, "Unit", "StartDate", 0).substr(0, 19), "2024-03-01T22:00:00");
  EXPECT_EQ(Attribute(xml, "Unit", "EndDate", 0).substr(0, 19), "2024-03-02T01:30:00");
  EXPECT_EQ(Attribute(xml, "Unit", "PhaseType", 0), "3");
  EXPECT_EQ(Attribute(xml, "Unit", "StartDate", 1).substr(0, 19), "2026-02-12T10:00:00");
  // Positions 2 and 3 are the cancelled and the postponed unit; both lack start, end and phase
  // type.
  for (size_t i : {2u, 3u}) {
    for (const char* name : {"StartDate", "EndDate", "PhaseType"})
      EXPECT_EQ(Attribute(xml, "Unit", name, i), "<none>") << i << name;
  }
  // Attributes in their order, the cancelled unit without times.
  EXPECT_EQ(units[2].substr(0, units[2].find(" Code=")), "Unit");
  // Medal must follow ScheduleStatus at once, which leaves no room for a date between them.
  EXPECT_NE(units[2].find("ScheduleStatus=\"CANCELLED\" Medal=\"0\" Venue="), std::string::npos)
      << units[2];
}

TEST(OdfScheduleEndDate, EndBeforeThreeOClockLiesOnTheNextDayUnlessTheDateIsNoDate) {
  // The limit is 3 * 3600 = 10800 seconds: 10800 stays on the given day, 10799 moves to the next.
  // The move has to cross a year end and reach 29 February in the leap year 2024. An empty date,
  // one with dashes, month 13 or seven digits gives an empty end instead of a guessed one.
  struct Case {
    const char* date;
    int end;
    const char* expected;  // the first 19 characters, or "" for no end
  } cases[] = {
      {"20240301", 12600, "2024-03-01T03:30:00"},
      {"20240301", 10800, "2024-03-01T03:00:00"},
      {"20240301", 10799, "2024-03-02T02:59:59"},
      {"20241231", 0, "2025-01-01T00:00:00"},
      {"20240228", 3600, "2024-02-29T01:00:00"},
      {"", 5400, ""},
      {"2024-3-1", 5400, ""},
      {"20241301", 5400, ""},
      {"2024031", 5400, ""},
  };
  for (const Case& c : cases) {
    const std::string end = ScheduleEndDate(c.date, c.end);
    EXPECT_EQ(end.substr(0, 19), c.expected) << c.date << " " << c.end;
    // A valid end must go on after the 19 compared characters, so a lost offset is noticed even
    // though its value is not checked.
    if (c.expected[0] != '\0') {
      EXPECT_GT(end.size(), 19u) << "offset missing";
    }
  }
}

TEST_F(OdfSchedule, SegmentLevelListsTheLoadedSegmentAsUpdated) {
  Open("scored-singles");
  Level(2, 5, 'S');
  const std::string xml = Schedule(1, 0, 0);
  const std::vector<std::string> codes = Codes(xml);
  ASSERT_EQ(codes.size(), 1u) << Tree(xml);
  // The expected code is computed from the block that Level has just filled, so it follows the
  // loaded segment.
  EXPECT_EQ(codes[0], MakeEventCode(block::LoadedEvent, block::LoadedCategory,
                                    block::CurrentSegment, CODE_UNIT, true));
  // The indicator is U with neither switch set, while the event level lists nothing for this
  // scenario unless forced.
  EXPECT_EQ(Attribute(xml, "Unit", "ModificationIndicator"), "U");
  EXPECT_EQ(Attribute(xml, "Unit", "Medal"), "0");
}

TEST_F(OdfSchedule, MedalGoesToTheFreeSegmentsOutsideTeamCompetitions) {
  Open("scored-singles");
  // Segment 1 is loaded, yet the medal flags differ from unit to unit, so the flag belongs to the
  // listed unit and not to the loaded segment.
  Level(1, 1, 'E');
  // Qualifying, qualifying, short, short, free, free.
  EXPECT_EQ(Values(Schedule(0, 0, 1), "Medal"),
            (std::vector<std::string>{"0", "0", "0", "0", "1", "1"}));
}

TEST_F(OdfSchedule, MedalGoesToTheLastUnitOfTheTeamCompetition) {
  Open("scored-team");
  Level(1, 1, 'E');
  // Every category is part of the team competition: the free dance, last.
  EXPECT_EQ(Values(Schedule(0, 0, 1), "Medal"),
            (std::vector<std::string>{"0", "0", "0", "0", "0", "0", "0", "1"}));
}

TEST_F(OdfSchedule, BreakVariantMarksEveryUnitAndTheMessageIntermediate) {
  Open("scored-singles");
  Level(1, 3, 'E');
  // forceNew is still needed here, because the break switch alone is not what brings the rows
  // marked A into the list.
  const std::string xml = Schedule(0, 0, 1, 1);
  EXPECT_EQ(Values(xml, "ScheduleStatus"), std::vector<std::string>(6, "SCHEDULED_BREAK"));
  EXPECT_EQ(Attribute(xml, "OdfBody", "ResultStatus"), "INTERMEDIATE");
  // Behind the header's attributes when the header had none.
  const std::string root = Lines(xml, "OdfBody")[0];
  // The status is appended as the last attribute of the root, after the empty Source.
  EXPECT_TRUE(root.ends_with("Source=\"\" ResultStatus=\"INTERMEDIATE\"")) << root;
  // Times are kept in a break.
  EXPECT_NE(Attribute(xml, "Unit", "StartDate"), "<none>");
}

TEST_F(OdfSchedule, VenueAndLocationComeFromTheCommonCodesOrTheirKeys) {
  Open("scored-singles");
  Level(1, 3, 'E');
  // Built before the common codes are written, so venue, location and names all fall back to their
  // keys.
  const std::string absent = Schedule(0, 0, 1);
  EXPECT_EQ(Attribute(absent, "Unit", "Venue"), "FSK");
  EXPECT_EQ(Attribute(absent, "Unit", "Location"), "FSK");
  EXPECT_EQ(Lines(absent, "VenueDescription")[0],
            "VenueDescription VenueName=\"FSK\" LocationName=\"FSK\"");
  EXPECT_EQ(Lines(absent, "ItemName")[4],
            "ItemName Language=\"ENG\" Value=\"FSKMSINGLES-----------FNL-000100--\"");
  EXPECT_EQ(Lines(absent, "Unit").size(), 6u);

  // The codes are written between two messages of the same test, so the second message has to pick
  // them up without a new scenario being opened.
  WriteCommonCodes();
  const std::string present = Schedule(0, 0, 1);
  // The venue row of the sport code "FSK", not of "FS".
  EXPECT_EQ(Attribute(present, "Unit", "Venue"), "GRZ");
  EXPECT_EQ(Attribute(present, "Unit", "Location"), "GRZ1");
  EXPECT_EQ(Lines(present, "VenueDescription")[0],
            "VenueDescription VenueName=\"Graz Ice Arena\" LocationName=\"Main Rink\"");
  EXPECT_EQ(Lines(present, "ItemName")[4], "ItemName Language=\"ENG\" Value=\"Men Free Skating\"");
  // A unit whose code has no name in the table still falls back to its code, even when the table
  // is there.
  EXPECT_EQ(Attribute(present, "ItemName", "Value", 0), "FSKMSINGLES---------------000100--");
}

}  // namespace
}  // namespace skx::feeds

namespace skx::feeds {
namespace {

// The writer reaches the schedule through its codes: the message type forces
// the units at the event level, a lower level lists the loaded segment.
TEST_F(OdfSchedule, WriterBuildsTheScheduleOfItsCodes) {
  Open("scored-singles");
  RegisterOdfListBuilders();
  // Every code here ends as DT_SCHEDULE_UPDATE. At the event level AN forces N and AU forces U,
  // and an empty type forces nothing, giving 0 units. At level S the type AN has no such effect:
  // the one loaded segment is listed as U.
  struct Case {
    const char* code;
    const char* messageType;
    char level;
    size_t units;
    const char* indicator;
    const char* status;
  } cases[] = {
      {"DT_SCH", "AN", 'E', 6, "N", "<none>"},    {"C08", "AU", 'E', 6, "U", "<none>"},
      {"DT_SCH_UP", "", 'E', 0, "", "<none>"},    {"DT_SCH_BR", "AN", 'E', 6, "N", "INTERMEDIATE"},
      {"DT_SCH_UP", "AN", 'S', 1, "U", "<none>"},
  };
  for (const Case& c : cases) {
    // Level runs before the unit is put together, since the unit takes its event, category and
    // segment from the loaded block.
    Level(1, 3, c.level);
    OdfMessageWriter writer("1", "P", "xml", folder_.path(), "", 3);
    writer.CreateBuilder(
        MapOdfDocumentCode(c.code), c.messageType,
        OdfUnit{block::LoadedEvent, block::LoadedCategory, block::CurrentSegment, c.level});
    ASSERT_TRUE(writer.HasBuilder()) << c.code;
    writer.Build();
    const std::string xml = writer.Builder()->Document().XmlText();
    EXPECT_EQ(Lines(xml, "Unit").size(), c.units) << c.code << Tree(xml);
    EXPECT_EQ(Attribute(xml, "Unit", "ModificationIndicator"), c.units ? c.indicator : "<none>")
        << c.code;
    EXPECT_EQ(Attribute(xml, "OdfBody", "ResultStatus"), c.status) << c.code;
    EXPECT_EQ(Attribute(xml, "OdfBody", "DocumentType"), "DT_SCHEDULE_UPDATE");
  }
}

}  // namespace
}  // namespace skx::feeds
