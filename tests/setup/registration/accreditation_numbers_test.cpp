/*
 * Runs AssignAccreditationNumbers on the ice-dance event and checks who gets a number, who keeps
 * one and whose row is deleted. The callback receives the number of rows to delete and decides
 * whether the run goes ahead. Deletions also show up as queued sync texts, so the tests that read
 * the queue empty it after their own changes and before the call.
 */
#include "setup/registration/accreditation_numbers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/sync_link.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "setup/scenario_folder.h"

namespace skx::setup {
namespace {

using Texts = std::vector<std::string>;

// Persons of the ice-dance event: clubs 1-6; couples 9, 12, ... 24 entered,
// each after its two partners (7 and 8, 10 and 11, ...), who have no entry of
// their own; judges 25-36, each an event official.
class Accreditation : public testing::ScenarioTest {
 protected:
  Accreditation() : ScenarioTest("ice-dance-event") {}
  void SetUp() override {
    ScenarioTest::SetUp();
    (void)store::TakeQueuedSyncTexts();
  }
  static std::unique_ptr<store::PctRecord> Person(int32_t id) {
    auto person = std::make_unique<store::PctRecord>();
    if (store::PctAccess(id, store::ACCESS_READ, person.get()) < 0) return nullptr;
    return person;
  }
  static std::string Number(int32_t id) {
    auto person = Person(id);
    // An empty string means the person exists without a number, "(deleted)" that there is no row.
    // The text is copied before the record is freed.
    return person ? person->PCT_REGNUM : "(deleted)";
  }
  static void Change(int32_t id, void (*change)(store::PctRecord*)) {
    auto person = Person(id);
    // A failed ASSERT leaves just this helper, not the calling test.
    ASSERT_TRUE(person);
    change(person.get());
    ASSERT_EQ(store::PctAccess(id, store::ACCESS_WRITE, person.get()), 0);
  }
  // Takes the whole queue, so a second call finds it empty; texts other than deletes are dropped.
  static Texts DeleteRecords() {
    Texts deletes;
    for (const std::string& text : store::TakeQueuedSyncTexts())
      if (text.rfind("D|", 0) == 0) deletes.push_back(text);
    return deletes;
  }
};

TEST_F(Accreditation, NumbersWhoTakesPartAndDeletesTheRestWithDeleteRecords) {
  Change(2, [](store::PctRecord* p) { CopyText(p->PCT_REGNUM, "77"); });  // kept as it is
  Change(24, [](store::PctRecord* p) { p->PCT_PPCTID = 999; });           // names no person
  Change(36, [](store::PctRecord* p) { CopyText(p->PCT_AFUNCT, "COA"); });
  (void)store::TakeQueuedSyncTexts();
  int asked = -1;
  ASSERT_EQ(AssignAccreditationNumbers([&](int rows) {
              asked = rows;
              return true;
            }),
            ACCREDITATION_DONE);
  // Clubs 1 and 3-6, partner 23 of couple 24 and coach 36 go.
  EXPECT_EQ(asked, 7);
  EXPECT_EQ(DeleteRecords(),
            Texts({"D|PCT|1", "D|PCT|3", "D|PCT|4", "D|PCT|5", "D|PCT|6", "D|PCT|23", "D|PCT|36"}));
  for (int32_t id : {1, 3, 4, 5, 6, 23, 36}) EXPECT_EQ(Number(id), "(deleted)") << id;
  EXPECT_EQ(Number(2), "77");
  // Couples and judges in PCT_ID order, then the partners couple by couple.
  EXPECT_EQ(Number(9), "4060000");
  // Six couples take 4060000 to 4060005 and eleven judges 4060006 to 4060016. The partners follow:
  // five full couples use ten numbers up to 4060026, and 22, the remaining partner of couple 24,
  // gets 4060027.
  EXPECT_EQ(Number(24), "4060005");
  EXPECT_EQ(Number(25), "4060006");
  EXPECT_EQ(Number(35), "4060016");
  EXPECT_EQ(Number(7), "4060017");
  EXPECT_EQ(Number(8), "4060018");
  EXPECT_EQ(Number(22), "4060027");
  EXPECT_EQ(Person(7)->PCT_ACCSTA, 'A');
  EXPECT_EQ(Person(25)->PCT_ACCSTA, 'A');
}

TEST_F(Accreditation, NoChangesNothing) {
  Change(9, [](store::PctRecord* p) { CopyText(p->PCT_REGNUM, "5"); });
  (void)store::TakeQueuedSyncTexts();
  int asked = -1;
  EXPECT_EQ(AssignAccreditationNumbers([&](int rows) {
              asked = rows;
              return false;
            }),
            ACCREDITATION_DECLINED);
  EXPECT_EQ(asked, 6);  // the clubs
  EXPECT_EQ(store::TakeQueuedSyncTexts(), Texts{});
  EXPECT_EQ(Number(1), "");
  EXPECT_EQ(Number(9), "5");
  EXPECT_EQ(Number(7), "");
}

TEST_F(Accreditation, NothingToDeleteAsksNothing) {
  // With a number each, the clubs are kept, so the callback isn't run and its false can't decline
  // the run.
  for (int32_t id = 1; id <= 6; ++id)
    Change(id, [](store::PctRecord* p) { CopyText(p->PCT_REGNUM, "1"); });
  (void)store::TakeQueuedSyncTexts();
  EXPECT_EQ(AssignAccreditationNumbers([](int) {
              ADD_FAILURE() << "asked";
              return false;
            }),
            ACCREDITATION_DONE);
  EXPECT_EQ(DeleteRecords(), Texts{});
  // Six couples and now twelve judges come before the partners, so judge 36 gets the eighteenth
  // number.
  EXPECT_EQ(Number(36), "4060017");
}

TEST_F(Accreditation, AMissingTagChangesNothing) {
  xbase::Table* const ope = store::OpeTable;
  store::OpeTable = nullptr;
  // EXPECT rather than ASSERT, because a failed ASSERT would return before the table pointer is
  // put back.
  EXPECT_EQ(AssignAccreditationNumbers([](int) { return true; }), -1);
  store::OpeTable = ope;
  EXPECT_EQ(Number(1), "");
  EXPECT_EQ(Number(9), "");
}

}  // namespace
}  // namespace skx::setup
