#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/flow/GameManager.h"
#include "game/level/UpgradeControllar.h"
#include "game/movement/PlayerJoystickControll.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "support/ScriptedGame.h"

namespace {

using game::UpgradeControllar;

// A pad at the origin with its fill, the GameManager's upgrade panel, and a visitor with a solid
// sphere that the test moves onto the pad and off again. Every frame is one physics step.
class PadScene {
 public:
  static constexpr float kFrame = engine::FrameClock::kPhysicsStep;
  static constexpr engine::Vec3 kOnPad{0.0f, 0.5f, 0.0f};
  static constexpr engine::Vec3 kAway{5.0f, 0.5f, 0.0f};

  explicit PadScene(const char* visitorName) {
    engine.loadScene([&](engine::Scene& scene) {
      auto& manager = scene.create("GameManager").add<game::GameManager>();
      panel = &scene.create("UpgradePanel");
      panel->setActive(false);
      manager.UpgradePanel = panel;
      manager.UpgradePopup = scene.create("UpgradePopup", &panel->transform());
      engine::SceneObject& zone = scene.create("UpgradeZone");
      zone.transform().setLocalScale(engine::Vec3(UpgradeControllar::kRestingScale));
      pad = &zone.add<UpgradeControllar>();
      auto& trigger = zone.add<engine::BoxCollider>();
      trigger.setTrigger(true);
      trigger.setSize(engine::Vec3(0.4f));
      trigger.setCenter({0.0f, 0.3f, 0.0f});
      fill = &scene.create("Fill", &zone.transform()).add<engine::Image>();
      fill->setFillAmount(0.0f);
      pad->fill = *fill;
      visitor = &scene.create(visitorName);
      visitor->transform().setPosition(kAway);
      visitor->add<engine::SphereCollider>().setRadius(0.2f);
    });
    engine.runFrame(kFrame);
  }

  // Runs `seconds` of frames; every time the panel has been opened it is counted and shut again,
  // so that a second opening would show.
  void run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
      engine.runFrame(kFrame);
      elapsed += kFrame;
      if (!panel->activeSelf()) continue;
      ++opened;
      if (!firstOpenedAt) firstOpenedAt = elapsed;
      panel->setActive(false);
    }
  }
  float scale() const { return pad->transform().localScale().x; }

  engine::Engine engine;
  engine::SceneObject* panel = nullptr;
  UpgradeControllar* pad = nullptr;
  engine::Image* fill = nullptr;
  engine::SceneObject* visitor = nullptr;
  int opened = 0;
  float elapsed = 0.0f;
  std::optional<float> firstOpenedAt;
};

TEST(UpgradeControllar, TheFillOpensThePanelOncePerStayAndLeavingResetsThePad) {
  struct Case {
    const char* name;
    const char* visitor;
    float stay;
    int opened;
    float scaleOnLeaving;
    float fillOnLeaving;
  };
  const Case cases[] = {
      // The fill reaches 0.9 after 0.46 s, 23 frames of 2 per second; at 0.3 s the grow (OutQuad)
      // is 84 % of the way to 2.8.
      {"the player leaves after 0.3 s", "Player", 0.3f, 0, 2.672f, 0.6f},
      {"the player stands for 3 s", "Player", 3.0f, 1, UpgradeControllar::kSteppedOnScale, 1.0f},
      // Only the player grows the pad and ends the fill; anything else fills it up to the top.
      {"a crate stands for 3 s", "Crate", 3.0f, 1, UpgradeControllar::kRestingScale, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PadScene scene(c.visitor);
    scene.visitor->transform().setPosition(PadScene::kOnPad);
    scene.run(c.stay);
    EXPECT_EQ(scene.opened, c.opened);
    if (c.opened > 0) {
      EXPECT_NEAR(*scene.firstOpenedAt, 0.46f, 0.005f);
    }
    EXPECT_NEAR(scene.scale(), c.scaleOnLeaving, 0.05f);
    EXPECT_NEAR(scene.fill->fillAmount(), c.fillOnLeaving, 0.05f);

    scene.visitor->transform().setPosition(PadScene::kAway);
    scene.run(1.0f);
    EXPECT_EQ(scene.opened, c.opened);
    EXPECT_FLOAT_EQ(scene.fill->fillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(scene.scale(), UpgradeControllar::kRestingScale);
  }
}

TEST(UpgradeControllar, InTheGameWalkingOntoThePadOpensThePanelAgainOnlyAfterLeaving) {
  test::ScriptedGame game;
  game.engine().services().get<engine::PreferenceStore>().setInt(game::keys::CURRENTLEVEL, 1);
  game.engine().scene().requestReload();
  const auto play = [&](const std::string& script) { ASSERT_EQ(game.run(script), 0) << game.errors(); };
  play("frames 1\nwait 4\nclick StartingRoomManager.OkButtonAssignTask\nwait 1.5\n");
  const auto panelOpen = [] { return game::GameManager::Inst->UpgradePanel->activeSelf(); };

  play("walkto LevelManager.upgrade\nwait 1\n");
  EXPECT_TRUE(panelOpen());
  EXPECT_TRUE(game::PlayerJoystickControll::me->stopMoving);

  play("call GameManager.CloseUpgradePanel\nwait 3\n");
  EXPECT_FALSE(panelOpen()) << "still on the pad";

  play("walkto LevelManager.MachineList[0]\nwalkto LevelManager.upgrade\nwait 1\n");
  EXPECT_TRUE(panelOpen());
}

}  // namespace
