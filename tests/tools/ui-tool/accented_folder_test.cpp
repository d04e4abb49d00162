// ui-tool in the folders of a user who names them in their language
// ("/home/andré"): the working folder, the script and the files a script
// names may hold such a letter.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/os/paths.h"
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

}  // namespace
