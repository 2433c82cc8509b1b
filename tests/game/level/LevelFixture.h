#pragma once

#include <vector>

#include "game/flow/GameManager.h"
#include "game/level/DesignManager.h"
#include "game/level/LevelManager.h"
#include "game/level/MachineController.h"
#include "game/level/PlayerController.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/storage/PreferenceStore.h"

namespace test {

// A small level around the character, built as a level template would be: machines A, B and C in
// a row at z = -3, the art north of them with one row of tiles per letter (tile j of letter i at
// x = j - 6, z = 2 + 2i, one metre apart), a dustbin at (10, 0, 0) and the GameManager and
// SoundManager fields that the level reads. Every frame is one physics step long, so each frame
// runs exactly one trigger pass. The fixture runs the first frame and starts play (TapToStart); the
// character starts at kAway, where it touches nothing.
class LevelFixture {
 public:
  static constexpr float kFrame = engine::FrameClock::kPhysicsStep;
  // Passed on every fifth 0.02 s frame: one diamond every 0.1 s.
  static constexpr float kMoveSpeed = 0.09f;
  static constexpr int kFramesPerDiamond = 5;
  // The stack a first launch stores, which the machines hand out at most per trip.
  static constexpr int kStackSize = 30;
  // The machines' 1-second wait.
  static constexpr int kWaitFrames = 50;
  static constexpr int kLevels = 10;
  static constexpr engine::Vec3 kAway{0.0f, 0.0f, 9.0f};

  struct Options {
    int storedLevel = 3;
    std::vector<int> tilesPerLetter{2, 14, 2};
  };

  LevelFixture() : LevelFixture(Options{}) {}
  explicit LevelFixture(Options options);
  LevelFixture(const LevelFixture&) = delete;
  LevelFixture& operator=(const LevelFixture&) = delete;

  engine::Engine engine;
  engine::PreferenceStore& prefs;
  engine::MaterialHandle highlight = std::make_shared<engine::Material>(engine::Material{"highlight"});
  engine::MaterialHandle plain = std::make_shared<engine::Material>(engine::Material{"plain"});
  engine::SpriteHandle startArt = engine::Sprite::create("start art", nullptr);
  // Entry k is the art of level k + 1.
  std::vector<engine::SpriteHandle> arts;

  game::GameManager* game = nullptr;
  game::LevelManager* level = nullptr;
  game::DesignManager* design = nullptr;
  game::PlayerController* player = nullptr;
  engine::CapsuleCollider* capsule = nullptr;
  std::vector<game::MachineController*> machines;
  engine::Transform* dustbin = nullptr;
  engine::AudioSource* loadingSound = nullptr;

  void run(int frames = 1);
  // Puts the character at `position` and runs one frame.
  void standAt(engine::Vec3 position);
  engine::Vec3 machinePosition(int letter) const;
  engine::Vec3 tilePosition(int letter, int j) const;
  engine::SceneObject& tile(int letter, int j) const;
  int carried() const { return static_cast<int>(player->currentDiamondList.size()); }
  // As the upgrade step sets a machine: trip size and load both `counter`.
  void setTrip(int letter, int counter);
  // Stands at the machine of `letter` until the stack-full label shows, then walks away.
  void standUntilFull(int letter);
  // A fresh trip of `counter` from the machine of `letter`.
  void loadTrip(int letter, int counter);
  // Steps onto tiles from..from+count-1 of `letter`, one per frame.
  void walkTiles(int letter, int from, int count);
  bool triggerEnabled(int letter) const;

 private:
  void buildPlayer();
  void buildLevel(const std::vector<int>& tilesPerLetter);
  game::MachineController& buildMachine(engine::SceneObject& root, int letter);
  void buildArt(engine::SceneObject& root, const std::vector<int>& tilesPerLetter);
  void buildDustbin(engine::SceneObject& root);
  void buildGameManager();
  void buildSoundManager();
};

}  // namespace test
