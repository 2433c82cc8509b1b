/*
 * Checks the sound manager inside a running engine whose audio device and haptics record what they
 * are asked to play. The stored SOUND and VIBRATION settings steer it: creating a manager fills in
 * the missing ones, and once a frame has run both audio sources carry the sound setting. A later
 * change reaches the sources only through SoundUpdate. The manager is a singleton that outlives a
 * scene reload, so the tests reach it through Inst and count the managers that remain.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/audio/SoundManager.h"
#include "game/storage/PreferenceKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/engine/Engine.h"
#include "platform/haptics/RecordingHaptics.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/storage/PreferenceStore.h"

namespace {

using game::SoundManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kFrame = 1.0f / 60.0f;

// The name is what ties a recorded event back to its clip; the clip holds no samples.
engine::AudioClipHandle clipNamed(const char* name) {
  return std::make_shared<const engine::AudioClip>(engine::AudioClip{.name = name, .duration = 0.5f});
}

// A level scene holding the sound manager: the effects source on its object and the looping
// loading source on a child, so that both survive reloads with it. Each case gets a fresh engine,
// whose first manager becomes the singleton.
struct SoundScene {
  explicit SoundScene(std::optional<int> storedSound = std::nullopt) {
    // This has to come before the scene loads: creating the manager writes the defaults, so a
    // value stored later would not show whether an existing setting is kept.
    if (storedSound) prefs().setInt(game::keys::SOUND, *storedSound);
    // The builder runs again on each reload and counts through the captured this, so a SoundScene
    // must stay at one address for as long as its engine runs.
    engine.loadScene([this](engine::Scene& scene) {
      engine::SceneObject& object = scene.create("SoundManager");
      object.add<engine::AudioSource>();
      engine::AudioSource& loading = scene.create("LoadDiamond", &object.transform()).add<engine::AudioSource>();
      loading.clip = clipNamed("LoadDiamond");
      loading.loop = true;
      SoundManager& manager = object.add<SoundManager>();
      manager.loadDiamondSound = loading;
      manager.buttonClickSound = clipNamed("ButtonClick");
      ++built;
    });
  }

  engine::PreferenceStore& prefs() { return engine.services().get<engine::PreferenceStore>(); }
  engine::RecordingAudioDevice& device() {
    // A cast to a reference throws std::bad_cast if the engine was given another kind of device,
    // so a wrong setup shows up here and not as an empty list of events.
    return dynamic_cast<engine::RecordingAudioDevice&>(engine.services().get<engine::AudioDevice>());
  }
  engine::RecordingHaptics& haptics() {
    return dynamic_cast<engine::RecordingHaptics&>(engine.services().get<engine::Haptics>());
  }
  SoundManager& manager() { return *SoundManager::Inst; }

  int managersInScene() {
    int count = 0;
    // Looking at the roots is enough, because the builder creates the manager's object without a
    // parent.
    for (const engine::Transform* root : engine.scene().roots()) {
      if (root->object().get<SoundManager>()) ++count;
    }
    return count;
  }

  engine::Engine engine;
  // Managers the scene builder made, the destroyed copies included.
  int built = 0;
};

TEST(SoundManagerTest, CreationStoresOnByDefaultAndKeepsStoredSettings) {
  struct Case {
    const char* name;
    std::optional<int> stored;
    int expected;
  };
  // The odd value 2 has to survive: defaults fill in only what is missing and do not correct what
  // is there.
  const Case cases[] = {{"fresh installation", std::nullopt, 1}, {"turned off", 0, 0}, {"odd value", 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundScene scene(c.stored);
    // No frame has run, so no first-frame reader has looked yet.
    EXPECT_EQ(scene.prefs().getInt(game::keys::SOUND), c.expected);
    // The fixture does not store a vibration setting, so the default of 1 is expected in each
    // case.
    EXPECT_EQ(scene.prefs().getInt(game::keys::VIBRATION), 1);
  }
}

TEST(SoundManagerTest, OnlyStoredOneLetsBothSourcesSound) {
  struct Case {
    const char* name;
    int stored;
    float volume;
  };
  const Case cases[] = {{"on", 1, 1.0f}, {"off", 0, 0.0f}, {"any other value is off", 2, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundScene scene(c.stored);
    scene.engine.runFrame(kFrame);
    EXPECT_TRUE(scene.engine.application().screenNeverSleeps());

    scene.manager().BtnClick_Sound();
    scene.manager().loadDiamondSound->play();
    const auto& events = scene.device().events();
    // Both plays are recorded even with the sound off, because muting sets the volume to 0 and
    // does not skip the call. The exact count also shows that the first frame plays nothing by
    // itself.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].clipName, "ButtonClick");
    EXPECT_FLOAT_EQ(events[0].volume, c.volume);
    EXPECT_EQ(events[1].clipName, "LoadDiamond");
    EXPECT_FLOAT_EQ(events[1].volume, c.volume);
  }
}

// The sound button's sequence: the loading sound goes silent but keeps running.
TEST(SoundManagerTest, TurningSoundOffMutesTheRunningLoadingSoundWithoutStoppingIt) {
  SoundScene scene;
  scene.engine.runFrame(kFrame);
  SoundManager& manager = scene.manager();
  engine::AudioSource& loading = *manager.loadDiamondSound;
  loading.play();

  // The fresh store was given 1 on creation, so this toggle stores 0.
  manager.SetSound(manager.GetSound() == 1 ? 0 : 1);
  EXPECT_EQ(scene.prefs().getInt(game::keys::SOUND), 0);
  EXPECT_FLOAT_EQ(loading.volume(), 1.0f) << "storing alone applies nothing";
  manager.SoundUpdate();

  // A new volume on a running source reaches the device as an event of its own. As it is the last
  // one, no stop came after it.
  const engine::AudioEvent& last = scene.device().events().back();
  EXPECT_EQ(last.kind, engine::AudioEvent::Kind::Volume);
  EXPECT_FLOAT_EQ(last.volume, 0.0f);
  EXPECT_TRUE(loading.isPlaying());
}

TEST(SoundManagerTest, ReloadKeepsTheFirstManagerAndTheCopyStillWritesDefaults) {
  SoundScene scene;
  scene.engine.runFrame(kFrame);
  SoundManager* first = SoundManager::Inst.get();
  ASSERT_NE(first, nullptr);

  // A store that lost its settings shows that the copy writes the defaults before going.
  scene.engine.services().provide<engine::PreferenceStore>(std::make_unique<engine::MemoryPreferenceStore>());
  // The reload is only requested here; the frames that follow carry it out and give the copy time
  // to go.
  scene.engine.scene().requestReload();
  scene.engine.runFrame(kFrame);
  scene.engine.runFrame(kFrame);

  // Proves that the builder did run again. Without it, the unchanged singleton below could just
  // mean that no reload took place.
  EXPECT_EQ(scene.built, 2);
  EXPECT_EQ(SoundManager::Inst.get(), first);
  EXPECT_EQ(scene.managersInScene(), 1);
  EXPECT_TRUE(first->loadDiamondSound) << "the loading source survives with its manager";
  EXPECT_EQ(scene.prefs().getInt(game::keys::SOUND), 1);
  EXPECT_EQ(scene.prefs().getInt(game::keys::VIBRATION), 1);
}

TEST(SoundManagerTest, SoftVibrationPlaysTheLightPatternOnlyWhenVibrationIsOne) {
  for (const int stored : {1, 0, 2}) {
    SCOPED_TRACE(stored);
    SoundScene scene;
    // Stored after the manager exists and with no frame in between, so SoftVibration has to look
    // at the setting when it is called.
    scene.prefs().setInt(game::keys::VIBRATION, stored);
    scene.manager().SoftVibration();
    if (stored == 1) {
      EXPECT_THAT(scene.haptics().patterns(), ElementsAre(ElementsAre(0, 20)));
    } else {
      EXPECT_THAT(scene.haptics().patterns(), IsEmpty());
    }
  }
}

// Pairs each method with the field it must play through member pointers, so a new effect needs
// only one more row.
TEST(SoundManagerTest, EachEffectPlaysItsOwnClipOnceOnTheEffectsSource) {
  struct Effect {
    void (SoundManager::*play)();
    engine::AudioClipHandle SoundManager::*clip;
    const char* name;
  };
  const Effect effects[] = {
      {&SoundManager::BtnClick_Sound, &SoundManager::buttonClickSound, "buttonClick"},
      {&SoundManager::LevelComplete_Sound, &SoundManager::LevelCompleteSound, "LevelComplete"},
      {&SoundManager::completeColor_Sound, &SoundManager::completeColor, "completeColor"},
      {&SoundManager::SetDiamond_Sound, &SoundManager::SetDiamondSound, "SetDiamond"},
      {&SoundManager::playerRun_Sound, &SoundManager::playerRunSound, "playerRun"},
      {&SoundManager::collectCoinSound_Sound, &SoundManager::collectCoinSound, "collectCoin"},
      {&SoundManager::ArtView_Sound, &SoundManager::ArtViewSound, "ArtView"},
      {&SoundManager::Frame_Sound, &SoundManager::FrameSound, "Frame"},
      {&SoundManager::FireWork_Sound, &SoundManager::FireWorkSound, "FireWork"},
      {&SoundManager::UnlockNewArt_Sound, &SoundManager::UnlockNewArtSound, "UnlockNewArt"},
      {&SoundManager::Capture_Sound, &SoundManager::CaptureSound, "Capture"},
      {&SoundManager::TronSteam_Sound, &SoundManager::TronSteamSound, "TronSteam"},
  };
  SoundScene scene;
  scene.engine.runFrame(kFrame);
  SoundManager& manager = scene.manager();
  // All the fields are filled before anything plays, so a method that reads the wrong field shows
  // up as a wrong clip name.
  for (const Effect& effect : effects) manager.*effect.clip = clipNamed(effect.name);

  for (const Effect& effect : effects) {
    SCOPED_TRACE(effect.name);
    const std::size_t before = scene.device().events().size();
    (manager.*effect.play)();
    // No frame runs between the effects, so the clip before has not run out its 0.5 s. Starting
    // the next one must add a single play event and none that stops its predecessor.
    ASSERT_EQ(scene.device().events().size(), before + 1);
    const engine::AudioEvent& played = scene.device().events().back();
    EXPECT_EQ(played.kind, engine::AudioEvent::Kind::Play);
    EXPECT_EQ(played.clipName, effect.name);
    EXPECT_FALSE(played.loop);
  }
}

}  // namespace
