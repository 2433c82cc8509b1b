#include "platform/audio/RecordingAudioDevice.h"

#include <gtest/gtest.h>

#include "platform/backends/conformance/AudioDeviceRules.h"

namespace engine {
namespace {

using conformance::AudioDeviceBackend;
using conformance::AudioDeviceRules;

// The headless default records requests and plays nothing, so it shows neither playing voices nor
// their volumes.
INSTANTIATE_TEST_SUITE_P(Recording, AudioDeviceRules,
                         ::testing::Values(AudioDeviceBackend{"Default", &AudioDevice::createDefault}),
                         AudioDeviceRules::name);

}  // namespace
}  // namespace engine
