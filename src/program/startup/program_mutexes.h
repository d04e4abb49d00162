// The two named mutexes that live for the whole run: the log's
// "LoggingMessageCMutex" and the base-value calculation's "CalcBaseValueMutex".
#pragma once

namespace skx {

// Holds the log's mutex open from the first step of the start.
void OpenProgramMutexes();
// The calculation's mutex, opened once the log is ready.
void OpenCalcMutex();
// Closes both (shutdown, or the end after an upgrade).
void CloseProgramMutexes();

}  // namespace skx
