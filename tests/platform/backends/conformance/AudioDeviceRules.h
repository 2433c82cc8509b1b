#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "platform/audio/AudioDevice.h"

namespace engine::conformance {

// One audio device as the rules see it: how to open one and what a test can observe of it. What a
// device cannot show stays empty, and the rules that need it are skipped for that device.
struct AudioDeviceBackend {
  std::string name;
  std::function<std::unique_ptr<AudioDevice>()> open;
  // Whether `voice` still plays.
  std::function<bool(AudioDevice&, VoiceId)> playing = {};
  // The volume `voice` plays at.
  std::function<std::optional<float>(AudioDevice&, VoiceId)> volume = {};
  // Moves the device's clock on by `seconds`; empty for a device that plays in real time.
  std::function<void(AudioDevice&, float)> advance = {};
};

inline void PrintTo(const AudioDeviceBackend& backend, std::ostream* out) { *out << backend.name; }

// The rules of AudioDevice.h, which every device keeps. Each device instantiates them once
// (AudioDeviceRules.cpp holds the tests):
//   INSTANTIATE_TEST_SUITE_P(Mine, AudioDeviceRules, ::testing::Values(AudioDeviceBackend{...}),
//                            AudioDeviceRules::name);
class AudioDeviceRules : public ::testing::TestWithParam<AudioDeviceBackend> {
 public:
  static std::string name(const ::testing::TestParamInfo<AudioDeviceBackend>& info) { return info.param.name; }

 protected:
  void SetUp() override {
    device_ = GetParam().open();
    ASSERT_NE(device_, nullptr);
  }

  bool playing(VoiceId voice) { return GetParam().playing(*device_, voice); }
  std::optional<float> volume(VoiceId voice) { return GetParam().volume(*device_, voice); }
  void advance(float seconds) { GetParam().advance(*device_, seconds); }

  std::unique_ptr<AudioDevice> device_;
};

}  // namespace engine::conformance
