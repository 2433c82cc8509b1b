/*
 * Plays the game without a window, giving each frame the same simulated time. One function does
 * the whole run: it opens the preferences, stores the requested level, builds the assets, loads
 * the scene and then steps frames until a quit or the frame limit.
 */
#include "app/HeadlessRun.h"

#include "game/scene/GameScene.h"
#include "game/scene/LevelLibrary.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/core/Engine.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SqlitePreferenceStore.h"

namespace app {
namespace {

constexpr std::string_view kAppName = "beadshop";
constexpr std::string_view kPreferenceFile = "prefs.sqlite3";

// Preferences live in the data folder; without one the run still plays, on preferences in memory.
void openStores(engine::Engine& engine, const AppOptions& options) {
  const auto folder = engine::DataFolder::open(options.dataDir, kAppName, engine.log());
  if (!folder) return;
  engine.services().provide(engine::SqlitePreferenceStore::open(*folder->file(kPreferenceFile), engine.log()));
}

}  // namespace

int runHeadless(const AppOptions& options) {
  engine::Engine engine({.seed = options.seed});
  engine.log().setEcho(options.log);
  openStores(engine, options);
  // The stores must be open by now, or the level would go into a store that is then replaced.
  if (options.level) engine.services().get<engine::PreferenceStore>().setInt(game::keys::CURRENTLEVEL, *options.level);
  const game::SceneAssets assets = game::SceneAssets::build(game::loadBuiltInLevels(engine.log()));
  // The scene builder holds assets by reference, so assets stays a local of the whole run.
  engine.loadScene([&assets](engine::Scene& scene) { game::buildGameScene(scene, assets); });
  const float frameTime = 1.0f / options.fps;
  // With a limit of 3, frames 0, 1 and 2 run; with no limit only a quit ends the loop.
  for (long long frame = 0; !engine.quitRequested() && (!options.frames || frame < *options.frames); ++frame) {
    engine.runFrame(frameTime);
  }
  return 0;
}

}  // namespace app
