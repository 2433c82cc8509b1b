#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"

namespace test {

// Logs every contact report of its object as "Self begin Other@frame" into a shared journal.
class ContactJournal : public engine::Component {
 public:
  explicit ContactJournal(std::vector<std::string>& lines) : lines_(&lines) {}

  void onContactBegin(engine::Collider& other) override {
    note("begin", other);
    if (whenBegun) whenBegun(other);
  }
  void onContactEnd(engine::Collider& other) override { note("end", other); }

  // Runs after the begin is logged, as a game component reacting to the contact would.
  std::function<void(engine::Collider&)> whenBegun;

 private:
  void note(const char* what, const engine::Collider& other) {
    lines_->push_back(object().name() + " " + what + " " + other.object().name() + "@" + std::to_string(clock().frame));
  }

  std::vector<std::string>* lines_;
};

// An engine with helpers to place tiles and a player, stepping one physics step per frame.
class ContactScene {
 public:
  engine::Engine engine;
  engine::Scene& scene = engine.scene();
  std::vector<std::string> journal;

  // A 0.9 box, a trigger unless told otherwise.
  engine::BoxCollider& tile(std::string name, engine::Vec3 position, bool trigger = true) {
    auto& object = scene.create(std::move(name));
    object.transform().setPosition(position);
    object.add<ContactJournal>(journal);
    auto& box = object.add<engine::BoxCollider>();
    box.setSize(engine::Vec3(0.9f));
    box.setTrigger(trigger);
    return box;
  }

  // "Player": a capsule trigger of height 3 whose core runs from 0.6 to 1.4 above the object.
  engine::CapsuleCollider& player(engine::Vec3 position, float radius = 1.1f) {
    auto& object = scene.create("Player");
    object.transform().setPosition(position);
    object.add<ContactJournal>(journal);
    auto& capsule = object.add<engine::CapsuleCollider>();
    capsule.setCenter({0.0f, 1.0f, 0.0f});
    capsule.setHeight(2.0f * radius + 0.8f);
    capsule.setRadius(radius);
    capsule.setTrigger(true);
    return capsule;
  }

  void step() { engine.runFrame(engine::FrameClock::kPhysicsStep); }
  std::vector<std::string> take() { return std::exchange(journal, {}); }
};

}  // namespace test
