/*
 * Thin wrappers over Linux scheduler calls, where id 0 names the caller; each setter turns the
 * kernel's refusal into false.
 */
#include "platform/os/process_priority.h"

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace skx::os {

bool SetProcessAffinity(uint64_t mask) {
  cpu_set_t set;
  CPU_ZERO(&set);
  for (int cpu = 0; cpu < 64; ++cpu) {
    if ((mask >> cpu) & 1u) CPU_SET(cpu, &set);
  }
  // Mask 5 sets processors 0 and 2; mask 0 leaves the set empty and ends here.
  if (CPU_COUNT(&set) == 0) return false;
  return sched_setaffinity(0, sizeof set, &set) == 0;
}

int NiceValueOfPriorityClass(int priority_number) {
  switch (priority_number) {
    case 1:
      return -20;
    case 2:
      return -10;
    case 3:
      return -5;
    case 5:
      return 5;
    case 6:
      return 19;
    default:
      return 0;
  }
}

bool SetProcessPriorityClass(int priority_number) {
  return setpriority(PRIO_PROCESS, 0, NiceValueOfPriorityClass(priority_number)) == 0;
}

int ProcessorCount() {
  cpu_set_t set;
  // The affinity mask comes first, so a process confined to two processors gets 2 even on a larger
  // machine.
  if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
  const long n = sysconf(_SC_NPROCESSORS_ONLN);
  return n > 0 ? static_cast<int>(n) : 1;
}

}  // namespace skx::os
