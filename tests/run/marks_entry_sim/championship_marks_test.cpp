// Marks typed by hand over the program's own main window on a
// championship-sized data folder (4,000 elements, 100 entries marked by 14
// judges and the referee), made by the run tick benchmark: the all-judges
// grid opens on the first entry's stored marks, a grade typed key by key
// moves on, and 1st Score stores it.
#include <gtest/gtest.h>

#include <string>

#include "support/championship_folder.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace {

TEST(ChampionshipMarks, AGradeTypedByHandIsScoredAndStored) {
  skx::support::TempFolder folder;
  const std::string workdir = folder.File("work");
  const skx::support::CommandOutput built = skx::support::MakeChampionshipFolder(workdir);
  ASSERT_EQ(built.status, 0) << built.out;
  skx::support::WriteFileBytes(folder.File("marks.script"),
                               "menu 40009\n"
                               "select 1094 0\n"
                               "press 1\n"
                               "select 1090 0\n"
                               "press 1\n"
                               "wait-window RUNEVENT\n"
                               "press 2010\n"
                               "expect-text 4401 \"4T\"\n"
                               "expect-text 8285 \"-2\"\n"  // the referee's first grade
                               "focus 8005\n"
                               "keys \"+2\"\n"
                               "expect-focus 8006\n"
                               "key 8006 Return\n"
                               "expect-focus 8007\n"
                               "press 1\n"
                               "wait 200\n"
                               "press 2001\n"
                               "wait 200\n"
                               "expect-row PRF 1 PRF_STAT=O PRF_E01J01=6\n"
                               "press 2\n"
                               "box \"Close Competition\" Yes\n");
  const skx::support::CommandOutput ui =
      skx::support::RunUiToolOnChampionshipFolder(workdir, folder.File("marks.script"));
  EXPECT_EQ(ui.status, 0) << ui.out;
}

}  // namespace
