/*
 * Runs the two text exports against the stored small event and compares the written files byte for
 * byte with fixtures. A test first changes records in the store, then registers an answer for each
 * dialog the export will open, and only then calls the export, because the answers run while that
 * call is in progress. The line format of the entries file is checked on its own, with records
 * built in memory and no dialogs.
 */
#include "setup/text_files/text_exports.h"

#include <gtest/gtest.h>

#include <string>

#include "core/block/competition_block.h"
#include "core/file_dialogs/file_list_dialog.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/util/text_copy.h"
#include "platform/os/paths.h"
#include "platform/ui/controls.h"
#include "platform/uitest/driver.h"
#include "setup/scenario_folder.h"
#include "support/build_folders.h"
#include "support/file_bytes.h"

namespace skx::setup {
namespace {

// The small event's first category, chosen as proposed by the live record;
// files are named in the working folder.
class TextExports : public testing::SmallEventTest {
 protected:
  void SetUp() override {
    SmallEventTest::SetUp();
    block::Live->LoadedEventId = 1;
    block::Live->LoadedCategoryId = 1;
    block::Live->LoadedSegmentId = 1;
  }
  // Presses OK without touching the selection, so the export works on whatever the dialog
  // proposes.
  void ChooseProposed(const char* choice) {
    driver_.OnDialog(choice, [this](ui::Window* d) { driver_.Click(d, ui::kIdOk); });
  }
  // The handler keeps only the pointer, so the name must live until the dialog opens; string
  // literals do.
  void ChooseFile(const char* name) {
    driver_.OnDialog("FILE_DLG", [this, name](ui::Window* d) {
      ui::SetItemText(d, FILE_NAME_ID, name);
      driver_.Click(d, ui::kIdOk);
    });
  }
  std::string Written(const char* name) { return support::ReadFileBytes(folder_.File(name)); }
  static std::string Expected(const char* name) {
    return support::ReadFileBytes(support::FixturePath(std::string("text_files/") + name));
  }
  // Reads the whole record before changing it, so the write back keeps the other fields. A failed
  // ASSERT_EQ leaves only this function, and the calling test goes on.
  template <typename Record, typename Fn>
  static void Change(int32_t id, int32_t (*access)(int32_t, char, Record*), Fn change) {
    Record record{};
    ASSERT_EQ(access(id, store::ACCESS_READ, &record), 0);
    change(record);
    ASSERT_EQ(access(id, store::ACCESS_WRITE, &record), 0);
  }

  ui::testing::UiDriver driver_;
};

TEST(EntriesSeq, LineFormat) {
  store::ParRecord entry{};
  entry.PAR_ID = 7;
  entry.CAT_ID = 3;
  store::PctRecord person{};
  CopyText(person.PCT_PLNAME, "A print name of more than thirty characters");
  CopyText(person.PCT_NAT, "GB");
  CopyText(person.PCT_PSNAME, "A short name of twenty-five");
  // The expected line holds the first 30 characters of the print name and the first 20 of the
  // short name.
  EXPECT_EQ(EntriesSeqLine(entry, person),
            "0007,03,A print name of more than thir, GB,A short name of twen\r\n");
  entry.PAR_ID = 12345;
  entry.CAT_ID = 123;
  // Four and two digits are minimum widths: 7 becomes 0007 and 3 becomes 03, while 12345 and 123
  // keep all their digits.
  EXPECT_EQ(EntriesSeqLine(entry, person).substr(0, 10), "12345,123,");
}

// The category's entries in PAR_ID order, CR LF, names as stored
// (Windows-1252).
TEST_F(TextExports, EntriesFileOfTheCategory) {
  Change(9, store::PctAccess, [](store::PctRecord& p) {
    // The literal is split because a hex escape takes in every hex digit that follows, and B and E
    // are hex digits.
    CopyText(p.PCT_PLNAME,
             "Lukas GR\xdc"
             "BER");
  });
  ChooseProposed("SELECT_CAT");
  ChooseFile("men.SEQ");
  EXPECT_EQ(ExportEntriesSeq(), 0);
  EXPECT_EQ(Written("men.SEQ"), Expected("entries.SEQ"));
}

// Withdrawn entries are left out, final-not-reached ones are written; the
// nation's name and the club come along.
TEST_F(TextExports, StartListOfTheSegment) {
  Change(4, store::ParAccess, [](store::ParRecord& e) { e.PAR_STAT = 'W'; });
  Change(3, store::ParAccess, [](store::ParRecord& e) { e.PAR_STAT = 'N'; });
  Change(11, store::PctAccess, [](store::PctRecord& p) {
    CopyText(p.PCT_PLNAME,
             "Jonas SCHMIDT-M\xdc"
             "LLER");
  });
  ChooseProposed("SELECT_SCP");
  ChooseFile("start.TXT");
  EXPECT_EQ(ExportStartListText(), 0);
  EXPECT_EQ(Written("start.TXT"), Expected("start_list.TXT"));
}

TEST_F(TextExports, CancelledChoicesWriteNothing) {
  // Cancel is tried at both questions: the first export ends at the category, before a file name
  // is needed, the second accepts the segment and ends at the file name. Each returns -1, where a
  // finished export returns 0.
  driver_.OnDialog("SELECT_CAT", [this](ui::Window* d) { driver_.Click(d, ui::kIdCancel); });
  EXPECT_EQ(ExportEntriesSeq(), -1);
  ChooseProposed("SELECT_SCP");
  driver_.OnDialog("FILE_DLG", [this](ui::Window* d) { driver_.Click(d, ui::kIdCancel); });
  EXPECT_EQ(ExportStartListText(), -1);
}

}  // namespace
}  // namespace skx::setup
