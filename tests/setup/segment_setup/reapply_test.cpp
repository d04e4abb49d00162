/*
 * Reapplies segment setups to stored events and reads the rows back to see which ones changed. The
 * fixture adds a second event to the small one, writes a template file and installs a hook that
 * reads it, so each run chooses between the template and the built-in setup. The competition type
 * in the event row steers that choice and must be stored before the call. Names serve as markers:
 * a segment that was not reached keeps "Kept" or "Other event".
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "platform/os/paths.h"
#include "platform/xbase/table.h"
#include "setup/fingerprints/element_checksum.h"
#include "setup/fingerprints/setup_checksum.h"
#include "setup/scenario_folder.h"
#include "setup/segment_setup/segment_setup.h"
#include "setup/segment_setup/setup_template_hook.h"
#include "template_reader.h"

namespace skx::setup {
namespace {

// The small event (Senior Men 1 and Junior Women 2, three segments each:
// qualifying 1/4, short 2/5, free 3/6) and an event 2 with a category 3 and
// its segment 7; a template for the senior men's short program lies in the
// working folder.
class Reapply : public skx::testing::SmallEventTest {
 protected:
  void SetUp() override {
    SmallEventTest::SetUp();
    // The hook is shared by the whole program, so the previous one is kept for TearDown. The
    // lambda captures nothing and finds the file through WorkingFolder at the time of the call.
    old_ = SetImportSegmentSetupHook([](ui::Window*, const store::CatRecord& category,
                                        const store::ScpRecord& segment, store::ScpRecord& setup,
                                        const char* fileName) {
      return testing::ReadSetupTemplate(os::JoinPath(WorkingFolder, fileName), category, segment,
                                        setup);
    });
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before a test reads it.
    std::ofstream(folder_.Native(SEGMENT_SETUP_FILE)) << R"(<QEVSkorix><Segment_Setup_List>
<Segment_Setup Cat_Type="S" Cat_Level="S" Cat_Gender="M" Scp_Type="S">
 <Segment_Parameter Scp_Name="Men Short" Scp_Short_Name="MSP" Scp_Factor=" 1.00" Prf_Time="170"/>
</Segment_Setup></Segment_Setup_List></QEVSkorix>)";
    auto event = std::make_unique<store::EvtRecord>();
    event->EVT_ID = 2;
    ASSERT_EQ(store::EvtTable->AppendBlank(), 0);
    // Id -1 addresses the row just appended, which cannot be found by its id because it is still
    // blank.
    ASSERT_EQ(store::EvtAccess(-1, store::ACCESS_WRITE, event.get()), 0);
    auto category = std::make_unique<store::CatRecord>();
    category->CAT_ID = 3;
    category->EVT_ID = 2;
    category->CAT_TYPE = 'S';
    ASSERT_EQ(store::CatTable->AppendBlank(), 0);
    ASSERT_EQ(store::CatAccess(-1, store::ACCESS_WRITE, category.get()), 0);
    Rename(1, "Kept");
    auto segment = std::make_unique<store::ScpRecord>();
    segment->SCP_ID = 7;
    segment->CAT_ID = 3;
    segment->SCP_TYPE = 'F';
    CopyText(segment->SCP_NAME, "Other event");
    ASSERT_EQ(store::ScpTable->AppendBlank(), 0);
    ASSERT_EQ(store::ScpAccess(-1, store::ACCESS_WRITE, segment.get()), 0);
  }
  void TearDown() override {
    SetImportSegmentSetupHook(old_);
    SmallEventTest::TearDown();
  }

  // Reads the whole record before writing, so that only the name changes.
  static void Rename(int32_t id, const char* name) {
    auto segment = Segment(id);
    CopyText(segment->SCP_NAME, name);
    ASSERT_EQ(store::ScpAccess(id, store::ACCESS_WRITE, segment.get()), 0);
  }
  // Each call reads the table afresh, so checks see what was stored and not what a test holds in
  // memory. The caller owns the record; in a one-line check it lives until the comparison is done.
  static std::unique_ptr<store::ScpRecord> Segment(int32_t id) {
    auto segment = std::make_unique<store::ScpRecord>();
    EXPECT_EQ(store::ScpAccess(id, store::ACCESS_READ, segment.get()), 0);
    return segment;
  }
  static std::unique_ptr<store::CatRecord> Category(int32_t id) {
    auto category = std::make_unique<store::CatRecord>();
    EXPECT_EQ(store::CatAccess(id, store::ACCESS_READ, category.get()), 0);
    return category;
  }
  static void SetCompetitionType(char type) {
    auto event = std::make_unique<store::EvtRecord>();
    ASSERT_EQ(store::EvtAccess(1, store::ACCESS_READ, event.get()), 0);
    event->EVT_CMPTYP = type;
    ASSERT_EQ(store::EvtAccess(1, store::ACCESS_WRITE, event.get()), 0);
  }

  ImportSegmentSetupHook old_;
};

TEST_F(Reapply, EverySegmentOfTheEventWithItsFingerprints) {
  SetCompetitionType('N');
  ASSERT_EQ(ReapplySegmentSetups(nullptr, 1), 1);
  auto shortProgram = Segment(2);
  EXPECT_STREQ(shortProgram->SCP_NAME, "Men Short") << "the template applies";
  EXPECT_STREQ(shortProgram->SCP_SNAM, "MSP");
  // The fingerprint is computed again from the row as stored, so it matches only if it was taken
  // from the final setup.
  EXPECT_STREQ(shortProgram->SCP_CHKSET, SegmentSetupChecksum(*shortProgram));
  EXPECT_EQ(std::string(shortProgram->SCP_CHKSET).size(), 32u);
  auto free = Segment(6);
  EXPECT_STREQ(free->SCP_NAME, "Free Skating");
  // Junior women have no template, so the built-in setup applies. The factor is kept in tenths: 16
  // means 1.6.
  EXPECT_EQ(free->SCP_CRFRGN, 16);
  EXPECT_STREQ(free->SCP_CHKELM, ElementValuesChecksum('S', 'F', free->SCP_DANCE));
  EXPECT_STREQ(Segment(1)->SCP_NAME, "Qualifying Free Skating");
  EXPECT_STREQ(Segment(7)->SCP_NAME, "Other event") << "another event's segment";
}

TEST_F(Reapply, OneCategoryOfAnInternationalCompetition) {
  SetCompetitionType('X');
  auto women = Category(2);
  // Both flags are set only in the record handed over; the checks below read the stored row, which
  // must hold 0.
  women->CAT_ANOJDG = 1;
  women->CAT_DSQAF = 1;
  ASSERT_EQ(ReapplySegmentSetups(women.get(), 1), 1);
  EXPECT_EQ(Category(2)->CAT_ANOJDG, 0);
  EXPECT_EQ(Category(2)->CAT_DSQAF, 0);
  EXPECT_STREQ(Segment(5)->SCP_NAME, "Short Program");
  // Passing a category limits the run to its segments, so segment 1 of the same event keeps its
  // marker.
  EXPECT_STREQ(Segment(1)->SCP_NAME, "Kept") << "the other category's segment";
  // For the whole event the template is not consulted either.
  ASSERT_EQ(ReapplySegmentSetups(nullptr, 1), 1);
  // The same segment becomes "Men Short" under type 'N', where the template counts; type 'X' gives
  // it the built-in name.
  EXPECT_STREQ(Segment(2)->SCP_NAME, "Short Program");
  EXPECT_EQ(Segment(2)->SCP_CRFRGN, 10);
}

}  // namespace
}  // namespace skx::setup
