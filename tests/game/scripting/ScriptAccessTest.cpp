/*
 * Checks how scripts reach the game by name: paths that resolve to scene objects, the listing of
 * active objects, and calls of operations on singletons. The fixture builds its scene directly and
 * sets the singletons' fields itself, so the expected objects are known pointers. Resolving yields
 * either an object or an error text, and the two fixture helpers each assert the side they don't
 * return. Call checking is tested separately without a scene, because it depends on the class and
 * operation names and the argument alone.
 */
#include <gtest/gtest.h>

#include "game/flow/GameManager.h"
#include "game/level/DesignManager.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/rooms/StartingRoomManager.h"
#include "game/scripting/ScriptAccess.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace {

// A hand-built scene with the singletons' fields set directly: a GameManager with panels and
// keychain buttons, a level with two machines, an art of two letters, and the starting room.
class ScriptAccessTest : public ::testing::Test {
 protected:
  // Some fields are deliberately left unset, such as ExitPanel and each machine's Loading, and no
  // PlayerController is created. The error cases rely on these gaps, so filling one in changes the
  // expected messages.
  ScriptAccessTest() {
    engine::Scene& scene = engine.scene();
    canvas = &scene.create("Canvas");
    topPanel = &scene.create("TopPanel", &canvas->transform());
    upgradePanel = &scene.create("UpgradePanel", &canvas->transform());
    upgradePanel->setActive(false);
    engine::SceneObject& pose = scene.create("PosePanel", &canvas->transform());
    pose.setActive(false);
    nextButton = &scene.create("Next", &pose.transform());  // active itself, hidden by its parent
    stackLabel = &scene.create("StackSize", &canvas->transform());
    for (int i = 0; i < 3; ++i) keychains.push_back(&scene.create("Keychain" + std::to_string(i)));
    // An inactive entry in the middle shows that the active listing skips it while the later entry
    // keeps its index 2.
    keychains[1]->setActive(false);

    game = &scene.create("GameManager").add<game::GameManager>();
    game->TopPanel = topPanel;
    game->UpgradePanel = upgradePanel;
    game->NextButton = nextButton;
    // This field holds a component and hintTarget below holds a transform, so paths through them
    // must still lead to the owning scene object.
    game->StackSize = &stackLabel->add<engine::Text>();
    game->hintTarget = &topPanel->transform();
    for (engine::SceneObject* keychain : keychains) game->keychainButtonList.push_back(keychain);

    engine::SceneObject& levelObject = scene.create("Level 1");
    level = &levelObject.add<game::LevelManager>();
    for (const char* letter : {"A", "B"}) {
      engine::SceneObject& machineObject = scene.create(std::string("Machine") + letter, &levelObject.transform());
      auto& machine = machineObject.add<game::MachineController>();
      machine.Lock = &scene.create("Lock", &machineObject.transform());
      level->MachineList.push_back(&machine);
      machines.push_back(&machine);
    }
    dustbin = &scene.create("Dustbin", &levelObject.transform());
    level->dustBin = &dustbin->transform();

    engine::SceneObject& art = scene.create("Art", &levelObject.transform());
    design = &art.add<game::DesignManager>();
    // Both letter records must exist before the loop indexes them; each then receives four tiles,
    // giving valid indices 0 to 3.
    design->colorTile.assign(2, {});
    for (int letter = 0; letter < 2; ++letter) {
      for (int i = 0; i < 4; ++i) {
        // All four tiles of a letter share one name, A or B, so the tests tell them apart by list
        // index and not by a root path.
        engine::SceneObject& tile = scene.create(std::string(1, static_cast<char>('A' + letter)), &art.transform());
        design->colorTile[letter].alphabetList.push_back(&tile);
      }
    }
    // The same design is now reachable two ways, through LevelManager.Shape and through
    // DesignManager itself.
    level->Shape = design;

    room = &scene.create("StartingRoomManager").add<game::StartingRoomManager>();
    startingRoom = &scene.create("StartingRoom");
    room->StartingRoom = startingRoom;
    okButton = &scene.create("Ok", &canvas->transform());
    room->OkButtonAssignTask = &okButton->transform();
  }

  // Expects an empty error and returns the object; a failed expectation names the path but lets
  // the remaining cases run.
  engine::SceneObject* resolve(std::string_view path) {
    const game::ScriptTarget target = game::resolveScriptPath(engine.scene(), path);
    EXPECT_EQ(target.error, "") << path;
    return target.object;
  }
  // The counterpart of resolve: a path that should fail must yield no object as well as its
  // message.
  std::string failure(std::string_view path) {
    const game::ScriptTarget target = game::resolveScriptPath(engine.scene(), path);
    EXPECT_EQ(target.object, nullptr) << path;
    return target.error;
  }

  engine::Engine engine;
  engine::SceneObject* canvas = nullptr;
  engine::SceneObject* topPanel = nullptr;
  engine::SceneObject* upgradePanel = nullptr;
  engine::SceneObject* nextButton = nullptr;
  engine::SceneObject* stackLabel = nullptr;
  engine::SceneObject* dustbin = nullptr;
  engine::SceneObject* startingRoom = nullptr;
  engine::SceneObject* okButton = nullptr;
  std::vector<engine::SceneObject*> keychains;
  std::vector<game::MachineController*> machines;
  game::GameManager* game = nullptr;
  game::LevelManager* level = nullptr;
  game::DesignManager* design = nullptr;
  game::StartingRoomManager* room = nullptr;
};

TEST_F(ScriptAccessTest, PathsNameObjectsFromTheRootOrThroughSingletonFields) {
  struct Case {
    const char* path;
    engine::SceneObject* expected;
  };
  // The slash form walks object names from a root, while the dotted form starts at a singleton and
  // follows its fields. Dotted steps can be chained: LevelManager.MachineList[1].Lock passes
  // through a list entry into a field of that machine.
  const Case cases[] = {
      {"Canvas/TopPanel", topPanel},
      {"Level 1/Dustbin", dustbin},
      {"GameManager", &game->object()},  // a root object's name, not a field reference
      {"GameManager.TopPanel", topPanel},
      {"GameManager.NextButton", nextButton},
      {"GameManager.keychainButtonList[2]", keychains[2]},
      {"GameManager.StackSize", stackLabel},  // a component names its object
      {"GameManager.hintTarget", topPanel},   // so does a transform
      {"LevelManager.MachineList[1]", &machines[1]->object()},
      {"LevelManager.MachineList[1].Lock", machines[1]->Lock.get()},
      {"LevelManager.dustBin", dustbin},
      {"LevelManager.Shape.colorTile[1].alphabetList[0]", design->colorTile[1].alphabetList[0].get()},
      {"DesignManager.colorTile[0].alphabetList[3]", design->colorTile[0].alphabetList[3].get()},
      {"StartingRoomManager.OkButtonAssignTask", okButton},
      {"StartingRoomManager.StartingRoom", startingRoom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(resolve(c.path), c.expected);
  }
}

TEST_F(ScriptAccessTest, APathThatNamesNothingSaysWhere) {
  // Destroying the object does not shrink the list. Entry 2 therefore holds nothing, while entry 3
  // is out of range of a list that still has 3 entries.
  engine.scene().destroy(*keychains[2]);
  struct Case {
    const char* path;
    const char* error;
  };
  // The messages are compared in full, so they pin down which step failed: an unknown root, a
  // class without an instance, a missing field, an empty field, a bad index or a path that stops
  // at a list or record.
  const Case cases[] = {
      {"", "an empty path names nothing"},
      {"Canvas/Missing", "no object at 'Canvas/Missing'"},
      {"Nobody.Field", "no object at 'Nobody.Field', and 'Nobody' is not a singleton"},
      {"PlayerController.Maxpopup", "PlayerController has no instance in the scene"},
      {"GameManager.TOTALMONEY", "GameManager has no object field 'TOTALMONEY'"},
      {"GameManager.ExitPanel", "GameManager.ExitPanel holds nothing"},
      {"GameManager.keychainButtonList[2]", "GameManager.keychainButtonList[2] holds nothing"},
      {"GameManager.keychainButtonList",
       "GameManager.keychainButtonList is a list: name an entry, as GameManager.keychainButtonList[0]"},
      {"GameManager.keychainButtonList[3]", "GameManager.keychainButtonList has 3 entries, so no entry 3"},
      {"GameManager.keychainButtonList[x]",
       "GameManager: 'keychainButtonList[x]' is not a field name or an entry such as name[0]"},
      {"GameManager.keychainButtonList[]",
       "GameManager: 'keychainButtonList[]' is not a field name or an entry such as name[0]"},
      {"GameManager.TopPanel[0]", "GameManager.TopPanel is not a list"},
      {"GameManager.TopPanel.Child", "GameManager.TopPanel has no object field 'Child'"},
      {"GameManager.", "GameManager: '' is not a field name or an entry such as name[0]"},
      {"LevelManager.MachineList[0].Loading", "LevelManager.MachineList[0].Loading holds nothing"},
      {"DesignManager.colorTile[0]", "DesignManager.colorTile[0] is a record, not an object: name one of its fields"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(failure(c.path), c.error);
  }
}

TEST_F(ScriptAccessTest, ActiveNamesTheSceneObjectFieldsActiveInTheHierarchy) {
  // NextButton is missing although it is active itself, because its parent panel is not.
  // StackSize, hintTarget and OkButtonAssignTask are active too but hold a component or
  // transforms, so they are not listed. The order is part of the expectation.
  const std::vector<std::string> expected = {
      "GameManager.TopPanel",
      "GameManager.keychainButtonList[0]",
      "GameManager.keychainButtonList[2]",
      "StartingRoomManager.StartingRoom",
  };
  EXPECT_EQ(game::activeSingletonObjects(), expected);

  // Hiding the canvas takes TopPanel out of the listing and keeps UpgradePanel out even though it
  // is switched on next. The keychains are root objects, so the canvas does not affect them.
  canvas->setActive(false);
  upgradePanel->setActive(true);
  startingRoom->setActive(false);
  EXPECT_EQ(game::activeSingletonObjects(),
            (std::vector<std::string>{"GameManager.keychainButtonList[0]", "GameManager.keychainButtonList[2]"}));
}

// A plain TEST with no engine: the PlayerController operations pass here although no instance
// exists, since only names and arguments are checked.
TEST(ScriptAccess, CallsAreCheckedWithoutAScene) {
  struct Case {
    const char* operation;
    std::optional<int> argument;
    const char* problem;
  };
  // An empty problem means the call is accepted. SetSound and SoundUpdate each appear with and
  // without a number, covering a required argument and a refused one.
  const Case cases[] = {
      {"GameManager.TapToStart", std::nullopt, ""},
      {"StartingRoomManager.OkButtonClickAssignTask", std::nullopt, ""},
      {"PlayerController.DustbinCall", std::nullopt, ""},
      {"PlayerController.CheckWin", std::nullopt, ""},
      {"SoundManager.SetSound", 0, ""},
      {"SoundManager.SoundUpdate", std::nullopt, ""},
      {"SoundManager.SetSound", std::nullopt, "call: SoundManager.SetSound needs a whole number"},
      {"SoundManager.SoundUpdate", 1, "call: SoundManager.SoundUpdate takes no argument"},
      {"GameManager.onCreate", std::nullopt, "call: GameManager has no operation 'onCreate'"},
      {"Nobody.Run", std::nullopt, "call: unknown class 'Nobody'"},
      {"TapToStart", std::nullopt, "call: 'TapToStart' is not Class.Operation"},
      {".TapToStart", std::nullopt, "call: '.TapToStart' is not Class.Operation"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    EXPECT_EQ(game::checkScriptCall(c.operation, c.argument), c.problem);
  }
}

TEST_F(ScriptAccessTest, ACallRunsTheOperationOnItsSingleton) {
  engine::SceneObject& joystick = engine.scene().create("Joystick");
  // The joystick starts hidden so that finding it active afterwards proves that the operation ran,
  // beyond the empty error text.
  joystick.setActive(false);
  game->floatingJoystick = &joystick;
  EXPECT_EQ(game::runScriptCall("GameManager.TapToStart", std::nullopt), "");
  EXPECT_TRUE(joystick.activeSelf()) << "play started";

  // DustbinCall is a valid operation, so this failure comes from the absent instance; the next
  // call has an instance but names no operation.
  EXPECT_EQ(game::runScriptCall("PlayerController.DustbinCall", std::nullopt),
            "call: PlayerController has no instance in the scene");
  EXPECT_EQ(game::runScriptCall("GameManager.Fly", std::nullopt), "call: GameManager has no operation 'Fly'");
}

}  // namespace
