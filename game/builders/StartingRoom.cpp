/*
 * Builds the room where customers arrive, along with the manager object that runs it. Each
 * customer is a template whose function dresses a figure and gives it a walker component when the
 * template is instantiated. The room's pieces are created first, since the manager's fields are
 * then pointed at them. The request card is built last, when the manager it receives already has
 * its table, points, customers and texts.
 */
#include "game/builders/StartingRoom.h"

#include "game/Tunables.h"
#include "game/builders/Build.h"
#include "game/builders/CharacterRig.h"
#include "game/builders/Decor.h"
#include "game/builders/RequestCard.h"
#include "game/rooms/CustomerControllar.h"
#include "game/rooms/StartingRoomManager.h"
#include "platform/render/Animator.h"

namespace game {
namespace {

using engine::Vec3;

// The function holds `assets` and `look` by reference, so both must outlive every use of the
// template.
engine::Template customer(const SceneAssets& assets, std::string name, const FigureLook& look) {
  return engine::Template(std::move(name), [&assets, &look](engine::SceneObject& root) {
    root.add<engine::Animator>();
    dressFigure(root, assets, look);
    auto& walker = root.add<CustomerControllar>();
    // In the right hand, so the keychain goes up with the arm when the customer poses with it.
    engine::Transform* hand = root.transform().find("Body/RightArm/Hand");
    // Without a hand at that path the point hangs on the root, so the walker has one either way.
    walker.KeychainPoint = build::child(hand ? hand->object() : root, "KeychainPoint").transform();
  });
}

}  // namespace

StartingRoomManager& buildStartingRoom(engine::Scene& scene, engine::SceneObject& canvas, const SceneAssets& assets) {
  engine::SceneObject& room = scene.create("StartingRoom");
  room.transform().setPosition(tunables::kRoomOrigin);
  build::addMesh(build::child(room, "Floor", {0, -0.05f, 2}, {8, 0.1f, 10}), assets.mesh("ground"),
                 assets.material("wood"));
  decor::dressStartingRoom(room, assets);
  engine::SceneObject& table =
      build::child(room, "Table", tunables::kKeychainStand - tunables::kRoomOrigin - Vec3(0, 0.45f, 0));
  build::addMesh(table, assets.mesh("table"), assets.material("table"));
  // Children are placed relative to the room, hence the subtraction of its origin. Customers start
  // 4.5 further along z than the move point.
  engine::SceneObject& spawn =
      build::child(room, "SpawnPoint", tunables::kRoomViewPoint - tunables::kRoomOrigin + Vec3(0, 0, 4.5f));
  engine::SceneObject& movePoint = build::child(room, "MovePoint", tunables::kRoomViewPoint - tunables::kRoomOrigin);

  engine::SceneObject& managerObject = scene.create("StartingRoomManager");
  auto& manager = managerObject.add<StartingRoomManager>();
  manager.StartingRoom = room;
  manager._table = table;
  manager.SpownPoint = spawn.transform();
  manager.characterMoveList->emplace_back(movePoint.transform());
  manager.characterList = {customer(assets, "Girl 1", kCustomerLooks[0]), customer(assets, "Girl 2", kCustomerLooks[1]),
                           customer(assets, "Girl 3", kCustomerLooks[2]), customer(assets, "Boy", kCustomerLooks[3])};
  manager.MsgTextList = {"request_1", "request_2", "request_3"};
  buildRequestCard(canvas, manager, assets);
  return manager;
}

}  // namespace game
