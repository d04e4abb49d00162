/*
 * Drives a dialog holding many kinds of control with simulated user input and direct calls, then
 * checks what the controls hold and which messages the dialog procedure received. For the
 * SampleDialog tests, SetUp registers the templates and creates the window, and creation runs the
 * init branch of Sample's procedure, which fills the controls. Later actions reach that procedure
 * as command, notify, colour and draw messages; it records the outcome in Sample, where the tests
 * look it up. The date picker test brings its own template and an empty procedure.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QPointer>
#include <cstring>
#include <string>
#include <vector>

#include "platform/ui/app.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/draw.h"
#include "platform/ui/images.h"
#include "platform/ui/list_items.h"
#include "platform/ui/list_view.h"
#include "platform/ui/messaging.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/templates.h"
#include "platform/ui/widgets.h"
#include "platform/ui/window.h"
#include "platform/uitest/driver.h"
#include "sample_dialogs.h"
#include "support/build_folders.h"

namespace skx::ui {
namespace {

using testing::UiDriver;
using namespace testing;  // sample ids

// A command or notification reduced to plain numbers, so it can be compared after the structure
// behind lp is gone. Commands unpack id and code from wp; notifications take them from the header.
struct Event {
  unsigned message;
  int id;
  int code;
  bool operator==(const Event& o) const {
    return message == o.message && id == o.id && code == o.code;
  }
};

// Lets gtest print readable events when the comparison of whole event lists fails.
std::ostream& operator<<(std::ostream& os, const Event& e) {
  return os << "{" << e.message << ", " << e.id << ", " << e.code << "}";
}

// The procedure of the sample: fills every control at init, records what
// it is told, ends on OK and Cancel, colours the name edit red while it is
// empty, draws the owner-drawn button.
struct Sample {
  // Kept in order of arrival. Tests clear it before a step whose events must not be confused with
  // earlier ones.
  std::vector<Event> events;
  int drawn = 0;
  intptr_t initParam = 0;
  int clickedColumn = -1;  // of the last column header click

  // The lambda captures this, so the Sample must stay at its address while the dialog can still
  // send messages. A nonzero result means handled, and for some messages it is also the verdict.
  Procedure Proc() {
    return [this](Window* d, unsigned msg, uintptr_t wp, intptr_t lp) -> intptr_t {
      switch (msg) {
        case kMsgInitDialog: {
          initParam = lp;
          SetEditLimit(d, kSampleName, 8);
          // The last argument is item data, by which SelectData finds a row whatever its position:
          // 'B' is row 1. The tab characters split the text into columns.
          ListAddItem(d, kSampleList, "Alpha\t1", 'A');
          ListAddItem(d, kSampleList, "Beta\t2", 'B');
          ListAddItem(d, kSampleList, "Gamma\t3", 'C');
          // The data is the first letter, so 'N', 'E' and 'I' stay distinct and 'E' selects
          // "Entries ready".
          for (const char* s : {"New", "Entries ready", "In progress"})
            ListAddItem(d, kSampleCombo, s, s[0]);
          ListAddItem(d, kSampleEditCombo, "Waltz");
          for (const char* s : {"pear", "Apple", "banana"}) ListAddItem(d, kSampleSorted, s);
          Window* lv = GetItem(d, kSampleView);
          ListViewInsertColumn(lv, 0, "Name", 80);
          ListViewInsertColumn(lv, 1, "Points", 50, ColumnAlign::Right);
          // Index -1 appends. The view is empty, so this becomes row 0, which the next line relies
          // on.
          ListViewInsertItem(lv, -1, "Anna", 7);
          ListViewSetItemText(lv, 0, 1, "12.50");
          TabInsert(d, kSampleTabs, -1, "General");
          TabInsert(d, kSampleTabs, -1, "Judges");
          SetProgressRange(d, kSampleProgress, 0, 10);
          SetProgressPos(d, kSampleProgress, 4);
          return 1;
        }
        case kMsgCommand:
          events.push_back({msg, CommandId(wp), CommandCode(wp)});
          // The event is recorded before the dialog ends, so a test still finds the OK or Cancel
          // that closed it.
          if (CommandId(wp) == kIdOk || CommandId(wp) == kIdCancel) EndDialog(d, CommandId(wp));
          return 1;
        case kMsgNotify: {
          auto* h = reinterpret_cast<NotifyHeader*>(lp);
          // A query for display text, not a user action; leaving it out keeps the event list to
          // what the user did.
          if (h->code == kListViewGetDispInfo) return 0;
          events.push_back({msg, h->id, h->code});
          if (h->code == kListViewColumnClick)
            clickedColumn = reinterpret_cast<ListViewItemNotify*>(lp)->subItem;
          // The result decides the edit: an empty text yields 0 and the old label stays, any other
          // text is accepted.
          if (h->code == kListViewEndLabelEdit)
            return std::strlen(reinterpret_cast<ListViewLabelEdit*>(lp)->text) > 0;
          return 1;
        }
        case kMsgCtlColor: {
          auto* req = reinterpret_cast<ColorRequest*>(lp);
          // Returning 0 leaves the usual colours. The text is read anew at each request, so one
          // typed letter is enough to end the red.
          if (req->id != kSampleName || !GetItemText(d, kSampleName).empty()) return 0;
          req->setBack = true;
          req->back = Rgb(255, 0, 0);
          return 1;
        }
        case kMsgDrawItem: {
          auto* info = reinterpret_cast<DrawItemInfo*>(lp);
          ++drawn;
          DrawEdge(info->canvas, info->rect, Edge::Etched);
          DrawText(info->canvas, info->rect, GetWindowText(info->control),
                   kTextCenter | kTextBottom, 0);
          return 1;
        }
        default:
          return 0;
      }
    };
  }

  // Searches the whole history, so it proves that an event came at least once, not when or how
  // often.
  bool Saw(Event e) const {
    for (const Event& x : events)
      if (x == e) return true;
    return false;
  }
};

// gtest builds a new fixture for each test, so events do not carry over. The driver is a member
// and therefore exists before SetUp creates the dialog.
class SampleDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    AddSampleTemplates();
    // The 42 reaches the procedure as lp of the init message and ends up in initParam.
    dialog = CreateDialogWindow("SAMPLE", nullptr, sample.Proc(), 42);
    // A fatal failure in SetUp skips the test body, which is why the tests use dialog without
    // checking it.
    ASSERT_NE(dialog, nullptr);
  }
  UiDriver driver;
  Sample sample;
  Window* dialog = nullptr;
};

TEST_F(SampleDialog, InitFocusAndParameter) {
  EXPECT_EQ(sample.initParam, 42);
  // \x96 is the one-byte form of the dash that the template spells in UTF-8, so this also checks
  // the conversion of template text.
  EXPECT_EQ(GetWindowText(dialog), "Sample \x96 every control");
  // A handled init gives the focus to the first control in tab order.
  EXPECT_TRUE(driver.Focused(dialog, kSampleName));
  EXPECT_EQ(GetItem(dialog, 4711), nullptr);
  EXPECT_EQ(GetItemText(dialog, 4711), "");  // a missing control reads as empty
}

TEST_F(SampleDialog, EditsFilterCaseLimitAndNumbers) {
  // \xE9 counts as one character: abc, \xE9 and xyzu make 8, so v and w are dropped.
  driver.Type(dialog, kSampleName, "abc\xE9xyzuvw");
  EXPECT_EQ(driver.Text(dialog, kSampleName), "ABC\xC9XYZU");  // upper case, cut at 8
  EXPECT_TRUE(sample.Saw({kMsgCommand, kSampleName, kEditChange}));
  driver.Type(dialog, kSampleNumber, "12a3");
  bool ok = false;
  EXPECT_EQ(GetItemInt(dialog, kSampleNumber, &ok), 123);
  EXPECT_TRUE(ok);
  // Setting the text bypasses the digit filter that dropped the "a" above, so spaces and a sign
  // get in; reading the number accepts both.
  SetItemText(dialog, kSampleNumber, " -17 ");
  EXPECT_EQ(GetItemInt(dialog, kSampleNumber, &ok), -17);
  EXPECT_TRUE(ok);
  // The last argument turns signed reading off, so the minus makes the read fail: 0 comes back,
  // and only ok tells this from a real zero.
  EXPECT_EQ(GetItemInt(dialog, kSampleNumber, &ok, false), 0);
  EXPECT_FALSE(ok);
  // Beyond the range of a 32-bit int (2147483647 at most), so ok must turn false.
  SetItemText(dialog, kSampleNumber, "99999999999");
  GetItemInt(dialog, kSampleNumber, &ok);
  EXPECT_FALSE(ok);

  // A key filter sees keys first and may swallow them.
  std::string seen;
  SetKeyFilter(GetItem(dialog, kSampleNote), [&](Window*, const KeyPress& k) {
    seen.push_back(k.ch);
    return k.ch == 'x';
  });
  driver.Type(dialog, kSampleNote, "axb");
  EXPECT_EQ(seen, "axb");
  EXPECT_EQ(driver.Text(dialog, kSampleNote), "ab");

  // Room for three characters and the terminator; the returned 3 leaves the terminator out.
  char small[4];
  SetItemText(dialog, kSampleNote, "longer text");
  EXPECT_EQ(GetItemText(dialog, kSampleNote, small, sizeof small), 3);
  EXPECT_STREQ(small, "lon");
}

TEST_F(SampleDialog, MultiLineEditsKeepTheirLimit) {
  ASSERT_TRUE(SetEditLimit(dialog, kSampleNote, 8));
  SetItemText(dialog, kSampleNote, "abcdef");
  // An empty selection puts the caret after "abc". Six of eight characters are used, so only "XY"
  // of the four typed fits.
  SelectEditText(dialog, kSampleNote, 3, 3);
  driver.Type(dialog, kSampleNote, "XYZW");
  EXPECT_EQ(driver.Text(dialog, kSampleNote), "abcXYdef") << "the insertion is cut, not the end";
  driver.Type(dialog, kSampleNote, "Q");
  EXPECT_EQ(driver.Text(dialog, kSampleNote), "abcXYdef");
  ASSERT_TRUE(SetEditLimit(dialog, kSampleNote, 10));
  // 0 to -1 selects everything, so typing replaces the old text and all 10 places are free: "one
  // two th".
  SelectEditText(dialog, kSampleNote, 0, -1);
  driver.Type(dialog, kSampleNote, "one two three four");
  EXPECT_EQ(driver.Text(dialog, kSampleNote), "one two th");
}

TEST_F(SampleDialog, ButtonsChecksAndRadioGroups) {
  driver.Click(dialog, kSampleCheck);
  EXPECT_EQ(driver.Checked(dialog, kSampleCheck), 1);
  EXPECT_TRUE(sample.Saw({kMsgCommand, kSampleCheck, kButtonClicked}));
  // 2 is the third state, which this control has besides off and on.
  CheckItem(dialog, kSampleCheck3, 2);
  EXPECT_EQ(IsItemChecked(dialog, kSampleCheck3), 2);
  // A hidden check box still reads back, and lies outside the radio group.
  CheckItem(dialog, kSampleHidden, 1);
  EXPECT_FALSE(driver.Visible(dialog, kSampleHidden));
  driver.Click(dialog, kSampleRadioA);
  driver.Click(dialog, kSampleRadioC);
  EXPECT_EQ(IsItemChecked(dialog, kSampleRadioA), 0);
  EXPECT_EQ(IsItemChecked(dialog, kSampleRadioC), 1);
  EXPECT_EQ(IsItemChecked(dialog, kSampleHidden), 1);
  // Takes the first and last button of the group, then the one to check; the others in that range
  // are cleared.
  CheckRadioButton(dialog, kSampleRadioA, kSampleRadioC, kSampleRadioB);
  EXPECT_EQ(IsItemChecked(dialog, kSampleRadioB), 1);
  EXPECT_EQ(IsItemChecked(dialog, kSampleRadioC), 0);

  // Captions change at run time; disabled and hidden buttons cannot be pressed.
  SetItemText(dialog, kSampleApply, "Unlock Jdg");
  EXPECT_EQ(driver.Text(dialog, kSampleApply), "Unlock Jdg");
  EnableItem(dialog, kSampleApply, false);
  // The driver reports the refused click as a test failure, which the macro catches; the next
  // check shows that no command was sent either.
  EXPECT_NONFATAL_FAILURE(driver.Click(dialog, kSampleApply), "is disabled");
  EXPECT_FALSE(sample.Saw({kMsgCommand, kSampleApply, kButtonClicked}));
  EnableItem(dialog, kSampleApply, true);
  MoveWindow(GetItem(dialog, kSampleApply), 5, 6, 70, 24);
  Rect r = GetWindowRect(GetItem(dialog, kSampleApply));
  EXPECT_EQ(r.Width(), 70);
  EXPECT_EQ(r.Height(), 24);
}

TEST_F(SampleDialog, ListsAndCombosWithItemData) {
  driver.SelectData(dialog, kSampleList, 'B');
  EXPECT_EQ(ListCurSel(dialog, kSampleList), 1);
  EXPECT_TRUE(sample.Saw({kMsgCommand, kSampleList, kListSelChange}));
  driver.DoubleClick(dialog, kSampleList, 2);
  EXPECT_TRUE(sample.Saw({kMsgCommand, kSampleList, kListDoubleClick}));

  // The program's own selection sends nothing; adding selects nothing.
  sample.events.clear();
  EXPECT_EQ(ListCurSel(dialog, kSampleCombo), -1);
  EXPECT_EQ(driver.Text(dialog, kSampleCombo), "");
  ListSetCurSel(dialog, kSampleCombo, 2);
  EXPECT_TRUE(sample.events.empty());
  driver.SelectData(dialog, kSampleCombo, 'E');
  EXPECT_EQ(driver.Text(dialog, kSampleCombo), "Entries ready");
  EXPECT_TRUE(sample.Saw({kMsgCommand, kSampleCombo, kComboSelChange}));
  driver.DropDown(dialog, kSampleCombo);
  EXPECT_TRUE(sample.Saw({kMsgCommand, kSampleCombo, kComboDropDown}));
  SetItemText(dialog, kSampleCombo, "Select Event...");  // a prompt, nothing selected
  EXPECT_EQ(ListCurSel(dialog, kSampleCombo), -1);

  driver.Type(dialog, kSampleEditCombo, "Tango");
  EXPECT_EQ(driver.Text(dialog, kSampleEditCombo), "Tango");
  EXPECT_TRUE(sample.Saw({kMsgCommand, kSampleEditCombo, kComboEditChange}));

  EXPECT_EQ(ListItemText(dialog, kSampleSorted, 0), "Apple");
  EXPECT_EQ(ListItemText(dialog, kSampleSorted, 2), "pear");
  // Sorting ignores case: "Cherry" goes between "banana" and "pear". In plain byte order it would
  // land at 1, before the lower-case words.
  EXPECT_EQ(ListAddItem(dialog, kSampleSorted, "Cherry"), 2);
  // With false, the start of an item in either case is enough; with true, "BAN" finds nothing.
  // "pear" is at 3 below because "Cherry" pushed it down.
  EXPECT_EQ(ListFindText(dialog, kSampleSorted, "BAN", false), 1);
  EXPECT_EQ(ListFindText(dialog, kSampleSorted, "BAN", true), -1);
  EXPECT_EQ(ListFindText(dialog, kSampleSorted, "pear", true, 3), 3);
  // An index past the three rows reads as -1 rather than failing.
  EXPECT_EQ(ListItemData(dialog, kSampleList, 9), -1);
  EXPECT_TRUE(ListDeleteItem(dialog, kSampleList, 0));
  // Item data moves up with its row: 'B' was at 1 before row 0 was deleted.
  EXPECT_EQ(ListItemData(dialog, kSampleList, 0), 'B');
  ListClear(dialog, kSampleList);
  EXPECT_EQ(ListCount(dialog, kSampleList), 0);
}

TEST_F(SampleDialog, ListViewTabsProgressPicture) {
  Window* lv = GetItem(dialog, kSampleView);
  EXPECT_EQ(driver.Cell(dialog, kSampleView, 0, 1), "12.50");
  EXPECT_EQ(ListViewItemData(lv, 0), 7);
  driver.DoubleClick(dialog, kSampleView, 0);
  EXPECT_TRUE(sample.Saw({kMsgNotify, kSampleView, kListViewItemActivate}));
  EXPECT_EQ(ListViewSelected(lv), 0);
  // A header click names its column and leaves the selection alone.
  driver.ClickColumnHeader(dialog, kSampleView, 1);
  EXPECT_TRUE(sample.Saw({kMsgNotify, kSampleView, kListViewColumnClick}));
  EXPECT_EQ(sample.clickedColumn, 1);
  driver.ClickColumnHeader(dialog, kSampleView, 0);
  EXPECT_EQ(sample.clickedColumn, 0);
  EXPECT_EQ(ListViewSelected(lv), 0);
  driver.EditLabel(dialog, kSampleView, 0, "Anne");
  EXPECT_EQ(ListViewItemText(lv, 0, 0), "Anne");
  driver.EditLabel(dialog, kSampleView, 0, "");  // refused by the procedure
  EXPECT_EQ(ListViewItemText(lv, 0, 0), "Anne");

  EXPECT_EQ(TabCount(dialog, kSampleTabs), 2);
  driver.SelectIndex(dialog, kSampleTabs, 1);
  EXPECT_TRUE(sample.Saw({kMsgNotify, kSampleTabs, kTabSelChange}));
  EXPECT_EQ(TabText(dialog, kSampleTabs, TabCurSel(dialog, kSampleTabs)), "Judges");
  Rect area = TabDisplayRect(dialog, kSampleTabs);
  // The area is measured from the tab control's own corner, so a top above 10 shows that it leaves
  // room for the tab headers.
  EXPECT_GT(area.top, 10);
  EXPECT_GT(area.Height(), 20);

  EXPECT_EQ(GetProgressPos(dialog, kSampleProgress), 4);
  EXPECT_TRUE(SetPictureResource(dialog, kSamplePicture, 284));
  EXPECT_FALSE(SetPictureFile(dialog, kSamplePicture, "/no/such/flag.png"));
  EXPECT_EQ(driver.Text(dialog, kSampleLabel), "Label");
}

// The rows and columns of a list view go with its dialog.
TEST_F(SampleDialog, ListViewRowsGoWithTheDialog) {
  // The cast is unchecked and relies on the template making this control a list view.
  auto* view = static_cast<ListViewWidget*>(GetItem(dialog, kSampleView)->widget);
  // A QPointer becomes null by itself when its object is destroyed, so it can be asked after the
  // dialog is gone.
  QPointer<ListViewModel> model(view->model());
  ASSERT_FALSE(model.isNull());
  DestroyWindow(dialog);
  // Lets deletions still waiting in the event queue run before the check.
  ProcessPendingMessages();
  EXPECT_TRUE(model.isNull());
}

// A page dialog lives in the tab control's display area and goes with it.
TEST_F(SampleDialog, PageDialogInsideTabControl) {
  Window* tabs = GetItem(dialog, kSampleTabs);
  Window* page = CreateDialogWindow("PAGE", tabs, nullptr);
  ASSERT_NE(page, nullptr);
  Rect area = TabDisplayRect(dialog, kSampleTabs);
  // The area can be passed on unchanged because the page is a child of the tab control, the origin
  // from which the area is measured.
  MoveWindow(page, area.left, area.top, area.Width(), area.Height());
  EXPECT_EQ(GetParentWindow(page), tabs);
  Rect pageRect = GetWindowRect(page), tabRect = GetWindowRect(tabs);
  EXPECT_EQ(pageRect.top - tabRect.top, area.top);
  driver.Type(page, 9192, "/tmp/pdf");
  EXPECT_EQ(GetItemText(page, 9192), "/tmp/pdf");
  DestroyWindow(dialog);
  EXPECT_FALSE(IsWindow(page));
}

// Tab stops in dialog units: none (every 32), one repeating distance, a list.
TEST_F(SampleDialog, ListTabStops) {
  auto* list = static_cast<ListBoxWidget*>(GetItem(dialog, kSampleList)->widget);
  int du = dialog->baseX;  // pixels of 4 dialog units
  // The second argument is the pixel where the preceding text ends; the result is the next stop
  // beyond it. If baseX were 8, this stop would be at 64 pixels.
  EXPECT_EQ(list->TabX(0, 0), 32 * du / 4);
  int every20[] = {20};
  ListSetTabStops(dialog, kSampleList, every20, 1);
  EXPECT_EQ(list->TabX(0, 1), 20 * du / 4);
  // Text ending one pixel past the stop at 20 units moves on to the next multiple, 40.
  EXPECT_EQ(list->TabX(1, 20 * du / 4 + 1), 40 * du / 4);
  int stops[] = {25, 90, 120};
  ListSetTabStops(dialog, kSampleList, stops, 3);
  EXPECT_EQ(list->TabX(0, 3), 25 * du / 4);
  EXPECT_EQ(list->TabX(1, 26 * du / 4), 90 * du / 4);  // a long first column skips to the next stop
  EXPECT_EQ(list->TabX(2, 100 * du / 4), 120 * du / 4);
}

TEST_F(SampleDialog, ColoursAndOwnerDrawing) {
  // Nothing has been typed yet, so the name is empty and the procedure answers with red.
  EXPECT_EQ(driver.ColorsOf(dialog, kSampleName).back, Rgb(255, 0, 0));
  driver.Type(dialog, kSampleName, "a");
  EXPECT_NE(driver.ColorsOf(dialog, kSampleName).back, Rgb(255, 0, 0));
  std::string png = support::BuildPath("sample_dialog.png");
  // Rendering the dialog paints the owner-drawn button, so drawn is checked only afterwards.
  ASSERT_TRUE(driver.Screenshot(dialog, png));
  EXPECT_GT(sample.drawn, 0);
}

TEST_F(SampleDialog, KeysAndCloseBoxMeanOkAndCancel) {
  driver.Key(dialog, kSampleName, kKeyReturn);
  EXPECT_TRUE(sample.Saw({kMsgCommand, kIdOk, kButtonClicked}));
  // Ending a modeless dialog hides it; the handle stays.
  EXPECT_TRUE(IsWindow(dialog));
  EXPECT_FALSE(IsWindowVisible(dialog));
  sample.events.clear();
  // OK has hidden the dialog, so it is shown again before more keys are sent.
  ShowWindow(dialog, true);
  // Return now presses Apply. The procedure does not end the dialog for that button, so Escape can
  // follow without showing it again.
  SetDefaultButton(dialog, kSampleApply);
  driver.Key(dialog, kSampleNumber, kKeyReturn);
  EXPECT_TRUE(sample.Saw({kMsgCommand, kSampleApply, kButtonClicked}));
  driver.Key(dialog, kSampleNumber, kKeyEscape);
  EXPECT_TRUE(sample.Saw({kMsgCommand, kIdCancel, kButtonClicked}));
  sample.events.clear();
  ShowWindow(dialog, true);
  driver.Close(dialog);
  // Comparing the whole list shows that the close box sends one Cancel and nothing else.
  EXPECT_EQ(sample.events, (std::vector<Event>{{kMsgCommand, kIdCancel, kButtonClicked}}));
}

TEST_F(SampleDialog, TabOrderSkipsHiddenDisabledAndStatics) {
  std::vector<int> order;
  Window* c = nullptr;
  EnableItem(dialog, kSampleNumber, false);
  // Starting from null gives the first stop. The walk wraps round at the end, so without the break
  // on the first id it would not stop.
  while ((c = NextTabItem(dialog, c, false)) != nullptr) {
    if (!order.empty() && GetItemId(c) == order.front()) break;
    order.push_back(GetItemId(c));
  }
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(order[0], kSampleName);
  // The number edit lies between these two in the template and is passed over because it was
  // disabled.
  EXPECT_EQ(order[1], kSampleNote);
  for (int id : order) {
    EXPECT_NE(id, kSampleHidden);
    EXPECT_NE(id, -1);
  }
  // Going backwards from the first stop wraps to the last one.
  EXPECT_EQ(GetItemId(NextTabItem(dialog, GetItem(dialog, kSampleName), true)), kIdCancel);
}

TEST_F(SampleDialog, PropertiesAndStyles) {
  Window* link = GetItem(dialog, kSampleLink);
  EXPECT_TRUE(SetProp(link, "PCT_ID", 314));
  EXPECT_EQ(GetProp(link, "PCT_ID"), 314);
  EXPECT_EQ(RemoveProp(link, "PCT_ID"), 314);
  // A removed property reads as 0, so a stored 0 cannot be told from none by GetProp.
  EXPECT_EQ(GetProp(link, "PCT_ID"), 0);
  uint32_t style = GetWindowStyle(link);
  // The call replaces the whole style, so the old bits are kept by combining them; writing the
  // saved value back enables the control again.
  SetWindowStyle(link, style | kStyleDisabled);
  EXPECT_FALSE(IsWindowEnabled(link));
  SetWindowStyle(link, style);
  EXPECT_TRUE(IsWindowEnabled(link));
}

}  // namespace
}  // namespace skx::ui

namespace skx::ui {
namespace {

// A date picker holds a calendar date or none; its text is "d.M.yyyy".
TEST(DatePicker, HoldsADateOrNone) {
  std::string error;
  ASSERT_TRUE(
      AddTemplates("DIALOG DATES 0 0 120 40 \"Dates\"\n"
                   "  DATEPICKER 101 6 6 80 12\n"
                   "END\n",
                   &error))
      << error;
  UiDriver driver;
  Window* dialog = CreateDialogWindow(
      "DATES", nullptr, [](Window*, unsigned, uintptr_t, intptr_t) { return intptr_t{0}; });
  ASSERT_NE(dialog, nullptr);
  // Starting at -1 shows that the zeros below were written by the call.
  int year = -1, month = -1, day = -1;
  // Having no date still counts as success, with three zeros; false is the answer for a control
  // that does not exist, as with 999 below.
  ASSERT_TRUE(GetDatePickerDate(dialog, 101, &year, &month, &day));
  EXPECT_EQ(year + month + day, 0);  // none at first
  EXPECT_EQ(GetItemText(dialog, 101), "");

  EXPECT_TRUE(SetDatePickerDate(dialog, 101, 2022, 2, 7));
  ASSERT_TRUE(GetDatePickerDate(dialog, 101, &year, &month, &day));
  EXPECT_EQ(std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year),
            "7.2.2022");
  EXPECT_EQ(GetItemText(dialog, 101), "7.2.2022");
  EXPECT_FALSE(SetDatePickerDate(dialog, 101, 2022, 2, 30));  // no such day: refused
  EXPECT_EQ(GetItemText(dialog, 101), "7.2.2022");

  // Text is parsed and checked like a date: 2024 is a leap year, so this day exists. Year-first
  // order is refused.
  EXPECT_TRUE(SetItemText(dialog, 101, "29.2.2024"));
  EXPECT_EQ(GetItemText(dialog, 101), "29.2.2024");
  EXPECT_FALSE(SetItemText(dialog, 101, "2024-02-29"));
  EXPECT_TRUE(SetDatePickerDate(dialog, 101, 0, 0, 0));  // back to none
  EXPECT_EQ(GetItemText(dialog, 101), "");
  EXPECT_FALSE(GetDatePickerDate(dialog, 999, &year, &month, &day));
  DestroyWindow(dialog);
}

}  // namespace
}  // namespace skx::ui
