// ui-tool in the folders of a user who names them in their language
// ("/home/andré"): the working folder, the script and the files a script
// names may hold such a letter.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/os/paths.h"
#include "support/data_folder_tool.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using skx::support::ShellQuoted;

void WriteNative(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadNative(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// In a working folder "wé", a script "shé.script" is read, the viewer and the
// reports are linked there, the screenshot the script names "shé.png" is
// written under that name, and what ui-tool says names the files in UTF-8.
TEST(UiToolInAnAccentedFolder, ReadsLinksAndWritesUnderTheNamesGiven) {
  const skx::support::TempFolder temp;
  // The folder as the program holds it, and as the shell and the file
  // system spell it.
  const std::string work = skx::os::NativePath(skx::os::JoinPath(temp.path(), "w\xE9"));
  ASSERT_TRUE(fs::create_directory(work));
  const auto play = [&](const std::string& script) {
    return skx::support::RunCommand(skx::support::ShellPath(skx::support::ToolPath("ui-tool")) +
                                    " --workdir " + ShellQuoted(work) +
                                    " --switch /datadir:data --switch '/priority 4' " +
                                    ShellQuoted(script) + " 2>&1");
  };
  const std::string script = work + "/sh\xC3\xA9.script";
  WriteNative(script, "box \"List of elements empty!\" OK\nscreenshot sh\xC3\xA9.png\n");
  const skx::support::CommandOutput played = play(script);
  ASSERT_EQ(played.status, 0) << played.out;
  EXPECT_TRUE(fs::is_symlink(work + "/Lomix"));
  EXPECT_TRUE(fs::is_directory(work + "/reports/RpXiEn"));
  EXPECT_EQ(ReadNative(work + "/sh\xC3\xA9.png").substr(0, 4), "\x89PNG");

  const std::string missing = work + "/none-\xC3\xA9.script";
  const skx::support::CommandOutput unread = play(missing);
  EXPECT_EQ(unread.status, 2);
  EXPECT_NE(unread.out.find("ui-tool: cannot read the script " + missing + "\n"), std::string::npos)
      << unread.out;
  const std::string malformed = work + "/bad-\xC3\xA9.script";
  WriteNative(malformed, "klick 1\n");
  const skx::support::CommandOutput refused = play(malformed);
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "ui-tool: " + malformed + ": line 1: unknown command \"klick\"\n");
}

// The program holds its working folder in 95 letters: a folder of that
// length is worked in; one letter more and the program's box and every
// tool refuse it saying the limit, and nothing is made there.
TEST(WorkingFolderLimit, NinetyFiveLettersWorkAndMoreAreRefusedSayingTheLimit) {
  const skx::support::TempFolder temp;
  const std::string base = temp.path() + "/w\xE9-";
  if (base.size() > 90) GTEST_SKIP() << "the test folder's path is too long already: " << base;
  const auto folderOf = [&](size_t letters) {
    std::string work = base + std::string(letters - base.size(), 'x');  // program text
    fs::create_directory(skx::os::NativePath(work));
    return work;
  };
  const auto play = [](const std::string& work, const std::string& script) {
    const std::string file = skx::os::NativePath(work) + ".script";
    WriteNative(file, script);
    return skx::support::RunCommand(skx::support::ShellPath(skx::support::ToolPath("ui-tool")) +
                                    " --workdir " + skx::support::ShellPath(work) +
                                    " --switch /datadir:data " + ShellQuoted(file) + " 2>&1");
  };

  const std::string fits = folderOf(95);
  ASSERT_EQ(skx::support::RunDataFolderTool(fits, "create data").status, 0);
  const skx::support::CommandOutput worked =
      play(fits, "box \"List of elements empty!\" OK\nexpect-row CFG 1 CFG_DBFVER=11149\n");
  EXPECT_EQ(worked.status, 0) << worked.out;

  const std::string tooLong = folderOf(96);
  const std::string refusal = "The path of the working folder is too long (at most 95 letters): " +
                              skx::os::NativePath(tooLong);
  const skx::support::CommandOutput refused = play(tooLong, "box \"at most 95 letters\" OK\n");
  EXPECT_EQ(refused.status, 2) << refused.out;
  EXPECT_NE(refused.out.find("ended during start-up with 2"), std::string::npos) << refused.out;
  const struct {
    const char* tool;
    const char* arguments;
  } tools[] = {
      {"datafolder-tool", "create data"},
      {"segment-tool", "data 1 1 1 --no-save"},
      {"element-tool", "data 1 1 1 </dev/null"},
  };
  for (const auto& t : tools) {
    SCOPED_TRACE(t.tool);
    const skx::support::CommandOutput run = skx::support::RunCommand(
        skx::support::ShellPath(skx::support::ToolPath(t.tool)) + " --workdir " +
        skx::support::ShellPath(tooLong) + " " + t.arguments + " 2>&1");
    EXPECT_EQ(run.status, 2) << run.out;
    // A tool says it as a sentence of its own.
    EXPECT_EQ(run.out, std::string(t.tool) + ": t" + refusal.substr(1) + "\n");
  }
  EXPECT_FALSE(fs::exists(skx::os::NativePath(tooLong) + "/data"));
  EXPECT_FALSE(fs::exists(skx::os::NativePath(tooLong) + "/Logs"));
}

}  // namespace
