#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace test {

// A program started with its stdout on a pipe, read line by line; stderr stays the test's unless
// `withStderr` puts it on the same pipe. The destructor kills and reaps it if it still runs.
// A copy of the test's own process running one function can take the program's place.
class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& args, bool withStderr = false) {
    int fds[2];
    if (args.empty() || pipe2(fds, O_CLOEXEC) != 0) return;
    output_ = fds[0];
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    if (withStderr) posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
  }
  // Runs `child` in a copy of this process instead of a program, its stdout on the pipe as a
  // program's; the copy exits with what `child` returns, without running the test's exit handlers.
  // The copy has only the thread that made it, so `child` must not wait on the test's other threads.
  explicit ChildProcess(const std::function<int()>& child) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    output_ = fds[0];
    // Whatever the test has printed but not yet written would be written again by the copy.
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], STDOUT_FILENO);
      const int code = child();
      std::fflush(stdout);
      _exit(code);
    }
    close(fds[1]);
  }
  ~ChildProcess() {
    if (pid_ > 0) killAndWait();
    if (output_ >= 0) close(output_);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  // Sends `signal` and goes on (SIGSTOP and SIGCONT hold a child still while a test changes its files).
  void signal(int signal) const { kill(pid_, signal); }

  // Reads until `lines` whole lines arrived in all; false when the output ends or the deadline passes first.
  bool readLines(std::size_t lines, std::chrono::steady_clock::time_point deadline) {
    while (static_cast<std::size_t>(std::count(text_.begin(), text_.end(), '\n')) < lines) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd ready{output_, POLLIN, 0};
      if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
      if (!readSome()) return false;
    }
    return true;
  }

  // Sends SIGKILL (a child that already ended is only reaped) and returns the wait status.
  int killAndWait() {
    kill(pid_, SIGKILL);
    int status = 0;
    if (waitpid(pid_, &status, 0) <= 0) status = -1;
    pid_ = -1;
    return status;
  }

  // Sends `signal`, reads the output until the program closes it, and returns the wait status. A
  // program still running at `deadline` is killed with SIGKILL.
  int signalAndWait(int signal, std::chrono::steady_clock::time_point deadline) {
    kill(pid_, signal);
    return waitForEnd(deadline);
  }

  // Reads the output until the program ends and returns the wait status, as signalAndWait.
  int waitForEnd(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      pollfd ready{output_, POLLIN, 0};
      if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return killAndWait();
      if (!readSome()) break;
    }
    int status = 0;
    if (waitpid(pid_, &status, 0) <= 0) status = -1;
    pid_ = -1;
    return status;
  }

  // What was read of the output so far.
  const std::string& printed() const { return text_; }

  // Every whole line printed, after reading what is left in the pipe; call once the child has ended.
  std::vector<std::string> wholeLines() {
    while (readSome()) {
    }
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = text_.find('\n', start)) != std::string::npos; start = end + 1) {
      lines.push_back(text_.substr(start, end - start));
    }
    return lines;
  }

 private:
  bool readSome() {
    char buffer[4096];
    const ssize_t got = read(output_, buffer, sizeof buffer);
    if (got <= 0) return false;
    text_.append(buffer, static_cast<std::size_t>(got));
    return true;
  }

  pid_t pid_ = -1;
  int output_ = -1;
  std::string text_;
};

// The exit code when `status` (from waitpid) says the process exited, else -1.
inline int exitCodeOf(int status) { return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

// True when `status` (from waitpid) says SIGKILL ended the process.
inline bool killedBySigkill(int status) { return status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }

}  // namespace test
