#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/session/AppOptions.h"
#include "game/assets/SceneAssets.h"
#include "platform/engine/Engine.h"

namespace app {

// The game set up to run: the stores opened by the host's `openStores` (in memory when it is empty),
// the backends installed (the headless ones unless `installBackends` puts others in place), --level
// applied, the built-in levels read and the scene loaded (unless AppOptions::sceneLater leaves that
// to loadScene()). The first frame has not run yet.
class GameSession {
 public:
  using InstallBackends = std::function<void(engine::Engine&)>;
  // Provides the preference store, the data folder and the analytics sink, before the backends.
  using OpenStores = std::function<void(engine::Engine&, const AppOptions&)>;

  GameSession(const AppOptions& options, const OpenStores& openStores, const InstallBackends& installBackends = {});
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  engine::Engine& engine() { return engine_; }
  // Makes what the first frame went without when AppOptions::soundsLater put it off: the sounds'
  // samples. Scenes built from then on have everything at once.
  void finishStartUp();
  // Loads the scene that AppOptions::sceneLater held back, once the data folder holds the saved
  // files (the scene reads them); nothing when it is loaded already.
  void loadScene();
  float frameTime() const { return frameTime_; }

 private:
  // Builds the scene, first bringing the assets up to date with the player's own order.
  void buildScene(engine::Scene& scene);
  game::SceneAssets::Sounds assetSounds() const;

  engine::Engine engine_;
  std::vector<game::LevelDefinition> campaign_;
  // The order the assets were built with, as its level file (empty: none); nothing before the first.
  std::optional<std::string> customOrder_;
  game::SceneAssets assets_;
  float frameTime_;
  bool soundsLater_;
  bool sceneLoaded_ = false;
};

}  // namespace app
