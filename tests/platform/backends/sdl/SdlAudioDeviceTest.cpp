/*
 * Opens SDL's audio with a driver chosen per test and checks both outcomes: a device that plays
 * voices, or a silent RecordingAudioDevice and one log line when the driver cannot be had. The
 * same way of opening then feeds the shared AudioDeviceRules through two functions, one that makes
 * the device and one that asks whether a voice plays. An AudioDriverChoice has to be alive while
 * SdlAudioDevice::open runs, since that is when the driver is picked.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/audio/RecordingAudioDevice.h"
#include "platform/backends/conformance/AudioDeviceRules.h"
#include "platform/backends/sdl/SdlAudioDevice.h"

namespace engine {
namespace {

// Chooses SDL's audio driver for one test, whatever the environment says.
class AudioDriverChoice {
 public:
  // Override priority is needed because an SDL_AUDIODRIVER environment variable wins over a hint
  // of normal priority.
  explicit AudioDriverChoice(const char* driver) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  }
  // The hint goes back to the environment's value or to none, not to one set earlier in code, so
  // choices must not be nested.
  ~AudioDriverChoice() { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
  // A copy's destructor would reset the hint while the first object still relies on it.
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
  // 441 samples for 0.01 seconds fit one channel at 44100 a second.
  hum->samples.assign(441, 0.2f);
  hum->duration = 0.01f;
  const VoiceId voice = speaker->play(hum, 0.5f, true);
  ASSERT_NE(voice, kNoVoice);
  EXPECT_TRUE(speaker->playing(voice));
  speaker->setVolume(voice, 0.2f);
  speaker->stop(voice);
  EXPECT_FALSE(speaker->playing(voice));
}

using conformance::AudioDeviceBackend;
using conformance::AudioDeviceRules;

std::unique_ptr<AudioDevice> openOnTheDummyDriver() {
  // The hint is reset when this function returns, while the device stays on the driver it was
  // opened with.
  AudioDriverChoice choice("dummy");
  Log log;
  std::unique_ptr<AudioDevice> device = SdlAudioDevice::open(log);
  EXPECT_NE(dynamic_cast<SdlAudioDevice*>(device.get()), nullptr) << "fell back to silence";
  return device;
}

bool playsOnTheDummyDriver(AudioDevice& device, VoiceId voice) {
  auto* speaker = dynamic_cast<SdlAudioDevice*>(&device);
  // A silent fallback device fails the cast and counts as not playing.
  return speaker != nullptr && speaker->playing(voice);
}

// The mixer runs on SDL's audio thread in real time, so the rules that move a device's clock skip.
INSTANTIATE_TEST_SUITE_P(Sdl, AudioDeviceRules,
                         ::testing::Values(AudioDeviceBackend{"DummyDriver", &openOnTheDummyDriver,
                                                              &playsOnTheDummyDriver}),
                         AudioDeviceRules::name);

}  // namespace
}  // namespace engine
