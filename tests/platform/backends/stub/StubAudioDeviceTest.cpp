/*
 * Runs the shared audio device rules against StubAudioDevice, whose clock moves only when a rule
 * calls advance.
 */
#include "platform/backends/stub/StubAudioDevice.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/backends/conformance/AudioDeviceRules.h"

namespace engine {
namespace {

using conformance::AudioDeviceBackend;
using conformance::AudioDeviceRules;

// The cast is unchecked. It holds because the factory below makes nothing but StubAudioDevice, so
// another device type must not be passed through these lambdas.
StubAudioDevice& stub(AudioDevice& device) { return static_cast<StubAudioDevice&>(device); }

INSTANTIATE_TEST_SUITE_P(Stub, AudioDeviceRules,
                         ::testing::Values(AudioDeviceBackend{
                             "OnTheGameClock", [] { return std::make_unique<StubAudioDevice>(); },
                             [](AudioDevice& device, VoiceId voice) { return stub(device).playing(voice); },
                             [](AudioDevice& device, VoiceId voice) { return stub(device).volume(voice); },
                             [](AudioDevice& device, float seconds) { stub(device).advance(seconds); }}),
                         AudioDeviceRules::name);

}  // namespace
}  // namespace engine
