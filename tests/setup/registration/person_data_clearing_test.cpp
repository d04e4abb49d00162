/*
 * Checks that clearing imported person data and world standings hits the chosen kind and leaves
 * the rest alone. The person tests fill a team, a single skater, a couple and a judge through
 * Import, clear by type and function, and compare each with the cleared or the imported state. Log
 * lines gathered by the base fixture show which calls report their work.
 */
#include "setup/registration/person_data_clearing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "platform/xbase/table.h"
#include "setup/scenario_folder.h"

namespace skx::setup {
namespace {

// The team event: teams 1-3, single skaters 4-11 (10 and 11 partners of
// couple 12), couples 12, 15, ..., judges 28-39.
class Clearing : public testing::ScenarioTest {
 protected:
  Clearing() : ScenarioTest("team-event") {}
  static std::unique_ptr<store::PctRecord> Person(int32_t id) {
    auto person = std::make_unique<store::PctRecord>();
    EXPECT_EQ(store::PctAccess(id, store::ACCESS_READ, person.get()), 0) << id;
    return person;
  }
  // Fills what the imports fill.
  static void Import(int32_t id) {
    auto p = Person(id);
    // The pointers don't carry the sizes of the fields, so each field must have room for two
    // bytes, the X and its terminator.
    for (char* text : {p->PCT_REGNUM, p->PCT_RNAME,  p->PCT_INAME,  p->PCT_WFNAME, p->PCT_WGNAME,
                       p->PCT_RESCIT, p->PCT_BIRCIT, p->PCT_NAMUNI, p->PCT_SHNUNI, p->PCT_LOCUNI,
                       p->PCT_PPNAME, p->PCT_ORGID,  p->PCT_IFCODE, p->PCT_MFUNID, p->PCT_OFUNID,
                       p->PCT_MCATID, p->PCT_IOCID,  p->PCT_FEDID,  p->PCT_TLNAME, p->PCT_TSNAME})
      std::strcpy(text, "X");
    CopyText(p->PCT_RESNAT, "AUT");
    CopyText(p->PCT_BIRNAT, "AUT");
    // These values differ from the ones a clearing leaves, for example 'c' against 'a' and
    // PCT_CURFLG 0 against 1, so a skipped field shows.
    p->PCT_COMPOF = 'c';
    p->PCT_ACCSTA = 'A';
    p->PCT_CURFLG = 0;
    p->PCT_TLNAMA = 1;
    p->PCT_TSNAMA = 1;
    ASSERT_EQ(store::PctAccess(id, store::ACCESS_WRITE, p.get()), 0);
  }
  // tvNames tells the two clearings apart: false after ClearCrsPersonData, which leaves PCT_TLNAME
  // and its flags as imported, true after ClearOdfPersonData, which resets them as well.
  static void ExpectCleared(int32_t id, bool tvNames) {
    auto p = Person(id);
    for (const char* text :
         {p->PCT_REGNUM, p->PCT_RNAME,  p->PCT_INAME,  p->PCT_WFNAME, p->PCT_WGNAME,
          p->PCT_RESCIT, p->PCT_RESNAT, p->PCT_BIRCIT, p->PCT_BIRNAT, p->PCT_NAMUNI,
          p->PCT_SHNUNI, p->PCT_LOCUNI, p->PCT_PPNAME, p->PCT_ORGID,  p->PCT_IFCODE,
          p->PCT_MFUNID, p->PCT_OFUNID, p->PCT_MCATID, p->PCT_IOCID,  p->PCT_FEDID})
      EXPECT_STREQ(text, "") << id;
    EXPECT_EQ(p->PCT_COMPOF, 'a') << id;
    EXPECT_EQ(p->PCT_ACCSTA, '\0') << id;  // blank
    EXPECT_STREQ(p->PCT_TLNAME, tvNames ? "" : "X") << id;
    EXPECT_EQ(p->PCT_CURFLG, tvNames ? 1 : 0) << id;
    EXPECT_EQ(p->PCT_TLNAMA, tvNames ? 0 : 1) << id;
  }
  static void ExpectImported(int32_t id) {
    auto p = Person(id);
    EXPECT_STREQ(p->PCT_REGNUM, "X") << id;
    EXPECT_EQ(p->PCT_ACCSTA, 'A') << id;
    EXPECT_STREQ(p->PCT_TLNAME, "X") << id;
  }
};

TEST_F(Clearing, CrsDataOfOneKindOnly) {
  for (int32_t id : {1, 4, 12, 28}) Import(id);
  ASSERT_EQ(ClearCrsPersonData("PER", "CMP"), 0);
  ExpectCleared(4, false);
  for (int32_t id : {1, 12, 28}) ExpectImported(id);
  ASSERT_EQ(ClearCrsPersonData("COU", ""), 0);
  ExpectCleared(12, false);
  ExpectImported(28);
  EXPECT_EQ(log_.find("delete"), std::string::npos);  // no log lines
}

TEST_F(Clearing, OdfDataAlsoTakesTheTvNamesAndIsLogged) {
  for (int32_t id : {1, 4, 12, 28}) Import(id);
  ASSERT_EQ(ClearOdfPersonData("COU", ""), 0);
  ASSERT_EQ(ClearOdfPersonData("TEA", ""), 0);
  ExpectCleared(12, true);
  ExpectCleared(1, true);
  ExpectImported(4);
  ExpectImported(28);
  const size_t couples = log_.find("Starting delete COU ");
  // The function is empty here, which leaves two spaces before "completed".
  const size_t couplesDone = log_.find("Delete COU  completed");
  const size_t teams = log_.find("Starting delete TEA ");
  const size_t teamsDone = log_.find("Delete TEA  completed");
  // npos is the largest size_t, so once teamsDone is known to be found, the three rising
  // comparisons prove that the other lines were found too.
  ASSERT_NE(teamsDone, std::string::npos) << log_;
  EXPECT_LT(couples, couplesDone);
  EXPECT_LT(couplesDone, teams);
  EXPECT_LT(teams, teamsDone);
}

// Bests rows: 4 a man and 7 a woman of singles, 12 a pairs couple, and a
// row whose owner 999 was deleted.
TEST_F(Clearing, WorldStandingsByCategoryTypeAndGender) {
  const struct {
    int32_t owner;
    char type;
  } rows[] = {{4, 'S'}, {7, 'S'}, {12, 'P'}, {999, 'S'}};
  for (const auto& row : rows) {
    store::BstRecord bests{};
    bests.BST_ID = row.owner;
    bests.PCT_ID = row.owner;
    bests.BST_CATTYP = row.type;
    bests.PCT_WSRANK = 3;
    bests.PCT_WSPTS = 900;
    ASSERT_EQ(store::BstTable->AppendBlank(), 0);
    ASSERT_EQ(store::BstAccess(-1, store::ACCESS_WRITE, &bests), 0);
  }
  auto rank = [](int32_t owner) {
    store::BstRecord bests{};
    EXPECT_EQ(store::BstAccess(owner, store::ACCESS_READ, &bests), 0);
    // Packs both values into one number: rank 3 and 900 points give 30900, and 0 means both were
    // cleared.
    return bests.PCT_WSRANK * 10000 + bests.PCT_WSPTS;
  };
  // The gender comes from the person, not the bests row, so the scenario has to supply a man and a
  // woman here.
  ASSERT_EQ(Person(4)->PCT_GENDER, 'M');
  ASSERT_EQ(Person(7)->PCT_GENDER, 'F');
  // Row 4 alone fits. 7 fails on gender, 12 on category type, and 999 has no person to take a
  // gender from, so its row stays and the log names it.
  ASSERT_EQ(ClearWorldStandings('S', 'M'), 0);
  EXPECT_EQ(rank(4), 0);
  EXPECT_EQ(rank(7), 30900);
  EXPECT_EQ(rank(12), 30900);
  EXPECT_EQ(rank(999), 30900);
  EXPECT_NE(log_.find("Delete World Standing: Can't find PCT_ID = 999"), std::string::npos);
  // With a blank gender the category type decides: P takes couple 12 and leaves skater 7.
  ASSERT_EQ(ClearWorldStandings('P', ' '), 0);
  EXPECT_EQ(rank(12), 0);
  EXPECT_EQ(rank(7), 30900);
}

TEST_F(Clearing, AMissingTagChangesNothing) {
  Import(4);
  xbase::Table* const pct = store::PctTable;
  store::PctTable = nullptr;
  EXPECT_EQ(ClearCrsPersonData("PER", "CMP"), -1);
  EXPECT_EQ(ClearOdfPersonData("PER", "CMP"), -1);
  // Has to be back before ExpectImported, which reads person 4 through this table.
  store::PctTable = pct;
  xbase::Table* const bst = store::BstTable;
  store::BstTable = nullptr;
  EXPECT_EQ(ClearWorldStandings('S', ' '), -1);
  store::BstTable = bst;
  ExpectImported(4);
  EXPECT_EQ(log_.find("Starting delete"), std::string::npos);
}

}  // namespace
}  // namespace skx::setup
