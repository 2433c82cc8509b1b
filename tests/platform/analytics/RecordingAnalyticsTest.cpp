#include "platform/analytics/RecordingAnalytics.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "platform/engine/Engine.h"

namespace engine {
namespace {

TEST(RecordingAnalyticsTest, TrackingRequestIsAnsweredAtOnceWithTheSetAnswer) {
  Engine engine;
  Analytics& analytics = engine.services().get<Analytics>();
  auto& recording = dynamic_cast<RecordingAnalytics&>(analytics);
  recording.setTrackingAnswer(TrackingAuthorization::Denied);

  std::optional<TrackingAuthorization> answer;
  analytics.requestTrackingAuthorization([&](TrackingAuthorization given) {
    answer = given;
    // Initialising from inside the answer has to work, since the request has not yet returned at
    // this point.
    analytics.initialize();
  });

  EXPECT_EQ(answer, TrackingAuthorization::Denied);
  EXPECT_EQ(recording.trackingRequests(), 1);
  EXPECT_EQ(recording.initializeCalls(), 1);
}

TEST(RecordingAnalyticsTest, EventsKeepTheirParametersAfterTheCallersStringsAreGone) {
  RecordingAnalytics analytics;
  {
    // The string dies with this block, before the events are read, so the recording must own
    // copies of names and values.
    std::string level = "3";
    const std::array<AnalyticsParameter, 1> parameters{{{"level", level}}};
    analytics.logEvent("level_won", parameters);
  }
  analytics.logEvent("app_open");

  ASSERT_EQ(analytics.events().size(), 2u);
  EXPECT_EQ(analytics.events()[0].name, "level_won");
  ASSERT_EQ(analytics.events()[0].parameters.size(), 1u);
  EXPECT_EQ(analytics.events()[0].parameters[0], (std::pair<std::string, std::string>{"level", "3"}));
  EXPECT_TRUE(analytics.events()[1].parameters.empty());
}

}  // namespace
}  // namespace engine
