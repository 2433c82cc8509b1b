// The save file reader over arbitrary bytes: the decoder on the bytes as they are, then on the
// bytes with their checksum made right (so mutations reach the record past it), both straight and
// as the Data.dat that SaveSystem reads from the data folder.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "FuzzFolder.h"
#include "game/storage/GameDataFormat.h"
#include "game/storage/SaveSystem.h"
#include "platform/engine/Engine.h"
#include "platform/storage/AppDataFolder.h"

namespace {

engine::Engine& engineWithDataFolder() {
  static engine::Engine* const instance = [] {
    auto* made = new engine::Engine;  // lives for the whole run, like the game's
    made->services().provide(
        std::make_unique<engine::AppDataFolder>(engine::DataFolder::open(fuzz::fuzzFolder(), "beadshop", made->log())));
    fuzz::require(made->services().get<engine::AppDataFolder>().folder() != nullptr, "the data folder opens");
    return made;
  }();
  return *instance;
}

// `bytes` with the checksum field set to the checksum of the body after the header.
std::vector<std::uint8_t> withRightChecksum(std::span<const std::uint8_t> bytes) {
  namespace format = game::game_data_format;
  std::vector<std::uint8_t> fixed(bytes.begin(), bytes.end());
  if (fixed.size() < format::kHeaderBytes) return fixed;
  const std::uint32_t crc = format::checksum(std::as_bytes(std::span(fixed).subspan(format::kHeaderBytes)));
  const std::size_t field = format::kTag.size() + sizeof(std::uint32_t);  // after the tag and the version
  for (std::size_t i = 0; i < sizeof(crc); ++i) fixed[field + i] = static_cast<std::uint8_t>(crc >> (8 * i));
  return fixed;
}

void readBothWays(std::span<const std::uint8_t> input) {
  namespace format = game::game_data_format;
  const std::span<const std::byte> bytes = std::as_bytes(input);
  const format::Decoded decoded = format::decode(bytes);
  fuzz::require(decoded.records.has_value() == decoded.fault.empty(), "records or a fault, never both or neither");
  // The older one-record versions are only read; the current one is read only from what it writes.
  if (decoded.records && input.size() >= format::kHeaderBytes && input[format::kTag.size()] == format::kVersion) {
    const std::vector<std::byte> again = format::encode(*decoded.records);
    fuzz::require(std::equal(again.begin(), again.end(), bytes.begin(), bytes.end()),
                  "records are read only from the bytes their own writer makes");
  }

  engine::Engine& engine = engineWithDataFolder();
  engine.log().clear();
  fuzz::writeBytes(fuzz::fuzzFolder() / "Data.dat", input);
  const std::optional<std::vector<game::GameData>> loaded = game::SaveSystem::GetData(engine.services());
  fuzz::require(loaded == decoded.records, "the save system loads what the decoder reads");
  fuzz::require(engine.log().lines().size() == (loaded ? 0u : 1u), "a refused file logs one line, a good one none");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  readBothWays(input);
  readBothWays(withRightChecksum(input));
  return 0;
}
