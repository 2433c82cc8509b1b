#pragma once

#include "platform/backends/BackendGuard.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/TextStorage.h"

namespace engine {

// Text values by text key in one plain file, for a port with no lasting storage of its own yet:
// a line "<key>\t<value>" per value, so a key holding a tab or a newline and a value holding a
// newline are refused. Every value is read at construction; each write replaces the whole file
// through writeFileAtomically, so it is on disk when write() returns and a crash leaves the old
// file or the new one. Lines without a tab are skipped with one log line. A write that cannot be
// saved changes nothing, and the first of a run of them logs why. The log must outlive the storage.
class StubTextStorage final : public TextStorage {
 public:
  // Far more than the game's preferences take; a larger file is not read.
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  StubTextStorage(std::filesystem::path file, Log& log);

  std::vector<std::string> keys() const override;
  std::optional<std::string> read(std::string_view key) const override;
  bool write(std::string_view key, std::string_view value) override;

 private:
  using Values = std::map<std::string, std::string, std::less<>>;

  void load();
  // Replaces the file with `values`; false when it could not.
  bool save(const Values& values);

  std::filesystem::path file_;
  Log& log_;
  // What the file holds.
  Values values_;
  // Set while saves fail, so a run of them logs once.
  bool savesFailing_ = false;
};

}  // namespace engine
