// Only datafolder-tool create makes a data folder. Every other command of
// every tool, run on a working folder that is not there, an empty one, or
// one whose data folder holds none of the program's tables, refuses with the
// one message that names the folder and how to make it, exits 2 and leaves
// everything as it was: no working folder, no Logs, no INI file, no tables.
// The commands that take no data folder (xbase-tool's on table files,
// output-tool's oqu-add on the working folder's queue) refuse what is not
// there with their own words and make nothing either. ui-tool is a start of
// the program, which builds the tables of an empty data folder (tested with
// ui-tool): it only refuses a working folder that is not there.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/build_folders.h"
#include "support/file_bytes.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using skx::support::ShellPath;
using skx::support::ShellQuoted;

enum class Folder { Missing, Empty, EmptyDataFolder };

// The paths of everything below the folder.
std::set<std::string> Names(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& [name, bytes] : skx::support::FolderContents(folder)) names.insert(name);
  return names;
}

std::string Replaced(std::string text, const std::string& what, const std::string& by) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
    text.replace(at, what.size(), by);
  return text;
}

constexpr const char* kNoWorkingFolder =
    "no working folder at WORK: give one that is there with --workdir";

TEST(ToolDataFolder, NoCommandButCreateMakesOne) {
  // What the commands read lies outside the folder they are given.
  skx::support::TempFolder inputs;
  inputs.Write("nat.tsv", "NAT_ID\tNAT_QEV\n\tSUI\n");
  inputs.Write("play.script", "box \"List of elements empty!\" OK\n");
  const std::string nat = ShellPath(inputs.File("nat.tsv"));
  const std::string script = ShellPath(inputs.File("play.script"));
  const std::string definition =
      ShellPath(skx::support::SourcePath("reports/RpXiEn/ResultForSegment.RPT"));
  struct Case {
    const char* tool;
    std::string arguments;
    const char* ownRefusal = nullptr;  // WORK stands for the working folder
    bool firstStart = false;           // builds the tables of an empty data folder
  } const cases[] = {
      {"datafolder-tool", "check data"},
      {"datafolder-tool", "upgrade data"},
      {"datafolder-tool", "--set General.ODF=1 upgrade data"},
      {"datafolder-tool", "load data NAT " + nat},
      {"element-tool", "data 1 1 2 < /dev/null"},
      {"verify-tool", "data < /dev/null"},
      {"segment-tool", "data 1 1 2"},
      {"segment-tool", "--set General.ODF=1 data 1 1 2 --panel --judges 116"},
      {"output-tool", "data job 1 1 1 2"},
      {"output-tool", "data menu"},
      {"output-tool", "data show 1 1 2 OOU_ISXML=1"},
      {"output-tool", "data distribute 1 1 2 OOU_ISXML=1"},
      {"exchange-tool", "data export nations nations.xml"},
      {"exchange-tool", "data import " + nat},
      {"exchange-tool", "data import-odf competitors " + nat},
      {"exchange-tool", "data import-crs " + nat},
      {"html-tool", "data page overview 1 1 2"},
      {"html-tool", "data page styled-live Html1 1 1 2"},
      {"report-tool", "data " + definition + " --pdf result.pdf"},
      {"ui-tool", script, kNoWorkingFolder, true},
      {"ui-tool", "--switch /datadir:data --switch /backup " + script, kNoWorkingFolder, true},
      {"xbase-tool", "dump data/EVT.dbf", "cannot open table WORK/data/EVT.dbf"},
      {"xbase-tool", "seek data/EVT.dbf EVT_ID 1", "cannot open table WORK/data/EVT.dbf"},
      {"xbase-tool", "copy data/EVT.dbf data/X.dbf", "cannot open table WORK/data/EVT.dbf"},
      {"output-tool", "oqu-add OQU_TYPE=1", "no output queue table in WORK"},
  };
  for (const Folder folder : {Folder::Missing, Folder::Empty, Folder::EmptyDataFolder}) {
    for (const Case& c : cases) {
      if (c.firstStart && folder != Folder::Missing) continue;
      SCOPED_TRACE(std::string(c.tool) + " " + c.arguments + " in folder case " +
                   std::to_string(static_cast<int>(folder)));
      skx::support::TempFolder top;
      const std::string work = top.File("work");
      // The tools write UTF-8: the folder as the file system spells it.
      const std::string shown = top.Native("work");
      if (folder != Folder::Missing) fs::create_directory(shown);
      if (folder == Folder::EmptyDataFolder) fs::create_directory(top.Native("work/data"));
      const std::set<std::string> before = Names(top.path());
      const skx::support::CommandOutput run =
          skx::support::RunCommand(ShellPath(skx::support::ToolPath(c.tool)) + " --workdir " +
                                   ShellPath(work) + " " + c.arguments + " 2>&1 >/dev/null");
      EXPECT_EQ(run.status, 2);
      const std::string refusal =
          c.ownRefusal != nullptr
              ? Replaced(c.ownRefusal, "WORK", shown)
              : "no data folder at " + shown + "/data" +
                    (folder == Folder::EmptyDataFolder ? " (it holds none of the program's tables)"
                                                       : "") +
                    ": make one with \"datafolder-tool --workdir " + shown +
                    " create data\" or by one start of the program on it";
      EXPECT_EQ(run.out, std::string(c.tool) + ": " + refusal + "\n");
      EXPECT_EQ(Names(top.path()), before);
    }
  }
}

// A data folder given by its full path does not make a working folder that
// is not there: the tools would write their log into it.
TEST(ToolDataFolder, AWorkingFolderThatIsNotThereIsNotMade) {
  skx::support::TempFolder made;
  ASSERT_EQ(
      skx::support::RunCommand(ShellPath(skx::support::ToolPath("datafolder-tool")) +
                               " --workdir " + ShellPath(made.path()) + " create data >/dev/null")
          .status,
      0);
  const std::string data = ShellPath(made.File("data"));
  skx::support::TempFolder top;
  const std::string work = top.File("work");
  struct Case {
    const char* tool;
    std::string arguments;
  } const cases[] = {
      {"datafolder-tool", "check " + data},
      {"segment-tool", data + " 1 1 2"},
      {"exchange-tool", data + " export nations nations.xml"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    const skx::support::CommandOutput run =
        skx::support::RunCommand(ShellPath(skx::support::ToolPath(c.tool)) + " --workdir " +
                                 ShellPath(work) + " " + c.arguments + " 2>&1 >/dev/null");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, std::string(c.tool) + ": no working folder at " + top.Native("work") +
                           ": give one that is there with --workdir\n");
    EXPECT_FALSE(fs::exists(top.Native("work")));
  }
}

}  // namespace
