#include "platform/storage/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace engine {

FileLock FileLock::acquire(const std::filesystem::path& file) {
  // Not blocking and not following a link: whatever lies in the lock file's place is no reason to hang.
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0666);
  // A lock file an earlier run made in a folder that is read-only now still locks when read-only.
  if (descriptor < 0) descriptor = ::open(file.c_str(), O_RDONLY | kFlags);
  if (descriptor < 0) return FileLock(-1, State::Unavailable);
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return FileLock(-1, State::Unavailable);
  }
  if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return FileLock(descriptor, State::Held);
  const State state = errno == EWOULDBLOCK ? State::HeldByAnother : State::Unavailable;
  ::close(descriptor);
  return FileLock(-1, state);
}

FileLock::FileLock(FileLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), state_(other.state_) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = std::exchange(other.descriptor_, -1);
    state_ = other.state_;
  }
  return *this;
}

FileLock::~FileLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace engine
