/*
 * Turns a picture file into a custom order kept in the data folder. The folder is checked before
 * the picture is read, and the reader and the order code share the engine's log.
 */
#include "app/PictureDrop.h"

#include "game/art/ArtImport.h"
#include "game/storage/CustomOrder.h"
#include "platform/storage/AppDataFolder.h"
#include "platform/storage/AtomicFile.h"

namespace app {

void dropPicture(engine::Engine& engine, const std::filesystem::path& picture) {
  const engine::DataFolder* folder = engine.services().get<engine::AppDataFolder>().folder();
  if (!folder) {
    engine.log().error(picture.string() + ": no data folder to keep the order in");
    return;
  }
  // The size limit is passed to the reader, so it applies before any decoding.
  std::optional<std::vector<std::byte>> bytes = engine::readWholeFile(picture, game::kMaxPictureBytes, engine.log());
  if (!bytes) return;
  if (game::placeCustomOrder(*bytes, picture.string(), *folder, engine.log())) {
    engine.log().info("Custom order placed: " + picture.string());
  }
}

}  // namespace app
