/*
 * Builds a small starting-room scene by hand and offers helpers that advance it and read its
 * state. The constructor stores the level, creates the objects and wires them into the room and
 * game managers, keeping plain pointers to the parts that tests look at. Tests then run frames
 * through the engine member and ask the query methods what the customer, message box and OK button
 * are doing. The customer appears only once frames have run, so its queries cope with there being
 * none.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/flow/GameManager.h"
#include "game/movement/Camera_Follow.h"
#include "game/rooms/CustomerControllar.h"
#include "game/rooms/StartingRoomManager.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/engine/Engine.h"
#include "platform/render/Animator.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/Sprite.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace test {

// This is the default step of run and the fixed step of runSeconds and runUntil, so frame counts
// convert to time at sixty per second.
inline constexpr float kRoomFrame = 1.0f / 60.0f;
inline const std::vector<std::string> kRequests = {"Could you make me this keychain?", "I would love this one!"};

// The starting room as the level scene lays it out: a camera with its follow component and brain,
// the room with the spawn point, one move point, the message box and OK button at scale 0, four
// customer templates (three girls, then a boy) and a game manager with a keychain per level.
struct RoomScene {
  // A test can vary the random seed, the customer's move point and the stored level, and leave the
  // remaining wiring as it is.
  explicit RoomScene(std::uint64_t seed = 1, engine::Vec3 movePointAt = {3.0f, 0.0f, 4.0f}, int storedLevel = 0)
      : engine(engine::EngineOptions{.seed = seed}) {
    // The level is stored before the scene is built, so components created below already find it
    // in the preferences.
    prefs().setInt(game::keys::CURRENTLEVEL, storedLevel);
    engine::Scene& scene = engine.scene();
    scene.build([&] {
      engine::SceneObject& cameraObject = scene.create("Main Camera");
      cameraObject.setTag("MainCamera");
      follow = &cameraObject.add<game::Camera_Follow>();
      follow->targetList = {scene.create("Room View").transform(), scene.create("Player").transform()};
      follow->currentTarget = 1;
      brain = &cameraObject.add<engine::CameraBrain>();
      brain->setEnabled(false);

      joystick = &scene.create("Floating Joystick");
      game = &scene.create("GameManager").add<game::GameManager>();
      game->floatingJoystick = *joystick;
      // Levels that clone nothing, so that the stored level picks a keychain and nothing else.
      game->LevelList = {engine::Template("Level 1", [](engine::SceneObject&) {}),
                         engine::Template("Level 2", [](engine::SceneObject&) {})};
      game->LevelSpriteList = {engine::Sprite::create("Keychain 1", nullptr),
                               engine::Sprite::create("Keychain 2", nullptr)};

      room = &scene.create("Starting Room");
      engine::Transform& spawn = scene.create("Spawn Point", &room->transform()).transform();
      movePoint = &scene.create("Move Point", &room->transform()).transform();
      movePoint->setPosition(movePointAt);
      messageBox = &scene.create("Message Box");
      messageBox->transform().setLocalScale(engine::Vec3{0.0f});
      okButton = &scene.create("OK Button").transform();
      okButton->setLocalScale(engine::Vec3{0.0f});
      message = &scene.create("Message", &messageBox->transform()).add<engine::Text>();
      keychainImage = &scene.create("Keychain", &messageBox->transform()).add<engine::Image>();

      manager = &scene.create("StartingRoomManager").add<game::StartingRoomManager>();
      manager->StartingRoom = *room;
      manager->msgboxPanel = *messageBox;
      manager->RequredKeychainImage = *keychainImage;
      manager->MsgText = *message;
      manager->MsgTextList = kRequests;
      manager->SpownPoint = spawn;
      manager->OkButtonAssignTask = *okButton;
      manager->characterMoveList->push_back(*movePoint);
      for (const char* name : {"Girl A", "Girl B", "Girl C", "Boy"}) {
        // Both components sit on the same root object, and customer() depends on that: it goes
        // from the animator to its object and looks up the controller there.
        manager->characterList.emplace_back(name, [](engine::SceneObject& root) {
          root.add<engine::Animator>();
          root.add<game::CustomerControllar>();
        });
      }
    });
  }

  engine::PreferenceStore& prefs() { return engine.services().get<engine::PreferenceStore>(); }

  void run(int frames, float frameTime = kRoomFrame) {
    for (int i = 0; i < frames; ++i) engine.runFrame(frameTime);
  }
  // Adding a half before the cast rounds to the nearest frame: 1.5 seconds gives 90. A quotient
  // that lands just under a whole number would otherwise lose a frame.
  void runSeconds(float seconds) { run(static_cast<int>(seconds / kRoomFrame + 0.5f)); }
  // Runs frames until `done` holds; fails the test when it never does.
  void runUntil(const std::function<bool()>& done, int maxFrames = 1200) {
    // The condition is tested before each frame, so nothing runs when it already holds. The
    // default limit of 1200 frames is twenty seconds of game time.
    for (int i = 0; i < maxFrames && !done(); ++i) engine.runFrame(kRoomFrame);
    // The condition is evaluated once more here, so it should have no side effects. A failure
    // returns from this helper only, and the calling test continues.
    ASSERT_TRUE(done()) << "still waiting after " << maxFrames << " frames";
  }

  // Null until the room's first frame has cloned one.
  game::CustomerControllar* customer() const {
    engine::Animator* animator = manager->BuyerCharacter.get();
    return animator ? animator->object().get<game::CustomerControllar>() : nullptr;
  }
  bool walking() const { return customer() && customer()->IsCome; }
  // The null checks run left to right, so this is false, not a crash, before the customer or its
  // animator is set.
  bool asking() const { return customer() && customer()->_customer && customer()->_customer->currentState() == "Idle"; }
  // Only x is read, which is enough as long as the box is scaled evenly; it starts at 0.
  float boxScale() const { return messageBox->transform().localScale().x; }
  float okScale() const { return okButton->localScale().x; }

  engine::Engine engine;
  // These pointers are filled in by the constructor and own nothing; the objects belong to the
  // scene inside the engine member.
  game::Camera_Follow* follow = nullptr;
  engine::CameraBrain* brain = nullptr;
  engine::SceneObject* joystick = nullptr;
  game::GameManager* game = nullptr;
  engine::SceneObject* room = nullptr;
  engine::Transform* movePoint = nullptr;
  engine::SceneObject* messageBox = nullptr;
  engine::Transform* okButton = nullptr;
  engine::Text* message = nullptr;
  engine::Image* keychainImage = nullptr;
  game::StartingRoomManager* manager = nullptr;
};

}  // namespace test
