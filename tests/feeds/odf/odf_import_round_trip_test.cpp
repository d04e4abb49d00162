// The competition schedule this program writes, read back by the
// initial-download import into the same tables with the rows' dates,
// starts and statuses cleared. The initial download carries the units as
// the update does; only its DocumentType differs. The import knows a unit's
// segment by its phase alone, "QUAL" the first, "FNL" the second, as in a
// Games category of a short program and a free skating.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/util/text_copy.h"
#include "exchange/import/odf_import.h"
#include "feeds/odf/odf_schedule.h"
#include "odf_list_fixture.h"

namespace skx::feeds {
namespace {

using OdfImportRoundTrip = OdfListTest;

TEST_F(OdfImportRoundTrip, ScheduleSetsTheRowsDatesStartsAndStatuses) {
  Open("scored-singles");
  // The qualifying rounds leave the order: short programs first, free
  // skating second.
  for (int32_t qualifying : {1, 4})
    EditSegment(qualifying, [](store::ScpRecord& s) { s.SCP_NWCAT = 0; });
  for (int32_t shortProgram : {2, 5})
    EditSegment(shortProgram, [](store::ScpRecord& s) { s.SCP_NWCAT = 1; });
  for (int32_t free : {3, 6}) EditSegment(free, [](store::ScpRecord& s) { s.SCP_NWCAT = 2; });
  EditTime(2, [](store::TimRecord& row) { row.TIM_STATUS = 'e'; });
  EditTime(3, [](store::TimRecord& row) { row.TIM_STATUS = 'h'; });
  Level(1, 3, 'E');
  const OdfMessageHeader header = Header("DT_SCHEDULE_UPDATE");
  Odf2CompetitionSchedule builder(&header, 0, 0, 1);
  std::string xml = Run(builder);
  const std::string update = "DocumentType=\"DT_SCHEDULE_UPDATE\"";
  ASSERT_NE(xml.find(update), std::string::npos);
  xml.replace(xml.find(update), update.size(), "DocumentType=\"DT_SCHEDULE\"");
  folder_.Write("schedule.xml", xml);
  std::map<int32_t, store::TimRecord> written;
  for (int32_t id = 1; id <= store::LastTimId(); ++id) {
    store::TimRecord row{};
    if (store::TimAccess(id, store::ACCESS_READ, &row) != 0) continue;
    written[row.SCP_ID] = row;
    row.TIM_DATE[0] = '\0';
    row.TIM_BEGTIM = 0;
    row.TIM_STATUS = 'a';
    ASSERT_EQ(store::TimAccess(id, store::ACCESS_WRITE, &row), 0);
  }
  ASSERT_EQ(written.size(), 6u);
  ASSERT_EQ(exchange::ImportOdfPath(folder_.File("schedule.xml").c_str(), "DT_SCHEDULE", "", {}),
            exchange::ImportOutcome::kImported);
  for (const auto& [segment, before] : written) {
    store::TimRecord row{};
    ASSERT_EQ(store::TimAccess(before.TIM_ID, store::ACCESS_READ, &row), 0);
    if (segment == 1 || segment == 4) {  // a unit without a phase names no segment
      EXPECT_STREQ(row.TIM_DATE, "") << segment;
      continue;
    }
    EXPECT_STREQ(row.TIM_DATE, before.TIM_DATE) << segment;
    EXPECT_EQ(row.TIM_BEGTIM, before.TIM_BEGTIM) << segment;
    EXPECT_EQ(row.TIM_STATUS, before.TIM_STATUS) << segment;
  }
  EXPECT_EQ(written[2].TIM_STATUS, 'e');
  EXPECT_EQ(written[3].TIM_STATUS, 'h');
}

}  // namespace
}  // namespace skx::feeds
