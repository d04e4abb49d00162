/*
 * Drives the selection dialogs through a scripted UI driver and checks what they list, what they
 * highlight and what they hand back to the caller. A test first queues its dialog handlers and
 * expected message boxes, then calls the Select function, which opens the dialog and runs the
 * handler inside that call. In these tests a result of 1 means OK and 2 means Cancel or no choice.
 * The participant tests work on the live competition block instead, so a segment must be loaded
 * and sorted by start number before their dialog opens.
 */
#include "setup/selection/select_dialogs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "platform/ui/list_items.h"
#include "platform/ui/window.h"
#include "platform/uitest/driver.h"
#include "platform/xbase/table.h"
#include "scoring/calc/start_order.h"
#include "scoring/segment/segment_load.h"
#include "setup/scenario_folder.h"
#include "setup/selection/selection_lists.h"
#include "setup/selection/selection_state.h"
#include "setup/shell_links/shell_links.h"

namespace skx::setup {
namespace {

// Appends a blank row and writes the record into it, passing -1 in place of an id because the new
// row is the current one. The returned id is read from the record's first four bytes, so this fits
// only record types that begin with their 32-bit id.
template <typename Record>
int32_t AppendRow(xbase::Table* table, int32_t (*access)(int32_t, char, Record*), Record& record) {
  EXPECT_EQ(table->AppendBlank(), 0);
  EXPECT_EQ(access(-1, store::ACCESS_WRITE, &record), 0);
  return *reinterpret_cast<int32_t*>(&record);
}

// The selection dialogs on the small event: one event "Small Trophy 2026"
// (ST2026) with Senior Men (segments 1-3) and Junior Women (segments 4-6).
class Selections : public testing::SmallEventTest {
 protected:
  void SetUp() override {
    SmallEventTest::SetUp();
    // SetShellLinks hands back the links it replaces. The new title link captures this fixture, so
    // TearDown has to put the old ones back before the fixture is destroyed.
    old_ = SetShellLinks({nullptr, [this](const char* name) { titles_.push_back(name); }});
  }
  void TearDown() override {
    SetShellLinks(old_);
    SmallEventTest::TearDown();
  }

  std::vector<std::string> Rows(ui::Window* dialog, int list) {
    std::vector<std::string> rows;
    for (int i = 0; i < ui::ListCount(dialog, list); ++i)
      rows.push_back(ui::ListItemText(dialog, list, i));
    return rows;
  }
  int Highlighted(ui::Window* dialog, int list) { return ui::ListCurSel(dialog, list); }

  // An event without categories and a category of event 1 without segments.
  void AddEmptyBranches() {
    auto event = std::make_unique<store::EvtRecord>();
    event->EVT_ID = 2;
    CopyText(event->EVT_NAME, "Empty Event");
    CopyText(event->EVT_SNAME, "EE");
    AppendRow(store::EvtTable, store::EvtAccess, *event);
    auto category = std::make_unique<store::CatRecord>();
    // The next free id: Senior Men and Junior Women already hold categories 1 and 2.
    category->CAT_ID = 3;
    category->EVT_ID = 1;
    CopyText(category->CAT_NAME, "Adult Men");
    AppendRow(store::CatTable, store::CatAccess, *category);
  }

  ui::testing::UiDriver driver_;
  ShellLinks old_;
  std::vector<std::string> titles_;
};

TEST_F(Selections, SegmentDialogWalksTheHierarchyAndRefusesEachMissingLevel) {
  AddEmptyBranches();
  // The segment dialog asks for a segment whichever level lacks a choice.
  driver_.ExpectBox("Segment not selected!", ui::kIdOk, "ERROR!");
  // Queued twice because the handler below presses OK twice in vain, first on an event without
  // categories and then on a category without segments.
  driver_.ExpectBox("Segment not selected!", ui::kIdOk, "ERROR!");
  driver_.OnDialog("SELECT_SCP", [&](ui::Window* d) {
    // Nothing chosen yet: the first row of each level becomes the choice.
    EXPECT_EQ(Rows(d, EVENT_LIST_ID),
              (std::vector<std::string>{"Small Trophy 2026", "Empty Event"}));
    EXPECT_EQ(Rows(d, CATEGORY_LIST_ID),
              (std::vector<std::string>{"Senior Men", "Junior Women", "Adult Men"}));
    EXPECT_EQ(Rows(d, SEGMENT_LIST_ID),
              (std::vector<std::string>{"Qualifying Round", "Short Program", "Free Skating"}));
    EXPECT_EQ(Highlighted(d, SEGMENT_LIST_ID), 0);

    // Row 1 is the empty event; choosing it must also clear the lists below it, or OK could return
    // a category of the event chosen before.
    driver_.SelectIndex(d, EVENT_LIST_ID, 1);
    EXPECT_EQ(ui::ListCount(d, CATEGORY_LIST_ID), 0);
    driver_.Click(d, ui::kIdOk);  // refused, stays open

    // Going back to the first event fills the categories again and makes the first one the choice
    // without a click.
    driver_.SelectIndex(d, EVENT_LIST_ID, 0);
    EXPECT_EQ(Highlighted(d, CATEGORY_LIST_ID), 0);
    driver_.SelectIndex(d, CATEGORY_LIST_ID, 2);
    EXPECT_EQ(ui::ListCount(d, SEGMENT_LIST_ID), 0);
    driver_.Click(d, ui::kIdOk);  // refused, stays open

    driver_.SelectIndex(d, CATEGORY_LIST_ID, 1);
    EXPECT_EQ(Rows(d, SEGMENT_LIST_ID).size(), 3u);
    EXPECT_EQ(Highlighted(d, SEGMENT_LIST_ID), 0);  // the new category's first segment
    // Row 2 of Junior Women, whose segments are 4 to 6, is segment 6, the id expected after the
    // dialog closes.
    driver_.SelectIndex(d, SEGMENT_LIST_ID, 2);
    driver_.Click(d, ui::kIdOk);
  });
  // An id of -1 means no earlier choice, which is what makes the dialog start on the first row of
  // each level.
  int32_t event = -1, category = -1, segment = -1;
  char caption[SELECTION_CAPTION_SIZE] = "old";
  ASSERT_EQ(SelectSegment(&event, &category, &segment, caption), 1);
  EXPECT_EQ(event, 1);
  EXPECT_EQ(category, 2);
  EXPECT_EQ(segment, 6);
  EXPECT_STREQ(caption, "ST2026 - Junior Women - Free Skating");
  // One title although several rows were clicked: the link is told the event's short name when the
  // choice is accepted, not while browsing.
  EXPECT_EQ(titles_, std::vector<std::string>{"ST2026"});
}

TEST_F(Selections, CategoryDialogRefusesOkWithoutCategories) {
  AddEmptyBranches();
  driver_.ExpectBox("Category not selected!", ui::kIdOk, "ERROR!");
  driver_.OnDialog("SELECT_CAT", [&](ui::Window* d) {
    EXPECT_EQ(ui::ListCount(d, CATEGORY_LIST_ID), 0);
    // The refused OK leaves the dialog open, so the handler still needs Cancel to end it; that is
    // where the result 2 comes from.
    driver_.Click(d, ui::kIdOk);
    driver_.Click(d, ui::kIdCancel);
  });
  // Event 2 is the empty one from AddEmptyBranches, so the dialog opens on it with no category to
  // offer.
  int32_t event = 2, category = -1;
  EXPECT_EQ(SelectCategory(&event, &category, nullptr), 2);
}

TEST_F(Selections, EventDialogRefusesOkWithoutEvents) {
  for (int32_t id : {1}) {
    // The read makes the event's row the current one, and Delete, which takes no id, removes the
    // current row.
    ASSERT_EQ(store::EvtAccess(id, store::ACCESS_READ, &Selection.event), 0);
    EXPECT_EQ(store::EvtTable->Delete(), 0);
  }
  driver_.ExpectBox("Event not selected!", ui::kIdOk, "ERROR!");
  driver_.OnDialog("SELECT_EVT", [&](ui::Window* d) {
    EXPECT_EQ(ui::ListCount(d, EVENT_LIST_ID), 0);
    driver_.Click(d, ui::kIdOk);
    driver_.Click(d, ui::kIdCancel);
  });
  int32_t event = -1;
  EXPECT_EQ(SelectEvent(&event, nullptr), 2);
  // Neither the refused OK nor the Cancel may write to the caller's id or set a title.
  EXPECT_EQ(event, -1);
  EXPECT_TRUE(titles_.empty());
}

TEST_F(Selections, CancelAndForeignIdsLeaveTheCallersValues) {
  // A category of another event: nothing highlighted, OK returns it unchanged.
  driver_.OnDialog("SELECT_CAT", [&](ui::Window* d) {
    EXPECT_EQ(Highlighted(d, EVENT_LIST_ID), 0);
    EXPECT_EQ(ui::ListCount(d, CATEGORY_LIST_ID), 2);
    EXPECT_EQ(Highlighted(d, CATEGORY_LIST_ID), -1);
    driver_.Click(d, ui::kIdOk);
  });
  // No category of event 1 has id 77, so the dialog finds no row to highlight.
  int32_t event = 1, category = 77;
  EXPECT_EQ(SelectCategory(&event, &category, nullptr), 1);
  EXPECT_EQ(category, 77);

  driver_.OnDialog("SELECT_SCP", [&](ui::Window* d) {
    // Moves the choice away from the caller's category 1 before cancelling, so the checks below
    // would notice a dialog that writes while the user browses.
    driver_.SelectIndex(d, CATEGORY_LIST_ID, 1);
    driver_.Click(d, ui::kIdCancel);
  });
  // The SelectCategory call above ended with OK, so its titles are dropped here and the final
  // check covers the cancelled dialog alone.
  titles_.clear();
  int32_t segment = 2;
  category = 1;
  char caption[SELECTION_CAPTION_SIZE] = "untouched";
  EXPECT_EQ(SelectSegment(&event, &category, &segment, caption), 2);
  EXPECT_EQ(category, 1);
  EXPECT_EQ(segment, 2);
  EXPECT_STREQ(caption, "untouched");
  EXPECT_TRUE(titles_.empty());
}

TEST_F(Selections, EventAsCurrentClearsTheLoadedCategoryAndSegment) {
  // Junior Women and one of its own segments: a valid pair, so the -1 values expected below can
  // only come from choosing the event anew.
  block::Live->LoadedCategoryId = 2;
  block::Live->LoadedSegmentId = 5;
  driver_.OnDialog("SELECT_EVT", [&](ui::Window* d) {
    EXPECT_EQ(Highlighted(d, EVENT_LIST_ID), 0);
    // A double click on a row chooses and accepts it in one step; no OK follows, yet the call
    // returns 1.
    driver_.DoubleClick(d, EVENT_LIST_ID, 0);
  });
  char caption[SELECTION_CAPTION_SIZE] = "";
  EXPECT_EQ(SelectEventAsCurrent(&block::Live->LoadedEventId, &block::Live->LoadedCategoryId,
                                 &block::Live->LoadedSegmentId, caption),
            1);
  EXPECT_EQ(block::Live->LoadedEventId, 1);
  EXPECT_EQ(block::Live->LoadedCategoryId, -1);
  EXPECT_EQ(block::Live->LoadedSegmentId, -1);
  EXPECT_EQ(block::Live->SelectionLevel, 'E');
  EXPECT_STREQ(caption, "ST2026");
}

TEST(CategorySelectionTexts, TeamCategoriesShowTheirTypeAndSinglesTheirGender) {
  char text[256];
  // The second argument switches the bracketed part on. With it, singles 'S' show type and gender,
  // while pairs 'P' show the type alone and their gender 'X' is left out; with 0 the name stands
  // by itself.
  CategorySelectionText("Women", 1, 'S', 'F', text, sizeof text);
  EXPECT_STREQ(text, "Women (Singles - Female)");
  CategorySelectionText("Pairs", 1, 'P', 'X', text, sizeof text);
  EXPECT_STREQ(text, "Pairs (Pairs)");
  CategorySelectionText("Senior Men", 0, 'S', 'M', text, sizeof text);
  EXPECT_STREQ(text, "Senior Men");
}

class TeamSelections : public testing::ScenarioTest {
 protected:
  TeamSelections() : ScenarioTest("team-event") {}
  ui::testing::UiDriver driver_;
};

TEST_F(TeamSelections, TeamDialogListsTeamsWithTheirNations) {
  driver_.OnDialog("SELECT_CAT", [&](ui::Window* d) {
    EXPECT_EQ(ui::ListItemText(d, CATEGORY_LIST_ID, 0), "Men (Singles - Male)");
    // Row 3 is no singles category, so its brackets hold the type without a gender.
    EXPECT_EQ(ui::ListItemText(d, CATEGORY_LIST_ID, 3), "Ice Dance (Ice Dance)");
    driver_.Click(d, ui::kIdCancel);
  });
  int32_t event = -1, category = -1;
  EXPECT_EQ(SelectCategory(&event, &category, nullptr), 2);

  driver_.OnDialog("SELECT_CTE", [&](ui::Window* d) {
    EXPECT_EQ(ui::ListItemText(d, TEAM_COMPETITION_LIST_ID, 0), "Team Competition");
    // ASSERT_EQ leaves only this handler when it fails, but it keeps the row checks below from
    // reading a list of the wrong length.
    ASSERT_EQ(ui::ListCount(d, TEAM_LIST_ID), 3);
    // List texts carry their columns separated by a tab, here the team's name and its nation.
    EXPECT_EQ(ui::ListItemText(d, TEAM_LIST_ID, 0), "Team Canada\tCAN");
    EXPECT_EQ(ui::ListItemText(d, TEAM_LIST_ID, 2), "Team Japan\tJPN");
    // Rows count from 0, so row 1 is the second team, id 2, whose nation ends the caption.
    driver_.SelectIndex(d, TEAM_LIST_ID, 1);
    driver_.Click(d, ui::kIdOk);
  });
  int32_t competition = -1, team = -1;
  char caption[SELECTION_CAPTION_SIZE] = "";
  EXPECT_EQ(SelectTeam(&event, &competition, &team, caption), 1);
  EXPECT_EQ(competition, 1);
  EXPECT_EQ(team, 2);
  EXPECT_STREQ(caption, "TC2026 - ITA");
}

// SELECT_PART on the Senior Men's short program: four entries, start
// numbers 1 to 4.
class ParticipantChoice : public testing::SmallEventTest {
 protected:
  void SetUp() override {
    SmallEventTest::SetUp();
    // The order matters: LoadSegment fills the block's rows, and the sort then builds the
    // StartOrder that At and EntryAt look through. A failed ASSERT here also keeps the test body
    // from running on a half-filled block.
    ASSERT_EQ(scoring::LoadSegment(1, 1, 2), 0);
    scoring::SortByStartNumber();
    ASSERT_EQ(block::Live->EntryCount, 4);
  }
  // Takes a zero-based place in the start order, not a start number: At(0) is the performance of
  // the competitor who starts first. Entries and Performances share the same row index, so EntryAt
  // with the same position gives the same competitor.
  store::PrfRecord& At(int position) {
    return block::Performances[block::StartOrder[position].row];
  }
  store::ParRecord& EntryAt(int position) {
    return block::Entries[block::StartOrder[position].row];
  }

  // The row the dialog highlights, and what OK then gives.
  std::pair<int, int16_t> Proposal(int16_t position) {
    // Neither a row nor the -1 of an empty highlight, so a handler that never ran shows up in the
    // result.
    int highlighted = -2;
    driver_.OnDialog("SELECT_PART", [&](ui::Window* d) {
      highlighted = ui::ListCurSel(d, PARTICIPANT_LIST_ID);
      driver_.Click(d, ui::kIdOk);
    });
    SelectParticipant(&position);
    // The driver's check of the closed dialog runs before the next one opens.
    driver_.Pump();
    // The first value is a list row from 0 and the second a start number from 1, so a proposal of
    // the third starter reads {2, 3}. The position is the function's own copy, which keeps the
    // calls independent.
    return {highlighted, position};
  }

  ui::testing::UiDriver driver_;
};

TEST_F(ParticipantChoice, ProposesTheNextActiveCompetitorAfterTheLastScore) {
  driver_.OnDialog("SELECT_PART", [&](ui::Window* d) {
    ASSERT_EQ(ui::ListCount(d, PARTICIPANT_LIST_ID), 4);
    // The first column is the start number and the second the competitor's name, taken through the
    // same start order as the list.
    EXPECT_EQ(ui::ListItemText(d, PARTICIPANT_LIST_ID, 0),
              std::string("1\t") + block::EntryPersons[block::StartOrder[0].row].PCT_PLNAME);
    driver_.Click(d, ui::kIdCancel);
  });
  int16_t position = 3;
  EXPECT_EQ(SelectParticipant(&position), 2);
  EXPECT_EQ(position, 3);
  driver_.Pump();

  EXPECT_EQ(Proposal(3), std::make_pair(0, int16_t{1}));  // nothing scored yet
  // With the first two performances locked the next one is row 2, start number 3, although the
  // caller passes 1.
  At(0).PRF_LOCK = 1;
  At(1).PRF_LOCK = 1;
  EXPECT_EQ(Proposal(1), std::make_pair(2, int16_t{3}));
  // The withdrawn third starter is passed over, and the proposal moves on to row 3, start number
  // 4.
  EntryAt(2).PAR_STAT = 'W';
  EXPECT_EQ(Proposal(1), std::make_pair(3, int16_t{4}));
  At(2).PRF_LOCK = 1;
  At(3).PRF_LOCK = 1;
  EXPECT_EQ(Proposal(1), std::make_pair(3, int16_t{4}));  // stays on the last
}

TEST_F(ParticipantChoice, OkWithoutAHighlightedRowIsNoChoice) {
  // With all four withdrawn there is no next competitor to propose, so the highlight could only
  // come from the caller's position.
  for (int position = 0; position < 4; ++position) EntryAt(position).PAR_STAT = 'W';
  int highlighted = -2;
  driver_.OnDialog("SELECT_PART", [&](ui::Window* d) {
    highlighted = ui::ListCurSel(d, PARTICIPANT_LIST_ID);
    driver_.Click(d, ui::kIdOk);
  });
  int16_t position = 0;  // the caller's row -1 lies outside the list
  // OK without a row gives the same result as Cancel and leaves the position as it was.
  EXPECT_EQ(SelectParticipant(&position), 2);
  EXPECT_EQ(highlighted, -1);
  EXPECT_EQ(position, 0);
  driver_.Pump();
  // Without a start number an entry is not offered.
  At(3).PRF_STNUM = 0;
  // The start order still dates from before the number was cleared, so it is sorted again before
  // the dialog opens.
  scoring::SortByStartNumber();
  driver_.OnDialog("SELECT_PART", [&](ui::Window* d) {
    EXPECT_EQ(ui::ListCount(d, PARTICIPANT_LIST_ID), 3);
    driver_.Click(d, ui::kIdCancel);
  });
  SelectParticipant(&position);
}

}  // namespace
}  // namespace skx::setup
