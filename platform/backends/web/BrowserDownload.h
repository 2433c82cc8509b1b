#pragma once

#include "platform/backends/BackendGuard.h"
#include "platform/storage/FileOffer.h"

namespace engine {

// Offers a file as the browser's download: the bytes become a Blob that a link with the file's
// name saves, where the browser keeps its downloads; where it went is that name.
class BrowserDownload : public FileOffer {
 public:
  Kind kind() const override { return Kind::Download; }
  std::optional<std::string> offer(std::string_view name, std::span<const std::byte> bytes, Log& log) override;
};

}  // namespace engine
