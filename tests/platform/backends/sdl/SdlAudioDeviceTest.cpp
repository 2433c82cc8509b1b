#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/audio/RecordingAudioDevice.h"
#include "platform/backends/sdl/SdlAudioDevice.h"

namespace engine {
namespace {

// Chooses SDL's audio driver for one test, whatever the environment says.
class AudioDriverChoice {
 public:
  explicit AudioDriverChoice(const char* driver) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  }
  ~AudioDriverChoice() { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
  AudioDriverChoice(const AudioDriverChoice&) = delete;
  AudioDriverChoice& operator=(const AudioDriverChoice&) = delete;
};

TEST(SdlAudioDeviceTest, WithoutADeviceTheGamePlaysSilentlyAfterOneLogLine) {
  AudioDriverChoice choice("no-such-driver");
  Log log;
  std::unique_ptr<AudioDevice> device = SdlAudioDevice::open(log);
  auto* silent = dynamic_cast<RecordingAudioDevice*>(device.get());
  ASSERT_NE(silent, nullptr);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines().front().text.find("No audio device ("), std::string::npos) << log.lines().front().text;
  EXPECT_NE(log.lines().front().text.find("): playing silently"), std::string::npos) << log.lines().front().text;

  const auto clip = std::make_shared<AudioClip>(AudioClip{.name = "click", .duration = 0.1f});
  EXPECT_NE(silent->play(clip, 1.0f, false), kNoVoice);
  EXPECT_EQ(silent->events().back().clipName, "click");
}

TEST(SdlAudioDeviceTest, AnOpenDeviceStartsAndStopsVoices) {
  // SDL's dummy driver runs the real callback thread with nowhere to send the sound.
  AudioDriverChoice choice("dummy");
  Log log;
  std::unique_ptr<AudioDevice> device = SdlAudioDevice::open(log);
  auto* speaker = dynamic_cast<SdlAudioDevice*>(device.get());
  ASSERT_NE(speaker, nullptr) << (log.lines().empty() ? "" : log.lines().front().text);
  EXPECT_TRUE(log.lines().empty());

  auto hum = std::make_shared<AudioClip>();
  hum->samples.assign(441, 0.2f);
  hum->duration = 0.01f;
  const VoiceId voice = speaker->play(hum, 0.5f, true);
  ASSERT_NE(voice, kNoVoice);
  EXPECT_TRUE(speaker->playing(voice));
  speaker->setVolume(voice, 0.2f);
  speaker->stop(voice);
  EXPECT_FALSE(speaker->playing(voice));
}

}  // namespace
}  // namespace engine
