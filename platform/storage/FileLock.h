#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// An advisory lock on one file, held from acquire() for as long as this object lives. The system
// drops it when the process ends, however it ends (a kill included), so a lock never goes stale.
class FileLock {
 public:
  enum class State {
    Held,
    // Another process holds it.
    HeldByAnother,
    // Something other than a regular file is in the lock file's place (a FIFO, a device, a link, a
    // folder): it is never opened, so nobody can hold it.
    NotAFile,
    // The lock file cannot be made or locked (a read-only folder): nobody holds it.
    Unavailable,
  };

  // Creates `file` (not its folder) when missing and tries to lock it without waiting.
  static FileLock acquire(const std::filesystem::path& file);
  // Holds nothing: State::Unavailable.
  FileLock() = default;

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  State state() const { return state_; }
  const std::filesystem::path& file() const { return file_; }
  // What is in the lock file's place when the state is NotAFile ("a FIFO", ...).
  std::string_view kind() const { return kind_; }

  // For a held lock whose file may have been removed (its folder too) or replaced meanwhile: true
  // while the file at the path is still the one locked, or once a file made again there (with its
  // folder) is locked again. False, with the lock no longer held, when another file was put in its
  // place (another process took it over, whether or not it still holds it) or a file made again
  // cannot be locked. False for a lock that is not held. One status call of each file while nothing
  // changed.
  bool renew();

 private:
  FileLock(std::filesystem::path file, int descriptor, State state, std::string_view kind = {})
      : file_(std::move(file)), descriptor_(descriptor), state_(state), kind_(kind) {}

  std::filesystem::path file_;
  int descriptor_ = -1;
  State state_ = State::Unavailable;
  std::string_view kind_;
};

}  // namespace engine
