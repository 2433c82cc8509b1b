#pragma once

#include "platform/backends/BackendGuard.h"
#include "platform/storage/FileOffer.h"

namespace engine {

// Offers a file as the browser's download: the bytes become a Blob that a link with the file's
// name saves, where the browser keeps its downloads.
class BrowserDownload : public FileOffer {
 public:
  static constexpr const char* kWhere = "your downloads as ";

  std::optional<std::string> offer(std::string_view name, std::span<const std::byte> bytes, Log& log) override;
};

}  // namespace engine
