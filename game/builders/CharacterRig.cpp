/*
 * Puts a figure together from shared meshes and ties its limbs to the motions of the states it
 * plays. The torso carries head, hair, skirt and arms, while the legs hang from the root, so that
 * moving the body leaves the feet where they are. Each limb is an empty joint with its mesh below
 * it, and turning the joint swings the whole limb from the shoulder or hip. The joints must exist
 * before the motion component can be bound to them.
 */
#include "game/builders/CharacterRig.h"

#include "game/builders/Build.h"
#include "game/movement/PlayerAnimation.h"
#include "game/rooms/CustomerStates.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/ProceduralMotion.h"

namespace game {
namespace {

using engine::ProceduralMotion;
using engine::Vec3;
using Kind = ProceduralMotion::Kind;
using Limb = ProceduralMotion::Limb;

// Also the length given to the legs, so that they reach from the hip to about the floor; change
// the two together.
constexpr float kHipHeight = 0.5f;
constexpr float kTorsoHeight = 0.65f;
// In the torso's space.
constexpr Vec3 kShoulder{0.24f, 0.16f, 0.0f};
// In the torso's space too: the head's centre stands 0.65 + 0.36 = 1.01 above the root.
constexpr Vec3 kHead{0.0f, 0.36f, 0.0f};
constexpr float kLegApart = 0.09f;
// The customer's state while posing with the keychain.
constexpr std::string_view kPoseState = "Pose";

engine::SceneObject& part(engine::SceneObject& parent, std::string name, const SceneAssets& assets, const char* mesh,
                          const char* material, Vec3 at, Vec3 scale = Vec3(1.0f)) {
  engine::SceneObject& made = build::child(parent, std::move(name), at, scale);
  build::addMesh(made, assets.mesh(mesh), assets.material(material));
  return made;
}

// A limb pivot with its mesh hanging below it, and a hand or nothing at its end.
engine::Transform& limb(engine::SceneObject& parent, std::string name, const SceneAssets& assets, Vec3 pivot,
                        const char* mesh, const char* material, float length, const char* handMaterial) {
  engine::SceneObject& joint = build::child(parent, std::move(name), pivot);
  // The mesh is centred half a length down, less 0.02 so that it overlaps the joint. An arm of
  // 0.42 has its mesh at -0.19 and its hand at -0.39.
  part(joint, "Mesh", assets, mesh, material, {0.0f, -length / 2 + 0.02f, 0.0f});
  if (handMaterial) part(joint, "Hand", assets, "hand", handMaterial, {0.0f, -length + 0.03f, 0.0f});
  return joint.transform();
}

void dressHead(engine::SceneObject& body, const SceneAssets& assets, const FigureLook& look) {
  engine::SceneObject& head = part(body, "Head", assets, "head", look.skin, kHead);
  for (const float side : {-1.0f, 1.0f}) part(head, "Eye", assets, "eye", "eye", {side * 0.06f, 0.0f, 0.155f});
  // The hair sits high and back so that the face shows under a fringe.
  engine::SceneObject& hair =
      part(body, "Hair", assets, "hair", look.hair, kHead + Vec3(0.0f, 0.05f, -0.04f), {1.05f, 0.8f, 1.0f});
  // The pieces below are children of the hair and take on its scale of 1.05, 0.8 and 1.0: the long
  // hair's height of 0.42 comes out as 0.336. Changing the hair's scale reshapes them all.
  if (look.longHair) part(hair, "Long", assets, "rounded", look.hair, {0.0f, -0.2f, -0.08f}, {0.34f, 0.42f, 0.14f});
  if (look.ponytail) part(hair, "Ponytail", assets, "ball", look.hair, {0.0f, -0.02f, -0.2f}, Vec3(0.15f));
  if (look.cap) {
    part(hair, "Cap", assets, "hair", "cap", {0.0f, 0.02f, 0.0f}, Vec3(1.05f));
    part(hair, "Brim", assets, "rounded", "cap", {0.0f, 0.0f, 0.17f}, {0.26f, 0.04f, 0.16f});
  }
}

}  // namespace

void dressFigure(engine::SceneObject& root, const SceneAssets& assets, const FigureLook& look) {
  engine::SceneObject& body = part(root, "Body", assets, "torso", look.shirt, {0.0f, kTorsoHeight, 0.0f});
  dressHead(body, assets, look);
  if (look.skirt) part(body, "Skirt", assets, "skirt", look.legs, {0.0f, -0.17f, 0.0f});
  const float armLength = 0.42f;
  // The shoulder is given for the right side; turning the sign of x mirrors it to -0.24 for the
  // left.
  engine::Transform& leftArm =
      limb(body, "LeftArm", assets, kShoulder * Vec3(-1, 1, 1), "arm", look.shirt, armLength, look.skin);
  engine::Transform& rightArm = limb(body, "RightArm", assets, kShoulder, "arm", look.shirt, armLength, look.skin);

  engine::SceneObject& legs = build::child(root, "Legs", {0.0f, kHipHeight, 0.0f});
  // The look's leg material goes to the skirt when there is one, and the legs beneath are then
  // bare skin.
  const char* legMaterial = look.skirt ? look.skin : look.legs;
  engine::Transform& leftLeg =
      limb(legs, "LeftLeg", assets, {-kLegApart, 0.0f, 0.0f}, "leg", legMaterial, kHipHeight, nullptr);
  engine::Transform& rightLeg =
      limb(legs, "RightLeg", assets, {kLegApart, 0.0f, 0.0f}, "leg", legMaterial, kHipHeight, nullptr);

  root.add<engine::BlobShadow>().radius = 0.35f;
  auto& motion = root.add<ProceduralMotion>();
  motion.bind(Limb::Body, body.transform());
  motion.bind(Limb::LeftArm, leftArm);
  motion.bind(Limb::RightArm, rightArm);
  motion.bind(Limb::LeftLeg, leftLeg);
  motion.bind(Limb::RightLeg, rightLeg);
  // Every figure gets the player's and the customers' motions alike, so one rig serves both. A
  // state is matched by its name, so a new state needs its own line here.
  motion.setMotion(player_animation::Idle, {Kind::Breathe, 0.35f, 0.012f});
  motion.setMotion(player_animation::Run, {Kind::Swing, 2.4f, 45.0f});
  motion.setMotion(customer_states::GirlWalk, {Kind::Swing, 1.6f, 26.0f});
  motion.setMotion(customer_states::BoyWalk, {Kind::Swing, 1.7f, 32.0f});
  motion.setMotion(kPoseState, {Kind::Raise, 1.0f, 150.0f});
}

}  // namespace game
