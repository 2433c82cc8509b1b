#pragma once

#include <array>
#include <cstdint>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace engine {
class AudioSource;
}

namespace game {

// Plays the game's effects and vibration under the stored sound setting; lives for the whole run.
class SoundManager : public engine::Component {
 public:
  inline static engine::Ref<SoundManager> Inst;  // the run's first manager; the copies that reloads bring are destroyed
  // Milliseconds, waits and vibrations taking turns: no wait, then 20 of vibration.
  static constexpr std::array<std::int64_t, 2> LightVibrationPattern{0, 20};

  // The looping loading hum on the child "LoadingSound": machines and the dustbin start and stop it,
  // SoundUpdate sets its volume. Set, like the clips, by the scene builder.
  engine::Ref<engine::AudioSource> loadDiamondSound;
  // The quiet background loop on the child "Music", from the first frame on, stopped while the
  // application is paused; heard only while both sound and music are on.
  engine::Ref<engine::AudioSource> music;
  engine::AudioClipHandle buttonClickSound;    // a button press
  engine::AudioClipHandle LevelCompleteSound;  // the level-complete screen
  engine::AudioClipHandle completeColor;       // a colour of the design complete
  engine::AudioClipHandle SetDiamondSound;     // a bead set on a tile
  engine::AudioClipHandle collectCoinSound;    // a coin picked up, and the photo's reward
  engine::AudioClipHandle playerRunSound;      // a footstep, at each footfall of the run; softer than a bead
  engine::AudioClipHandle ArtViewSound;        // the camera setting off to the art at the win
  engine::AudioClipHandle FrameSound;          // the pressed art landing back on the keychain holder
  engine::AudioClipHandle FireWorkSound;       // the fireworks as the art reaches the stand
  engine::AudioClipHandle UnlockNewArtSound;   // a win that opens the next gallery door
  engine::AudioClipHandle CaptureSound;        // the photo's shutter
  engine::AudioClipHandle TronSteamSound;      // the iron's steam, at every dash

  void onCreate() override;
  void onFirstFrame() override;
  void onApplicationPause(bool paused) override;

  void BtnClick_Sound() { playOnce(buttonClickSound); }
  void LevelComplete_Sound() { playOnce(LevelCompleteSound); }
  void completeColor_Sound() { playOnce(completeColor); }
  void SetDiamond_Sound() { playOnce(SetDiamondSound); }
  void playerRun_Sound() { playOnce(playerRunSound); }
  void collectCoinSound_Sound() { playOnce(collectCoinSound); }
  void ArtView_Sound() { playOnce(ArtViewSound); }
  void Frame_Sound() { playOnce(FrameSound); }
  void FireWork_Sound() { playOnce(FireWorkSound); }
  void UnlockNewArt_Sound() { playOnce(UnlockNewArtSound); }
  void Capture_Sound() { playOnce(CaptureSound); }
  void TronSteam_Sound() { playOnce(TronSteamSound); }

  int GetSound() const;
  void SetSound(int Val);
  // The stored music setting, 1 on; set like the sound, then applied by SoundUpdate.
  int GetMusic() const;
  void SetMusic(int Val);
  void SoundUpdate();
  void SoftVibration();

 private:
  void playOnce(const engine::AudioClipHandle& clip);

  // The effects source on this object, taken at creation; each clip plays once on it.
  engine::Ref<engine::AudioSource> sound;
};

class ScriptBinding;
// What scripts may reach of a SoundManager: the loading sound, and the sound setting.
void bindScript(ScriptBinding& script, const SoundManager*);

}  // namespace game
