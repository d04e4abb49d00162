// The participants and the competition schedule this program writes, read
// back by the initial-download import: the participants into an empty data
// folder, the schedule into the same tables with the rows' dates, starts
// and statuses cleared. The initial download carries the same elements as
// the update; only its DocumentType differs. The import knows a unit's
// segment by its phase alone, "QUAL" the first, "FNL" the second, as in a
// Games category of a short program and a free skating.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/database_open.h"
#include "core/store/last_ids.h"
#include "core/util/text_copy.h"
#include "exchange/import/odf_import.h"
#include "feeds/odf/odf_participants.h"
#include "feeds/odf/odf_schedule.h"
#include "odf_list_fixture.h"
#include "support/data_folder_tool.h"

namespace skx::feeds {
namespace {

using OdfImportRoundTrip = OdfListTest;

// The message's text as an initial download.
std::string AsInitialDownload(std::string xml, const std::string& type) {
  const std::string update = "DocumentType=\"" + type + "_UPDATE\"";
  const size_t at = xml.find(update);
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos) xml.replace(at, update.size(), "DocumentType=\"" + type + "\"");
  return xml;
}

TEST_F(OdfImportRoundTrip, ParticipantsCreateThePersonsInAnEmptyFolder) {
  Open("scored-singles");
  // Competitors carry the athletes' function code, as persons fed by the
  // data system do.
  for (int32_t id = 1; id <= store::LastPctId(); ++id) {
    store::PctRecord person{};
    if (store::PctAccess(id, store::ACCESS_READ, &person) == 0 &&
        std::string(person.PCT_AFUNCT) == "CMP")
      EditPerson(id, [](store::PctRecord& row) { CopyText(row.PCT_MFUNID, "AA01"); });
  }
  Level(1, 3, 'E');
  const OdfMessageHeader header = Header("DT_PARTIC_UPDATE");
  ODF2ListOfPartDiscipl builder(&header, 0, 1);
  folder_.Write("partic.xml", AsInitialDownload(Run(builder), "DT_PARTIC"));
  std::map<std::string, store::PctRecord> written;  // by family and given name
  for (int32_t id = 1; id <= store::LastPctId(); ++id) {
    store::PctRecord person{};
    if (store::PctAccess(id, store::ACCESS_READ, &person) == 0 &&
        std::string(person.PCT_TYPE) == "PER")
      written[std::string(person.PCT_FNAME) + " " + person.PCT_GNAME] = person;
  }
  store::CloseDatabase();

  // A new data folder beside the first, open until the test ends.
  const std::string empty = folder_.File("empty");
  std::filesystem::create_directories(folder_.Native("empty"));
  ASSERT_EQ(support::RunDataFolderTool(empty, "create data").status, 0);
  CopyText(DataFolder, (empty + "/data").c_str());
  folder_.Write("empty/QEVSkorix.INI", "[General]\nBrenvolda=1\n");
  CopyText(IniFilePath, folder_.File("empty/QEVSkorix.INI").c_str());
  ASSERT_EQ(store::OpenDatabase(), 0);
  for (const char* function : {"CMP", "JDG"}) {
    ASSERT_EQ(
        exchange::ImportOdfPath(folder_.File("partic.xml").c_str(), "DT_PARTIC", function, {}),
        exchange::ImportOutcome::kImported);
  }
  size_t found = 0;
  for (int32_t id = 1; id <= store::LastPctId(); ++id) {
    store::PctRecord person{};
    ASSERT_EQ(store::PctAccess(id, store::ACCESS_READ, &person), 0);
    const std::string name = std::string(person.PCT_FNAME) + " " + person.PCT_GNAME;
    const auto source = written.find(name);
    ASSERT_NE(source, written.end()) << name;
    ++found;
    EXPECT_EQ(person.PCT_GENDER, source->second.PCT_GENDER) << name;
    EXPECT_STREQ(person.PCT_BDAY, source->second.PCT_BDAY) << name;
    // Officials, the technical delegate too, come as judges.
    const bool competitor = std::string(source->second.PCT_AFUNCT) == "CMP";
    EXPECT_STREQ(person.PCT_AFUNCT, competitor ? "CMP" : "JDG") << name;
  }
  EXPECT_EQ(found, 21u);  // the eight competitors and the thirteen officials
}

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
  folder_.Write("schedule.xml", AsInitialDownload(Run(builder), "DT_SCHEDULE"));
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
