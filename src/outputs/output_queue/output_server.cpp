/*
 * Works through the queue table one row at a time on a thread of its own. StartOutputServer
 * prepares the table and makes the first take on the calling thread; after that ServerLoop calls
 * PollOutputQueue once per tick, which takes rows, asks for their results and post-processes them.
 * Reports and file transfers belong to the user-interface thread, so they are posted to the window
 * as tasks and carried out by ApplyOutputServerTask. Report results come back through the map
 * reportResults, guarded by resultsLock. StopOutputServer ends and joins the thread before its
 * state is deleted.
 */
#include "outputs/output_queue/output_server.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/util/registry_text.h"
#include "core/util/text_copy.h"
#include "outputs/output_queue/continued_lines.h"
#include "outputs/report_defs/report_definitions.h"
#include "outputs/report_jobs/queue_feed.h"
#include "outputs/report_queue/report_queue.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "platform/ui/messaging.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"

namespace skx::outputs {

namespace {

constexpr const char* kSignalName = "NewOquJob";
constexpr int kTickMs = 1000;
// Values of OQU_OPOSTP that ask for work after the row's output is done. With any other value the
// row simply finishes.
constexpr char kPostTransfer = '1';
constexpr char kPostJoinAndTransfer = '2';
constexpr char kPostPrint = '3';

void Log(int severity, const char* format, const char* text = "") {
  LogMessage(0, LOG_GROUP_PROGRAM, severity, 0, format, text);
}

// What the thread hands to the user-interface thread.
struct OutputServerTask {
  // For QueueReport the job is the complete row. For TransferFile only OQU_OFILE and OQU_OPRTN are
  // filled.
  enum Kind { QueueReport, TransferFile } kind;
  OutputJob job;
};

// Results of the reports queued for rows, by row id: written on the
// user-interface thread when the report queue ends a job, read by the thread.
std::mutex resultsLock;
std::map<int32_t, char> reportResults;
// Report queue job number -> row id (user-interface thread only).
std::map<int32_t, int32_t> queuedRows;

// A row without an entry counts as running, so the poll keeps waiting until the user-interface
// thread has stored a result.
char ReportResultOfRow(int32_t rowId) {
  std::lock_guard<std::mutex> guard(resultsLock);
  auto it = reportResults.find(rowId);
  return it == reportResults.end() ? JOB_RUNNING : it->second;
}

void SetReportResult(int32_t rowId, char status) {
  std::lock_guard<std::mutex> guard(resultsLock);
  reportResults[rowId] = status;
}

// Reads the signal and sets it back to "0" in one exchange, so a signal raised right afterwards is
// kept for the next tick. A missing value counts as not raised.
bool SignalRaised() {
  const std::optional<std::string> before =
      UserSettingsStore().ExchangeString(PROGRAM_REGISTRY_KEY, kSignalName, "0");
  return before.has_value() && !before->empty() && (*before)[0] == '1';
}

bool Write(OutputServerState& server) {
  return server.queue.table != nullptr &&
         TransferOquRecord(*server.queue.table, server.current.OQU_ID, '>', server.current) == 1;
}

// A row left running by a program that ended without finishing it failed.
void FailRowsLeftRunning(xbase::Table& table) {
  table.SelectTag(-1);
  for (table.Top(); !table.Eof(); table.Skip(1)) {
    if (table.Deleted()) continue;
    OutputJob job{};
    if (TransferOquRecord(table, -1, '<', job) != 1 || job.OQU_STAT != JOB_RUNNING) continue;
    // Writing the row selects the tag OQU_ID and seeks, which would derail this walk. The record
    // number lets the loop restore its order and go on from the same row.
    const int32_t recno = table.RecNo();
    job.OQU_STAT = JOB_FAILED;
    (void)TransferOquRecord(table, -1, '>', job);
    table.SelectTag(-1);
    (void)table.Go(recno);
  }
}

// A report row names a report of this program and this program's data
// folder, or it does not run.
bool ReportRowAccepted(const OutputServerState& server, const OutputJob& job) {
  const ReportDefinition* report = ReportByIndex(job.OQU_RPID);
  if (report == nullptr || report->name[0] == '\0') {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "OutputServer: jobno %d names no report (%d)!",
               job.OQU_ID, job.OQU_RPID);
    return false;
  }
  // Both folders are resolved to real paths before they are compared, so links or different
  // spellings of one folder still match. A folder that does not exist cannot be resolved and the
  // row is refused.
  char wanted[PATH_MAX], given[PATH_MAX];
  const std::string own = os::NativePath(server.dataFolder);
  const std::string named = os::NativePath(os::ResolvePath(job.OQU_DATAD));
  if (realpath(own.c_str(), wanted) == nullptr || realpath(named.c_str(), given) == nullptr ||
      std::string(wanted) != given) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0,
               "OutputServer: jobno %d is for data folder %s, not this program's!", job.OQU_ID,
               job.OQU_DATAD);
    return false;
  }
  return true;
}

// Expects a path already resolved by realpath, since only the folder is resolved here. An empty
// setting admits nothing.
bool Inside(const std::string& path, const std::string& folderSetting) {
  if (folderSetting.empty()) return false;
  char folder[PATH_MAX];
  if (realpath(os::NativePath(os::ResolvePath(folderSetting)).c_str(), folder) == nullptr)
    return false;
  std::string prefix = folder;
  // The closing slash makes the match end at a folder name: "/data/pdf/" does not match
  // "/data/pdfold/a.pdf". The root folder already ends in one.
  if (prefix.back() != '/') prefix += '/';
  return path.compare(0, prefix.size(), prefix) == 0;
}

// The row's post-processing after its report or file is done: 'S', or 'E'
// when its file may not be used.
char PostProcess(OutputServerState& server) {
  OutputJob& job = server.current;
  const char post = job.OQU_OPOSTP;
  if (post != kPostTransfer && post != kPostJoinAndTransfer && post != kPostPrint)
    return ROW_FINISHED;
  std::string reason;
  // From here on the resolved path is used instead of the text in the row, so the checked file is
  // the one handed on.
  const std::string file = AllowedPostProcessingFile(job.OQU_OFILE, &reason);
  if (file.empty()) {
    if (reason == "missing")
      Log(LOG_NOTICE, "OutputServer: File could not be found %s! Transmission aborted.",
          job.OQU_OFILE);
    else
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "OutputServer: jobno %d: file %s %s!",
                 job.OQU_ID, job.OQU_OFILE, reason.c_str());
    return JOB_FAILED;
  }
  if (post == kPostPrint) {
    // For file "/out/a.pdf", OQU_OPRTN "P1" and 2 copies this gives "/out/a.pdf|PRINT|P1|2".
    char argument[512];
    std::snprintf(argument, sizeof argument, "%s|PRINT|%s|%d", file.c_str(), job.OQU_OPRTN,
                  job.OQU_ONCOP);
    Log(LOG_NOTICE, "Pelmatic %s", argument);
    // A failed start is only logged; the row still counts as finished.
    if (!server.links.startProgram({"Pelmatic", argument}))
      Log(LOG_NOTICE, "OutputServer: Pelmatic could not be started for %s!", file.c_str());
    return ROW_FINISHED;
  }
  // If the join fails, the file is unchanged and is still handed over as it is.
  if (post == kPostJoinAndTransfer && JoinContinuedLines(file) != 0)
    Log(LOG_NOTICE, "OutputServer: continued lines of %s could not be joined!", file.c_str());
  // This only posts a task, so ROW_FINISHED means handed over, not transferred.
  server.links.transferFile(file.c_str(), job.OQU_OPRTN);
  return ROW_FINISHED;
}

// Why the server of this instance does not run; empty while it does.
std::string& NotRunning() {
  // Made at first use and never deleted, so the reference handed out stays valid until the process
  // ends.
  static std::string* reason = new std::string;
  return *reason;
}

// The running thread, its state and the window its tasks go to.
struct ServerThread {
  std::thread thread;
  // Guards stop and pairs with wake. The queue state is not covered by it: the starting thread
  // uses that before the server thread exists, and the server thread uses it afterwards.
  std::mutex lock;
  std::condition_variable wake;
  bool stop = false;
  ui::Window* window = nullptr;
  OutputServerState state;
};
ServerThread* running = nullptr;

// Takes over the task. Once posted, it belongs to ApplyOutputServerTask, which deletes it; if it
// cannot be posted, it is deleted here.
void Post(ui::Window* window, OutputServerTask* task) {
  if (window == nullptr ||
      !ui::PostCommand(window, OUTPUT_SERVER_COMMAND, 0, reinterpret_cast<intptr_t>(task)))
    delete task;
}

// The table is made ready and the first take done before the thread starts,
// so the start-up's log lines keep their order; from then on only the
// thread touches the table.
bool PrepareServer(ServerThread* server, const std::string& folder, bool standAlone) {
  Log(LOG_NOTICE, "OutputServer: Begin start!");
  const bool ready = OutQueueInitDatabase(server->state.queue, folder, standAlone);
  const std::string name = os::JoinPath(folder, OutQueueName(standAlone));
  // A lock held elsewhere and a lock file that cannot be opened both make the preparation fail, so
  // they are told apart here before the general case.
  if (server->state.queue.inUse) {
    Log(LOG_NOTICE, "OutputServer: OutQueue in Use!");
    NotRunning() = "another instance of the program serves the queue " + name;
    Log(LOG_PROBLEM, "OutputServer: not running in this instance: %s", NotRunning().c_str());
    return false;
  }
  if (!server->state.queue.lockError.empty()) {
    NotRunning() = "the queue's lock file cannot be opened: " + server->state.queue.lockError;
    Log(LOG_PROBLEM, "OutputServer: not running: %s", NotRunning().c_str());
    return false;
  }
  if (!ready) {
    Log(LOG_PROBLEM, "OutputServer: DLL could not be initialized!");
    NotRunning() = "the queue table " + name + " cannot be opened or created";
    Log(LOG_PROBLEM, "OutputServer: not running: %s", NotRunning().c_str());
  }
  if (server->state.queue.discarded > 0)
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
               "OutputServer: %d jobs that waited when the program last ended were discarded",
               server->state.queue.discarded);
  // Makes the take below fail the rows still marked as running and reset the signal before it
  // looks for work.
  server->state.firstTake = true;
  Log(LOG_NOTICE, "OutputServer: Started!");
  TakeNextOquJob(server->state);
  return true;
}

void ServerLoop(ServerThread* server) {
  std::unique_lock<std::mutex> guard(server->lock);
  // The wait returns false when a tick passes without a stop, which leads to a poll, and true as
  // soon as stop is set, which ends the loop.
  while (!server->wake.wait_for(guard, std::chrono::milliseconds(kTickMs),
                                [server] { return server->stop; })) {
    // Released during the poll so that StopOutputServer can set stop without waiting for file
    // work. The poll under way is still completed.
    guard.unlock();
    PollOutputQueue(server->state);
    guard.lock();
  }
  // The table is closed on the thread that used it. The server lock stays held until the state is
  // deleted after the join.
  server->state.queue.table.reset();
  Log(LOG_NOTICE, "OutputServer: Ended!");
}

}  // namespace

// Returns the resolved path, or an empty string with the reason set. The checks run from the text
// of the path to the file itself, and the first one that fails decides.
std::string AllowedPostProcessingFile(const char* file, std::string* reason) {
  const std::string given = file;
  if (given.empty()) {
    *reason = "names no file";
    return "";
  }
  std::string native = os::NativePath(os::ResolvePath(given));
  // Goes through the path one part at a time, so "a/../b" is refused while a name such as "a..b"
  // passes.
  for (size_t start = 0; start <= native.size();) {
    size_t end = native.find('/', start);
    if (end == std::string::npos) end = native.size();
    if (native.compare(start, end - start, "..") == 0 && end - start == 2) {
      *reason = "leaves its folder";
      return "";
    }
    start = end + 1;
  }
  char real[PATH_MAX];
  struct stat info {};
  // Links are followed here, so the folder check below sees where the file really lies.
  // PostProcess compares the reason "missing" word for word to choose its log line, so the two
  // texts must stay the same.
  if (realpath(native.c_str(), real) == nullptr || stat(real, &info) != 0) {
    *reason = "missing";
    return "";
  }
  if (!S_ISREG(info.st_mode)) {
    *reason = "is no regular file";
    return "";
  }
  if (!Inside(real, os::IniReadPath(IniFilePath, "Messages", "PdfFilePath", "")) &&
      !Inside(real, os::IniReadPath(IniFilePath, "General", "xferSourcePath", ""))) {
    *reason = "lies outside the PDF and transfer folders";
    return "";
  }
  // The printer hand-off and the transfer take program text like every path.
  std::string refusal;
  const std::optional<std::string> held = os::ProgramPathOf(real, &refusal);
  if (!held) {
    *reason = "cannot be used: " + refusal;
    return "";
  }
  return *held;
}

// Loads the row to work on into server.current. It returns -1 when there is no table, no tag or no
// row that runs or waits, and 0 otherwise, even if the row has already finished or failed.
int TakeNextOquJob(OutputServerState& server) {
  if (server.queue.table == nullptr) return -1;
  xbase::Table& table = *server.queue.table;
  if (server.firstTake) {
    FailRowsLeftRunning(table);
    server.firstTake = false;
    (void)WriteRegistryText(kSignalName, "0");
  }
  if (table.SelectTag("OQU_STAT") != xbase::kOk) return -1;
  // A running row comes before any waiting one, which keeps the queue to one row at a time.
  if (table.Seek(std::string(1, JOB_RUNNING)) == xbase::kOk) {
    (void)TransferOquRecord(table, -1, '<', server.current);
    return 0;
  }
  if (table.SelectTag("OQU_STAT") != xbase::kOk ||
      table.Seek(std::string(1, JOB_WAITING)) != xbase::kOk)
    return -1;
  OutputJob& job = server.current;
  // The table is shared, so the row is checked again after reading; it may have changed since the
  // seek.
  if (TransferOquRecord(table, -1, '<', job) != 1 || job.OQU_STAT != JOB_WAITING) return 0;
  const ReportDefinition* report = ReportByIndex(job.OQU_RPID);
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0,
             "OutputServer: Add jobno %d in %s for %s report %s to %c %s", job.OQU_ID,
             job.OQU_DATAD, job.OQU_EXTDT, report != nullptr ? report->name : "",
             job.OQU_ODEST != 0 ? job.OQU_ODEST : ' ', job.OQU_OFILE);
  // The running state is written before the work starts. If the program ends midway, the next
  // start finds the row and marks it failed.
  job.OQU_STAT = JOB_RUNNING;
  (void)Write(server);
  // PROCESS_NOTHING ends at once and PROCESS_VIEWER needs a report queued. Rows of other kinds
  // stay running and are settled by PollOutputQueue.
  if (job.OQU_OPROC == PROCESS_NOTHING) {
    job.OQU_STAT = ROW_FINISHED;
  } else if (job.OQU_OPROC == PROCESS_VIEWER) {
    if (ReportRowAccepted(server, job))
      server.links.queueReport(job);
    else
      job.OQU_STAT = JOB_FAILED;
  }
  (void)Write(server);
  return 0;
}

int PollOutputQueue(OutputServerState& server) {
  if (server.queue.table == nullptr) return 0;
  const bool signalled = SignalRaised();
  if (server.busy) return 0;
  server.busy = true;
  // Without a running row the next waiting one is taken even without a
  // signal of its own: rows appended between two ticks share one signal.
  if (signalled || server.current.OQU_STAT != JOB_RUNNING) TakeNextOquJob(server);
  if (server.current.OQU_ID > 0 && server.current.OQU_STAT == JOB_RUNNING) {
    char result = server.lastResult;
    if (server.current.OQU_OPROC == PROCESS_VIEWER)
      result = server.links.reportResult(server.current.OQU_ID);
    else if (server.current.OQU_OPROC == PROCESS_EXISTING_FILE)
      result = JOB_DONE;
    server.lastResult = result;
    // JOB_RUNNING means there is no result yet, so the row is left for a later tick.
    if (result != JOB_RUNNING) {
      if (result == JOB_CANCELLED)
        server.current.OQU_STAT = JOB_CANCELLED;
      else if (result == JOB_DONE)
        server.current.OQU_STAT = PostProcess(server);
      else
        server.current.OQU_STAT = JOB_FAILED;
      (void)Write(server);
      // The next row is started in the same tick, but its result is first asked for in the next
      // one.
      TakeNextOquJob(server);
    }
  }
  server.busy = false;
  return 0;
}

const std::string& OutputServerNotRunning() { return NotRunning(); }

int StartOutputServer(ui::Window* mainWindow) {
  // Ends an earlier server first, so a restart never leaves two threads on the queue.
  StopOutputServer();
  NotRunning().clear();
  running = new ServerThread;
  running->window = mainWindow;
  running->state.dataFolder = DataFolder;
  OutputServerLinks& links = running->state.links;
  ui::Window* window = mainWindow;
  // The links must be set before PrepareServer, whose first take may already queue a report.
  links.queueReport = [window](const OutputJob& job) {
    Post(window, new OutputServerTask{OutputServerTask::QueueReport, job});
  };
  links.reportResult = ReportResultOfRow;
  links.transferFile = [window](const char* file, const char* text) {
    auto* task = new OutputServerTask{OutputServerTask::TransferFile, {}};
    CopyText(task->job.OQU_OFILE, file);
    CopyText(task->job.OQU_OPRTN, text);
    Post(window, task);
  };
  // True means only that the program was started; its exit code is not waited for.
  links.startProgram = [](const std::vector<std::string>& argv) {
    os::Process process;
    if (!process.Start(argv)) return false;
    process.Detach();
    return true;
  };
  SetReportJobEndedHook(NoteReportJobEnded);
  // On failure the object stays in place without a thread, and the result is still 0. The reason
  // is available from OutputServerNotRunning.
  if (!PrepareServer(running, WorkingFolder, IsStandAlone != 0)) return 0;
  try {
    running->thread = std::thread(ServerLoop, running);
  } catch (const std::system_error& error) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
               "OutputServer: could not start Thread! ErrCode:%d", error.code().value());
  }
  return 0;
}

int StopOutputServer() {
  if (running == nullptr) return 0;
  {
    // Setting stop under the lock keeps the loop from missing the wake-up between its check and
    // its wait.
    std::lock_guard<std::mutex> guard(running->lock);
    running->stop = true;
  }
  running->wake.notify_all();
  // There is nothing to join if the preparation failed or the thread could not be started. The
  // delete must follow the join because the thread works on this object.
  if (running->thread.joinable()) running->thread.join();
  delete running;
  running = nullptr;
  return 0;
}

void ApplyOutputServerTask(intptr_t lParam) {
  auto* task = reinterpret_cast<OutputServerTask*>(lParam);
  if (task == nullptr) return;
  if (task->kind == OutputServerTask::TransferFile) {
    block::HandOverFileTransfer(task->job.OQU_OPRTN, task->job.OQU_OFILE);
  } else {
    const int32_t rowId = task->job.OQU_ID;
    // Whether the report queue took the job is seen from its count before and after. If the count
    // did not grow, the row is failed at once so that the poll does not wait for it forever.
    const int before = QueuedJobCount();
    StagedJob() = task->job;
    StagedJob().OQU_STAT = 0;
    (void)QueueOutputJob();
    if (QueuedJobCount() > before)
      queuedRows[LastJobNumber()] = rowId;
    else
      SetReportResult(rowId, JOB_FAILED);  // the report queue is full
  }
  delete task;
}

void NoteReportJobEnded(int32_t jobNumber, char status) {
  // If row 12 was queued as report job 5, the end of job 5 stores its status under 12, where the
  // next poll finds it. Jobs that did not come from this queue have no entry and are ignored.
  auto it = queuedRows.find(jobNumber);
  if (it == queuedRows.end()) return;
  SetReportResult(it->second, status);
  queuedRows.erase(it);
}

}  // namespace skx::outputs
