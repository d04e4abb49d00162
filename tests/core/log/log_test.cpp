/*
 * Sends messages through LogMessage and LogLines and checks which of them reach the file, the
 * message box, the log window and the debug output. LogTest points slot 0 at a temporary file and
 * replaces the other three targets with hooks that collect what they get. The line counter belongs
 * to the process and runs on from test to test, so tests compare differences between counters and
 * not fixed values. The last two tests check that lines stay whole when threads or processes write
 * at once.
 */
#include "core/log/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "core/log/log_hooks.h"
#include "core/util/message_box.h"
#include "platform/os/clock.h"
#include "platform/os/paths.h"
#include "support/temp_folder.h"

namespace skx {
namespace {

// Binary mode leaves the bytes as written. A file that does not exist gives an empty list, which
// the severity test relies on.
std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(os::NativePath(path), std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line + "\n");
  return lines;
}

// The stamp takes 23 characters and a blank follows, so the counter starts at 24; stoi stops at
// the blank after it.
int CounterOf(const std::string& line) { return std::stoi(line.substr(24)); }

// Captures everything the log hands to the user interface while a test runs.
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = folder_.path() + "/QEVSkorix_2024 3 7.log";
    SetLogFile(0, file_.c_str());
    // A box is kept as caption, text and icon number, such as "ERROR|m|0". The earlier hooks are
    // saved because these refer to the fixture and must not outlive it.
    oldBox_ = SetMessageBoxHook([this](const char* text, const char* caption, BoxIcon icon) {
      boxes_.push_back(std::string(caption) + "|" + text + "|" + std::to_string(int(icon)));
    });
    oldWindow_ =
        SetLogWindowHooks({nullptr, [this](const char* t) { window_.push_back(t); }, nullptr});
    oldDebug_ = SetLogDebugOutputHook([this](const char* t) { debug_ += t; });
  }
  // Puts the earlier hooks back while the vectors the test hooks write to still exist.
  void TearDown() override {
    SetMessageBoxHook(oldBox_);
    SetLogWindowHooks(oldWindow_);
    SetLogDebugOutputHook(oldDebug_);
  }

  support::TempFolder folder_;
  std::string file_;
  std::vector<std::string> boxes_;
  std::vector<std::string> window_;
  std::string debug_;
  MessageBoxHook oldBox_;
  LogWindowHooks oldWindow_;
  LogDebugOutputHook oldDebug_;
};

TEST_F(LogTest, LineHasStampCounterTextAndTrailingBlank) {
  os::FixedClock clock(os::LocalTime{2024, 3, 7, 9, 5, 2, 41});
  os::SetClockSource(&clock);
  LogMessage(0, 1, LOG_INFO, 0, "Test: %s %d%%", "abc", 5);
  LogMessage(0, 1, LOG_INFO, 0, "Test: second");
  os::SetClockSource(nullptr);
  const auto lines = ReadLines(file_);
  ASSERT_EQ(lines.size(), 2u);
  // Milliseconds are padded to three digits, 41 becoming 041, the counter has at least four, and a
  // blank stands before the line end.
  const std::regex shape(R"(2024\.03\.07 09:05:02\.041 \d{4,} Test: abc 5% \n)");
  EXPECT_TRUE(std::regex_match(lines[0], shape)) << lines[0];
  EXPECT_EQ(CounterOf(lines[1]), CounterOf(lines[0]) + 1);
}

// The targets drop out one by one as severity falls: LOG_NOTICE is the last to reach the window,
// LOG_INFO the last to reach the file, and LOG_DEBUG goes to the debug output alone. Boxes do not
// follow that order, since LOG_PROBLEM has none but LOG_WARNING does. Values of 0 and below go
// nowhere.
TEST_F(LogTest, SeverityDecidesBoxFileWindowAndDebugOutput) {
  struct Case {
    int severity;
    const char* box;  // expected box entry, or "" for none
    bool file, window, debug;
  };
  const Case cases[] = {
      {-1, "", false, false, false},
      {0, "", false, false, false},
      {LOG_ALERT, "ERROR|m|0", true, true, true},
      {LOG_ERROR, "ERROR|m|0", true, true, true},
      {LOG_PROBLEM, "", true, true, true},
      {LOG_WARNING, "Warning|m|1", true, true, true},
      {LOG_NOTICE, "", true, true, true},
      {LOG_INFO, "", true, false, true},
      {LOG_DEBUG, "", false, false, true},
  };
  for (const Case& c : cases) {
    // Each case starts without a file, so one line in it can only come from this message.
    std::filesystem::remove(os::NativePath(file_));
    boxes_.clear();
    window_.clear();
    debug_.clear();
    LogMessage(0, 2, c.severity, 0, "m");
    SCOPED_TRACE(c.severity);
    EXPECT_EQ(boxes_.empty() ? "" : boxes_[0], c.box);
    EXPECT_EQ(ReadLines(file_).size(), c.file ? 1u : 0u);
    EXPECT_EQ(window_.size(), c.window ? 1u : 0u);
    EXPECT_EQ(debug_, c.debug ? "m\n" : "");
  }
}

TEST_F(LogTest, OnlySlotZeroIsWritten) {
  const std::string other = folder_.path() + "/Calc.log";
  SetLogFile(1, other.c_str());
  SetLogFile(10, other.c_str());  // ignored
  // Slot 1 has a file of its own and the severity would normally open a box, yet nothing comes
  // out; -1 and 10 are ignored in the same way.
  for (int slot : {1, -1, 10}) LogMessage(slot, 1, LOG_ERROR, 0, "nothing");
  EXPECT_TRUE(boxes_.empty());
  EXPECT_TRUE(window_.empty());
  EXPECT_TRUE(debug_.empty());
  EXPECT_FALSE(std::filesystem::exists(os::NativePath(other)));
  EXPECT_FALSE(std::filesystem::exists(os::NativePath(file_)));
}

// The box does not depend on the file, but the window does: a line that could not be written is
// not shown there.
TEST_F(LogTest, MissingFolderStillShowsTheBoxButWritesNoLine) {
  const std::string gone = folder_.path() + "/Logs/x.log";
  SetLogFile(0, gone.c_str());
  LogMessage(0, 1, LOG_ERROR, 0, "lost");
  EXPECT_EQ(boxes_.size(), 1u);
  EXPECT_TRUE(window_.empty());
  EXPECT_FALSE(std::filesystem::exists(os::NativePath(gone)));
}

TEST_F(LogTest, CounterGrowsPastFourDigits) {
  // Ten thousand messages bring the counter to five digits wherever it stood before.
  for (int i = 0; i < 10000; ++i) LogMessage(0, 1, LOG_INFO, 0, "n");
  const auto lines = ReadLines(file_);
  ASSERT_EQ(lines.size(), 10000u);
  EXPECT_GE(CounterOf(lines.back()), 10000);
  // Five digits and the blank make the six characters compared, so the number is neither cut nor
  // run into the text.
  EXPECT_EQ(lines.back().substr(24, 6), std::to_string(CounterOf(lines.back())) + " ");
}

TEST_F(LogTest, OverlongTextIsCutButKeepsItsLineEnd) {
  const std::string big(30000, 'x');
  LogMessage(0, 1, LOG_INFO, 0, "%s", big.c_str());
  // A second message shows that the cut one still ended its line; otherwise both would be read as
  // one.
  LogMessage(0, 1, LOG_INFO, 0, "after");
  const auto lines = ReadLines(file_);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_LT(lines[0].size(), static_cast<size_t>(LOG_TEXT_SIZE));
  EXPECT_EQ(lines[0].substr(lines[0].size() - 4), "xx \n");
}

// A list of lines goes where one LogMessage each would, in order, numbered
// on, without a box; the cut of an overlong one keeps its line end.
TEST_F(LogTest, ManyLinesAtOnceAreWrittenAsOneByOne) {
  LogMessage(0, 1, LOG_NOTICE, 0, "first");
  LogLines(LOG_NOTICE, {"a", std::string(30000, 'x'), "c"});
  LogLines(LOG_INFO, {"quiet"});
  LogLines(LOG_ERROR, {"no box"});
  const auto lines = ReadLines(file_);
  ASSERT_EQ(lines.size(), 6u);
  // All six lines, from both functions, share one unbroken count.
  for (int i = 1; i < 6; ++i) EXPECT_EQ(CounterOf(lines[i]), CounterOf(lines[0]) + i);
  EXPECT_EQ(lines[1].substr(lines[1].size() - 4), " a \n");
  EXPECT_LT(lines[2].size(), static_cast<size_t>(LOG_TEXT_SIZE));
  EXPECT_EQ(lines[2].substr(lines[2].size() - 4), "xx \n");
  EXPECT_EQ(lines[3].substr(lines[3].size() - 4), " c \n");
  EXPECT_EQ(lines[4].substr(lines[4].size() - 8), " quiet \n");
  // Five of the six lines reach the window, because "quiet" has severity LOG_INFO.
  ASSERT_EQ(window_.size(), 5u);
  EXPECT_EQ(window_[3], "c");
  EXPECT_EQ(window_[4], "no box");
  EXPECT_EQ(debug_.substr(0, 14), "first\na\nxxxxxx");
  // LogLines opens no box even for LOG_ERROR, where LogMessage would.
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(LogTest, LinesFromManyThreadsStayWholeAndNumbered) {
  SetLogDebugOutputHook({});  // the capturing hooks are not made for threads
  SetLogWindowHooks({});
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 250; ++i) LogMessage(0, 4, LOG_INFO, 0, "Worker%d: line %d", t, i);
    });
  }
  for (auto& th : threads) th.join();
  const auto lines = ReadLines(file_);
  ASSERT_EQ(lines.size(), 1000u);
  std::set<int> counters;
  const std::regex shape(R"(.{23} \d{4,} Worker\d: line \d+ \n)");
  for (const auto& line : lines) {
    EXPECT_TRUE(std::regex_match(line, shape)) << line;
    counters.insert(CounterOf(line));
  }
  // A thousand different counters that span 999 leave neither a gap nor a repeat, as 1 to 1000
  // would.
  EXPECT_EQ(counters.size(), 1000u);
  EXPECT_EQ(*counters.rbegin() - *counters.begin(), 999);
}

TEST_F(LogTest, TwoProcessesAppendingToOneFileKeepEveryLineWhole) {
  SetLogDebugOutputHook({});
  SetLogWindowHooks({});
  // From here both processes run the same code and append to the same path, and each goes on with
  // its own copy of the counter. Numbers can therefore repeat in the file, and only the shape of
  // the lines is checked.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  const char* who = child == 0 ? "Backup" : "Primary";
  for (int i = 0; i < 300; ++i) LogMessage(0, 1, LOG_INFO, 0, "%s: line %d", who, i);
  // _exit skips destructors and the rest of the test run, so the child neither deletes the
  // temporary folder the parent still uses nor runs further tests.
  if (child == 0) _exit(0);
  int status = 0;
  // Waiting for the child ensures that its 300 lines are in the file before it is read.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  const auto lines = ReadLines(file_);
  ASSERT_EQ(lines.size(), 600u);
  const std::regex shape(R"(.{23} \d{4,} (Primary|Backup): line \d+ \n)");
  for (const auto& line : lines) EXPECT_TRUE(std::regex_match(line, shape)) << line;
}

}  // namespace
}  // namespace skx
