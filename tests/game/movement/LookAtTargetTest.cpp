/*
 * Checks that a LookAtTarget sign turns its forward axis towards the object tagged MainCamera,
 * either tilted or, with Only_Y, about the vertical alone. Without such an object the sign keeps
 * its rotation.
 */
#include <gtest/gtest.h>

#include "game/movement/LookAtTarget.h"
#include "platform/engine/Engine.h"

using engine::Vec3;

namespace {

void expectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A sign at the origin and, unless left out, the main camera above and behind it.
struct SignScene {
  explicit SignScene(bool withCamera = true) {
    if (withCamera) {
      camera = &engine.scene().create("Main Camera");
      camera->setTag("MainCamera");
      camera->transform().setPosition({0, 10, -10});
    }
    // An object under a different tag, so that the lookup has something to pass over, with or
    // without a camera in the scene.
    engine.scene().create("Decoy").setTag("Untagged");
    sign = &engine.scene().create("Sign").add<game::LookAtTarget>();
  }

  void frame() { engine.runFrame(1.0f / 60.0f); }

  engine::Engine engine;
  engine::SceneObject* camera = nullptr;
  game::LookAtTarget* sign = nullptr;
};

// Seen from the origin, the camera at (0, 10, -10) lies along (0, 0.707, -0.707), which the tilted
// sign takes as its forward. Only_Y drops the height first, which leaves (0, 0, -1). The camera
// then moves to (10, 3, 0), so a sign that turned just once would fail.
TEST(LookAtTarget, FacesTheMainCameraTiltedOrUpright) {
  struct Case {
    const char* name;
    bool onlyY;
    Vec3 expectedForward;
    Vec3 expectedUp;
  };
  const float half = 0.70710678f;
  const Case cases[] = {
      {"tilts towards the camera above", false, {0, half, -half}, {0, half, half}},
      {"only turns about the vertical", true, {0, 0, -1}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SignScene scene;
    EXPECT_EQ(scene.sign->_speed, 0.5f);
    EXPECT_EQ(scene.sign->_lookAtTarget, Vec3(0.0f));
    scene.sign->Only_Y = c.onlyY;
    // The scene may set these; the facing does not read them.
    scene.sign->_speed = 7.0f;
    scene.sign->_lookAtTarget = {1, 2, 3};
    scene.frame();
    expectNear(scene.sign->transform().forward(), c.expectedForward);
    expectNear(scene.sign->transform().up(), c.expectedUp);

    scene.camera->transform().setPosition({10, 3, 0});
    scene.frame();
    const Vec3 towardCamera = glm::normalize(Vec3{10, c.onlyY ? 0.0f : 3.0f, 0});
    expectNear(scene.sign->transform().forward(), towardCamera);
  }
}

TEST(LookAtTarget, WithoutAMainCameraTheSignKeepsItsRotation) {
  SignScene scene(false);
  scene.sign->transform().setEulerAngles({0, 30, 0});
  scene.frame();
  scene.frame();
  EXPECT_NEAR(scene.sign->transform().eulerAngles().y, 30.0f, 1e-3f);
}

}  // namespace
