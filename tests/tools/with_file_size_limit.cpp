// Runs a program under a file-size limit (`ulimit -f`): no file it writes may grow past the given
// size, so writes beyond it fail with EFBIG, and the system sends SIGXFSZ with them. The signal
// keeps its default action, which ends the program unless it ignores the signal itself.
// Usage: with_file_size_limit <bytes> <program> [arguments...]

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: with_file_size_limit <bytes> <program> [arguments...]\n");
    return 2;
  }
  // A program whose test died must not keep running.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const rlim_t bytes = std::strtoull(argv[1], nullptr, 10);
  const rlimit limit{bytes, bytes};
  // Set, not inherited: whoever started this may have ignored it.
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0 || signal(SIGXFSZ, SIG_DFL) == SIG_ERR) {
    std::perror("with_file_size_limit");
    return 2;
  }
  execv(argv[2], argv + 2);
  std::perror("with_file_size_limit: cannot start the program");
  return 127;
}
