#include "platform/os/settings_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "support/temp_folder.h"

namespace skx::os {
namespace {

using support::TempFolder;

const char kKey[] = "Software\\QEV\\QEVSkorix";

TEST(SettingsStore, ValuesByKeyPathAndName) {
  TempFolder dir;
  SettingsStore store(dir.Native("cfg/QEVSkorix/settings.txt"));  // folders made on first write
  EXPECT_EQ(store.ReadString(kKey, "LastEvent"), std::nullopt);
  const std::string odd = "tab\there\nline\r\\end \xE9\xFF";
  ASSERT_TRUE(store.WriteString(kKey, "LastEvent", odd));
  ASSERT_TRUE(store.WriteInt(kKey, "Width", -1024));
  ASSERT_TRUE(store.WriteString("Software\\Other", "LastEvent", "other key"));

  SettingsStore again(store.file());
  EXPECT_EQ(again.ReadString("software\\qev\\qevskorix", "LASTEVENT"), odd);
  EXPECT_EQ(again.ReadInt(kKey, "width"), -1024);
  EXPECT_EQ(again.ReadString(kKey, "Width"), std::nullopt);  // a number is not a text
  EXPECT_EQ(again.ReadString("Software\\Other", "LastEvent"), "other key");

  ASSERT_TRUE(again.WriteString(kKey, "lastevent", "changed"));
  ASSERT_TRUE(again.Delete(kKey, "WIDTH"));
  EXPECT_EQ(store.ReadString(kKey, "LastEvent"), "changed");
  EXPECT_EQ(store.ReadInt(kKey, "Width"), std::nullopt);
  EXPECT_TRUE(SettingsStore(dir.Native("none/settings.txt")).Delete(kKey, "x"));
}

// A signal set by other processes is taken back under the lock that its
// writers take too: no "1" written meanwhile is lost between read and reset.
TEST(SettingsStore, ExchangeGivesTheReplacedTextUnderOneLock) {
  TempFolder dir;
  SettingsStore store(dir.Native("settings.txt"));
  bool written = false;
  EXPECT_EQ(store.ExchangeString(kKey, "NewOquJob", "0", &written), std::nullopt);
  EXPECT_TRUE(written);
  ASSERT_TRUE(store.WriteString(kKey, "NewOquJob", "1"));
  EXPECT_EQ(store.ExchangeString(kKey, "newoqujob", "0"), "1");
  EXPECT_EQ(store.ReadString(kKey, "NewOquJob"), "0");

  constexpr int kSignals = 40;
  const pid_t writer = fork();
  if (writer == 0) {
    SettingsStore other(store.file());
    for (int i = 0; i < kSignals; ++i) {
      // Each signal waits until the one before has been taken.
      while (other.ReadString(kKey, "NewOquJob") != "0") usleep(200);
      if (!other.WriteString(kKey, "NewOquJob", "1")) _exit(1);
    }
    _exit(0);
  }
  int taken = 0;
  while (taken < kSignals)
    if (store.ExchangeString(kKey, "NewOquJob", "0") == "1") ++taken;
  int status = 0;
  ASSERT_EQ(waitpid(writer, &status, 0), writer);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(taken, kSignals);
}

TEST(SettingsStore, DefaultFileFollowsConfigHome) {
  const char* old = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
  EXPECT_EQ(SettingsStore::DefaultFile("QEVSkorix"), "/somewhere/config/QEVSkorix/settings.txt");
  unsetenv("XDG_CONFIG_HOME");
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  if (!home.empty()) {
    EXPECT_EQ(SettingsStore::DefaultFile("Lomix"), home + "/.config/Lomix/settings.txt");
  }
  if (old) setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}

// A config folder whose name the program cannot hold ("wł") is still the
// one the values go to, never one named by its nearest letters ("wl").
TEST(SettingsStore, ConfigFolderIsUsedAsTheSystemNamesIt) {
  TempFolder dir;
  const char* old = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", (dir.Native() + "/w\xC5\x82").c_str(), 1);
  SettingsStore store(SettingsStore::DefaultFile("QEVSkorix"));
  EXPECT_TRUE(store.WriteString(kKey, "Folder", "x"));
  EXPECT_EQ(store.ReadString(kKey, "Folder"), "x");
  EXPECT_TRUE(std::filesystem::exists(dir.Native() + "/w\xC5\x82/QEVSkorix/settings.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir.Native("wl")));
  if (old)
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

// Two processes writing at once: every value of both arrives.
TEST(SettingsStore, TwoProcessesWritingLoseNothing) {
  TempFolder dir;
  const std::string file = dir.Native("settings.txt");
  constexpr int kValues = 150;
  auto writer = [&](const char* prefix) {
    SettingsStore store(file);
    for (int i = 0; i < kValues; ++i) {
      if (!store.WriteInt(kKey, prefix + std::to_string(i), i)) return false;
    }
    return true;
  };
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(writer("child") ? 0 : 1);
  const bool parent_ok = writer("parent");
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);  // before any early return removes the folder
  ASSERT_TRUE(parent_ok);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  SettingsStore store(file);
  for (int i = 0; i < kValues; ++i) {
    EXPECT_EQ(store.ReadInt(kKey, "parent" + std::to_string(i)), i);
    EXPECT_EQ(store.ReadInt(kKey, "child" + std::to_string(i)), i);
  }
}

}  // namespace
}  // namespace skx::os
