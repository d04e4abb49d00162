/*
 * Runs the record browser in its two forms, a list box and a list view, against the tables of the
 * small event. Each fixture describes one table to RunBrowseList through the callbacks of a
 * BrowseTable, which read, number, prepare and edit one shared record buffer. RunBrowseList is
 * modal, so the handlers and expected message boxes are registered with the driver before the
 * call, and the clicks and checks run inside it. Handlers for the same dialog are used in the
 * order they were registered.
 */
#include "setup/browse/browse_table.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/text_copy.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_items.h"
#include "platform/ui/list_view.h"
#include "platform/ui/templates.h"
#include "platform/ui/window.h"
#include "platform/uitest/driver.h"
#include "platform/xbase/table.h"
#include "setup/browse/browse_context.h"
#include "setup/scenario_folder.h"
#include "setup/selection/selection_state.h"

namespace skx::setup {
namespace {

// These ids must match the controls 1001 and 1002 in the template below.
constexpr int kNameField = 1001;
constexpr int kFlag = 1002;

// An edit dialog of the tests: the name of the record being edited.
void AddEditTemplate() {
  std::string error;
  ASSERT_TRUE(ui::AddTemplates(R"(
DIALOG TEST_EDIT 0 0 200 60 "Edit"
  EDITTEXT 1001 8 8 184 12
  AUTO3STATE 1002 8 24 100 10 "Flag"
  DEFPUSHBUTTON 1 86 42 50 14 "OK"
  PUSHBUTTON 2 142 42 50 14 "Cancel"
END
)",
                               &error))
      << error;
}

// Returns the id of the button that closed the dialog, which the edit callbacks hand on to the
// browser as their result. The text reaches the caller's buffer on OK alone, cut to its size;
// after Cancel the buffer is as it was. The captured pointer stays valid because the call does not
// return before the dialog ends.
intptr_t EditName(char* name, size_t size) {
  return ui::RunModalDialog(
      "TEST_EDIT", nullptr,
      [name, size](ui::Window* d, unsigned message, uintptr_t wParam, intptr_t) -> intptr_t {
        if (message == ui::kMsgInitDialog) {
          ui::SetItemText(d, kNameField, name);
          return 1;
        }
        if (message != ui::kMsgCommand) return 0;
        const int id = ui::CommandId(wParam);
        // The text is fetched before EndDialog, while the edit control is certain to exist.
        if (id == ui::kIdOk) ui::GetItemText(d, kNameField, name, static_cast<int>(size));
        if (id == ui::kIdOk || id == ui::kIdCancel) ui::EndDialog(d, id);
        return 1;
      });
}

// The categories of the small event in a list-box list, as the category
// browser lists them: seek of the event, lines of the event's rows.
class CategoryList : public testing::SmallEventTest {
 protected:
  void SetUp() override {
    SmallEventTest::SetUp();
    AddEditTemplate();
    BrowseEventId = 1;
    // Starting without a current row makes the browser pick the first line, which the first test
    // checks as index 0 and id 1.
    BrowseCurrentId = BROWSE_NO_ROW;
    CopyText(SelectionCaption, "ST2026");
    table_.caption = "Working with Categories";
    table_.table = &store::CatTable;
    table_.idTag = "CAT_ID";
    // Reads and writes go through buffer_, so a read replaces whatever the edit dialog left there.
    table_.access = [this](int32_t id, char mode) {
      return store::CatAccess(id, mode, buffer_.get());
    };
    table_.setBufferId = [this](int32_t id) { buffer_->CAT_ID = id; };
    table_.lastId = store::LastCatId;
    // Clearing the whole record keeps fields of the row read last out of the new one. The event id
    // must be set, or the fill below would not list the new category.
    table_.prepareNew = [this] {
      std::memset(buffer_.get(), 0, sizeof *buffer_);
      buffer_->EVT_ID = BrowseEventId;
    };
    table_.edit = [this] { return EditName(buffer_->CAT_NAME, sizeof buffer_->CAT_NAME); };
    table_.deleteCaption = "Delete category";
    table_.tabStop = 180;
    table_.showSelection = true;
    // Seeks the first row of the event, then adds lines until the event changes. It reads into a
    // record of its own, so refilling the list does not disturb buffer_.
    table_.fill = [](ui::Window* dialog) {
      char key[16];
      // The key is the id right-aligned in 8 characters: event 1 gives seven spaces and a "1".
      // Without the padding it would not have the form of the index key.
      std::snprintf(key, sizeof key, "%8d", BrowseEventId);
      // A negative result means the event has no category, as after deleting all of them; no line
      // is added then.
      if (store::SeekByTagKey(store::CatTable, "EVT_ID", "EVT_ID", "=", key, nullptr, nullptr,
                              nullptr) < 0)
        return -1;
      auto row = std::make_unique<store::CatRecord>();
      for (; !store::CatTable->Eof(); store::CatTable->Skip(1)) {
        store::CatAccess(-1, store::ACCESS_READ, row.get());
        // In the order of the EVT_ID tag the rows of one event stand together, so the first
        // foreign row ends the list.
        if (row->EVT_ID != BrowseEventId) break;
        AddBrowseLine(dialog, row->CAT_NAME, row->CAT_ID);
      }
      // The walk needed the order by event; the order by the table's own id is put back once it is
      // done.
      store::SelectTag(store::CatTable, "CAT_ID");
      return 0;
    };
  }

  std::vector<std::string> Lines(ui::Window* d) {
    std::vector<std::string> lines;
    for (int i = 0; i < ui::ListCount(d, BROWSE_LIST_ID); ++i)
      lines.push_back(ui::ListItemText(d, BROWSE_LIST_ID, i));
    return lines;
  }
  int Selected(ui::Window* d) { return ui::ListCurSel(d, BROWSE_LIST_ID); }

  ui::testing::UiDriver driver_;
  // The one record shared by the access, setBufferId, prepareNew and edit callbacks.
  std::unique_ptr<store::CatRecord> buffer_ = std::make_unique<store::CatRecord>();
  BrowseTable table_;
};

TEST_F(CategoryList, NewThenCancelLeavesNoRowAndNewThenOkTakesTheNextId) {
  // Serves the first click on New, and the handler after it the second.
  driver_.OnDialog("TEST_EDIT", [&](ui::Window* e) {
    driver_.Type(e, kNameField, "Not kept");
    driver_.Click(e, ui::kIdCancel);
  });
  driver_.OnDialog("TEST_EDIT", [&](ui::Window* e) {
    driver_.Type(e, kNameField, "Adult Men");
    driver_.Click(e, ui::kIdOk);
  });
  driver_.OnDialog("DBF_BROWSE", [&](ui::Window* d) {
    EXPECT_EQ(ui::GetWindowText(d), "Working with Categories");
    EXPECT_EQ(driver_.Text(d, BROWSE_CAPTION_ID), "ST2026");
    // Hidden because the fixture sets no deleteAllCaption; the test that sets one expects the
    // button to show.
    EXPECT_FALSE(driver_.Visible(d, BROWSE_DELETE_ALL_ID));
    EXPECT_EQ(Lines(d), (std::vector<std::string>{"Senior Men", "Junior Women"}));
    EXPECT_EQ(Selected(d), 0);
    EXPECT_EQ(BrowseCurrentId, 1);

    driver_.Click(d, BROWSE_NEW_ID);
    EXPECT_EQ(Lines(d).size(), 2u);
    // The cancelled row must not use up an id: the last one is still 2, so the next New gets 3.
    EXPECT_EQ(store::LastCatId(), 2);

    driver_.Click(d, BROWSE_NEW_ID);
    EXPECT_EQ(Lines(d), (std::vector<std::string>{"Senior Men", "Junior Women", "Adult Men"}));
    EXPECT_EQ(BrowseCurrentId, 3);
    // The new row is the third line, index 2, and becomes both the selected and the current one.
    EXPECT_EQ(Selected(d), 2);
    driver_.Click(d, BROWSE_CLOSE_ID);
  });
  EXPECT_EQ(RunBrowseList("DBF_BROWSE", table_), BROWSE_CLOSE_ID);
  auto stored = std::make_unique<store::CatRecord>();
  // Read back from the table into a fresh record, since buffer_ would show the name even if it had
  // never been written. The event id comes from prepareNew.
  ASSERT_EQ(store::CatAccess(3, store::ACCESS_READ, stored.get()), 0);
  EXPECT_STREQ(stored->CAT_NAME, "Adult Men");
  EXPECT_EQ(stored->EVT_ID, 1);
}

TEST_F(CategoryList, EditWritesTheRowBackAndDeleteMakesTheFirstRowCurrent) {
  driver_.OnDialog("TEST_EDIT", [&](ui::Window* e) {
    EXPECT_EQ(driver_.Text(e, kNameField), "Junior Women");
    // Typing adds to the text already in the field, so "Junior Women" becomes "Junior Women A".
    driver_.Type(e, kNameField, " A");
    driver_.Click(e, ui::kIdOk);
  });
  // The two answers are used in order: the first click on Delete gets No and keeps both lines, the
  // second gets Yes.
  driver_.ExpectBox("Are You sure?", ui::kIdNo, "Delete category");
  driver_.ExpectBox("Are You sure?", ui::kIdYes, "Delete category");
  driver_.OnDialog("DBF_BROWSE", [&](ui::Window* d) {
    driver_.DoubleClick(d, BROWSE_LIST_ID, 1);
    EXPECT_EQ(Lines(d)[1], "Junior Women A");
    EXPECT_EQ(Selected(d), 1);
    driver_.Click(d, BROWSE_DELETE_ID);  // No
    EXPECT_EQ(Lines(d).size(), 2u);
    driver_.Click(d, BROWSE_DELETE_ID);  // Yes
    EXPECT_EQ(Lines(d), std::vector<std::string>{"Senior Men"});
    // The deleted row, id 2, was the current one, so the browser must move on to the first
    // remaining row, id 1.
    EXPECT_EQ(BrowseCurrentId, 1);
    EXPECT_EQ(Selected(d), 0);
    driver_.Key(d, BROWSE_LIST_ID, ui::kKeyEscape);
  });
  // Leaving with Escape gives the cancel id, not the id of the Close button.
  EXPECT_EQ(RunBrowseList("DBF_BROWSE", table_), ui::kIdCancel);
  EXPECT_EQ(store::CatAccess(2, store::ACCESS_READ, buffer_.get()), -1);
}

TEST_F(CategoryList, DeleteAllPacksAndLeavesAnEmptyListThatEditsNothing) {
  table_.deleteAllCaption = "Delete all categories";
  driver_.ExpectBox("Are You sure?", ui::kIdYes, "Delete all categories");
  driver_.OnDialog("DBF_BROWSE", [&](ui::Window* d) {
    EXPECT_TRUE(driver_.Visible(d, BROWSE_DELETE_ALL_ID));
    driver_.Click(d, BROWSE_DELETE_ALL_ID);
    EXPECT_TRUE(Lines(d).empty());
    EXPECT_EQ(BrowseCurrentId, BROWSE_NO_ROW);
    // No handler for TEST_EDIT is registered in this test, as no edit dialog may open here.
    driver_.Click(d, BROWSE_EDIT_ID);    // nothing listed: no edit dialog
    driver_.Click(d, BROWSE_DELETE_ID);  // asks, finds nothing
    driver_.Click(d, BROWSE_CLOSE_ID);
  });
  // Answers the second question, from the Delete button. It has to be registered before
  // RunBrowseList, and its title matches the deleteCaption set below.
  driver_.ExpectBox("Are You sure?", ui::kIdYes, "Delete");
  table_.deleteCaption = "Delete";
  RunBrowseList("DBF_BROWSE", table_);
  // An xBase table still counts rows that are merely marked as deleted, so 0 shows that they were
  // packed away.
  EXPECT_EQ(store::CatTable->RecordCount(), 0);
}

TEST(CheckChars, IndeterminateReadsAsTrueAndOnlyUpperTChecks) {
  ui::testing::UiDriver driver;
  AddEditTemplate();
  ui::Window* d = ui::CreateDialogWindow(
      "TEST_EDIT", nullptr,
      [](ui::Window*, unsigned, uintptr_t, intptr_t) -> intptr_t { return 0; });
  // State 2 is the third, indeterminate state of the AUTO3STATE box; it reads as 'T' just like a
  // checked one.
  ui::CheckItem(d, kFlag, 2);
  EXPECT_EQ(GetCheckChar(d, kFlag), 'T');
  // The box is still indeterminate here, so reading 'F' next shows that a lowercase 't' actively
  // clears it.
  SetCheckChar(d, kFlag, 't');
  EXPECT_EQ(GetCheckChar(d, kFlag), 'F');
  SetCheckChar(d, kFlag, 'T');
  EXPECT_EQ(driver.Checked(d, kFlag), 1);
}

// The entries of Senior Men in the list-view list of PAR_BROWSE: 100 rows
// of which 98 are list items.
class EntryList : public testing::SmallEventTest {
 protected:
  void SetUp() override {
    SmallEventTest::SetUp();
    AddEditTemplate();
    BrowseCurrentId = BROWSE_NO_ROW;
    table_.table = &store::ParTable;
    table_.idTag = "PAR_ID";
    table_.access = [this](int32_t id, char mode) {
      return store::ParAccess(id, mode, entry_.get());
    };
    table_.setBufferId = [this](int32_t id) { entry_->PAR_ID = id; };
    table_.lastId = store::LastParId;
    table_.edit = [this] {
      // Counts the times the browser asks for an edit, so a test can tell that a click on an empty
      // row opened nothing.
      ++edits_;
      // The name field of the test dialog stands for the nation here, limited to the size of
      // PAR_NAT.
      return EditName(entry_->PAR_NAT, sizeof entry_->PAR_NAT);
    };
    table_.columns = {{"Nation", 60}, {"Entry", 60, ui::ColumnAlign::Right}};
    table_.rowCapacity = 100;
    table_.itemCount = 98;
    // Walks the whole table in id order and filters by category. Entries of one category need not
    // stand together in this order, so a foreign row is skipped and does not end the loop as it
    // does in the category list.
    table_.fillRows = [](BrowseRows& rows) {
      auto entry = std::make_unique<store::ParRecord>();
      store::SelectTag(store::ParTable, "PAR_ID");
      for (store::ParTable->Top(); !store::ParTable->Eof(); store::ParTable->Skip(1)) {
        // Id -1 reads the row the table stands on, into a local record, so that entry_ keeps its
        // contents.
        store::ParAccess(-1, store::ACCESS_READ, entry.get());
        if (entry->CAT_ID == 1)
          rows.Add({entry->PAR_NAT, std::to_string(entry->PAR_ENTNUM)}, entry->PAR_ID);
      }
    };
  }

  ui::testing::UiDriver driver_;
  std::unique_ptr<store::ParRecord> entry_ = std::make_unique<store::ParRecord>();
  BrowseTable table_;
  int edits_ = 0;
};

TEST_F(EntryList, EmptyRowsShowBlankAndOnlyFilledRowsOpenTheEditDialog) {
  driver_.OnDialog("TEST_EDIT", [&](ui::Window* e) { driver_.Click(e, ui::kIdCancel); });
  driver_.OnDialog("TEST_EDIT", [&](ui::Window* e) {
    EXPECT_EQ(driver_.Text(e, kNameField), "FIN");
    driver_.Click(e, ui::kIdCancel);
  });
  driver_.OnDialog("PAR_BROWSE", [&](ui::Window* d) {
    ui::Window* view = ui::GetItem(d, PARTICIPANT_VIEW_ID);
    EXPECT_EQ(ui::ListViewItemCount(view), 98);
    // Senior Men has four entries, in rows 0 to 3; from row 4 to the last item, 97, the cells are
    // blank but the items exist.
    EXPECT_EQ(driver_.Cell(d, PARTICIPANT_VIEW_ID, 0, 0), "AUT");
    EXPECT_EQ(driver_.Cell(d, PARTICIPANT_VIEW_ID, 3, 1), "4");
    EXPECT_EQ(driver_.Cell(d, PARTICIPANT_VIEW_ID, 4, 0), "");
    EXPECT_EQ(driver_.Cell(d, PARTICIPANT_VIEW_ID, 97, 1), "");
    EXPECT_EQ(ui::ListViewSelected(view), 0);

    driver_.DoubleClick(d, PARTICIPANT_VIEW_ID, 10);  // an empty row
    EXPECT_EQ(edits_, 0);
    driver_.DoubleClick(d, PARTICIPANT_VIEW_ID, 0);
    EXPECT_EQ(edits_, 1);
    // Return on row 1 opens the dialog a second time, and the second handler checks that it got
    // the record of that row, "FIN".
    driver_.SelectIndex(d, PARTICIPANT_VIEW_ID, 1);
    driver_.Key(d, PARTICIPANT_VIEW_ID, ui::kKeyReturn);
    EXPECT_EQ(edits_, 2);

    // With the selection taken away, Edit and Delete both have nothing to work on. Unlike the list
    // box, which asks before it finds nothing, the list view does not even put the question.
    ui::ListViewSelect(view, -1);
    driver_.Click(d, BROWSE_EDIT_ID);
    driver_.Click(d, BROWSE_DELETE_ID);  // no row: no question
    EXPECT_EQ(edits_, 2);

    driver_.Resize(d, 700, 400);
    const ui::Rect window = ui::GetWindowRect(d);
    const ui::Rect list = ui::GetWindowRect(view);
    // The list follows the window at fixed distances: a window of 700 by 400 would leave it 620 by
    // 330. Of the 80 across, the gap of 4 and the button of 64 take 68, which leaves 12 for the
    // edges.
    EXPECT_EQ(list.Width(), window.Width() - 80);
    EXPECT_EQ(list.Height(), window.Height() - 70);
    const ui::Rect close = ui::GetWindowRect(ui::GetItem(d, BROWSE_CLOSE_ID));
    EXPECT_EQ(close.Width(), 64);
    EXPECT_EQ(close.left - list.right, 4);
    driver_.Click(d, BROWSE_CLOSE_ID);
  });
  EXPECT_EQ(RunBrowseList("PAR_BROWSE", table_), BROWSE_CLOSE_ID);
}

TEST_F(EntryList, NewEntryGetsTheNextIdAndIsSelected) {
  // Set in this test alone, as the other one adds no entry. Category 1 is what makes fillRows list
  // the new row.
  table_.prepareNew = [this] {
    std::memset(entry_.get(), 0, sizeof *entry_);
    entry_->CAT_ID = 1;
    entry_->PAR_ENTNUM = 5;
  };
  driver_.OnDialog("TEST_EDIT", [&](ui::Window* e) {
    driver_.Type(e, kNameField, "NOR");
    driver_.Click(e, ui::kIdOk);
  });
  driver_.OnDialog("PAR_BROWSE", [&](ui::Window* d) {
    driver_.Click(d, BROWSE_NEW_ID);
    // Ids run over the whole table, not per category: the new entry gets 9, though it is the fifth
    // of its category and so stands in row 4.
    EXPECT_EQ(BrowseCurrentId, 9);
    EXPECT_EQ(driver_.Cell(d, PARTICIPANT_VIEW_ID, 4, 0), "NOR");
    EXPECT_EQ(ui::ListViewSelected(ui::GetItem(d, PARTICIPANT_VIEW_ID)), 4);
    driver_.Click(d, BROWSE_CLOSE_ID);
  });
  RunBrowseList("PAR_BROWSE", table_);
}

}  // namespace
}  // namespace skx::setup
