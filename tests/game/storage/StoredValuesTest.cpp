/*
 * Checks what the game does with stored preferences that are out of range, of the wrong type or at
 * the edge of what fits. Each test starts a scripted game, writes values into its preference store
 * and reloads the scene, since loading is when bad values are replaced. The results are then read
 * from the store, from the log, or from the live objects of the reloaded scene. The last test goes
 * on to spend and earn money on extreme but accepted values.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "game/Tunables.h"
#include "game/flow/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/movement/PlayerJoystickControll.h"
#include "game/storage/PreferenceKeys.h"
#include "game/storage/StoredValues.h"
#include "platform/storage/PreferenceStore.h"
#include "support/Recorder.h"
#include "support/ScriptedGame.h"

namespace {

namespace keys = game::keys;
namespace tunables = game::tunables;
using engine::PreferenceValue;

// A reference to the engine's own store, so what a test sets here is what the game reads on its
// next load.
engine::PreferenceStore& prefs(test::ScriptedGame& game) {
  return game.engine().services().get<engine::PreferenceStore>();
}

// Loads the scene again on what is stored now, as the next start would.
void reload(test::ScriptedGame& game) {
  // The request alone changes nothing yet; the frame after it carries the reload out. The ASSERT
  // below leaves only this helper when it fails, and the calling test runs on.
  game.engine().scene().requestReload();
  game.engine().runFrame(test::kFrame);
  ASSERT_EQ(game.run("frames 1\n"), 0) << game.errors();
}

TEST(StoredValues, AnOutOfRangeOrWronglyTypedValueIsReplacedByItsDefaultWithOneLine) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // The type of the literal matters as much as its value: 7 is stored as an int and 40.0f as a
  // float. The casts in `replacement` keep the expected speed a float as well.
  struct Case {
    const char* name;
    std::string_view key;
    PreferenceValue stored;
    PreferenceValue replacement;
  };
  // Speed has two outcomes. A finite value above the range is lowered to the top, so 40 and 1e30
  // both give kSpeedBounds.most. One that is too low, infinite or of the wrong type falls back to
  // the starting speed.
  const Case cases[] = {
      // The bot stood at a machine for ever, waiting for beads that never came.
      {"stack size 0", keys::CURRENTSTACKSIZE, 0, tunables::kStartingStackSize},
      {"negative stack size", keys::CURRENTSTACKSIZE, -5, tunables::kStartingStackSize},
      {"stack size at the int's top", keys::CURRENTSTACKSIZE, INT_MAX, tunables::kStartingStackSize},
      // The character's position became NaN.
      // A speed past the top walked the character through the border; an earned one is held at the top.
      {"speed 40", keys::CURRENTSPEED, 40.0f, game::kSpeedBounds.most},
      {"speed 1e30", keys::CURRENTSPEED, 1e30f, game::kSpeedBounds.most},
      {"speed 0.1", keys::CURRENTSPEED, 0.1f, static_cast<float>(tunables::kStartingSpeed)},
      {"speed +inf", keys::CURRENTSPEED, kInfinity, static_cast<float>(tunables::kStartingSpeed)},
      {"speed -inf", keys::CURRENTSPEED, -kInfinity, static_cast<float>(tunables::kStartingSpeed)},
      {"speed stored as an int", keys::CURRENTSPEED, 7, static_cast<float>(tunables::kStartingSpeed)},
      // Buying paid the player.
      {"negative price", keys::CURRENTSTACKPRIIZE, -100, tunables::kStartingStackPrice},
      {"negative speed price", keys::CURRENTSPEEDPRIIZE, -1, tunables::kStartingSpeedPrice},
      {"negative money", keys::TOTALMONEY, -50, tunables::kStartingMoney},
      {"money stored as a float", keys::TOTALMONEY, 12.5f, tunables::kStartingMoney},
      {"radius 0", keys::CURRENTPLAYERCOLLIDERSIZE, 0.0f, tunables::kStartingPlayerRadius},
      {"sound stored as a float", keys::SOUND, 1.0f, 1},
  };
  // A new game for each case, so a value replaced in one cannot affect the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::ScriptedGame game;
    // The first scene's first frame refreshes the money; what is stored after it meets the next load only.
    ASSERT_EQ(game.run("frames 1\n"), 0);
    prefs(game).set(c.key, c.stored);
    // Cleared after the value is stored, so the count below covers the reload alone.
    game.engine().log().clear();
    reload(game);
    EXPECT_EQ(prefs(game).value(c.key), c.replacement);
    // The space after the key keeps a longer key with the same beginning from being counted.
    int lines = 0;
    for (const engine::LogLine& line : game.engine().log().lines()) {
      if (line.text.starts_with("Stored " + std::string(c.key) + " ")) ++lines;
    }
    EXPECT_EQ(lines, 1);
  }
}

// NaN is false in every ordered comparison, so a check that only asks "below the least or above
// the most" would let it through.
TEST(StoredValues, ReplacedValuesAreWhatThePlayPicksUp) {
  test::ScriptedGame game;
  prefs(game).setInt(keys::CURRENTSTACKSIZE, 0);
  prefs(game).setFloat(keys::CURRENTSPEED, std::numeric_limits<float>::quiet_NaN());
  reload(game);
  for (const auto& machine : game::LevelManager::Inst->MachineList) {
    EXPECT_EQ(machine->Counter, tunables::kStartingStackSize);
  }
  EXPECT_EQ(game::PlayerJoystickControll::me->moveSpeed, static_cast<float>(tunables::kStartingSpeed));
}

// Every stored value here is within its bounds, so the reload keeps them all and the sums start
// from the edge.
TEST(StoredValues, SumsOnStoredValuesStopAtTheirBoundsInsteadOfOverflowing) {
  test::ScriptedGame game;
  prefs(game).setInt(keys::TOTALMONEY, INT_MAX);
  prefs(game).setInt(keys::CURRENTSTACKPRIIZE, 2'000'000'000);
  prefs(game).setInt(keys::CURRENTSTACKSIZE, game::kStackSizeBounds.most - 5);
  prefs(game).setInt(keys::CURRENTSPEEDPRIIZE, 1);
  prefs(game).setFloat(keys::CURRENTSPEED, game::kSpeedBounds.most - 0.25f);
  reload(game);
  // Taken after the reload, so that it is the manager of the scene now running.
  game::GameManager& manager = *game::GameManager::Inst;

  manager.updateMoney(1);
  EXPECT_EQ(prefs(game).getInt(keys::TOTALMONEY), INT_MAX) << "a coin on the top balance wrapped it negative";
  // The purchase costs 2,000,000,000 and leaves 147,483,647. Doubling the price would give
  // 4,000,000,000, past INT_MAX at 2,147,483,647, so it stops there. The size starts 5 below its
  // top and the upgrade is held at the top.
  manager.StackUpgradeButtonClick();
  EXPECT_EQ(prefs(game).getInt(keys::CURRENTSTACKPRIIZE), INT_MAX) << "the doubled price wrapped negative";
  EXPECT_EQ(prefs(game).getInt(keys::CURRENTSTACKSIZE), game::kStackSizeBounds.most);
  EXPECT_EQ(prefs(game).getInt(keys::TOTALMONEY), INT_MAX - 2'000'000'000);
  // Bought last because it also takes money, which would upset the balance checked just above.
  manager.SpeedUpgradeButtonClick();
  EXPECT_EQ(prefs(game).getFloat(keys::CURRENTSPEED), game::kSpeedBounds.most);
}

}  // namespace
