#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// Brings a font file to where Font::load can read it. A file on a disk is there already; a page
// first fetches a file of its site. The default takes every name as a path on the disk.
class FontFiles {
 public:
  // The path to read, or nothing when the file could not be had (after one log line naming it).
  using Arrived = std::function<void(std::optional<std::filesystem::path>)>;

  static std::unique_ptr<FontFiles> createDefault() { return std::make_unique<FontFiles>(); }

  virtual ~FontFiles() = default;
  // Calls `arrived` once, at once or from a later turn of the frame loop.
  virtual void fetch(const std::string& name, const Arrived& arrived) { arrived(std::filesystem::path(name)); }
};

}  // namespace engine
