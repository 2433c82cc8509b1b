#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/flow/GameManager.h"
#include "game/script/ButtonBinding.h"
#include "game/scripting/ButtonLookup.h"
#include "game/scripting/ScriptAccess.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "support/ScriptedGame.h"
#include "support/WonLevel.h"

namespace {

// The local ad network's own screens, which stand in for the network's and run none of the game's
// operations.
const std::set<std::string> kAdNetworkRoots = {"Advert", "AdBanner", "AdMRec", "LocalAdNetwork"};

struct FoundButton {
  std::string path;
  const engine::Button* button;
};

void collectButtons(const engine::Transform& at, const std::string& path, std::vector<FoundButton>& found) {
  if (const auto* button = at.object().get<engine::Button>()) found.push_back({path, button});
  for (int i = 0; i < at.childCount(); ++i) {
    const engine::Transform& child = *at.child(i);
    collectButtons(child, path + "/" + child.object().name(), found);
  }
}

// Every button of the scene, shown or hidden, under the game's own roots.
std::vector<FoundButton> buttonsOf(const engine::Scene& scene) {
  std::vector<FoundButton> found;
  for (const engine::Transform* root : scene.roots()) {
    if (root->object().destroyed() || kAdNetworkRoots.contains(root->object().name())) continue;
    collectButtons(*root, root->object().name(), found);
  }
  return found;
}

// Each button runs the method of an operation that `call` accepts with the button's argument, so a
// script's `call` does what the button does.
void expectEveryButtonRunsAScriptOperation(const engine::Scene& scene, std::set<std::string>& operations) {
  const std::vector<FoundButton> buttons = buttonsOf(scene);
  ASSERT_FALSE(buttons.empty());
  for (const FoundButton& found : buttons) {
    SCOPED_TRACE(found.path);
    const auto operation = game::buttonOperation(*found.button);
    ASSERT_TRUE(operation) << "bound to no operation that a script can call: bind it with bindButton to a method "
                              "its class binds in its bindScript";
    EXPECT_EQ(game::checkScriptCall(operation->name, operation->argument), "");
    operations.insert(operation->name);
  }
}

// The starting room with its request card, a level with its gallery, the win with its keychain
// choice and the pose with its next button: every stage's buttons, as the game builds them.
TEST(ButtonBinding, EveryButtonOfEveryStageRunsAnOperationThatScriptsCall) {
  test::ScriptedGame game;
  std::set<std::string> operations;
  ASSERT_EQ(game.run("frames 1\n"), 0) << game.errors();
  expectEveryButtonRunsAScriptOperation(game.engine().scene(), operations);

  ASSERT_EQ(game.run("wait 4\nclick StartingRoomManager.OkButtonAssignTask\nwait 1.5\n"), 0) << game.errors();
  expectEveryButtonRunsAScriptOperation(game.engine().scene(), operations);

  test::winLevel(game);
  ASSERT_EQ(game.run("wait 8\n"), 0) << game.errors();
  expectEveryButtonRunsAScriptOperation(game.engine().scene(), operations);
  ASSERT_EQ(game.run("call GameManager.ShowPose\nwait 3\n"), 0) << game.errors();
  expectEveryButtonRunsAScriptOperation(game.engine().scene(), operations);

  // Not a count: the buttons of each screen are there to be checked at all.
  for (const char* expected :
       {"GameManager.OnSoundButtonclick", "GameManager.StackUpgradeButtonClick", "GameManager.CloseUpgradePanel",
        "GameManager.ExitYesButtonClick", "PictureOrderButton.choose", "StartingRoomManager.OkButtonClickAssignTask",
        "GameManager.KeychainButtonclick", "GameManager.ShowPose", "GameManager.nextLevelButtonClick"}) {
    EXPECT_TRUE(operations.contains(expected)) << expected;
  }
}

TEST(ButtonBinding, AButtonTellsTheOperationItRunsAndOnlyABoundOne) {
  engine::Engine engine;
  engine::Scene& scene = engine.scene();
  auto& manager = scene.create("GameManager").add<game::GameManager>();
  auto& keychain =
      game::bindButton<&game::GameManager::KeychainButtonclick>(scene.create("Keychain").add<engine::Button>(), 2);
  const auto bound = game::buttonOperation(keychain);
  ASSERT_TRUE(bound);
  EXPECT_EQ(bound->name, "GameManager.KeychainButtonclick");
  EXPECT_EQ(bound->argument, 2);

  // A handler of its own, and a method that no class binds as an operation, run nothing a script
  // can call.
  auto& own = scene.create("Own").add<engine::Button>();
  own.setOnClick([] {});
  EXPECT_FALSE(game::buttonOperation(own));
  auto& unbound = game::bindButton<&game::GameManager::onFirstFrame>(scene.create("Unbound").add<engine::Button>());
  EXPECT_FALSE(game::buttonOperation(unbound));

  // The press runs the operation on the singleton, as `call` would.
  engine::SceneObject& joystick = scene.create("Joystick");
  joystick.setActive(false);
  manager.floatingJoystick = &joystick;
  auto& start = game::bindButton<&game::GameManager::TapToStart>(scene.create("Start").add<engine::Button>());
  EXPECT_TRUE(start.click());
  EXPECT_TRUE(joystick.activeSelf()) << "play started";
}

}  // namespace
