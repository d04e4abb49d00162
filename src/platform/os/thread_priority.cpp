#include "platform/os/thread_priority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace skx::os {

bool LowerCurrentThreadPriority() {
  // On Linux the nice value belongs to the thread: set it for our thread id.
  const auto thread = static_cast<id_t>(::syscall(SYS_gettid));
  errno = 0;
  const int now = ::getpriority(PRIO_PROCESS, thread);
  if (now == -1 && errno != 0) return false;
  const int lower = now + 2 > 19 ? 19 : now + 2;
  return ::setpriority(PRIO_PROCESS, thread, lower) == 0;
}

}  // namespace skx::os
