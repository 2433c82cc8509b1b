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
  inline static engine::Ref<SoundManager> Inst;
  static constexpr std::array<std::int64_t, 2> LightVibrationPattern{0, 20};

  engine::Ref<engine::AudioSource> loadDiamondSound;
  engine::AudioClipHandle buttonClickSound;
  engine::AudioClipHandle LevelCompleteSound;
  engine::AudioClipHandle completeColor;
  engine::AudioClipHandle SetDiamondSound;
  engine::AudioClipHandle collectCoinSound;
  engine::AudioClipHandle playerRunSound;
  engine::AudioClipHandle ArtViewSound;
  engine::AudioClipHandle FrameSound;
  engine::AudioClipHandle FireWorkSound;
  engine::AudioClipHandle UnlockNewArtSound;
  engine::AudioClipHandle CaptureSound;
  engine::AudioClipHandle TronSteamSound;

  void onCreate() override;
  void onFirstFrame() override;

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
  void SoundUpdate();
  void SoftVibration();

 private:
  void playOnce(const engine::AudioClipHandle& clip);

  engine::Ref<engine::AudioSource> sound;
};

class ScriptBinding;
// What scripts may reach of a SoundManager: the loading sound, and the sound setting.
void bindScript(ScriptBinding& script, const SoundManager*);

}  // namespace game
