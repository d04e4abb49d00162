/*
 * Holds the log's mutex in a file-level pointer, leaves the calculation's to the scoring code, and
 * closes the two in reverse order of opening.
 */
#include "program/startup/program_mutexes.h"

#include <memory>

#include "platform/os/named_mutex.h"
#include "scoring/calc/base_values_loop.h"

namespace skx {
namespace {

std::unique_ptr<os::NamedMutex> g_logging;

}  // namespace

void OpenProgramMutexes() { g_logging = std::make_unique<os::NamedMutex>("LoggingMessageCMutex"); }

void OpenCalcMutex() { scoring::CreateCalcBaseValueMutex(); }

void CloseProgramMutexes() {
  scoring::CloseCalcBaseValueMutex();
  g_logging.reset();
}

}  // namespace skx
