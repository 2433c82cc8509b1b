#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Log.h"

namespace engine {

// The host's way to hand the player a file the game made for them (a printable pattern): the
// desktop keeps it in the data folder, the page downloads it. Hosts without one provide none.
class FileOffer {
 public:
  // Where the player finds what was handed over: in a folder, at the path offer() gives, or among
  // the browser's downloads, under the file name it gives.
  enum class Kind { Folder, Download };

  virtual ~FileOffer() = default;

  virtual Kind kind() const = 0;

  // Hands over `bytes` as the file `name` (a plain file name). Returns where it went, for the
  // player to find it, or nothing, with one log line naming the file and the fault.
  virtual std::optional<std::string> offer(std::string_view name, std::span<const std::byte> bytes, Log& log) = 0;
};

}  // namespace engine
