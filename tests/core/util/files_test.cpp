/*
 * Checks text file copying and reading, file search and folder creation against real files. Each
 * test that needs files makes its own temporary folder, fills it through Touch, calls the function
 * under test and compares what is on disk or in the result list. The helpers read and write in
 * binary mode, so line ends are compared byte for byte. Paths are built as program paths and go
 * through os::NativePath before the standard library gets them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/util/file_search.h"
#include "core/util/text_files.h"
#include "platform/os/paths.h"
#include "support/temp_folder.h"

namespace skx {
namespace {

// A file that cannot be opened gives an empty text, the same as an empty file.
std::string ReadAll(const std::string& path) {
  std::ifstream in(os::NativePath(path), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces earlier content. The stream is a temporary, so the file is written and closed when the
// statement ends, before the next call looks at it.
void Touch(const std::string& path, const std::string& text = "x") {
  std::ofstream(os::NativePath(path), std::ios::binary) << text;
}

TEST(TextFiles, CopyKeepsPercentSignsAndLongLines) {
  support::TempFolder folder;
  const std::string source = folder.path() + "/in.txt", target = folder.path() + "/out.txt";
  // Percent signs would change if a line were used as a print format, the 600 characters go beyond
  // a short line buffer, and the last line has no end that a copy might add.
  const std::string text = "100% %s %d\n" + std::string(600, 'y') + "\nlast without end";
  Touch(source, text);
  // The old content shows the meaning of the last argument: 0 replaces the target, 1 appends to
  // it.
  Touch(target, "old");
  EXPECT_EQ(CopyTextFile(source.c_str(), target.c_str(), 0), 1);
  EXPECT_EQ(ReadAll(target), text);
  EXPECT_EQ(CopyTextFile(source.c_str(), target.c_str(), 1), 1);
  EXPECT_EQ(ReadAll(target), text + text);
}

TEST(TextFiles, AppendCreatesAMissingTargetAndFailuresGiveZero) {
  support::TempFolder folder;
  const std::string source = folder.path() + "/in.txt", target = folder.path() + "/new.txt";
  Touch(source, "line\n");
  EXPECT_EQ(CopyTextFile(source.c_str(), target.c_str(), 1), 1);
  EXPECT_EQ(ReadAll(target), "line\n");
  // The target exists and would be replaced, so a missing source has to be noticed before the
  // target is emptied.
  EXPECT_EQ(CopyTextFile((folder.path() + "/none").c_str(), target.c_str(), 0), 0);
  EXPECT_EQ(CopyTextFile(source.c_str(), (folder.path() + "/no/dir.txt").c_str(), 0), 0);
  EXPECT_EQ(ReadAll(target), "line\n");  // a failed copy touches nothing

  // The mode is given as for fopen, and the text is written as it stands, with %d untouched.
  EXPECT_EQ(WriteTextFile("a%d", target.c_str(), "a+"), 1);
  EXPECT_EQ(ReadAll(target), "line\na%d");
  EXPECT_EQ(WriteTextFile("x", (folder.path() + "/no/dir.txt").c_str(), "w"), 0);
}

TEST(TextFiles, ReadFileLineSkipsCarriageReturnsAndCutsAtMaximum) {
  support::TempFolder folder;
  const std::string path = folder.path() + "/lines.txt";
  Touch(path, "ab\r\ncdefgh\nlast");
  std::FILE* file = std::fopen(os::NativePath(path).c_str(), "rb");
  ASSERT_NE(file, nullptr);
  // Room for the maximum of 4 characters and the closing null.
  char line[5];
  size_t count = 0;
  EXPECT_EQ(ReadFileLine(file, line, 4, &count), 0);
  EXPECT_STREQ(line, "ab");
  // The count leaves out the carriage return and the line feed.
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(ReadFileLine(file, line, 4, &count), 0);
  EXPECT_STREQ(line, "cdef");
  // The rest of the cut line, "gh", is dropped and not returned as a line of its own. The value -1
  // reports the end of the file although the buffer holds the last line, so a caller has to use
  // the line before it stops.
  EXPECT_EQ(ReadFileLine(file, line, 4, &count), -1);
  EXPECT_STREQ(line, "last");
  std::fclose(file);
}

TEST(FileSearch, FileNameOfPath) {
  EXPECT_STREQ(FileNameOfPath("Logs/QEVSkorix.log"), "QEVSkorix.log");
  EXPECT_STREQ(FileNameOfPath("plain.txt"), "plain.txt");
  EXPECT_STREQ(FileNameOfPath("folder/"), "");
}

TEST(FileSearch, CollectFilesByExtensionMatchesExactly) {
  support::TempFolder folder;
  const std::string& f = folder.path();
  // Two of these match. The others have a different letter case, another last extension, a leading
  // dot, or no extension at all.
  for (const char* name : {"b.log", "a.LOG", "a.log.bak", "a.b.log", ".hidden.log", "log"}) {
    Touch(f + "/" + name);
  }
  std::filesystem::create_directories(folder.Native("sub/deeper"));
  Touch(f + "/sub/deeper/c.log");
  Touch(f + "/sub/d.txt");

  // Results are added to the list, so the entry already there stays; this is why the list is
  // cleared before the later searches. The files come back in name order, not in the order they
  // were made.
  std::vector<std::string> list{"kept"};
  EXPECT_EQ(CollectFilesByExtension(list, f.c_str(), "log", false), 0);
  EXPECT_EQ(list, (std::vector<std::string>{"kept", f + "/a.b.log", f + "/b.log"}));

  list.clear();
  EXPECT_EQ(CollectFilesByExtension(list, f.c_str(), "log", true), 0);
  EXPECT_EQ(list,
            (std::vector<std::string>{f + "/a.b.log", f + "/b.log", f + "/sub/deeper/c.log"}));

  list.clear();
  EXPECT_EQ(CollectFilesByExtension(list, (f + "/SUB/DEEPER").c_str(), "log", false), 0);
  EXPECT_EQ(list, (std::vector<std::string>{f + "/sub/deeper/c.log"}));  // spelled as on disk

  list.clear();
  // A missing folder is no error: the result is 0 and nothing is added.
  EXPECT_EQ(CollectFilesByExtension(list, (f + "/missing").c_str(), "log", true), 0);
  EXPECT_TRUE(list.empty());
}

TEST(FileSearch, FileExistsForPathsFoldersAndPatterns) {
  support::TempFolder folder;
  const std::string& f = folder.path();
  Touch(f + "/EVT.DBF");
  EXPECT_TRUE(FileExists((f + "/EVT.DBF").c_str()));
  EXPECT_TRUE(FileExists(f.c_str()));
  EXPECT_TRUE(FileExists((f + "/*.DBF").c_str()));
  // The question mark stands for the V; both parts of the name may hold wildcards.
  EXPECT_TRUE(FileExists((f + "/E?T.*").c_str()));
  EXPECT_TRUE(FileExists((f + "/evt.dbf").c_str()));  // found whatever the case
  EXPECT_TRUE(FileExists((f + "/*.dbf").c_str()));
  EXPECT_FALSE(FileExists((f + "/*.cdx").c_str()));
  EXPECT_FALSE(FileExists((f + "/PAR.DBF").c_str()));
  EXPECT_FALSE(FileExists(""));
}

TEST(FileSearch, CreateFolderPathCreatesEachMissingPart) {
  support::TempFolder folder;
  const std::string deep = folder.path() + "/a/b/c";
  EXPECT_EQ(CreateFolderPath(deep.c_str()), 0);
  EXPECT_TRUE(std::filesystem::is_directory(os::NativePath(deep)));
  EXPECT_EQ(CreateFolderPath(deep.c_str()), 0);  // all there already
  Touch(folder.path() + "/file");
  // A file stands where a folder is needed, so the path cannot be completed.
  EXPECT_EQ(CreateFolderPath((folder.path() + "/file/x").c_str()), FOLDER_PATH_NOT_FOUND);
}

}  // namespace
}  // namespace skx
