// The run window's dialogs over the program's own main window on a
// championship-sized data folder (4,000 elements, 100 entries marked by 14
// judges and the referee), made by the run tick benchmark: Change Status
// lists every numbered entry and re-ranks the segment, Edit Elements shows
// the first entry's stored elements and saves them checked, Send Judges
// issues its letter with the chosen official.
#include <gtest/gtest.h>

#include <string>

#include "support/championship_folder.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace {

TEST(ChampionshipDialogs, StatusElementsAndJudgesOnAHundredEntries) {
  skx::support::TempFolder folder;
  const std::string workdir = folder.File("work");
  const skx::support::CommandOutput built = skx::support::MakeChampionshipFolder(workdir);
  ASSERT_EQ(built.status, 0) << built.out;
  skx::support::WriteFileBytes(folder.File("dialogs.script"),
                               "menu 40010\n"
                               "select 1094 0\n"
                               "press 1\n"
                               "select 1090 0\n"
                               "press 1\n"
                               "wait-window RUNEVENT\n"
                               "press 2942\n"
                               "expect-rows 3055 99\n"  // the entries with a start number
                               "select 3055 98\n"
                               "select-data 2257 87\n"  // W
                               "press 2215\n"
                               "expect-cell 3055 98 0 \"*Entry Withdrawn\"\n"
                               "press 2\n"
                               "box \"Re-calculate ranking?\" Yes\n"
                               "expect-log \"EMarks: SB Cmd = 7\"\n"
                               "press 2009\n"
                               "expect-text 4401 \"4T\"\n"
                               "expect-checked 5367 1\n"
                               "press 3\n"
                               "box \"Saving data overwrites\" Yes\n"
                               "box \"Send changes to scoring system?\" No\n"
                               "expect-text 4401 \"4T\"\n"
                               "press 1\n"
                               "box \"Saving data overwrites\" Yes\n"
                               "box \"Send changes to scoring system?\" No\n"
                               "press 2005\n"
                               "press 2437\n"
                               "expect-scoreboard J -1\n"
                               "press 1\n"
                               "press 2\n"
                               "box \"Close Competition\" Yes\n");
  const skx::support::CommandOutput ui =
      skx::support::RunUiToolOnChampionshipFolder(workdir, folder.File("dialogs.script"));
  EXPECT_EQ(ui.status, 0) << ui.out;
}

}  // namespace
