// The browser entry point: builds the game while the saved files are read back, loads its scene
// from them, then runs it once per animation frame.
// The page reads its progress through the few functions exported at the end.
#include <emscripten.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/session/PictureDrop.h"
#include "app/session/WalkSteering.h"
#include "app/web/FrameStats.h"
#include "app/web/WebGame.h"
#include "game/flow/GameManager.h"
#include "game/flow/SettingsCard.h"
#include "game/level/DesignManager.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/level/PlayerController.h"
#include "game/movement/PlayerJoystickControll.h"
#include "game/rooms/StartingRoomManager.h"
#include "game/rooms/StoreManager.h"
#include "game/storage/PreferenceKeys.h"
#include "game/storage/Settings.h"
#include "platform/backends/gl/GlRenderer.h"
#include "platform/backends/web/PersistentFolder.h"
#include "platform/core/RealTimePacer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/RectBox.h"

namespace {

constexpr const char* kCanvas = "#canvas";

// The page scripts below are JavaScript, which the C++ layout would break.
// clang-format off
// The value of `name` in the page's query string, freed by the caller; null when absent.
EM_JS(char*, queryValue, (const char* name), {
  var value = new URLSearchParams(window.location.search).get(UTF8ToString(name));
  if (value === null) return 0;
  var size = lengthBytesUTF8(value) + 1;
  var copy = _malloc(size);
  stringToUTF8(value, copy, size);
  return copy;
});

// A step of the start-up on the page's timeline, which web/measure reads.
EM_JS(void, markStartUp, (const char* step), {
  performance.mark(UTF8ToString(step));
});

EM_JS(void, announceFirstFrame, (), {
  if (Module.onFirstFrame) Module.onFirstFrame();
});

// The page tells the player in words; the log line is for developers.
EM_JS(void, announceCannotDraw, (), {
  if (Module.onCannotDraw) Module.onCannotDraw();
});
// clang-format on

struct Page {
  // Made as the module starts, while the saved files are read back: the canvas with its shaders
  // compiling, then, from the first animation frame on (the files' reading goes on between
  // frames), the game but its scene, in `starting`. That becomes `game` once the scene is loaded
  // from those files: the page's calls reach only `game`, and nothing is written before.
  std::unique_ptr<engine::WebCanvas> canvas;
  std::optional<engine::GlRenderer::StartedShaders> shaders;
  std::unique_ptr<app::WebGame> starting;
  std::unique_ptr<app::WebGame> game;
  app::FrameStats stats;
  // Animation frames come at the display's rate; the game runs at its target rate.
  engine::RealTimePacer pacer;
  double lastFrameMs = 0.0;
  bool startUpFinished = false;
};
Page page;

// "?level=N" starts at level N, as --level does on the desktop.
app::AppOptions pageOptions() {
  app::AppOptions options;
  options.log = true;
  options.soundsLater = true;
  options.sceneLater = true;
  if (char* text = queryValue("level")) {
    const std::string_view value(text);
    int level = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), level);
    if (error == std::errc() && end == value.data() + value.size() && level >= 0) {
      options.level = level;
    } else {
      std::cerr << "error: page address: level '" << value << "' is not a level number; starting where the save says\n";
    }
    std::free(text);
  }
  return options;
}

void startGame() {
  page.starting->loadScene();
  page.game = std::move(page.starting);
  if (engine::PersistentFolder::state() == engine::PersistentFolder::State::Failed) {
    page.game->engine().log().error(
        fmt::format("{}: the saved files could not be read back; this visit keeps "
                    "its files until the page closes",
                    app::kWebDataFolder));
  }
}

void prepareGame() {
  page.starting = std::make_unique<app::WebGame>(pageOptions(), std::move(page.canvas), std::move(*page.shaders));
  page.shaders.reset();
  markStartUp("beadshop-game-prepared");
  if (!page.starting->drawing()) announceCannotDraw();
}

void frame() {
  if (!page.game) {
    if (!page.starting) {
      prepareGame();
      return;
    }
    if (engine::PersistentFolder::state() == engine::PersistentFolder::State::Loading) return;
    markStartUp("beadshop-folder-read");
    startGame();
    markStartUp("beadshop-game-built");
  }
  // The browser showed the first frame when its callback returned; what it went without is made now.
  if (page.stats.frames() == 1 && !page.startUpFinished) {
    page.game->finishStartUp();
    page.startUpFinished = true;
    return;
  }
  const double startMs = emscripten_get_now();
  const std::optional<float> seconds =
      page.pacer.tick(startMs / 1000.0, page.game->engine().application().targetFrameRate());
  if (!seconds) return;
  const double intervalMs = page.lastFrameMs > 0.0 ? startMs - page.lastFrameMs : 0.0;
  page.lastFrameMs = startMs;
  page.game->frame(*seconds);
  page.stats.add(intervalMs, emscripten_get_now() - startMs);
  if (page.stats.frames() == 1) announceFirstFrame();
}

const engine::PreferenceStore* preferences() {
  return page.game ? &page.game->engine().services().get<engine::PreferenceStore>() : nullptr;
}

// Whether the push stops once the character is at the target (a machine, a pad) or walks on over it
// (a tile, painted on the way).
enum class AtTarget { Stop, WalkOn };

// The stick push that walks the character to `target`.
engine::Vec2 pushToward(engine::Vec3 target, AtTarget atTarget) {
  const game::PlayerController* player = game::PlayerController::Inst.get();
  if (!player) return {};
  engine::Vec3 toTarget = target - player->transform().position();
  toTarget.y = 0.0f;
  if (atTarget == AtTarget::Stop && glm::length(toTarget) <= app::kArrivalDistance) return {};
  const game::PlayerJoystickControll* control = game::PlayerJoystickControll::me.get();
  return app::stickToward(toTarget, control ? control->stableForward.get() : nullptr);
}

// The stick push that walks the character to machine `index`, or zero when there is none.
engine::Vec2 pushTowardMachine(int index) {
  const game::LevelManager* level = game::LevelManager::Inst.get();
  if (!level || index < 0 || static_cast<std::size_t>(index) >= level->MachineList.size()) return {};
  const game::MachineController* machine = level->MachineList[static_cast<std::size_t>(index)].get();
  return machine ? pushToward(machine->transform().position(), AtTarget::Stop) : engine::Vec2{};
}

// The stick push that walks the character onto the gallery's pattern pad, or zero while none shows.
engine::Vec2 pushTowardPatternPad() {
  game::LevelManager* level = game::LevelManager::Inst.get();
  const game::StoreManager* gallery = level ? level->object().getInChildren<game::StoreManager>() : nullptr;
  const engine::SceneObject* pad = gallery ? gallery->CustomOrderPattern.get() : nullptr;
  return pad && pad->activeInHierarchy() ? pushToward(pad->transform().position(), AtTarget::Stop) : engine::Vec2{};
}

bool painted(const engine::SceneObject& tile) { return tile.get<engine::BoxCollider>() == nullptr; }

// The stick push toward the nearest unpainted tile of the carried beads' letter, or zero.
engine::Vec2 pushTowardTile() {
  const game::DesignManager* design = game::DesignManager::Inst.get();
  const game::PlayerController* player = game::PlayerController::Inst.get();
  if (!design || !player || player->CurrentDiamondAlphabet.size() != 1) return {};
  const auto letter = static_cast<std::size_t>(player->CurrentDiamondAlphabet[0] - 'A');
  if (letter >= design->colorTile.size()) return {};
  const engine::Vec3 from = player->transform().position();
  const engine::SceneObject* nearest = nullptr;
  float nearestDistance = 0.0f;
  for (const auto& tile : design->colorTile[letter].alphabetList) {
    if (!tile || painted(*tile)) continue;
    const float distance = glm::distance(tile->transform().position(), from);
    if (!nearest || distance < nearestDistance) {
      nearest = tile.get();
      nearestDistance = distance;
    }
  }
  return nearest ? pushToward(nearest->transform().position(), AtTarget::WalkOn) : engine::Vec2{};
}

int paintedTiles() {
  const game::DesignManager* design = game::DesignManager::Inst.get();
  if (!design) return -1;
  int count = 0;
  for (const game::TotalColor& colour : design->colorTile) {
    count += static_cast<int>(std::count_if(colour.alphabetList.begin(), colour.alphabetList.end(),
                                            [](const auto& tile) { return tile && painted(*tile); }));
  }
  return count;
}

bool shown(const engine::Ref<engine::SceneObject>& object) { return object && object->activeInHierarchy(); }

// How far a won level's steps have come, for the page tests to play one through as a player does:
// 0 while none waits for the player (or an advert covers the screen), 1 while the iron waits for a
// held finger, 2 while the keychain choice and its Sell button show, 3 once Next has popped in.
int winStep() {
  const game::GameManager* manager = game::GameManager::Inst.get();
  const game::StartingRoomManager* room = game::StartingRoomManager::Inst.get();
  if (!page.game || !manager || !room || page.game->engine().scene().find("Advert")) return 0;
  if (shown(manager->NextButton) && manager->NextButton->transform().localScale().x > 0.99f) return 3;
  if (shown(manager->KeychainScrallviewpanel)) return 2;
  return shown(room->IronHint) ? 1 : 0;
}

// The centre of a won level's button in fractions of the screen from its top left: 0 a free
// keychain, 1 Sell, 2 Next; (-1, -1) while it does not show.
engine::Vec2 winButton(int which) {
  const game::GameManager* manager = game::GameManager::Inst.get();
  if (!page.game || !manager) return {-1.0f, -1.0f};
  const std::array<const engine::SceneObject*, 3> buttons = {
      manager->keychainButtonList.size() > 1 ? manager->keychainButtonList[1].get() : nullptr,
      manager->SellButton.get(), manager->NextButton.get()};
  const engine::SceneObject* button =
      which >= 0 && which < static_cast<int>(buttons.size()) ? buttons[static_cast<std::size_t>(which)] : nullptr;
  const engine::RectBox* rect = button && button->activeInHierarchy() ? button->get<engine::RectBox>() : nullptr;
  if (!rect) return {-1.0f, -1.0f};
  engine::Vec3 centre(0.0f);
  for (const engine::Vec3& corner : rect->worldCorners()) centre += corner / 4.0f;
  const engine::Vec2 screen = page.game->engine().screen().size();
  return {centre.x / screen.x, 1.0f - centre.y / screen.y};
}

}  // namespace

int main() {
  engine::PersistentFolder::mount(app::kWebDataFolder);
  engine::PersistentFolder::saveAfterEachWrite();
  // Starting the browser's GPU side for the canvas takes about as long as reading the saved files
  // back on a first visit, and blocks the page: the files are read meanwhile.
  std::string error;
  page.canvas = engine::WebCanvas::open(kCanvas, error);
  markStartUp("beadshop-canvas-opened");
  if (!page.canvas) {
    std::cerr << "error: " << error << "; this browser cannot show the game\n";
    announceCannotDraw();
    return 0;
  }
  page.shaders.emplace(engine::GlRenderer::startShaders());
  emscripten_set_main_loop(frame, 0, false);
  return 0;
}

// What the page and its tests read of the running game.
extern "C" {

EMSCRIPTEN_KEEPALIVE int beadshop_frames() { return page.stats.frames(); }
EMSCRIPTEN_KEEPALIVE double beadshop_frame_interval_ms() { return page.stats.meanIntervalMs(); }
EMSCRIPTEN_KEEPALIVE double beadshop_frame_work_ms() { return page.stats.meanWorkMs(); }

EMSCRIPTEN_KEEPALIVE int beadshop_carried() {
  const game::PlayerController* player = game::PlayerController::Inst.get();
  return player ? static_cast<int>(player->currentDiamondList.size()) : -1;
}

EMSCRIPTEN_KEEPALIVE int beadshop_coins() {
  const engine::PreferenceStore* store = preferences();
  return store ? store->getInt(game::keys::TOTALMONEY) : -1;
}

EMSCRIPTEN_KEEPALIVE int beadshop_level() {
  const engine::PreferenceStore* store = preferences();
  return store ? store->getInt(game::keys::CURRENTLEVEL) : -1;
}

// 1 while the customer's order is the player's own picture.
EMSCRIPTEN_KEEPALIVE int beadshop_custom_order() {
  const game::GameManager* manager = game::GameManager::Inst.get();
  return manager && manager->PlayingCustomOrder() ? 1 : 0;
}

// The page's "your picture" button hands over the PNG bytes of the picture the player chose.
EMSCRIPTEN_KEEPALIVE void beadshop_picture(std::byte* bytes, int size) {
  if (page.game && bytes && size > 0)
    app::dropPicture(page.game->engine(), std::span(bytes, static_cast<std::size_t>(size)), "your picture");
}

// The page's safe-area insets (a notch, a home bar) in canvas pixels; the UI keeps inside them.
EMSCRIPTEN_KEEPALIVE void beadshop_set_safe_insets(float left, float top, float right, float bottom) {
  if (page.game) page.game->setSafeInsets({left, top, right, bottom});
}

EMSCRIPTEN_KEEPALIVE float beadshop_push_toward_machine_x(int index) { return pushTowardMachine(index).x; }
EMSCRIPTEN_KEEPALIVE float beadshop_push_toward_machine_y(int index) { return pushTowardMachine(index).y; }
EMSCRIPTEN_KEEPALIVE float beadshop_push_toward_tile_x() { return pushTowardTile().x; }
EMSCRIPTEN_KEEPALIVE float beadshop_push_toward_tile_y() { return pushTowardTile().y; }
EMSCRIPTEN_KEEPALIVE float beadshop_push_toward_pattern_pad_x() { return pushTowardPatternPad().x; }
EMSCRIPTEN_KEEPALIVE float beadshop_push_toward_pattern_pad_y() { return pushTowardPatternPad().y; }
EMSCRIPTEN_KEEPALIVE int beadshop_win_step() { return winStep(); }
EMSCRIPTEN_KEEPALIVE float beadshop_win_button_x(int which) { return winButton(which).x; }
EMSCRIPTEN_KEEPALIVE float beadshop_win_button_y(int which) { return winButton(which).y; }
EMSCRIPTEN_KEEPALIVE int beadshop_painted_tiles() { return paintedTiles(); }
EMSCRIPTEN_KEEPALIVE int beadshop_reduced_motion() {
  return page.game && game::reducedMotion(page.game->engine().services()) ? 1 : 0;
}
// Switches the game to `language`, as the settings card's language button does; 0 for a code the
// game has no language of.
EMSCRIPTEN_KEEPALIVE int beadshop_switch_language(const char* language) {
  return page.game && language && game::switchLanguage(page.game->engine().scene(), language) ? 1 : 0;
}
// The customer's request as the card shows it, in UTF-8; empty while none shows.
EMSCRIPTEN_KEEPALIVE const char* beadshop_request_text() {
  static std::string shown;
  const game::StartingRoomManager* room = game::StartingRoomManager::Inst.get();
  shown = room && room->MsgText ? room->MsgText->plainText() : std::string();
  return shown.c_str();
}
// How many glyphs the UI's font holds now; 0 before the first is baked.
EMSCRIPTEN_KEEPALIVE int beadshop_font_glyphs() {
  const engine::Font* font = page.game ? page.game->font() : nullptr;
  return font ? static_cast<int>(font->codepoints().size()) : 0;
}
// 1 when the UI's font holds a glyph of `codepoint`.
EMSCRIPTEN_KEEPALIVE int beadshop_font_has(int codepoint) {
  const engine::Font* font = page.game ? page.game->font() : nullptr;
  return font && codepoint >= 0 && font->glyph(static_cast<char32_t>(codepoint)) ? 1 : 0;
}
// What the canvas draws: buffer pixels per layout pixel on each axis (dynamic resolution).
EMSCRIPTEN_KEEPALIVE double beadshop_drawing_scale() { return page.game ? page.game->drawingScale() : 0.0; }
}
