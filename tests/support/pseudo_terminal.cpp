/*
 * Opens the master side of a pseudo-terminal, unlocks the other side and keeps its path; the
 * destructor closes the master.
 */
#include "support/pseudo_terminal.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace skx::support {

PseudoTerminal::PseudoTerminal() {
  fd = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (fd >= 0 && ::grantpt(fd) == 0 && ::unlockpt(fd) == 0) path = ::ptsname(fd);
}

PseudoTerminal::~PseudoTerminal() {
  if (fd >= 0) ::close(fd);
}

}  // namespace skx::support
