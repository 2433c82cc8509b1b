/*
 * Checks that a particle effect counts as playing only while its object is active, and that it can
 * be told to wait for an explicit play().
 */
#include "platform/render/ParticleEffect.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace engine {
namespace {

TEST(ParticleEffectTest, PlaysWhileItsObjectIsActive) {
  Engine engine;
  SceneObject& fireworks = engine.scene().create("ParticleOnFrame");
  fireworks.setActive(false);
  auto& effect = fireworks.add<ParticleEffect>();
  effect.play();
  EXPECT_FALSE(effect.isPlaying());

  fireworks.setActive(true);
  EXPECT_TRUE(effect.isPlaying());

  fireworks.setActive(false);
  EXPECT_FALSE(effect.isPlaying());
}

TEST(ParticleEffectTest, WithoutPlayOnEnableItWaitsForPlay) {
  Engine engine;
  SceneObject& sparks = engine.scene().create("Sparks");
  sparks.setActive(false);
  auto& effect = sparks.add<ParticleEffect>();
  // The object is still inactive here, so the flag is set before the component is enabled for the
  // first time.
  effect.playOnEnable = false;
  sparks.setActive(true);
  EXPECT_FALSE(effect.isPlaying());

  effect.play();
  EXPECT_TRUE(effect.isPlaying());
  effect.stop();
  EXPECT_FALSE(effect.isPlaying());
}

}  // namespace
}  // namespace engine
