/*
 * Drives the person dialogs for singles, couples and clubs from the search, as a user would, and
 * checks what they leave in the person, roster and program text tables. Scripts for the dialogs
 * are registered first, then FindPerson runs them to the end, and the stored rows are read back by
 * id. Two tests without a fixture check the helpers that convert a typed height and cut a program
 * text into parts.
 */
#include "setup/persons/person_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "persons_fixture.h"
#include "platform/ui/controls.h"
#include "platform/ui/menu.h"
#include "platform/ui/window.h"
#include "setup/persons/person_details.h"
#include "setup/persons/person_rows.h"
#include "setup/persons/person_search.h"
#include "setup/rows/rows_by_key.h"

namespace skx::setup {
namespace {

using PersonDialog = PersonsTest;

// Person ids of a team's roster rows, in the order the read returns them; the expected lists
// depend on that order.
std::vector<int32_t> RosterOf(int32_t team) {
  std::vector<store::MotRecord> rows;
  EXPECT_EQ(ReadRowsByNumber(store::MotTable, "TEAM_ID", &store::MotRecord::TEAM_ID, team,
                             store::MotAccess, rows),
            0);
  std::vector<int32_t> ids;
  for (const auto& row : rows) ids.push_back(row.PCT_ID);
  return ids;
}

TEST(PersonHeight, MetresCentimetresAndFeet) {
  // The feet come from whole inches, rounded: 175 / 2.54 = 68.9, so 69 inches or 5'9". The row 1.7
  // has the feet of 107 centimetres, 42.1 inches or 3'6", so the digit after the point counts as 7
  // centimetres, not 70. For 2.51 the results are those of 2 centimetres.
  const struct {
    const char* typed;
    const char* meters;
    const char* feet;
  } cases[] = {
      {"175", "1.75", "5'9\""},
      {"1.80", "1.80", "5'11\""},
      {"1.7", "1.7", "3'6\""},
      {"2.51", "0.02", "0'1\""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    char meters[HEIGHT_TEXT_SIZE];
    char feet[HEIGHT_TEXT_SIZE];
    ConvertPersonHeight(c.typed, meters, feet);
    EXPECT_STREQ(meters, c.meters) << c.typed;
    EXPECT_STREQ(feet, c.feet) << c.typed;
  }
}

TEST(ProgramTexts, CutIntoPartsOf200) {
  // Room for 200 characters and the terminator in each part; 450 divide into 200, 200 and 50.
  char parts[3][201];
  SplitProgramText(std::string(450, 'x').c_str(), parts);
  EXPECT_EQ(std::string(parts[0]).size(), 200u);
  EXPECT_EQ(std::string(parts[1]).size(), 200u);
  EXPECT_EQ(std::string(parts[2]).size(), 50u);
  // The parts still hold the long text from before, so this also shows that a short text empties
  // the second part.
  SplitProgramText("short", parts);
  EXPECT_STREQ(parts[0], "short");
  EXPECT_STREQ(parts[1], "");
}

// A new skater from the menu search: "&New" opens the singles dialog on an
// empty record; OK gives the next id, the derived names, the height in both
// units, the club's short name and its own roster row.
TEST_F(PersonDialog, NewSingleIsStoredWithItsRosterRow) {
  const int32_t next = store::LastPctId() + 1;
  driver_.OnDialog("PCT_SINGLES_DLG", [&](ui::Window* d) {
    // What hangs on a stored person, such as planned elements and bests, is closed while the
    // person is new.
    EXPECT_FALSE(driver_.Enabled(d, PERSON_ELEMENTS1_ID));
    EXPECT_FALSE(driver_.Enabled(d, PERSON_BESTS_ID));
    EXPECT_FALSE(ui::IsMenuItemEnabled(ui::GetWindowMenu(d), CMD_PERSON_TEXTS, ui::By::Command));
    EXPECT_TRUE(driver_.Focused(d, PERSON_GNAME_ID));
    driver_.Type(d, PERSON_GNAME_ID, "Anna");
    driver_.Type(d, PERSON_FNAME_ID, "Smith");
    driver_.Type(d, PERSON_HEIGHT_ID, "175");
    // This search opens inside the outer one. The outer script is already running, so the one
    // registered here is the next for PCT_FIND.
    driver_.OnDialog("PCT_FIND", [&](ui::Window* f) {
      driver_.Type(f, FIND_NAME_ID, "SCGER");
      driver_.Click(f, FIND_GET_ID);
      driver_.Click(f, ui::kIdOk);
    });
    driver_.Click(d, PERSON_CLUB_ID);
    driver_.Click(d, PERSON_CALC_NAMES_ID);
    EXPECT_EQ(driver_.Text(d, PERSON_SNAME_ID), "SMITANNA");
    Shot(d, "pct_singles");
    driver_.Click(d, ui::kIdOk);
  });
  driver_.OnDialog("PCT_FIND", [&](ui::Window* d) {
    driver_.Click(d, FIND_NEW_ID);
    EXPECT_EQ(driver_.Text(d, FIND_CNAME_ID), "Anna SMITH");
    // Cancel closes the search without a choice; the person stored by OK in the singles dialog
    // stays.
    driver_.Click(d, ui::kIdCancel);
  });
  EXPECT_EQ(FindPerson("PER", "CMP", nullptr, 0, 1), ui::kIdCancel);
  const store::PctRecord anna = Person(next);
  EXPECT_STREQ(anna.PCT_TYPE, "PER");
  EXPECT_STREQ(anna.PCT_AFUNCT, "CMP");
  EXPECT_STREQ(anna.PCT_CNAME, "Anna SMITH");
  EXPECT_STREQ(anna.PCT_HEIGHM, "1.75");
  EXPECT_STREQ(anna.PCT_HEIGHF, "5'9\"");
  EXPECT_STREQ(anna.PCT_CSNAM, "SCGER");
  EXPECT_EQ(anna.PCT_CLBID, 3);
  // The script picks no gender, so F is what the dialog stores by default.
  EXPECT_EQ(anna.PCT_GENDER, 'F');
  EXPECT_EQ(anna.PCT_ODRYTn[0], 0);
  // A single skater is a team of one: the roster row carries the skater's id as team and as
  // member.
  EXPECT_EQ(RosterOf(next), std::vector<int32_t>{next});
}

// A couple: choosing the partners fills the names; its roster holds both,
// and replacing the man replaces his row. A couple is stored as "M".
TEST_F(PersonDialog, CoupleRosterFollowsThePartners) {
  // Announces a search for the next click on a partner button. It has to be called before that
  // click, because scripts for PCT_FIND are used in order.
  auto choose = [&](const char* name) {
    driver_.OnDialog("PCT_FIND", [this, name](ui::Window* f) {
      Retype(f, FIND_NAME_ID, name);
      driver_.Click(f, FIND_GET_ID);
      driver_.Click(f, ui::kIdOk);
    });
  };
  const int32_t next = store::LastPctId() + 1;
  driver_.OnDialog("PCT_COUPLES_DLG", [&](ui::Window* d) {
    choose("NILSSON");
    driver_.Click(d, PERSON_WOMAN_ID);
    choose("LAINE");
    driver_.Click(d, PERSON_MAN_ID);
    Shot(d, "pct_couples");
    driver_.Click(d, ui::kIdOk);
  });
  driver_.OnDialog("PCT_FIND", [&](ui::Window* d) {
    driver_.Click(d, FIND_NEW_ID);
    driver_.Click(d, ui::kIdOk);
  });
  // "&New" in the search appends the row of the new couple.
  EXPECT_EQ(FindPerson("COU", nullptr, nullptr, 0, 0), ui::kIdOk);
  store::PctRecord couple = Person(next);
  EXPECT_STREQ(couple.PCT_CNAME, "Elsa NILSSON / Mikko LAINE");
  EXPECT_STREQ(couple.PCT_CSNAM, "SCSWE/SCFIN");
  EXPECT_EQ(couple.PCT_GENDER, 'M');
  EXPECT_EQ(couple.PCT_ODRYTn[2], NO_DANCE_RHYTHM);
  // The woman's row, Nilsson with id 13, comes before the man's, Laine with id 10.
  EXPECT_EQ(RosterOf(next), (std::vector<int32_t>{13, 10}));

  driver_.OnDialog("PCT_COUPLES_DLG", [&](ui::Window* d) {
    choose("MEIER");
    driver_.Click(d, PERSON_MAN_ID);
    driver_.Click(d, ui::kIdOk);
  });
  driver_.OnDialog("PCT_FIND", [&](ui::Window* d) {
    driver_.Type(d, FIND_ID_ID, std::to_string(next));
    driver_.Click(d, FIND_GET_ID);
    driver_.Click(d, ui::kIdOk);
  });
  EXPECT_EQ(FindPerson("COU", nullptr, nullptr, 0, 1), ui::kIdOk);
  // Id 10 has to be gone: a row added for the new man without removing the old one would leave
  // three members.
  EXPECT_EQ(RosterOf(next), (std::vector<int32_t>{13, 12}));
  EXPECT_STREQ(Person(next).PCT_PFNAMC, "MEIER");
}

// A club keeps the short name typed for it, and its city.
TEST_F(PersonDialog, ClubKeepsShortNameAndCity) {
  driver_.OnDialog("PCT_CLUBS_DLG", [&](ui::Window* d) {
    EXPECT_EQ(driver_.Text(d, PERSON_CLUB_SHORT_ID), "SCAUT");
    Retype(d, PERSON_CLUB_SHORT_ID, "ASKCV");
    driver_.Type(d, PERSON_CITY_ID, "Wien");
    Shot(d, "pct_clubs");
    driver_.Click(d, ui::kIdOk);
  });
  driver_.OnDialog("PCT_FIND", [&](ui::Window* d) {
    driver_.Type(d, FIND_ID_ID, "1");
    driver_.Click(d, FIND_GET_ID);
    driver_.Click(d, ui::kIdOk);
  });
  EXPECT_EQ(FindPerson("CLU", nullptr, nullptr, 0, 1), ui::kIdOk);
  const store::PctRecord club = Person(1);
  EXPECT_STREQ(club.PCT_CSNAM, "ASKCV");
  EXPECT_STREQ(club.PCT_RESCIT, "Wien");
  // Stored as M like a couple, though the script sets no gender.
  EXPECT_EQ(club.PCT_GENDER, 'M');
}

// Program texts are written at once, cut into their parts; the additional
// names change the record only on OK.
TEST_F(PersonDialog, ProgramTextsAndAdditionalNames) {
  driver_.OnDialog("PCT_TEXTINFO_DLG", [&](ui::Window* d) {
    // The text at index 1 is stored as 200, 200 and 50 characters; index 0 stays untyped and has
    // to be stored empty.
    driver_.Type(d, PROGRAM_TEXT_FIELD_IDS[1], std::string(450, 'a'));
    // The edit takes what its three parts store and no more: what is typed
    // past it never shows, so nothing shown is lost on OK.
    driver_.Type(d, PROGRAM_TEXT_FIELD_IDS[2], std::string(700, 'b'));
    EXPECT_EQ(driver_.Text(d, PROGRAM_TEXT_FIELD_IDS[2]), std::string(600, 'b'));
    Shot(d, "pct_textinfo");
    driver_.Click(d, ui::kIdOk);
  });
  driver_.OnDialog("PCT_ANAMES", [&](ui::Window* d) {
    EXPECT_FALSE(driver_.Visible(d, 5413));
    driver_.Type(d, 5401, "GRUBER Lukas");
    // The control beside the name shows its length: GRUBER Lukas has 12 characters.
    EXPECT_EQ(driver_.Text(d, 5402), "12");
    Shot(d, "pct_anames");
    driver_.Click(d, ui::kIdOk);
  });
  // Runs on the second click on the names button. Its cancelled text must not replace the name
  // taken by the first run.
  driver_.OnDialog("PCT_ANAMES", [&](ui::Window* d) {
    driver_.Type(d, 5401, "dropped");
    driver_.Click(d, ui::kIdCancel);
  });
  driver_.OnDialog("PCT_SINGLES_DLG", [&](ui::Window* d) {
    driver_.ChooseMenu(d, CMD_PERSON_TEXTS);
    driver_.Click(d, PERSON_MORE_NAMES_ID);
    driver_.Click(d, PERSON_MORE_NAMES_ID);
    driver_.Click(d, ui::kIdOk);
  });
  driver_.OnDialog("PCT_FIND", [&](ui::Window* d) {
    driver_.Type(d, FIND_ID_ID, "9");
    driver_.Click(d, FIND_GET_ID);
    driver_.Click(d, ui::kIdOk);
  });
  EXPECT_EQ(FindPerson("PER", "CMP", nullptr, 0, 1), ui::kIdOk);
  EXPECT_STREQ(Person(9).PCT_SnNAME[0], "GRUBER Lukas");
  store::PcdRecord texts{};
  ASSERT_EQ(store::PcdAccess(9, store::ACCESS_READ, &texts), 0);
  EXPECT_EQ(std::string(texts.PCD_nESTn[1][0]).size(), 200u);
  EXPECT_EQ(std::string(texts.PCD_nESTn[1][1]).size(), 200u);
  EXPECT_EQ(std::string(texts.PCD_nESTn[1][2]).size(), 50u);
  for (int part = 0; part < PROGRAM_TEXT_PARTS; ++part)
    EXPECT_EQ(std::string(texts.PCD_nESTn[2][part]), std::string(200, 'b'));
  EXPECT_STREQ(texts.PCD_nESTn[0][0], "");
}

}  // namespace
}  // namespace skx::setup
