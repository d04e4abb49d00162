/*
 * Drives the person search dialog and its list through scripted handlers and checks which id
 * FindPersonId hands back. Each test registers its handlers first and calls FindPersonId last,
 * because that call opens the dialogs and so runs the expectations inside the handlers. A Get or
 * List click in the find handler can open the list dialog, whose handler then runs nested before
 * the find handler goes on. Tests that need further rows append them to their own copy of the
 * small event.
 */
#include "setup/persons/person_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/sync_link.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "persons_fixture.h"
#include "platform/ui/controls.h"
#include "platform/ui/window.h"
#include "platform/xbase/table.h"

namespace skx::setup {
namespace {

using Search = PersonsTest;

// "GRU" fits a single competitor, so the first Get fills in the record without opening the list
// and makes OK the default button.
TEST_F(Search, OneMatchIsFetchedAndConfirmedBySecondGet) {
  driver_.OnDialog("PCT_FIND", [&](ui::Window* d) {
    driver_.Type(d, FIND_NAME_ID, "GRU");
    driver_.Click(d, FIND_GET_ID);
    EXPECT_EQ(driver_.Text(d, FIND_ID_ID), "9");
    EXPECT_EQ(driver_.Text(d, FIND_CNAME_ID), "Lukas Gruber");
    EXPECT_EQ(ui::GetDefaultButton(d), ui::kIdOk);
    Shot(d, "pct_find");
    driver_.Click(d, FIND_GET_ID);  // the id shown is the one fetched: confirms
  });
  EXPECT_EQ(FindPersonId("PER", "CMP"), 9);
}

// A name typed with letters the tables' code page lacks is read as the
// nearest letters the tables hold, as the name was stored: "WAŁĘ" finds the
// skater stored as Walesa, "ŁUKASZ" the one stored as Lukasz.
TEST_F(Search, ANameTypedWithLettersTheTablesLackFindsItsNearestForm) {
  struct Stored {
    int32_t id;
    const char* complete;
    const char* search;
  } const stored[] = {{91, "Tomasz Walesa", "WALESA"}, {92, "Lukasz Nowak", "LUKASZ"}};
  for (const Stored& person : stored) {
    store::PctRecord row{};
    row.PCT_ID = person.id;
    CopyText(row.PCT_TYPE, "PER");
    CopyText(row.PCT_AFUNCT, "CMP");
    CopyText(row.PCT_CNAME, person.complete);
    CopyText(row.PCT_SNAME, person.search);
    // AppendBlank leaves the new empty row current, and the id -1 writes to that row; the person's
    // own id can't be found until this write has stored it.
    ASSERT_EQ(store::PctTable->AppendBlank(), 0);
    ASSERT_EQ(store::PctAccess(-1, store::ACCESS_WRITE, &row), 0);
  }
  struct Typed {
    const char* name;
    int32_t found;
  } const typed[] = {{"WA\u0141\u0118", 91}, {"\u0141UKASZ", 92}};
  for (const Typed& t : typed) {
    SCOPED_TRACE(t.name);
    driver_.OnDialog("PCT_FIND", [&](ui::Window* d) {
      driver_.TypeUtf8(d, FIND_NAME_ID, t.name);
      driver_.Click(d, FIND_GET_ID);
      EXPECT_EQ(driver_.Text(d, FIND_ID_ID), std::to_string(t.found));
      driver_.Click(d, ui::kIdOk);
    });
    EXPECT_EQ(FindPersonId("PER", "CMP"), t.found);
  }
}

// "M" fits more than one person, so Get opens the list. It shows the eight competitors, not just
// the matches; the typed name sets the selection. OK in the list carries the chosen row back into
// the find dialog, and OK there returns its id, 12.
TEST_F(Search, SeveralMatchesOpenTheListWithTheFirstSelected) {
  driver_.OnDialog("PCT_LIST_DLG", [&](ui::Window* d) {
    // Only competitors are listed, in search-name order.
    EXPECT_EQ(Rows(d, FOUND_LIST_ID).size(), 8u);
    EXPECT_EQ(Selected(d, FOUND_LIST_ID), "Chloe Martin (CAN)");
    Shot(d, "pct_list");
    driver_.SelectIndex(d, FOUND_LIST_ID, ui::ListFindText(d, FOUND_LIST_ID, "Noah", false));
    driver_.Click(d, ui::kIdOk);
  });
  driver_.OnDialog("PCT_FIND", [&](ui::Window* d) {
    driver_.Type(d, FIND_NAME_ID, "M");
    driver_.Click(d, FIND_GET_ID);
    EXPECT_EQ(driver_.Text(d, FIND_CNAME_ID), "Noah Meier");
    driver_.Click(d, ui::kIdOk);
  });
  EXPECT_EQ(FindPersonId("PER", "CMP"), 12);
}

// An id is looked up without regard to the type and function passed to FindPersonId. OK returns
// the record last fetched, so 26 comes back although typing "X" had set the id field to 0.
TEST_F(Search, AnIdFetchesAnyKindAndTypingANameClearsIt) {
  driver_.OnDialog("PCT_FIND", [&](ui::Window* d) {
    driver_.Type(d, FIND_ID_ID, "26");  // an official, in a search for skaters
    driver_.Click(d, FIND_GET_ID);
    EXPECT_EQ(driver_.Text(d, FIND_CNAME_ID), "Thomas Weber");
    driver_.Type(d, FIND_NAME_ID, "X");
    EXPECT_EQ(driver_.Text(d, FIND_ID_ID), "0");
    driver_.Click(d, FIND_GET_ID);  // nobody: the record stays
    EXPECT_EQ(driver_.Text(d, FIND_CNAME_ID), "Thomas Weber");
    driver_.Click(d, ui::kIdOk);
  });
  EXPECT_EQ(FindPersonId("PER", "CMP"), 26);
}

TEST_F(Search, OfficialsListShowsNationsAndRegistrationMarks) {
  store::PctRecord official = Person(28);
  // A registration number and an empty nation give this official a row that ends in [OG] and shows
  // no nation.
  CopyText(official.PCT_REGNUM, "12345");
  official.PCT_NAT[0] = '\0';
  ASSERT_EQ(store::PctAccess(28, store::ACCESS_WRITE, &official), 0);
  driver_.OnDialog("PCT_LIST_DLG", [&](ui::Window* d) {
    const auto rows = Rows(d, FOUND_LIST_ID);
    EXPECT_EQ(rows.size(), 12u);  // JDG only, no skaters
    EXPECT_EQ(rows.front(), "Anna Berger (AUT)");
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Peter Smith [OG]"), rows.end());
    driver_.Click(d, ui::kIdCancel);
  });
  driver_.OnDialog("PCT_FIND", [&](ui::Window* d) {
    driver_.Click(d, FIND_LIST_ID);
    driver_.Click(d, ui::kIdCancel);
  });
  EXPECT_EQ(FindPersonId("PER", "JDG"), -1);
}

TEST_F(Search, MixedListHoldsEveryCompetitorKindInNameOrder) {
  store::PctRecord couple{};
  couple.PCT_ID = 90;
  CopyText(couple.PCT_TYPE, "COU");
  CopyText(couple.PCT_CNAME, "Anna A / Bert B");
  // The list sorts by search name, so AAAABERT puts the couple ahead of the skaters.
  CopyText(couple.PCT_SNAME, "AAAABERT");
  ASSERT_EQ(store::PctTable->AppendBlank(), 0);
  ASSERT_EQ(store::PctAccess(-1, store::ACCESS_WRITE, &couple), 0);
  driver_.OnDialog("PCT_LIST_DLG", [&](ui::Window* d) {
    const auto rows = Rows(d, FOUND_LIST_ID);
    ASSERT_EQ(rows.size(), 9u);  // 8 skaters and the couple; no clubs, no officials
    EXPECT_EQ(rows.front(), "Anna A / Bert B");
    // The typed name selects the first competitor at or after it.
    EXPECT_EQ(Selected(d, FOUND_LIST_ID), "Jonas Schmidt (GER)");
    driver_.Click(d, ui::kIdOk);
  });
  driver_.OnDialog("PCT_FIND", [&](ui::Window* d) {
    driver_.Type(d, FIND_NAME_ID, "NO");  // no search name of a competitor starts so
    driver_.Click(d, FIND_LIST_ID);
    driver_.Click(d, ui::kIdOk);
  });
  // "NO" sorts after the M names and before Schmidt, so the selected row is person 11.
  EXPECT_EQ(FindPersonId("MIX", nullptr), 11);
}

TEST_F(Search, DeleteRemovesTheBestsAndPlannedElementsWithThePerson) {
  store::BstRecord best{};
  best.BST_ID = best.PCT_ID = 10;
  ASSERT_EQ(store::BstTable->AppendBlank(), 0);
  ASSERT_EQ(store::BstAccess(-1, store::ACCESS_WRITE, &best), 0);
  store::PelRecord planned{};
  planned.PEL_ID = 4;
  planned.PCT_ID = 10;
  ASSERT_EQ(store::PelTable->AppendBlank(), 0);
  ASSERT_EQ(store::PelAccess(-1, store::ACCESS_WRITE, &planned), 0);
  // Empties the queue so that the count at the end covers the deletion and not the rows just
  // written.
  store::TakeQueuedSyncTexts();

  driver_.ExpectBox("Are You sure?", ui::kIdYes, "Delete record");
  driver_.OnDialog("PCT_LIST_DLG", [&](ui::Window* d) {
    driver_.SelectIndex(d, FOUND_LIST_ID, ui::ListFindText(d, FOUND_LIST_ID, "Mikko", false));
    driver_.Click(d, FOUND_DELETE_ID);
    EXPECT_EQ(Rows(d, FOUND_LIST_ID).size(), 7u);
    EXPECT_EQ(ui::ListCurSel(d, FOUND_LIST_ID), -1);
    driver_.Click(d, ui::kIdCancel);
  });
  driver_.OnDialog("PCT_FIND", [&](ui::Window* d) {
    driver_.Click(d, FIND_LIST_ID);
    driver_.Click(d, ui::kIdCancel);
  });
  // Cancelling both dialogs gives -1 but doesn't bring the deleted person back.
  EXPECT_EQ(FindPersonId("PER", "CMP"), -1);
  store::PctRecord gone{};
  EXPECT_EQ(store::PctAccess(10, store::ACCESS_READ, &gone), -1);
  EXPECT_EQ(store::BstAccess(10, store::ACCESS_READ, &best), -1);
  EXPECT_EQ(store::PelAccess(10, store::ACCESS_READ, &planned), -1);
  // One text for each deleted row: the person, the bests and the planned elements.
  EXPECT_EQ(store::TakeQueuedSyncTexts().size(), 3u);
}

}  // namespace
}  // namespace skx::setup
