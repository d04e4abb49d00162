// The output queue table and one server's takes and ticks, driven directly
// with the links to the rest of the program replaced by recorders.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/log/log_hooks.h"
#include "core/settings/settings.h"
#include "core/util/registry_text.h"
#include "core/util/text_copy.h"
#include "outputs/output_queue/continued_lines.h"
#include "outputs/output_queue/output_queue_table.h"
#include "outputs/output_queue/output_server.h"
#include "platform/os/paths.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "support/temp_folder.h"

namespace skx::outputs {
namespace {

namespace fs = std::filesystem;

class OutputServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseSettingsStoreFile(folder_.Native("settings.txt"));
    fs::create_directories(folder_.Native("data"));
    fs::create_directories(folder_.Native("pdf"));
    fs::create_directories(folder_.Native("xfer"));
    folder_.Write("QEVSkorix.INI", "[Messages]\nPdfFilePath=" + folder_.File("pdf") +
                                       "\n[General]\nxferSourcePath=" + folder_.File("xfer") +
                                       "\n");
    CopyText(IniFilePath, folder_.File("QEVSkorix.INI").c_str());
    ASSERT_TRUE(OutQueueInitDatabase(server_.queue, folder_.path(), false));
    server_.dataFolder = folder_.File("data");
    server_.links.queueReport = [this](const OutputJob& job) { queued_.push_back(job.OQU_ID); };
    server_.links.reportResult = [this](int32_t) { return reportResult_; };
    server_.links.transferFile = [this](const char* file, const char* text) {
      transfers_.push_back(std::string(file) + " " + text);
    };
    server_.links.startProgram = [this](const std::vector<std::string>& argv) {
      started_.push_back(argv[0] + " " + argv[1]);
      return true;
    };
  }
  // A row as an outside writer appends it, with the signal raised.
  void Add(int32_t id, int32_t processing, char post = ' ', const std::string& file = "",
           int32_t report = 0) {
    OutputJob job{};
    job.OQU_ID = id;
    job.OQU_STAT = JOB_WAITING;
    job.OQU_OPROC = processing;
    job.OQU_OPOSTP = post;
    job.OQU_RPID = report;
    job.OQU_ONCOP = 2;
    CopyText(job.OQU_OFILE, file.c_str());
    CopyText(job.OQU_OPRTN, "P1");
    CopyText(job.OQU_DATAD, folder_.File("data").c_str());
    xbase::Table& table = *server_.queue.table;
    ASSERT_EQ(table.AppendBlank(), xbase::kOk);
    ASSERT_EQ(TransferOquRecord(table, -1, '>', job), 1);
    ASSERT_EQ(WriteRegistryText("NewOquJob", "1"), 0);
  }
  char State(int32_t id) {
    OutputJob job{};
    return TransferOquRecord(*server_.queue.table, id, '<', job) == 1 ? job.OQU_STAT : '?';
  }
  support::TempFolder folder_;
  OutputServerState server_;
  char reportResult_ = JOB_RUNNING;
  std::vector<int32_t> queued_;
  std::vector<std::string> transfers_;
  std::vector<std::string> started_;
};

TEST_F(OutputServerTest, RowsMoveOneAtATimeAndEndByTheirProcessing) {
  folder_.Write("pdf/a.pdf", "%PDF");
  EXPECT_EQ(TakeNextOquJob(server_), -1);  // nothing waits
  Add(1, PROCESS_NOTHING);
  Add(2, PROCESS_VIEWER, ' ', "", 10);
  Add(3, PROCESS_EXISTING_FILE, '3', folder_.File("pdf/a.pdf"));
  PollOutputQueue(server_);
  EXPECT_EQ(State(1), 'S');
  EXPECT_EQ(State(2), 'A');
  PollOutputQueue(server_);  // one row a tick, no further signal needed
  EXPECT_EQ(State(2), 'R');  // its report runs through the report queue
  EXPECT_EQ(State(3), 'A');
  EXPECT_EQ(queued_, std::vector<int32_t>{2});
  PollOutputQueue(server_);  // still running: the third row waits
  EXPECT_EQ(State(3), 'A');
  reportResult_ = JOB_CANCELLED;
  PollOutputQueue(server_);
  EXPECT_EQ(State(2), 'C');
  EXPECT_EQ(State(3), 'R');
  PollOutputQueue(server_);
  EXPECT_EQ(State(3), 'S');
  EXPECT_EQ(started_,
            std::vector<std::string>{
                "Pelmatic " + os::ProgramPath(fs::canonical(folder_.Native("pdf/a.pdf")).string()) +
                "|PRINT|P1|2"});
}

TEST_F(OutputServerTest, ReportRowsMustNameAReportAndThisDataFolder) {
  Add(1, PROCESS_VIEWER, ' ', "", 999);  // no such report
  Add(2, PROCESS_VIEWER, ' ', "", 10);
  OutputJob job{};
  ASSERT_EQ(TransferOquRecord(*server_.queue.table, 2, '<', job), 1);
  CopyText(job.OQU_DATAD, folder_.File("pdf").c_str());
  ASSERT_EQ(TransferOquRecord(*server_.queue.table, 2, '>', job), 1);
  PollOutputQueue(server_);
  PollOutputQueue(server_);
  EXPECT_EQ(State(1), 'E');
  EXPECT_EQ(State(2), 'E');
  EXPECT_TRUE(queued_.empty());
}

TEST_F(OutputServerTest, PostProcessingFilesStayInsideTheTwoFolders) {
  folder_.Write("xfer/r.txt", "first@@\nsecond\r\n");
  folder_.Write("outside.txt", "x");
  fs::create_directories(folder_.Native("pdf/sub"));
  struct Case {
    char post;
    std::string file;
    char state;
  } cases[] = {
      {'2', folder_.File("xfer/r.txt"), 'S'},
      {'1', folder_.File("outside.txt"), 'E'},
      {'1', folder_.File("pdf/../outside.txt"), 'E'},
      {'3', "../x", 'E'},
      {'3', folder_.File("pdf/sub"), 'E'},  // no regular file
      {'1', folder_.File("pdf/missing.pdf"), 'E'},
      {'9', folder_.File("outside.txt"), 'S'},  // no post-processing, nothing to check
  };
  int32_t id = 0;
  for (const Case& c : cases) Add(++id, PROCESS_EXISTING_FILE, c.post, c.file);
  for (int tick = 0; tick < 2 * id; ++tick) PollOutputQueue(server_);
  for (int32_t row = 1; row <= id; ++row)
    EXPECT_EQ(State(row), cases[row - 1].state) << cases[row - 1].file;
  EXPECT_EQ(transfers_,
            std::vector<std::string>{
                os::ProgramPath(fs::canonical(folder_.Native("xfer/r.txt")).string()) + " P1"});
  EXPECT_EQ(folder_.Read("xfer/r.txt"), "firstsecond\r\n");
  EXPECT_TRUE(started_.empty());
}

TEST_F(OutputServerTest, RowsLeftRunningFailAtTheFirstTake) {
  Add(1, PROCESS_VIEWER, ' ', "", 10);
  OutputJob job{};
  ASSERT_EQ(TransferOquRecord(*server_.queue.table, 1, '<', job), 1);
  job.OQU_STAT = JOB_RUNNING;
  ASSERT_EQ(TransferOquRecord(*server_.queue.table, 1, '>', job), 1);
  Add(2, PROCESS_NOTHING);
  EXPECT_EQ(TakeNextOquJob(server_), 0);
  EXPECT_EQ(State(1), 'E');
  EXPECT_EQ(State(2), 'S');
  EXPECT_TRUE(queued_.empty());
}

// Runs `hold` in a child process until the returned function is called.
template <typename Hold>
std::function<void()> HoldInChild(Hold hold) {
  int ready[2], release[2];
  EXPECT_EQ(pipe(ready), 0);
  EXPECT_EQ(pipe(release), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    const char byte = hold() ? 'y' : 'n';
    (void)!write(ready[1], &byte, 1);
    char wait = 0;
    (void)!read(release[0], &wait, 1);
    _exit(0);
  }
  char byte = 0;
  EXPECT_EQ(read(ready[0], &byte, 1), 1);
  EXPECT_EQ(byte, 'y');
  return [=] {
    (void)!write(release[1], "x", 1);
    EXPECT_EQ(waitpid(holder, nullptr, 0), holder);
  };
}

TEST_F(OutputServerTest, AnotherInstanceServingTheQueueIsLeftAloneAndALeftoverDiscarded) {
  Add(1, PROCESS_NOTHING);
  Add(2, PROCESS_NOTHING);
  ASSERT_EQ(TakeNextOquJob(server_), 0);  // 1 ends at once, 2 waits
  server_.queue = OutQueue{};
  const std::string folder = folder_.path();
  auto release = HoldInChild([folder] {
    static OutQueue other;  // held until the child ends
    return OutQueueInitDatabase(other, folder, false);
  });
  OutQueue second;
  EXPECT_FALSE(OutQueueInitDatabase(second, folder_.path(), false));
  EXPECT_TRUE(second.inUse);
  EXPECT_EQ(second.table, nullptr);
  release();
  // Once nobody serves it, what an earlier run left is discarded.
  OutQueue next;
  ASSERT_TRUE(OutQueueInitDatabase(next, folder_.path(), false));
  EXPECT_EQ(next.table->RecordCount(), 0);
  OutQueue standAlone;
  EXPECT_TRUE(OutQueueInitDatabase(standAlone, folder_.path(), true));
  EXPECT_TRUE(fs::exists(folder_.Native("OQUS.dbf")));
}

// A job writer (or any reader) that has the table open while the server
// starts keeps neither its row nor the server from running: the rows of
// the last run go, the waiting ones counted, and what comes next is served.
TEST_F(OutputServerTest, AJobWriterHoldingTheQueueAtTheStartIsNoOtherInstance) {
  Add(1, PROCESS_NOTHING);
  Add(2, PROCESS_VIEWER, ' ', "", 10);
  Add(3, PROCESS_NOTHING);
  server_.queue = OutQueue{};
  const std::string file = folder_.File("OQU.dbf");
  auto release = HoldInChild([file] {
    xbase::OpenOptions options;
    int result = 0;
    static std::unique_ptr<xbase::Table> table;
    table = xbase::Table::Open(file, options, &result);
    return table != nullptr;
  });
  OutputServerState server;
  server.links = server_.links;
  server.dataFolder = server_.dataFolder;
  ASSERT_TRUE(OutQueueInitDatabase(server.queue, folder_.path(), false));
  EXPECT_FALSE(server.queue.inUse);
  EXPECT_EQ(server.queue.discarded, 3);
  release();
  server_ = std::move(server);
  Add(4, PROCESS_NOTHING);
  EXPECT_EQ(PollOutputQueue(server_), 0);
  EXPECT_EQ(State(4), 'S');
  EXPECT_EQ(State(1), '?');  // gone
}

// The folder is the program's working and data folder.
void UseAsWorkingFolder(const support::TempFolder& folder) {
  UseSettingsStoreFile(folder.Native("settings.txt"));
  CopyText(WorkingFolder, folder.path().c_str());
  CopyText(DataFolder, folder.path().c_str());
  CopyText(IniFilePath, folder.File("QEVSkorix.INI").c_str());
}

// The thread itself: started for a working folder, it serves a row that a
// writer appends and signals, and stops when asked. Nothing is posted
// without a main window.
TEST(OutputServerThread, ServesASignalledRowAndStops) {
  support::TempFolder folder;
  UseAsWorkingFolder(folder);
  ASSERT_EQ(StartOutputServer(nullptr), 0);
  for (int i = 0; i < 200 && !fs::exists(folder.Native("OQU.cdx")); ++i) usleep(20000);
  xbase::OpenOptions options;
  int result = 0;
  auto table = xbase::Table::Open(folder.File("OQU.dbf"), options, &result);
  ASSERT_NE(table, nullptr);
  OutputJob job{};
  job.OQU_ID = 1;
  job.OQU_STAT = JOB_WAITING;
  job.OQU_OPROC = PROCESS_NOTHING;
  ASSERT_EQ(table->AppendBlank(), xbase::kOk);
  ASSERT_EQ(TransferOquRecord(*table, -1, '>', job), 1);
  ASSERT_EQ(WriteRegistryText("NewOquJob", "1"), 0);
  for (int i = 0; i < 300 && job.OQU_STAT != 'S'; ++i) {
    usleep(20000);
    ASSERT_EQ(TransferOquRecord(*table, 1, '<', job), 1);
  }
  EXPECT_EQ(job.OQU_STAT, 'S');
  EXPECT_EQ(StopOutputServer(), 0);
}

// Started while another instance serves the queue, the server says in the
// log why it does not run, and the program can show it.
TEST(OutputServerThread, SaysWhyItDoesNotRunWhileAnotherInstanceServes) {
  support::TempFolder folder;
  UseAsWorkingFolder(folder);
  OutQueue other;
  ASSERT_TRUE(OutQueueInitDatabase(other, folder.path(), false));
  std::string log;
  const LogDebugOutputHook old = SetLogDebugOutputHook([&log](const char* text) { log += text; });
  ASSERT_EQ(StartOutputServer(nullptr), 0);
  EXPECT_NE(OutputServerNotRunning().find("another instance of the program serves the queue"),
            std::string::npos);
  EXPECT_NE(log.find("OutputServer: not running in this instance"), std::string::npos) << log;
  EXPECT_EQ(StopOutputServer(), 0);
  // A job that waited when that instance ended is discarded, and counted.
  OutputJob job{};
  job.OQU_ID = 1;
  job.OQU_STAT = JOB_WAITING;
  ASSERT_EQ(other.table->AppendBlank(), xbase::kOk);
  ASSERT_EQ(TransferOquRecord(*other.table, -1, '>', job), 1);
  other = OutQueue{};
  ASSERT_EQ(StartOutputServer(nullptr), 0);
  EXPECT_EQ(OutputServerNotRunning(), "");
  EXPECT_NE(log.find("OutputServer: 1 jobs that waited when the program last ended were discarded"),
            std::string::npos)
      << log;
  EXPECT_EQ(StopOutputServer(), 0);
  SetLogDebugOutputHook(old);
}

// A lock file that cannot be opened is no other instance: the server says
// what failed and does not serve the queue without its lock.
TEST(OutputServerThread, SaysWhichLockFileCannotBeOpened) {
  support::TempFolder folder;
  UseAsWorkingFolder(folder);
  fs::create_directories(folder.Native("OQU.lck"));
  std::string log;
  const LogDebugOutputHook old = SetLogDebugOutputHook([&log](const char* text) { log += text; });
  ASSERT_EQ(StartOutputServer(nullptr), 0);
  EXPECT_EQ(OutputServerNotRunning(), "the queue's lock file cannot be opened: " +
                                          folder.File("OQU.lck") + ": Is a directory");
  EXPECT_EQ(log.find("OutQueue in Use!"), std::string::npos) << log;
  EXPECT_NE(log.find("OutputServer: not running: the queue's lock file cannot be opened"),
            std::string::npos)
      << log;
  EXPECT_EQ(StopOutputServer(), 0);
  SetLogDebugOutputHook(old);
}

TEST(OutQueueJoin, MarkedLinesJoinWhateverTheirLength) {
  support::TempFolder folder;
  const std::string longPart(400, 'a');
  struct Case {
    std::string text;
    std::string joined;
  } cases[] = {
      {"one@@\ntwo\nthree\n", "onetwo\r\nthree\r\n"},
      {"a@@\r\nb@@\r\nc", "abc\r\n"},
      {longPart + "@@\n" + longPart + "\n", longPart + longPart + "\r\n"},
      {"x@@ y\nz\n", "x@@z\r\n"},  // the mark anywhere joins; the last two characters go
      {"", ""},
  };
  for (const Case& c : cases) {
    folder.Write("f.txt", c.text);
    ASSERT_EQ(JoinContinuedLines(folder.File("f.txt")), 0);
    EXPECT_EQ(folder.Read("f.txt"), c.joined);
  }
  EXPECT_EQ(JoinContinuedLines(folder.File("none.txt")), -1);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Native()), {}), 1);
}

}  // namespace
}  // namespace skx::outputs
