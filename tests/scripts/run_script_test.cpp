// scripts/run, the README's run command, played on a copy of the checkout's
// script beside stand-ins of what it calls (the package install, cmake, the
// program), each writing into a trace that it ran: nothing is built.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/paths.h"
#include "support/build_folders.h"
#include "support/file_bytes.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using skx::support::ShellPath;
using skx::support::ShellQuoted;

class RunScript : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder_.Native("root/scripts"));
    fs::copy_file(skx::os::NativePath(skx::support::SourcePath("scripts/run")),
                  folder_.Native("root/scripts/run"));
    fs::create_directories(folder_.Native("root/reports"));
    fs::create_directories(folder_.Native("root/build/app/qevskorix"));
    fs::create_directories(folder_.Native("bin"));
    StandIn("root/scripts/install-deps", "install-deps");
    StandIn("bin/cmake", "cmake");
    StandIn("root/build/app/qevskorix/QEVSkorix", "program");
  }

  // An executable that appends its name and arguments to the trace.
  void StandIn(const std::string& path, const std::string& name) {
    folder_.Write(
        path, "#!/bin/sh\necho \"" + name + " $*\" >> " + ShellPath(folder_.File("trace")) + "\n");
    chmod(folder_.Native(path).c_str(), 0755);
  }

  // Runs the script with the working folder (native, as a user types it);
  // what it says on standard error goes to *err.
  int Run(const std::string& workdir, std::string* err) {
    const skx::support::CommandOutput run = skx::support::RunCommand(
        "PATH=" + ShellPath(folder_.File("bin")) +
        ":\"$PATH\" QEVSKORIX_WORKDIR=" + ShellQuoted(workdir) + " " +
        ShellPath(folder_.File("root/scripts/run")) + " 2>" + ShellPath(folder_.File("err")));
    *err = folder_.Read("err");
    return run.status;
  }

  skx::support::TempFolder folder_;
};

// A name the program cannot hold, or a path longer than it holds (95
// letters), is refused in the program's words before anything is built,
// made or started; a relative one is named as the program would see it, in
// the checkout.
TEST_F(RunScript, AWorkingFolderTheProgramCannotNameIsRefusedBeforeAnythingIsMade) {
  // The script speaks to the terminal: names in their native spelling.
  const std::string native = folder_.Native();
  const std::string root = folder_.Native("root");
  struct Case {
    std::string workdir;  // as given
    std::string folder;   // where it would be
    std::string says;
  };
  std::vector<Case> cases = {
      {native + "/run\xC5\x82", native + "/run\xC5\x82",
       "The working folder: the name \"" + native + "/run<U+0142>" +
           "\" cannot be used: file and folder names hold the letters of Windows-1252 only; "
           "rename it or give another"},
      {"w/e\xCC\x81t\xC3\xA9", root + "/w/e\xCC\x81t\xC3\xA9",
       "The working folder: the name \"" + root +
           "/w/e<U+0301>t\xC3\xA9\" cannot be used: file and folder names hold the letters of "
           "Windows-1252 only; rename it or give another"},
      {native + "/run\xE9", native + "/run\xE9",
       "The working folder: the name \"" + native + "/run<0xE9>" +
           "\" cannot be used: it is no UTF-8 text; rename it or give another"},
  };
  // 96 letters ("\u00e9" is one letter, two bytes), where the test folder leaves room.
  if (folder_.path().size() < 90) {
    const std::string tooLong = native + "/" + std::string(96 - folder_.path().size() - 1, 'x');
    cases.push_back(
        {tooLong, tooLong,
         "The path of the working folder is too long (at most 95 letters): " + tooLong});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.workdir);
    std::string err;
    EXPECT_EQ(Run(c.workdir, &err), 2);
    EXPECT_EQ(err, c.says + "\n");
    EXPECT_FALSE(fs::exists(c.folder));
    EXPECT_FALSE(fs::exists(folder_.Native("trace"))) << folder_.Read("trace");
  }
}

// A name in Windows-1252's letters is built, made and started as before.
TEST_F(RunScript, AWorkingFolderInTheLettersOfWindows1252IsMadeAndTheProgramStarted) {
  const std::string workdir = folder_.Native("Z\xFCrich");
  std::string err;
  ASSERT_EQ(Run(workdir, &err), 0) << err;
  EXPECT_TRUE(fs::is_directory(workdir + "/data"));
  EXPECT_TRUE(fs::is_symlink(workdir + "/Lomix"));
  EXPECT_TRUE(fs::is_symlink(workdir + "/reports"));
  const std::string trace = folder_.Read("trace");
  EXPECT_EQ(trace.substr(0, trace.find('\n') + 1), "install-deps \n");
  EXPECT_NE(trace.find("program /datadir:data\n"), std::string::npos) << trace;
}

}  // namespace
