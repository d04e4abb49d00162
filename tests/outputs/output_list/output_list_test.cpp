// Output lists made from templates, the output list window and the session
// manager, on scored scenarios opened in this process.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/database_open.h"
#include "core/store/field_transfer.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "feeds/tv/obs_page.h"
#include "feeds/tv/obs_settings.h"
#include "outputs/output_defs/feed_contract.h"
#include "outputs/output_defs/output_definitions.h"
#include "outputs/output_defs/output_level.h"
#include "outputs/output_list/output_list_creation.h"
#include "outputs/output_list/output_list_window.h"
#include "outputs/output_list/template_browser.h"
#include "outputs/pdf_feed/pdf_feed.h"
#include "outputs/session_pages/session_pages.h"
#include "platform/os/ini.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_items.h"
#include "platform/ui/messaging.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/templates.h"
#include "platform/ui/window.h"
#include "platform/uitest/driver.h"
#include "platform/xbase/table.h"
#include "scoring/elements/element_list_load.h"
#include "setup/entries/entry_number_order.h"
#include "support/scenario/open_scenario.h"
#include "support/temp_folder.h"

namespace skx::outputs {
namespace {

namespace fs = std::filesystem;

// Checks the filters on plain facts, with no tables open. Each case gives one filter setting and
// the answer expected for both segments; a case that varies one filter leaves the others at values
// that pass both, such as team 0, type A and sublevel 0, so a wrong answer points at that filter.
TEST(TemplateFilters, TeamCategoryTypeAndSegmentFiltersAllMustPass) {
  SegmentFacts single;
  single.categoryType = 'S';
  single.segmentNumber = 3;
  single.linkedSegments = 3;
  single.medal = 1;
  // The team facts start as a copy, so the category type stays S and the linked segments stay 3.
  // That is why type S passes both and type P neither, while sublevel 3 tells them apart: one
  // stands at segment 3 of 3, the other at 1 of 3.
  SegmentFacts team = single;
  team.teamCompetition = 1;
  team.segmentNumber = 1;
  team.medal = 0;
  // Set for the team case only, where team filter 3 is expected to pass. Filter 4 fits neither set
  // of facts, and neither does 7.
  team.lastTeamQualification = true;
  const struct {
    int teamFilter;
    char type;
    int sub;
    bool single, team;
  } cases[] = {
      {0, 'A', 0, true, true},   {1, 'A', 0, true, false},  {2, 'A', 0, false, true},
      {3, 'A', 0, false, true},  {4, 'A', 0, false, false}, {0, 'S', 0, true, true},
      {0, 'P', 0, false, false}, {0, 'A', 1, false, true},  {0, 'A', 2, true, false},
      {0, 'A', 3, true, false},  {0, 'A', 4, true, false},  {7, 'A', 0, false, false},
  };
  for (const auto& c : cases) {
    // Zeroed for each case, so that no filter value is carried over from the case before.
    store::OouRecord definition{};
    definition.OOU_TEAM = static_cast<int16_t>(c.teamFilter);
    definition.OOU_CAT_TY = c.type;
    definition.OOU_SUBLVL = static_cast<int16_t>(c.sub);
    EXPECT_EQ(TemplateFitsSegment(definition, single), c.single) << c.teamFilter << c.type << c.sub;
    EXPECT_EQ(TemplateFitsSegment(definition, team), c.team) << c.teamFilter << c.type << c.sub;
  }
}

// Shared ground for the tests that need tables. Each test calls Open itself because the scenario
// differs, then adds its templates, makes lists from them and reads the rows back through Codes.
class OutputLists : public ::testing::Test {
 protected:
  void Open(const std::string& scenario) {
    // An empty string means the scenario opened. A failed ASSERT in this helper returns from the
    // helper only, so the test body still runs on.
    ASSERT_EQ(support::OpenScenarioFolder(folder_, scenario), "");
    // The output level outlives a single test in this process, so it is reset before the
    // definitions are opened.
    ResetOutputLevel();
    ASSERT_EQ(OpenOutputDefinitions(), 0);
  }
  void TearDown() override {
    // The feeds that tests set capture local variables of the test body by reference, and those
    // are gone once TearDown runs. Empty feeds take their place before the tables are closed.
    SetOutputFeeds({});
    CloseOutputDefinitions();
    support::CloseScenarioFolder();
  }
  // A template of the code with the level flags and filters given.
  static void Template(const char* code, int eventLevel, int segmentLevel, char type = 'A',
                       int sub = 0, int team = 0) {
    // The new row carries -1 as event, category and segment, which is what marks it as a template;
    // Codes(-1, -1, -1) finds it by that.
    store::OouRecord row = NewTemplateDefinition();
    CopyText(row.OOU_ORISID, code);
    // The code is the sorting text too, so a list in sorting order is also in order of codes,
    // whatever the order in which the templates were added.
    CopyText(row.OOU_SORT, code);
    CopyText(row.OOU_NAME, (std::string("Output ") + code).c_str());
    row.OOU_EVT = static_cast<int16_t>(eventLevel);
    row.OOU_SCP = static_cast<int16_t>(segmentLevel);
    row.OOU_CAT_TY = type;
    row.OOU_SUBLVL = static_cast<int16_t>(sub);
    row.OOU_TEAM = static_cast<int16_t>(team);
    ASSERT_GT(AppendOutputDefinition(row), 0);
  }
  // The codes of the level's rows, in id order.
  static std::vector<std::string> Codes(int32_t event, int32_t category, int32_t segment) {
    std::vector<std::string> codes;
    xbase::Table* table = store::OouTable;
    // The expected vectors in the tests depend on this order: ids grow as rows are appended, so
    // codes come back in the order in which their rows were made.
    table->SelectTag("OOU_ID");
    store::OouRecord row{};
    for (table->Top(); !table->Eof(); table->Skip(1)) {
      // The id -1 reads the record the table stands on, so the loop can walk by Skip. A row that
      // cannot be read is left out instead of failing the test.
      if (store::OouAccess(-1, store::ACCESS_READ, &row) != 0) continue;
      // All three ids must be equal, so -1 is an ordinary value here and no wildcard: Codes(1, -1,
      // -1) gives the rows of the event level and not those of its segments.
      if (row.EVT_ID == event && row.CAT_ID == category && row.SCP_ID == segment)
        codes.push_back(row.OOU_ORISID);
    }
    return codes;
  }
  support::TempFolder folder_;
};

TEST_F(OutputLists, SegmentListsTakeTheTemplatesThatFitAndOnlyOnce) {
  Open("scored-singles");
  // One template for the event level and four for segments. Of those four, PAIRS asks for category
  // type P and fits none of the men's segments.
  Template("EVT1", 1, 0);
  Template("LAST", 0, 1, 'A', 3);
  Template("PAIRS", 0, 1, 'P');
  Template("SINGLE", 0, 1, 'A', 0, 1);
  Template("MEDAL", 0, 1, 'A', 4);
  // The second round makes the same lists again. Rows added on top of the first round would show
  // up below as doubled codes.
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(CreateOutputList(1, 1, 3), 1);
    EXPECT_EQ(CreateOutputList(1, 1, 2), 1);
    EXPECT_EQ(CreateOutputList(1, -1, -1), 1);
  }
  // Segment 3 is the third and last of the men, and their medal segment.
  EXPECT_EQ(Codes(1, 1, 3), (std::vector<std::string>{"LAST", "SINGLE", "MEDAL"}));
  // Segment 2 comes before the last one and is not the medal segment, so LAST and MEDAL drop out
  // and SINGLE alone is left.
  EXPECT_EQ(Codes(1, 1, 2), (std::vector<std::string>{"SINGLE"}));
  EXPECT_EQ(Codes(1, -1, -1), (std::vector<std::string>{"EVT1"}));
  EXPECT_EQ(CreateOutputList(1, 1, -1), 1);  // a category level only deletes
  EXPECT_EQ(Codes(1, 1, -1), std::vector<std::string>{});
  EXPECT_EQ(Codes(-1, -1, -1).size(), 5u);  // the templates stay

  EXPECT_EQ(CreateAllOutputLists(), 1);
  // Segment 6 belongs to category 2, for which no list was asked so far, so its rows can only come
  // from the call for all levels.
  EXPECT_EQ(Codes(1, 2, 6), (std::vector<std::string>{"LAST", "SINGLE", "MEDAL"}));
  // Still 3 and not 6: making all lists replaces a list that was there already.
  EXPECT_EQ(Codes(1, 1, 3).size(), 3u);
}

// A list that comes out empty says why: no template fits, or the level is
// not one that lists are made for.
TEST_F(OutputLists, AnEmptyListSaysWhy) {
  Open("scored-singles");
  // Starts at -1, a value no count can have, so the 0 expected next proves that the call wrote it.
  int created = -1;
  EXPECT_EQ(CreateOutputList(1, 1, 3, &created), 1);
  EXPECT_EQ(created, 0);
  EXPECT_NE(EmptyOutputListReason(1, 1, 3, created).find("No output template fits this segment"),
            std::string::npos);
  // A category level gets its own reason, which names the levels that can have lists, where a
  // segment without fitting templates is told about the templates.
  EXPECT_NE(EmptyOutputListReason(1, 1, -1, 0).find("for an event or a segment"),
            std::string::npos);
  Template("SINGLE", 0, 1, 'A', 0, 1);
  // The same level is asked again after a template was added, so the count goes from 0 to 1 and
  // the reason becomes empty.
  EXPECT_EQ(CreateOutputList(1, 1, 3, &created), 1);
  EXPECT_EQ(created, 1);
  EXPECT_EQ(EmptyOutputListReason(1, 1, 3, created), "");
  EXPECT_EQ(CreateOutputList(1, -1, -1, &created), 1);
  EXPECT_EQ(created, 0);  // the template is for segments only
  EXPECT_NE(EmptyOutputListReason(1, -1, -1, created).find("fits this event"), std::string::npos);
}

// The counterpart of the singles scenario: team filter 1 keeps SINGLE out of this category, and
// filter 2 lets TEAM in.
TEST_F(OutputLists, SinglesOnlyTemplatesStayOutOfTeamCategories) {
  Open("scored-team");
  Template("SINGLE", 0, 1, 'A', 0, 1);
  Template("TEAM", 0, 1, 'A', 0, 2);
  EXPECT_EQ(CreateOutputList(1, 2, 3), 1);
  EXPECT_EQ(Codes(1, 2, 3), (std::vector<std::string>{"TEAM"}));
}

// Adds the list window and a driver that works its controls. Tests set the level first and then
// show the list, because the window takes its rows from the level that is set.
class OutputListWindows : public OutputLists {
 protected:
  void TearDown() override {
    // The window goes before the base class closes the tables, so it never stands open over closed
    // definitions. Tests that destroyed it themselves find null here.
    if (ui::Window* list = outputs::OutputListWindow()) ui::DestroyWindow(list);
    OutputLists::TearDown();
  }
  // Changes the status in the table only. The row is found by its segment but written back under
  // its own id, and an open window shows the change at its next timer message.
  void SetStatus(int32_t segment, char status) {
    store::TimRecord row{};
    ASSERT_EQ(store::TimAccessBySegment(segment, store::ACCESS_READ, &row), 0);
    row.TIM_STATUS = status;
    ASSERT_EQ(store::TimAccess(row.TIM_ID, store::ACCESS_WRITE, &row), 0);
  }
  ui::testing::UiDriver driver_;
};

TEST_F(OutputListWindows, StatusLineTakesTheColourOfTheSchedule) {
  Open("scored-singles");
  SetOutputLevel(1, 1, 3, 1);
  ASSERT_EQ(ShowOutputList(nullptr), 0);
  ui::Window* list = outputs::OutputListWindow();
  ASSERT_NE(list, nullptr);
  const struct {
    char status;
    const char* text;
    uint32_t colour;
  } cases[] = {{'e', "RUNNING", ui::Rgb(0, 174, 0)},
               {'h', "FINISHED", ui::Rgb(255, 0, 0)},
               {'d', "GETTING_READY", ui::Rgb(255, 255, 255)},
               {'c', "SCHEDULED", ui::Rgb(0, 127, 255)}};
  for (const auto& c : cases) {
    SetStatus(3, c.status);
    // The timer message is sent by hand, and SendMessage returns after it was handled, so the new
    // text and colour can be read at once without waiting for a real tick.
    ui::SendMessage(list, ui::kMsgTimer, OUTPUT_LIST_TIMER, 0);
    EXPECT_EQ(driver_.Text(list, OUTPUT_LIST_STATUS), c.text) << c.status;
    EXPECT_EQ(driver_.ColorsOf(list, OUTPUT_LIST_STATUS).back, c.colour) << c.status;
  }
  // The title joins the short event name, the category name and the segment name from the loaded
  // block, so it also proves that showing the list loaded that level.
  EXPECT_EQ(ui::GetWindowText(list), std::string(block::LoadedEvent->EVT_SNAME) + " - " +
                                         block::LoadedCategory->CAT_NAME + " - " +
                                         block::CurrentSegment->SCP_NAME);
}

TEST_F(OutputListWindows, DistributedTeamStandingsLeaveTheLiveRecordAsItWas) {
  Open("scored-singles");
  Template("FSTEA", 0, 1);
  Template("FSCMP", 0, 1);
  ASSERT_EQ(CreateOutputList(1, 1, 3), 1);
  store::OouRecord row{};
  // Two templates and their two copies for segment 3 make ids 1 to 4. Templates have -1 as event
  // and are passed over, so only the copies in the list are changed.
  for (int32_t id = 1; id <= 4; ++id) {
    if (store::OouAccess(id, store::ACCESS_READ, &row) != 0 || row.EVT_ID != 1) continue;
    // Marks the row for the TV feed; the list runs the feed set below for rows with this flag.
    row.OOU_ISOBS = 1;
    ASSERT_EQ(store::OouAccess(id, store::ACCESS_WRITE, &row), 0);
  }
  std::vector<std::string> ran;
  OutputFeeds feeds;
  // Stands in for the TV feed. It notes code and mode, and the order of the entries later shows
  // that Distribute passes 2 and Show passes 1.
  feeds.tv = [&](const store::OouRecord& definition, int mode) {
    ran.push_back(std::string(definition.OOU_ORISID) + " " + std::to_string(mode));
    block::Live->CurrentStartNumber = 77;  // a feed that changes the live record
    block::Live->SelectionLevel = 'X';
    return 0;
  };
  SetOutputFeeds(feeds);
  SetOutputLevel(1, 1, 3, 1);
  ASSERT_EQ(ShowOutputList(nullptr), 0);
  ui::Window* list = outputs::OutputListWindow();
  // FSTEA was added first, so this row order can only come from the sorting text.
  EXPECT_EQ(driver_.Cell(list, OUTPUT_LIST_VIEW, 0, 0), "FSCMP");  // in sorting order
  EXPECT_EQ(driver_.Cell(list, OUTPUT_LIST_VIEW, 1, 0), "FSTEA");
  EXPECT_EQ(driver_.Cell(list, OUTPUT_LIST_VIEW, 1, 1), "Output FSTEA");
  EXPECT_EQ(driver_.Cell(list, OUTPUT_LIST_VIEW, 1, 2), "1");
  // A copy of the whole live record taken just before Distribute, so the comparison covers every
  // field and not just the two that the feed changes.
  const block::LiveScoreRecord before = *block::Live;
  driver_.SelectIndex(list, OUTPUT_LIST_VIEW, 1);
  driver_.Click(list, 3);  // Distribute
  EXPECT_EQ(std::memcmp(&before, block::Live, sizeof before), 0);
  driver_.Click(list, 5);  // Show of the same keeps nothing
  // The 77 written by the feed is still there after Show, which shows that the feed did run and
  // that the record is put back for Distribute of this code alone of the two buttons.
  EXPECT_EQ(block::Live->CurrentStartNumber, 77);
  EXPECT_EQ(ran, (std::vector<std::string>{"FSTEA 2", "FSTEA 1"}));
}

// The window closed and opened again is a new one: its list runs the
// definition chosen in it, as the first window's did.
TEST_F(OutputListWindows, AReopenedWindowRunsTheChosenDefinition) {
  Open("scored-singles");
  Template("FSCMP", 0, 1);
  ASSERT_EQ(CreateOutputList(1, 1, 3), 1);
  store::OouRecord row{};
  // The template took id 1, so its copy for the segment should have id 2. The check of SCP_ID
  // guards that assumption before the row is changed.
  ASSERT_EQ(store::OouAccess(2, store::ACCESS_READ, &row), 0);
  ASSERT_EQ(row.SCP_ID, 3);
  row.OOU_ISOBS = 1;
  ASSERT_EQ(store::OouAccess(2, store::ACCESS_WRITE, &row), 0);
  std::vector<std::string> ran;
  OutputFeeds feeds;
  feeds.tv = [&](const store::OouRecord& definition, int mode) {
    ran.push_back(std::string(definition.OOU_ORISID) + " " + std::to_string(mode));
    return 0;
  };
  SetOutputFeeds(feeds);
  SetOutputLevel(1, 1, 3, 1);
  for (int opened = 1; opened <= 2; ++opened) {
    ASSERT_EQ(ShowOutputList(nullptr), 0);
    ui::Window* list = outputs::OutputListWindow();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(driver_.Cell(list, OUTPUT_LIST_VIEW, 0, 1), "Output FSCMP") << opened;
    driver_.SelectIndex(list, OUTPUT_LIST_VIEW, 0);
    driver_.Click(list, 5);  // Show
    // One run for each opening, so 1 and then 2. A click that reached no definition, or reached it
    // twice, would break the count in the round where it happens.
    EXPECT_EQ(ran.size(), static_cast<size_t>(opened));
    ui::DestroyWindow(list);
    // With the pointer back at null, the next ShowOutputList has to build a new window instead of
    // raising the old one.
    EXPECT_EQ(outputs::OutputListWindow(), nullptr);
  }
  EXPECT_EQ(ran, (std::vector<std::string>{"FSCMP 1", "FSCMP 1"}));
}

TEST_F(OutputListWindows, NewAndDeletedDefinitionsOfTheList) {
  Open("scored-singles");
  SetOutputLevel(1, 1, 3, 1);
  ASSERT_EQ(ShowOutputList(nullptr), 0);
  ui::Window* list = outputs::OutputListWindow();
  // The answers are laid down before the button is pressed, because the editor opens and closes
  // within that click.
  driver_.OnDialog("OOU_DLG", [&](ui::Window* editor) {
    driver_.Type(editor, 9143, std::string(60, 'N'));  // cut to the 50 of its column
    driver_.Type(editor, 1004, "FSUNI");
    // These 17 characters are cut to the 10 its column holds, which leaves MESSAGE-TY.
    driver_.Type(editor, 1003, "MESSAGE-TYPE-LONG");
    driver_.Click(editor, 9133);
    driver_.Click(editor, ui::kIdOk);
  });
  driver_.Click(list, 2207);  // New
  EXPECT_EQ(driver_.Cell(list, OUTPUT_LIST_VIEW, 0, 0), "FSUNI");
  store::OouRecord row{};
  // No templates were added in this test, so the definition made in the editor is the first row
  // and has id 1.
  ASSERT_EQ(store::OouAccess(1, store::ACCESS_READ, &row), 0);
  EXPECT_EQ(std::string(row.OOU_NAME), std::string(50, 'N'));
  EXPECT_STREQ(row.OOU_MGTYPE, "MESSAGE-TY");
  EXPECT_EQ(row.OOU_ISOBS, 1);
  EXPECT_EQ(row.SCP_ID, 3);  // it belongs to the list it was made in

  // A definition that exists keeps its name and code in the editor.
  driver_.OnDialog("OOU_DLG", [&](ui::Window* editor) {
    EXPECT_FALSE(driver_.Enabled(editor, 9143));
    EXPECT_FALSE(driver_.Enabled(editor, 1004));
    EXPECT_TRUE(driver_.Enabled(editor, 1005));
    driver_.Click(editor, ui::kIdCancel);
  });
  // The test selects no row, so both this click and the delete after it rely on the new definition
  // being the chosen one once New has finished.
  driver_.Click(list, 1109);
  driver_.ExpectBox("Are You sure ?", ui::kIdYes, "Delete output");
  driver_.Click(list, 1108);
  EXPECT_EQ(store::OouAccess(1, store::ACCESS_READ, &row), -1);
  EXPECT_EQ(driver_.Cell(list, OUTPUT_LIST_VIEW, 0, 0), "");
}

TEST_F(OutputListWindows, BrowserListsTheTemplatesOnly) {
  Open("scored-singles");
  // Added against the sorting order, so that the browser, which sorts, and Codes, which goes by
  // id, must give the two in opposite orders.
  Template("B20", 1, 0);
  Template("A10", 0, 1);
  ASSERT_EQ(CreateOutputList(1, -1, -1), 1);  // a level row, never listed
  std::vector<std::string> lines;
  // Puts the lines and the selected index into one vector, so a single comparison checks the
  // contents and the selection together.
  auto listed = [&](ui::Window* browser) {
    lines.clear();
    for (int i = 0; i < ui::ListCount(browser, 2206); ++i)
      lines.push_back(ui::ListItemText(browser, 2206, i));
    const int selected = ui::ListCurSel(browser, 2206);
    lines.push_back("selected " + std::to_string(selected));
  };
  driver_.OnDialog("DBF_BROWSE", [&](ui::Window* browser) {
    EXPECT_EQ(ui::GetWindowText(browser), "Working with Messages");
    listed(browser);
    EXPECT_EQ(lines, (std::vector<std::string>{"A10\tA10\tOutput A10", "B20\tB20\tOutput B20",
                                               "selected 0"}));
    // A new template is listed at its sorting place and selected.
    driver_.OnDialog("OOU_DLG", [&](ui::Window* editor) {
      EXPECT_TRUE(driver_.Enabled(editor, 1004));  // everything stays editable
      // The sorting text B10 puts the new line between A10 and B20, while its code C73B would put
      // it last. That tells sorting by one from sorting by the other.
      driver_.Type(editor, 1002, "B10");
      driver_.Type(editor, 1004, "C73B");
      driver_.Type(editor, 9143, "Result");
      driver_.Click(editor, ui::kIdOk);
    });
    driver_.Click(browser, 2207);
    listed(browser);
    EXPECT_EQ(lines, (std::vector<std::string>{"A10\tA10\tOutput A10", "B10\tC73B\tResult",
                                               "B20\tB20\tOutput B20", "selected 1"}));
    // Deleting it leaves the first template selected at the next fill.
    driver_.ExpectBox("Are you sure ?", ui::kIdYes, "Question");
    driver_.Click(browser, 1108);
    listed(browser);
    EXPECT_EQ(lines, (std::vector<std::string>{"A10\tA10\tOutput A10", "B20\tB20\tOutput B20",
                                               "selected 0"}));
    // Ends the browser, so that the BrowseOutputDefinitions call below can return.
    driver_.Click(browser, 2208);
  });
  // The handler above runs inside this call, so its checks are done by the time 0 comes back.
  EXPECT_EQ(BrowseOutputDefinitions(nullptr), 0);
  store::OouRecord row{};
  // Ids 1 and 2 are the templates and 3 is the event's row, so the template made in the browser
  // had id 4.
  ASSERT_EQ(store::OouAccess(4, store::ACCESS_READ, &row), -1);  // the new one was deleted
  EXPECT_EQ(Codes(-1, -1, -1), (std::vector<std::string>{"B20", "A10"}));
}

// Tests of the manager start with no pages registered. Each one registers what it needs before the
// window is shown, because the tabs are made from the pages known at that time.
class SessionManager : public OutputLists {
 protected:
  void SetUp() override {
    Open("scored-singles");
    // Registered pages belong to the process and not to a test, so they are cleared here and again
    // in TearDown.
    ClearSessionPages();
    std::string error;
    // The ODF feed's page comes later; a page of that caption stands in.
    ASSERT_TRUE(
        ui::AddTemplates("DIALOG SMNG_ODF_TEST 0 0 280 130 \"\" CHILD\n"
                         "  EDITTEXT 9300 8 8 100 12\nEND\n",
                         &error))
        << error;
    // The paths are in the INI file before a page opens, because the pages fill their fields from
    // it.
    Ini("Messages", "OBSFilePath", folder_.File("tv"));
    Ini("Messages", "PdfFilePath", "before");
    // The TV configuration is written into this folder, and the directory iterator that counts the
    // files throws if it does not exist.
    fs::create_directory(folder_.Native("tv"));
  }
  void TearDown() override {
    // OK only hides the manager, so a window may be left over even from a test that closed it, and
    // it is found by its template.
    if (ui::Window* manager = ui::FindDialogByTemplate("SESSION_MANAGER"))
      ui::DestroyWindow(manager);
    ClearSessionPages();
    OutputLists::TearDown();
  }
  void Ini(const char* section, const char* key, const std::string& value) {
    ASSERT_TRUE(os::IniWriteString(IniFilePath, section, key, value.c_str()));
  }
  // The pages are added as TV, PDF and ODF, the reverse of their caption order, so tabs in the
  // right order cannot come from the order of registration.
  static void RegisterAll() {
    feeds::RegisterObsSettingsPage();
    (void)RegisterPdfPage();
    SessionPage odf;
    odf.caption = "ODF";
    odf.templateName = "SMNG_ODF_TEST";
    odf.proc = [](ui::Window*, unsigned, uintptr_t, intptr_t) -> intptr_t { return 0; };
    AddSessionPage(odf);
  }
  ui::testing::UiDriver driver_;
};

TEST_F(SessionManager, TabsStandInCaptionOrder) {
  RegisterAll();
  SessionPage again;
  again.caption = "PDF";
  again.templateName = "SMNG_ODF_TEST";
  AddSessionPage(again);  // the first page of a caption stays
  EXPECT_EQ(GetSessionPage("PDF").templateName, "SMNG_PDF");
  ui::Window* manager = ShowSessionManager(nullptr);
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(ui::TabCount(manager, SESSION_MANAGER_TABS), 3);
  EXPECT_EQ(ui::TabText(manager, SESSION_MANAGER_TABS, 0), "ODF");
  EXPECT_EQ(ui::TabText(manager, SESSION_MANAGER_TABS, 1), "PDF");
  EXPECT_EQ(ui::TabText(manager, SESSION_MANAGER_TABS, 2), "TV");
  // The first tab's page is open from the start, without a selection by the user.
  EXPECT_EQ(ui::WindowTemplateName(OpenSessionPage()), "SMNG_ODF_TEST");
}

TEST_F(SessionManager, OnlyTheOpenPageSavesAndTheTvPageDistributesItsConfiguration) {
  RegisterAll();
  ui::Window* manager = ShowSessionManager(nullptr);
  driver_.SelectIndex(manager, SESSION_MANAGER_TABS, 1);
  ui::Window* pdf = OpenSessionPage();
  ASSERT_EQ(ui::WindowTemplateName(pdf), "SMNG_PDF");
  EXPECT_EQ(driver_.Text(pdf, 9192), "before");
  // This edit is left behind by going to another tab, so OK finds the PDF page no longer open and
  // the INI file keeps the old path.
  ui::SetItemText(pdf, 9192, "changed");
  driver_.SelectIndex(manager, SESSION_MANAGER_TABS, 2);
  ui::Window* tv = OpenSessionPage();
  ASSERT_EQ(ui::WindowTemplateName(tv), "SMNG_TV");
  EXPECT_EQ(driver_.Text(tv, 9180), folder_.File("tv"));
  ui::SetItemText(tv, 9182, "Final");
  ui::SetItemText(tv, 9189, "4");
  ui::SetItemText(tv, 9188, "7.2.2022");
  driver_.Click(manager, ui::kIdOk);
  EXPECT_EQ(os::IniReadString(IniFilePath, "Messages", "PdfFilePath", ""), "before");
  EXPECT_EQ(os::IniReadString(IniFilePath, "OBSMessages", "SessionName", ""), "Final");
  EXPECT_EQ(os::IniReadString(IniFilePath, "OBSMessages", "SessionNumber", ""), "4");
  EXPECT_EQ(os::IniReadString(IniFilePath, "OBSMessages", "SessionDate", ""), "7.2.2022");
  // The default differs from the empty string, so this result proves that the key was written with
  // an empty value and is not just absent.
  EXPECT_EQ(os::IniReadString(IniFilePath, "Messages", "OBSBackupFilePath", "<none>"), "");
  int configurations = 0;
  for (const auto& entry : fs::directory_iterator(folder_.Native("tv")))
    configurations += entry.path().string().find("_FSCFG.tvd") != std::string::npos;
  // Exactly one, so pressing OK on the TV page distributes the configuration once, into the folder
  // that the page shows.
  EXPECT_EQ(configurations, 1);
  EXPECT_FALSE(ui::IsWindowVisible(manager));
}

// RegisterAll is left out on purpose here: the manager must still open, with no tab and no open
// page.
TEST_F(SessionManager, WithoutPagesTheTabsStayEmpty) {
  ui::Window* manager = ShowSessionManager(nullptr);
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(ui::TabCount(manager, SESSION_MANAGER_TABS), 0);
  EXPECT_EQ(OpenSessionPage(), nullptr);
}

}  // namespace
}  // namespace skx::outputs
