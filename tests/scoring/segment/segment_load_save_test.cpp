/*
 * Runs loading, saving and recalculation against real table files. A load fills the shared block
 * from the tables and scores the segment; a save writes entries, performances and the segment back
 * and then reopens the tables. The tests therefore look at three places: the block in memory, the
 * bytes of the files, and the message boxes and log. Most steps need a loaded segment first,
 * because saving and recalculating work on whatever the block holds.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "core/block/loaded_segment_state.h"
#include "core/store/database_open.h"
#include "core/store/segment_save_mark.h"
#include "core/store/tag_seek.h"
#include "core/util/text_copy.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "platform/xbase/cdx_table_check.h"
#include "platform/xbase/io_count.h"
#include "platform/xbase/result.h"
#include "scoring/segment/category_recalc.h"
#include "scoring/segment/segment_load.h"
#include "scoring/segment/segment_save.h"
#include "segment_folder.h"

namespace skx::scoring {
namespace {

using block::Entries;
using block::Live;
using block::Performances;

class SegmentLoadSaveTest : public testing::SegmentFolderTest {
 protected:
  // Returns the whole file unchanged, for comparison byte by byte. A file that cannot be opened
  // gives an empty string.
  std::string Bytes(const char* file) const {
    std::ifstream in(Native(file), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Finds the block row of an entry, which is also its row in Performances and EntryPersons. It
  // searches only the loaded rows and returns -1 for an unknown entry, so callers that use the
  // result as an index need a successful load first.
  int Row(int32_t entryId) const {
    for (int n = 0; n < Live->EntryCount; ++n)
      if (Entries[n].PAR_ID == entryId) return n;
    return -1;
  }
};

TEST_F(SegmentLoadSaveTest, LoadFillsTheBlockAndScoresTheSegment) {
  ASSERT_EQ(LoadSegment(eventId_, categoryId_, shortId_), 0);
  EXPECT_EQ(Live->EntryCount, 3);
  EXPECT_EQ(Live->ActiveEntryCount, 3);
  EXPECT_EQ(Live->SegmentIndex, 0);
  EXPECT_EQ(Live->LoadedSegmentId, shortId_);
  // The two start numbers come straight from SCP_STNUMC and SCP_STNUMN of the segment row.
  EXPECT_EQ(Live->CurrentStartNumber, 2);
  EXPECT_EQ(Live->NextStartNumber, 3);
  EXPECT_EQ(Live->JudgeCount, 3);
  EXPECT_EQ(Live->CountingJudgeCount, 3);
  EXPECT_EQ(block::RefereeIsJudge, 1);
  // The stored names are padded, "Cup   " and "Men ", and the title must not show the padding.
  EXPECT_STREQ(block::LoadedSegmentTitle, "Cup - Men - Short Program");
  EXPECT_STREQ(block::Officials[1].PCT_FNAMEC, "JUDGE B");
  EXPECT_STREQ(block::EntryPersons[Row(entries_[2])].PCT_FNAMEC, "CHARLIE");
  // The category's other segment is loaded along with the requested one.
  EXPECT_EQ(block::LoadedSegments[1].SCP_ID, freeId_);

  const store::PrfRecord& alpha = Performances[Row(entries_[0])];
  const store::PrfRecord& bravo = Performances[Row(entries_[1])];
  // ALPHA: 590 + 2 * 59 + 350 = 1058. BRAVO: 590 + 59 + 350 = 999. With components of 800 and 859
  // both reach 1858.
  EXPECT_EQ(alpha.PRF_M1TOT, 1058);
  EXPECT_EQ(bravo.PRF_M1TOT, 999);
  EXPECT_EQ(alpha.PRF_POINTS, 1858);
  EXPECT_EQ(bravo.PRF_POINTS, 1858);
  EXPECT_EQ(alpha.PRF_PLACE, 1);  // equal points: the technical score decides
  EXPECT_EQ(bravo.PRF_PLACE, 2);
  EXPECT_EQ(Entries[Row(entries_[1])].PAR_TPLACE, 2);
  EXPECT_EQ(alpha.PRF_PNEEDn[0], 0);

  // The entry without a row gets a new, empty performance.
  const store::PrfRecord& charlie = Performances[Row(entries_[2])];
  EXPECT_EQ(charlie.PRF_ID, 0);
  EXPECT_EQ(charlie.PRF_STAT, 'M');
  // Cells well beyond the three judges and two elements in use show that the empty marks are
  // filled across the arrays and not just at their start.
  EXPECT_EQ(charlie.PRF_EnnJnn[19][14], 9);
  EXPECT_EQ(charlie.PRF_CnnJnn[9][15], -9);
  EXPECT_EQ(charlie.PRF_DnnJnn[2][14], -99);
  EXPECT_EQ(charlie.SCP_ID, shortId_);
  EXPECT_EQ(charlie.PAR_ID, entries_[2]);

  // Entry list by entry number; planned elements of the short program.
  EXPECT_EQ(Entries[block::EntryOrder[0].row].PAR_ENTNUM, 1);
  EXPECT_EQ(Entries[block::EntryOrder[2].row].PAR_ENTNUM, 3);
  EXPECT_STREQ(alpha.PRF_PNAEnn[0], "3Lz");
  // The planned total counts base values only, so the single 3Lz gives 590 without any grade.
  EXPECT_EQ(alpha.PRF_PTOSKA, 590);
  // The loaded event becomes the default event.
  store::CfgRecord config{};
  store::CfgAccess(-1, store::ACCESS_READ, &config);
  EXPECT_EQ(config.EVT_ID, eventId_);
}

// The transfer source folder is the key's whole folder, or none when the
// live record cannot hold it (63 letters): never cut into another folder.
TEST_F(SegmentLoadSaveTest, TheTransferSourceFolderIsWholeOrRefused) {
  char saved[sizeof IniFilePath];
  // IniFilePath is a global buffer, so it is saved here and put back at the end; later tests would
  // otherwise read this folder's file.
  CopyText(saved, IniFilePath);
  CopyText(IniFilePath, File("QEVSkorix.INI").c_str());
  // "/srv/" has 5 letters, so 58 more make exactly the 63 that fit, and 59 make 64, the first
  // length to be refused.
  const std::string fits = "/srv/" + std::string(58, 'f');
  const std::string tooLong = "/srv/" + std::string(59, 'p');
  ASSERT_TRUE(os::IniWriteString(IniFilePath, "General", "xferSourcePath", fits));
  ASSERT_EQ(LoadSegment(eventId_, categoryId_, shortId_), 0);
  EXPECT_EQ(std::string(Live->TransferSourcePath), fits);
  ASSERT_TRUE(os::IniWriteString(IniFilePath, "General", "xferSourcePath", tooLong));
  // The block still holds the folder from the first load, so the empty string below also proves
  // that a refused value clears the old one.
  ASSERT_EQ(LoadSegment(eventId_, categoryId_, shortId_), 0);
  EXPECT_STREQ(Live->TransferSourcePath, "");
  EXPECT_EQ(LogCount("[General] xferSourcePath in " + File("QEVSkorix.INI") + ": the folder " +
                     tooLong + " is longer than 63 letters and is not used"),
            1);
  CopyText(IniFilePath, saved);
}

// With CAT_SECDRA set, 9 judges give 7 counting and 12 give 9, while a panel of 5 counts in full.
// Without it all 9 count.
TEST_F(SegmentLoadSaveTest, PanelSizeGivesTheCountingJudges) {
  struct Case {
    int16_t drawn;  // CAT_SECDRA
    int judges;
    int16_t counting;
  };
  const Case cases[] = {{1, 9, 7}, {1, 12, 9}, {1, 5, 5}, {0, 9, 9}};
  for (const Case& c : cases) {
    store::CatRecord category{};
    store::CatAccess(categoryId_, store::ACCESS_READ, &category);
    category.CAT_SECDRA = c.drawn;
    store::CatAccess(categoryId_, store::ACCESS_WRITE, &category);
    store::ScpRecord segment{};
    store::ScpAccess(shortId_, store::ACCESS_READ, &segment);
    // Each case rewrites all 16 seats, so nothing is left over from a larger panel before it. The
    // three judges repeat in turn, and the referee's seat at index 15 becomes 0.
    for (int seat = 0; seat < 16; ++seat)
      segment.SCP_JIDnn[seat] = seat < c.judges ? judges_[seat % 3] : 0;
    // If this seat were counted, JudgeCount would come out one higher than c.judges.
    segment.SCP_JIDnn[13] = judges_[0];  // seat 14 is not a judge seat
    store::ScpAccess(shortId_, store::ACCESS_WRITE, &segment);
    ASSERT_EQ(LoadSegment(eventId_, categoryId_, shortId_), 0);
    EXPECT_EQ(Live->JudgeCount, c.judges) << c.judges;
    EXPECT_EQ(Live->CountingJudgeCount, c.counting) << c.judges;
    EXPECT_EQ(block::RefereeIsJudge, 0);  // no referee seated
  }
}

TEST_F(SegmentLoadSaveTest, FreeSkatingTakesTheSecondPlannedList) {
  ASSERT_EQ(LoadSegment(eventId_, categoryId_, freeId_), 0);
  const store::PrfRecord& alpha = Performances[Row(entries_[0])];
  EXPECT_STREQ(alpha.PRF_PNAEnn[0], "3A");
  EXPECT_STREQ(alpha.PRF_PNAEnn[1], "3Lz");
  // 3A and 3Lz together: 800 + 590 = 1390.
  EXPECT_EQ(alpha.PRF_PTOSKA, 1390);
  EXPECT_EQ(Live->JudgeCount, 0);
  // The short program's places stay in the entries' first column.
  EXPECT_EQ(Entries[Row(entries_[0])].PAR_POINTn[0], 0);  // not saved yet
}

TEST_F(SegmentLoadSaveTest, CategoryOnlyLoadsNoPanelOrPerformances) {
  // A segment id of -1 asks for the event, category and entries alone.
  ASSERT_EQ(LoadSegment(eventId_, categoryId_, -1), 0);
  EXPECT_EQ(Live->EntryCount, 3);
  EXPECT_EQ(Live->LoadedSegmentId, -1);
  EXPECT_EQ(Live->SegmentIndex, -1);
  EXPECT_EQ(Performances[0].PAR_ID, 0);
  EXPECT_STREQ(block::LoadedSegmentTitle, "Cup - Men");
}

TEST_F(SegmentLoadSaveTest, MissingRowsAndForeignSegmentsFail) {
  EXPECT_EQ(LoadSegment(99, categoryId_, shortId_), -1);
  // SetUp emptied the list of boxes, so exactly one box belongs to the failed load.
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], "Error: Unable to load segment: Event record not found!");
  EXPECT_EQ(LoadSegment(eventId_, 99, shortId_), -1);
  EXPECT_EQ(boxes_.back(), "Error: Unable to load segment: Category record not found!");
  // A missing event or category is reported in a box, but a segment that does not fit the category
  // is checked through the log.
  EXPECT_EQ(LoadSegment(eventId_, categoryId_, 77), -1);  // not a segment of the category
  EXPECT_EQ(LogCount("Segment table in Category invalid!"), 1);

  store::ScpRecord segment{};
  store::ScpAccess(freeId_, store::ACCESS_READ, &segment);
  // The free program is altered while the short program is requested: the load must check every
  // segment of the category, not just the one asked for.
  segment.CAT_ID = 42;
  store::ScpAccess(freeId_, store::ACCESS_WRITE, &segment);
  EXPECT_EQ(LoadSegment(eventId_, categoryId_, shortId_), -1);
  EXPECT_EQ(LogCount("Category does not match data in segment!"), 1);
}

// The first load and save bring the tables to a settled state, since they add CHARLIE's row and
// store the computed results. From then on a further round must leave both the block and the files
// as they were.
TEST_F(SegmentLoadSaveTest, SaveAndReloadChangesNothing) {
  ASSERT_EQ(LoadSegment(eventId_, categoryId_, shortId_), 0);
  ASSERT_EQ(SaveSegment(), 0);
  // The new performance got the next free id.
  EXPECT_EQ(Performances[Row(entries_[2])].PRF_ID, 3);

  ASSERT_EQ(LoadSegment(eventId_, categoryId_, shortId_), 0);
  auto entries = std::make_unique<store::ParRecord[]>(block::MAX_ENTRIES);
  auto performances = std::make_unique<store::PrfRecord[]>(block::MAX_ENTRIES);
  // The copies cover all MAX_ENTRIES rows, so unused rows must come out of every load with the
  // same bytes too.
  std::memcpy(static_cast<void*>(entries.get()), Entries,
              sizeof(store::ParRecord) * block::MAX_ENTRIES);
  std::memcpy(static_cast<void*>(performances.get()), Performances,
              sizeof(store::PrfRecord) * block::MAX_ENTRIES);
  ASSERT_EQ(SaveSegment(), 0);
  const std::string par = Bytes("PAR.dbf");
  const std::string prf = Bytes("PRF.dbf");
  const std::string scp = Bytes("SCP.dbf");

  ASSERT_EQ(LoadSegment(eventId_, categoryId_, shortId_), 0);
  EXPECT_EQ(std::memcmp(entries.get(), Entries, sizeof(store::ParRecord) * block::MAX_ENTRIES), 0);
  EXPECT_EQ(
      std::memcmp(performances.get(), Performances, sizeof(store::PrfRecord) * block::MAX_ENTRIES),
      0);
  ASSERT_EQ(SaveSegment(), 0);
  EXPECT_EQ(Bytes("PAR.dbf"), par);
  EXPECT_EQ(Bytes("PRF.dbf"), prf);
  EXPECT_EQ(Bytes("SCP.dbf"), scp);
  EXPECT_EQ(Entries[Row(entries_[0])].PAR_POINTn[0], 1858);

  // Saved again as it stands: no file of the folder changes, indexes included.
  std::map<std::string, std::string> files;
  // The names are kept in the form the program uses, so that Bytes can find each file again after
  // the save.
  for (const auto& file : std::filesystem::directory_iterator(Native(""))) {
    const std::string name = os::ProgramPath(file.path().filename().string());
    files[name] = Bytes(name.c_str());
  }
  ASSERT_EQ(SaveSegment(), 0);
  for (const auto& [name, bytes] : files) EXPECT_EQ(Bytes(name.c_str()), bytes) << name;
}

// A factor the read scales is written scaled by the first save.
TEST_F(SegmentLoadSaveTest, SaveStoresWhatTheReadScaled) {
  ASSERT_EQ(store::SelectTag(store::ScpTable, "SCP_ID"), 0);
  ASSERT_EQ(store::ScpTable->SeekNumber(shortId_), xbase::kOk);
  // The value goes directly into the table field, bypassing ScpAccess, which would be the place
  // for any conversion.
  ASSERT_EQ(store::ScpTable->FieldByName("SCP_FACTOR")->Assign("5"), xbase::kOk);
  ASSERT_EQ(store::ScpTable->Flush(), xbase::kOk);
  ASSERT_EQ(LoadSegment(eventId_, categoryId_, shortId_), 0);
  ASSERT_EQ(block::CurrentSegment->SCP_FACTOR, 50);
  ASSERT_EQ(SaveSegment(), 0);
  // The save closes and reopens the tables, so the tag has to be selected and the row sought again
  // through the current ScpTable pointer.
  ASSERT_EQ(store::SelectTag(store::ScpTable, "SCP_ID"), 0);
  ASSERT_EQ(store::ScpTable->SeekNumber(shortId_), xbase::kOk);
  EXPECT_EQ(store::ScpTable->FieldByName("SCP_FACTOR")->Int(), 50);
}

TEST_F(SegmentLoadSaveTest, FailedReopenIsAnErrorAndKeepsTheBlock) {
  ASSERT_EQ(LoadSegment(eventId_, categoryId_, shortId_), 0);
  // A table file that can no longer be opened.
  std::filesystem::remove(Native("WBG.dbf"));
  std::filesystem::create_directory(Native("WBG.dbf"));
  EXPECT_EQ(SaveSegment(), -1);
  EXPECT_EQ(LogCount("could not be opened again"), 1);
  EXPECT_EQ(Live->EntryCount, 3);
  EXPECT_EQ(Performances[Row(entries_[0])].PRF_POINTS, 1858);
}

TEST_F(SegmentLoadSaveTest, MissingTagStopsTheSaveBeforeTheReopen) {
  ASSERT_EQ(LoadSegment(eventId_, categoryId_, shortId_), 0);
  xbase::Table* par = store::ParTable;
  store::ParTable = nullptr;  // as a table without its id tag
  EXPECT_EQ(SaveSegment(), -1);
  // The pointer is only borrowed and goes back before anything else needs the table.
  store::ParTable = par;
  EXPECT_NE(store::PrfTable, nullptr);  // no close and reopen happened
}

// A save killed before each of its table writes in turn: the next open of
// the folder completes it, so the rows are those of a save that ran through
// and the indexes agree with them.
TEST_F(SegmentLoadSaveTest, KilledSaveIsCompletedByTheNextOpen) {
  namespace fs = std::filesystem;
  ASSERT_EQ(LoadSegment(eventId_, categoryId_, shortId_), 0);
  // The tables are closed before the folder is copied and before any fork, so the copy is complete
  // and each child works with handles of its own.
  store::CloseDatabase();
  store::CloseCfgTable();
  const fs::path pristine = folder_.Native("pristine");
  fs::copy(os::NativePath(data_), pristine);
  // Puts back the folder as it was before any save, so each kill point starts from the same files.
  const auto restore = [&] {
    fs::remove_all(os::NativePath(data_));
    fs::copy(pristine, os::NativePath(data_));
  };
  // Saves in a child, killed before its n-th table write (0: never).
  const auto save = [&](uint64_t kill_before) {
    // The child saves the block that was loaded before the fork. It leaves through _exit, so the
    // test framework's cleanup does not run a second time. Exit code 3 means the tables did not
    // open, 4 that the save failed.
    const pid_t child = fork();
    if (child == 0) {
      if (store::OpenCfgTable() != 0 || store::OpenDatabase() != 0) _exit(3);
      // Armed only after the opens, so the count covers the writes of the save alone.
      xbase::KillBeforeKitWrite(kill_before);
      _exit(SaveSegment() == 0 ? 0 : 4);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Either a clean exit or the planned SIGKILL is accepted. EXPECT is needed here because ASSERT
    // works only in functions that return void.
    EXPECT_TRUE(WIFEXITED(status) ? WEXITSTATUS(status) == 0 : WTERMSIG(status) == SIGKILL)
        << status;
    return WIFEXITED(status);
  };
  const char* const kTables[] = {"PAR", "PRF", "SCP"};
  ASSERT_TRUE(save(0));
  ASSERT_FALSE(fs::exists(os::NativePath(store::SegmentSaveMarkPath())));
  std::map<std::string, std::string> saved;
  // The uninterrupted save supplies the reference bytes, which must be read before the first
  // restore replaces the folder.
  for (const char* table : kTables) saved[table] = Bytes((std::string(table) + ".dbf").c_str());

  int completed = 0;
  // The kill points are writes 1, 3, 5 and so on, until a child finishes before reaching its
  // point. A kill before write 1 must already end with the saved rows, so the mark has to be in
  // place before the first table write.
  for (uint64_t point = 1;; point += 2) {
    SCOPED_TRACE("killed before write " + std::to_string(point));
    ASSERT_LT(point, 1000u) << "the save never finished";
    restore();
    const bool finished = save(point);
    // Clearing the log limits the count below to messages of this one open.
    log_.clear();
    ASSERT_EQ(store::OpenCfgTable(), 0);
    ASSERT_EQ(store::OpenDatabase(), 0);
    completed += LogCount("it is completed from the 3 entries and 3 performances");
    store::CloseDatabase();
    store::CloseCfgTable();
    EXPECT_FALSE(fs::exists(os::NativePath(store::SegmentSaveMarkPath())));
    for (const char* table : kTables) {
      const std::string file = std::string(table) + ".dbf";
      EXPECT_EQ(Bytes(file.c_str()), saved[table]) << table;
      // The indexes are checked against their table's rows rather than compared with the reference
      // bytes.
      for (const std::string& e : xbase::CdxCheckTable(File(file)).errors)
        ADD_FAILURE() << table << ": " << e;
    }
    if (finished || HasFailure()) break;
  }
  // Without this, a loop in which no save was ever interrupted would pass.
  EXPECT_GT(completed, 0);
}

TEST_F(SegmentLoadSaveTest, RecalculateCategoryScoresAndSavesEverySegment) {
  ASSERT_EQ(LoadSegment(eventId_, categoryId_, shortId_), 0);
  // A stored column that the recalculation must build again.
  Entries[Row(entries_[2])].PAR_POINTn[1] = 5000;
  Entries[Row(entries_[2])].PAR_STATn[1] = 'O';
  ASSERT_EQ(SaveSegment(), 0);

  ASSERT_EQ(RecalculateCategory(), 0);
  EXPECT_EQ(Live->LoadedSegmentId, freeId_);
  // Reloading the category alone reads the entries back from the tables, so the checks below see
  // what was saved.
  ASSERT_EQ(LoadSegment(eventId_, categoryId_, -1), 0);
  const store::ParRecord& charlie = Entries[Row(entries_[2])];
  EXPECT_EQ(charlie.PAR_POINTn[1], 0);
  EXPECT_EQ(charlie.PAR_STATn[1], 'M');
  EXPECT_EQ(Entries[Row(entries_[0])].PAR_POINTn[0], 1858);
  // The free program adds nothing yet, so the total equals the short program's 1858.
  EXPECT_EQ(Entries[Row(entries_[0])].PAR_TPOINT, 1858);
  EXPECT_EQ(Entries[Row(entries_[0])].PAR_TPLACE, 1);
  EXPECT_EQ(LogCount("Stand-in: FillSegmentPanelTable"), 2);
}

TEST_F(SegmentLoadSaveTest, SmallQueries) {
  ASSERT_EQ(LoadSegment(eventId_, categoryId_, shortId_), 0);
  EXPECT_EQ(EventTeamCompetitionType(), ' ');
  store::TecRecord team{};
  team.EVT_ID = eventId_;
  team.TEC_TYPE = 'N';
  Insert(store::TecTable, store::LastTecId, store::TecAccess, team);
  // No load happens in between, so the query must read the team row from the table itself.
  EXPECT_EQ(EventTeamCompetitionType(), 'N');

  auto prf = std::make_unique<store::PrfRecord>();
  store::PrfAccess(1, store::ACCESS_READ, prf.get(), 0);
  // Performance 1 is ALPHA's. It needs a stored order first, or the cleared field would prove
  // nothing.
  CopyText(prf->PRF_RJORD, "cab");
  store::PrfAccess(1, store::ACCESS_WRITE, prf.get(), 1);
  (void)ClearSegmentJudgeOrder(shortId_);  // the kit's last move; the row below shows the effect
  store::PrfAccess(1, store::ACCESS_READ, prf.get(), 0);
  EXPECT_STREQ(prf->PRF_RJORD, "");
}

}  // namespace
}  // namespace skx::scoring
