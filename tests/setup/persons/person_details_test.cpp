/*
 * Drives the planned elements, bests, ORIS and roster dialogs through scripted clicks and then
 * reads back what was stored. Scripts are registered per dialog resource before the blocking call
 * that opens the dialog; several for the same resource are used in the order of registration.
 * Dialogs that edit a caller's record get its address as the dialog parameter, so the tests can
 * look at the record after OK and after Cancel. The person services, BestRecordType and
 * RosterTeamId are shared globals, which the tests set or check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "persons_fixture.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "scoring/elements/element_list_load.h"
#include "setup/browse/browse_table.h"
#include "setup/persons/person_bests.h"
#include "setup/persons/person_dialog.h"
#include "setup/persons/person_olympic.h"
#include "setup/persons/person_search.h"
#include "setup/persons/person_services.h"
#include "setup/persons/planned_elements.h"
#include "setup/persons/roster.h"

namespace skx::setup {
namespace {

// The element list is loaded after the base class has set up the event, since the checks of codes,
// values and long names depend on it.
class PersonDetails : public PersonsTest {
 protected:
  void SetUp() override {
    PersonsTest::SetUp();
    ASSERT_GT(scoring::LoadElementList(), 0);
  }
  // A service set by a test may hold references to that test's local variables, so none may stay
  // set after it.
  void TearDown() override {
    SetPersonServices({});
    PersonsTest::TearDown();
  }

  // Opens the person dialog of an existing person and runs a command in it.
  void InPersonDialog(int32_t id, const char* resource, int command) {
    // Both scripts have to be registered before FindPerson, which returns after its dialogs have
    // closed. They are matched by resource name, so the search, registered second, still gets its
    // own script although it opens first.
    driver_.OnDialog(resource, [&, command](ui::Window* d) {
      driver_.ChooseMenu(d, command);
      driver_.Click(d, ui::kIdOk);
    });
    driver_.OnDialog("PCT_FIND", [&, id](ui::Window* d) {
      driver_.Type(d, FIND_ID_ID, std::to_string(id));
      driver_.Click(d, FIND_GET_ID);
      driver_.Click(d, ui::kIdOk);
    });
    EXPECT_EQ(FindPerson("PER", nullptr, nullptr, 0, 1), ui::kIdOk);
  }

  // Runs the planned elements dialog directly on a caller's record, without a person dialog around
  // it. The address of the local edit goes in as the dialog parameter and stays valid because
  // RunModalDialog returns after the dialog has closed. The program counts from 0: 0 is SP/RD, 1
  // is FS/FD.
  int RunPlanned(store::PelRecord* buffer, int program, const char* name = "Lukas GRUBER") {
    PlannedProgramEdit edit{buffer, program, name};
    return static_cast<int>(ui::RunModalDialog("PCT_ELMTS", nullptr, PlannedElementsDialogProc,
                                               reinterpret_cast<intptr_t>(&edit)));
  }
};

// The first program of a skater without a planned program: its rows stay
// closed until a category type is chosen; the values of the codes, their
// total, and on OK the PEL row with its long names and canonical codes.
TEST_F(PersonDetails, PlannedElementsAreWrittenWithTheirValues) {
  const int32_t next = store::LastPelId() + 1;
  driver_.OnDialog("PCT_ELMTS", [&](ui::Window* d) {
    EXPECT_EQ(driver_.Text(d, 2233), "Lukas Gruber SP/RD");
    EXPECT_FALSE(driver_.Enabled(d, PLANNED_CODE_ID));
    EXPECT_FALSE(driver_.Enabled(d, PLANNED_INSERT_ID));
    driver_.SelectData(d, PLANNED_CATEGORY_ID, 'S');
    driver_.Type(d, PLANNED_CODE_ID, "3A");
    driver_.Type(d, PLANNED_TIME_ID, "0.30");
    driver_.Type(d, PLANNED_CODE_ID + 1, "2A");
    driver_.Type(d, PLANNED_CODE_ID + 2, "ZZ");
    driver_.Click(d, PLANNED_CHECK_ID);
    // An unknown code is worth 0.00 while an empty row shows nothing. The total is 8.00 for 3A
    // plus 3.30 for 2A plus 0.00 for ZZ = 11.30.
    EXPECT_EQ(driver_.Text(d, PLANNED_VALUE_ID), " 8.00");
    EXPECT_EQ(driver_.Text(d, PLANNED_NAME_ID + 1), "Double Axel");
    EXPECT_EQ(driver_.Text(d, PLANNED_VALUE_ID + 2), " 0.00");
    EXPECT_EQ(driver_.Text(d, PLANNED_VALUE_ID + 3), "");
    EXPECT_EQ(driver_.Text(d, PLANNED_TOTAL_ID), "11.30");
    Shot(d, "pct_elmts");
    driver_.Click(d, ui::kIdOk);
  });
  InPersonDialog(9, "PCT_SINGLES_DLG", CMD_PERSON_ELEMENTS1);
  store::PelRecord planned{};
  // The row is found by the person's id 9, while PEL_ID is a running number of its own. In the
  // element fields the first index is the program and the second the row, both from 0.
  ASSERT_EQ(store::PelAccess(9, store::ACCESS_READ, &planned), 0);
  EXPECT_EQ(planned.PEL_ID, next);
  EXPECT_EQ(planned.PEL_nCATYP[0], 'S');
  EXPECT_STREQ(planned.PEL_nNAEnn[0][0], "3A");
  EXPECT_STREQ(planned.PEL_nTCEnn[0][0], "0.30");
  EXPECT_STREQ(planned.PEL_nNLEnn[0][0], "Triple Axel");
  EXPECT_STREQ(planned.PEL_nNWEnn[0][1], "2A");
  EXPECT_STREQ(planned.PEL_nNAEnn[0][2], "ZZ");
  EXPECT_STREQ(planned.PEL_nNAEnn[1][0], "");
}

// "Ins" moves the codes and times from its row down, drops the last row's
// and leaves the transition texts where they are; "Save + Check" turns codes
// into their short forms and leaves unknown ones alone.
TEST_F(PersonDetails, InsertMovesCodesButNotTransitions) {
  store::PelRecord planned{};
  // With a category type already in the record the rows are open as soon as the dialog shows.
  planned.PEL_nCATYP[1] = 'P';
  for (int row = 0; row < PLANNED_ROWS; ++row) {
    CopyText(planned.PEL_nNAEnn[1][row], ("c" + std::to_string(row + 1)).c_str());
    CopyText(planned.PEL_nTCEnn[1][row], std::to_string(row + 1).c_str());
    CopyText(planned.PEL_nTRAnn[1][row], ("t" + std::to_string(row + 1)).c_str());
  }
  driver_.OnDialog("PCT_ELMTS", [&](ui::Window* d) {
    EXPECT_EQ(driver_.Text(d, 2233), "Lukas GRUBER FS/FD");
    EXPECT_TRUE(driver_.Enabled(d, PLANNED_CODE_ID));
    // Inserting at index 2 empties that row and moves c3 to index 3 and so on down to c19 at index
    // 19; c20 has no row left. The transitions stay, so c3 ends up beside t4 when OK stores the
    // rows.
    driver_.Click(d, PLANNED_INSERT_ID + 2);
    EXPECT_EQ(driver_.Text(d, PLANNED_CODE_ID + 2), "");
    EXPECT_EQ(driver_.Text(d, PLANNED_CODE_ID + 3), "c3");
    EXPECT_EQ(driver_.Text(d, PLANNED_CODE_ID + 19), "c19");
    EXPECT_EQ(driver_.Text(d, PLANNED_TIME_ID + 19), "19");
    EXPECT_EQ(driver_.Text(d, PLANNED_TRANSITION_ID + 2), "t3");
    driver_.Click(d, ui::kIdOk);
  });
  EXPECT_EQ(RunPlanned(&planned, 1), ui::kIdOk);
  EXPECT_STREQ(planned.PEL_nNAEnn[1][3], "c3");
  EXPECT_STREQ(planned.PEL_nTRAnn[1][3], "t4");
  EXPECT_STREQ(planned.PEL_nNAEnn[1][2], "");
  EXPECT_STREQ(planned.PEL_nNLEnn[1][2], "");

  planned = {};
  driver_.OnDialog("PCT_ELMTS", [&](ui::Window* d) {
    driver_.SelectData(d, PLANNED_CATEGORY_ID, 'S');
    // Letter case is put right, so 3a+2A becomes 3A+2A, and the unknown QQ stays as typed even
    // beside a known code.
    driver_.Type(d, PLANNED_CODE_ID, "3a+2A");
    driver_.Type(d, PLANNED_CODE_ID + 1, "3A+QQ");
    driver_.Click(d, PLANNED_CHECK_ID);
    EXPECT_EQ(driver_.Text(d, PLANNED_CODE_ID), "3A+2A");
    EXPECT_EQ(driver_.Text(d, PLANNED_CODE_ID + 1), "3A+QQ");
    driver_.Click(d, ui::kIdCancel);
  });
  EXPECT_EQ(RunPlanned(&planned, 0), ui::kIdCancel);
}

// Import and "Delete all" change only the dialog's buffer: after Cancel the
// row in the table is as before.
TEST_F(PersonDetails, ImportAndDeleteAllThenCancelKeepTheRow) {
  driver_.OnDialog("PCT_ELMTS", [&](ui::Window* d) {
    driver_.SelectData(d, PLANNED_CATEGORY_ID, 'S');
    driver_.Type(d, PLANNED_CODE_ID, "3A");
    driver_.Click(d, ui::kIdOk);
  });
  // Stores the row that the cancelled run below has to leave as it is.
  InPersonDialog(10, "PCT_SINGLES_DLG", CMD_PERSON_ELEMENTS1);

  int imports = 0;
  // The import fills the record it is handed and returns 1, and the dialog then shows the new
  // code. The second service is not needed here and is left null.
  SetPersonServices({[&](ui::Window*, store::PelRecord* buffer, int program) {
                       ++imports;
                       CopyText(buffer->PEL_nNAEnn[program][0], "2A");
                       return 1;
                     },
                     nullptr});
  driver_.OnDialog("PCT_ELMTS", [&](ui::Window* d) {
    EXPECT_EQ(driver_.Text(d, PLANNED_CODE_ID), "3A");
    driver_.ChooseMenu(d, CMD_PLANNED_IMPORT);
    EXPECT_EQ(driver_.Text(d, PLANNED_CODE_ID), "2A");
    driver_.ChooseMenu(d, CMD_PLANNED_DELETE_ALL);
    EXPECT_EQ(driver_.Text(d, PLANNED_CODE_ID), "");
    driver_.Click(d, ui::kIdCancel);
  });
  InPersonDialog(10, "PCT_SINGLES_DLG", CMD_PERSON_ELEMENTS1);
  EXPECT_EQ(imports, 1);
  store::PelRecord planned{};
  ASSERT_EQ(store::PelAccess(10, store::ACCESS_READ, &planned), 0);
  EXPECT_STREQ(planned.PEL_nNAEnn[0][0], "3A");
}

// Bests: the rows follow the category type; what was typed for one record
// type survives a switch to the other and back; OK writes the BST row,
// whose id is the person's.
TEST_F(PersonDetails, BestsKeepBothRecordTypes) {
  // A global that outlives a dialog, so the test sets its starting point itself instead of relying
  // on an earlier run.
  BestRecordType = 1;
  driver_.OnDialog("PCT_PBEST_DLG", [&](ui::Window* d) {
    EXPECT_EQ(driver_.Text(d, BESTS_ID_LABEL_ID), "0");
    EXPECT_FALSE(driver_.Enabled(d, BESTS_SCORE_ID));
    // Type D has a segment, Free Dance, in the third row; type S shows dashes there and closes the
    // row, but keeps the fourth open.
    driver_.SelectData(d, BESTS_CATEGORY_ID, 'D');
    EXPECT_EQ(driver_.Text(d, BESTS_SEGMENT_ID + 2), "Free Dance");
    EXPECT_TRUE(driver_.Enabled(d, BESTS_SCORE_ID + 2));
    driver_.SelectData(d, BESTS_CATEGORY_ID, 'S');
    EXPECT_EQ(driver_.Text(d, BESTS_SEGMENT_ID + 2), "-----");
    EXPECT_FALSE(driver_.Enabled(d, BESTS_SCORE_ID + 2));
    EXPECT_TRUE(driver_.Enabled(d, BESTS_SCORE_ID + 3));
    Retype(d, BESTS_SCORE_ID, "71,25");
    Retype(d, BESTS_EVENT_ID, "Nebelhorn Trophy");
    driver_.SelectData(d, BESTS_RECORD_TYPE_ID, 0);
    EXPECT_EQ(driver_.Text(d, BESTS_SCORE_ID), " 0.00");
    Retype(d, BESTS_SCORE_ID, "80.5");
    Retype(d, BESTS_RANK_ID, "12");
    driver_.SelectData(d, BESTS_RECORD_TYPE_ID, 1);
    EXPECT_EQ(driver_.Text(d, BESTS_SCORE_ID), "71.25");
    EXPECT_EQ(driver_.Text(d, BESTS_EVENT_ID), "Nebelhorn Trophy");
    Shot(d, "pct_pbest");
    driver_.Click(d, ui::kIdOk);
  });
  InPersonDialog(11, "PCT_SINGLES_DLG", CMD_PERSON_BESTS);
  store::BstRecord bests{};
  ASSERT_EQ(store::BstAccess(11, store::ACCESS_READ, &bests), 0);
  EXPECT_EQ(bests.BST_ID, 11);
  EXPECT_EQ(bests.BST_CATTYP, 'S');
  // Scores are stored in hundredths: 80.5 as 8050, and 71,25, typed with a comma, as 7125. The
  // index is 4 times the record type plus the row, so the first row of type 1 is at 4.
  EXPECT_EQ(bests.BST_nPBSCR[0], 8050);
  EXPECT_EQ(bests.BST_nPBSCR[4], 7125);
  EXPECT_STREQ(bests.BST_nPBEVT[4], "Nebelhorn Trophy");
  EXPECT_EQ(bests.PCT_WSRANK, 12);
  EXPECT_EQ(BestRecordType, 1);
}

// ORIS data: "Gen." makes the IOC id from nation, gender and birth date
// (shown, taken with OK) and the federation id from the external reference
// (taken at once, kept by Cancel).
TEST_F(PersonDetails, OrisDataAndGeneratedIds) {
  char id[17];
  // Built as FS, the nation, 1 for M, the birth date as day, month and year, and 01: FS GER 1
  // 24031990 01. That makes 16 characters, which with the terminator fill the 17 of the buffer.
  // Without a birth date the id is empty.
  MakeIocId("GER", 'M', "19900324", id);
  EXPECT_STREQ(id, "FSGER12403199001");
  MakeIocId("GER", 'F', "", id);
  EXPECT_STREQ(id, "");

  SetPersonServices({nullptr, [](const char* number) { return std::string("ACC") + number; }});
  store::PctRecord person{};
  CopyText(person.PCT_CNAME, "Jonas SCHMIDT");
  CopyText(person.PCT_NAT, "GER");
  person.PCT_GENDER = 'M';
  CopyText(person.PCT_BDAY, "19900324");
  CopyText(person.PCT_EXTDT, "4711");
  // Starts as a so that the b expected after OK can be put down to the click on ORIS_OFFICIAL_ID.
  person.PCT_COMPOF = 'a';
  driver_.OnDialog("PCT_ORIS", [&](ui::Window* d) {
    driver_.Click(d, ORIS_MAKE_IOC_ID);
    EXPECT_EQ(driver_.Text(d, ORIS_IOC_ID), "FSGER12403199001");
    EXPECT_STREQ(person.PCT_IOCID, "");
    driver_.Click(d, ORIS_MAKE_FEDERATION_ID);
    driver_.Click(d, ui::kIdCancel);
  });
  EXPECT_EQ(ui::RunModalDialog("PCT_ORIS", nullptr, PersonOrisDialogProc,
                               reinterpret_cast<intptr_t>(&person)),
            ui::kIdCancel);
  EXPECT_STREQ(person.PCT_FEDID, "ACC4711");
  EXPECT_STREQ(person.PCT_IOCID, "");

  driver_.OnDialog("PCT_ORIS", [&](ui::Window* d) {
    driver_.Click(d, ORIS_MAKE_IOC_ID);
    driver_.SelectData(d, ORIS_STATUS_ID, 'R');
    driver_.Click(d, ORIS_OFFICIAL_ID);
    driver_.Type(d, 3105, "SCHMIDT Jonas");
    Shot(d, "pct_oris");
    driver_.Click(d, ui::kIdOk);
  });
  EXPECT_EQ(ui::RunModalDialog("PCT_ORIS", nullptr, PersonOrisDialogProc,
                               reinterpret_cast<intptr_t>(&person)),
            ui::kIdOk);
  EXPECT_STREQ(person.PCT_IOCID, "FSGER12403199001");
  EXPECT_EQ(person.PCT_ACCSTA, 'R');
  EXPECT_EQ(person.PCT_COMPOF, 'b');
  EXPECT_STREQ(person.PCT_PPNAME, "SCHMIDT Jonas");

  driver_.OnDialog("PCT_US_OSIS", [&](ui::Window* d) {
    driver_.Type(d, OSIS_CHOREOGRAPHER_ID, "Lori Nichol");
    Shot(d, "pct_us_osis");
    driver_.Click(d, ui::kIdOk);
  });
  EXPECT_EQ(ui::RunModalDialog("PCT_US_OSIS", nullptr, PersonUsOsisDialogProc,
                               reinterpret_cast<intptr_t>(&person)),
            ui::kIdOk);
  EXPECT_STREQ(person.PCT_CORNAM, "Lori Nichol");
}

// A team's roster: a member is added with the default function, changed
// to captain and deleted; a row whose skater is gone says so.
TEST_F(PersonDetails, RosterMemberAddedChangedAndDeleted) {
  constexpr int32_t kTeam = 900;
  auto lines = [&](ui::Window* d) { return Rows(d, BROWSE_LIST_ID); };
  // Two scripts for MOT_DLG: the first serves the New click in the browse below, the second the
  // Edit click. The search is registered inside the first, just before the click that opens it.
  driver_.OnDialog("MOT_DLG", [&](ui::Window* d) {
    EXPECT_EQ(driver_.Text(d, 2233), "Team Alpha");
    EXPECT_EQ(driver_.Text(d, ROSTER_TYPE_ID), "Member");
    driver_.OnDialog("PCT_FIND", [&](ui::Window* f) {
      driver_.Type(f, FIND_NAME_ID, "GRUBER");
      driver_.Click(f, FIND_GET_ID);
      driver_.Click(f, ui::kIdOk);
    });
    driver_.Click(d, ROSTER_SKATER_ID);
    Shot(d, "mot_dlg");
    driver_.Click(d, ui::kIdOk);
  });
  driver_.OnDialog("MOT_DLG", [&](ui::Window* d) {
    driver_.SelectData(d, ROSTER_TYPE_ID, '1');
    driver_.Click(d, ui::kIdOk);
  });
  driver_.OnDialog("DBF_BROWSE", [&](ui::Window* d) {
    EXPECT_EQ(lines(d), std::vector<std::string>{});
    // If this opened MOT_DLG on the empty list, it would use up the script meant for New and the
    // later checks would fail.
    driver_.Click(d, BROWSE_EDIT_ID);  // nothing to edit
    driver_.Click(d, BROWSE_NEW_ID);
    EXPECT_EQ(lines(d), std::vector<std::string>{"Lukas Gruber\tMember"});
    EXPECT_EQ(Selected(d, BROWSE_LIST_ID), "Lukas Gruber\tMember");
    driver_.Click(d, BROWSE_EDIT_ID);
    EXPECT_EQ(lines(d), std::vector<std::string>{"Lukas Gruber\tCaptain"});
    Shot(d, "roster");
    // Announced before the click, because the question is shown while the click is still being
    // handled.
    driver_.ExpectBox(" Are You sure?", ui::kIdYes, "Delete team member");
    driver_.Click(d, BROWSE_DELETE_ID);
    EXPECT_EQ(lines(d), std::vector<std::string>{});
    driver_.Click(d, BROWSE_CLOSE_ID);
  });
  BrowseRoster(kTeam, "Team Alpha");
  EXPECT_EQ(RosterTeamId, kTeam);

  store::MotRecord orphan{0, kTeam, 4242, '2'};
  orphan.MOT_ID = store::LastMotId() + 1;
  // The blank row has to be appended first: the write with -1 names no row by id and goes to the
  // current one, which is the new row. Person 4242 has no row, so the browse can't name the
  // member.
  ASSERT_EQ(store::MotTable->AppendBlank(), xbase::kOk);
  store::MotAccess(-1, store::ACCESS_WRITE, &orphan);
  driver_.OnDialog("DBF_BROWSE", [&](ui::Window* d) {
    EXPECT_EQ(lines(d), std::vector<std::string>{"Member not assigned"});
    driver_.Click(d, BROWSE_CLOSE_ID);
  });
  BrowseRoster(kTeam, "Team Alpha");
}

}  // namespace
}  // namespace skx::setup
