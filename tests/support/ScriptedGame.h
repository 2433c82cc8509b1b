#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/desktop/FileStores.h"
#include "app/scenario/ScenarioRunner.h"
#include "app/scenario/ScenarioScript.h"
#include "app/session/GameSession.h"
#include "support/TemporaryFolder.h"

namespace test {

// The headless game on a fresh data folder, driven by scenario scripts; the game stays up between
// scripts so a test can look at its state, or run more, after each one.
class ScriptedGame {
 public:
  explicit ScriptedGame(app::AppOptions options = {}) : ownFolder_(std::in_place) {
    start(ownFolder_->path(), std::move(options));
  }
  // The game on `dataFolder`, which outlives it: a second game on the same folder starts as the
  // application does after it was closed.
  explicit ScriptedGame(const std::filesystem::path& dataFolder, app::AppOptions options = {}) {
    start(dataFolder, std::move(options));
  }

  // Runs `text` as a script; returns the exit code. Dump lines land in output(), errors in errors().
  int run(const std::string& text) {
    const app::ScriptParse parsed = app::parseScript("test.script", text);
    if (!parsed.script) {
      errors_ << parsed.error << '\n';
      return 2;
    }
    return app::runScenario(game_->engine(), *parsed.script, game_->frameTime(), output_, errors_);
  }

  engine::Engine& engine() { return game_->engine(); }
  app::GameSession& app() { return *game_; }
  std::string output() const { return output_.str(); }
  std::string errors() const { return errors_.str(); }

 private:
  void start(const std::filesystem::path& dataFolder, app::AppOptions options) {
    options.headless = true;
    options.dataDir = dataFolder.string();
    game_ = std::make_unique<app::GameSession>(options, app::openFileStores);
  }

  std::optional<engine::test::TemporaryFolder> ownFolder_;
  std::unique_ptr<app::GameSession> game_;
  std::ostringstream output_;
  std::ostringstream errors_;
};

}  // namespace test
