#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/desktop/WindowGame.h"
#include "app/scenario/ScenarioRunner.h"
#include "app/scenario/ScenarioScript.h"
#include "support/TemporaryFolder.h"

namespace test {

// The game in a hidden window drawn through SDL's offscreen driver, so no X server is needed, on
// a fresh data folder and driven by scenario scripts on the simulated clock. Tests skip when the
// machine cannot make an OpenGL context at all.
class WindowedGame {
 public:
  explicit WindowedGame(app::AppOptions options = {}) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto window = engine::SdlWindow::openOffscreen(options.screen.width, options.screen.height, error_);
    if (!window) return;
    options.dataDir = folder_.path().string();
    game_ = std::make_unique<app::WindowGame>(options, std::move(window));
    if (!game_->drawing()) error_ = "no OpenGL renderer";
  }

  bool ready() const { return game_ && game_->drawing(); }
  const std::string& whyNot() const { return error_; }

  // Runs `text` as a script, each frame shown in the window; the exit code.
  int run(const std::string& text) {
    const app::ScriptParse parsed = app::parseScript("window.script", text);
    if (!parsed.script) {
      errors_ << parsed.error << '\n';
      return 2;
    }
    return app::runScenario(game_->engine(), *parsed.script, game_->frameTime(), output_, errors_,
                            game_->scenarioHooks());
  }

  // The scene drawn as it stands, also kept as `name`.png among the build's test pictures.
  engine::Texture picture(const std::string& name) {
    engine::Texture pixels;
    EXPECT_TRUE(game_->capture(pixels));
    const std::filesystem::path shots = std::filesystem::path(BEADSHOP_TOOLS_DIR) / "pictures";
    std::filesystem::create_directories(shots);
    EXPECT_EQ(game_->shot((shots / (name + ".png")).string()), "");
    return pixels;
  }

  engine::Engine& engine() { return game_->engine(); }
  app::WindowGame& app() { return *game_; }
  const std::filesystem::path& dataFolder() const { return folder_.path(); }
  std::string errors() const { return errors_.str(); }

 private:
  engine::test::TemporaryFolder folder_;
  std::unique_ptr<app::WindowGame> game_;
  std::string error_;
  std::ostringstream output_;
  std::ostringstream errors_;
};

}  // namespace test
