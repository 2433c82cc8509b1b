/*
 * Runs the analytics start-up component through two engine frames, once per combination of
 * operating system and tracking answer. Each case builds a fresh engine, so no counts carry over.
 * The device info and the scripted answer go in before the component exists, because the first
 * frame may read both. The recording service then shows what was asked of it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "game/ads/Analytics_Init.h"
#include "platform/analytics/RecordingAnalytics.h"
#include "platform/core/DeviceInfo.h"
#include "platform/engine/Engine.h"

namespace {

using engine::OperatingSystem;
using engine::TrackingAuthorization;

TEST(Analytics_InitTest, TheFirstFrameSetsTheFrameRateAndScreenAndAsksForTrackingOnlyOnIos) {
  struct Case {
    std::optional<OperatingSystem> system;  // none: the default device of a headless run
    TrackingAuthorization answer;
    int trackingRequests;
  };
  const Case cases[] = {
      {std::nullopt, TrackingAuthorization::Authorized, 0},
      {OperatingSystem::Linux, TrackingAuthorization::Authorized, 0},
      {OperatingSystem::Android, TrackingAuthorization::Authorized, 0},
      {OperatingSystem::IOS, TrackingAuthorization::NotDetermined, 1},
      {OperatingSystem::IOS, TrackingAuthorization::Restricted, 1},
      {OperatingSystem::IOS, TrackingAuthorization::Denied, 1},
      {OperatingSystem::IOS, TrackingAuthorization::Authorized, 1},
  };
  for (const Case& c : cases) {
    // The system goes in the tens and the answer in the units, so a failure tells its case; -1 is
    // the run with no system provided.
    SCOPED_TRACE(c.system ? static_cast<int>(*c.system) * 10 + static_cast<int>(c.answer) : -1);
    engine::Engine engine;
    if (c.system) engine.services().provide(std::make_unique<engine::DeviceInfo>(*c.system));
    auto& analytics = dynamic_cast<engine::RecordingAnalytics&>(engine.services().get<engine::Analytics>());
    analytics.setTrackingAnswer(c.answer);
    engine.scene().create("Analytics").add<game::Analytics_Init>();
    EXPECT_EQ(analytics.initializeCalls(), 0) << "nothing before the first frame";

    engine.runFrame(1.0f / 60);
    // The second frame shows that the work is done once: both counts below must not grow.
    engine.runFrame(1.0f / 60);
    EXPECT_EQ(engine.application().targetFrameRate(), 60);
    EXPECT_TRUE(engine.application().screenNeverSleeps());
    EXPECT_EQ(analytics.trackingRequests(), c.trackingRequests);
    EXPECT_EQ(analytics.initializeCalls(), 1) << "whatever the answer";
    EXPECT_TRUE(analytics.events().empty()) << "the game sends no events of its own";
  }
}

}  // namespace
