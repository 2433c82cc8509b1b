#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>

namespace test {

// The user and group ids an unprivileged child takes: "nobody" on Debian.
constexpr uid_t kUnprivilegedUser = 65534;
constexpr gid_t kUnprivilegedGroup = 65534;

// Runs `body` as a user without privileges, for tests of what the system refuses to such a user
// (root writes a read-only file all the same). When the suite is not root it runs here; as root it
// runs in a child process that gives `folders` to the unprivileged user and drops to it first, and
// whatever fails in the child fails the test.
inline void runUnprivileged(std::initializer_list<std::filesystem::path> folders, const std::function<void()>& body) {
  if (geteuid() != 0) {
    body();
    return;
  }
  for (const std::filesystem::path& folder : folders) {
    ASSERT_EQ(chown(folder.c_str(), kUnprivilegedUser, kUnprivilegedGroup), 0) << folder;
  }
  std::fflush(stdout);
  const pid_t child = fork();
  ASSERT_GE(child, 0) << "cannot start the unprivileged child";
  if (child == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(kUnprivilegedGroup) != 0 || setuid(kUnprivilegedUser) != 0) {
      std::perror("cannot drop to the unprivileged user");
      _exit(3);
    }
    body();
    std::fflush(stdout);
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the unprivileged child ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged child failed (its failures are printed above)";
}

}  // namespace test
