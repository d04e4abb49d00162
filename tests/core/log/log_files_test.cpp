/*
 * Checks how log file names are built from the date and which files the purge deletes by the date
 * in their names. Both depend on the program's clock, so each test puts a fixed one in its place,
 * through ClockAt or inside ExpectPurge, and takes it out again afterwards.
 */
#include "core/log/log_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/os/clock.h"
#include "platform/os/paths.h"
#include "support/temp_folder.h"

namespace skx {
namespace {

// Runs the clock of the program at noon of a given day while it lives.
class ClockAt {
 public:
  ClockAt(int year, int month, int day) : clock_(os::LocalTime{year, month, day, 12}) {
    os::SetClockSource(&clock_);
  }
  // This clears the source instead of restoring an earlier one, so two ClockAt objects must not
  // overlap.
  ~ClockAt() { os::SetClockSource(nullptr); }

 private:
  os::FixedClock clock_;
};

TEST(LogFileName, MonthAndDayArePaddedWithBlanks) {
  {
    // The block ends this clock before the next one starts.
    ClockAt clock(2022, 1, 5);
    EXPECT_EQ(LogFileName(0), "QEVSkorix_2022 1 5.log");
    EXPECT_EQ(LogFileName(1), "Calc_2022 1 5.log");
  }
  ClockAt clock(2021, 12, 25);
  EXPECT_EQ(LogFileName(0), "QEVSkorix_20211225.log");
}

struct PurgeCase {
  const char* name;
  bool kept;
};

// Creates the named files, purges once and compares what is left. The very old file in a
// sub-folder must survive, as the purge does not descend.
void ExpectPurge(os::LocalTime today, int days, std::initializer_list<PurgeCase> cases) {
  support::TempFolder folder;
  std::filesystem::create_directory(folder.Native("old"));
  std::ofstream(folder.Native("old/QEVSkorix_20000101.log")) << "x";
  // All files are written now, so only the names can make one look old.
  for (const auto& c : cases) std::ofstream(folder.Native(c.name)) << "x";
  os::FixedClock clock(today);
  os::SetClockSource(&clock);
  PurgeLogFiles(folder.path().c_str(), days);
  os::SetClockSource(nullptr);
  for (const auto& c : cases) {
    EXPECT_EQ(std::filesystem::exists(folder.Native(c.name)), c.kept) << c.name;
  }
  EXPECT_TRUE(std::filesystem::exists(folder.Native("old/QEVSkorix_20000101.log")));
}

// 31 December is just two days back and well within the 14, yet it goes because its year is over.
TEST(PurgeLogFiles, OnSecondJanuaryEveryFileOfLastYearGoes) {
  ExpectPurge({2023, 1, 2}, 14,
              {{"QEVSkorix_20221231.log", false},
               {"Calc_2022 1 5.log", false},
               {"QEVSkorix_2023 1 1.log", true},
               {"QEVSkorix_20230102.log", true},
               {"QEVSkorix_20230301.log", true},  // future
               {"QEVSkorix_20221231.LOG", true},  // extension is case-sensitive
               {"QEVSkorix_20221231.log.bak", true},
               {"notes.log", true},  // no date after '_'
               {"my_notes.log", true}});
}

TEST(PurgeLogFiles, WithinTheYearKeepsExactlyTheLastDays) {
  // 30 June less 14 days is 16 June, the oldest day kept.
  ExpectPurge({2023, 6, 30}, 14,
              {{"QEVSkorix_20230615.log", false},   // 15 days
               {"QEVSkorix_2023 616.log", true}});  // 14 days
  ExpectPurge({2023, 6, 30}, 0,                     // counts as 1
              {{"QEVSkorix_20230628.log", false}, {"QEVSkorix_20230629.log", true}});
}

TEST(PurgeLogFiles, MissingFolderIsNoError) { PurgeLogFiles("/nonexistent/skx/Logs", 14); }

}  // namespace
}  // namespace skx
