// A file or folder name given to a tool is used as written or refused by
// that name: one the program cannot hold ("dł", which its nearest letters
// would make "dl") ends the run with exit 2 and one line naming it, before
// anything is read or written. A name the program holds ("dé") is used
// byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/file_bytes.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using skx::support::RunCommand;
using skx::support::ShellPath;
using skx::support::ShellQuoted;
using skx::support::ToolPath;

constexpr const char* kL = "\xC5\x82";  // "ł", no letter of Windows-1252

std::set<std::string> Names(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& [name, bytes] : skx::support::FolderContents(folder)) names.insert(name);
  return names;
}

std::string Refusal(
    const std::string& tool, const std::string& name,
    const std::string& reason = "file and folder names hold the letters of Windows-1252 only") {
  return tool + ": the name \"" + name + "\" cannot be used: " + reason +
         "; rename it or give another\n";
}

TEST(ToolNames, NamesTheProgramCannotHoldAreRefusedByTheirName) {
  const std::string l = kL;
  struct Case {
    const char* tool;
    std::string arguments;  // WORK stands for the working folder
    std::string named;      // as the refusal names it
    std::string reason = "file and folder names hold the letters of Windows-1252 only";
  } const cases[] = {
      {"datafolder-tool", "create d" + l, "d<U+0142>"},
      {"datafolder-tool", "load data NAT nat" + l + ".tsv", "nat<U+0142>.tsv"},
      {"datafolder-tool", "check d" + l, "d<U+0142>"},
      {"exchange-tool", "data export nations n" + l + ".xml", "n<U+0142>.xml"},
      {"exchange-tool", "data import n" + l + ".xml", "n<U+0142>.xml"},
      {"exchange-tool", "d" + l + " export nations n.xml", "d<U+0142>"},
      {"element-tool", "d" + l + " 1 1 2", "d<U+0142>"},
      {"verify-tool", "d" + l, "d<U+0142>"},
      {"segment-tool", "d" + l + " 1 1 2", "d<U+0142>"},
      {"output-tool", "d" + l + " menu", "d<U+0142>"},
      {"output-tool", "data job 1 1 1 2 --pdf r" + l + ".pdf", "r<U+0142>.pdf"},
      {"html-tool", "data page overview 1 1 2 p" + l + ".html", "p<U+0142>.html"},
      {"report-tool", "data r.rpt --pdf r" + l + ".pdf", "r<U+0142>.pdf"},
      {"xbase-tool", "dump t" + l + ".dbf", "t<U+0142>.dbf"},
      {"xbase-tool", "copy t.dbf t" + l + ".dbf", "t<U+0142>.dbf"},
      {"judges-sim", "--pty s" + l, "s<U+0142>"},
      {"osis-peer", "--pty p --out o" + l, "o<U+0142>"},
      {"cut-proxy", "--to 127.0.0.1:1 --ready r" + l, "r<U+0142>"},
      {"ui-tool", "s" + l + ".script", "s<U+0142>.script"},
      {"ui-tool", "--switch /datadir:d" + l + " s.script", "/datadir:d<U+0142>"},
      {"datafolder-tool", "--workdir WORK/w" + l + " create data", "WORK/w<U+0142>"},
      // No UTF-8: a Windows-1252 byte.
      {"datafolder-tool", "create d\xE9", "d<0xE9>", "it is no UTF-8 text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tool) + " " + c.arguments);
    skx::support::TempFolder work;
    // "wł" has no program spelling: the folder is made by its native name.
    fs::create_directory(work.Native() + "/w" + l);
    // The command line and the tool's messages are UTF-8.
    const auto expand = [&work](std::string text) {
      for (size_t at = text.find("WORK"); at != std::string::npos; at = text.find("WORK"))
        text.replace(at, 4, work.Native());
      return text;
    };
    const std::set<std::string> before = Names(work.path());
    const skx::support::CommandOutput run =
        RunCommand(ShellPath(ToolPath(c.tool)) + " --workdir " + ShellPath(work.path()) + " " +
                   expand(c.arguments) + " 2>&1 >/dev/null");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, Refusal(c.tool, expand(c.named), c.reason));
    EXPECT_EQ(Names(work.path()), before);
  }
}

// Without --workdir the current folder is the working folder: one whose
// name the program cannot hold is refused, not looked for as "wl".
TEST(ToolNames, ACurrentFolderTheProgramCannotHoldIsRefused) {
  skx::support::TempFolder top;
  const std::string current = top.Native() + "/w" + kL;
  fs::create_directory(current);
  const skx::support::CommandOutput run =
      RunCommand("cd " + ShellQuoted(current) + " && " + ShellPath(ToolPath("datafolder-tool")) +
                 " create data 2>&1 >/dev/null");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "datafolder-tool: the current folder: " +
                         Refusal("", top.Native() + "/w<U+0142>").substr(2));
  EXPECT_TRUE(fs::is_empty(current));
  EXPECT_FALSE(fs::exists(top.Native("wl")));
}

// Settings go to a copy of the INI file in the system's temporary folder
// (TMPDIR): one the program cannot hold is refused, not taken as "tmpl".
TEST(ToolNames, ATemporaryFolderTheProgramCannotHoldIsRefused) {
  skx::support::TempFolder top;
  const std::string temporary = top.Native() + "/tmp" + kL;
  fs::create_directory(temporary);
  fs::create_directory(top.Native("tmpl"));
  const skx::support::CommandOutput run = RunCommand(
      "TMPDIR=" + ShellQuoted(temporary) + " " + ShellPath(ToolPath("datafolder-tool")) +
      " --workdir " + ShellPath(top.path()) + " --set General.ODF=1 create data 2>&1 >/dev/null");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "datafolder-tool: the temporary folder: " +
                         Refusal("", top.Native() + "/tmp<U+0142>").substr(2));
  EXPECT_TRUE(fs::is_empty(temporary));
  EXPECT_TRUE(fs::is_empty(top.Native("tmpl")));
}

// A folder the tool cannot make is named as it was given.
TEST(ToolNames, AFolderThatCannotBeMadeIsNamedAsGiven) {
  skx::support::TempFolder top;
  top.Write("w\xE9", "a file, no folder");
  const skx::support::CommandOutput run =
      RunCommand(ShellPath(ToolPath("osis-peer")) + " --workdir " + ShellPath(top.path()) +
                 " --listen 0 --out w\u00e9/frames 2>&1 >/dev/null");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "osis-peer: the folder " + top.Native("w\xE9/frames") +
                         " cannot be made for the frames\n");
}

// "é" has its Windows-1252 letter: the folder and the file are made under
// the very name given, UTF-8 on disk.
TEST(ToolNames, NamesTheProgramHoldsAreUsedByteForByte) {
  skx::support::TempFolder work;
  const std::string tool = " --workdir " + ShellPath(work.path()) + " ";
  ASSERT_EQ(
      RunCommand(ShellPath(ToolPath("datafolder-tool")) + tool + "create d\xC3\xA9 >/dev/null")
          .status,
      0);
  EXPECT_TRUE(fs::is_directory(work.Native() + "/d\xC3\xA9"));
  EXPECT_FALSE(fs::is_empty(work.Native() + "/d\xC3\xA9"));
  EXPECT_EQ(RunCommand(ShellPath(ToolPath("exchange-tool")) + tool +
                       "d\xC3\xA9 export nations n\xC3\xA9.xml >/dev/null 2>&1")
                .status,
            0);
  EXPECT_TRUE(fs::exists(work.Native() + "/n\xC3\xA9.xml"));
  EXPECT_FALSE(fs::exists(work.Native("de")));
  EXPECT_FALSE(fs::exists(work.Native("ne.xml")));
}

}  // namespace
