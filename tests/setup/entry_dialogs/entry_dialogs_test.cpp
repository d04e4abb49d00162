#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/util/text_copy.h"
#include "platform/os/paths.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/uitest/driver.h"
#include "setup/entry_dialogs/official_dialog.h"
#include "setup/entry_dialogs/participant_dialog.h"
#include "setup/persons/person_search.h"
#include "setup/scenario_folder.h"
#include "support/build_folders.h"

namespace skx::setup {
namespace {

// The small event: clubs 1-8 (short names SCAUT .. SCITA), single skaters
// 9-16 and officials 17-28; category 1 is a singles category.
class EntryDialogs : public testing::SmallEventTest {
 protected:
  store::PctRecord Person(int32_t id) {
    store::PctRecord person{};
    EXPECT_EQ(store::PctAccess(id, store::ACCESS_READ, &person), 0) << id;
    return person;
  }
  void SetClubShortName(int32_t club, const char* shortName) {
    store::PctRecord row = Person(club);
    CopyText(row.PCT_CSNAM, shortName);
    ASSERT_EQ(store::PctAccess(club, store::ACCESS_WRITE, &row), 0);
  }
  // The person search of a link: the row found by its search name, or none
  // after "Clear".
  void Choose(const char* searchName) {
    driver_.OnDialog("PCT_FIND", [this, searchName](ui::Window* f) {
      if (searchName == nullptr) {
        driver_.Click(f, FIND_CLEAR_ID);
      } else {
        ui::SelectEditText(f, FIND_NAME_ID, 0, -1);
        driver_.Type(f, FIND_NAME_ID, searchName);
        driver_.Click(f, FIND_GET_ID);
      }
      driver_.Click(f, ui::kIdOk);
    });
  }
  void Shot(ui::Window* dialog, const std::string& name) {
    const std::string dir = support::BuildPath("entry-dialog-shots");
    std::filesystem::create_directories(os::NativePath(dir));
    EXPECT_TRUE(driver_.Screenshot(dialog, dir + "/" + name + ".png"));
  }

  ui::testing::UiDriver driver_;
};

TEST_F(EntryDialogs, ClubShortNameOfAnEntry) {
  SetClubShortName(1, "ABCDEFG");
  SetClubShortName(2, "XYZ");
  const struct {
    int32_t club, second;
    const char* expected;
  } cases[] = {
      {1, 2, "ABCDE/XYZ"}, {1, 1, "ABCDE"}, {0, 3, "/SCGER"}, {3, 0, "SCGER"}, {0, 0, ""},
  };
  for (const auto& c : cases) {
    char shortName[12];
    ParticipantClubShortName(c.club, c.second, shortName);
    EXPECT_STREQ(shortName, c.expected) << c.club << " " << c.second;
  }
}

// A new skater for an entry of a singles category brings nation and club;
// the numbers, status and draw group are taken on OK.
TEST_F(EntryDialogs, ParticipantOfASinglesCategory) {
  store::CatRecord category{};
  ASSERT_EQ(store::CatAccess(1, store::ACCESS_READ, &category), 0);
  store::ParRecord entry{};
  ASSERT_EQ(store::ParAccess(1, store::ACCESS_READ, &entry), 0);
  ASSERT_EQ(entry.PCT_ID, 9);
  driver_.OnDialog("PAR_DLG", [&](ui::Window* d) {
    EXPECT_EQ(driver_.Text(d, PARTICIPANT_NATION_ID), "AUT");
    Choose("BIANCHI");
    driver_.Click(d, PARTICIPANT_PERSON_ID);
    EXPECT_EQ(driver_.Text(d, PARTICIPANT_NATION_ID), "ITA");
    Choose("SCGER");
    driver_.Click(d, PARTICIPANT_SECOND_CLUB_ID);
    driver_.SelectData(d, PARTICIPANT_STATUS_ID, 'R');
    driver_.SelectData(d, PARTICIPANT_DRAW_GROUP_ID, 5);
    EXPECT_EQ(driver_.Text(d, PARTICIPANT_DRAW_GROUP_ID), "Remaining Skaters");
    driver_.Type(d, PARTICIPANT_WORLD_RANK_ID, "7");
    Shot(d, "par_dlg");
    driver_.Click(d, ui::kIdOk);
  });
  EXPECT_EQ(EditParticipant(&entry, category), ui::kIdOk);
  EXPECT_EQ(entry.PCT_ID, 16);
  EXPECT_STREQ(entry.PAR_NAT, "ITA");
  EXPECT_EQ(entry.PAR_CLBID, 8);
  EXPECT_EQ(entry.PAR_PCLBID, 3);
  EXPECT_STREQ(entry.PAR_CSNAM, "SCITA/SCGER");
  EXPECT_EQ(entry.PAR_STAT, 'R');
  EXPECT_EQ(entry.PAR_DGROUP, 5);
  EXPECT_EQ(entry.PAR_WRANK, 7);
}

// The kind of person searched follows the category type; a type with none
// says so and keeps the entry's person. Pairs search couples.
TEST_F(EntryDialogs, ParticipantSearchByCategoryType) {
  store::CatRecord category{};
  category.CAT_TYPE = 'X';
  store::ParRecord entry{};
  entry.PCT_ID = 9;
  driver_.OnDialog("PAR_DLG", [&](ui::Window* d) {
    driver_.ExpectBox("Category not setup correctly!", ui::kIdOk, "Error");
    driver_.Click(d, PARTICIPANT_PERSON_ID);
    driver_.Click(d, ui::kIdCancel);
  });
  EXPECT_EQ(EditParticipant(&entry, category), ui::kIdCancel);
  EXPECT_EQ(entry.PCT_ID, 9);

  // A pairs category finds the couple by its search name (no single skater
  // has it) and takes its nation and both clubs.
  store::PctRecord couple{};
  CopyText(couple.PCT_TYPE, "COU");
  CopyText(couple.PCT_SNAME, "NILSLAIN");
  CopyText(couple.PCT_CNAME, "Elsa NILSSON / Mikko LAINE");
  CopyText(couple.PCT_NAT, "SWE");
  couple.PCT_CLBID = 5;
  couple.PCT_PCLBID = 2;
  ASSERT_EQ(StoreEditedPerson(&couple, true), 0);
  category.CAT_TYPE = 'P';
  driver_.OnDialog("PAR_DLG", [&](ui::Window* d) {
    EXPECT_EQ(driver_.Text(d, PARTICIPANT_DRAW_GROUP_ID), "<none>");
    Choose("NILSLAIN");
    driver_.Click(d, PARTICIPANT_PERSON_ID);
    EXPECT_EQ(driver_.Text(d, PARTICIPANT_NATION_ID), "SWE");
    driver_.SelectData(d, PARTICIPANT_DRAW_GROUP_ID, 3);
    EXPECT_EQ(driver_.Text(d, PARTICIPANT_DRAW_GROUP_ID), "Couples Ranked");
    driver_.Click(d, ui::kIdOk);
  });
  EXPECT_EQ(EditParticipant(&entry, category), ui::kIdOk);
  EXPECT_EQ(entry.PCT_ID, couple.PCT_ID);
  EXPECT_STREQ(entry.PAR_CSNAM, "SCSWE/SCFIN");
}

// Choosing the official changes the record at once (Cancel keeps it);
// choosing none empties nation and search name.
TEST_F(EntryDialogs, OfficialPersonNationAndSearchName) {
  store::OpeRecord official{};
  ASSERT_EQ(store::OpeAccess(1, store::ACCESS_READ, &official), 0);
  driver_.OnDialog("OPE_DLG", [&](ui::Window* d) {
    EXPECT_EQ(driver_.Text(d, OFFICIAL_TYPE_ID), "Judge");
    driver_.SelectData(d, OFFICIAL_TYPE_ID, '3');
    Choose("WEBER");
    driver_.Click(d, OFFICIAL_PERSON_ID);
    EXPECT_EQ(driver_.Text(d, OFFICIAL_NATION_ID), "GER");
    Shot(d, "ope_dlg");
    driver_.Click(d, ui::kIdCancel);
  });
  EXPECT_EQ(EditEventOfficial(&official), ui::kIdCancel);
  EXPECT_EQ(official.PCT_ID, 26);
  EXPECT_STREQ(official.OPE_SNAME, "WEBER");
  EXPECT_EQ(official.OPE_TYPE, '3');

  driver_.OnDialog("OPE_DLG", [&](ui::Window* d) {
    Choose(nullptr);
    driver_.Click(d, OFFICIAL_PERSON_ID);
    EXPECT_EQ(driver_.Text(d, OFFICIAL_NATION_ID), "");
    driver_.Click(d, ui::kIdOk);
  });
  EXPECT_EQ(EditEventOfficial(&official), ui::kIdOk);
  EXPECT_EQ(official.PCT_ID, 0);
  EXPECT_STREQ(official.OPE_NAT, "");
  EXPECT_STREQ(official.OPE_SNAME, "");
}

// The names of the event's officials are derived again; an event without
// officials changes nothing.
TEST_F(EntryDialogs, CalcEventOfficialNames) {
  store::PctRecord weber = Person(26);
  CopyText(weber.PCT_CNAME, "");
  CopyText(weber.PCT_PSNAME, "");
  ASSERT_EQ(store::PctAccess(26, store::ACCESS_WRITE, &weber), 0);
  EXPECT_EQ(CalcEventOfficialNames(77), 0);
  EXPECT_STREQ(Person(26).PCT_CNAME, "");
  EXPECT_EQ(CalcEventOfficialNames(1), 0);
  EXPECT_STRNE(Person(26).PCT_CNAME, "");
  EXPECT_STRNE(Person(26).PCT_PSNAME, "");
  EXPECT_STREQ(Person(9).PCT_CNAME, "Lukas Gruber");  // a skater, not an official
}

}  // namespace
}  // namespace skx::setup
