// A data folder with open tables and a competition block holding a loaded
// segment built by hand, for the judges' evaluation rows that are written
// to the report tables.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/data_folder_fixture.h"
#include "core/store/field_transfer.h"
#include "core/store/mappers.h"
#include "core/store/table_handles.h"
#include "core/util/code_tables.h"
#include "core/util/text_copy.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "platform/xbase/table.h"
#include "scoring/judges/report_services.h"

namespace skx::scoring::testing {

// Sets up global state for each test: the opened tables, the INI path and the competition block
// that the report code reads. Tests seat judges and add performances in the block, run a report,
// then read the rows back through JesRows or Je4Rows. Rows come from the block, so
// StorePerformance is needed only when a test wants the performance in its table as well.
class ReportTablesTest : public store::DataFolderTest {
 protected:
  void SetUp() override {
    store::DataFolderTest::SetUp();
    ASSERT_EQ(store::OpenDatabase(), 0);
    ASSERT_EQ(block::AllocateCompetitionBlock(), 0);
    block::ResetCompetitionBlock();
    block::LayOutCompetitionBlock();
    ini_ = os::JoinPath(folder_.path(), "QEVSkorix.ini");
    CopyText(IniFilePath, ini_.c_str());

    block::Live->LoadedEventId = 1;
    block::Live->LoadedCategoryId = 2;
    block::Live->LoadedSegmentId = 11;
    block::LoadedCategory->CAT_TYPE = 'S';
    block::LoadedCategory->CAT_LEVEL = 'S';
    // SeatJudges and the tests write through this pointer, so it has to be set before they run.
    block::CurrentSegment = &block::LoadedSegments[0];
    store::ScpRecord& segment = *block::CurrentSegment;
    segment.SCP_ID = 11;
    segment.SCP_TYPE = 'S';
    segment.SCP_FACTOR = 100;
    segment.SCP_CRFRGN = 10;
    for (auto& factor : segment.SCP_CRFRnn) factor = 100;
    for (auto& factor : segment.SCP_DEFRnn) factor = 100;
    // 0 is a real deduction index, so an unused slot needs -1.
    for (auto& slot : segment.SCP_DEMJnn) slot = -1;
    // Drops anything queued during setup, so a test sees only the sync texts of its own steps.
    store::TakeQueuedSyncTexts();
  }

  void TearDown() override {
    // Services a test installed, such as a fixed draw, are global and would otherwise carry over
    // into the next test.
    SetJudgesReportServices({});
    store::DataFolderTest::TearDown();
  }

  void SetIni(const char* key, const char* value) {
    EXPECT_TRUE(os::IniWriteString(ini_, "GENERAL", key, value));
  }

  // Judges in seats 1..judges (persons 101..).
  static void SeatJudges(int judges) {
    // Seats beyond the given number are not cleared, so a second call with fewer judges leaves the
    // earlier persons there.
    for (int seat = 0; seat < judges; ++seat) block::CurrentSegment->SCP_JIDnn[seat] = 101 + seat;
    block::Live->JudgeCount = static_cast<int16_t>(judges);
  }

  // A performance in block slot n; PRF_ID 0 leaves the slot a new performance.
  static store::PrfRecord& AddPerformance(int n, int32_t prfId) {
    // The reference points into the block itself, so marks set through it after this call are what
    // the report reads.
    store::PrfRecord& p = block::Performances[n];
    std::memset(static_cast<void*>(&p), 0, sizeof p);
    p.PRF_ID = prfId;
    p.PAR_ID = 600 + n;
    p.SCP_ID = 11;
    p.PRF_STNUM = static_cast<int16_t>(n + 1);
    p.PRF_STAT = 'O';
    // The zeros left by memset would pass for entered values, so empty grades, marks and votes get
    // their own codes.
    for (auto& grades : p.PRF_EnnJnn)
      for (auto& grade : grades) grade = GOE_NONE;
    for (auto& marks : p.PRF_CnnJnn)
      for (auto& mark : marks) mark = -9;
    for (auto& votes : p.PRF_DnnJnn)
      for (auto& vote : votes) vote = -99;
    // The count only grows and covers skipped slots too: adding slot 2 first makes it 3.
    if (block::Live->EntryCount <= n) block::Live->EntryCount = static_cast<int16_t>(n + 1);
    return p;
  }

  // Appends the performance as a PRF row.
  static void StorePerformance(store::PrfRecord& performance) {
    // The blank row must exist before the write that fills it. A failed ASSERT leaves only this
    // helper, and the test goes on.
    ASSERT_EQ(store::PrfTable->AppendBlank(), 0);
    ASSERT_EQ(store::PrfAccess(-1, store::ACCESS_WRITE, &performance, 1), 0);
  }

  // Every row of a report table, in the order of its selected tag.
  template <typename R>
  static std::vector<std::unique_ptr<R>> Rows(xbase::Table* table,
                                              int32_t (*mapper)(char, R*, store::TransferHandle)) {
    std::vector<std::unique_ptr<R>> rows;
    for (table->Top(); !table->Eof(); table->Skip()) {
      // Deleted rows stay in the table until it is packed, so they are passed over here; continue
      // still runs Skip.
      if (table->Deleted()) continue;
      auto row = std::make_unique<R>();
      mapper(store::ACCESS_READ, row.get(), table);
      rows.push_back(std::move(row));
    }
    return rows;
  }

  static std::vector<std::unique_ptr<store::JesRecord>> JesRows() {
    return Rows(store::JesTable, store::TransferJesFields);
  }
  static std::vector<std::unique_ptr<store::Je4Record>> Je4Rows() {
    return Rows(store::Je4Table, store::TransferJe4Fields);
  }

  std::string ini_;
};

}  // namespace skx::scoring::testing
