// Runs a program on what looks like a nearly full disk: no file it writes may grow past the given
// size, so writes beyond it fail with EFBIG. The SIGXFSZ the system sends with them is ignored, as
// a full disk sends none. Usage: with_file_size_limit <bytes> <program> [arguments...]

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
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0 || signal(SIGXFSZ, SIG_IGN) == SIG_ERR) {
    std::perror("with_file_size_limit");
    return 2;
  }
  execv(argv[2], argv + 2);
  std::perror("with_file_size_limit: cannot start the program");
  return 127;
}
