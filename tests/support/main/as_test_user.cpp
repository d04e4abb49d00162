// as-test-user PROGRAM [ARGUMENTS...]: runs the program as a user of its own
// (support/test_user.h) and ends with its exit code; the user's folders go
// once it has ended.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "support/test_user.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: as-test-user PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  skx::support::TestUser user;
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    std::fprintf(stderr, "as-test-user: cannot run %s: %s\n", argv[1], std::strerror(errno));
    _exit(127);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return 127;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
