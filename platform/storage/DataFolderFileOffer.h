#pragma once

#include "platform/storage/DataFolder.h"
#include "platform/storage/FileOffer.h"

namespace engine {

// Offers a file by writing it whole into the data folder, replacing one of the same name; where
// it went is the file's full path.
class DataFolderFileOffer : public FileOffer {
 public:
  explicit DataFolderFileOffer(DataFolder folder) : folder_(std::move(folder)) {}

  Kind kind() const override { return Kind::Folder; }
  std::optional<std::string> offer(std::string_view name, std::span<const std::byte> bytes, Log& log) override;

 private:
  DataFolder folder_;
};

}  // namespace engine
