#include "app/session/PictureDrop.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "game/art/ArtImport.h"
#include "game/rooms/PictureOrderButton.h"
#include "game/storage/CustomOrder.h"
#include "game/text/Strings.h"
#include "game/ui/NoticeLine.h"
#include "platform/storage/AppDataFolder.h"
#include "platform/storage/AtomicFile.h"

namespace app {

namespace {

// The player gave the picture, so the screen says in one line why it was not taken.
void tellWhyNot(game::TranslatedText::Compose reason) {
  if (game::NoticeLine* notice = game::NoticeLine::Inst.get()) {
    notice->Show([reason = std::move(reason)](const game::Strings& strings) {
      return strings.format("picture_refused", {reason(strings)});
    });
  }
}

// A reason of the game's own, by its text key.
game::TranslatedText::Compose reason(std::string_view key) {
  return [key](const game::Strings& strings) { return std::string(strings.text(key)); };
}

}  // namespace

void dropPicture(engine::Engine& engine, std::span<std::byte> picture, std::string_view source) {
  const engine::DataFolder* folder = engine.services().get<engine::AppDataFolder>().folder();
  if (!folder) {
    engine.log().error(std::string(source) + ": no data folder to keep the order in");
    tellWhyNot(reason("picture_nowhere"));
    return;
  }
  std::string fault = game::placeCustomOrder(picture, source, *folder, engine.log());
  if (!fault.empty()) {
    // The importer's reasons are its log lines, which stay English; a copy each time the line is
    // composed again, as it is at a change of language.
    tellWhyNot([fault = std::move(fault)](const game::Strings&) { return std::string(fault); });
    return;
  }
  engine.log().info("Custom order placed: " + std::string(source));
  if (game::PictureOrderButton* button = game::PictureOrderButton::Inst.get()) button->ordered();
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
    tellWhyNot(reason("picture_missing"));
  } else {
    tellWhyNot(reason("picture_unreadable"));
  }
}

}  // namespace app
