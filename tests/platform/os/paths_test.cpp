#include "platform/os/paths.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace skx::os {
namespace {

using support::TempFolder;
using support::WriteFileBytes;

TEST(Paths, Join) {
  EXPECT_EQ(JoinPath("work", "data"), "work/data");
  EXPECT_EQ(JoinPath("work/", "data"), "work/data");
  EXPECT_EQ(JoinPath("work", "/data"), "work/data");
  EXPECT_EQ(JoinPath("", "data"), "data");
  EXPECT_EQ(JoinPath("work", ""), "work");
}

TEST(Paths, FindsExistingFilesWithoutRegardToCase) {
  TempFolder dir;
  std::filesystem::create_directories(dir.File("data/\xC3\xA9t\xC3\xA9"));  // "été" on disk
  WriteFileBytes(dir.File("data/evt.dbf"), "");
  WriteFileBytes(dir.File("data/EVT.CDX"), "");
  WriteFileBytes(dir.File("data/Cat.dbf"), "");
  WriteFileBytes(dir.File("data/cat.DBF"), "");
  const std::string root = dir.path();
  struct Case {
    std::string asked;
    std::optional<std::string> found;
  };
  const Case cases[] = {
      {root + "/Data/EVT.DBF", root + "/data/evt.dbf"},
      {root + "/DATA/evt.cdx", root + "/data/EVT.CDX"},
      {root + "\\data\\Evt.Dbf", root + "/data/evt.dbf"},    // Windows separators
      {root + "/data/Cat.dbf", root + "/data/Cat.dbf"},      // exact spelling wins
      {root + "/data/CAT.DBF", root + "/data/Cat.dbf"},      // else the smallest name
      {root + "/data/\xC9T\xC9", root + "/data/\xE9t\xE9"},  // program text, accents
      {root + "/data/./evt.dbf", root + "/data/./evt.dbf"},
      {root + "/data/per.dbf", std::nullopt},
      {root + "/nodata/evt.dbf", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(FindExistingPath(c.asked), c.found) << c.asked;

  // New files keep the spelling the program gives them, below existing folders.
  EXPECT_EQ(ResolvePath(root + "/DATA/PER.DBF"), root + "/data/PER.DBF");
  EXPECT_EQ(ResolvePath(root + "/Data/New/EVT.DBF"), root + "/data/New/EVT.DBF");
}

TEST(Paths, OpensFilesAsWrittenOrByTheirSpellingOnDisk) {
  TempFolder dir;
  std::filesystem::create_directories(dir.File("data"));
  WriteFileBytes(dir.File("data/evt.dbf"), "rows");
  const std::string root = dir.path();
  struct Case {
    std::string asked;
    std::string opened;  // empty: not opened
  };
  const Case cases[] = {
      {root + "/data/evt.dbf", root + "/data/evt.dbf"},
      {root + "/DATA/Evt.DBF", root + "/data/evt.dbf"},
      {root + "\\data\\evt.dbf", root + "/data/evt.dbf"},
      {root + "//data///evt.dbf", root + "/data/evt.dbf"},
      {root + "/data/per.dbf", ""},
  };
  for (const auto& c : cases) {
    std::string path;
    File file = OpenResolved(c.asked, O_RDONLY, &path);
    EXPECT_EQ(file.is_open(), !c.opened.empty()) << c.asked;
    if (c.opened.empty()) {
      EXPECT_EQ(errno, ENOENT) << c.asked;
      EXPECT_EQ(path, ResolvePath(c.asked)) << c.asked;
    } else {
      EXPECT_EQ(path, c.opened) << c.asked;
    }
  }
  EXPECT_EQ(AsWrittenPath("a\\b//c/"), "a/b/c");
  EXPECT_EQ(AsWrittenPath("/work/data/EVT.DBF"), "/work/data/EVT.DBF");
}

TEST(Paths, RelativePathsAndCurrentFolder) {
  TempFolder dir;
  WriteFileBytes(dir.File("Flags.txt"), "");
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  EXPECT_EQ(FindExistingPath("FLAGS.TXT"), "Flags.txt");
  EXPECT_EQ(FindExistingPath(".\\flags.txt"), "./Flags.txt");
  EXPECT_EQ(CurrentFolder(), std::filesystem::current_path().string());
  std::filesystem::current_path(old);
}

}  // namespace
}  // namespace skx::os
