/*
 * Checks the functions that fill combo boxes and list views with events, categories, segments and
 * reports. Small dialogs are made from test templates, so the fillers run on real controls whose
 * ids they expect. In the synchronisation dialog each choice sends a command that refills the next
 * combo. The batch lists hold no text of their own: a filler writes global row arrays, and the
 * view asks for each cell through a notification. Columns and items are therefore inserted first,
 * and the fillers then set the rows and the item count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/fields/combo_items.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_items.h"
#include "platform/ui/list_view.h"
#include "platform/ui/templates.h"
#include "platform/ui/window.h"
#include "platform/uitest/driver.h"
#include "platform/xbase/table.h"
#include "setup/browse/browse_context.h"
#include "setup/fillers/batch_print_lists.h"
#include "setup/fillers/sync_combos.h"
#include "setup/scenario_folder.h"
#include "setup/schedule/record_lists.h"
#include "support/build_folders.h"

namespace skx::setup {
namespace {

// Test templates in the shape of the two dialogs of other subsystems.
void AddTemplates() {
  std::string error;
  // The control ids must equal the id constants through which the fillers and tests reach these
  // controls.
  ASSERT_TRUE(ui::AddTemplates(R"(
DIALOG SYNC_TEST 0 0 260 90 "Synchronisation"
  COMBOBOX 9146 8 8 240 80
  COMBOBOX 9147 8 26 240 80
  COMBOBOX 9148 8 44 240 80
  DEFPUSHBUTTON 1 198 68 50 14 "OK"
END
DIALOG BATCH_TEST 0 0 420 240 "Batch Print"
  COMBOBOX 2313 8 8 200 80
  LISTVIEW 9124 8 26 200 200
  LISTVIEW 9125 212 26 200 200
END
)",
                               &error))
      << error;
}

class Fillers : public testing::SmallEventTest {
 protected:
  void SetUp() override {
    SmallEventTest::SetUp();
    AddTemplates();
    // Event 7 is appended before 5, so the table order is 1, 7, 5. Newest first means 7, 5, 1 by
    // id, which differs from the reversed table order 5, 7, 1.
    for (int32_t id : {7, 5}) {
      auto event = std::make_unique<store::EvtRecord>();
      event->EVT_ID = id;
      CopyText(event->EVT_NAME, ("Event " + std::to_string(id)).c_str());
      ASSERT_EQ(store::EvtTable->AppendBlank(), 0);
      ASSERT_EQ(store::EvtAccess(-1, store::ACCESS_WRITE, event.get()), 0);
    }
  }

  static std::vector<std::string> Items(ui::Window* d, int id) {
    std::vector<std::string> items;
    for (int i = 0; i < ui::ListCount(d, id); ++i) items.push_back(ui::ListItemText(d, id, i));
    return items;
  }

  ui::testing::UiDriver driver_;
};

TEST_F(Fillers, ListsAreNewestFirst) {
  std::vector<store::EvtRecord> events;
  ASSERT_EQ(ListEvents(events), 0);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].EVT_ID, 7);
  EXPECT_EQ(events[2].EVT_ID, 1);
  // The vector starts with two elements to show that the list replaces old contents: the result is
  // 6 and not 8.
  std::vector<store::ScpRecord> segments(2);
  ASSERT_EQ(ListSegments(segments), 0);
  ASSERT_EQ(segments.size(), 6u);
  EXPECT_EQ(segments.front().SCP_ID, 6);
  EXPECT_EQ(segments.back().SCP_ID, 1);
}

TEST_F(Fillers, SyncCombosFollowTheChoices) {
  std::vector<std::string> categoriesSeen;
  ui::Window* d = ui::CreateDialogWindow(
      "SYNC_TEST", nullptr,
      [&](ui::Window* w, unsigned message, uintptr_t wParam, intptr_t) -> intptr_t {
        // Filling the event combo selects the newest event and announces it, so the command branch
        // below already runs while the window is being created.
        if (message == ui::kMsgInitDialog) return FillSyncEventCombo(w, SYNC_EVENT_COMBO_ID);
        if (message != ui::kMsgCommand || ui::CommandCode(wParam) != ui::kComboSelChange) return 0;
        if (ui::CommandId(wParam) == SYNC_EVENT_COMBO_ID) {
          // The category combo is refilled from the event's id, or from -1 when nothing is
          // selected.
          FillSyncCategoryCombo(w, SYNC_CATEGORY_COMBO_ID,
                                GetComboSelection(w, SYNC_EVENT_COMBO_ID, -1));
          categoriesSeen.push_back(std::to_string(ui::ListCount(w, SYNC_CATEGORY_COMBO_ID)));
        }
        if (ui::CommandId(wParam) == SYNC_CATEGORY_COMBO_ID)
          FillSyncSegmentCombo(w, SYNC_SEGMENT_COMBO_ID,
                               GetComboSelection(w, SYNC_CATEGORY_COMBO_ID, -1));
        return 1;
      });
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Items(d, SYNC_EVENT_COMBO_ID),
            (std::vector<std::string>{"Event 7", "Event 5", "Small Trophy 2026"}));
  EXPECT_EQ(GetComboSelection(d, SYNC_EVENT_COMBO_ID, -1), 7);
  // The newest event was announced at once; it has no categories.
  ASSERT_FALSE(categoriesSeen.empty());
  // The first count recorded is that of event 7, taken during creation.
  EXPECT_EQ(categoriesSeen.front(), "0");
  driver_.SelectData(d, SYNC_EVENT_COMBO_ID, 1);
  EXPECT_EQ(Items(d, SYNC_CATEGORY_COMBO_ID),
            (std::vector<std::string>{"Senior Men", "Junior Women"}));
  // SelectData picks an item by its data, here the category id 2, and not by its position.
  driver_.SelectData(d, SYNC_CATEGORY_COMBO_ID, 2);
  EXPECT_EQ(Items(d, SYNC_SEGMENT_COMBO_ID),
            (std::vector<std::string>{"Qualifying Round", "Short Program", "Free Skating"}));
  // Both categories have segments of the same names, so the texts alone prove little; the id 6
  // shows that these are the segments of Junior Women.
  EXPECT_EQ(ui::ListItemData(d, SYNC_SEGMENT_COMBO_ID, 2), 6);
}

class BatchLists : public Fillers {
 protected:
  void SetUp() override {
    Fillers::SetUp();
    // The report list is read from the output menu in this file, so the path is set before any
    // test fills the list.
    CopyText(IniFilePath, support::FixturePath("setup/output_menu.ini").c_str());
    dialog_ = ui::CreateDialogWindow(
        "BATCH_TEST", nullptr,
        [](ui::Window* w, unsigned message, uintptr_t, intptr_t lParam) -> intptr_t {
          // Only requests for display texts are answered. Selection commands are ignored, so a
          // test that changes the event must call the segment filler itself.
          if (message != ui::kMsgNotify) return 0;
          auto* info = reinterpret_cast<ui::ListViewDisplayInfo*>(lParam);
          if (info->header.code != ui::kListViewGetDispInfo) return 0;
          if (info->header.id == BATCH_SEGMENT_VIEW_ID) GetBatchSegmentItemText(info);
          if (info->header.id == BATCH_REPORT_VIEW_ID) GetBatchReportItemText(info);
          (void)w;
          return 1;
        });
    ASSERT_NE(dialog_, nullptr);
    ui::Window* segments = ui::GetItem(dialog_, BATCH_SEGMENT_VIEW_ID);
    ui::Window* reports = ui::GetItem(dialog_, BATCH_REPORT_VIEW_ID);
    ASSERT_EQ(InsertBatchSegmentColumns(segments), 1);
    ASSERT_EQ(InsertBatchReportColumns(reports), 1);
    InsertBatchSegmentItems(segments);
    InsertBatchReportItems(reports);
  }
  void TearDown() override {
    // The path is a global that outlives the fixture, so it is emptied for the tests that follow.
    IniFilePath[0] = '\0';
    Fillers::TearDown();
  }

  std::string Cell(int view, int row, int column) {
    return driver_.Cell(dialog_, view, row, column);
  }

  ui::Window* dialog_ = nullptr;
};

TEST_F(BatchLists, SegmentsOfTheChosenEvent) {
  ui::Window* view = ui::GetItem(dialog_, BATCH_SEGMENT_VIEW_ID);
  // The view starts with an item for each of the 360 possible rows; a fill then cuts the count to
  // the rows in use.
  EXPECT_EQ(ui::ListViewItemCount(view), 360);
  // The names take the list's width beside the mark and a scroll bar.
  EXPECT_EQ(ui::ListViewColumnWidth(view, 1), ui::GetWindowRect(view).Width() - 20 - 24);
  // With no event loaded the combo is still filled, but nothing is selected, and the segment list
  // ends up empty.
  block::Live->LoadedEventId = -1;
  ASSERT_EQ(FillBatchEventCombo(dialog_, BATCH_EVENT_COMBO_ID), 1);
  EXPECT_EQ(ui::ListCurSel(dialog_, BATCH_EVENT_COMBO_ID), -1);
  FillBatchSegmentList(dialog_, false);
  EXPECT_EQ(ui::ListViewItemCount(view), 0);

  block::Live->LoadedEventId = 1;
  ASSERT_EQ(FillBatchEventCombo(dialog_, BATCH_EVENT_COMBO_ID), 1);
  EXPECT_EQ(BrowseEventId, 1);
  EXPECT_EQ(GetComboSelection(dialog_, BATCH_EVENT_COMBO_ID, -1), 1);
  FillBatchSegmentList(dialog_, false);
  EXPECT_EQ(Cell(BATCH_SEGMENT_VIEW_ID, 0, 1), "Senior Men - Qualifying Round");
  EXPECT_EQ(Cell(BATCH_SEGMENT_VIEW_ID, 5, 1), "Junior Women - Free Skating");
  EXPECT_EQ(ui::ListViewItemCount(view), 6);  // the rows in use only
  EXPECT_EQ(BatchSegmentRows[5].segment, 6);
  // The mark shows without another fill because the view fetches the text from the row array each
  // time.
  BatchSegmentRows[2].mark[0] = 'X';
  EXPECT_EQ(Cell(BATCH_SEGMENT_VIEW_ID, 2, 0), "X");

  driver_.SelectData(dialog_, BATCH_EVENT_COMBO_ID, 7);  // an event without categories
  FillBatchSegmentList(dialog_, false);
  EXPECT_EQ(BrowseEventId, 7);
  EXPECT_EQ(ui::ListViewItemCount(view), 0);
  // The first row is reset as well, so that no segment of the event shown before stays behind in
  // the array.
  EXPECT_EQ(BatchSegmentRows[0].category, -1);
}

TEST_F(BatchLists, ReportsOfTheOutputMenu) {
  // Each popup of the menu gives a title row, its items indented by four blanks, and an empty row
  // after them.
  FillBatchReportList(dialog_, false);
  const std::vector<std::string> expected = {
      "Start Lists",
      "    Starting Order",
      "    Starting Order with Club",
      "",
      "Results",
      "    Judges Scores",
      "    Result Details",
      "",
      "Officials",
      "    Panel of Judges",
      "",
      "Custom",
      "    Club Ranking",
      "",
  };
  for (size_t row = 0; row < expected.size(); ++row)
    EXPECT_EQ(Cell(BATCH_REPORT_VIEW_ID, static_cast<int>(row), 1), expected[row]) << row;
  EXPECT_EQ(BatchReportRows[1].command, 60002);
  // An item row holds its menu command, a title row the number of its popup counted from 1, and a
  // separator row -1. The group ties an item to its title: row 5 belongs to popup 2, Results.
  EXPECT_EQ(BatchReportRows[4].command, 2);  // the second popup's title
  EXPECT_EQ(BatchReportRows[5].group, 2);
  EXPECT_EQ(BatchReportRows[12].command, 60017);
  EXPECT_EQ(BatchReportRows[3].command, -1);
  // Passing true empties the rows instead of reading the menu.
  FillBatchReportList(dialog_, true);
  EXPECT_EQ(Cell(BATCH_REPORT_VIEW_ID, 0, 1), "");
}

}  // namespace
}  // namespace skx::setup
