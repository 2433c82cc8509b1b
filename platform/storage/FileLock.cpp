#include "platform/storage/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/storage/FileKind.h"

namespace engine {

FileLock FileLock::acquire(const std::filesystem::path& file) {
  // Whatever else lies in the lock file's place is no lock: it is not opened, so it cannot hang us.
  if (const std::optional<std::string_view> kind = nonRegularKind(file)) {
    return FileLock(file, -1, State::NotAFile, *kind);
  }
  // Not blocking and not following a link, should one appear there after the check above.
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0666);
  // A lock file an earlier run made in a folder that is read-only now still locks when read-only.
  if (descriptor < 0) descriptor = ::open(file.c_str(), O_RDONLY | kFlags);
  if (descriptor < 0) {
    if (errno == ELOOP) return FileLock(file, -1, State::NotAFile, "a symbolic link");
    return FileLock(file, -1, State::Unavailable);
  }
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return FileLock(file, -1, State::NotAFile, "not a regular file");
  }
  if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return FileLock(file, descriptor, State::Held);
  const State state = errno == EWOULDBLOCK ? State::HeldByAnother : State::Unavailable;
  ::close(descriptor);
  return FileLock(file, -1, state);
}

bool FileLock::renew() {
  if (state_ != State::Held) return false;
  struct stat held {};
  struct stat there {};
  if (::lstat(file_.c_str(), &there) != 0) {
    if (errno != ENOENT) return true;
    // Removed, or its folder was: made and locked again, unless another process was quicker.
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    *this = acquire(file_);
    return state_ == State::Held;
  }
  if (::fstat(descriptor_, &held) == 0 && held.st_dev == there.st_dev && held.st_ino == there.st_ino) return true;
  // Another file in its place was made by another process, which may have written beside it since,
  // whether or not it still holds it.
  *this = FileLock(file_, -1, State::HeldByAnother);
  return false;
}

FileLock::FileLock(FileLock&& other) noexcept
    : file_(std::move(other.file_)),
      descriptor_(std::exchange(other.descriptor_, -1)),
      state_(other.state_),
      kind_(other.kind_) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) ::close(descriptor_);
    file_ = std::move(other.file_);
    descriptor_ = std::exchange(other.descriptor_, -1);
    state_ = other.state_;
    kind_ = other.kind_;
  }
  return *this;
}

FileLock::~FileLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace engine
