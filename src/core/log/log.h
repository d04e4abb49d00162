// The program's one log routine, for diagnostics and for the operator's error
// and warning boxes. Callable from any thread.
#pragma once

#include <string>
#include <vector>

namespace skx {

// Severities, the third argument of LogMessage.
inline constexpr int LOG_ALERT = 1;    // box "ERROR", file, window
inline constexpr int LOG_ERROR = 2;    // box "ERROR", file, window
inline constexpr int LOG_PROBLEM = 3;  // file, window
inline constexpr int LOG_WARNING = 4;  // box "Warning", file, window
inline constexpr int LOG_NOTICE = 5;   // file, window
inline constexpr int LOG_INFO = 6;     // file only
inline constexpr int LOG_DEBUG = 7;    // debugger output only

// Message groups, the second argument; they change nothing in what is written.
inline constexpr int LOG_GROUP_PROGRAM = 1;
inline constexpr int LOG_GROUP_WINDOW = 2;
inline constexpr int LOG_GROUP_CHANNEL = 4;

inline constexpr int LOG_SLOT_COUNT = 10;
inline constexpr int LOG_FILE_NAME_SIZE = 260;  // 259 characters
inline constexpr int LOG_TEXT_SIZE = 20000;     // a longer message is cut

// Stores the file name of a slot (0..9; others are ignored). The first call
// also creates the log window. Only slot 0 is ever written.
void SetLogFile(int slot, const char* fileName);

// Formats the message and, by its severity, sends it to the debugger output,
// shows a box (blocking the calling thread until it is closed), appends
// "yyyy.mm.dd hh:mm:ss.mmm NNNN text \n" to slot 0's file and adds the text to
// the log window. reserved is always 0. Never reports a failure.
void LogMessage(int slot, int group, int severity, int reserved, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

// As LogMessage of slot 0 for each text, in order, but never with a box:
// the lines are appended to the file in one write and added to the log
// window at once, so that a list of thousands costs about what one line does.
void LogLines(int severity, const std::vector<std::string>& texts);

}  // namespace skx
