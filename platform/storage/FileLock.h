#pragma once

#include <filesystem>

namespace engine {

// An advisory lock on one file, held from acquire() for as long as this object lives. The system
// drops it when the process ends, however it ends (a kill included), so a lock never goes stale.
class FileLock {
 public:
  enum class State {
    Held,
    // Another process holds it.
    HeldByAnother,
    // The lock file cannot be made or locked (a read-only folder): nobody holds it.
    Unavailable,
  };

  // Creates `file` when missing and tries to lock it without waiting.
  static FileLock acquire(const std::filesystem::path& file);
  // Holds nothing: State::Unavailable.
  FileLock() = default;

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

  State state() const { return state_; }

 private:
  FileLock(int descriptor, State state) : descriptor_(descriptor), state_(state) {}

  int descriptor_ = -1;
  State state_ = State::Unavailable;
};

}  // namespace engine
