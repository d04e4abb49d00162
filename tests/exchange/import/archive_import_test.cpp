/*
 * Imports archive files into the tables and checks the rows that result. A fixture goes through
 * Import, and the tests then fetch persons by external id and use the PCT_ID found there to fetch
 * their bests. An event file creates persons and bests; a records file and a world standing file
 * fill the bests of persons already stored, so those tests import an event or add persons first.
 * Bests sit in numbered slots, which BestSlotOfCode picks from a code and a list type.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "exchange/import/archive_bests.h"
#include "import_test_folder.h"

namespace skx::exchange {
namespace {

// Personal bests start at slot 0 and season bests at slot 4, in the same order: the total is 3 in
// the first group and 3 + 4 = 7 in the second.
constexpr int kPersonalShort = 0;
constexpr int kPersonalFree = 1;
constexpr int kSeasonShort = 4;
constexpr int kSeasonTotal = 7;

class ArchiveImport : public ImportFolderTest {};

// The first letter picks the group: T starts at 0, S at 4. SP means the group's first slot in a
// list of type S but its second in type D, so SSP with D gives 4 + 1 = 5. An unknown group, an
// unknown rest or an empty code gives -1.
TEST(BestCodes, SlotsFollowTheGroupLetterAndTheListType) {
  struct Case {
    const char* code;
    char listType;
    int slot;
  } cases[] = {
      {"TSP", 'S', kPersonalShort},
      {"TSP", 'D', kPersonalFree},
      {"TPD", 'D', kPersonalShort},
      {"TFS", 'S', kPersonalFree},
      {"TFD", 'D', 2},
      {"TTO", 'P', 3},
      {"SSP", 'S', kSeasonShort},
      {"SSP", 'D', 5},
      {"STO", 'S', kSeasonTotal},
      {"XSP", 'S', -1},
      {"TXX", 'S', -1},
      {"", 'S', -1},
  };
  for (const Case& c : cases) EXPECT_EQ(BestSlotOfCode(c.code, c.listType), c.slot) << c.code;
}

TEST_F(ArchiveImport, EventStoresOfficialsSkatersCouplesTeamsStandingsAndBests) {
  ASSERT_EQ(Import(ImportFixture("archive_event.xml")), ImportOutcome::kImported);

  // Officials: a listed function becomes JDG and the title goes in front of
  // a name that lacks it; others keep their function and name.
  store::PctRecord controller = PersonByExternalId("00004001");
  EXPECT_STREQ(controller.PCT_AFUNCT, "JDG");
  EXPECT_STREQ(controller.PCT_CNAME, "Dr. Anna BERG");
  store::PctRecord judge = PersonByExternalId("00004002");
  EXPECT_STREQ(judge.PCT_CNAME, "Ms. Clara DOE");
  EXPECT_STREQ(judge.PCT_FNAME, "DOE");
  EXPECT_STREQ(PersonByExternalId("00004003").PCT_AFUNCT, "DOP");

  store::PctRecord skater = PersonByExternalId("00000123");
  ASSERT_GT(skater.PCT_ID, 0);
  EXPECT_STREQ(skater.PCT_TYPE, "PER");
  EXPECT_STREQ(skater.PCT_BDAY, "20010214");
  EXPECT_STREQ(skater.PCT_FNAMEC, "SMITH");
  EXPECT_STREQ(skater.PCT_NAT, "CAN");
  store::BstRecord bests = Bests(skater.PCT_ID);
  EXPECT_EQ(bests.BST_CATTYP, 'S');
  // Scores are whole hundredths: 8530 is 85.30 points.
  EXPECT_EQ(bests.BST_nPBSCR[kPersonalShort], 8530);
  EXPECT_STREQ(bests.BST_nPBDAT[kPersonalShort], "20251010");
  EXPECT_STREQ(bests.BST_nPBEVT[kPersonalShort], "Autumn Cup 2025");
  EXPECT_EQ(bests.BST_nPBSCR[kPersonalFree], 17056);  // rounded to the hundredth
  EXPECT_EQ(bests.BST_nPBSCR[kSeasonTotal], 40012);   // above the 16-bit range
  EXPECT_EQ(bests.PCT_WSPTS, 1200);
  EXPECT_EQ(bests.PCT_WSRANK, 5);

  // The two partners come as two Person elements of one couple id: the
  // woman is the first partner, the man the second.
  store::PctRecord eva = PersonByExternalId("00000201");
  store::PctRecord petr = PersonByExternalId("00000202");
  store::PctRecord couple = PersonByExternalId("00000900");
  EXPECT_STREQ(couple.PCT_TYPE, "COU");
  // The couple's row refers to the partners by PCT_ID, so both need rows of their own, and it
  // repeats their given names and birthdays.
  EXPECT_EQ(couple.PCT_PCTID, eva.PCT_ID);
  EXPECT_EQ(couple.PCT_PPCTID, petr.PCT_ID);
  EXPECT_STREQ(couple.PCT_GNAME, "Eva");
  EXPECT_STREQ(couple.PCT_PGNAME, "Petr");
  EXPECT_STREQ(couple.PCT_BDAY, "20030501");
  EXPECT_STREQ(couple.PCT_PBDAY, "20020719");
  store::BstRecord coupleBests = Bests(couple.PCT_ID);
  EXPECT_EQ(coupleBests.BST_nPBSCR[kPersonalFree], 8000);              // "TSP" of an ice dance list
  EXPECT_EQ(coupleBests.BST_nPBSCR[kSeasonShort], 0);                  // a value of 0 ...
  EXPECT_STREQ(coupleBests.BST_nPBEVT[kSeasonShort], "Dance Trophy");  // ... with its event
  EXPECT_EQ(coupleBests.PCT_WSPTS, 800);

  // A synchronized team keeps its id as written.
  store::PctRecord team = PersonByExternalId("7770");
  EXPECT_STREQ(team.PCT_TYPE, "PTS");
  EXPECT_STREQ(team.PCT_CNAME, "Team Nexus");
  EXPECT_STREQ(team.PCT_NAT, "FIN");
  EXPECT_EQ(Bests(team.PCT_ID).PCT_WSRANK, 3);
  EXPECT_GT(PersonByExternalId("00000301").PCT_ID, 0);

  // Nine persons: three officials, the skater, two partners, the couple,
  // the team and its skater; the person without an id is not stored.
  EXPECT_EQ(LiveRows(store::PctTable), 9);
  // The skater, the couple and the team have one row each; the two partners get none of their own.
  EXPECT_EQ(LiveRows(store::BstTable), 3);
  // The event's name is kept as text in the bests, and no event row is made for it.
  EXPECT_EQ(LiveRows(store::EvtTable), 0);
}

TEST_F(ArchiveImport, PersonsAreFoundAgainByExternalIdOrRegistrationNumber) {
  // Known by registration number alone, as the external id is left empty; the import is expected
  // to fill it in.
  const int32_t known = AddPerson("PER", "", "00000123", "Johnny Smith");
  ASSERT_EQ(Import(ImportFixture("archive_event.xml")), ImportOutcome::kImported);
  // Importing the same file twice must find the stored persons again. If rows were made anew, the
  // count below would rise above nine.
  ASSERT_EQ(Import(ImportFixture("archive_event.xml")), ImportOutcome::kImported);
  EXPECT_EQ(LiveRows(store::PctTable), 9);
  store::PctRecord skater = Person(known);
  EXPECT_STREQ(skater.PCT_EXTDT, "00000123");
  EXPECT_STREQ(skater.PCT_CNAME, "John SMITH");
  EXPECT_EQ(Bests(known).BST_nPBSCR[kPersonalShort], 8530);
}

TEST_F(ArchiveImport, RecordsFillPersonalBestsOfKnownPersonsAndKeepTheirStanding) {
  ASSERT_EQ(Import(ImportFixture("archive_event.xml")), ImportOutcome::kImported);
  ASSERT_EQ(Import(ImportFixture("archive_records.xml")), ImportOutcome::kImported);
  store::BstRecord bests = Bests(PersonByExternalId("00000123").PCT_ID);
  // The record replaces the event's 17056 in this slot, while the short slot and the standing
  // checked below keep their values.
  EXPECT_EQ(bests.BST_nPBSCR[kPersonalFree], 19050);
  EXPECT_STREQ(bests.BST_nPBDAT[kPersonalFree], "20260214");
  EXPECT_STREQ(bests.BST_nPBEVT[kPersonalFree], "Winter Games");
  EXPECT_EQ(bests.BST_nPBSCR[kPersonalShort], 8530);
  EXPECT_EQ(bests.PCT_WSPTS, 1200);
  EXPECT_EQ(bests.PCT_WSRANK, 5);
  EXPECT_EQ(LiveRows(store::BstTable), 3);  // the unknown person got no row
}

TEST_F(ArchiveImport, WorldStandingSetsKnownPersonsAndLogsTheOthers) {
  const int32_t fox = AddPerson("PER", "00000004", "", "Lia FOX");
  const int32_t kern = AddPerson("PER", "", "00000005", "Mia KERN");
  // Gives the second person a bests row of type P beforehand, so the import has something to keep:
  // type and score must survive while the rank is set.
  store::BstRecord pairs{};
  pairs.BST_ID = pairs.PCT_ID = kern;
  pairs.BST_CATTYP = 'P';
  pairs.BST_nPBSCR[kPersonalShort] = 6000;
  // The append makes a blank row, which the write then fills with the prepared record.
  ASSERT_EQ(store::BstTable->AppendBlank(), 0);
  ASSERT_EQ(store::BstAccess(-1, store::ACCESS_WRITE, &pairs), 0);

  ASSERT_EQ(Import(ImportFixture("world_standing.xml")), ImportOutcome::kImported);
  store::BstRecord foxBests = Bests(fox);
  EXPECT_EQ(foxBests.BST_CATTYP, 'S');  // a ladies' standing is singles
  EXPECT_EQ(foxBests.PCT_WSPTS, 2400);
  EXPECT_EQ(foxBests.PCT_WSRANK, 2);
  store::BstRecord kernBests = Bests(kern);
  EXPECT_EQ(kernBests.BST_CATTYP, 'P');
  EXPECT_EQ(kernBests.BST_nPBSCR[kPersonalShort], 6000);
  EXPECT_EQ(kernBests.PCT_WSRANK, 7);
  // A person who is not found is logged by name and id and is not added: the table still has its
  // two rows, and no message box opens.
  EXPECT_NE(log_.find("Import World Standing (1): Can't find ITA Nobody HERE (00000077)"),
            std::string::npos);
  EXPECT_EQ(LiveRows(store::PctTable), 2);
  EXPECT_TRUE(boxes_.empty()) << (boxes_.empty() ? "" : boxes_[0]);
}

}  // namespace
}  // namespace skx::exchange
