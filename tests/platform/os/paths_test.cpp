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
  std::filesystem::create_directories(dir.Native("data/\xE9t\xE9"));  // "été"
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
  std::filesystem::create_directories(dir.Native("data"));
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

// A name from outside is the program's path only when it leads back to the
// same bytes; any other is refused by its exact spelling, never taken as
// the name its nearest letters make.
TEST(Paths, NamesFromOutsideAreHeldExactlyOrRefused) {
  struct Case {
    std::string native;
    std::optional<std::string> held;
    std::string named;  // in the refusal
  };
  const Case cases[] = {
      {"d\xC3\xA9", "d\xE9", ""},                          // "dé": a Windows-1252 letter
      {"\xE2\x82\xAC.xml", "\x80.xml", ""},                // "€"
      {"d\xC5\x82", std::nullopt, "\"d<U+0142>\""},        // "dł" is not "dl"
      {"\xCE\xB1.xml", std::nullopt, "\"<U+03B1>.xml\""},  // Greek is not "?"
      {"de\xCC\x81", std::nullopt, "\"de<U+0301>\""},      // a separate accent mark
      {"d\xE9", std::nullopt, "\"d<0xE9>\" cannot be used: it is no UTF-8 text"},
  };
  for (const Case& c : cases) {
    std::string refusal;
    EXPECT_EQ(ProgramPathOf(c.native, &refusal), c.held) << c.native;
    if (c.held) {
      EXPECT_EQ(NativePath(*c.held), c.native);
    } else {
      EXPECT_NE(refusal.find(c.named), std::string::npos) << refusal;
    }
  }
}

// A folder entry the program cannot name is no match for the name its
// nearest letters make: "W/dl" is not found in a folder holding "dł".
TEST(Paths, ListedEntriesTheProgramCannotNameMatchNothing) {
  TempFolder dir;
  std::filesystem::create_directories(dir.Native() + "/d\xC5\x82");
  std::filesystem::create_directories(dir.Native("d\xE9"));
  EXPECT_EQ(FindExistingPath(dir.path() + "/dl"), std::nullopt);
  EXPECT_EQ(FindExistingPath(dir.path() + "/DL"), std::nullopt);
  EXPECT_EQ(ResolvePath(dir.path() + "/DL/EVT.DBF"), dir.path() + "/DL/EVT.DBF");
  EXPECT_EQ(FindExistingPath(dir.path() + "/D\xC9"), dir.path() + "/d\xE9");
}

TEST(Paths, RelativePathsAndCurrentFolder) {
  TempFolder dir;
  WriteFileBytes(dir.File("Flags.txt"), "");
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(dir.Native());
  EXPECT_EQ(FindExistingPath("FLAGS.TXT"), "Flags.txt");
  EXPECT_EQ(FindExistingPath(".\\flags.txt"), "./Flags.txt");
  std::string refusal = "left over";
  EXPECT_EQ(CurrentFolder(&refusal), ProgramPath(std::filesystem::current_path().string()));
  EXPECT_EQ(refusal, "");

  // A current folder the program cannot name is refused by its name.
  std::filesystem::create_directories(dir.Native() + "/w\xC5\x82");
  std::filesystem::current_path(dir.Native() + "/w\xC5\x82");
  (void)CurrentFolder(&refusal);
  EXPECT_NE(refusal.find("w<U+0142>\" cannot be used"), std::string::npos) << refusal;
  std::filesystem::current_path(old);
}

}  // namespace
}  // namespace skx::os
