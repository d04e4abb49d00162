// The batch print in the whole program (ui-tool) on the scored singles
// scenario, with the real report viewer Lomix: two segments and three items
// of the built-in Output menu marked, exported as PDFs into a folder chosen
// once.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/data_folder_tool.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using skx::support::ShellQuoted;

TEST(BatchPrint, TwoSegmentsTimesThreeItemsGiveSixPdfsInTheFolderAskedOnce) {
  skx::support::TempFolder folder;
  const std::string work = folder.path();
  setenv("HOME", work.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (work + "/config").c_str(), 1);
  ASSERT_EQ(skx::support::RunDataFolderTool(work, "create data").status, 0);
  ASSERT_EQ(skx::support::LoadTableFiles(
                work, fs::path(SKX_TEST_FIXTURES) / "scenarios" / "scored-singles"),
            std::vector<std::string>{});
  const fs::path reports = fs::path(SKX_TEST_FIXTURES).parent_path().parent_path() / "reports";
  fs::copy(reports, work + "/reports", fs::copy_options::recursive);
  fs::create_symlink(std::string(SKX_BINARY_DIR) + "/app/lomix/Lomix", work + "/Lomix");
  ASSERT_EQ(mkdir((work + "/runtime").c_str(), 0700), 0);
  fs::create_directories(work + "/pdf");
  folder.Write("script.txt",
               "menu 40296\n"
               "wait-window BATCH_PRINT\n"
               "select 2313 0\n"
               "expect-cell 9124 1 1 \"Senior Men - Short Program\"\n"
               "expect-cell 9124 2 1 \"Senior Men - Free Skating\"\n"
               "double-click 9124 1\n"
               "double-click 9124 2\n"
               "expect-cell 9124 1 0 \"X\"\n"
               "expect-cell 9125 1 1 \"    Entries\"\n"
               "expect-cell 9125 11 1 \"    Time Schedule Without Names\"\n"
               "expect-cell 9125 13 1 \"    Competition Time Overview\"\n"
               "double-click 9125 1\n"
               "double-click 9125 11\n"
               "double-click 9125 13\n"
               "press 9137\n"
               "screenshot " +
                   work +
                   "/batch_print.png\n"
                   "press 9132\n"
                   "folder " +
                   work +
                   "/pdf\n"
                   "window OUTPUT_SERVER_DLG\n"
                   "expect-cell 2318 5 2 \"PDF\"\n"
                   "expect-log \"Processing jobno 6 \" 90000\n"
                   "window BATCH_PRINT\n"
                   "press 9135\n");
  const auto run = skx::support::RunCommand("XDG_RUNTIME_DIR=" + ShellQuoted(work + "/runtime") +
                                            " " + ShellQuoted(skx::support::ToolPath("ui-tool")) +
                                            " --workdir " + ShellQuoted(work) + " " +
                                            ShellQuoted(work + "/script.txt") + " 2>&1");
  EXPECT_EQ(run.status, 0) << run.out;
  // The last viewer may still be writing its PDF when the program has ended.
  std::vector<std::string> pdfs;
  for (int i = 0; i < 300 && pdfs.size() < 6; ++i) {
    if (i > 0) usleep(100 * 1000);
    pdfs.clear();
    for (const auto& file : fs::directory_iterator(work + "/pdf"))
      if (file.path().extension() == ".pdf") pdfs.push_back(file.path());
  }
  ASSERT_EQ(pdfs.size(), 6u);
  usleep(500 * 1000);  // the last one written to its end
  for (const std::string& pdf : pdfs) {
    const auto text = skx::support::RunCommand("pdftotext " + ShellQuoted(pdf) + " - 2>&1");
    EXPECT_EQ(text.status, 0) << pdf;
    EXPECT_NE(text.out.find("Small Trophy 2026"), std::string::npos) << pdf << "\n" << text.out;
  }
  fs::copy_file(work + "/batch_print.png", std::string(SKX_BINARY_DIR) + "/batch_print.png",
                fs::copy_options::overwrite_existing);
}

}  // namespace
