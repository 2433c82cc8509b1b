/*
 * Checks the reduced motion setting by driving a scripted game: popups fade in place of scaling,
 * the player's stored choice goes before the system's wish, and the settings card changes that
 * choice. The last test has a bot play with and without reduced motion and compares the log lines,
 * to show that the setting leaves the order of the game's steps alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/scenario/Autoplay.h"
#include "game/flow/GameManager.h"
#include "game/storage/PreferenceKeys.h"
#include "game/ui/Motion.h"
#include "platform/core/Log.h"
#include "platform/core/SystemSettings.h"
#include "platform/storage/AppDataFolder.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/UiOpacity.h"
#include "support/ScriptedGame.h"

namespace {

// An object without a fade component counts as fully opaque.
float opacityOf(const engine::SceneObject& object) {
  const auto* fade = object.get<engine::UiOpacity>();
  return fade ? fade->opacity : 1.0f;
}

// Runs script lines and expects exit code 0. A failed assertion here leaves only this helper, so
// the calling test still goes on.
void play(test::ScriptedGame& game, const std::string& script) { ASSERT_EQ(game.run(script), 0) << game.errors(); }

TEST(ReducedMotion, APopupStandsAtItsSizeAtOnceAndFadesInThenFadesOutBeforeItGoes) {
  test::ScriptedGame game;
  // The choice is stored before the first frame runs, so the game has it from the start.
  game.engine().services().get<engine::PreferenceStore>().setInt(game::keys::REDUCEDMOTION, 1);
  play(game, "frames 1\nkey Escape\nframes 1\n");
  const engine::SceneObject& box = *game::GameManager::Inst->ExitPopup;
  EXPECT_EQ(box.transform().localScale(), engine::Vec3(1.0f)) << "no bounce";
  EXPECT_LT(opacityOf(box), 0.5f);
  play(game, "wait 0.25\n");
  EXPECT_EQ(opacityOf(box), 1.0f);

  // The hint bubble leaves with a bounce back: it fades out first, then takes its closed size.
  engine::Transform& bubble = game::GameManager::Inst->hintTextBg->transform();
  // The bubble is set to its open size by hand, so the close below starts from a known scale.
  bubble.setLocalScale(engine::Vec3(1.0f));
  bool closed = false;
  // The 0.5 s and the bounce are what full motion would use; with reduced motion the bubble must
  // be closed after two frames and a further 0.25 s.
  game::motion::popTo(*game::GameManager::Inst, bubble, 0.0f, 0.5f, engine::Ease::InBack).onComplete([&] {
    closed = true;
  });
  play(game, "frames 2\n");
  // Midway through the fade the scale must still be whole and the completion step must not have
  // run.
  EXPECT_EQ(bubble.localScale(), engine::Vec3(1.0f));
  EXPECT_LT(opacityOf(bubble.object()), 1.0f);
  EXPECT_FALSE(closed);
  play(game, "wait 0.25\n");
  EXPECT_EQ(bubble.localScale(), engine::Vec3(0.0f));
  EXPECT_TRUE(closed) << "the step after the close still runs";
}

TEST(ReducedMotion, FollowsTheSystemUntilThePlayerChoosesOnTheCard) {
  struct Case {
    const char* name;
    bool system;
    // Empty means that the player has never chosen, so the system's wish decides. A stored 0 asks
    // for full motion and 1 for less, whatever the system says.
    std::optional<int> stored;
    bool reduced;
  };
  const Case cases[] = {
      {"full motion by default", false, std::nullopt, false},
      {"the system asks for less", true, std::nullopt, true},
      {"the player chose full motion", true, 0, false},
      {"the player chose less", false, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ScriptedGame game;
    auto& services = game.engine().services();
    // The system's settings are replaced before the script runs the first frame, so the game
    // starts with this case's wish.
    services.provide(std::make_unique<engine::SystemSettings>(std::vector<std::string>{"en"}, c.system));
    if (c.stored) services.get<engine::PreferenceStore>().setInt(game::keys::REDUCEDMOTION, *c.stored);
    play(game, "frames 1\nkey Escape\nframes 1\n");
    const engine::SceneObject& box = *game::GameManager::Inst->ExitPopup;
    // One frame after opening, a bouncing popup has not reached its full size, so a scale of
    // exactly 1 tells reduced motion from full motion.
    EXPECT_EQ(box.transform().localScale() == engine::Vec3(1.0f), c.reduced);
  }
}

TEST(ReducedMotion, TheSettingsCardSwitchesItAndSaysSo) {
  test::ScriptedGame game;
  play(game, "frames 1\nclick Canvas/TopPanel/SettingsButton\nwait 0.6\n");
  play(game, "click Canvas/SettingsPanel/SettingsPopup/ReducedMotion/Switch\nframes 1\n");
  EXPECT_EQ(game.engine().services().get<engine::PreferenceStore>().getInt(game::keys::REDUCEDMOTION), 1);
  play(game, "dump\n");
  EXPECT_NE(game.output().find(R"("path": "Canvas/SettingsPanel/SettingsPopup/ReducedMotion/Switch/Label",)"),
            std::string::npos);
}

// The lines the game writes while the bot plays, in order; motion changes only how long the
// moves take, so the same steps come in the same order.
std::vector<std::string> stepsOfTwoLevels(bool reduced) {
  test::ScriptedGame game;
  game.engine().services().get<engine::PreferenceStore>().setInt(game::keys::REDUCEDMOTION, reduced ? 1 : 0);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(app::runAutoplay(game.app(), 2, out, err), 0) << err.str();
  std::vector<std::string> steps;
  const std::string folder = game.engine().services().get<engine::AppDataFolder>().folder()->path().string();
  for (const engine::LogLine& line : game.engine().log().lines()) {
    std::string step = line.text;
    // Each run has its own data folder.
    for (auto at = step.find(folder); at != std::string::npos; at = step.find(folder))
      step.replace(at, folder.size(), "DATA");
    // The folder's path is replaced by a fixed word first, since otherwise two runs with equal
    // steps would differ in each line that names a file.
    steps.push_back(step);
  }
  return steps;
}

TEST(ReducedMotion, TheBotWinsTheTutorialAndALevelWithEveryStepTheGameTakesWithFullMotion) {
  const std::vector<std::string> full = stepsOfTwoLevels(false);
  const std::vector<std::string> reduced = stepsOfTwoLevels(true);
  // Two empty lists would compare equal, so the full run must have written something for the
  // comparison to mean anything.
  ASSERT_FALSE(full.empty());
  EXPECT_EQ(reduced, full);
}

}  // namespace
