// The CRS messages this program writes, read back by the CRS import into the
// same tables with their registrations cleared: the writers and the import
// follow what the Games' result system sends and expects, so only what the
// two sides map alike comes back (README, "CRS messages").
#include <gtest/gtest.h>

#include <string>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/util/text_copy.h"
#include "exchange/import/crs_import.h"
#include "olympic/result_frame.h"
#include "olympic_fixture.h"
#include "support/scenario/open_scenario.h"

namespace skx::olympic {
namespace {

class CrsImportRoundTrip : public ResultFileTest {
 protected:
  void SetUp() override {
    ResultFileTest::SetUp();
    ASSERT_EQ(support::OpenScenarioFolder(folder_, "crs-messages"), "");
    block::Live->LoadedEventId = 1;
    block::Live->SelectionLevel = 'E';
    // The three messages, each wrapped in a Message root as the result
    // system sends them.
    for (const char* code : {"X01", "X02", "X30"}) {
      const std::string message = "<Message>" + DistributedFile(Row(code)) + "</Message>";
      folder_.Write(std::string(code) + ".xml", message);
    }
    for (int32_t id = 1; id <= store::LastPctId(); ++id) {
      store::PctRecord person{};
      if (store::PctAccess(id, store::ACCESS_READ, &person) != 0) continue;
      person.PCT_REGNUM[0] = '\0';
      person.PCT_ACCSTA = ' ';
      ASSERT_EQ(store::PctAccess(id, store::ACCESS_WRITE, &person), 0);
    }
  }
  void TearDown() override {
    support::CloseScenarioFolder();
    ResultFileTest::TearDown();
  }
  void ImportAll() {
    for (const char* code : {"X01", "X02", "X30"}) {
      const std::string path = folder_.File(std::string(code) + ".xml");
      ASSERT_EQ(exchange::ImportCrsPath(path.c_str()), exchange::ImportOutcome::kImported) << code;
    }
  }
  static store::PctRecord Person(int32_t id) {
    store::PctRecord person{};
    EXPECT_EQ(store::PctAccess(id, store::ACCESS_READ, &person), 0) << id;
    return person;
  }
};

TEST_F(CrsImportRoundTrip, GivesBackWhatBothSidesMapAlike) {
  ImportAll();
  // Officials come back whole: matched by their names as entered, whatever
  // their nation, which they keep; "QEV" is their written organisation.
  EXPECT_STREQ(Person(40).PCT_REGNUM, "2001");
  EXPECT_EQ(Person(40).PCT_ACCSTA, 'A');
  EXPECT_STREQ(Person(41).PCT_REGNUM, "2002");
  EXPECT_EQ(Person(41).PCT_ACCSTA, 'D');
  EXPECT_STREQ(Person(41).PCT_ORGID, "QEV");
  EXPECT_STREQ(Person(41).PCT_NAT, "DEN");
  // X01 writes family names in capitals; the import matches them as entered.
  EXPECT_STREQ(Person(20).PCT_REGNUM, "");
  // X30 names a couple by the partners' family names; the import looks for
  // both partners' full names. Synchronized teams are never matched.
  EXPECT_STREQ(Person(30).PCT_REGNUM, "");
  EXPECT_STREQ(Person(32).PCT_REGNUM, "");

  // Athletes entered in capitals whose organisation is their nation come
  // back with their numbers and states, a cancelled one included.
  for (int32_t id : {20, 21, 22}) {
    store::PctRecord person = Person(id);
    CopyText(person.PCT_FNAME, person.PCT_FNAMEC);
    ASSERT_EQ(store::PctAccess(id, store::ACCESS_WRITE, &person), 0);
  }
  ImportAll();
  EXPECT_STREQ(Person(20).PCT_REGNUM, "1001");
  EXPECT_EQ(Person(20).PCT_ACCSTA, 'A');
  EXPECT_STREQ(Person(21).PCT_REGNUM, "1002");
  EXPECT_EQ(Person(21).PCT_ACCSTA, 'C');
  EXPECT_STREQ(Person(22).PCT_REGNUM, "");  // written without an organisation
}

}  // namespace
}  // namespace skx::olympic
