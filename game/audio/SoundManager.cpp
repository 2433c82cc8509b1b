/*
 * Turns the stored sound, music and vibration settings into source volumes and vibrations, for one
 * manager kept through scene reloads. The setters only write a preference; a change of sound or
 * music is heard once SoundUpdate has read both settings back and set the sources' volumes.
 * One-shot effects all go through a single source, so its volume alone silences them. A source
 * that is not there is passed over without an error.
 */
#include "game/audio/SoundManager.h"

#include "game/script/ScriptBinding.h"
#include "game/storage/PreferenceKeys.h"
#include "game/storage/Preferences.h"
#include "game/storage/StoredValues.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/haptics/Haptics.h"
#include "platform/storage/PreferenceStore.h"

namespace game {
namespace {

constexpr int kOn = 1;
// Under the effects: the loop is made at a third of their peak, and plays at half of that.
constexpr float kMusicVolume = 0.5f;

}  // namespace

void SoundManager::onCreate() {
  if (!Inst) {
    Inst = this;
    object().keepAcrossReloads();
  } else {
    // The copy a reload brings in; the first manager of the run stays.
    scene().destroy(object());
  }
  keepStoredInt(services(), keys::SOUND, kOn);
  keepStoredInt(services(), keys::VIBRATION, kOn);
  keepStoredInt(services(), keys::MUSIC, kOn);
  sound = object().get<engine::AudioSource>();
}

void SoundManager::onFirstFrame() {
  application().setScreenNeverSleeps(true);
  // Volumes come before the loop starts, so that a player who has turned music off does not hear
  // its first moment.
  SoundUpdate();
  if (engine::AudioSource* loop = music.get()) loop->play();
}

void SoundManager::onApplicationPause(bool paused) {
  engine::AudioSource* loop = music.get();
  if (!loop) return;
  if (paused) {
    loop->stop();
  } else {
    loop->play();
  }
}

int SoundManager::GetSound() const { return preferences(services()).getInt(keys::SOUND); }

void SoundManager::SetSound(int Val) { preferences(services()).setInt(keys::SOUND, Val); }

int SoundManager::GetMusic() const { return preferences(services()).getInt(keys::MUSIC); }

void SoundManager::SetMusic(int Val) { preferences(services()).setInt(keys::MUSIC, Val); }

void SoundManager::SoundUpdate() {
  // Any stored value but 1 counts as off.
  const float volume = GetSound() == kOn ? 1.0f : 0.0f;
  if (engine::AudioSource* effects = sound.get()) effects->setVolume(volume);
  if (engine::AudioSource* loading = loadDiamondSound.get()) loading->setVolume(volume);
  // Music needs both settings: with both on it plays at 1.0 * 0.5 = 0.5, and with either off at 0.
  // The loop is muted here, not stopped.
  if (engine::AudioSource* loop = music.get()) loop->setVolume(GetMusic() == kOn ? volume * kMusicVolume : 0.0f);
}

void SoundManager::SoftVibration() {
  // Read at each call, so a change counts at once without SoundUpdate, and turning sound off does
  // not stop vibration.
  if (preferences(services()).getInt(keys::VIBRATION) != kOn) return;
  services().get<engine::Haptics>().vibrate(LightVibrationPattern);
}

void SoundManager::playOnce(const engine::AudioClipHandle& clip) {
  if (engine::AudioSource* effects = sound.get()) effects->playOneShot(clip);
}

void bindScript(ScriptBinding& script, const SoundManager*) {
  script.field<&SoundManager::loadDiamondSound>("loadDiamondSound").field<&SoundManager::music>("music");
  script.operation<&SoundManager::SetSound>("SetSound").operation<&SoundManager::SoundUpdate>("SoundUpdate");
}

}  // namespace game
