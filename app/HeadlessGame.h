#pragma once

#include "app/CommandLine.h"
#include "game/scene/SceneAssets.h"
#include "platform/core/Engine.h"

namespace app {

// The game set up for a headless run: stores opened in the data folder, --level applied, the
// built-in levels read and the scene loaded. The first frame has not run yet.
class HeadlessGame {
 public:
  explicit HeadlessGame(const AppOptions& options);
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  engine::Engine& engine() { return engine_; }
  float frameTime() const { return frameTime_; }

 private:
  engine::Engine engine_;
  game::SceneAssets assets_;
  float frameTime_;
};

}  // namespace app
