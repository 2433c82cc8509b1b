#include "app/session/PictureDrop.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "game/art/ArtImport.h"
#include "game/rooms/PictureOrderButton.h"
#include "game/storage/CustomOrder.h"
#include "platform/storage/AppDataFolder.h"
#include "platform/storage/AtomicFile.h"

namespace app {

void dropPicture(engine::Engine& engine, std::span<std::byte> picture, std::string_view source) {
  const engine::DataFolder* folder = engine.services().get<engine::AppDataFolder>().folder();
  if (!folder) {
    engine.log().error(std::string(source) + ": no data folder to keep the order in");
    return;
  }
  if (game::placeCustomOrder(picture, source, *folder, engine.log())) {
    engine.log().info("Custom order placed: " + std::string(source));
    if (game::PictureOrderButton* button = game::PictureOrderButton::Inst.get()) button->ordered();
  }
}

void dropPicture(engine::Engine& engine, const std::filesystem::path& picture) {
  std::optional<std::vector<std::byte>> bytes = engine::readWholeFile(picture, game::kMaxPictureBytes, engine.log());
  if (bytes) {
    dropPicture(engine, *bytes, picture.string());
    return;
  }
  // Missing is no fault for the game's own files, but this is a picture the player named.
  if (std::error_code error; !std::filesystem::exists(picture, error)) {
    engine.log().error(picture.string() + ": no such file, so no order was placed");
  }
}

}  // namespace app
