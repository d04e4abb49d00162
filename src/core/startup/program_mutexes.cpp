/*
 * Creates two named mutexes, each owned by a file-local pointer from its open call until
 * CloseProgramMutexes destroys both, the calc mutex first.
 */
#include "core/startup/program_mutexes.h"

#include <memory>

#include "platform/os/named_mutex.h"

namespace skx {
namespace {

std::unique_ptr<os::NamedMutex> g_logging;
std::unique_ptr<os::NamedMutex> g_calc;

}  // namespace

void OpenProgramMutexes() { g_logging = std::make_unique<os::NamedMutex>("LoggingMessageCMutex"); }

void OpenCalcMutex() { g_calc = std::make_unique<os::NamedMutex>("CalcBaseValueMutex"); }

void CloseProgramMutexes() {
  g_calc.reset();
  g_logging.reset();
}

}  // namespace skx
