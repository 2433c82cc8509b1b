/*
 * Builds a playable session in its constructor: log, stores, screen size, backends, ad network,
 * stored level, level assets, then the scene. The order matters, since later steps use what
 * earlier ones put into the engine.
 */
#include "app/GameSession.h"

#include "content/AdSettings.h"
#include "game/scene/GameScene.h"
#include "game/scene/LevelLibrary.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/storage/PreferenceStore.h"

namespace app {

GameSession::GameSession(const AppOptions& options, const InstallBackends& installBackends,
                         const OpenStores& openStores)
    : engine_({.seed = options.seed}), frameTime_(1.0f / options.fps) {
  // Echo is set before the stores open, so that their messages are echoed too.
  engine_.log().setEcho(options.log);
  if (openStores) openStores(engine_, options);
  // A window puts its drawable's size in place of this when it installs its backends.
  engine_.input().setScreenSize({static_cast<float>(options.screen.width), static_cast<float>(options.screen.height)});
  if (installBackends) installBackends(engine_);
  engine_.services().provide<engine::AdNetwork>(
      std::make_unique<engine::LocalAdNetwork>(engine_, content::kLocalAdNetwork));
  if (options.level) {
    // Written after the stores are open, so that it lands in the store they provided.
    engine_.services().get<engine::PreferenceStore>().setInt(game::keys::CURRENTLEVEL, *options.level);
  }
  assets_ = game::SceneAssets::build(game::loadBuiltInLevels(engine_.log()));
  // The callback reads assets_ through this, so the assets are built first.
  engine_.loadScene([this](engine::Scene& scene) { game::buildGameScene(scene, assets_); });
}

}  // namespace app
