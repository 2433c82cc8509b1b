/*
 * Assembles the player in steps: the body with its physics and PlayerController, then the joystick
 * movement, then the hint's arrow. buildPlayer has to run first, since wireMovement fetches the
 * CharacterController and Animator that it adds. References to the parts made go into the
 * PlayerController, the movement component and the GameManager.
 */
#include "game/builders/PlayerBuilder.h"

#include "game/Tunables.h"
#include "game/builders/Build.h"
#include "game/builders/CharacterRig.h"
#include "game/builders/CoinTemplate.h"
#include "game/builders/ScreenWidgets.h"
#include "game/flow/GameManager.h"
#include "game/level/CarriedStackFit.h"
#include "game/level/PlayerController.h"
#include "game/movement/PlayerJoystickControll.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Animator.h"
#include "platform/render/ProceduralMotion.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FloatingJoystick.h"
#include "platform/ui/Text.h"

namespace game {

using namespace widgets;

engine::SceneObject& buildPlayer(engine::Scene& scene, const SceneAssets& assets) {
  engine::SceneObject& object = scene.create("Player");
  object.setLayer(tunables::kPlayerLayer);
  object.transform().setPosition(tunables::kPlayerStart);
  dressFigure(object, assets, kPlayerLook);
  // The centre is at half the height, 0.6 of 1.2, which puts the foot of the shape at the object's
  // origin; the reach trigger keeps the same rule with 0.5 of 1.0. Change height and centre
  // together.
  auto& mover = object.add<engine::CharacterController>();
  mover.setRadius(0.25f);
  mover.setHeight(1.2f);
  mover.setCenter({0, 0.6f, 0});
  auto& reach = object.add<engine::CapsuleCollider>();
  reach.setTrigger(true);
  reach.setHeight(1.0f);
  reach.setCenter({0, 0.5f, 0});
  object.add<engine::Animator>();

  auto& player = object.add<PlayerController>();
  player.diamondParent = build::child(object, "DiamondParent", {0, 1.25f, -0.3f}).transform();
  engine::SceneObject& full = build::inactiveChild(object, "Maxpopup");
  full.add<engine::Canvas>(engine::CanvasSpace::World).setSize({200, 80});
  screenText(full, "Text", kCentre, {0, 0}, {200, 80}, "max", 60).setColor({1.0f, 0.85f, 0.2f, 1.0f});
  player.Maxpopup = full;
  object.add<CarriedStackFit>();
  player.Lastlevel = assets.campaignLevels();
  player.CoinPrefab = coinTemplate(assets);
  // Footsteps on the run's footfalls, where an animation would call PlayFootSound from its events.
  object.get<engine::ProceduralMotion>()->setOnFootfall([runner = engine::Ref<PlayerController>(player)] {
    // The motion keeps this callback, so the Ref is tested at each footfall.
    if (runner) runner->PlayFootSound();
  });
  return object;
}

void wireMovement(engine::SceneObject& player, engine::SceneObject& camera, engine::SceneObject& joystick) {
  auto& movement = player.add<PlayerJoystickControll>();
  movement.joistick = joystick.get<engine::FloatingJoystick>();
  movement.m_controller = player.get<engine::CharacterController>();
  // The heading reference has to be the camera's first child. The pose camera is hung on the main
  // camera too, so it must not come in ahead of it.
  movement.stableForward = camera.transform().child(0);
  movement.Animator = player.get<engine::Animator>();
  // A straight line from 0 to 1 passes its input through unchanged: 0.5 stays 0.5.
  movement.joistickReplyCurve = engine::Curve::linear(0.0f, 0.0f, 1.0f, 1.0f);
}

void buildHintArrow(engine::SceneObject& player, GameManager& game, const SceneAssets& assets) {
  // A shaft with a head at its front, which the hint turns towards its target.
  engine::SceneObject& arrow = build::inactiveChild(player, "HintArrow", {0, 2.0f, 0});
  build::addMesh(build::child(arrow, "Shaft", {0, 0, -0.05f}), assets.mesh("arrow"), assets.material("arrow"));
  engine::SceneObject& head = build::child(arrow, "Head", {0, 0, 0.3f}, {0.3f, 0.1f, 0.3f});
  // Turned an eighth of a circle about the vertical, so that a corner leads and reads as a point.
  head.transform().setLocalEulerAngles({0.0f, 45.0f, 0.0f});
  build::addMesh(head, assets.mesh("ground"), assets.material("arrow"));
  game.hintArrow = arrow;
}

}  // namespace game
