// The output server: a thread of its own serves the output queue table once
// a second. It takes waiting rows one at a time ('A' -> 'R'), lets a report
// row run through the report queue, and ends each row 'S', 'E' or 'C' after
// its post-processing: the file handed to the live feed's file transfer
// (after joining continued lines, for '2') or to the print program
// "Pelmatic" ('3'). Job writers signal a new row through the settings-store
// value "NewOquJob".
//
// The thread touches nothing of the user-interface thread: what it asks of
// it (queue a report, queue a file transfer) it posts to the main window as
// a task, and the report's end comes back through a locked table of results.
// Whoever can write the working folder can queue jobs; the files a row names
// must therefore lie inside the PDF folder or the transfer source folder.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "outputs/output_queue/output_queue_table.h"

namespace skx::ui {
struct Window;
}

namespace skx::outputs {

// The command with which the server's tasks reach the main window.
inline constexpr int OUTPUT_SERVER_COMMAND = 2036;

// Row states beyond those of the report queue.
inline constexpr char ROW_FINISHED = 'S';

// What the server asks of the rest of the program.
struct OutputServerLinks {
  // Puts a report row's job into the report queue (on the user-interface thread).
  std::function<void(const OutputJob& job)> queueReport;
  // The result of the report queued for that row: 'R' until it has ended,
  // then 'N', 'C' or 'E'.
  std::function<char(int32_t rowId)> reportResult;
  // Queues the file transfer of the live feed (on the user-interface thread).
  std::function<void(const char* file, const char* text)> transferFile;
  // Starts a program without waiting for it; false when it cannot start.
  std::function<bool(const std::vector<std::string>& argv)> startProgram;
};

struct OutputServerState {
  OutQueue queue;
  std::string dataFolder;
  bool firstTake = true;
  bool busy = false;
  char lastResult = 0;  // the result seen for the last row that had one
  OutputJob current{};
  OutputServerLinks links;
};

// One take: the crash rule on the first call, then the running row, or the
// next waiting one ('A' -> 'R', ending 'S' at once for processing 1). 0, or
// -1 when no row waits or the table has no OQU_STAT tag.
int TakeNextOquJob(OutputServerState& server);

// One tick: the signal, then the running row's result and post-processing. 0.
int PollOutputQueue(OutputServerState& server);

// The file of a row's post-processing, when it is a regular file inside
// [Messages] PdfFilePath or [General] xferSourcePath: its resolved path.
// Empty, with the reason, otherwise.
std::string AllowedPostProcessingFile(const char* file, std::string* reason);

// Starts the thread for the working folder's queue; its tasks go to the
// main window. Called once at start-up. 0.
int StartOutputServer(ui::Window* mainWindow);
// Stops the thread and waits for it. 0.
int StopOutputServer();
// Why the server that StartOutputServer started does not serve the queue
// (another instance serves it; its table cannot be opened), as logged;
// empty while it serves it. User-interface thread.
const std::string& OutputServerNotRunning();

// Applies a task the thread posted (lParam of OUTPUT_SERVER_COMMAND) and
// frees it. User-interface thread.
void ApplyOutputServerTask(intptr_t task);

// The report queue ended the job with that number: its row learns the result.
// User-interface thread (the queue's feed).
void NoteReportJobEnded(int32_t jobNumber, char status);

}  // namespace skx::outputs
